// The file checker's expressions: parsing with bounded nesting, and the type of every operand.
#include "jass/FileChecker.h"

#include "jass/GlobalsInitHazards.h"
#include "jass/TypeRules.h"

namespace jass {
namespace {

// Binding strength of a binary operator token, from 1 for or to 6 for *, / and %. Any other token
// gets 0, which parseBinary takes as the end of the expression. Assign shares level 3 with == and
// !=, so a stray = is parsed as a comparison once it has been reported.
int precedence(TokenKind kind)
{
    switch (kind) {
    // As the game reads them: orderings bind tighter than == and !=; every level is left-associative.
    case TokenKind::KwOr: return 1;
    case TokenKind::KwAnd: return 2;
    case TokenKind::Equal:
    case TokenKind::NotEqual:
    case TokenKind::Assign: return 3;
    case TokenKind::Less:
    case TokenKind::LessEqual:
    case TokenKind::Greater:
    case TokenKind::GreaterEqual: return 4;
    case TokenKind::Plus:
    case TokenKind::Minus: return 5;
    case TokenKind::Star:
    case TokenKind::Slash:
    case TokenKind::Percent: return 6;
    default: return 0;
    }
}

// Suffix for a type-mismatch message in parseCall and checkAssignment. It is empty when no
// conversion is listed for the pair, and the message then ends at the type names.
std::string conversionHint(TypeId from, TypeId to)
{
    using namespace builtin;
    if (from == Real && to == Integer)
        return "; convert with R2I";
    if (from == Integer && to == String)
        return "; convert with I2S";
    if (from == Real && to == String)
        return "; convert with R2S";
    if (from == String && to == Integer)
        return "; convert with S2I";
    if (from == String && to == Real)
        return "; convert with S2R";
    if (from == Null && to == Boolean)
        return "; a boolean is never null";
    return {};
}

} // namespace

// Inside a function body the function's options apply, and anywhere else the file's; parseCall
// reads its filter flag through this.
const CheckOptions& FileChecker::options() const
{
    return section_ == Section::Function ? functionOptions_ : fileOptions_;
}

FileChecker::Value FileChecker::at(const Token& token, TypeId type) const
{
    Value value;
    value.type = type;
    value.line = token.line;
    value.column = token.column;
    return value;
}

// value.called is set only by parseCall, so a call of a function that returns nothing is named, as
// in "Foo returns nothing, so its call gives no value"; any other valueless expression gets the
// generic text.
std::string FileChecker::noValueMessage(const Value& value) const
{
    if (value.called != kNone)
        return std::string(scope_.names[scope_.functions[value.called].name].text) +
               " returns nothing, so its call gives no value";
    return "This expression gives no value";
}

FileChecker::Value FileChecker::parseExpression() { return parseBinary(1); }

// Precedence climbing: after one unary operand, each operator at or above minPrecedence takes a
// right side parsed at its own level plus one, so equal levels associate left. For a - b - c, the
// first - parses its right side with parseBinary(6), which stops at the second - (5 < 6); that
// gives (a - b), and the loop then takes c. For a + b * c, parseBinary(6) consumes b * c whole.
FileChecker::Value FileChecker::parseBinary(int minPrecedence)
{
    Value left = parseUnary();
    for (;;) {
        if (lineBroken_)
            return failed();
        const int level = precedence(tok_.kind);
        // A looser operator is left for the caller whose minPrecedence admits it.
        if (level == 0 || level < minPrecedence)
            return left;
        const Token op = tok_;
        TokenKind kind = op.kind;
        // A single = is reported, then treated as ==, so the rest of the expression is still
        // parsed and typed.
        if (kind == TokenKind::Assign) {
            report(op, "Single = in an expression: use == to compare");
            kind = TokenKind::Equal;
        }
        advance();
        if (atLineEnd()) {
            syntaxError(tok_, "Missing value after " + describeToken(op));
            return failed();
        }
        const Value right = parseBinary(level + 1);
        if (lineBroken_)
            return failed();
        OperatorResult result = binaryResult(scope_.types, kind, left.type, right.type);
        // A valueless operand replaces whatever problem binaryResult found, using the message that
        // names the call when there is one.
        if (left.type == builtin::Nothing || right.type == builtin::Nothing)
            result.problem = noValueMessage(left.type == builtin::Nothing ? left : right);
        if (!result.problem.empty())
            report(op, std::move(result.problem));
        // The combined value starts where its left operand starts and has kNone for called and
        // code. So noValueMessage and parseCall's filter check never treat it as a single call or
        // function reference.
        const Value combined = {result.type, left.line, left.column, kNone, kNone};
        left = combined;
    }
}

FileChecker::Value FileChecker::parseUnary()
{
    // Every nesting path (parentheses, call arguments, array indexes, chained unary operators)
    // passes through here, so depth_ bounds the recursion. The check precedes the increment, and
    // no return lies between the increment and the decrement below, so depth_ stays balanced on
    // every path.
    if (depth_ >= kMaxExpressionDepth) {
        syntaxError(tok_, "Expression nested too deeply (more than " + std::to_string(kMaxExpressionDepth) +
                              " levels); split it with locals");
        return failed();
    }
    ++depth_;
    Value value;
    const Token op = tok_;
    // Unary operators recurse into parseUnary, so chains such as - - x or not not b nest, and each
    // level counts toward the depth limit.
    if (op.kind == TokenKind::Minus || op.kind == TokenKind::Plus || op.kind == TokenKind::KwNot) {
        advance();
        // value stays default here, but syntaxError has set lineBroken_, so the final return gives
        // failed().
        if (atLineEnd()) {
            syntaxError(tok_, "Missing value after " + describeToken(op));
        } else {
            const Value operand = parseUnary();
            if (!lineBroken_) {
                OperatorResult result = unaryResult(scope_.types, op.kind, operand.type);
                if (operand.type == builtin::Nothing)
                    result.problem = noValueMessage(operand);
                if (!result.problem.empty())
                    report(op, std::move(result.problem));
                value = at(op, result.type);
            }
        }
    } else {
        value = parsePrimary();
    }
    --depth_;
    // Any break of the line inside the operand turns the result into failed(), whatever was built.
    return lineBroken_ ? failed() : value;
}

FileChecker::Value FileChecker::parsePrimary()
{
    const Token token = tok_;
    switch (token.kind) {
    case TokenKind::IntegerLiteral: advance(); return at(token, builtin::Integer);
    case TokenKind::RealLiteral: advance(); return at(token, builtin::Real);
    case TokenKind::StringLiteral: advance(); return at(token, builtin::String);
    case TokenKind::KwTrue:
    case TokenKind::KwFalse: advance(); return at(token, builtin::Boolean);
    case TokenKind::KwNull: advance(); return at(token, builtin::Null);
    case TokenKind::LeftParen: {
        advance();
        if (atLineEnd()) {
            syntaxError(tok_, "Missing value after (");
            return failed();
        }
        Value inner = parseExpression();
        if (lineBroken_)
            return failed();
        // The message names the column of the (, so a missing ) in a long line can be matched to
        // its opener.
        if (tok_.kind != TokenKind::RightParen) {
            syntaxError(tok_, "Missing ) to close the ( on column " + std::to_string(token.column));
            return failed();
        }
        advance();
        // The inner value keeps its type and called but moves to the (. Reports about it then
        // point at the parenthesis, and a call inside parentheses is still named by
        // noValueMessage.
        inner.line = token.line;
        inner.column = token.column;
        return inner;
    }
    case TokenKind::KwFunction: return parseCodeValue();
    case TokenKind::Identifier: {
        // One token of lookahead, taken without consuming the name, chooses between a call, an
        // array element and a plain variable.
        const TokenKind next = peek().kind;
        if (next == TokenKind::LeftParen)
            return parseCall();
        if (next == TokenKind::LeftBracket)
            return parseArrayElement();
        return parseVariable();
    }
    case TokenKind::Newline:
    case TokenKind::End: syntaxError(token, "Missing value at the end of the line"); return failed();
    default: syntaxError(token, "Unexpected " + describeToken(token) + " where a value is expected"); return failed();
    }
}

FileChecker::Value FileChecker::parseCall()
{
    const Token name = tok_;
    // The two advances step over the name and the ( that parsePrimary saw through peek.
    advance();
    advance();
    const NameInfo& info = scope_.names[name.name];
    const FunctionId callee = info.function;
    FunctionInfo function;
    // With no function of that name, function stays default-constructed and checksArguments is
    // false. The arguments are still parsed but not checked, and the call's type is Error.
    if (callee == kNone) {
        if (findLocal(name.name) || info.global != kNone)
            report(name, nameOf(name) + " is a variable, not a function");
        else
            undeclaredFunction(name);
    } else {
        function = scope_.functions[callee];
        if (section_ == Section::Function && functionIsConstant_ && !function.isConstant)
            report(name, "A constant function can call only constant functions; " + nameOf(name) + " is not constant");
        // Only a call of the function currently being checked is rejected while a local's initial
        // value is parsed.
        if (inLocalInitialiser_ && callee == functionId_)
            report(name, functionLabel() + " cannot call itself in a local declaration; set the local after the declarations");
        // Only natives are looked up. globalsInitHazard gives the reason fragment for the message,
        // or empty for a native with none listed.
        if (inGlobalsInitialiser_ && function.isNative) {
            const std::string_view hazard = globalsInitHazard(text(name));
            if (!hazard.empty())
                report(name, "Calling " + nameOf(name) + " in a global's initial value " + std::string(hazard) +
                                 "; call it in a function instead");
        }
    }
    // Without a known signature, parameters stays empty. No argument is then type-checked, and the
    // count checks after the list are skipped.
    const bool checksArguments = callee != kNone && function.signatureKnown;
    const std::span<const Parameter> parameters =
        checksArguments ? scope_.parametersOf(function) : std::span<const Parameter>();
    // Condition and Filter are compared by the NameIds interned in the constructor, and only when
    // the callee is a native and the filter option is on.
    const bool checksFilter = options().filter && callee != kNone && function.isNative &&
                              (name.name == conditionName_ || name.name == filterName_);

    std::uint32_t count = 0;
    if (tok_.kind != TokenKind::RightParen) {
        while (!atLineEnd()) {
            const Value argument = parseExpression();
            if (lineBroken_)
                return failed();
            ++count;
            // This fires only on the argument that first passes the limit, so an overlong list
            // gives one report, not one per extra argument.
            if (count == kMaxArguments + 1)
                reportAt(argument.line, argument.column,
                         "A call passes at most " + std::to_string(kMaxArguments) + " arguments; this is argument " +
                             std::to_string(count) + " of " + nameOf(name));
            // Arguments beyond the parameter list are not type-checked; they only count toward the
            // "Too many" report after the list.
            if (count <= parameters.size()) {
                const Parameter& parameter = parameters[count - 1];
                if (argument.type == builtin::Nothing)
                    reportAt(argument.line, argument.column, noValueMessage(argument));
                else if (!canAssign(scope_.types, argument.type, parameter.type))
                    reportAt(argument.line, argument.column,
                             "Cannot pass " + typeName(scope_.types, argument.type) + " as parameter " +
                                 std::string(scope_.names[parameter.name].text) + " (" +
                                 typeName(scope_.types, parameter.type) + ") of " + nameOf(name) +
                                 conversionHint(argument.type, parameter.type));
            }
            // Only a Value made by parseCodeValue, possibly inside parentheses, carries code. A
            // function X written as an argument is therefore checked for a boolean return, but one
            // buried in an operator expression is not.
            if (checksFilter && argument.code != kNone) {
                const FunctionInfo& passed = scope_.functions[argument.code];
                if (passed.returns != builtin::Boolean)
                    reportAt(argument.line, argument.column,
                             nameOf(name) + " needs a function that returns boolean; " +
                                 std::string(scope_.names[passed.name].text) + " returns " +
                                 typeName(scope_.types, passed.returns));
            }
            if (tok_.kind != TokenKind::Comma)
                break;
            advance();
            // A comma must be followed by another argument; a ) or the line end right after it is
            // a missing argument.
            if (tok_.kind == TokenKind::RightParen || atLineEnd()) {
                syntaxError(tok_, "Missing argument after ,");
                return failed();
            }
        }
    }
    if (tok_.kind != TokenKind::RightParen) {
        syntaxError(tok_, atLineEnd() ? "Missing ) at the end of the call of " + nameOf(name)
                                      : "Expected , or ) in the call of " + nameOf(name) + ", found " +
                                            describeToken(tok_));
        return failed();
    }
    advance();
    if (!checksArguments)
        return at(name, builtin::Error);
    // The unfilled parameters are listed by name: with parameters a, b, c and one argument, the
    // report reads "missing b, c".
    if (count < parameters.size()) {
        std::string missing;
        for (std::size_t i = count; i < parameters.size(); ++i)
            missing += (missing.empty() ? "" : ", ") + std::string(scope_.names[parameters[i].name].text);
        report(name, "Not enough arguments for " + nameOf(name) + ": missing " + missing);
    } else if (count > parameters.size()) {
        report(name, "Too many arguments for " + nameOf(name) + ": it takes " +
                         (parameters.empty() ? std::string("none") : std::to_string(parameters.size())));
    }
    // called is set so that noValueMessage can name this function if its nothing result is used as
    // a value.
    Value value = at(name, function.returns);
    value.called = callee;
    return value;
}

// Parses function Name into a code value whose code field holds the named function, which
// parseCall's filter check reads.
FileChecker::Value FileChecker::parseCodeValue()
{
    const Token keyword = tok_;
    advance();
    if (tok_.kind != TokenKind::Identifier) {
        syntaxError(tok_, "Expected a function name after function, found " + describeToken(tok_));
        return failed();
    }
    const Token name = tok_;
    advance();
    const FunctionId function = scope_.names[name.name].function;
    if (function == kNone) {
        undeclaredFunction(name);
        return at(keyword, builtin::Error);
    }
    const FunctionInfo& info = scope_.functions[function];
    // A native or a function with known parameters is reported, but the value is still Code with
    // code set, so the checks that read it still run.
    if (info.isNative)
        report(name, "Natives cannot be used as code: " + nameOf(name) + " is a native; call it from a function of your own");
    else if (info.parameterCount > 0 && info.signatureKnown)
        report(name, nameOf(name) + " takes parameters, so it cannot be used as code");
    Value value = at(keyword, builtin::Code);
    value.code = function;
    return value;
}

FileChecker::Value FileChecker::parseVariable()
{
    const Token name = tok_;
    advance();
    // Locals are searched before globals, so a local hides a global of the same name.
    if (Local* local = findLocal(name.name)) {
        if (local->isArray) {
            report(name, nameOf(name) + " is an array: read one element with " + nameOf(name) + "[index]");
            return at(name, builtin::Error);
        }
        // reportedUnset limits the read-before-set report to the first such read of each local.
        if (!local->assigned && !local->reportedUnset) {
            report(name, "Local " + nameOf(name) + " is read before any value is set");
            local->reportedUnset = true;
        }
        return at(name, local->type);
    }
    const NameInfo& info = scope_.names[name.name];
    if (info.global != kNone) {
        const GlobalInfo& global = scope_.globals[info.global];
        if (global.isArray) {
            report(name, nameOf(name) + " is an array: read one element with " + nameOf(name) + "[index]");
            return at(name, builtin::Error);
        }
        // Only while a global's initial value is parsed is a read of a global declared without a
        // value reported.
        if (inGlobalsInitialiser_ && !global.initialized)
            report(name, "Global " + nameOf(name) + " has no value yet: it was declared without one");
        return at(name, global.type);
    }
    // A name that is not a variable is reported as a function or a type when it is one, and as
    // undeclared otherwise; the value is Error in every case.
    if (info.function != kNone)
        report(name, nameOf(name) + " is a function, not a variable; write function " + nameOf(name) +
                         " for a code value or " + nameOf(name) + "(...) to call it");
    else if (info.type != kNone)
        report(name, nameOf(name) + " is a type, not a variable");
    else
        undeclaredVariable(name);
    return at(name, builtin::Error);
}

FileChecker::Value FileChecker::parseArrayElement()
{
    const Token name = tok_;
    advance();
    advance();
    if (atLineEnd()) {
        syntaxError(tok_, "Missing index after [");
        return failed();
    }
    // The index is parsed before the name is resolved, so a syntax error inside the brackets ends
    // the element before any report about the name.
    const Value index = parseExpression();
    if (lineBroken_)
        return failed();
    if (tok_.kind != TokenKind::RightBracket) {
        syntaxError(tok_, "Missing ] after the index of " + nameOf(name));
        return failed();
    }
    advance();
    const NameInfo& info = scope_.names[name.name];
    TypeId type = builtin::Error;
    bool isArray = false;
    if (const Local* local = findLocal(name.name)) {
        type = local->type;
        isArray = local->isArray;
    } else if (info.global != kNone) {
        type = scope_.globals[info.global].type;
        isArray = scope_.globals[info.global].isArray;
    } else {
        if (info.function != kNone)
            report(name, nameOf(name) + " is a function, not an array");
        else if (info.type != kNone)
            report(name, nameOf(name) + " is a type, not an array");
        else
            undeclaredVariable(name);
        return at(name, builtin::Error);
    }
    if (!isArray) {
        report(name, nameOf(name) + " is not an array");
        return at(name, builtin::Error);
    }
    // The element has the array's declared type; the index only has to be something canAssign
    // accepts as an integer.
    checkIndex(index, text(name));
    return at(name, type);
}

// A valueless index gets the noValueMessage report; any other index that canAssign won't put into
// an integer is reported with its type.
void FileChecker::checkIndex(const Value& index, std::string_view arrayName)
{
    if (index.type == builtin::Nothing)
        reportAt(index.line, index.column, noValueMessage(index));
    else if (!canAssign(scope_.types, index.type, builtin::Integer))
        reportAt(index.line, index.column, "The index of " + std::string(arrayName) + " must be an integer, not " +
                                               typeName(scope_.types, index.type));
}

// A valueless value gets only the noValueMessage report. A mismatch adds conversionHint, so a real
// assigned to an integer target ends with "; convert with R2I".
void FileChecker::checkAssignment(const Value& value, TypeId target, std::string_view targetName)
{
    if (value.type == builtin::Nothing) {
        reportAt(value.line, value.column, noValueMessage(value));
        return;
    }
    if (canAssign(scope_.types, value.type, target))
        return;
    reportAt(value.line, value.column,
             "Cannot assign " + typeName(scope_.types, value.type) + " to " + std::string(targetName) + " (" +
                 typeName(scope_.types, target) + ")" + conversionHint(value.type, target));
}

void FileChecker::undeclaredVariable(const Token& name)
{
    NameInfo& info = scope_.names[name.name];
    // reportedStamp records stamp_ at the last report, so each undeclared name is reported once
    // for as long as stamp_ keeps its value.
    if (info.reportedStamp == stamp_)
        return;
    info.reportedStamp = stamp_;
    std::string message = "Undeclared variable " + nameOf(name);
    // Suggestions come only from names with a local under the current stamp or a global.
    const NameId near = scope_.suggester.suggest(scope_.names, text(name), [this](NameId candidate) {
        const NameInfo& seen = scope_.names[candidate];
        return seen.localStamp == stamp_ || seen.global != kNone;
    });
    if (near != kNone)
        message += "; did you mean " + std::string(scope_.names[near].text) + "?";
    report(name, std::move(message));
}

void FileChecker::undeclaredFunction(const Token& name)
{
    // The suggestion search is skipped when the line's report would be dropped. Unlike
    // undeclaredVariable, there is no once-per-name guard, so each call is reported.
    if (!diagnostics_.accepts(name.line))
        return;
    std::string message = "Undeclared function " + nameOf(name);
    const NameId near = scope_.suggester.suggest(scope_.names, text(name), [this](NameId candidate) {
        return scope_.names[candidate].function != kNone;
    });
    if (near != kNone)
        message += "; did you mean " + std::string(scope_.names[near].text) + "?";
    report(name, std::move(message));
}

} // namespace jass
