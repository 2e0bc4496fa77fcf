// Tests of the browser's call insertion and the Insert menu's templates on a real editor model.
#include "aids/EditorInsertions.h"

#include "DocumentLines.h"
#include "editor/model/EditorModel.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Lines;
using test::linesOf;

// Runs insertCall, insertTemplate and insertManyIfs on a real EditorModel and compares the whole
// document as lines. Each test loads text and a caret, may set a selection, and makes one
// insertion. expectInsertion then checks the lines, the caret, that no selection is left and that
// the document is marked modified. One undo must then restore the loaded lines with nothing left
// to undo, so every insertion has to be a single undo step. TemplateTest and ManyIfsTest reuse
// this fixture with parameter structs whose PrintTo overloads name each case in failure messages.
class InsertionTest : public testing::Test {
protected:
    void load(std::string_view text, TextPos caret)
    {
        // Loading first and then placing the caret puts the caret in the new text; positions are a
        // line and a column, both counted from 1.
        editor.loadFromBytes(text);
        editor.setCaret(caret);
    }
    // Checks the lines and the caret, then that one undo brings back the text as loaded.
    void expectInsertion(const Lines &lines, TextPos caret, const Lines &before)
    {
        EXPECT_EQ(linesOf(editor), lines);
        EXPECT_EQ(editor.caret(), caret);
        EXPECT_FALSE(editor.hasSelection());
        EXPECT_TRUE(editor.modified());
        editor.undo();
        EXPECT_EQ(linesOf(editor), before);
        // Having nothing further to undo shows the insertion was recorded as exactly one step and
        // that loading itself left no undo entry.
        EXPECT_FALSE(editor.canUndo());
    }
    EditorModel editor;
};

TEST_F(InsertionTest, CallAtTheCaret)
{
    // The caret stands after the two blanks, so the call goes there: 2 blanks plus the 17
    // characters of "call CreateUnit()" put the caret at column 20.
    load("x\n  \n", {2, 3});
    insertCall(editor, "CreateUnit");
    expectInsertion({"x", "  call CreateUnit()"}, {2, 20}, {"x", "  "});
}

TEST_F(InsertionTest, CallFollowsTheSelectionWhichStays)
{
    load("set u = 5", {1, 1});
    // The selection covers the 8 characters "set u = ", which stay in front of the call while the
    // "5" follows it: 8 + 17 + 1 gives caret column 26.
    editor.setSelection({1, 1}, {1, 9});
    insertCall(editor, "CreateUnit");
    expectInsertion({"set u = call CreateUnit()5"}, {1, 26}, {"set u = 5"});
}

TEST_F(InsertionTest, MultiLineSelectionComesBackWithoutTrailingBlanks)
{
    load("a  \nb c  \nd", {1, 1});
    editor.setSelection({1, 1}, {2, 5});
    insertCall(editor, "F");
    expectInsertion({"a", "b c call F()", "d"}, {2, 13}, {"a  ", "b c  ", "d"});
}

TEST_F(InsertionTest, CallBeyondTheLineEndPadsTheLine)
{
    // Column 5 is two columns past the end of "ab", so two blanks fill the gap: 2 + 2 + 8 gives
    // caret column 13.
    load("ab", {1, 5});
    insertCall(editor, "F");
    expectInsertion({"ab  call F()"}, {1, 13}, {"ab"});
}

struct TemplateCase {
    const char *name;
    CodeTemplate which;
    Lines lines;
    TextPos caret;
};

void PrintTo(const TemplateCase &c, std::ostream *out) { *out << c.name; }

class TemplateTest : public InsertionTest, public testing::WithParamInterface<TemplateCase> {};

TEST_P(TemplateTest, LinesAndCaretInAnEmptyLine)
{
    load("", {1, 1});
    insertTemplate(editor, GetParam().which);
    expectInsertion(GetParam().lines, GetParam().caret, {});
}

