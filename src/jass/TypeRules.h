// Which values fit where, and what the operators make of their operands.
#pragma once

#include "jass/Token.h"
#include "jass/TypeTable.h"

#include <string>

namespace jass {

// Assignment, argument and initialiser rule: same type, an upcast along extends, integer to real,
// or null to anything but boolean.
bool canAssign(const TypeTable& types, TypeId from, TypeId to);

// The stricter rule for return values: no integer to real, and null only for handles and strings.
bool canReturn(const TypeTable& types, TypeId from, TypeId to);

// What an operator gives. An empty problem means the operands fit; otherwise the type is Error
// (or boolean for comparisons) and the problem says what is wrong, ready for the report.
struct OperatorResult {
    TypeId type = builtin::Error;
    std::string problem;
};

OperatorResult binaryResult(const TypeTable& types, TokenKind op, TypeId left, TypeId right);
OperatorResult unaryResult(const TypeTable& types, TokenKind op, TypeId operand);

// The name of a type as messages show it.
std::string typeName(const TypeTable& types, TypeId type);

} // namespace jass
