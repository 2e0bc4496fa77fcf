// Caret commands: character, line, word, page and document movements, their selecting twins, scrolling and clamping.
#include "ModelTestSupport.h"
#include "TestHighlighter.h"
#include "editor/model/WordMotion.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

using test::load;
using C = TSynEditorCommand;

struct Move {
    TextPos from;
    C command;
    TextPos to;
};

void expectMoves(EditorModel &model, std::initializer_list<Move> moves)
{
    for (const auto &m : moves) {
        model.setCaret(m.from);
        model.execute(m.command);
        EXPECT_EQ(model.caret(), m.to) << "command " << static_cast<int>(m.command) << " from " << m.from.line << ","
                                       << m.from.column;
    }
}

TEST(CaretCommands, MoveByCharacterLineAndDocument)
{
    EditorModel model;
    load(model, "abc\nlonger line\nx\n");
    expectMoves(model, {
                           {{1, 1}, C::ecLeft, {1, 1}},     // no wrap to the line before
                           {{1, 4}, C::ecRight, {1, 5}},    // past the end is allowed
                           {{2, 10}, C::ecUp, {1, 10}},     // the column is kept beyond the end
                           {{1, 10}, C::ecDown, {2, 10}},
                           {{3, 1}, C::ecDown, {3, 1}},
                           {{1, 1}, C::ecUp, {1, 1}},
                           {{2, 5}, C::ecLineStart, {2, 1}},
                           {{2, 5}, C::ecLineEnd, {2, 12}},
                           {{2, 5}, C::ecEditorTop, {1, 1}},
                           {{1, 3}, C::ecEditorBottom, {3, 2}},
                       });
}

TEST(CaretCommands, WordMovesTreatEveryNonBlankAsPartOfAWordWithTheJassSetting)
{
    test::BraceHighlighter highlighter;
    highlighter.setIdentifierCharacters(test::BraceHighlighter::printableAndHigh());
    EditorModel model;
    model.setHighlighter(&highlighter);
    load(model, "call GetUnitX(u)  x\n   foo bar\n\nlast");
    expectMoves(model, {
                           {{1, 1}, C::ecWordRight, {1, 6}},
                           {{1, 3}, C::ecWordRight, {1, 6}},
                           {{1, 6}, C::ecWordRight, {1, 19}},  // GetUnitX(u) is one word
                           {{1, 19}, C::ecWordRight, {1, 20}}, // no word follows: end of line
                           {{1, 20}, C::ecWordRight, {2, 4}},  // from the end: first word of the next line
                           {{1, 30}, C::ecWordRight, {2, 4}},
                           {{2, 12}, C::ecWordRight, {3, 1}},  // an empty next line: its end
                           {{4, 5}, C::ecWordRight, {4, 5}},   // the last line's end stays
                           {{2, 8}, C::ecWordLeft, {2, 4}},
                           {{2, 9}, C::ecWordLeft, {2, 8}},
                           {{2, 4}, C::ecWordLeft, {1, 20}},   // before the first word: end of the line before
                           {{2, 2}, C::ecWordLeft, {1, 20}},
                           {{1, 19}, C::ecWordLeft, {1, 6}},
                           {{1, 6}, C::ecWordLeft, {1, 1}},
                           {{1, 1}, C::ecWordLeft, {1, 1}},
                           {{1, 40}, C::ecWordLeft, {1, 19}},
                       });
}

TEST(CaretCommands, WordMovesUseTheHighlightersIdentifierCharacters)
{
    test::BraceHighlighter highlighter; // letters only
    EditorModel model;
    model.setHighlighter(&highlighter);
    load(model, "GetUnitX(u)\n");
    expectMoves(model, {
                           {{1, 1}, C::ecWordRight, {1, 10}}, // "(" is no word character here
                           {{1, 9}, C::ecWordRight, {1, 10}},
                           {{1, 12}, C::ecWordLeft, {1, 10}},
                       });
}

