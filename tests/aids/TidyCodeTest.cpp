// Tests of the Tidy Code formatter: small scripts and their tidied form, the indentation unit, and the token check.
#include "aids/TidyCode.h"
#include "aids/TokenGuard.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

// The whole script tidied, its lines each followed by LF again.
std::string tidied(const std::string &text)
{
    // Counts LF bytes to get the line count for tidyLines; for "" this is 0 and the result is
    // empty.
    int lines = 0;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    // tidyLines takes a first line index and a count; starting at 0 with every line asks for the
    // whole script.
    const LineBatch batch = tidyLines(text, 0, lines);
    std::string out;
    for (int i = 0; i < batch.count(); ++i) {
        // Returned lines carry no line break, so an LF is added after each one, which makes the
        // result directly comparable with the LF-terminated texts of the cases.
        out += batch.line(i);
        out += '\n';
    }
    return out;
}

struct TidyCase {
    const char *name;
    std::string before;
    std::string after;
};

// Each TidyCase becomes its own test, named after its name field by the lambda that closes the
// instantiation.
class TidyTable : public testing::TestWithParam<TidyCase> {};

TEST_P(TidyTable, TidiesToTheExpectedTextAndThenLeavesItAlone)
{
    const TidyCase &c = GetParam();
    const std::string once = tidied(c.before);
    EXPECT_EQ(once, c.after);
    // Tidying the tidied text must change nothing; without this check a formatter could keep
    // shifting indentation a little further on every run.
    EXPECT_EQ(tidied(once), once);
    // The token check compares the input with what the formatter actually produced, not with the
    // expected text, so it holds even when the expected text is wrong.
    EXPECT_TRUE(sameTokens(c.before, once));
}

