// The document commands without a window: naming states, the unsaved-changes question, New, Open, Save, Save as, closing, clipboard.
#include "FakeDialogs.h"
#include "TempFolder.h"

#include "../../support/FullDisk.h"

#include "app/core/DocumentCommands.h"
#include "editor/model/EditorModel.h"
#include "platform/StringList.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::FakeDialogs;
using test::TempFolder;

// The two captions handed to the title callback: the window's and the editor bar's.
struct Title {
    std::string window;
    std::string editorBar;
    bool operator==(const Title &) const = default;
};

// Tests DocumentCommands alone against an editor model, a memory clipboard, fake dialogs and a
// temporary folder, recording every caption change and counting started checks.
class DocumentCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.setClipboard(&clipboard);
        commands.nameUntitled();
        // The set-up's own caption change is dropped, so each test sees only the captions its
        // commands set.
        titles.clear();
    }

    void type(std::string_view text)
    {
        // A newline runs the line-break command, so typed text is split into lines as the keyboard
        // would split it.
        for (char c : text) {
            if (c == '\n')
                editor.execute(TSynEditorCommand::ecLineBreak);
            else
                editor.typeChar(c);
        }
    }

    std::string text() const { return editor.saveToBytes(); }
    Title lastTitle() const { return titles.empty() ? Title{} : titles.back(); }

    TempFolder folder;
    EditorModel editor;
    MemoryClipboard clipboard;
    FakeDialogs dialogs;
    std::vector<Title> titles;
    int checks = 0;
    // Declared last because members are built in order, so the editor, dialogs, titles and counter
    // it captures already exist; its third callback is left empty.
    DocumentCommands commands{editor, dialogs,
                              {[this](const std::string &window, const std::string &bar) {
                                   titles.push_back({window, bar});
                               },
                               [this] { ++checks; }, {}}};
};

// ---- Naming and the unsaved-changes question ----

TEST_F(DocumentCommandsTest, StartsUntitledAndUnmodified)
{
    DocumentCommands fresh(editor, dialogs, {[this](const std::string &w, const std::string &b) { titles.push_back({w, b}); },
                                             [] {}, {}});
    // Without nameUntitled the document has an empty name.
    EXPECT_EQ(fresh.fileName(), "") << "nameless until the set-up names it";
    fresh.nameUntitled();
    EXPECT_EQ(fresh.fileName(), "Untitled");
    EXPECT_FALSE(editor.modified());
    EXPECT_EQ(lastTitle(), (Title{"Quillmere - Untitled", "Editor - Untitled"}));
}

TEST_F(DocumentCommandsTest, NewAndOpenAskNothingWithoutUnsavedChanges)
{
    const std::string path = folder.write("a.j", "x\n");
    dialogs.openAnswers = {path};
    commands.open();
    commands.newDocument();
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(commands.fileName(), "Untitled");
}

TEST_F(DocumentCommandsTest, AsksAboutTheDocumentByItsNamePart)
{
    type("a");
    // No is queued so New goes on without saving.
    dialogs.yesNoAnswers = {false};
    commands.newDocument();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0], "Do you want to save changes to Untitled?");

    dialogs.openAnswers = {folder.write("war3map.j", "x\n")};
    commands.open();
    type("b");
    dialogs.yesNoAnswers = {false};
    commands.newDocument();
    // An opened file is asked about by its file name, not its full path.
    EXPECT_EQ(dialogs.questions.back(), "Do you want to save changes to war3map.j?");
}

TEST_F(DocumentCommandsTest, NewAfterNoDropsTheTextAndItsHistory)
{
    type("lost");
    dialogs.yesNoAnswers = {false};
    commands.newDocument();
    EXPECT_EQ(editor.lineCount(), 0);
    // After No, New clears the text and its undo history as well.
    EXPECT_FALSE(editor.canUndo()) << "the old text cannot be brought back";
    EXPECT_FALSE(editor.modified());
    EXPECT_EQ(lastTitle(), (Title{"Quillmere - Untitled", "Editor - Untitled"}));
}

TEST_F(DocumentCommandsTest, YesSavesFirstThenTheCommandGoesOn)
{
    const std::string path = folder.write("named.j", "old\n");
    dialogs.openAnswers = {path};
    commands.open();
    type("new ");
    dialogs.yesNoAnswers = {true};
    commands.newDocument();
    // The caret starts at the beginning after open, so the typed text is placed before the old
    // line.
    EXPECT_EQ(TempFolder::read(path), "new old\n");
    EXPECT_EQ(editor.lineCount(), 0);
    EXPECT_EQ(commands.fileName(), "Untitled");
}