TEST(WordBounds, FindTheWordUnderOrJustBeforeAColumn)
{
    const auto chars = test::BraceHighlighter::printableAndHigh();
    const struct {
        int column;
        std::pair<int, int> bounds;
    } cases[] = {{1, {1, 5}}, {3, {1, 5}}, {5, {1, 5}}, {6, {6, 17}}, {17, {6, 17}}, {18, {18, 18}}, {30, {30, 30}}};
    for (const auto &c : cases)
        EXPECT_EQ(wordBoundsAt("call GetUnitX(u)  ", c.column, chars), c.bounds) << c.column;
}

TEST(CaretCommands, WithoutHighlighterWordsAreLettersDigitsAndUnderscores)
{
    EditorModel model;
    load(model, "set my_x=f(1)\n");
    expectMoves(model, {{{1, 5}, C::ecWordRight, {1, 10}}, {{1, 10}, C::ecWordRight, {1, 12}}});
}

TEST(CaretCommands, SelectingTwinsExtendFromTheAnchorAndPlainMovesDropTheSelection)
{
    EditorModel model;
    load(model, "abcdef\nghi\n");
    model.setCaret({1, 2});
    model.execute(C::ecSelRight);
    model.execute(C::ecSelRight);
    model.execute(C::ecSelDown);
    EXPECT_EQ(model.selectionBegin(), (TextPos{1, 2}));
    EXPECT_EQ(model.selectionEnd(), (TextPos{2, 4}));
    EXPECT_EQ(model.selectedText(), "bcdef\r\nghi");
    model.execute(C::ecSelEditorTop);
    EXPECT_EQ(model.selectedText(), "a");
    model.execute(C::ecRight);
    EXPECT_FALSE(model.hasSelection());
    EXPECT_EQ(model.caret(), (TextPos{1, 2}));
}

TEST(CaretCommands, SetCaretClampsLineAndColumn)
{
    EditorModel model;
    model.setCaretLine(5);
    EXPECT_EQ(model.caret(), (TextPos{1, 1})); // an empty document keeps line 1
    load(model, "a\nb\nc\n");
    const struct {
        TextPos asked;
        TextPos got;
    } cases[] = {{{0, 0}, {1, 1}}, {{-4, 3}, {1, 3}}, {{99, 2}, {3, 2}}, {{2, -1}, {2, 1}}, {{2, 2000}, {2, 1024}}};
    for (const auto &c : cases) {
        model.setCaret(c.asked);
        EXPECT_EQ(model.caret(), c.got);
    }
    model.setCaret({2, 7});
    model.setCaretLine(10);
    model.setCaretColumn(0);
    EXPECT_EQ(model.caret(), (TextPos{3, 1}));
}

class PageCommands : public testing::Test {
protected:
    void SetUp() override
    {
        std::string text;
        for (int i = 1; i <= 100; ++i) text += "line " + std::to_string(i) + "\n";
        load(model, text);
        model.setVisibleLineCount(10);
    }
    EditorModel model;
};

TEST_F(PageCommands, PageDownAndUpMoveCaretAndViewByAPage)
{
    model.setCaret({3, 4});
    model.execute(C::ecPageDown);
    EXPECT_EQ(model.topLine(), 11);
    EXPECT_EQ(model.caret(), (TextPos{13, 4}));
    model.execute(C::ecPageUp);
    EXPECT_EQ(model.topLine(), 1);
    EXPECT_EQ(model.caret(), (TextPos{3, 4}));
    model.setCaret({95, 1});
    model.execute(C::ecPageDown);
    EXPECT_EQ(model.topLine(), 91);
    EXPECT_EQ(model.caret().line, 100);
}

TEST_F(PageCommands, PageTopAndBottomKeepTheColumn)
{
    model.setTopLine(21);
    model.setCaret({25, 3});
    model.execute(C::ecPageBottom);
    EXPECT_EQ(model.caret(), (TextPos{30, 3}));
    model.execute(C::ecSelPageTop);
    EXPECT_EQ(model.caret(), (TextPos{21, 3}));
    EXPECT_EQ(model.selectionEnd(), (TextPos{30, 3}));
    EXPECT_EQ(model.topLine(), 21);
}

