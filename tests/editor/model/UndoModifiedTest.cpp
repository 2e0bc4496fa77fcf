// Undo, redo and the modified flag kept by a save point.
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::linesOf;
using test::load;
using test::typeText;
using Lines = std::vector<std::string>;

// Each typeChar is its own undo step. Typing "ab" after the "x" (caret at 2) leaves "xab" with the
// caret at 4. The first undo takes only the "b" and puts the caret at 3, the second puts it back
// at 2, and two redos return to column 4.
TEST(UndoRedo, EachTypedCharacterIsOneStepAndRedoRestoresTextCaretAndSelection)
{
    EditorModel model;
    load(model, "x\n");
    model.setCaret({1, 2});
    typeText(model, "ab");
    model.undo();
    EXPECT_EQ(linesOf(model), Lines{"xa"});
    EXPECT_EQ(model.caret(), (TextPos{1, 3}));
    model.undo();
    EXPECT_EQ(linesOf(model), Lines{"x"});
    EXPECT_EQ(model.caret(), (TextPos{1, 2}));
    model.redo();
    model.redo();
    EXPECT_EQ(linesOf(model), Lines{"xab"});
    EXPECT_EQ(model.caret(), (TextPos{1, 4}));
}

TEST(UndoRedo, UndoBringsBackADeletedSelectionSelected)
{
    EditorModel model;
    load(model, "one\ntwo\nthree\n");
    model.setSelection({1, 2}, {3, 3});
    model.execute(TSynEditorCommand::ecDeleteChar);
    EXPECT_EQ(linesOf(model), Lines{"oree"});
    model.undo();
    EXPECT_EQ(linesOf(model), (Lines{"one", "two", "three"}));
    EXPECT_EQ(model.selectionBegin(), (TextPos{1, 2}));
    EXPECT_EQ(model.selectionEnd(), (TextPos{3, 3}));
    EXPECT_EQ(model.caret(), (TextPos{3, 3}));
}

TEST(UndoRedo, ANewEditClearsRedo)
{
    EditorModel model;
    typeText(model, "ab");
    model.undo();
    ASSERT_TRUE(model.canRedo());
    // Typing after an undo drops the undone "b" for good, so only "a" followed by the new "c" is
    // left.
    model.typeChar('c');
    EXPECT_FALSE(model.canRedo());
    EXPECT_EQ(linesOf(model), Lines{"ac"});
}

TEST(UndoRedo, ClearAndLoadEmptyBothHistories)
{
    EditorModel model;
    typeText(model, "old");
    model.undo();
    model.clear();
    EXPECT_FALSE(model.canUndo());
    EXPECT_FALSE(model.canRedo());
    // With both histories empty, undo does nothing and the cleared document keeps zero lines.
    model.undo();
    EXPECT_EQ(model.lineCount(), 0);

    typeText(model, "x");
    load(model, "new\n");
    EXPECT_FALSE(model.canUndo());
    EXPECT_EQ(linesOf(model), Lines{"new"});
}

TEST(UndoRedo, KeepsAtMost1024Steps)
{
    EditorModel model;
    // 1030 steps are typed but only the newest 1024 are kept. The oldest 1030 - 1024 = 6 can't be
    // undone, so six "a"s stay.
    for (int i = 0; i < 1030; ++i) model.typeChar('a');
    int undone = 0;
    while (model.canUndo()) {
        model.undo();
        ++undone;
    }
    EXPECT_EQ(undone, 1024);
    EXPECT_EQ(model.line(1), std::string(6, 'a'));
}

TEST(ModifiedFlag, SetByAnEditAndClearedByUndoingEveryEditSinceOpen)
{
    EditorModel model;
    load(model, "text\n");
    EXPECT_FALSE(model.modified());
    typeText(model, "ab");
    EXPECT_TRUE(model.modified());
    model.undo();
    // One of the two steps is still applied, so the text differs from the loaded one. Only undoing
    // both clears the flag.
    EXPECT_TRUE(model.modified());
    model.undo();
    EXPECT_FALSE(model.modified());
    model.redo();
    EXPECT_TRUE(model.modified());
}

// After a save, undoing must not claim the text matches the file: the flag follows the save point.
TEST(ModifiedFlag, FollowsTheSavePointNotAnEmptyHistory)
{
    EditorModel model;
    typeText(model, "ab");
    // Marks the current state as the save point. From here on, the flag is false only when undo
    // and redo bring the text back to this state.
    model.setModified(false); // saved with "ab"
    model.undo();
    EXPECT_TRUE(model.modified());
    model.undo();
    EXPECT_TRUE(model.modified()); // empty history, but the file holds "ab"
    model.redo();
    model.redo();
    EXPECT_FALSE(model.modified());
}

TEST(ModifiedFlag, ASavePointOnADiscardedRedoBranchIsUnreachable)
{
    EditorModel model;
    typeText(model, "ab");
    model.setModified(false);
    model.undo();
    model.typeChar('c'); // "ac": the saved "ab" can no longer be redone
    model.undo();
    EXPECT_EQ(model.line(1), "a");
    EXPECT_TRUE(model.modified());
}

TEST(ModifiedFlag, DroppedStepsMakeTheOpenedStateUnreachable)
{
    EditorModel model;
    load(model, "\n");
    // 1025 steps with a limit of 1024 drop the first one. Undoing everything still leaves one "a",
    // and the loaded state can never be reached again, so the flag stays set.
    for (int i = 0; i < 1025; ++i) model.typeChar('a');
    while (model.canUndo()) model.undo();
    EXPECT_EQ(model.line(1), "a");
    EXPECT_TRUE(model.modified());
}

TEST(ModifiedFlag, SetTrueStaysUntilTheNextSave)
{
    EditorModel model;
    // Setting the flag by hand puts the save point out of reach. Typing and undoing back to the
    // start doesn't clear it; only setModified(false) does.
    model.setModified(true);
    EXPECT_TRUE(model.modified());
    model.typeChar('a');
    model.undo();
    EXPECT_TRUE(model.modified());
    model.setModified(false);
    EXPECT_FALSE(model.modified());
}

TEST(ModifiedFlag, ATrailingSpaceThatChangesNoTextIsNoStep)
{
    EditorModel model;
    typeText(model, "a");
    model.setModified(false);
    // The line keeps no trailing blank, so typing a space at its end moves the caret from 2 to 3
    // but records no step. The flag stays clear.
    model.typeChar(' ');
    EXPECT_FALSE(model.modified());
    EXPECT_EQ(model.caret(), (TextPos{1, 3}));
}

// Records each value passed to modifiedChanged, in order.
struct FlagSpy final : EditorModelObserver {
    std::vector<bool> changes;
    void modifiedChanged(bool modified) override { changes.push_back(modified); }
};

TEST(ModifiedFlag, ObserversHearEachChangeOnce)
{
    EditorModel model;
    FlagSpy spy;
    model.addObserver(&spy);
    typeText(model, "ab");
    model.undo();
    model.undo();
    model.setModified(false);
    // Typing "a" raises the flag and typing "b" sends nothing more. The first undo leaves the flag
    // set, and the second clears it. setModified(false) on a flag that is already clear sends
    // nothing. So two events are heard.
    EXPECT_EQ(spy.changes, (std::vector<bool>{true, false}));
    model.removeObserver(&spy);
}

} // namespace
} // namespace qm