// Among the cases: a closer such as endfunction drops every block left open inside it; stray
// closers keep the level from going below zero; lines that continue a string keep their own
// indentation and trailing blanks, as does the line where the string ends; and an escaped quote, a
// quote inside a rawcode, or a quote in a comment opens no string.
INSTANTIATE_TEST_SUITE_P(
    Scripts, TidyTable,
    testing::Values(
        TidyCase{"NestedBlocks",
                 "globals\ninteger a = 1\n      endglobals\nfunction F takes nothing returns nothing\nlocal integer i\n"
                 "loop\nexitwhen i > 2\nif i == 1 then\ncall A()\nelseif i == 2 then\nloop\nexitwhen true\nendloop\n"
                 "else\nset i = 3\nendif\nendloop\nendfunction\n",
                 "globals\n    integer a = 1\nendglobals\nfunction F takes nothing returns nothing\n    local integer i\n"
                 "    loop\n        exitwhen i > 2\n        if i == 1 then\n            call A()\n"
                 "        elseif i == 2 then\n            loop\n                exitwhen true\n            endloop\n"
                 "        else\n            set i = 3\n        endif\n    endloop\nendfunction\n"},
        TidyCase{"DeclarationsAtColumnOne",
                 " type unitgroup extends handle\n      native Foo takes nothing returns nothing\n"
                 " constant native Bar takes nothing returns integer\n       constant function G takes nothing returns nothing\n"
                 "call X()\n endfunction\n",
                 "type unitgroup extends handle\nnative Foo takes nothing returns nothing\n"
                 "constant native Bar takes nothing returns integer\nconstant function G takes nothing returns nothing\n"
                 "    call X()\nendfunction\n"},
        TidyCase{"ConstantGlobalsAndDebugBlocks",
                 "globals\nconstant integer N = 3\nendglobals\nfunction F takes nothing returns nothing\n"
                 "debug if N > 1 then\ndebug call X()\nendif\ndebug loop\nexitwhen true\nendloop\nendfunction\n",
                 "globals\n    constant integer N = 3\nendglobals\nfunction F takes nothing returns nothing\n"
                 "    debug if N > 1 then\n        debug call X()\n    endif\n    debug loop\n        exitwhen true\n"
                 "    endloop\nendfunction\n"},
        TidyCase{"CommentsTakeTheNextCodeLinesLevel",
                 "   // about F\nfunction F takes nothing returns nothing\n// first\n      call A() // stays here  \n"
                 "if true then\n// inside\ncall B()\n        // before endif\nendif\nendfunction\n   // end of file\n",
                 "// about F\nfunction F takes nothing returns nothing\n    // first\n    call A() // stays here\n"
                 "    if true then\n        // inside\n        call B()\n    // before endif\n    endif\nendfunction\n"
                 "// end of file\n"},
        TidyCase{"BlankLinesEmptiedTrailingBlanksGone",
                 "function F takes nothing returns nothing  \n   \t \ncall A()\t\n\nendfunction \n",
                 "function F takes nothing returns nothing\n\n    call A()\n\nendfunction\n"},
        TidyCase{"TabsBecomeTheFilesUnit",
                 "function F takes nothing returns nothing\n  call A()\n\t\tif true then\n  \tcall B()\n  endif\n"
                 "endfunction\n",
                 "function F takes nothing returns nothing\n  call A()\n  if true then\n    call B()\n  endif\n"
                 "endfunction\n"},
        TidyCase{"TabUnitStaysTabs",
                 "function F takes nothing returns nothing\n\tif true then\n\t\tcall B()\n    call C()\n\tendif\n"
                 "endfunction\n",
                 "function F takes nothing returns nothing\n\tif true then\n\t\tcall B()\n\t\tcall C()\n\tendif\n"
                 "endfunction\n"},
        TidyCase{"MissingEndifStaysInsideItsFunction",
                 "function F takes nothing returns nothing\nif true then\ncall A()\nendfunction\n"
                 "function G takes nothing returns nothing\ncall B()\nendfunction\n",
                 "function F takes nothing returns nothing\n    if true then\n        call A()\nendfunction\n"
                 "function G takes nothing returns nothing\n    call B()\nendfunction\n"},
        TidyCase{"StrayClosersNeverGoBelowZero",
                 "endloop\nendif\nfunction F takes nothing returns nothing\ncall A()\nendloop\nelse\ncall B()\n"
                 "endfunction\nendfunction\nendglobals\ncall C()\n",
                 "endloop\nendif\nfunction F takes nothing returns nothing\n    call A()\n    endloop\n    else\n"
                 "    call B()\nendfunction\nendfunction\nendglobals\ncall C()\n"},
        TidyCase{"CloserDropsBlocksLeftOpenInside",
                 "function F takes nothing returns nothing\nif a then\nloop\ncall A()\nendif\ncall B()\nendfunction\n",
                 "function F takes nothing returns nothing\n    if a then\n        loop\n            call A()\n"
                 "    endif\n    call B()\nendfunction\n"},
        TidyCase{"MultiLineStringsStayExactlyAsTheyAre",
                 "function F takes nothing returns nothing\ncall A(\"one  \n   two\t \n  three\")  \n"
                 "set s = \"\\\"x\" // \"not a string\n call B()\nendfunction\n",
                 "function F takes nothing returns nothing\n    call A(\"one  \n   two\t \n  three\")  \n"
                 "    set s = \"\\\"x\" // \"not a string\n    call B()\nendfunction\n"},
        TidyCase{"RawcodesOverALineBreakStayAsTheyAre",
                 "globals\nconstant integer NEWLINE = '\n'  \nconstant integer X = 1\nendglobals\n",
                 "globals\n    constant integer NEWLINE = '\n'  \n    constant integer X = 1\nendglobals\n"},
        TidyCase{"RawcodesAndCommentsHoldNoStrings",
                 "function F takes nothing returns nothing\nset c = '\"'\n// say \"hi\ncall A()\nendfunction\n",
                 "function F takes nothing returns nothing\n    set c = '\"'\n    // say \"hi\n    call A()\n"
                 "endfunction\n"},
        TidyCase{"NothingInsideALineChanges",
                 "function F takes nothing returns nothing\n  set   x=y  +   z  //  odd    spacing\n"
                 "  CALL  Foo ( )\nendfunction\n",
                 "function F takes nothing returns nothing\n  set   x=y  +   z  //  odd    spacing\n"
                 "  CALL  Foo ( )\nendfunction\n"},
        TidyCase{"ByteOrderMarkStaysFirst", "\xEF\xBB\xBF    function F takes nothing returns nothing\ncall A()\nendfunction\n",
                 "\xEF\xBB\xBF" "function F takes nothing returns nothing\n    call A()\nendfunction\n"},
        TidyCase{"EmptyScript", "", ""}),
    [](const testing::TestParamInfo<TidyCase> &info) { return info.param.name; });