TEST_F(PageCommands, ScrollingKeepsTheCaretInsideTheView)
{
    model.setCaret({1, 2});
    model.execute(C::ecScrollDown);
    EXPECT_EQ(model.topLine(), 2);
    EXPECT_EQ(model.caret(), (TextPos{2, 2}));
    model.setCaret({11, 1});
    model.execute(C::ecScrollUp);
    EXPECT_EQ(model.topLine(), 1);
    EXPECT_EQ(model.caret(), (TextPos{10, 1}));
    model.execute(C::ecScrollUp);
    EXPECT_EQ(model.topLine(), 1);
}

TEST_F(PageCommands, MovingTheCaretScrollsJustEnoughToShowIt)
{
    model.setCaret({50, 1});
    EXPECT_EQ(model.topLine(), 41);
    model.setCaret({45, 1});
    EXPECT_EQ(model.topLine(), 41);
    model.setCaret({3, 1});
    EXPECT_EQ(model.topLine(), 3);
}

// The view shows tabs up to the next multiple of 8 and scrolls by the columns it shows, so the caret
// is brought into view by its display column, not its byte column; sideways it jumps a quarter of the
// view (5 of 20 columns here) beyond what would just show the caret.
TEST(CaretScrolling, ShowsTheCaretByItsDisplayColumn)
{
    const struct {
        const char *name;
        std::string line;
        int leftColumnBefore;
        int caretColumn;
        int leftColumnAfter;
    } cases[] = {
        {"no tabs, in view", "abcdef", 1, 7, 1},
        {"no tabs, past the right edge", std::string(40, 'a'), 1, 31, 17},
        {"after four tabs", "\t\t\t\tx", 1, 6, 20},          // shown at column 34
        {"on a tab inside the view", "\t\t\t\tx", 1, 3, 1},  // shown at column 17
        {"tab then text, just inside", "\tabcdefghijkl", 1, 13, 1}, // shown at column 20
        {"tab then text, one past", "\tabcdefghijkl", 1, 14, 7},
        {"left of the view, after a tab", "\t\tx", 30, 2, 4},
        {"beyond the end of a tabbed line", "\t", 1, 20, 13},      // shown at column 27
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditorModel model;
        load(model, c.line + "\n");
        model.setVisibleColumnCount(20);
        model.setLeftColumn(c.leftColumnBefore);
        model.setCaret({1, c.caretColumn});
        EXPECT_EQ(model.leftColumn(), c.leftColumnAfter);
    }
}

TEST(CaretScrolling, TypingATabInFrontOfTheCaretKeepsItInView)
{
    EditorModel model;
    load(model, "x\n");
    model.setVisibleColumnCount(20);
    model.setCaret({1, 1});
    for (int i = 0; i < 3; ++i) model.replaceSelection("\t");
    // Three tabs and the caret after them: display column 25.
    EXPECT_EQ(model.caret(), (TextPos{1, 4}));
    EXPECT_EQ(model.leftColumn(), 11);
}

// Typing at the right edge scrolls once every quarter of the view, not at every character, and never
// further than the caret's column limit allows.
TEST(CaretScrolling, TypingAtTheRightEdgeScrollsInQuarterSteps)
{
    EditorModel model;
    load(model, std::string(19, 'a') + "\n");
    model.setVisibleColumnCount(20);
    model.setCaret({1, 20});
    std::vector<int> leftColumns;
    for (int i = 0; i < 12; ++i) {
        model.replaceSelection("x");
        leftColumns.push_back(model.leftColumn());
    }
    EXPECT_EQ(leftColumns, (std::vector<int>{7, 7, 7, 7, 7, 7, 13, 13, 13, 13, 13, 13}));

    model.setCaret({1, kMaxCaretColumn});
    EXPECT_EQ(model.leftColumn(), kMaxCaretColumn - 20 + 1);
}

} // namespace
} // namespace qm
