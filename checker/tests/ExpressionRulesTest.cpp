// Rules of expressions: conversions, operators, names and suggestions, calls and code values.
#include "CheckerTestSupport.h"

#include <gtest/gtest.h>

namespace jass::testing {
namespace {

std::string inFunction(std::string_view body)
{
    return "function T takes integer i, real r, unit u, widget w returns nothing\n" + std::string(body) +
           "endfunction\n";
}

TEST(ExpressionRules, Conversions)
{
    checkRuleTable({
        {"what converts: upcasts, integer to real, null to all but boolean",
         inFunction("    local handle h = u\n"
                    "    local agent a = u\n"
                    "    local real x = 5\n"
                    "    local integer n = null\n"
                    "    local string s = null\n"
                    "    local code c = null\n"
                    "    local real y = i * r\n"
                    "    local integer rc = 'A000' + 'h' + 0x1F + $ff + 017\n"
                    "    local real z = .5 + 1. + 2\n"),
         {}},
        {"what does not convert",
         inFunction("    local integer n = \"hello\"\n"
                    "    local boolean b = 1\n"
                    "    local boolean bn = null\n"
                    "    local string sr = 'A000'\n"
                    "    set i = r\n"
                    "    set u = w\n"
                    "    set u = Player(0)\n"),
         {{2, "Cannot assign string to n (integer); convert with S2I"},
          {3, "Cannot assign integer to b (boolean)"},
          {4, "Cannot assign null to bn (boolean); a boolean is never null"},
          {5, "Cannot assign integer to sr (string); convert with I2S"},
          {6, "Cannot assign real to i (integer); convert with R2I"},
          {7, "Cannot assign widget to u (unit)"},
          {8, "Cannot assign player to u (unit)"}}},
        {"a call that returns nothing has no value",
         inFunction("    local integer n = KillUnit(u)\n"
                    "    set i = 1 + KillUnit(u)\n"),
         {{2, "KillUnit returns nothing, so its call gives no value"},
          {3, "KillUnit returns nothing, so its call gives no value"}}},
    });
}

TEST(ExpressionRules, Operators)
{
    checkRuleTable({
        {"arithmetic on numbers, + on strings",
         inFunction("    local string s = \"a\" + \"b\" + I2S(i)\n"
                    "    set i = 7 / 2\n"
                    "    set r = 7 / 2.0\n"
                    "    set i = 7 % 3\n"
                    "    set i = -i\n"
                    "    set r = +r\n"),
         {}},
        {"arithmetic with strings and null",
         inFunction("    local string s = \"a\" + 1\n"
                    "    local integer n = 1 + \"a\"\n"
                    "    local string t = null + \"a\"\n"
                    "    set i = 7 / 2.0\n"),
         {{2, "Operator + does not work on string and integer; convert the integer with I2S"},
          {3, "Operator + does not work on integer and string"},
          {4, "Operator + does not work on null and string"},
          {5, "Cannot assign real to i (integer)"}}},
        {"% needs integers, unary - and + need numbers",
         inFunction("    set i = 7 % 2.0\n"
                    "    set i = - \"s\"\n"),
         {{2, "Operator % works only on integers, not on integer and real"},
          {3, "Unary - needs an integer or real operand, not string"}}},
        {"comparisons: numbers mix, handles mix, null fits all",
         inFunction("    local boolean b = r == i and u == w and u != null and 0 == null and i < null\n"
                    "    set b = u == Player(0) or true == null or \"a\" == \"b\"\n"),
         {}},
        {"comparisons that do not fit",
         inFunction("    if u > null then\n"
                    "    endif\n"
                    "    if u == 0 then\n"
                    "    endif\n"
                    "    if \"a\" < \"b\" then\n"
                    "    endif\n"
                    "    set i = R2I(null < null)\n"),
         {{2, "Operator > compares only integers and reals, not unit and null"},
          {4, "Cannot compare unit with integer"},
          {6, "Operator < compares only integers and reals, not string and string"},
          {8, "Comparing null with null by < means nothing"},
          {8, "Cannot pass boolean as parameter r (real) of R2I"}}},
        {"and, or and not need booleans; not binds tighter than ==",
         inFunction("    local boolean b = i and true\n"
                    "    set b = true or 1\n"
                    "    set b = not i == 5\n"
                    "    set b = not (i == 5)\n"),
         {{2, "Operator and needs boolean operands; the left one is integer"},
          {3, "Operator or needs boolean operands; the right one is integer"},
          {4, "Operator not needs a boolean operand, not integer"},
          {4, "Cannot compare boolean with integer"}}},
        {"orderings bind tighter than == and !=, and each level is left-associative",
         inFunction("    local boolean b = 5 > 4 == 5 < 7\n"
                    "    set b = i < 2 == 2 < i\n"
                    "    set b = true != i >= 2\n"
                    "    set b = i == 1 == false\n"
                    "    set b = 1 < 2 < 3\n"
                    "    set b = i - 1 - 1 == i - 2 and 8 / 2 / 2 == 2\n"),
         {{6, "Operator < compares only integers and reals, not boolean and integer"}}},
        {"a single = in an expression",
         inFunction("    if i = 1 then\n"
                    "    endif\n"),
         {{2, "Single = in an expression: use == to compare"}}},
        {"incomplete expressions",
         inFunction("    local boolean b = i <\n"
                    "    local boolean c = b and\n"
                    "    local boolean d = not\n"
                    "    set i = (1 + 2\n"
                    "    set i = 1 +\n"
                    "    set i = ()\n"
                    "    set i =\n"),
         {{2, "Missing value after '<'"},
          {3, "Missing value after 'and'"},
          {4, "Missing value after 'not'"},
          {5, "Missing ) to close the ( on column 13"},
          {6, "Missing value after '+'"},
          {7, "Unexpected ')' where a value is expected"},
          {8, "Missing value after ="}}},
    });
}

TEST(ExpressionRules, Names)
{
    checkRuleTable({
        {"undeclared variables: once a function, with a suggestion when one is near",
         "function A takes nothing returns nothing\n"
         "    local integer count = 0\n"
         "    set count = cuont + 1\n"
         "    set count = cuont + zz\n"
         "    set zz = 2\n"
         "endfunction\n"
         "function B takes nothing returns nothing\n"
         "    set zz = 3\n"
         "endfunction\n",
         {{3, "Undeclared variable cuont; did you mean count?"},
          {4, "Undeclared variable zz"},
          {8, "Undeclared variable zz"}}},
        {"locals of other functions are not suggested",
         "function A takes nothing returns nothing\n"
         "    local integer count = 0\n"
         "endfunction\n"
         "function B takes nothing returns integer\n"
         "    return cuont\n"
         "endfunction\n",
         {{5, "Undeclared variable cuont"}}},
        {"undeclared functions at every call, with suggestions; types too",
         inFunction("    local untit x = null\n"
                    "    call KillUnti(u)\n"
                    "    call KillUnti(u)\n"
                    "    call killunit(u)\n"
                    "    call NoSuchFunc()\n"),
         {{2, "Undefined type untit; did you mean unit?"},
          {3, "Undeclared function KillUnti; did you mean KillUnit?"},
          {4, "Undeclared function KillUnti; did you mean KillUnit?"},
          {5, "Undeclared function killunit; did you mean KillUnit?"},
          {6, "Undeclared function NoSuchFunc"}}},
        {"a name used as what it is not",
         "globals\n"
         "    integer array arr\n"
         "endglobals\n" +
             inFunction("    local integer a = T\n"
                        "    local integer b = arr\n"
                        "    local integer c = i[0]\n"
                        "    local integer d = unit\n"
                        "    local integer e = KillUnit[0]\n"),
         {{5, "T is a function, not a variable; write function T for a code value"},
          {6, "arr is an array: read one element with arr[index]"},
          {7, "i is not an array"},
          {8, "unit is a type, not a variable"},
          {9, "KillUnit is a function, not an array"}}},
        {"identifiers begin with a letter and do not end with _",
         inFunction("    local integer x_ = 1\n"
                    "    local integer _y = 2\n"
                    "    local integer a_b = 3\n"),
         {{2, "Name x_ must not end with _"}, {3, "Name _y must begin with a letter"}}},
    });
}

TEST(ExpressionRules, CallsAndCode)
{
    checkRuleTable({
        {"argument counts name the missing parameters",
         "function Add takes integer a, integer b returns integer\n"
         "    return a + b\n"
         "endfunction\n" +
             inFunction("    local integer x = Add(1)\n"
                        "    local integer y = Add(1, 2, 3)\n"
                        "    call KillUnit()\n"
                        "    call SetUnitPosition(u)\n"),
         {{5, "Not enough arguments for Add: missing b"},
          {6, "Too many arguments for Add: it takes 2"},
          {7, "Not enough arguments for KillUnit: missing whichUnit"},
          {8, "Not enough arguments for SetUnitPosition: missing newX, newY"}}},
        {"argument types",
         inFunction("    call KillUnit(i)\n"
                    "    call BJDebugMsg(1)\n"
                    "    call SetUnitX(u, i)\n"),
         {{2, "Cannot pass integer as parameter whichUnit (unit) of KillUnit"},
          {3, "Cannot pass integer as parameter msg (string) of BJDebugMsg; convert with I2S"}}},
        {"at most 31 arguments",
         "function Many takes integer a1, integer a2, integer a3, integer a4, integer a5, integer a6, integer a7, "
         "integer a8, integer a9, integer a10, integer a11, integer a12, integer a13, integer a14, integer a15, "
         "integer a16, integer a17, integer a18, integer a19, integer a20, integer a21, integer a22, integer a23, "
         "integer a24, integer a25, integer a26, integer a27, integer a28, integer a29, integer a30, integer a31, "
         "integer a32 returns nothing\n"
         "endfunction\n"
         "function Call takes nothing returns nothing\n"
         "    call Many(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32)\n"
         "endfunction\n",
         {{4, "A call passes at most 31 arguments; this is argument 32 of Many"}}},
        {"a call must close on its line",
         inFunction("    call KillUnit(null\n"
                    "    call BJDebugMsg(\"a\" \"b\")\n"
                    "    call BJDebugMsg(\"a\",)\n"),
         {{2, "Missing ) at the end of the call of KillUnit"},
          {3, "Expected , or ) in the call of BJDebugMsg, found \"b\""},
          {4, "Missing argument after ,"}}},
        {"code values",
         "function Cond takes nothing returns boolean\n"
         "    return true\n"
         "endfunction\n"
         "function Needs takes integer x returns nothing\n"
         "endfunction\n"
         "function Act takes nothing returns nothing\n"
         "    local code c = function Act\n"
         "    local boolexpr be = Condition(function Cond)\n"
         "    call TimerStart(CreateTimer(), 1.0, false, function Needs)\n"
         "    call TriggerAddAction(CreateTrigger(), function KillUnit)\n"
         "    call TriggerAddAction(CreateTrigger(), function NoSuchFunc)\n"
         "    call TriggerAddAction(CreateTrigger(), function Later)\n"
         "    set be = Condition(function Act)\n"
         "endfunction\n"
         "function Later takes nothing returns nothing\n"
         "endfunction\n",
         {{9, "Needs takes parameters, so it cannot be used as code"},
          {10, "Natives cannot be used as code: KillUnit is a native"},
          {11, "Undeclared function NoSuchFunc"},
          {12, "Undeclared function Later"}}},
        {"constant functions set no globals and call only constant functions",
         "globals\n"
         "    integer g\n"
         "endglobals\n"
         "constant function K takes nothing returns integer\n"
         "    return 1\n"
         "endfunction\n"
         "constant function CF takes nothing returns integer\n"
         "    local integer l = K()\n"
         "    set l = GetPlayerId(Player(0)) + K()\n"
         "    set g = 1\n"
         "    return GetRandomInt(0, 1)\n"
         "endfunction\n",
         {{10, "A constant function cannot set the global g"},
          {11, "A constant function can call only constant functions; GetRandomInt is not constant"}}},
    });
}

} // namespace
} // namespace jass::testing