TEST(TidyCode, OnlyTheGivenLinesChangeAndTheRestGivesTheirLevel)
{
    // The third and fourth lines both sit inside the function and the if, so two four-space units,
    // eight spaces, are expected, whatever their old indentation was.
    const std::string text = "function F takes nothing returns nothing\nif a then\ncall A()\n     call B()\nendif\nendfunction\n";
    // First index 2 with count 2 selects "call A()" and "     call B()" (0-based); their level
    // still comes from the lines above them, which are not returned.
    const LineBatch lines = tidyLines(text, 2, 2);
    // ASSERT stops the test here, so line(1) is never read from a batch that is too short.
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.line(0), "        call A()");
    EXPECT_EQ(lines.line(1), "        call B()");
}

// In the first case every indent increase is two spaces, so that is the unit; a single step of
// eight spaces is enough to make eight the unit.
TEST(TidyCode, IndentUnitIsTheMostCommonStep)
{
    const struct {
        std::string text;
        std::string unit;
    } cases[] = {
        {"a\n  b\n  c\n    d\nb\n  c\n", "  "},
        {"a\n   b\n      c\n", "   "},
        {"a\n\tb\n\t\tc\n    d\n", "\t"},
        {"a\n        b\n", "        "},
        {"a\n     b\n", "    "},      // 5 spaces is no unit: the default
        {"a\nb\n// \tx\n", "    "},   // comments do not vote
        {"a\n  b\n\tc\n\t\td\ne\n\tf\n", "\t"},
        {"a\n  b\nc\n    d\n", "    "}, // a tie goes to 4 spaces
    };
    for (const auto &c : cases) {
        // The cases share one loop, so the input text is attached to any failure to tell which
        // case failed.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(detectIndentUnit(c.text), c.unit);
    }
}

TEST(TokenGuard, SeesEveryChangeButLayout)
{
    // The base has indentation, a string with two inner blanks, and a trailing comment, so each
    // kind of change can be tried against it.
    const std::string base = "function F takes nothing returns nothing\n    call A(\"x  y\") // note\nendfunction\n";
    const struct {
        const char *what;
        std::string other;
        bool same;
    } cases[] = {
        {"indentation and trailing blanks", "function F takes nothing returns nothing  \ncall A(\"x  y\")   // note \nendfunction\n", true},
        {"spacing between tokens", "function F takes nothing returns nothing\n    call A ( \"x  y\" ) // note\nendfunction\n", true},
        {"a token changed", "function F takes nothing returns nothing\n    call B(\"x  y\") // note\nendfunction\n", false},
        {"letter case", "function F takes nothing returns nothing\n    call a(\"x  y\") // note\nendfunction\n", false},
        {"blanks inside a string", "function F takes nothing returns nothing\n    call A(\"x y\") // note\nendfunction\n", false},
        {"lines joined", "function F takes nothing returns nothing call A(\"x  y\") // note\nendfunction\n", false},
        {"line split", "function F takes nothing returns nothing\n    call A(\n\"x  y\") // note\nendfunction\n", false},
        {"comment moved", "function F takes nothing returns nothing // note\n    call A(\"x  y\")\nendfunction\n", false},
        {"comment changed", "function F takes nothing returns nothing\n    call A(\"x  y\") // Note\nendfunction\n", false},
        {"blank line added", "function F takes nothing returns nothing\n\n    call A(\"x  y\") // note\nendfunction\n", false},
    };
    // In the cases, indentation, trailing blanks and spacing between tokens count as layout; case,
    // string contents, line breaks, blank lines, and a comment's text or place all count as
    // changes.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sameTokens(base, c.other), c.same);
    }
}

} // namespace
} // namespace qm
