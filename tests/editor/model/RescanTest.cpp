// The highlighter contract: stored start states, rescans that stop at the first unchanged state, notifications.
#include "ModelTestSupport.h"
#include "TestHighlighter.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::BraceHighlighter;
using test::load;
using C = TSynEditorCommand;

// Asks the model for each 1-based line's start state; as the lazy tests show, asking can make the
// model scan lines that are not yet stored.
std::vector<int> statesOf(EditorModel &model)
{
    std::vector<int> states;
    for (int l = 1; l <= model.lineCount(); ++l) states.push_back(model.lineStartState(l));
    return states;
}

// States computed from scratch, to compare with what the model kept up to date.
std::vector<int> freshStates(const EditorModel &model)
{
    // A second model loaded from the saved bytes with its own highlighter has no history, so its
    // states are the reference the edited model must equal.
    BraceHighlighter highlighter;
    EditorModel copy;
    copy.loadFromBytes(model.saveToBytes());
    copy.setHighlighter(&highlighter);
    return statesOf(copy);
}

class Rescan : public testing::Test {
protected:
    void SetUp() override
    {
        model.setHighlighter(&highlighter);
        load(model, "a\nb\n{\nc\n}\nd\ne\nf\n");
        model.scanThrough(model.lineCount());
        highlighter.scanned.clear();
    }
    BraceHighlighter highlighter;
    EditorModel model;
};

TEST_F(Rescan, StoresEachLinesStartState)
{
    EXPECT_EQ(statesOf(model), (std::vector<int>{0, 0, 0, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(highlighter.scanned.empty()); // already valid: nothing scanned again
}

TEST_F(Rescan, ATextChangeThatKeepsTheEndStateScansOnlyThatLine)
{
    model.setCaret({2, 2});
    model.typeChar('x');
    EXPECT_EQ(highlighter.scanned, std::vector<int>{1});
}

TEST_F(Rescan, AChangedEndStateGoesOnUntilAStoredStateMatches)
{
    model.setCaret({1, 2});
    model.typeChar('{'); // lines 2..3 now start inside a block; line 4 already did
    EXPECT_EQ(highlighter.scanned, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(statesOf(model), freshStates(model));
}

TEST_F(Rescan, InsertedLinesRescanFromTheLineBefore)
{
    model.setCaret({6, 2});
    model.execute(C::ecLineBreak); // line 6 "d" splits into "d" and ""
    EXPECT_EQ(highlighter.scanned, (std::vector<int>{5, 6}));
    EXPECT_EQ(statesOf(model), freshStates(model));
}

TEST_F(Rescan, DeletedLinesRescanFromTheLineBefore)
{
    model.setCaret({5, 1});
    model.execute(C::ecDeleteLine); // the "}" goes: every later line is inside the block now
    EXPECT_EQ(highlighter.scanned, (std::vector<int>{3, 4, 5})); // the last line's end state feeds no line
    EXPECT_EQ(statesOf(model), freshStates(model));
}

// With no line before, the new first line "b" is scanned from the cleared state; it ends at 0,
// equal to the next stored state.
TEST_F(Rescan, DeletingTheFirstLineStartsFromTheInitialState)
{
    model.setCaret({1, 1});
    model.execute(C::ecDeleteLine);
    EXPECT_EQ(highlighter.scanned, std::vector<int>{0});
}

TEST_F(Rescan, UndoAndRedoKeepStatesRight)
{
    model.setCaret({4, 1});
    model.replaceSelection("}\n{");
    EXPECT_EQ(statesOf(model), freshStates(model));
    model.undo();
    EXPECT_EQ(statesOf(model), freshStates(model));
    model.redo();
    EXPECT_EQ(statesOf(model), freshStates(model));
}

TEST_F(Rescan, RestyledLinesAreReported)
{
    struct Spy final : EditorModelObserver {
        std::vector<std::pair<int, int>> restyled;
        void linesRestyled(int first, int last) override { restyled.emplace_back(first, last); }
    } spy;
    model.addObserver(&spy);
    model.setCaret({1, 2});
    model.typeChar('{');
    EXPECT_EQ(spy.restyled, (std::vector<std::pair<int, int>>{{2, 3}}));
    model.removeObserver(&spy);
}

// A view repaints from its notifications; the states it reads then must already be right.
TEST_F(Rescan, ObserversReadValidStatesWhenToldOfChangedLines)
{
    struct Painter final : EditorModelObserver {
        EditorModel *model = nullptr;
        std::vector<int> seen;
        void linesChanged(int first, int last) override
        {
            for (int l = first; l <= last + 1; ++l) seen.push_back(model->lineStartState(l));
        }
    } painter;
    painter.model = &model;
    model.addObserver(&painter);
    model.setCaret({1, 2});
    model.typeChar('{');
    EXPECT_EQ(painter.seen, (std::vector<int>{0, 1}));
    model.removeObserver(&painter);
}

TEST(RescanLazily, LoadingScansNothingUntilALineIsAskedFor)
{
    BraceHighlighter highlighter;
    EditorModel model;
    model.setHighlighter(&highlighter);
    load(model, "{\na\n}\nb\n");
    EXPECT_TRUE(highlighter.scanned.empty());
    EXPECT_EQ(model.storedScanState(3), -1);
    EXPECT_EQ(model.lineStartState(3), 1);
    EXPECT_EQ(highlighter.scanned, (std::vector<int>{0, 1}));
    // An edit past the scanned lines scans nothing now.
    model.setCaret({4, 1});
    model.typeChar('x');
    EXPECT_EQ(highlighter.scanned, (std::vector<int>{0, 1}));
    EXPECT_EQ(statesOf(model), (std::vector<int>{0, 1, 1, 0}));
}

TEST(RescanLazily, AttachingAHighlighterStartsFromItsClearedState)
{
    BraceHighlighter first;
    BraceHighlighter second;
    EditorModel model;
    load(model, "{\nx\n");
    model.setHighlighter(&first);
    EXPECT_EQ(model.lineStartState(2), 1);
    model.setHighlighter(&second);
    EXPECT_EQ(model.storedScanState(2), -1);
    EXPECT_EQ(model.lineStartState(2), 1);
    EXPECT_EQ(second.scanned, std::vector<int>{0});
    model.setHighlighter(nullptr);
    EXPECT_EQ(model.lineStartState(2), -1);
}

// Three notifications arrive: one when the highlighter is attached, one when its attribute
// changes, which it hooks in its constructor, and one when its destruction detaches it from the
// model.
TEST(HighlighterNotifications, LookChangesReachObserversAndADestroyedHighlighterDetaches)
{
    struct Spy final : EditorModelObserver {
        int looks = 0;
        void highlighterLookChanged() override { ++looks; }
    } spy;
    EditorModel model;
    model.addObserver(&spy);
    {
        BraceHighlighter highlighter;
        model.setHighlighter(&highlighter);
        EXPECT_EQ(spy.looks, 1);
        highlighter.text()->SetForeground(0x123456);
        EXPECT_EQ(spy.looks, 2);
    }
    EXPECT_EQ(model.highlighter(), nullptr);
    EXPECT_EQ(spy.looks, 3);
    model.removeObserver(&spy);
}

} // namespace
} // namespace qm
