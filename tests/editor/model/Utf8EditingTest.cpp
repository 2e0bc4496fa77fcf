// Editing a UTF-8 document: no command splits a character, the conversion question, conversion undo, clipboard and file round trips.
#include "ModelTestSupport.h"
#include "editor/model/LineColumns.h"
#include "platform/StringList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <unistd.h>

namespace qm {
namespace {

using C = TSynEditorCommand;
using test::linesOf;
using Lines = std::vector<std::string>;

const std::string kE = "\xC3\xA9";            // e acute, 2 bytes
const std::string kNi = "\xE4\xBD\xA0";       // a wide CJK character, 3 bytes
const std::string kSmile = "\xF0\x9F\x98\x80"; // 4 bytes
const std::string kZhe = "\xD0\x96";          // Cyrillic, 2 bytes
const std::string kAcute = "\xCC\x81";        // a combining acute accent, drawn on the letter before it
const std::string kThai = "\xE0\xB8\x81\xE0\xB8\xB1\xE0\xB9\x88"; // a Thai letter with a vowel and a tone mark

// characterStart moves a column back to the start of the character it falls in. A position is on a
// boundary exactly when this leaves it unchanged.
bool onBoundary(const EditorModel &model, TextPos pos)
{
    return characterStart(model.line(pos.line), pos.column, TextEncoding::Utf8) == pos.column;
}

// saveToBytes gives the whole document in its stored encoding, which is what the UTF-8 check runs
// over.
std::string allText(const EditorModel &model) { return model.saveToBytes(); }

// Every caret motion and deletion, from every column of every line (a column inside a character too,
// which the model snaps): the caret and the selection's ends stay on character starts and the text
// stays valid UTF-8.
TEST(Utf8Editing, NoCommandSplitsACharacter)
{
    // Four lines mix one- to four-byte characters, a tab, a letter with two combining marks and a
    // Thai cluster. Columns 1 to 16 reach past the end of the shorter lines too.
    const std::string text = "a" + kE + kNi + " " + kSmile + "b\n" + kZhe + kZhe + " x" + kNi + "\n\t" + kNi + "y\n" +
                             "e" + kAcute + kAcute + "x" + kThai + "\n";
    const C commands[] = {C::ecLeft, C::ecRight, C::ecUp, C::ecDown, C::ecWordLeft, C::ecWordRight,
                          C::ecSelLeft, C::ecSelRight, C::ecSelUp, C::ecSelDown, C::ecSelWordLeft,
                          C::ecSelWordRight, C::ecLineStart, C::ecLineEnd, C::ecPageUp, C::ecPageDown,
                          C::ecDeleteChar, C::ecDeleteLastChar, C::ecDeleteWord, C::ecDeleteLastWord,
                          C::ecDeleteEOL, C::ecShiftTab, C::ecTab};
    // Each command runs twice on a fresh document, so the second run starts from wherever the
    // first one stopped and still has to land on a boundary.
    for (const C command : commands) {
        for (int line = 1; line <= 4; ++line) {
            for (int column = 1; column <= 16; ++column) {
                EditorModel model;
                model.loadFromBytes(text);
                ASSERT_EQ(model.encoding(), TextEncoding::Utf8);
                // A page of two lines is shorter than the four-line text, so page up and page down
                // have lines to move over.
                model.setVisibleLineCount(2);
                model.setCaret({line, column});
                // setCaret must already snap a column inside a character, before any command runs.
                ASSERT_TRUE(onBoundary(model, model.caret())) << line << ':' << column;
                model.execute(command);
                model.execute(command);
                const std::string where = "command " + std::to_string(static_cast<int>(command)) + " from " +
                                          std::to_string(line) + ":" + std::to_string(column);
                EXPECT_TRUE(onBoundary(model, model.caret())) << where;
                EXPECT_TRUE(onBoundary(model, model.selectionBegin())) << where;
                EXPECT_TRUE(onBoundary(model, model.selectionEnd())) << where;
                EXPECT_TRUE(isValidUtf8(allText(model))) << where;
            }
        }
    }
}

// One command, the column the caret starts at, and the column it must end at. The name is printed
// when a case fails.
struct StepCase {
    const char *name;
    C command;
    int fromColumn;
    int toColumn;
};

// Each case from a fresh document holding `line`.
void expectSteps(const std::string &line, std::span<const StepCase> cases)
{
    for (const auto &c : cases) {
        EditorModel model;
        model.loadFromBytes(line);
        model.setCaret({1, c.fromColumn});
        model.execute(c.command);
        EXPECT_EQ(model.caret().column, c.toColumn) << c.name;
    }
}

TEST(Utf8Editing, StepsMoveByWholeCharacters)
{
    // Columns:  a=1  e-acute=2..3  ni=4..6  space=7  smile=8..11  b=12  end=13
    const std::string line = "a" + kE + kNi + " " + kSmile + "b";
    // Right from column 2 skips both bytes of the e acute (2..3) and stops at 4. Right from 8
    // skips four bytes to 12. Past the end at 13, the caret moves one column at a time, to 14 and
    // back to 13.
    const StepCase cases[] = {
        {"right over a two-byte character", C::ecRight, 2, 4},
        {"right over a wide character", C::ecRight, 4, 7},
        {"right over a four-byte character", C::ecRight, 8, 12},
        {"left over a four-byte character", C::ecLeft, 12, 8},
        {"left over a wide character", C::ecLeft, 7, 4},
        {"right past the end steps one column", C::ecRight, 13, 14},
        {"left back from past the end", C::ecLeft, 14, 13},
        {"word right treats letters of other scripts as a word", C::ecWordRight, 1, 8},
        {"word left to the start of the word", C::ecWordLeft, 13, 8},
    };
    expectSteps(line, cases);
}

TEST(Utf8Editing, ALetterWithItsCombiningMarksIsOneCharacter)
{
    // Columns: e=1 acute=2..3 acute=4..5 x=6 Thai letter=7..9 vowel=10..12 tone=13..15 end=16
    const std::string line = "e" + kAcute + kAcute + "x" + kThai;
    const StepCase steps[] = {
        {"right over a letter and both its marks", C::ecRight, 1, 6},
        {"left back over them", C::ecLeft, 6, 1},
        {"right over a Thai letter with its vowel and tone", C::ecRight, 7, 16},
        {"left back to the Thai letter", C::ecLeft, 16, 7},
    };
    expectSteps(line, steps);
    EditorModel model;
    model.loadFromBytes(line);
    model.setCaret({1, 4}); // between the two marks: snaps to the letter
    EXPECT_EQ(model.caret().column, 1);
    // From column 1, one delete removes the "e" and both marks, five bytes in all.
    model.execute(C::ecDeleteChar);
    EXPECT_EQ(linesOf(model), Lines{"x" + kThai});
    // After that delete the Thai cluster fills columns 2..10, so column 11 is the line end. One
    // backspace removes all nine bytes of the cluster.
    model.setCaret({1, 11});
    model.execute(C::ecDeleteLastChar);
    EXPECT_EQ(linesOf(model), Lines{"x"});
    // Marks take no cell: the line shows as three cells.
    model.loadFromBytes(line);
    // The "e" with its marks, the "x" and the Thai cluster take one cell each, so the end at byte
    // column 16 is display column 4. Display columns 2 and 3 map back to the "x" at 6 and the Thai
    // letter at 7.
    EXPECT_EQ(model.displayColumn({1, 16}), 4);
    EXPECT_EQ(model.positionAtDisplay(1, 2).column, 6);
    EXPECT_EQ(model.positionAtDisplay(1, 3).column, 7);
}

TEST(Utf8Editing, DeletionTakesWholeCharactersAndACaretInsideOneSnapsToItsStart)
{
    EditorModel model;
    model.loadFromBytes("a" + kNi + "b");
    model.setCaret({1, 3}); // inside the wide character
    EXPECT_EQ(model.caret().column, 2);
    model.execute(C::ecDeleteChar);
    EXPECT_EQ(linesOf(model), Lines{"ab"});
    // The four-byte character fills columns 2..5. A backspace from 6 removes all four bytes and
    // leaves the caret at 2.
    model.loadFromBytes("a" + kSmile + "b");
    model.setCaret({1, 6});
    model.execute(C::ecDeleteLastChar);
    EXPECT_EQ(linesOf(model), Lines{"ab"});
    EXPECT_EQ(model.caret().column, 2);
}

TEST(Utf8Editing, UpAndDownKeepTheDisplayColumn)
{
    EditorModel model;
    model.loadFromBytes(kNi + kNi + "x\nabcde\n");
    model.setCaret({1, 7}); // after two wide characters: display column 5
    // In the ASCII line below, display column 5 is also byte column 5. Moving back up finds byte
    // column 7 again from that display column.
    model.execute(C::ecDown);
    EXPECT_EQ(model.caret(), (TextPos{2, 5}));
    model.execute(C::ecUp);
    EXPECT_EQ(model.caret(), (TextPos{1, 7}));
}

TEST(Utf8Editing, ColumnSelectionIsARectangleOfCells)
{
    EditorModel model;
    model.loadFromBytes("abcdef\n" + kNi + kNi + kNi + "\n");
    model.setSelectionMode(TSynSelectionMode::smColumn);
    // The rectangle spans display columns 3 up to 5. That is "cd" on the first line and exactly
    // the second wide character below it. The selected lines are joined with CRLF.
    model.setSelection({1, 3}, {2, 7}); // cells 2..4 on the first line, the second wide character below
    EXPECT_EQ(model.selectedText(), "cd\r\n" + kNi);
    model.execute(C::ecDeleteLastChar); // deletes the selection
    EXPECT_EQ(linesOf(model), (Lines{"abef", kNi + kNi}));
    EXPECT_TRUE(isValidUtf8(allText(model)));
}

TEST(Utf8Editing, OverwriteReplacesAWholeCharacter)
{
    EditorModel model;
    model.loadFromBytes(kNi + "b");
    // In overwrite mode a typed character replaces a whole character. The one-byte "x" takes the
    // place of all three bytes of the wide character, and the two-byte one replaces "b".
    model.setInsertMode(false);
    EXPECT_TRUE(model.typeText("x", TextEncoding::Utf8));
    EXPECT_EQ(linesOf(model), Lines{"xb"});
    EXPECT_TRUE(model.typeText(kZhe, TextEncoding::Utf8));
    EXPECT_EQ(linesOf(model), Lines{"x" + kZhe});
}

// ---- The conversion question ----

struct Asked {
    // Counts how often the model asks, and holds the fixed answer it is given each time.
    int times = 0;
    bool answer = false;
};

void askThrough(EditorModel &model, Asked &asked)
{
    // The lambda captures `asked` by reference, so `asked` must outlive every call the model makes
    // through it.
    model.setEncodingQuestion([&asked] {
        ++asked.times;
        return asked.answer;
    });
}

TEST(EncodingQuestion, TextWindows1252CanStoreGoesInWithoutAQuestion)
{
    EditorModel model;
    Asked asked;
    askThrough(model, asked);
    // These bytes aren't valid UTF-8, so the document loads as Windows-1252. Text that encoding
    // can hold is stored in it without a question.
    model.loadFromBytes("x\xE9\n");
    EXPECT_TRUE(model.typeText(kE + "\xE2\x82\xAC", TextEncoding::Utf8)); // e acute and the euro sign
    EXPECT_EQ(asked.times, 0);
    // The typed text went in at column 1, converted into the document's encoding, and the document
    // kept that encoding.
    EXPECT_EQ(linesOf(model), Lines{"\xE9\x80x\xE9"});
    EXPECT_EQ(model.encoding(), TextEncoding::Windows1252);
}

TEST(EncodingQuestion, NoInsertsNothingAndLeavesTheDocument)
{
    EditorModel model;
    Asked asked;
    askThrough(model, asked);
    model.loadFromBytes("caf\xE9\n");
    // The paste and the typed text each carry characters the document's encoding can't hold. The
    // answer is no, so neither is inserted.
    model.paste(ClipboardText{"\xD0\x9F\xD1\x80\xD0\xB8 " + kNi, TSynSelectionMode::smNormal, TextEncoding::Utf8});
    EXPECT_FALSE(model.typeText(kNi, TextEncoding::Utf8));
    EXPECT_EQ(asked.times, 2); // once for each text
    EXPECT_EQ(linesOf(model), Lines{"caf\xE9"});
    EXPECT_EQ(model.encoding(), TextEncoding::Windows1252);
    // Nothing was inserted, so no step was recorded and the flag stays clear.
    EXPECT_FALSE(model.modified());
    EXPECT_FALSE(model.canUndo());
}

TEST(EncodingQuestion, YesConvertsAsOneUndoStepThenInserts)
{
    EditorModel model;
    Asked asked{0, true};
    askThrough(model, asked);
    model.loadFromBytes("caf\xE9 \x80\nplain\n");
    // In Windows-1252 the e acute is the single byte at column 4, so column 5 follows it. After
    // conversion it takes two bytes and the caret is at 6. The 2 + 3 pasted bytes then leave it at
    // 11.
    model.setCaret({1, 5}); // after the e acute
    model.paste(ClipboardText{"\xD0\x9F" + kNi, TSynSelectionMode::smNormal, TextEncoding::Utf8});
    EXPECT_EQ(asked.times, 1);
    EXPECT_EQ(model.encoding(), TextEncoding::Utf8);
    EXPECT_EQ(linesOf(model), (Lines{"caf" + kE + "\xD0\x9F" + kNi + " \xE2\x82\xAC", "plain"}));
    EXPECT_EQ(model.caret(), (TextPos{1, 11}));
    EXPECT_TRUE(model.modified());

    model.undo(); // the paste
    EXPECT_EQ(linesOf(model), (Lines{"caf" + kE + " \xE2\x82\xAC", "plain"}));
    EXPECT_EQ(model.encoding(), TextEncoding::Utf8);
    // The conversion is an undo step of its own. Undoing it brings back the loaded bytes, the
    // encoding and caret 5, so the flag clears again.
    model.undo(); // the conversion
    EXPECT_EQ(linesOf(model), (Lines{"caf\xE9 \x80", "plain"}));
    EXPECT_EQ(model.encoding(), TextEncoding::Windows1252);
    EXPECT_EQ(model.caret(), (TextPos{1, 5}));
    EXPECT_FALSE(model.modified());
    model.redo();
    EXPECT_EQ(model.encoding(), TextEncoding::Utf8);
    EXPECT_TRUE(model.modified());
}

TEST(EncodingQuestion, ClipboardTextFromAWindows1252DocumentPastesIntoUtf8)
{
    // Both models share one clipboard. What is copied from the Windows-1252 document is converted
    // on paste into the UTF-8 one.
    MemoryClipboard clipboard;
    EditorModel source;
    source.setClipboard(&clipboard);
    source.loadFromBytes("\xE9t\xE9\n");
    source.execute(C::ecSelectAll);
    source.execute(C::ecCopy);

    EditorModel target;
    target.setClipboard(&clipboard);
    target.loadFromBytes(kNi + "\n");
    // Column 4 follows the three-byte character, so the pasted text lands after it.
    target.setCaret({1, 4});
    target.execute(C::ecPaste);
    EXPECT_EQ(linesOf(target), Lines{kNi + kE + "t" + kE});
}

// ---- Files ----

class Utf8Files : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test runs that happen at the same time from using one
        // directory.
        dir = std::filesystem::temp_directory_path() / ("qm-utf8-files-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string &bytes)
    {
        // Every call writes to the same file name and replaces what the last call left.
        const std::string path = (dir / "f.j").string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::filesystem::path dir;
};

TEST_F(Utf8Files, OpenAndSaveKeepEveryByteInBothEncodings)
{
    const struct {
        const char *name;
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {"UTF-8", "// \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 " + kNi + "\r\ncall f(\"" + kSmile + "\")\r\n", TextEncoding::Utf8},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFlocal x\n", TextEncoding::Utf8},
        {"near-UTF-8 with one stray byte", "// \xD0\x9F\xD1\x80 \xFF " + kNi + "\n", TextEncoding::Windows1252},
        {"Windows-1252", "// caf\xE9 \x80 \x81\n", TextEncoding::Windows1252},
        {"a zero byte", std::string("a\0", 2) + kNi + "\n", TextEncoding::Utf8},
    };
    for (const auto &c : cases) {
        const std::string path = write(c.bytes);
        // Chunks of 1 and 2 bytes split multi-byte characters, the byte-order mark and CRLF pairs
        // across reads. Each case must also load the same with the normal chunk size.
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{2}, EditorModel::kFileChunkBytes}) {
            EditorModel model;
            model.loadFromFile(path, chunk);
            EXPECT_EQ(model.encoding(), c.encoding) << c.name;
            // Saving back must give the same bytes, including the byte-order mark, CRLF, the stray
            // byte and the zero byte.
            model.saveToFile(path);
            EXPECT_EQ(readFileBytes(path), c.bytes) << c.name;
        }
    }
}

TEST_F(Utf8Files, ReopeningAsUtf8RefusesInvalidBytesAndKeepsTheDocument)
{
    const std::string path = write("caf\xE9\n");
    EditorModel model;
    model.loadFromBytes(kNi + "\n");
    // Forcing UTF-8 on bytes that aren't valid UTF-8 throws EFileError and leaves the loaded
    // document as it was.
    EXPECT_THROW(model.loadFromFile(path, EditorModel::kFileChunkBytes, TextEncoding::Utf8), EFileError);
    EXPECT_EQ(linesOf(model), Lines{kNi});
    // Forcing Windows-1252 on valid UTF-8 is accepted, and each line keeps the same bytes.
    model.loadFromFile(write(kNi + "\n"), EditorModel::kFileChunkBytes, TextEncoding::Windows1252);
    EXPECT_EQ(model.encoding(), TextEncoding::Windows1252);
    EXPECT_EQ(linesOf(model), Lines{kNi});
}

} // namespace
} // namespace qm