TEST_F(DocumentCommandsTest, YesOnAnUntitledDocumentSavesThroughTheDialogAndStartsACheck)
{
    type("text");
    const std::string path = folder.file("chosen.j");
    dialogs.yesNoAnswers = {true};
    dialogs.saveAnswers = {path};
    commands.newDocument();
    // A never-loaded document saves with CR LF, and saving through the dialog starts a check.
    EXPECT_EQ(TempFolder::read(path), "text\r\n");
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(editor.lineCount(), 0);
}

// Answering Yes and then cancelling the save dialog keeps the document: the user asked for the
// changes to be kept, so New, Open and closing stop there instead of dropping them.
TEST_F(DocumentCommandsTest, YesThenCancelledSaveDialogStopsTheAskingCommand)
{
    type("keep me");
    // Three Yes answers and three cancelled save dialogs, one pair each for New, Open and closing.
    dialogs.yesNoAnswers = {true, true, true};
    dialogs.saveAnswers = {std::nullopt, std::nullopt, std::nullopt};

    commands.newDocument();
    EXPECT_EQ(text(), "keep me\r\n");
    EXPECT_TRUE(editor.modified());

    commands.open();
    // Open stops after the cancelled save, before its own file dialog.
    EXPECT_EQ(dialogs.openDialogs, 0) << "Open shows no dialog";

    EXPECT_FALSE(commands.closeQuery()) << "the window stays open";
    EXPECT_EQ(text(), "keep me\r\n");
    EXPECT_EQ(commands.fileName(), "Untitled");
    EXPECT_EQ(checks, 0);
}

TEST_F(DocumentCommandsTest, AFailedSaveAfterYesStopsTheAskingCommand)
{
    dialogs.openAnswers = {folder.write("gone.j", "x\n")};
    commands.open();
    type("y");
    // Removing the whole folder makes the save of gone.j fail.
    std::filesystem::remove_all(folder.file(""));
    dialogs.yesNoAnswers = {true, true};
    EXPECT_THROW(commands.newDocument(), EFileError);
    // The file was LF, so the text stays in LF, with "y" typed before "x".
    EXPECT_EQ(text(), "yx\n") << "New leaves the text";
    EXPECT_THROW(commands.closeQuery(), EFileError) << "the close request fails with the save";
}

TEST_F(DocumentCommandsTest, ClosingAsksAndNeverRefusesOtherwise)
{
    EXPECT_TRUE(commands.closeQuery());
    EXPECT_TRUE(dialogs.questions.empty());
    type("z");
    dialogs.yesNoAnswers = {false};
    // Closing is refused only when a save was wanted and did not happen; No always closes.
    EXPECT_TRUE(commands.closeQuery()) << "No closes; the changes are lost";
    ASSERT_EQ(dialogs.questions.size(), 1u);
}

TEST_F(DocumentCommandsTest, UndoingEveryEditSinceOpenMeansNothingToAsk)
{
    dialogs.openAnswers = {folder.write("u.j", "abc\n")};
    commands.open();
    type("xy");
    EXPECT_TRUE(editor.modified());
    editor.undo();
    editor.undo();
    // Two undos remove both typed characters, so the document counts as unmodified.
    EXPECT_FALSE(editor.modified());
    commands.newDocument();
    EXPECT_TRUE(dialogs.questions.empty());
}

// ---- Open ----

TEST_F(DocumentCommandsTest, OpenLoadsNamesAndStartsACheck)
{
    const std::string path = folder.write("map.j", "function f takes nothing returns nothing\nendfunction\n");
    dialogs.openAnswers = {path};
    type("replaced");
    dialogs.yesNoAnswers = {false};
    commands.open();
    EXPECT_EQ(editor.lineCount(), 2);
    EXPECT_EQ(editor.line(1), "function f takes nothing returns nothing");
    EXPECT_EQ(editor.caret(), (TextPos{1, 1}));
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.modified());
    EXPECT_EQ(commands.fileName(), path);
    EXPECT_EQ(lastTitle(), (Title{"Quillmere - map.j", "Editor - map.j"}));
    EXPECT_EQ(checks, 1);
}

