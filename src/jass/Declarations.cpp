// The file checker's declarations: types, the globals block, natives and function headers.
#include "jass/FileChecker.h"

#include "jass/GlobalsInitHazards.h"
#include "jass/TypeRules.h"

namespace jass {

// Only the one name held in aliasName_ is reserved; for it the name is reported and true tells the
// caller to skip it, which makes claimGlobalName fail and the parameter loop drop the parameter.
bool FileChecker::isReservedName(const Token& name)
{
    // alias is reserved by the game's parser although JASS never uses it.
    if (name.name != aliasName_)
        return false;
    report(name, "alias is a reserved word and cannot be used as a name");
    return true;
}

void FileChecker::undefinedType(const Token& name)
{
    std::string message = "Undefined type " + nameOf(name);
    // Only names that currently stand for a type are offered, so a misspelt type is never matched
    // to a global or function; without a candidate the message ends after the name.
    const NameId near = scope_.suggester.suggest(scope_.names, text(name), [this](NameId candidate) {
        return scope_.names[candidate].type != kNone;
    });
    if (near != kNone)
        message += "; did you mean " + std::string(scope_.names[near].text) + "?";
    report(name, std::move(message));
}

void FileChecker::reportTypeHiddenByVariable(const Token& typeToken, const Local& variable)
{
    // The game lets a local or parameter take a type's name, but from there on to the end of the
    // function the name means the variable.
    const std::string name = nameOf(typeToken);
    report(typeToken, name + " names " +
                          (variable.isParameter ? "a parameter of this function"
                                                : "a local of this function since line " + std::to_string(variable.line)) +
                          ", so it cannot name the type " + name + " again in this function");
}

bool FileChecker::parseTypeName(TypeId& type, std::string_view what)
{
    // Only a token that is no identifier fails, and it is left unconsumed; an unknown type
    // consumes its token and returns true with the error type, so the caller keeps parsing without
    // a second message.
    if (tok_.kind != TokenKind::Identifier) {
        syntaxError(tok_, "Expected a type " + std::string(what) + ", found " + describeToken(tok_));
        return false;
    }
    type = scope_.names[tok_.name].type;
    // Inside a function a type that shares its name with a local is reported, yet the type is
    // still used, so the rest of the line checks as usual.
    if (section_ == Section::Function && type != kNone) {
        if (const Local* variable = findLocal(tok_.name))
            reportTypeHiddenByVariable(tok_, *variable);
    }
    if (type == kNone) {
        undefinedType(tok_);
        type = builtin::Error;
    } else {
        noteLibraryUse(tok_, scope_.types.origin(type).file);
    }
    advance();
    return true;
}

bool FileChecker::claimGlobalName(const Token& name, std::string_view what)
{
    if (isReservedName(name))
        return false;
    const NameInfo& info = scope_.names[name.name];
    std::string already;
    // Types are tested first, then functions, then globals; the first match alone names what the
    // name already is.
    if (info.type != kNone)
        already = "a type " + scope_.describeOrigin(scope_.types.origin(info.type), file_);
    else if (info.function != kNone)
        already = std::string(scope_.functions[info.function].isNative ? "a native " : "a function ") +
                  scope_.describeOrigin(scope_.functions[info.function].origin, file_);
    else if (info.global != kNone)
        already = "a global " + scope_.describeOrigin(scope_.globals[info.global].origin, file_);
    if (already.empty())
        return true;
    // A spelling that differs from the type's own name is an extra name such as one made by type
    // NAME extends integer, so the message names that type; declaring a global handle reads: the
    // name is already a built-in type.
    if (info.type != kNone && scope_.types.name(info.type) != info.text)
        already = "a name for " + std::string(scope_.types.name(info.type));
    else if (info.type != kNone && info.type <= builtin::Handle)
        already = "a built-in type";
    report(name, "Cannot declare " + std::string(what) + " " + nameOf(name) + ": the name is already " + already);
    return false;
}

void FileChecker::parseTypeDeclaration()
{
    const Token start = tok_;
    advance();
    // The misplaced type is reported but still declared below, so its later uses raise no second
    // error.
    if (seenFunction_)
        report(start, "Types must be declared before the first function of the file");
    if (tok_.kind != TokenKind::Identifier) {
        syntaxError(tok_, "Expected the new type's name after type, found " + describeToken(tok_));
        endLine();
        return;
    }
    const Token name = tok_;
    advance();
    if (tok_.kind != TokenKind::KwExtends) {
        syntaxError(tok_, "Expected extends after the type name, found " + describeToken(tok_));
        endLine();
        return;
    }
    advance();
    TypeId parent = builtin::Error;
    const Token parentToken = tok_;
    if (!parseTypeName(parent, "after extends")) {
        endLine();
        return;
    }
    // The game takes "type NAME extends integer" as a second name for integer.
    const bool isIntegerName = parent == builtin::Integer;
    // A parent that is neither is reported and becomes the error type, which the declaration below
    // turns into handle, so the new name is still a type and its uses are not called undefined.
    if (parent != builtin::Error && !isIntegerName && !scope_.types.isHandle(parent)) {
        report(parentToken, "Only handle types and integer can be extended; " + nameOf(parentToken) + " is neither");
        parent = builtin::Error;
    }
    // A taken name declares nothing; claimGlobalName has already reported it.
    if (claimGlobalName(name, "type")) {
        if (isIntegerName)
            scope_.nameType(name.name, builtin::Integer);
        else
            scope_.declareType(name.name, parent == builtin::Error ? builtin::Handle : parent, {file_, name.line});
    }
    endLine();
}

void FileChecker::openGlobals()
{
    globalsOpener_ = tok_;
    if (seenFunction_)
        report(tok_, "The globals block must come before the first function of the file");
    // A second block is reported but still opened so its globals are declared; firstGlobalsLine_
    // keeps the first block's line for each later message.
    if (firstGlobalsLine_ != 0)
        report(tok_, "A file has only one globals block; move these globals into the block on line " +
                         std::to_string(firstGlobalsLine_));
    else
        firstGlobalsLine_ = tok_.line;
    stamp_ = scope_.nextStamp();
    section_ = Section::Globals;
    advance();
    endLine();
}

void FileChecker::globalsLine()
{
    switch (tok_.kind) {
    case TokenKind::KwEndglobals:
        section_ = Section::Top;
        advance();
        endLine();
        return;
    case TokenKind::KwConstant: {
        // constant before function or native starts a header and falls through to the
        // unclosed-block case; otherwise the keyword is consumed and the line is read as a
        // constant global.
        const TokenKind next = peek().kind;
        if (next != TokenKind::KwFunction && next != TokenKind::KwNative) {
            advance();
            parseGlobalDeclaration(true);
            return;
        }
        [[fallthrough]];
    }
    case TokenKind::KwFunction:
    case TokenKind::KwNative:
    case TokenKind::KwType:
    case TokenKind::KwGlobals:
        // Most likely the endglobals was forgotten: close the block and read the line again.
        report(tok_, "globals opened on line " + std::to_string(globalsOpener_.line) +
                         " is never closed: add endglobals before this line");
        // The token is not consumed, so the caller meets the same header again with section_ back
        // at the top level.
        section_ = Section::Top;
        return;
    case TokenKind::KwLocal:
        // The stray local is reported and consumed, and the line is then read as a non-constant
        // global.
        report(tok_, "Globals are declared without local");
        advance();
        parseGlobalDeclaration(false);
        return;
    case TokenKind::Identifier: parseGlobalDeclaration(false); return;
    default:
        syntaxError(tok_, "Unexpected " + describeToken(tok_) + " in a globals block: expected a declaration such as integer count = 0");
        endLine();
        return;
    }
}

std::optional<FileChecker::VariableHead> FileChecker::parseVariableHead(std::string_view what)
{
    // The head starts with the error type; on each failure endLine has already run, so a caller
    // given nullopt just returns.
    VariableHead head{tok_, builtin::Error, false, {}};
    if (!parseTypeName(head.type, "for the " + std::string(what))) {
        endLine();
        return std::nullopt;
    }
    if (tok_.kind == TokenKind::KwArray) {
        head.isArray = true;
        advance();
    }
    if (tok_.kind != TokenKind::Identifier) {
        syntaxError(tok_, "Expected the " + std::string(what) + "'s name, found " + describeToken(tok_));
        endLine();
        return std::nullopt;
    }
    head.name = tok_;
    advance();
    if (head.type == builtin::Code && head.isArray)
        report(head.typeToken, "Code arrays are not allowed");
    return head;
}

void FileChecker::parseGlobalDeclaration(bool isConstant)
{
    const std::optional<VariableHead> head = parseVariableHead("global");
    if (!head)
        return;
    const auto& [typeToken, type, isArray, name] = *head;
    if (isConstant && isArray)
        report(typeToken, "Arrays cannot be constant");
    // The name is claimed before the value is read, so an initial value is still checked when the
    // name is taken, while only a fresh name is declared below.
    const bool fresh = claimGlobalName(name, "global");

    const bool hasValue = parseInitialValue(name, type, isArray, inGlobalsInitialiser_,
                                            "Arrays cannot be initialised; set their elements in a function");
    if (!hasValue && isConstant) {
        report(name, "Constant " + nameOf(name) + " needs a value: constant " + nameOf(typeToken) + " " +
                         nameOf(name) + " = ...");
    }
    if (fresh) {
        GlobalInfo info;
        info.name = name.name;
        info.type = type;
        info.isArray = isArray;
        info.isConstant = isConstant;
        // An array counts as initialised with no value, since arrays cannot take one.
        info.initialized = hasValue || isArray;
        info.origin = {file_, name.line};
        scope_.declareGlobal(info);
    }
    endLine();
}

bool FileChecker::parseSignature(Signature& signature)
{
    if (tok_.kind != TokenKind::Identifier) {
        syntaxError(tok_, "Expected a function name, found " + describeToken(tok_));
        return false;
    }
    // named is set as soon as a name is read, so a header that breaks off later can still be
    // declared, with signatureKnown false.
    signature.name = tok_;
    signature.named = true;
    advance();
    if (tok_.kind != TokenKind::KwTakes) {
        syntaxError(tok_, "Expected takes after the function name, found " + describeToken(tok_));
        return false;
    }
    advance();
    if (tok_.kind == TokenKind::KwNothing) {
        advance();
    } else {
        // For takes integer a, real b the loop runs twice, filling the three parallel vectors in
        // step; a missing part returns false at once, keeping the parameters read so far.
        for (;;) {
            TypeId type = builtin::Error;
            const Token typeToken = tok_;
            if (!parseTypeName(type, "for the parameter"))
                return false;
            if (tok_.kind != TokenKind::Identifier) {
                syntaxError(tok_, "Expected the parameter's name, found " + describeToken(tok_));
                return false;
            }
            signature.parameterTypeTokens.push_back(typeToken);
            signature.parameters.push_back({tok_.name, type});
            signature.parameterTokens.push_back(tok_);
            advance();
            if (tok_.kind != TokenKind::Comma)
                break;
            advance();
        }
    }
    // return in place of returns is reported but accepted: the advance below consumes either word.
    if (tok_.kind == TokenKind::KwReturn) {
        report(tok_, "Write returns, not return, after the parameters");
    } else if (tok_.kind != TokenKind::KwReturns) {
        syntaxError(tok_, "Expected returns after the parameters, found " + describeToken(tok_));
        return false;
    }
    advance();
    if (tok_.kind == TokenKind::KwNothing) {
        signature.returns = builtin::Nothing;
        advance();
        return true;
    }
    // An unknown return type still yields true with the error type, so the signature counts as
    // complete.
    return parseTypeName(signature.returns, "after returns");
}

void FileChecker::parseNative(const Token& start, bool isConstant)
{
    // Natives do not set seenFunction_, so natives may follow one another; only a function makes a
    // later native misplaced.
    if (seenFunction_)
        report(start, "Natives must be declared before the first function of the file");
    Signature signature;
    const bool complete = parseSignature(signature);
    if (signature.named && claimGlobalName(signature.name, "native")) {
        FunctionInfo info;
        info.name = signature.name.name;
        info.signatureKnown = complete;
        info.returns = signature.returns;
        info.isNative = true;
        info.isConstant = isConstant;
        info.origin = {file_, signature.name.line};
        scope_.declareFunction(info, signature.parameters);
    }
    endLine();
}

void FileChecker::parseFunctionHeader(const Token& start, bool isConstant)
{
    seenFunction_ = true;
    // Taken before the header is read: a comment at the end of the header line is an annotation too
    // and must not replace the one on the line before.
    const bool annotated = lexer_.annotationLine() != 0 && lexer_.annotationLine() + 1 == start.line;
    const std::string_view annotation = lexer_.annotationText();
    Signature signature;
    const bool complete = parseSignature(signature);

    section_ = Section::Function;
    stamp_ = scope_.nextStamp();
    functionOpener_ = start;
    functionName_ = signature.named ? signature.name.name : kNone;
    functionId_ = kNone;
    functionReturns_ = complete ? signature.returns : builtin::Error;
    functionIsConstant_ = isConstant;
    functionOptions_ = fileOptions_;
    if (annotated)
        applyAnnotation(annotation, functionOptions_);
    statementSeen_ = false;
    locals_.clear();
    blocks_.clear();
    openIfs_ = 0;
    openLoops_ = 0;
    hasPendingReturn_ = false;
    blocks_.push_back({BlockKind::Function, start});

    // functionId_ stays kNone when the function is unnamed or its name is taken, yet its
    // parameters still become locals below.
    if (signature.named && claimGlobalName(signature.name, "function")) {
        FunctionInfo info;
        info.name = signature.name.name;
        info.returns = signature.returns;
        info.isConstant = isConstant;
        info.signatureKnown = complete;
        info.origin = {file_, signature.name.line};
        functionId_ = scope_.declareFunction(info, signature.parameters);
    }
    for (std::size_t i = 0; i < signature.parameters.size(); ++i) {
        const Token& name = signature.parameterTokens[i];
        NameInfo& info = scope_.names[name.name];
        // The stamp marks names this function has already taken; a repeated parameter is reported
        // and dropped, keeping the first.
        if (info.localStamp == stamp_) {
            report(name, "Parameter " + nameOf(name) + " is named twice");
            continue;
        }
        // An earlier parameter can hide a later parameter's type: in takes unit unit, unit u the
        // second unit names the parameter, not the type.
        if (const Local* earlier = findLocal(signature.parameterTypeTokens[i].name))
            reportTypeHiddenByVariable(signature.parameterTypeTokens[i], *earlier);
        if (isReservedName(name))
            continue;
        // With +shadow on for this function, from the file or its annotation, a parameter named
        // like a global is reported but still added.
        if (functionOptions_.shadow && info.global != kNone)
            report(name, "Parameter " + nameOf(name) + " hides the global of the same name");
        info.localStamp = stamp_;
        info.localIndex = static_cast<std::uint32_t>(locals_.size());
        locals_.push_back({name.name, signature.parameters[i].type, name.line, false, true, true, false});
        scope_.noteLocal(name.name);
    }
    endLine();
}

} // namespace jass
