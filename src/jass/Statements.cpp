// The file checker's function bodies: locals, statements, blocks and the return rules.
#include "jass/FileChecker.h"

#include "jass/TypeRules.h"

namespace jass {
namespace {

std::string_view kindName(bool isIf) { return isIf ? "if" : "loop"; }

} // namespace

// A local binding is valid only while the name's stamp equals the current function's stamp.
// Entries left from earlier functions carry older stamps and read as absent, so nothing has to be
// cleared between functions.
FileChecker::Local* FileChecker::findLocal(NameId name)
{
    const NameInfo& info = scope_.names[name];
    return info.localStamp == stamp_ ? &locals_[info.localIndex] : nullptr;
}

std::string FileChecker::functionLabel() const
{
    // kNone means the header gave no usable name, so messages fall back to a generic label.
    if (functionName_ == kNone)
        return "the function";
    return "function " + std::string(scope_.names[functionName_].text);
}

// Reads one line of a function body. Declaration keywords that cannot appear in a body close the
// function. Lines that look like a local, call or set with its keyword missing are reported and
// still parsed as that statement. Everything else goes to parseStatement.
void FileChecker::functionLine()
{
    const Token start = tok_;
    switch (tok_.kind) {
    case TokenKind::KwLocal:
        advance();
        parseLocal(start);
        return;
    case TokenKind::KwConstant: {
        // "constant function" or "constant native" starts a new top-level declaration, so the open
        // function is abandoned rather than read as a constant local.
        const TokenKind next = peek().kind;
        if (next == TokenKind::KwFunction || next == TokenKind::KwNative) {
            abandonFunction(start);
            return;
        }
        report(start, "Local variables cannot be constant");
        // Both "constant local integer x" and "constant integer x" are then parsed as an ordinary
        // local after the report.
        advance();
        if (tok_.kind == TokenKind::KwLocal)
            advance();
        parseLocal(start);
        return;
    }
    case TokenKind::KwFunction:
    case TokenKind::KwNative:
    case TokenKind::KwGlobals:
    // These keywords only occur at top level. abandonFunction does not consume the token, so the
    // top level reads this line again.
    case TokenKind::KwType: abandonFunction(start); return;
    case TokenKind::KwEndfunction: endFunction(); return;
    case TokenKind::KwEndglobals:
        syntaxError(start, "endglobals without an open globals block");
        endLine();
        return;
    // After debug, only set, call, if and loop are allowed. debug is skipped and the statement
    // parses as usual.
    case TokenKind::KwDebug:
        advance();
        switch (tok_.kind) {
        case TokenKind::KwSet:
        case TokenKind::KwCall:
        case TokenKind::KwIf:
        case TokenKind::KwLoop: parseStatement(); return;
        default:
            syntaxError(tok_, "debug must be followed by set, call, if or loop");
            endLine();
            return;
        }
    case TokenKind::Identifier: {
        const TokenKind next = peek().kind;
        // A name with a type slot followed by a name or "array" looks like a local without its
        // keyword, such as "integer x = 1".
        if (scope_.names[start.name].type != kNone && (next == TokenKind::Identifier || next == TokenKind::KwArray)) {
            report(start, "Missing local: a local declaration begins with local");
            parseLocal(start);
            return;
        }
        // "Foo(...)" is treated as a call that lacks "call". It still counts as a statement, so
        // locals declared after it are reported.
        if (next == TokenKind::LeftParen) {
            report(start, "Missing call: write call " + nameOf(start) + "(...)");
            markStatement();
            parseCall();
            endLine();
            return;
        }
        if (next == TokenKind::Assign || next == TokenKind::LeftBracket) {
            report(start, "Missing set: write set " + nameOf(start) + " = ...");
            markStatement();
            parseAssignment();
            return;
        }
        // Any other identifier line falls through to parseStatement, which reports it as an
        // unexpected token.
        break;
    }
    default: break;
    }
    parseStatement();
}

void FileChecker::parseStatement()
{
    const Token start = tok_;
    switch (tok_.kind) {
    case TokenKind::KwSet:
        // Each statement that does something is marked. elseif, else, endif and endloop are not
        // marked.
        markStatement();
        advance();
        parseSet();
        return;
    case TokenKind::KwCall:
        markStatement();
        advance();
        parseCallStatement();
        return;
    case TokenKind::KwIf:
        markStatement();
        parseIf();
        return;
    case TokenKind::KwElseif: parseElse(true); return;
    case TokenKind::KwElse: parseElse(false); return;
    case TokenKind::KwEndif: closeBlock(BlockKind::If); return;
    case TokenKind::KwLoop:
        markStatement();
        parseLoop();
        return;
    case TokenKind::KwEndloop: closeBlock(BlockKind::Loop); return;
    case TokenKind::KwExitwhen:
        markStatement();
        parseExitwhen();
        return;
    case TokenKind::KwReturn:
        markStatement();
        parseReturn();
        return;
    default:
        syntaxError(start, "Unexpected " + describeToken(start) +
                               ": a statement begins with set, call, if, loop, exitwhen or return");
        endLine();
        return;
    }
}

void FileChecker::parseLocal(const Token& start)
{
    // The late local is reported but still declared, so later uses of it do not also report an
    // undeclared name.
    if (statementSeen_)
        report(start, "Local declarations must come before the first statement of the function");
    const std::optional<VariableHead> head = parseVariableHead("local");
    // Without a readable type and name, nothing is declared.
    if (!head)
        return;
    const auto& [typeToken, type, isArray, name] = *head;

    // A duplicate or reserved name is not bound, so the earlier binding stays in force. Its
    // initial value is still parsed and checked.
    bool fresh = true;
    const NameInfo& info = scope_.names[name.name];
    if (const Local* earlier = findLocal(name.name)) {
        report(name, earlier->isParameter ? nameOf(name) + " is already a parameter of this function"
                                          : nameOf(name) + " is already declared in this function on line " +
                                                std::to_string(earlier->line));
        fresh = false;
    } else if (isReservedName(name)) {
        fresh = false;
    } else if (functionOptions_.shadow && info.global != kNone) {
        report(name, "Local " + nameOf(name) + " hides the global of the same name");
    }

    const bool hasValue = parseInitialValue(name, type, isArray, inLocalInitialiser_,
                                            "Arrays cannot be initialised; set their elements after the declarations");
    if (fresh) {
        NameInfo& bound = scope_.names[name.name];
        // Binding sets the name's stamp and index, which findLocal reads while this function is
        // open.
        bound.localStamp = stamp_;
        bound.localIndex = static_cast<std::uint32_t>(locals_.size());
        // An array is recorded the same way as a local with an initial value, because arrays take
        // no initialiser and only their elements are set.
        locals_.push_back({name.name, type, name.line, isArray, false, hasValue || isArray, false});
        scope_.noteLocal(name.name);
    }
    endLine();
}

bool FileChecker::parseInitialValue(const Token& name, TypeId type, bool isArray, bool& insideInitialiser,
                                    std::string_view arrayRule)
{
    // The result is false only when there is no "=". A missing or faulty value still returns true.
    if (tok_.kind != TokenKind::Assign)
        return false;
    const Token assign = tok_;
    advance();
    if (isArray)
        report(assign, std::string(arrayRule));
    if (atLineEnd()) {
        syntaxError(tok_, "Missing value after =");
        return true;
    }
    // The flag is passed by reference and raised only while the initial value's expression is
    // parsed, so that parse can tell it is inside an initialiser.
    insideInitialiser = true;
    const Value value = parseExpression();
    insideInitialiser = false;
    // There is no type check after a broken expression, or for an array whose initialiser has just
    // been reported.
    if (!lineBroken_ && !isArray)
        checkAssignment(value, type, text(name));
    return true;
}

void FileChecker::parseSet()
{
    // "set integer x = 1" is a type name followed by a name. It is reported, the type token is
    // skipped, and the rest parses as "set x = 1".
    if (tok_.kind == TokenKind::Identifier && scope_.names[tok_.name].type != kNone &&
        peek().kind == TokenKind::Identifier) {
        report(tok_, "set takes no type: the type is given only when declaring; write set " +
                         std::string(text(peek())) + " = ...");
        advance();
    }
    if (tok_.kind != TokenKind::Identifier) {
        syntaxError(tok_, "Expected a variable after set, found " + describeToken(tok_));
        endLine();
        return;
    }
    // "set Foo(" names a call, which set cannot express, so the line is dropped.
    if (peek().kind == TokenKind::LeftParen) {
        syntaxError(tok_, "set assigns a variable; to call " + nameOf(tok_) + " write call " + nameOf(tok_) + "(...)");
        endLine();
        return;
    }
    parseAssignment();
}

// The target is looked up in this order: a local of this function, a global, then a function or
// type name (reported). When none matches, it is undeclared. The value is parsed in every case, so
// its own errors still show.
void FileChecker::parseAssignment()
{
    const Token target = tok_;
    advance();
    const NameInfo& info = scope_.names[target.name];
    Local* local = findLocal(target.name);
    // A local hides a global of the same name, so the constant-global and constant-function checks
    // below never apply to locals.
    const GlobalId global = local ? kNone : info.global;
    TypeId targetType = builtin::Error;
    bool isArray = false;
    bool known = true;
    if (local) {
        targetType = local->type;
        isArray = local->isArray;
    } else if (global != kNone) {
        targetType = scope_.globals[global].type;
        isArray = scope_.globals[global].isArray;
        noteLibraryUse(target, scope_.globals[global].origin.file);
    } else if (info.function != kNone) {
        report(target, nameOf(target) + " is a function; only variables can be set");
        known = false;
    } else if (info.type != kNone) {
        report(target, nameOf(target) + " is a type, not a variable");
        known = false;
    } else {
        undeclaredVariable(target);
        known = false;
    }

    bool indexed = false;
    if (tok_.kind == TokenKind::LeftBracket) {
        advance();
        if (atLineEnd()) {
            syntaxError(tok_, "Missing index after [");
            endLine();
            return;
        }
        const Value index = parseExpression();
        // A missing "]" is reported only when the expression itself parsed. Either way, a broken
        // line ends the statement here.
        if (!lineBroken_ && tok_.kind != TokenKind::RightBracket)
            syntaxError(tok_, "Missing ] after the index of " + nameOf(target));
        if (lineBroken_) {
            endLine();
            return;
        }
        advance();
        indexed = true;
        // When the target is unknown or is an array, the index is type-checked. Indexing a known
        // non-array is reported instead.
        if (known && !isArray)
            report(target, nameOf(target) + " is not an array");
        else
            checkIndex(index, text(target));
    } else if (known && isArray) {
        report(target, nameOf(target) + " is an array: set one element with set " + nameOf(target) + "[index] = ...");
    }

    // "==" in place of "=" is reported, but parsing continues as though "=" was written.
    if (tok_.kind == TokenKind::Equal) {
        report(tok_, "Use = to assign, not ==");
    } else if (tok_.kind != TokenKind::Assign) {
        syntaxError(tok_, "Expected = after " + nameOf(target) + ", found " + describeToken(tok_));
        endLine();
        return;
    }
    advance();
    if (atLineEnd()) {
        syntaxError(tok_, "Missing value after =");
        endLine();
        return;
    }
    const Value value = parseExpression();
    // The value is checked only when the target is known and its indexing matches its arrayness.
    // "set a = 1" for an array a, already reported above, is not checked again.
    if (!lineBroken_ && known && indexed == isArray)
        checkAssignment(value, targetType, text(target));
    // These checks run even when the value's line broke, because they depend only on the target.
    if (global != kNone && scope_.globals[global].isConstant)
        report(target, nameOf(target) + " is a constant and cannot be set");
    else if (global != kNone && functionIsConstant_)
        report(target, "A constant function cannot set the global " + nameOf(target));
    // A local counts as assigned even when the value was faulty.
    if (local)
        local->assigned = true;
    endLine();
}

void FileChecker::parseCallStatement()
{
    if (tok_.kind != TokenKind::Identifier) {
        syntaxError(tok_, "Expected a function name after call, found " + describeToken(tok_));
    } else if (peek().kind != TokenKind::LeftParen) {
        syntaxError(peek(), "Missing ( after " + nameOf(tok_) + ": write call " + nameOf(tok_) + "(...)");
    } else {
        parseCall();
    }
    // Every path ends the line, including the two error paths, so leftover tokens are not read as
    // a new statement.
    endLine();
}

void FileChecker::parseConditionAndThen(std::string_view keyword)
{
    const std::string word(keyword);
    // With the condition missing or broken, the "then" check is skipped so that only one error is
    // given for the line.
    if (atLineEnd()) {
        syntaxError(tok_, "Missing condition after " + word);
        return;
    }
    const Value condition = parseExpression();
    if (lineBroken_)
        return;
    checkCondition(condition, keyword);
    if (tok_.kind == TokenKind::KwThen)
        advance();
    else
        syntaxError(tok_, atLineEnd() ? "Missing then at the end of the " + word + " line"
                                      : "Expected then after the condition, found " + describeToken(tok_));
}

void FileChecker::parseIf()
{
    const Token opener = tok_;
    advance();
    parseConditionAndThen("if");
    // The block opens even when the line is faulty, so its endif still finds it.
    blocks_.push_back({BlockKind::If, opener});
    // openIfs_ counts the open if blocks, so closers and else branches can tell "no if at all"
    // from "an if hidden under a loop".
    ++openIfs_;
    endLine();
}

void FileChecker::parseElse(bool isElseif)
{
    const Token start = tok_;
    // The innermost block must be an if. When it is a loop but an if is open further out, the
    // message names the unclosed loop.
    if (blocks_.back().kind != BlockKind::If) {
        if (openIfs_ > 0)
            syntaxError(start, std::string(describeKind(start.kind)) + " inside the loop opened on line " +
                                   std::to_string(blocks_.back().opener.line) + ", which is not closed yet");
        else
            syntaxError(start, std::string(describeKind(start.kind)) + " without an open if");
        endLine();
        return;
    }
    Block& block = blocks_.back();
    // A second else, or an elseif after the else, is reported but still processed as a branch.
    if (block.hasElse)
        report(start, std::string(describeKind(start.kind)) + " after the else of the if opened on line " +
                          std::to_string(block.opener.line));
    // The branch that ends here is folded into allBranchesReturn, and the next branch starts with
    // branchReturns false. With "if A return / elseif B return / else", both earlier branches are
    // folded as returning, and the final else decides in popBlock.
    block.allBranchesReturn = block.allBranchesReturn && block.branchReturns;
    block.branchReturns = false;
    if (!isElseif)
        block.hasElse = true;
    advance();
    if (isElseif)
        parseConditionAndThen("elseif");
    endLine();
}

void FileChecker::parseLoop()
{
    blocks_.push_back({BlockKind::Loop, tok_});
    // openLoops_ lets exitwhen and endloop check for an enclosing loop without searching blocks_.
    ++openLoops_;
    advance();
    endLine();
}

void FileChecker::parseExitwhen()
{
    const Token start = tok_;
    advance();
    if (openLoops_ == 0) {
        report(start, "exitwhen outside a loop");
    } else {
        // It leaves the innermost loop, also from inside an if.
        auto loop = blocks_.rbegin();
        while (loop->kind != BlockKind::Loop)
            ++loop;
        loop->hasExitwhen = true;
    }
    if (atLineEnd()) {
        syntaxError(tok_, "Missing condition after exitwhen");
    } else {
        const Value condition = parseExpression();
        if (!lineBroken_)
            checkCondition(condition, "exitwhen");
    }
    endLine();
}

void FileChecker::parseReturn()
{
    const Token start = tok_;
    advance();
    // The innermost open block is marked. Directly in the body, this is the function's own block
    // at index 0, which endFunction reads.
    blocks_.back().branchReturns = true;
    blocks_.back().containsReturn = true;
    // An Error return type, from a faulty header, asks for no value, so its returns are not
    // reported.
    const bool returnsValue = functionReturns_ != builtin::Nothing && functionReturns_ != builtin::Error;
    if (atLineEnd()) {
        if (returnsValue)
            report(start, "return needs a value: " + functionLabel() + " returns " +
                              typeName(scope_.types, functionReturns_));
    } else {
        const Value value = parseExpression();
        if (!lineBroken_) {
            if (functionReturns_ == builtin::Nothing) {
                reportAt(value.line, value.column, functionLabel() + " returns nothing, so return takes no value");
            } else if (functionOptions_.returnBug) {
                // Old game versions checked only the last return; the check waits for endfunction.
                pendingReturn_ = value;
                hasPendingReturn_ = true;
            } else {
                checkReturnValue(value);
            }
        }
    }
    endLine();
}

void FileChecker::checkReturnValue(const Value& value)
{
    if (canReturn(scope_.types, value.type, functionReturns_))
        return;
    std::string message;
    // A call that gives no value gets its own message. integer to real gets a hint, because
    // returns do not convert.
    if (value.type == builtin::Nothing)
        message = noValueMessage(value);
    else if (value.type == builtin::Integer && functionReturns_ == builtin::Real)
        message = "Cannot return integer from a function that returns real: returned values are not "
                  "converted; write a real such as 1.0 or use I2R";
    else
        message = "Cannot return " + typeName(scope_.types, value.type) + " from a function that returns " +
                  typeName(scope_.types, functionReturns_);
    reportAt(value.line, value.column, std::move(message));
}

void FileChecker::checkCondition(const Value& condition, std::string_view statement)
{
    // Error conditions are silent, because their fault has already been reported where the
    // expression broke.
    if (condition.type == builtin::Boolean || condition.type == builtin::Error)
        return;
    if (condition.type == builtin::Nothing) {
        reportAt(condition.line, condition.column, noValueMessage(condition));
        return;
    }
    std::string message = "The " + std::string(statement) + " condition must be boolean, not " +
                          typeName(scope_.types, condition.type);
    // Only numeric types get the hint to compare, as in "x != 0".
    if (scope_.types.isNumeric(condition.type))
        message += "; compare it, for example with != 0";
    reportAt(condition.line, condition.column, std::move(message));
}

void FileChecker::closeBlock(BlockKind kind)
{
    const Token closer = tok_;
    const bool isIf = kind == BlockKind::If;
    // When no block of this kind is open, the closer is an unmatched endif or endloop and the line
    // is dropped.
    if ((isIf ? openIfs_ : openLoops_) == 0) {
        syntaxError(closer, std::string(describeKind(closer.kind)) + " without an open " + std::string(kindName(isIf)));
        endLine();
        return;
    }
    std::size_t index = blocks_.size() - 1;
    // The counter is non-zero, so a block of this kind exists, and the downward search stops at
    // the innermost one.
    while (blocks_[index].kind != kind)
        --index;
    // Blocks opened after the matched one are reported as never closed and popped first, then the
    // matched block is popped.
    closeNestedBlocks(index + 1, closer);
    popBlock();
    advance();
    endLine();
}

void FileChecker::closeNestedBlocks(std::size_t keep, const Token& at)
{
    while (blocks_.size() > keep) {
        const bool isIf = blocks_.back().kind == BlockKind::If;
        report(at, std::string(kindName(isIf)) + " opened on line " + std::to_string(blocks_.back().opener.line) +
                       " is never closed: add " + (isIf ? "endif" : "endloop") + " before this line");
        popBlock();
    }
}

void FileChecker::popBlock()
{
    const Block block = blocks_.back();
    blocks_.pop_back();
    bool returns = false;
    if (block.kind == BlockKind::If) {
        --openIfs_;
        // An if returns only with an else and with every branch, including the last, returning.
        // Without an else, some path skips all branches.
        returns = block.hasElse && block.allBranchesReturn && block.branchReturns;
    } else if (block.kind == BlockKind::Loop) {
        --openLoops_;
        // A loop is a way out of the function only when nothing but a return leaves it.
        returns = block.containsReturn && !block.hasExitwhen;
    }
    if (blocks_.empty())
        return;
    Block& parent = blocks_.back();
    // The parent's current branch returns if this block returns. containsReturn also flows up, so
    // an enclosing loop sees returns nested in ifs.
    parent.branchReturns = parent.branchReturns || returns;
    parent.containsReturn = parent.containsReturn || block.containsReturn;
}

void FileChecker::endFunction()
{
    const Token closer = tok_;
    // Everything but index 0, the function's own block, is closed and reported.
    closeNestedBlocks(1, closer);
    const bool returnsValue = functionReturns_ != builtin::Nothing && functionReturns_ != builtin::Error;
    // The function block's branchReturns is true only when a return at body level, or a block
    // judged to return, was reached.
    if (returnsValue && !blocks_.front().branchReturns)
        report(closer, "Missing return: " + functionLabel() + " returns " + typeName(scope_.types, functionReturns_) +
                           " but can reach endfunction without a return");
    // Under the returnBug option, the last stored return is checked only now.
    if (hasPendingReturn_)
        checkReturnValue(pendingReturn_);
    // Clearing the blocks and going back to Section::Top ends the body, and the next line is read
    // as top-level code.
    blocks_.clear();
    section_ = Section::Top;
    advance();
    endLine();
}

void FileChecker::abandonFunction(const Token& at)
{
    // A declaration inside a body almost always means a forgotten endfunction: close the function
    // here and let the top level read the line.
    closeNestedBlocks(1, at);
    report(at, functionLabel() + " opened on line " + std::to_string(functionOpener_.line) +
                   " is never closed: add endfunction before this line");
    // A stored return is still checked, just as at a proper endfunction.
    if (hasPendingReturn_)
        checkReturnValue(pendingReturn_);
    blocks_.clear();
    section_ = Section::Top;
}

} // namespace jass
