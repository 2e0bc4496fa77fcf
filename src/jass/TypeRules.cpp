// The conversion and operator rules of JASS.
#include "jass/TypeRules.h"

#include <optional>

namespace jass {
namespace {

using namespace builtin;

// The six relational operators. Equality and ordering share this set so that all of them give a
// boolean result.
bool isComparison(TokenKind op)
{
    return op == TokenKind::Equal || op == TokenKind::NotEqual || op == TokenKind::Less ||
           op == TokenKind::LessEqual || op == TokenKind::Greater || op == TokenKind::GreaterEqual;
}

// This matches only < <= > >=; == and != are handled by the looser equality rule in binaryResult.
bool isOrdering(TokenKind op) { return isComparison(op) && op != TokenKind::Equal && op != TokenKind::NotEqual; }

std::string opName(TokenKind op) { return std::string(describeKind(op)); }

// This gives a suffix for the arithmetic error message, and the order of the operands does not
// matter. For example, string + integer or integer + string both give "; convert the integer with
// I2S". Any other pair gives an empty suffix.
std::string conversionHint(TypeId left, TypeId right)
{
    const bool stringAndInteger = (left == String && right == Integer) || (left == Integer && right == String);
    const bool stringAndReal = (left == String && right == Real) || (left == Real && right == String);
    if (stringAndInteger)
        return "; convert the integer with I2S";
    if (stringAndReal)
        return "; convert the real with R2S";
    return {};
}

// The type is Error, so an expression built on a call that returns nothing is not reported a
// second time.
OperatorResult noValue()
{
    return {Error, "A call to a function that returns nothing has no value"};
}

} // namespace

std::string typeName(const TypeTable& types, TypeId type) { return std::string(types.name(type)); }

namespace {

// What assigning and returning answer alike: an error already reported passes, nothing is never a
// value, a type always fits itself; anything else is for the caller's own rules.
std::optional<bool> sharedAnswer(TypeId from, TypeId to)
{
    // Error is tested before Nothing so that an already reported operand passes even against
    // nothing. Nothing is tested before equality so that nothing to nothing is false.
    if (from == Error || to == Error)
        return true;
    if (from == Nothing || to == Nothing)
        return false;
    if (from == to)
        return true;
    return std::nullopt;
}

} // namespace

bool canAssign(const TypeTable& types, TypeId from, TypeId to)
{
    if (const std::optional<bool> answer = sharedAnswer(from, to))
        return *answer;
    // Null fits every non-boolean type here, including integer, real and code.
    if (from == Null)
        return to != Boolean;
    // Integer widens to real only when assigning; canReturn has no such step.
    if (from == Integer && to == Real)
        return true;
    // extends answers false unless both types are handles, so pairs such as real to integer or
    // string to code end up false here.
    return types.extends(from, to);
}

bool canReturn(const TypeTable& types, TypeId from, TypeId to)
{
    if (const std::optional<bool> answer = sharedAnswer(from, to))
        return *answer;
    // When returning, null fits only a string or a handle type, so returning null from a function
    // that returns integer fails.
    if (from == Null)
        return to == String || types.isHandle(to);
    return types.extends(from, to);
}

OperatorResult binaryResult(const TypeTable& types, TokenKind op, TypeId left, TypeId right)
{
    const bool comparison = isComparison(op);
    // Comparisons and the logical operators stay boolean even when they fail, so the condition
    // around them is still checked. Arithmetic that fails becomes Error.
    const TypeId failed = comparison || op == TokenKind::KwAnd || op == TokenKind::KwOr ? Boolean : Error;
    if (left == Error || right == Error)
        return {failed, {}};
    if (left == Nothing || right == Nothing)
        return {failed, noValue().problem};

    if (op == TokenKind::KwAnd || op == TokenKind::KwOr) {
        // The left operand is checked first. For integer and real operands, the message names only
        // the left one: "the left one is integer".
        const char* side = left != Boolean ? "left" : right != Boolean ? "right" : nullptr;
        if (!side)
            return {Boolean, {}};
        const TypeId wrong = left != Boolean ? left : right;
        return {Boolean, "Operator " + opName(op) + " needs boolean operands; the " + side + " one is " +
                             typeName(types, wrong)};
    }

    if (isOrdering(op)) {
        if (left == Null && right == Null)
            return {Boolean, "Comparing null with null by " + opName(op) + " means nothing"};
        // Null counts as a fitting operand next to numbers here, so null < 3 passes.
        const bool leftFits = types.isNumeric(left) || left == Null;
        const bool rightFits = types.isNumeric(right) || right == Null;
        if (leftFits && rightFits)
            return {Boolean, {}};
        return {Boolean, "Operator " + opName(op) + " compares only integers and reals, not " +
                             typeName(types, left) + " and " + typeName(types, right)};
    }

    // == and != accept null on either side, two operands of the same type, integer with real, and
    // any two handles, even when neither extends the other.
    if (comparison) {
        const bool fits = left == Null || right == Null || left == right ||
                          (types.isNumeric(left) && types.isNumeric(right)) ||
                          (types.isHandle(left) && types.isHandle(right));
        if (fits)
            return {Boolean, {}};
        return {Boolean, "Cannot compare " + typeName(types, left) + " with " + typeName(types, right)};
    }

    // Both operands must be integer: real % integer gives Error and a message.
    if (op == TokenKind::Percent) {
        if (left == Integer && right == Integer)
            return {Integer, {}};
        return {Error, "Operator % works only on integers, not on " + typeName(types, left) + " and " +
                           typeName(types, right)};
    }

    // + - * /
    if (types.isNumeric(left) && types.isNumeric(right))
        return {left == Integer && right == Integer ? Integer : Real, {}};
    // The game joins strings with +; like the reference checker we let - * / on two strings pass.
    if (left == String && right == String)
        return {String, {}};
    // This is reached by + - * / on anything other than two numbers or two strings. For example,
    // string + integer adds the I2S hint.
    return {Error, "Operator " + opName(op) + " does not work on " + typeName(types, left) + " and " +
                       typeName(types, right) + conversionHint(left, right)};
}

OperatorResult unaryResult(const TypeTable& types, TokenKind op, TypeId operand)
{
    // The not operator still yields boolean, so an enclosing condition keeps being checked; unary
    // minus or plus yields Error.
    if (operand == Error)
        return {op == TokenKind::KwNot ? Boolean : Error, {}};
    // The type is Error even for not, unlike the Error case above.
    if (operand == Nothing)
        return noValue();
    if (op == TokenKind::KwNot) {
        if (operand == Boolean)
            return {Boolean, {}};
        return {Boolean, "Operator not needs a boolean operand, not " + typeName(types, operand)};
    }
    // Unary minus or plus keeps the operand's own type: integer stays integer and real stays real.
    if (types.isNumeric(operand))
        return {operand, {}};
    return {Error, "Unary " + opName(op) + " needs an integer or real operand, not " + typeName(types, operand)};
}

} // namespace jass