TEST_F(DocumentCommandsTest, OpenCancelledAfterTheQuestionChangesNothing)
{
    type("mine");
    dialogs.yesNoAnswers = {false};
    dialogs.openAnswers = {std::nullopt};
    commands.open();
    EXPECT_EQ(dialogs.questions.size(), 1u) << "the question came first";
    EXPECT_EQ(text(), "mine\r\n");
    EXPECT_TRUE(editor.modified());
    EXPECT_EQ(commands.fileName(), "Untitled");
    // No captions change and no check starts when the file dialog is cancelled.
    EXPECT_TRUE(titles.empty());
    EXPECT_EQ(checks, 0);
}

TEST_F(DocumentCommandsTest, OpenOfAFileThatCannotBeReadLeavesEverything)
{
    type("mine");
    dialogs.yesNoAnswers = {false};
    const std::string missing = folder.file("missing.j");
    dialogs.openAnswers = {missing};
    try {
        commands.open();
        FAIL() << "no error";
    } catch (const EFileError &error) {
        // The error names the path that failed, and the document is left as it was.
        EXPECT_STREQ(error.what(), ("Cannot open file " + missing).c_str());
    }
    EXPECT_EQ(text(), "mine\r\n");
    EXPECT_TRUE(editor.modified());
    EXPECT_EQ(commands.fileName(), "Untitled");
    EXPECT_TRUE(titles.empty());
    EXPECT_EQ(checks, 0);
}

// ---- Line breaks and file contents ----

TEST_F(DocumentCommandsTest, SavesInTheLineBreakStyleOfTheLastFileRead)
{
    const struct {
        const char *name;
        std::string fileBytes;
        std::string savedBytes;
    } cases[] = {
        {"LF stays LF", "a\nb\n", "a\nb\n"},
        {"CR LF stays CR LF", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"any CR gives CR LF after every line", "a\nb\r\nc\n", "a\r\nb\r\nc\r\n"},
        {"a missing final break is added", "a\nlast", "a\nlast\n"},
        {"one line without a break is LF", "only", "only\n"},
        {"an empty file stays empty", "", ""},
    };
    // Each case writes style.j again, opens it, and saves it straight back, so the saved bytes
    // come only from the line-break style.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.write("style.j", c.fileBytes);
        dialogs.openAnswers = {path};
        commands.open();
        commands.save();
        EXPECT_EQ(TempFolder::read(path), c.savedBytes);
    }
}

TEST_F(DocumentCommandsTest, AnEmptyFileOpensWithNoLines)
{
    dialogs.openAnswers = {folder.write("empty.j", "")};
    commands.open();
    EXPECT_EQ(editor.lineCount(), 0);
}

TEST_F(DocumentCommandsTest, NewKeepsTheLineBreakStyle)
{
    dialogs.openAnswers = {folder.write("lf.j", "a\n")};
    commands.open();
    commands.newDocument();
    type("b");
    const std::string path = folder.file("new.j");
    dialogs.saveAnswers = {path};
    commands.save();
    // The LF style of the last file read carries over into the new document.
    EXPECT_EQ(TempFolder::read(path), "b\n");
}

TEST_F(DocumentCommandsTest, ADocumentNeverLoadedSavesWithCrLfAndNoLinesSaveAsAnEmptyFile)
{
    const std::string empty = folder.file("empty.j");
    dialogs.saveAnswers = {empty};
    commands.saveAs();
    // A document with no lines saves as an empty file.
    EXPECT_EQ(TempFolder::read(empty), "");

    type("x\ny");
    // Save reuses the name Save as chose, so no second dialog is needed.
    commands.save();
    EXPECT_EQ(TempFolder::read(empty), "x\r\ny\r\n");
}

// ---- Save and Save as ----

TEST_F(DocumentCommandsTest, SaveOfANamedDocumentWritesAtOnce)
{
    const std::string path = folder.write("named.j", "a\n");
    dialogs.openAnswers = {path};
    commands.open();
    // Captions and checks from the open are reset so only the save's effects are counted.
    titles.clear();
    checks = 0;
    type("b");
    EXPECT_TRUE(commands.save());
    EXPECT_EQ(TempFolder::read(path), "ba\n");
    EXPECT_FALSE(editor.modified());
    EXPECT_EQ(dialogs.saveDialogs, 0);
    EXPECT_TRUE(titles.empty()) << "captions stay";
    EXPECT_EQ(checks, 0);
}

