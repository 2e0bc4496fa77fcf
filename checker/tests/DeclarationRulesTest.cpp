// Rules of declarations: types, the globals block, natives, function headers and names declared twice.
#include "CheckerTestSupport.h"

#include <gtest/gtest.h>

namespace jass::testing {
namespace {

TEST(DeclarationRules, Types)
{
    // Each row names the case, gives the script and lists the expected errors in report order.
    // Each error is a script line plus a fragment its message must contain, and an empty list
    // means the script must check clean. Only default options are used in this file.
    checkRuleTable({
        {"a type extends a handle type and can be used at once",
         "type mytype extends widget\n"
         "function F takes mytype m returns widget\n"
         "    return m\n"
         "endfunction\n",
         {}},
        {"the first declaration of a type wins",
         "type mytype extends handle\n"
         "type mytype extends unit\n",
         {{2, "Cannot declare type mytype: the name is already a type on line 1"}}},
        {"library and built-in types cannot be declared again",
         "type unit extends handle\n"
         "type integer extends handle\n",
         {{1, "already a type in the game's library (common.j)"}, {2, "already a built-in type"}}},
        {"a type extending integer is a second name for integer",
         "type counter extends integer\n"
         "type ticks extends counter\n"
         "type counter extends handle\n"
         "globals\n"
         "    counter c = 5\n"
         "    integer i = c + 1\n"
         "    real r = c\n"
         "    counter u = null\n"
         "    string s = c\n"
         "endglobals\n"
         "function F takes ticks t returns counter\n"
         "    return t * 2\n"
         "endfunction\n",
         {{3, "Cannot declare type counter: the name is already a name for integer"},
          {9, "Cannot assign integer to s (string); convert with I2S"}}},
        {"only handle types and integer can be extended",
         "type word extends string\n"
         "type ratio extends real\n",
         {{1, "Only handle types and integer can be extended; string is neither"},
          {2, "Only handle types and integer can be extended; real is neither"}}},
        {"an unknown parent is reported with a suggestion",
         "type mytype extends untit\n",
         {{1, "Undefined type untit; did you mean unit?"}}},
        {"a type cannot take a function's name",
         "type KillUnit extends handle\n",
         {{1, "already a native in the game's library (common.j)"}}},
        {"types come before functions",
         "function F takes nothing returns nothing\n"
         "endfunction\n"
         "type late extends handle\n",
         {{3, "Types must be declared before the first function"}}},
    });
}

TEST(DeclarationRules, Globals)
{
    checkRuleTable({
        {"globals of every kind",
         "globals\n"
         "    integer count = 0\n"
         "    constant real RATE = 1.5\n"
         "    unit array units\n"
         "    string name\n"
         "    integer copy = count\n"
         "endglobals\n",
         {}},
        {"arrays cannot be initialised and constants must be",
         "globals\n"
         "    integer array arr = 0\n"
         "    constant integer NOVALUE\n"
         "endglobals\n",
         {{2, "Arrays cannot be initialised"}, {3, "Constant NOVALUE needs a value"}}},
        {"code arrays and constant arrays are refused",
         "globals\n"
         "    code array callbacks\n"
         "    constant integer array LIMITS\n"
         "endglobals\n",
         {{2, "Code arrays are not allowed"}, {3, "Arrays cannot be constant"}, {3, "Constant LIMITS needs a value"}}},
        {"a global read in an initial value needs a value of its own",
         "globals\n"
         "    integer notset\n"
         "    integer usesNotset = notset\n"
         "endglobals\n",
         {{3, "Global notset has no value yet"}}},
        {"natives that misbehave in initial values",
         "globals\n"
         "    region reg = CreateRegion()\n"
         "    string oid = OrderId2String(851971)\n"
         "    trigger trig = CreateTrigger()\n"
         "    string name = GetObjectName('hpea')\n"
         "    quest q = CreateQuest()\n"
         "    multiboard mb = CreateMultiboard()\n"
         "    leaderboard lb = CreateLeaderboard()\n"
         "    integer order = OrderId(\"stop\") + 1\n"
         "    string unitName = \"a\" + UnitId2String('hfoo')\n"
         "    integer fine = StringHash(\"x\")\n"
         "endglobals\n"
         "function F takes nothing returns nothing\n"
         "    local string s = GetObjectName('hpea')\n"
         "endfunction\n",
         {{2, "Calling CreateRegion in a global's initial value crashes the game when the game is saved; call it in a "
              "function instead"},
          {3, "OrderId2String in a global's initial value always gives null"},
          {5, "Calling GetObjectName in a global's initial value crashes the game; call it in a function instead"},
          {6, "CreateQuest in a global's initial value crashes the game"},
          {7, "CreateMultiboard in a global's initial value crashes the game"},
          {8, "CreateLeaderboard in a global's initial value crashes the game"},
          {9, "OrderId in a global's initial value always gives 0 there"},
          {10, "UnitId2String in a global's initial value always gives null there"}}},
        {"a global cannot take a type's or a function's name",
         "globals\n"
         "    integer handle = 0\n"
         "    integer KillUnit = 0\n"
         "    integer bj_PI = 0\n"
         "endglobals\n",
         {{2, "already a built-in type"}, {3, "already a native"}, {4, "already a global in the game's library (Blizzard.j)"}}},
        {"initial values follow the assignment rule",
         "globals\n"
         "    integer i = \"text\"\n"
         "    real r = 1\n"
         "    boolean b = null\n"
         "endglobals\n",
         {{2, "Cannot assign string to i (integer)"}, {4, "Cannot assign null to b (boolean)"}}},
        {"one globals block a file; its globals still count",
         "globals\n"
         "    integer first = 0\n"
         "endglobals\n"
         "globals\n"
         "    integer second = 0\n"
         "endglobals\n"
         "function F takes nothing returns integer\n"
         "    return first + second\n"
         "endfunction\n",
         {{4, "A file has only one globals block; move these globals into the block on line 1"}}},
        {"a forgotten endglobals is reported where the functions begin",
         "globals\n"
         "    integer g = 0\n"
         "function F takes nothing returns nothing\n"
         "    set g = 1\n"
         "endfunction\n",
         {{3, "globals opened on line 1 is never closed: add endglobals before this line"}}},
        {"a globals block left open at the end of the file",
         "globals\n"
         "    integer g = 0\n",
         {{3, "globals opened on line 1 is never closed"}}},
        {"globals are declared without local",
         "globals\n"
         "    local integer g = 0\n"
         "endglobals\n",
         {{2, "Globals are declared without local"}}},
        {"the globals block comes before the functions",
         "function F takes nothing returns nothing\n"
         "endfunction\n"
         "globals\n"
         "endglobals\n",
         {{3, "The globals block must come before the first function"}}},
    });
}

// A constant function may call constant natives and is flagged only for its call to MyNative. A
// header that cannot be parsed still opens a function, so its endfunction matches and calls to R
// with any arguments go unchecked. A function declared twice keeps the first declaration, but the
// second body is still checked, hence the undeclared y. A parameter named after a type hides that
// type for the rest of the header and for the body, so unit u, the local's effect type and the
// local named effect all fail.
TEST(DeclarationRules, NativesAndFunctionHeaders)
{
    // In the keyword row, Function is not taken as function, so its endfunction has no open
    // function. In the last row, A calling itself passes while its call to B fails because B is
    // declared later. B's call back to A passes.
    checkRuleTable({
        {"natives and constant natives before functions",
         "native MyNative takes integer a returns nothing\n"
         "constant native MyConstant takes nothing returns integer\n"
         "constant function F takes nothing returns integer\n"
         "    call MyNative(MyConstant())\n"
         "    return MyConstant()\n"
         "endfunction\n",
         {{4, "A constant function can call only constant functions; MyNative is not constant"}}},
        {"a native after a function",
         "function F takes nothing returns nothing\n"
         "endfunction\n"
         "native Late takes nothing returns nothing\n",
         {{3, "Natives must be declared before the first function"}}},
        {"return written for returns",
         "function R takes nothing return nothing\n"
         "endfunction\n",
         {{1, "Write returns, not return"}}},
        {"a faulty header still opens the function, and calls to it are not checked",
         "function R returns nothing\n"
         "    call R(1, 2)\n"
         "endfunction\n"
         "function S takes nothing returns nothing\n"
         "    call R()\n"
         "endfunction\n",
         {{1, "Expected takes after the function name, found 'returns'"}}},
        {"a function declared twice: the first one counts, the second body is still checked",
         "function Test takes nothing returns nothing\n"
         "endfunction\n"
         "function Test takes integer x returns integer\n"
         "    return y\n"
         "endfunction\n",
         {{3, "Cannot declare function Test: the name is already a function on line 1"},
          {4, "Undeclared variable y"}}},
        {"a library function declared again",
         "function BJDebugMsg takes string s returns nothing\n"
         "endfunction\n",
         {{1, "already a function in the game's library (Blizzard.j)"}}},
        {"parameters: unknown type, a name twice",
         "function P takes untit a, integer b, real b returns nothing\n"
         "endfunction\n",
         {{1, "Undefined type untit; did you mean unit?"}, {1, "Parameter b is named twice"}}},
        {"a parameter may take a type's name, which then names no type in the function",
         "function P takes effect effect, integer unit, unit u returns nothing\n"
         "    local effect sfx = effect\n"
         "    local integer effect = 0\n"
         "endfunction\n",
         {{1, "unit names a parameter of this function, so it cannot name the type unit again"},
          {2, "effect names a parameter of this function, so it cannot name the type effect again"},
          {3, "effect is already a parameter of this function"}}},
        {"a global cannot take a type's name",
         "globals\n"
         "    effect effect = null\n"
         "endglobals\n",
         {{2, "Cannot declare global effect: the name is already a type in the game's library (common.j)"}}},
        {"alias is reserved",
         "function alias takes nothing returns nothing\n"
         "endfunction\n",
         {{1, "alias is a reserved word"}}},
        {"keywords are lower case",
         "Function B takes nothing returns nothing\n"
         "endfunction\n",
         {{1, "keywords are lower case: function"}, {2, "endfunction without an open function"}}},
        {"a function may call itself and earlier functions, never later ones",
         "function A takes integer n returns integer\n"
         "    if n > 0 then\n"
         "        return A(n - 1) + B()\n"
         "    endif\n"
         "    return 0\n"
         "endfunction\n"
         "function B takes nothing returns integer\n"
         "    return A(3)\n"
         "endfunction\n",
         {{3, "Undeclared function B"}}},
    });
}

// Text outside any function or block: each stray closer is reported on its own, and one does not
// hide the next. A lone constant at the top level must lead into native or function.
TEST(DeclarationRules, TopLevelText)
{
    checkRuleTable({
        {"statements after the last function",
         "function Test takes nothing returns nothing\n"
         "endfunction\n"
         "call Test()\n"
         "set x = 1\n",
         {{3, "Statement outside a function: 'call' belongs between function and endfunction"},
          {4, "Statement outside a function: 'set'"}}},
        {"stray closers at the top level",
         "endfunction\n"
         "endif\n"
         "endloop\n"
         "endglobals\n",
         {{1, "endfunction without an open function"},
          {2, "endif without an open if"},
          {3, "endloop without an open loop"},
          {4, "endglobals without an open globals block"}}},
        {"constant at the top level",
         "constant integer X = 1\n",
         {{1, "constant outside a globals block must be followed by native or function"}}},
    });
}

} // namespace
} // namespace jass::testing
