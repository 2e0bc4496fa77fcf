// Clipboard entries: the private block's bytes, cut, copy and paste in each selection mode.
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::linesOf;
using test::load;
using C = TSynEditorCommand;
using Lines = std::vector<std::string>;

// The block is one mode byte, the text and a closing zero: the 4 bytes of "a\r\nb" become 6.
// Reading the block back gives the same text and mode.
TEST(ClipboardBlock, HoldsTheModeByteTheTextAndAZeroByte)
{
    const auto entries = makeClipboardEntries("a\r\nb", TSynSelectionMode::smColumn);
    EXPECT_EQ(entries.plainText, "a\r\nb");
    EXPECT_EQ(entries.privateBlock, std::string("\x01" "a\r\nb\0", 6));
    const auto back = readPrivateBlock(entries.privateBlock);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, "a\r\nb");
    EXPECT_EQ(back->mode, TSynSelectionMode::smColumn);
}

// Rejected cases: no bytes, a lone zero, a block without a closing zero, and a block that has a
// closing zero but a first byte the reader refuses.
TEST(ClipboardBlock, RejectsBytesThatAreNoBlock)
{
    for (const std::string &bytes : {std::string(), std::string("\0", 1), std::string("\x00" "ab", 3),
                                     std::string("\x03" "ab\0", 4)})
        EXPECT_FALSE(readPrivateBlock(bytes)) << bytes.size();
    // A zero byte inside the text stays part of it.
    const auto inner = readPrivateBlock(std::string("\x00" "a\0b\0", 5));
    ASSERT_TRUE(inner);
    // Only the final byte ends the text, so "\0" "a\0b\0" gives the 3-byte text "a\0b"; a leading
    // zero is accepted as the mode byte.
    EXPECT_EQ(inner->text, std::string("a\0b", 3));
}

// SetUp connects the in-memory clipboard before each test, so every command writes to the
// clipboard object that the test inspects.
class ClipboardCommands : public testing::Test {
protected:
    void SetUp() override { model.setClipboard(&clipboard); }
    EditorModel model;
    MemoryClipboard clipboard;
};

// With nothing selected, neither command writes an entry, changes the text or records an undo
// step.
TEST_F(ClipboardCommands, WithoutSelectionCopyAndCutDoNothing)
{
    load(model, "abc\n");
    model.execute(C::ecCopy);
    model.execute(C::ecCut);
    EXPECT_FALSE(clipboard.entries());
    EXPECT_EQ(linesOf(model), Lines{"abc"});
    EXPECT_FALSE(model.canUndo());
}

// The cut from (1,4) to (2,3) takes " two", a CRLF and "th", which leaves "one" joined to "ree".
// Pasting at (1,7), the end of "oneree", puts the caret after "th" at (2,3). Each undo reverts
// exactly one command.
TEST_F(ClipboardCommands, CutThenPasteMovesTextAsOneStepEach)
{
    load(model, "one two\nthree\n");
    model.setSelection({1, 4}, {2, 3});
    model.execute(C::ecCut);
    EXPECT_EQ(clipboard.entries()->plainText, " two\r\nth");
    EXPECT_EQ(linesOf(model), Lines{"oneree"});
    model.setCaret({1, 7});
    model.execute(C::ecPaste);
    EXPECT_EQ(linesOf(model), (Lines{"oneree two", "th"}));
    EXPECT_EQ(model.caret(), (TextPos{2, 3}));
    model.undo();
    EXPECT_EQ(linesOf(model), Lines{"oneree"});
    model.undo();
    EXPECT_EQ(linesOf(model), (Lines{"one two", "three"}));
}

// The column block holds "bc" and "fg". Column 6 lies past the end of "efgh", so the line is
// padded with a space; the missing third line is added and padded to column 6 with five spaces.
// The caret ends after "fg" at (3,8).
TEST_F(ClipboardCommands, AColumnBlockPastesInColumnsAddingLinesAtTheEnd)
{
    load(model, "abcd\nefgh\n");
    model.setSelection({1, 2}, {2, 4});
    model.setSelectionMode(TSynSelectionMode::smColumn);
    model.execute(C::ecCopy);
    model.clearSelection();
    model.setCaret({2, 6});
    model.execute(C::ecPaste);
    EXPECT_EQ(linesOf(model), (Lines{"abcd", "efgh bc", "     fg"}));
    EXPECT_EQ(model.caret(), (TextPos{3, 8}));
}

TEST_F(ClipboardCommands, ALineBlockPastesWholeLinesAboveTheCaretLine)
{
    load(model, "one\ntwo\nthree\n");
    model.setSelection({1, 2}, {1, 3});
    model.setSelectionMode(TSynSelectionMode::smLine);
    model.execute(C::ecCopy);
    model.clearSelection();
    model.setCaret({3, 3});
    model.execute(C::ecPaste);
    EXPECT_EQ(linesOf(model), (Lines{"one", "two", "one", "three"}));
    EXPECT_EQ(model.caret(), (TextPos{4, 1}));
}

// With an empty private block the plain text is pasted, and its "\n" splits it into two lines.
TEST_F(ClipboardCommands, PlainTextIsUsedWhenThereIsNoBlock)
{
    load(model, "x\n");
    clipboard.set(ClipboardEntries{"a\nb", ""});
    model.setCaret({1, 2});
    model.execute(C::ecPaste);
    EXPECT_EQ(linesOf(model), (Lines{"xa", "b"}));
}

// The selection "world" is replaced by the pasted text, and a single undo brings it back.
TEST_F(ClipboardCommands, PasteReplacesTheSelection)
{
    load(model, "hello world\n");
    clipboard.set(makeClipboardEntries("there", TSynSelectionMode::smNormal));
    model.setSelection({1, 7}, {1, 12});
    model.execute(C::ecPaste);
    EXPECT_EQ(linesOf(model), Lines{"hello there"});
    model.undo();
    EXPECT_EQ(linesOf(model), Lines{"hello world"});
}

// A clipboard that refuses must not cost the user the text being cut.
struct RefusingClipboard final : EditorClipboard {
    // Both directions throw, which lets the test check that the exception leaves the text as it
    // was.
    void put(const ClipboardEntries &) override { throw std::runtime_error("Clipboard copy operation failed"); }
    std::optional<ClipboardText> take() override { throw std::runtime_error("Clipboard paste operation failed."); }
};

// The exception from the clipboard reaches the caller of execute, and the lines stay whole, so a
// cut may remove the selection only after the put has succeeded. A failed paste changes nothing
// either.
TEST(ClipboardFailure, ACutThatCannotReachTheClipboardKeepsTheText)
{
    EditorModel model;
    RefusingClipboard clipboard;
    model.setClipboard(&clipboard);
    load(model, "keep me\n");
    model.execute(C::ecSelectAll);
    EXPECT_THROW(model.execute(C::ecCut), std::runtime_error);
    EXPECT_EQ(linesOf(model), Lines{"keep me"});
    EXPECT_THROW(model.execute(C::ecPaste), std::runtime_error);
    EXPECT_EQ(linesOf(model), Lines{"keep me"});
}

} // namespace
} // namespace qm
