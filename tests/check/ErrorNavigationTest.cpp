// Error colouring of reported lines, its switch, and the jump from an error-list item to the editor line.
#include "check/ErrorNavigation.h"

#include "CheckTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qm {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::RecordingNavigationHost;

// Colours handed in before painting; a line that is left alone must come back with these values
// unchanged.
constexpr TColor kDefaultForeground = clGray;
constexpr TColor kDefaultBackground = clWindow;

struct PaintedLine {
    bool special = false;
    TColor foreground = kDefaultForeground;
    TColor background = kDefaultBackground;
};

// Runs the editor's paint callback on one line, with the out-parameters preset to the defaults,
// and returns what it left in them.
PaintedLine paint(const TErrorNavigation &navigation, int line)
{
    PaintedLine painted;
    navigation.EditSpecialLineColors(line, painted.special, painted.foreground, painted.background);
    return painted;
}

// The lines of 1..20 that get the error colours.
std::vector<int> colouredLines(const TErrorNavigation &navigation)
{
    std::vector<int> lines;
    for (int line = 1; line <= 20; ++line) {
        const PaintedLine painted = paint(navigation, line);
        if (painted.special) lines.push_back(line);
    }
    return lines;
}

class ErrorColouringTest : public ::testing::Test {
protected:
    ErrorLines errorLines;
    RecordingNavigationHost host;
    // Members are built in declaration order, so errorLines and host exist before navigation is
    // constructed with them.
    TErrorNavigation navigation{errorLines, host};
};

TEST_F(ErrorColouringTest, ReportedLinesGetTheErrorColoursAndOthersAreLeftAlone)
{
    // Line 0, negative and far-off numbers match no editor line; a line reported twice is coloured once.
    errorLines.assign({12, 4, 12, 0, -3, 99999});

    EXPECT_THAT(colouredLines(navigation), ElementsAre(4, 12));

    const PaintedLine reported = paint(navigation, 4);
    EXPECT_EQ(reported.foreground, 170u);
    // The background is checked as a whole value and then channel by channel.
    EXPECT_EQ(reported.background, 13487588u);
    EXPECT_EQ(redOf(reported.background), 228);
    EXPECT_EQ(greenOf(reported.background), 205);
    EXPECT_EQ(blueOf(reported.background), 205);

    const PaintedLine plain = paint(navigation, 5);
    EXPECT_FALSE(plain.special);
    EXPECT_EQ(plain.foreground, kDefaultForeground);
    EXPECT_EQ(plain.background, kDefaultBackground);
}

TEST_F(ErrorColouringTest, ColouringFollowsTheLatestErrorLines)
{
    // navigation is never told of these reassignments; each paint reads the ErrorLines as they are
    // now.
    errorLines.assign({1, 2});
    ASSERT_THAT(colouredLines(navigation), ElementsAre(1, 2));
    errorLines.assign({7});
    EXPECT_THAT(colouredLines(navigation), ElementsAre(7));
    errorLines.assign({});
    EXPECT_THAT(colouredLines(navigation), IsEmpty());
}

TEST_F(ErrorColouringTest, SwitchingOffHidesTheColoursAndSwitchingOnRestoresThem)
{
    errorLines.assign({3});

    // Highlighting starts on, so the first click turns it off: the menu check is cleared, one
    // repaint is asked for, and no line is coloured though ErrorLines still holds 3.
    navigation.SyntaxErrorHighlight1Click();
    EXPECT_FALSE(navigation.syntaxErrorHighlight());
    EXPECT_FALSE(host.highlightChecked);
    EXPECT_EQ(host.repaints, 1);
    EXPECT_THAT(colouredLines(navigation), IsEmpty());

    // The second click brings the colour back from the ErrorLines that were kept.
    navigation.SyntaxErrorHighlight1Click();
    EXPECT_TRUE(host.highlightChecked);
    EXPECT_EQ(host.repaints, 2);
    EXPECT_THAT(colouredLines(navigation), ElementsAre(3));
}

// target is the line jumped to; no value means the item is not an error line at all.
struct JumpCase {
    const char *item;
    int lineCount;
    std::optional<int> target;
};

// Lets gtest print a case readably in failure output.
void PrintTo(const JumpCase &c, std::ostream *out) { *out << '"' << c.item << "\" in " << c.lineCount << " lines"; }

class ErrorJumpLineTest : public ::testing::TestWithParam<JumpCase> {};

TEST_P(ErrorJumpLineTest, LeadsToTheReportedLineKeptInsideTheText)
{
    EXPECT_EQ(errorJumpLine(GetParam().item, GetParam().lineCount), GetParam().target)
        << '"' << GetParam().item << "\" in " << GetParam().lineCount << " lines";
}

INSTANTIATE_TEST_SUITE_P(
    Items, ErrorJumpLineTest,
    ::testing::Values(JumpCase{"Line 4: syntax error", 20, 4}, JumpCase{"Line 12:7: undeclared", 20, 12},
                      JumpCase{"Line 40: beyond", 20, 20}, JumpCase{"Line 0: zero", 20, 1},
                      JumpCase{"Line -5: negative", 20, 1}, JumpCase{"Line abc: x", 20, 1},
                      JumpCase{"Line  7: x", 20, 7}, JumpCase{"Line 7 : x", 20, 1}, JumpCase{"Line 0x0A: x", 20, 10},
                      JumpCase{"Line 9 no colon", 20, 1}, JumpCase{"Line 3: x", 0, 1},
                      JumpCase{"Syntax Check completed - 2 errors", 20, std::nullopt},
                      JumpCase{"Syntax Check completed", 20, std::nullopt}, JumpCase{"line 4: x", 20, std::nullopt},
                      JumpCase{"Line", 20, std::nullopt}, JumpCase{"  source excerpt", 20, std::nullopt}));

// Reuses the colouring fixture, so the same host records caret moves and focus calls.
class ErrorsDblClickTest : public ErrorColouringTest {};

TEST_F(ErrorsDblClickTest, MovesTheCaretToTheLineStartAndFocusesTheEditor)
{
    host.lineCount = 30;
    host.selectedItem = "Line 12:7: undeclared name x";
    navigation.errorsDblClick();
    EXPECT_THAT(host.caretMoves, ElementsAre(12));
    EXPECT_EQ(host.focusCalls, 1);
}

TEST_F(ErrorsDblClickTest, JumpsEvenWithTheColouringOff)
{
    host.lineCount = 30;
    host.selectedItem = "Line 5: x";
    // Switching the colouring off does not affect the jump.
    navigation.SyntaxErrorHighlight1Click();
    navigation.errorsDblClick();
    EXPECT_THAT(host.caretMoves, ElementsAre(5));
}

TEST_F(ErrorsDblClickTest, DoesNothingWithoutASelectedErrorLine)
{
    host.lineCount = 30;
    // No selection, the summary line and the failure item all leave the caret and the focus
    // untouched.
    for (const std::optional<std::string> &selected :
         {std::optional<std::string>{}, std::optional<std::string>{"Syntax Check completed - 1 errors"},
          std::optional<std::string>{"Error with syntax check"}}) {
        host.selectedItem = selected;
        navigation.errorsDblClick();
    }
    EXPECT_THAT(host.caretMoves, IsEmpty());
    EXPECT_EQ(host.focusCalls, 0);
}

} // namespace
} // namespace qm