namespace qm {
namespace {

// Long lines answer display columns from the last answer while the text stays: edits, undo and other
// lines must never see a stale one.
TEST(Utf8Editing, DisplayColumnsOfALongLineFollowEveryChange)
{
    std::string longLine;
    // The characters cycle three bytes, two bytes, one byte. 1000 groups make 6000 bytes and 4000
    // cells per line.
    for (int i = 0; i < 3000; ++i) longLine += (i % 3 == 0 ? kNi : i % 3 == 1 ? kZhe : std::string("a"));
    EditorModel model;
    model.loadFromBytes(longLine + "\n" + longLine + "\n");
    // Counts from the start of the line every time, with nothing remembered, as the reference for
    // the model's answers.
    const auto expected = [&](TextPos pos) { return displayColumnOf(model.line(pos.line), pos.column, TextEncoding::Utf8); };
    // The probes jump forward and back, switch to the other line, go past the end (6004) and land
    // inside a character (5990 is the second byte of a wide one).
    const TextPos probes[] = {{1, 1}, {1, 601}, {1, 3001}, {1, 2998}, {1, 2995}, {1, 601},
                              {2, 3001}, {1, 6001}, {1, 6004}, {1, 6000}, {1, 5990}};
    for (const TextPos pos : probes) EXPECT_EQ(model.displayColumn(pos), expected(pos));
    model.setCaret({1, 4}); // after the first wide character
    model.typeText(kNi, TextEncoding::Utf8);
    for (const TextPos pos : probes) EXPECT_EQ(model.displayColumn(pos), expected(pos)) << "after typing";
    model.undo();
    for (const TextPos pos : probes) EXPECT_EQ(model.displayColumn(pos), expected(pos)) << "after undo";
    // An edit after the last place asked about keeps what is known before it; one before it does not.
    EXPECT_EQ(model.displayColumn({1, 3001}), expected({1, 3001}));
    // Each round types at, after, or before the last place asked about (3001), deletes the tab's
    // neighbour, and undoes both steps. So every round starts from the same text.
    for (const TextPos at : {TextPos{1, 4501}, TextPos{1, 3001}, TextPos{1, 3007}, TextPos{1, 1}}) {
        model.setCaret(at);
        model.typeText(kNi + "\t" + kZhe, TextEncoding::Utf8);
        for (const TextPos pos : probes) EXPECT_EQ(model.displayColumn(pos), expected(pos)) << "after typing at " << at.column;
        model.execute(TSynEditorCommand::ecDeleteLastChar);
        for (const TextPos pos : probes) EXPECT_EQ(model.displayColumn(pos), expected(pos)) << "after deleting at " << at.column;
        model.undo();
        model.undo();
    }
    // 500 groups of a wide, a Cyrillic and an ASCII character (6 bytes, 4 cells) before byte 3001.
    EXPECT_EQ(model.displayColumn({1, 3001}), 2001);
    // The line ends at byte column 6001, display column 4001. Past the end each column counts as
    // one cell, so 6004 gives 4004.
    EXPECT_EQ(model.displayColumn({1, 6004}), 4004) << "three columns past the end";
}

} // namespace
} // namespace qm
