// Rules of function bodies: locals, statements, blocks and their closers, returns.
#include "CheckerTestSupport.h"

#include <gtest/gtest.h>

namespace jass::testing {
namespace {

// Wraps body lines into a function that returns nothing; its first body line is line 2.
std::string inFunction(std::string_view body)
{
    // p is an integer parameter that the bodies read and set. A body must end with a newline, or
    // endfunction would join its last line.
    return "function T takes integer p returns nothing\n" + std::string(body) + "endfunction\n";
}

// The repeated-name row shows that the first declaration counts: set q = 5 raises no type error
// although the second q is a string. The row that shares a global's name expects nothing, since
// +shadow is off there. Rec may call itself in a set but not in its own local declaration.
TEST(StatementRules, Locals)
{
    // A late local is reported but still declared, so set late passes. A local named after a type
    // takes that name until endfunction. local unit u is reported after local integer unit. local
    // effect effect itself passes, but the next local effect sfx is reported, because effect now
    // names the local. An unset local is reported only at its first read, so the second a in a + a
    // and the later b + a are not reported. A value set in every branch of an if counts after
    // endif.
    checkRuleTable({
        {"locals of every kind",
         inFunction("    local integer a = 1\n"
                    "    local unit array units\n"
                    "    local real r\n"
                    "    set r = a\n"
                    "    set units[a] = null\n"),
         {}},
        {"a local after the first statement is still declared",
         inFunction("    call BJDebugMsg(\"x\")\n"
                    "    local integer late = 2\n"
                    "    set late = 3\n"),
         {{3, "Local declarations must come before the first statement"}}},
        {"a local or parameter named twice: the first one counts",
         inFunction("    local integer p = 1\n"
                    "    local integer q = 1\n"
                    "    local string q = \"x\"\n"
                    "    set q = 5\n"),
         {{2, "p is already a parameter of this function"}, {4, "q is already declared in this function on line 3"}}},
        {"a local may share a global's name without +shadow",
         "globals\n"
         "    integer shared = 0\n"
         "endglobals\n" +
             inFunction("    local string shared = \"x\"\n"),
         {}},
        {"locals are not constant and begin with local",
         inFunction("    constant integer lc = 1\n"
                    "    integer missingLocal = 2\n"
                    "    constant local integer cl = 3\n"
                    "    set missingLocal = lc + cl\n"),
         {{2, "Local variables cannot be constant"},
          {3, "Missing local: a local declaration begins with local"},
          {4, "Local variables cannot be constant"}}},
        {"a local may take a type's name; the type is then gone until the function ends",
         inFunction("    local integer unit = 0\n"
                    "    local unit u = null\n"
                    "    local effect effect = null\n"
                    "    local effect sfx = effect\n"
                    "    set unit = unit + 1\n"),
         {{3, "unit names a local of this function since line 2, so it cannot name the type unit again in this "
              "function"},
          {5, "effect names a local of this function since line 4, so it cannot name the type effect again"}}},
        {"the type is back in the next function",
         "function A takes nothing returns nothing\n"
         "    local effect effect = null\n"
         "endfunction\n"
         "function B takes effect e returns effect\n"
         "    local effect sfx = e\n"
         "    return sfx\n"
         "endfunction\n",
         {}},
        {"array locals are not initialised, code arrays not allowed",
         inFunction("    local integer array a = 0\n"
                    "    local code array c\n"),
         {{2, "Arrays cannot be initialised"}, {3, "Code arrays are not allowed"}}},
        {"a local read before it is set is reported once; a set on an earlier line counts",
         inFunction("    local integer a\n"
                    "    local integer b\n"
                    "    local integer k = a + a\n"
                    "    set b = 1\n"
                    "    set k = b + a\n"),
         {{4, "Local a is read before any value is set"}}},
        {"a value set in one branch counts for the lines below it",
         inFunction("    local integer a\n"
                    "    if p > 0 then\n"
                    "        set a = 1\n"
                    "    else\n"
                    "        set a = 2\n"
                    "    endif\n"
                    "    set p = a\n"),
         {}},
        {"a local declared without a value is read in its own set",
         inFunction("    local integer a\n"
                    "    set a = a + 1\n"),
         {{3, "Local a is read before any value is set"}}},
        {"a function calling itself in a local declaration",
         "function Rec takes nothing returns integer\n"
         "    local integer x = Rec()\n"
         "    set x = Rec()\n"
         "    return x\n"
         "endfunction\n",
         {{2, "function Rec cannot call itself in a local declaration"}}},
    });
}

// Statements need their keyword, and set checks what its target is. The messages name a function,
// a type, or an undeclared name instead of a variable.
TEST(StatementRules, SetAndCall)
{
    // set arr = 2 on an array and set p[1] on a plain variable are both refused. An index must be
    // an integer: real and string are reported, while set arr[null] passes. A library constant
    // such as bj_PI cannot be set, just like the script's own MAX. debug may come before set,
    // call, if or loop, so debug return is the only error. After a statement ends, another keyword
    // needs a line break and a stray ) is unexpected.
    checkRuleTable({
        {"set and call need their keywords",
         inFunction("    KillUnit(null)\n"
                    "    p = 2\n"),
         {{2, "Missing call: write call KillUnit(...)"}, {3, "Missing set: write set p = ..."}}},
        {"set with a type name",
         inFunction("    local unit u\n"
                    "    set unit u = null\n"),
         {{3, "set takes no type: the type is given only when declaring; write set u = ..."}}},
        {"set on things that are no variables",
         inFunction("    set KillUnit(null)\n"
                    "    set T = 1\n"
                    "    set unit = 1\n"
                    "    set undefinedThing = 5\n"),
         {{2, "set assigns a variable; to call KillUnit write call KillUnit(...)"},
          {3, "T is a function; only variables can be set"},
          {4, "unit is a type, not a variable"},
          {5, "Undeclared variable undefinedThing"}}},
        {"constants cannot be set",
         "globals\n"
         "    constant integer MAX = 10\n"
         "endglobals\n" +
             inFunction("    set MAX = 11\n"
                        "    set bj_PI = 3.0\n"),
         {{5, "MAX is a constant and cannot be set"}, {6, "bj_PI is a constant and cannot be set"}}},
        {"arrays are set an element at a time, other variables never indexed",
         "globals\n"
         "    integer array arr\n"
         "endglobals\n" +
             inFunction("    set arr = 2\n"
                        "    set p[1] = 2\n"
                        "    set arr[1.5] = 1\n"
                        "    set arr[\"x\"] = 1\n"
                        "    set arr[null] = 1\n"),
         {{5, "arr is an array: set one element with set arr[index] = ..."},
          {6, "p is not an array"},
          {7, "The index of arr must be an integer, not real"},
          {8, "The index of arr must be an integer, not string"}}},
        {"== where set needs =",
         inFunction("    set p == 2\n"),
         {{2, "Use = to assign, not =="}}},
        {"call needs a function and parentheses",
         inFunction("    call p()\n"
                    "    call BJDebugMsg\n"
                    "    call 5\n"),
         {{2, "p is a variable, not a function"},
          {3, "Missing ( after BJDebugMsg"},
          {4, "Expected a function name after call, found 5"}}},
        {"debug before set, call, if and loop",
         inFunction("    debug call BJDebugMsg(\"dbg\")\n"
                    "    debug set p = 1\n"
                    "    debug if p > 1 then\n"
                    "    endif\n"
                    "    debug loop\n"
                    "        exitwhen true\n"
                    "    endloop\n"
                    "    debug return\n"),
         {{9, "debug must be followed by set, call, if or loop"}}},
        {"one statement a line",
         inFunction("    if true then\n"
                    "    endif endif\n"
                    "    set p = 1 set p = 2\n"
                    "    call BJDebugMsg(\"a\") )\n"),
         {{3, "Missing line break before 'endif'"},
          {4, "Missing line break before 'set'"},
          {5, "Unexpected ')' after the end of the statement"}}},
        {"a statement must begin with a keyword",
         inFunction("    \"x\" + 1\n"
                    "    5\n"),
         {{2, "Unexpected \"x\": a statement begins with set, call"}, {3, "Unexpected 5: a statement begins"}}},
    });
}

// An open block is reported at the line that ends it: the closer of an outer block, the next
// function line, or the end of the file. The message names the line the block opened on.
TEST(StatementRules, Blocks)
{
    // endloop with an if still open reports the if at the endloop line and closes both. An endif
    // with no open if is reported and skipped, and the loop then closes at its own endloop. elseif
    // inside a loop nested in an if is reported as being inside that loop. A second else, or an
    // elseif after else, is reported. A malformed if line still opens a block, so the next endif
    // closes it. At a new function line or the end of the file, the inner block is reported before
    // the function.
    checkRuleTable({
        {"if, elseif, else and loops nest",
         inFunction("    loop\n"
                    "        exitwhen p > 10\n"
                    "        if p == 1 then\n"
                    "            set p = 2\n"
                    "        elseif p == 2 then\n"
                    "            loop\n"
                    "                exitwhen true\n"
                    "            endloop\n"
                    "        else\n"
                    "            set p = p + 1\n"
                    "        endif\n"
                    "    endloop\n"),
         {}},
        {"a block left open is reported where its function ends",
         inFunction("    if p == 0 then\n"
                    "        set p = 1\n"),
         {{4, "if opened on line 2 is never closed: add endif before this line"}}},
        {"a closer for an outer block closes the inner one",
         inFunction("    loop\n"
                    "        if true then\n"
                    "    endloop\n"),
         {{4, "if opened on line 3 is never closed: add endif before this line"}}},
        {"a closer with no block of its kind is skipped",
         inFunction("    loop\n"
                    "        exitwhen p > 1\n"
                    "    endif\n"
                    "    endloop\n"),
         {{4, "endif without an open if"}}},
        {"else and elseif belong to an if",
         inFunction("    else\n"
                    "    loop\n"
                    "        if true then\n"
                    "        loop\n"
                    "        elseif false then\n"
                    "        endloop\n"
                    "        endif\n"
                    "    endloop\n"),
         {{2, "else without an open if"},
          {6, "elseif inside the loop opened on line 5, which is not closed yet"}}},
        {"nothing after the else",
         inFunction("    if true then\n"
                    "    else\n"
                    "    else\n"
                    "    elseif false then\n"
                    "    endif\n"),
         {{4, "else after the else of the if opened on line 2"}, {5, "elseif after the else of the if opened on line 2"}}},
        {"if needs a condition and then; the block opens anyway",
         inFunction("    if p == 1\n"
                    "        set p = 2\n"
                    "    endif\n"
                    "    if then\n"
                    "    endif\n"
                    "    if\n"
                    "    endif\n"),
         {{2, "Missing then at the end of the if line"},
          {5, "Unexpected 'then' where a value is expected"},
          {7, "Missing condition after if"}}},
        {"exitwhen belongs in a loop, also inside an if in the loop",
         inFunction("    exitwhen true\n"
                    "    loop\n"
                    "        if p > 0 then\n"
                    "            exitwhen true\n"
                    "        endif\n"
                    "    endloop\n"),
         {{2, "exitwhen outside a loop"}}},
        {"conditions are boolean, reported on their own line",
         inFunction("    if p then\n"
                    "        set p = 1\n"
                    "    elseif p + 1 then\n"
                    "    endif\n"
                    "    loop\n"
                    "        exitwhen p\n"
                    "    endloop\n"
                    "    if null then\n"
                    "    endif\n"),
         {{2, "The if condition must be boolean, not integer"},
          {4, "The elseif condition must be boolean, not integer"},
          {7, "The exitwhen condition must be boolean, not integer"},
          {9, "The if condition must be boolean, not null"}}},
        {"a function left open at the next function",
         "function A takes nothing returns nothing\n"
         "    loop\n"
         "function B takes nothing returns nothing\n"
         "endfunction\n",
         {{3, "loop opened on line 2 is never closed"}, {3, "function A opened on line 1 is never closed: add endfunction before this line"}}},
        {"a function left open at the end of the file",
         "function A takes nothing returns nothing\n"
         "    if true then\n",
         {{3, "if opened on line 2 is never closed"}, {3, "function A opened on line 1 is never closed: add endfunction"}}},
    });
}

// Return values pass only with the same type or a subtype. integer into real, handle into unit,
// and null into integer, code or boolean are reported. unit into handle and null into string pass.
// A missing return is reported on the endfunction line.
TEST(StatementRules, Returns)
{
    // A function returns on every path when an if with an else returns in every branch, or when
    // its loop has no exitwhen of its own. An exitwhen of an inner loop does not count, so InLoop
    // and ExitOnlyInner pass. Find is reported, and so is ExitInIf, whose exitwhen sits inside an
    // if. ExitThenReturn passes through the return after endloop, and Plain through the return
    // after an empty if.
    checkRuleTable({
        {"return values follow the stricter return rule",
         "function A takes nothing returns integer\n"
         "    return \"text\"\n"
         "endfunction\n"
         "function B takes nothing returns real\n"
         "    return 1\n"
         "endfunction\n"
         "function G takes nothing returns integer\n"
         "    return null\n"
         "endfunction\n"
         "function H takes handle h returns unit\n"
         "    return h\n"
         "endfunction\n"
         "function Up takes unit u returns handle\n"
         "    return u\n"
         "endfunction\n"
         "function S takes nothing returns string\n"
         "    return null\n"
         "endfunction\n"
         "function C takes nothing returns code\n"
         "    return null\n"
         "endfunction\n"
         "function Bo takes nothing returns boolean\n"
         "    return null\n"
         "endfunction\n",
         {{2, "Cannot return string from a function that returns integer"},
          {5, "Cannot return integer from a function that returns real"},
          {8, "Cannot return null from a function that returns integer"},
          {11, "Cannot return handle from a function that returns unit"},
          {20, "Cannot return null from a function that returns code"},
          {23, "Cannot return null from a function that returns boolean"}}},
        {"return with and without a value",
         "function C takes nothing returns nothing\n"
         "    return 5\n"
         "endfunction\n"
         "function D takes nothing returns integer\n"
         "    return\n"
         "endfunction\n",
         {{2, "function C returns nothing, so return takes no value"}, {5, "return needs a value: function D returns integer"}}},
        {"missing return, reported on the endfunction line",
         "function E takes nothing returns integer\n"
         "    local integer x = 1\n"
         "endfunction\n"
         "function OnlyIf takes integer x returns integer\n"
         "    if x > 0 then\n"
         "        return 1\n"
         "    endif\n"
         "endfunction\n"
         "function ElseIfNoElse takes integer x returns integer\n"
         "    if x > 0 then\n"
         "        return 1\n"
         "    elseif x < 0 then\n"
         "        return 2\n"
         "    endif\n"
         "endfunction\n"
         "function OneBranchShort takes integer x returns integer\n"
         "    if x > 0 then\n"
         "        return 1\n"
         "    elseif x < 0 then\n"
         "        set x = 1\n"
         "    else\n"
         "        return 2\n"
         "    endif\n"
         "endfunction\n",
         {{3, "Missing return: function E returns integer"},
          {8, "Missing return: function OnlyIf"},
          {15, "Missing return: function ElseIfNoElse"},
          {24, "Missing return: function OneBranchShort"}}},
        {"a loop that an exitwhen of its own can leave is no way out, also with the exitwhen in an if",
         "function Find takes integer n returns integer\n"
         "    local integer i = 0\n"
         "    loop\n"
         "        exitwhen i > n\n"
         "        if i * i >= n then\n"
         "            return i\n"
         "        endif\n"
         "        set i = i + 1\n"
         "    endloop\n"
         "endfunction\n"
         "function ExitInIf takes integer n returns integer\n"
         "    loop\n"
         "        if n > 3 then\n"
         "            exitwhen true\n"
         "        endif\n"
         "        return n\n"
         "    endloop\n"
         "endfunction\n",
         {{10, "Missing return: function Find returns integer but can reach endfunction without a return"},
          {18, "Missing return: function ExitInIf"}}},
        {"what counts as returning",
         "function AllBranches takes integer x returns integer\n"
         "    if x > 0 then\n"
         "        return 1\n"
         "    elseif x < 0 then\n"
         "        if x < -5 then\n"
         "            return 3\n"
         "        else\n"
         "            return 4\n"
         "        endif\n"
         "    else\n"
         "        return 2\n"
         "    endif\n"
         "endfunction\n"
         "function InLoop takes nothing returns integer\n"
         "    loop\n"
         "        if true then\n"
         "            return 1\n"
         "        endif\n"
         "    endloop\n"
         "endfunction\n"
         "function ExitOnlyInner takes integer n returns integer\n"
         "    loop\n"
         "        loop\n"
         "            exitwhen n > 3\n"
         "            set n = n + 1\n"
         "        endloop\n"
         "        if n > 5 then\n"
         "            return n\n"
         "        endif\n"
         "    endloop\n"
         "endfunction\n"
         "function ExitThenReturn takes integer n returns integer\n"
         "    loop\n"
         "        exitwhen n > 3\n"
         "        set n = n + 1\n"
         "    endloop\n"
         "    return n\n"
         "endfunction\n"
         "function Plain takes nothing returns integer\n"
         "    if true then\n"
         "    endif\n"
         "    return 1\n"
         "endfunction\n",
         {}},
    });
}

} // namespace
} // namespace jass::testing