TEST_F(DocumentCommandsTest, FirstSaveAsksForANameSetsTheCaptionsAndStartsACheck)
{
    type("a");
    const std::string path = folder.file("first.j");
    dialogs.saveAnswers = {path};
    EXPECT_TRUE(commands.save());
    EXPECT_EQ(TempFolder::read(path), "a\r\n");
    EXPECT_EQ(commands.fileName(), path);
    EXPECT_FALSE(editor.modified());
    EXPECT_EQ(lastTitle(), (Title{"Quillmere - first.j", "Editor - first.j"}));
    EXPECT_EQ(checks, 1);
}

TEST_F(DocumentCommandsTest, FirstSaveCancelledChangesNothing)
{
    type("a");
    dialogs.saveAnswers = {std::nullopt};
    EXPECT_FALSE(commands.save());
    EXPECT_EQ(commands.fileName(), "Untitled");
    EXPECT_TRUE(editor.modified());
    EXPECT_TRUE(titles.empty());
    EXPECT_EQ(checks, 0);
}

TEST_F(DocumentCommandsTest, SaveAsRenamesWritesAndStartsNoCheck)
{
    const std::string first = folder.write("first.j", "a\n");
    dialogs.openAnswers = {first};
    commands.open();
    checks = 0;
    type("b");
    const std::string second = folder.file("second.j");
    dialogs.saveAnswers = {second};
    commands.saveAs();
    EXPECT_EQ(TempFolder::read(second), "ba\n");
    EXPECT_EQ(TempFolder::read(first), "a\n");
    EXPECT_EQ(commands.fileName(), second);
    EXPECT_FALSE(editor.modified());
    EXPECT_EQ(lastTitle(), (Title{"Quillmere - second.j", "Editor - second.j"}));
    EXPECT_EQ(checks, 0);

    dialogs.saveAnswers = {std::nullopt};
    commands.saveAs();
    EXPECT_EQ(commands.fileName(), second) << "a cancelled Save as changes nothing";
}

TEST_F(DocumentCommandsTest, SavingOverAnExistingFileReplacesIt)
{
    const std::string path = folder.write("existing.j", "a much longer old content\n");
    type("short");
    dialogs.saveAnswers = {path};
    commands.saveAs();
    EXPECT_EQ(TempFolder::read(path), "short\r\n");
}

TEST_F(DocumentCommandsTest, AFailedSaveThroughTheDialogChangesNothing)
{
    type("a");
    // The folder "later" does not exist, so the file cannot be created.
    const std::string path = folder.file("later/doc.j");
    dialogs.saveAnswers = {path};
    try {
        commands.save();
        FAIL() << "no error";
    } catch (const EFileError &error) {
        // The message is the path, a full stop and a newline, then the system's reason.
        EXPECT_STREQ(error.what(), ("Cannot create file " + path + ".\nNo such file or directory").c_str());
    }
    EXPECT_EQ(commands.fileName(), "Untitled");
    EXPECT_TRUE(titles.empty());
    EXPECT_TRUE(editor.modified());
    EXPECT_EQ(checks, 0);

    const std::string chosen = folder.file("doc.j");
    dialogs.saveAnswers = {chosen};
    commands.save();
    // The failed save left the name Untitled, so this Save asks again.
    EXPECT_EQ(dialogs.saveDialogs, 2) << "still untitled, the next Save asks for a name again";
    EXPECT_EQ(TempFolder::read(chosen), "a\r\n");
    EXPECT_EQ(commands.fileName(), chosen);
}

TEST_F(DocumentCommandsTest, SaveAsToAFullDiskLeavesTheDocumentWithItsOwnFile)
{
    const std::string original = folder.write("mine.j", "mine\n");
    dialogs.openAnswers = {original};
    commands.open();
    titles.clear();
    type("more ");

    // The failing place: a full tmpfs where one can be mounted, else a folder that does not exist.
    const test::FullDisk disk(folder.file("disk"));
    std::string failing = folder.file("gone/other.j");
    std::string reason = "No such file or directory";
    if (disk.mounted()) {
        failing = disk.file("other.j");
        reason = "No space left on device";
        disk.fill();
    }
    dialogs.saveAnswers = {failing};
    try {
        commands.saveAs();
        FAIL() << "no error";
    } catch (const EFileError &error) {
        EXPECT_STREQ(error.what(), ("Cannot create file " + failing + ".\n" + reason).c_str());
    }
    // The name, captions and modified flag stay on the document's own file.
    EXPECT_EQ(commands.fileName(), original);
    EXPECT_TRUE(titles.empty()) << "the captions keep the document's own name";
    EXPECT_TRUE(editor.modified());

    commands.save(); // Ctrl+S
    EXPECT_EQ(TempFolder::read(original), "more mine\n");
    // Ctrl+S writes to the document's own file without a dialog; the one dialog counted was Save
    // as.
    EXPECT_EQ(dialogs.saveDialogs, 1);
    EXPECT_FALSE(editor.modified());
}

