// The optional checks: +rb, +shadow and +filter, from the command line's options and from annotations.
#include "CheckerTestSupport.h"

#include "jass/CheckOptions.h"

#include <gtest/gtest.h>

namespace jass::testing {
namespace {

// Tests the three checks that are off by default: the return-bug rule, globals hidden by locals or
// parameters, and boolean functions for Condition and Filter. Each test runs a script first with
// default CheckOptions, where the check is silent or the stricter rule applies, and then with the
// option switched on. Options come from CheckOptions fields, from applyFlag reading one
// command-line word, from applyAnnotation reading the words after //#, and from //# lines in the
// script. The annotation test shows such a line reaching only the function directly below it. This
// script has a handle return placed first in H2I and placed last in Last.
constexpr std::string_view kReturnBugScript = "function H2I takes handle h returns integer\n"
                                              "    return h\n"
                                              "    return 0\n"
                                              "endfunction\n"
                                              "function Last takes handle h returns integer\n"
                                              "    return 0\n"
                                              "    return h\n"
                                              "endfunction\n";

// With default options every handle returned from an integer function is an error. With returnBug
// only the last return of each function is checked, so H2I passes because return 0 follows its
// return h, and only the final return h of Last is still reported.
TEST(OptionalChecks, ReturnBugChecksOnlyTheLastReturn)
{
    EXPECT_EQ(mismatch(checkScript(kReturnBugScript),
                       {{2, "Cannot return handle from a function that returns integer"},
                        {7, "Cannot return handle from a function that returns integer"}}),
              "");
    CheckOptions returnBug;
    returnBug.returnBug = true;
    EXPECT_EQ(mismatch(checkScript(kReturnBugScript, returnBug), {{7, "Cannot return handle"}}), "");
}

TEST(OptionalChecks, AnnotationOnTheLineBeforeAFunctionAppliesToItAlone)
{
    // Each row gives a case name, a script and the errors it expects. A trailing //# comment on
    // the function's own line keeps an annotation from the line above in force, as A shows. An
    // annotation that only trails the function line does nothing, so C is reported at its return
    // h.
    checkRuleTable({
        {"annotation right before the function",
         "//# +rb\n"
         "function H2I takes handle h returns integer\n"
         "    return h\n"
         "    return 0\n"
         "endfunction\n"
         "function Next takes handle h returns integer\n"
         "    return h\n"
         "    return 0\n"
         "endfunction\n",
         {{7, "Cannot return handle"}}},
        {"a comment at the end of the function's own line leaves it in force",
         "//# +rb\n"
         "function A takes handle h returns integer //# some comment\n"
         "    return h\n"
         "    return 0\n"
         "endfunction\n"
         "//# +rb\n"
         "constant function B takes handle h returns integer // plain comment\n"
         "    return h\n"
         "    return 0\n"
         "endfunction\n"
         "function C takes handle h returns integer //# +rb\n"
         "    return h\n"
         "    return 0\n"
         "endfunction\n",
         {{12, "Cannot return handle"}}},
        {"a blank line or another comment in between cancels it",
         "//# +rb\n"
         "\n"
         "function A takes handle h returns integer\n"
         "    return h\n"
         "    return 0\n"
         "endfunction\n"
         "//# +rb\n"
         "// plain comment\n"
         "function B takes handle h returns integer\n"
         "    return h\n"
         "    return 0\n"
         "endfunction\n",
         {{4, "Cannot return handle"}, {10, "Cannot return handle"}}},
    });
    // The annotation also works in reverse. With returnBug set in the options, //# -rb before A
    // turns the rule off for A alone, so its first return h is reported again.
    CheckOptions returnBug;
    returnBug.returnBug = true;
    EXPECT_EQ(mismatch(checkScript("//# -rb\n"
                                   "function A takes handle h returns integer\n"
                                   "    return h\n"
                                   "    return 0\n"
                                   "endfunction\n",
                                   returnBug),
                       {{3, "Cannot return handle"}}),
              "");
}

// The global gy comes back as a parameter of Uses and as a local of Local. The name other matches
// no global and must never be reported.
constexpr std::string_view kShadowScript = "globals\n"
                                           "    integer gy = 0\n"
                                           "endglobals\n"
                                           "function Uses takes integer gy returns nothing\n"
                                           "    local integer other = 1\n"
                                           "endfunction\n"
                                           "function Local takes nothing returns nothing\n"
                                           "    local integer gy = 5\n"
                                           "endfunction\n";

TEST(OptionalChecks, ShadowReportsLocalsAndParametersNamedLikeGlobals)
{
    // With default options a parameter or local may share a global's name, so no error is
    // expected.
    EXPECT_EQ(mismatch(checkScript(kShadowScript), {}), "");
    CheckOptions shadow;
    shadow.shadow = true;
    EXPECT_EQ(mismatch(checkScript(kShadowScript, shadow),
                       {{4, "Parameter gy hides the global of the same name"},
                        {8, "Local gy hides the global of the same name"}}),
              "");
}

// NotBool returns nothing and IsBool returns boolean. The calls pass them to Condition, to Filter,
// and to TriggerAddAction as a plain code value.
constexpr std::string_view kFilterScript = "function NotBool takes nothing returns nothing\n"
                                           "endfunction\n"
                                           "function IsBool takes nothing returns boolean\n"
                                           "    return true\n"
                                           "endfunction\n"
                                           "function Uses takes nothing returns nothing\n"
                                           "    call TriggerAddCondition(CreateTrigger(), Condition(function NotBool))\n"
                                           "    call TriggerAddCondition(CreateTrigger(), Filter(function IsBool))\n"
                                           "    call GroupEnumUnitsInRange(CreateGroup(), 0, 0, 9, Filter(function NotBool))\n"
                                           "    call TriggerAddAction(CreateTrigger(), function NotBool)\n"
                                           "endfunction\n";

TEST(OptionalChecks, FilterNeedsBooleanFunctionsForConditionAndFilter)
{
    EXPECT_EQ(mismatch(checkScript(kFilterScript), {}), "");
    CheckOptions filter;
    filter.filter = true;
    // Only NotBool wrapped in Condition or Filter is reported. Filter(function IsBool) passes, and
    // so does TriggerAddAction, which takes the function with no wrapper.
    EXPECT_EQ(mismatch(checkScript(kFilterScript, filter),
                       {{7, "Condition needs a function that returns boolean; NotBool returns nothing"},
                        {9, "Filter needs a function that returns boolean; NotBool returns nothing"}}),
              "");
}

TEST(OptionalChecks, FlagsReadAsTheCommandLineWritesThem)
{
    // flag is one command-line word and known is what applyFlag should return. after is the whole
    // CheckOptions expected, written as returnBug, shadow, filter.
    struct Row {
        std::string_view flag;
        bool known;
        CheckOptions after;
    };
    // A flag needs a leading + or - and a known name. +checkstringhash, a bare rb and a lone + are
    // refused and leave every option off. -rb on fresh options also leaves them off.
    const Row rows[] = {
        {"+rb", true, {true, false, false}},
        {"+shadow", true, {false, true, false}},
        {"+filter", true, {false, false, true}},
        {"-rb", true, {false, false, false}},
        {"+checkstringhash", false, {}},
        {"rb", false, {}},
        {"+", false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.flag));
        // Each row starts from fresh options, so a flag from one row cannot carry over into the
        // next.
        CheckOptions options;
        EXPECT_EQ(applyFlag(row.flag, options), row.known);
        EXPECT_EQ(options, row.after);
    }
    CheckOptions options;
    // The words are split on spaces and tabs and applied left to right. +rb and then -rb leave
    // returnBug off, +filter stays on, and +unknown is passed over without undoing the others.
    applyAnnotation(" +rb\t+filter  -rb +unknown", options);
    EXPECT_EQ(options, (CheckOptions{false, false, true}));
}

} // namespace
} // namespace jass::testing