INSTANTIATE_TEST_SUITE_P(
    Insert, TemplateTest,
    testing::Values(TemplateCase{"Function", CodeTemplate::Function,
                                 {"function templet takes nothing returns nothing", "", "", "endfunction"}, {4, 12}},
                    TemplateCase{"Loop", CodeTemplate::Loop, {"loop", "       exitwhen()", "endloop"}, {3, 8}},
                    TemplateCase{"If", CodeTemplate::If, {"if () then", "", "endif"}, {3, 6}}),
    [](const testing::TestParamInfo<TemplateCase> &info) { return std::string(info.param.name); });

TEST_F(InsertionTest, TemplateFollowsTheSelection)
{
    load("foo", {1, 1});
    editor.setSelection({1, 1}, {1, 4});
    insertTemplate(editor, CodeTemplate::If);
    expectInsertion({"fooif () then", "", "endif"}, {3, 6}, {"foo"});
}

TEST_F(InsertionTest, TemplateSplitsTheLineAtTheCaret)
{
    // The caret splits "ab": "a" leads the first template line and "b" trails the last, with the
    // caret between "endloop" and "b".
    load("ab", {1, 2});
    insertTemplate(editor, CodeTemplate::Loop);
    expectInsertion({"aloop", "       exitwhen()", "endloopb"}, {3, 8}, {"ab"});
}

TEST_F(InsertionTest, OnlyTheFirstTemplateLineIsIndented)
{
    load("    ", {1, 5});
    insertTemplate(editor, CodeTemplate::If);
    expectInsertion({"    if () then", "", "endif"}, {3, 6}, {"    "});
}

struct ManyIfsCase {
    std::optional<std::string_view> answer;
    std::size_t lineCount; // 0: nothing inserted
};

void PrintTo(const ManyIfsCase &c, std::ostream *out) { *out << (c.answer ? '"' + std::string(*c.answer) + '"' : "Cancel"); }

class ManyIfsTest : public InsertionTest, public testing::WithParamInterface<ManyIfsCase> {};

TEST_P(ManyIfsTest, AnswerDecidesTheBranches)
{
    load("x", {1, 2});
    const bool inserted = insertManyIfs(editor, GetParam().answer);
    if (GetParam().lineCount == 0) {
        EXPECT_FALSE(inserted);
        EXPECT_EQ(linesOf(editor), Lines{"x"});
        EXPECT_FALSE(editor.modified());
        EXPECT_FALSE(editor.canUndo());
        return;
    }
    EXPECT_TRUE(inserted);
    const Lines lines = linesOf(editor);
    ASSERT_EQ(lines.size(), GetParam().lineCount);
    EXPECT_EQ(lines.front(), "xif () then");
    EXPECT_EQ(lines.back(), "endif");
    EXPECT_EQ(editor.caret(), (TextPos{static_cast<int>(lines.size()), 6}));
    editor.undo();
    EXPECT_EQ(linesOf(editor), Lines{"x"});
}

// A count n gives 2n + 1 lines: "3" gives 7, "$A" and "0x0A" both give 21, and "1000" gives 2001.
// A leading blank is accepted but a trailing one is not, and zero, negatives, "1001", text, an
// empty answer and Cancel insert nothing.
INSTANTIATE_TEST_SUITE_P(Answers, ManyIfsTest,
                         testing::Values(ManyIfsCase{"3", 7}, ManyIfsCase{"1", 3}, ManyIfsCase{"$A", 21},
                                         ManyIfsCase{"0x0A", 21}, ManyIfsCase{" 2", 5}, ManyIfsCase{"1000", 2001},
                                         ManyIfsCase{"0", 0}, ManyIfsCase{"-2", 0}, ManyIfsCase{"abc", 0},
                                         ManyIfsCase{"3 ", 0}, ManyIfsCase{"", 0}, ManyIfsCase{"1001", 0},
                                         ManyIfsCase{"2147483647", 0}, ManyIfsCase{std::nullopt, 0}));

TEST_F(InsertionTest, ManyIfsLinesInOrder)
{
    load("", {1, 1});
    ASSERT_TRUE(insertManyIfs(editor, "4"));
    EXPECT_EQ(linesOf(editor), (Lines{"if () then", "", "elseif () then", "", "elseif () then", "", "else", "", "endif"}));
}

} // namespace
} // namespace qm