TEST_F(DocumentCommandsTest, NewAndOpenTellThatTheDocumentWasReplacedBeforeOpenChecks)
{
    std::vector<std::string> events;
    DocumentCommands told(editor, dialogs,
                          {[](const std::string &, const std::string &) {}, [&] { events.push_back("check"); },
                           [&] { events.push_back("replaced"); }});
    told.newDocument();
    dialogs.openAnswers = {folder.write("o.j", "x\n")};
    told.open();
    dialogs.openAnswers = {folder.file("missing.j")};
    EXPECT_THROW(told.open(), EFileError);
    dialogs.saveAnswers = {std::nullopt};
    told.saveAs(); // cancelled
    // New reports a replacement only, and Open reports it before starting its check. A failed open
    // or a cancelled Save as reports neither.
    EXPECT_EQ(events, (std::vector<std::string>{"replaced", "replaced", "check"}));
}

TEST_F(DocumentCommandsTest, AFailedDirectSaveChangesNothing)
{
    const std::string path = folder.write("doc.j", "a\n");
    dialogs.openAnswers = {path};
    commands.open();
    titles.clear();
    type("b");
    std::filesystem::remove(path);
    // A folder at the file's path makes the direct write fail.
    std::filesystem::create_directory(path); // a folder where the file was cannot be written over
    EXPECT_THROW(commands.save(), EFileError);
    EXPECT_EQ(commands.fileName(), path);
    EXPECT_TRUE(editor.modified());
    EXPECT_TRUE(titles.empty());
}

TEST_F(DocumentCommandsTest, TheNamelessStateAsksWithoutANameAndCannotSaveDirectly)
{
    EditorModel nameless;
    // These commands are never given a name, so the document stays nameless.
    DocumentCommands failedStart(nameless, dialogs, {[this](const std::string &w, const std::string &b) { titles.push_back({w, b}); },
                                                     [this] { ++checks; }, {}});
    nameless.typeChar('a');
    dialogs.yesNoAnswers = {false};
    failedStart.newDocument();
    // The nameless document is asked about with an empty name.
    EXPECT_EQ(dialogs.questions.back(), "Do you want to save changes to ?");
    EXPECT_EQ(failedStart.fileName(), "Untitled") << "New leaves the nameless state";

    // A second set of commands over the same model starts nameless too.
    DocumentCommands stillNameless(nameless, dialogs, {[](const std::string &, const std::string &) {}, [] {}, {}});
    nameless.typeChar('b');
    try {
        stillNameless.save();
        FAIL() << "no error";
    } catch (const EFileError &error) {
        // A direct save to the empty name fails with the bare prefix, without a dialog.
        EXPECT_STREQ(error.what(), "Cannot create file ");
    }
    EXPECT_EQ(dialogs.saveDialogs, 0);

    const std::string path = folder.file("rescued.j");
    dialogs.saveAnswers = {path};
    stillNameless.saveAs();
    EXPECT_EQ(stillNameless.fileName(), path);
    // Save as gives the nameless document a name and writes the text with CR LF.
    EXPECT_EQ(TempFolder::read(path), "b\r\n");
}

// ---- Clipboard ----

TEST_F(DocumentCommandsTest, CutCopyAndPasteActOnTheEditorsSelection)
{
    type("one two");
    commands.cut();
    // Cut with no selection neither fills the clipboard nor changes the text.
    EXPECT_FALSE(clipboard.entries().has_value()) << "nothing selected, nothing cut";
    EXPECT_EQ(text(), "one two\r\n");

    // Columns 5 to 8, end not included, select "two".
    editor.setSelection({1, 5}, {1, 8});
    commands.copy();
    ASSERT_TRUE(clipboard.entries().has_value());
    EXPECT_EQ(clipboard.entries()->plainText, "two");
    EXPECT_EQ(text(), "one two\r\n");

    commands.cut();
    EXPECT_EQ(text(), "one\r\n") << "the written line loses its trailing blank";
    editor.undo();
    EXPECT_EQ(text(), "one two\r\n") << "the cut is one undoable step";

    editor.setCaret({1, 1});
    commands.paste();
    // Paste at column 1 puts the clipboard text before "one".
    EXPECT_EQ(text(), "twoone two\r\n");
}

} // namespace
} // namespace qm
