// Replace All: the text it leaves (UTF-8 text kept valid), one undo step, the modified flag, the caret, ranges, groups and large documents.
#include "SearchTestSupport.h"

#include "editor/search/ReplaceAll.h"

#include <string>

namespace qm {
namespace {

using testing::flags;
using testing::modelWith;
using testing::mustCompile;

// One document, pattern and replacement, with the bytes and replacement count expected afterwards.
// The options string is the letters passed to flags.
struct ReplaceCase {
    const char *name;
    std::string text;
    std::string pattern;
    const char *options;
    std::string replacement;
    std::string expected;
    int count;
};

class ReplaceAllTable : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllTable, LeavesTheExpectedTextAndUndoRestoresIt)
{
    const ReplaceCase &c = GetParam();
    auto model = modelWith(c.text);
    // The bytes before the replace are kept, so the undo can be checked against them.
    const std::string before = model->saveToBytes();
    const auto result = replaceAll(*model, *mustCompile(c.pattern, flags(c.options)), c.replacement);
    EXPECT_EQ(result.replaced, c.count);
    EXPECT_EQ(model->saveToBytes(), c.expected);
    // Matches and their groups are whole characters: UTF-8 text stays UTF-8.
    if (isValidUtf8(c.text)) {
        EXPECT_TRUE(isValidUtf8(model->saveToBytes()));
    }
    // The whole replace is a single undo step. Undoing it returns to the loaded text, so the flag
    // clears.
    model->undo();
    EXPECT_EQ(model->saveToBytes(), before);
    EXPECT_FALSE(model->modified());
}

// "x*" on "ab" matches empty before "a", between the letters and after "b", giving "-a-b-". "$0"
// is the whole match and "$1", "$2" are groups. Without "c", "xx" matches "XX". Replacing "foo"
// with a space leaves "a  ", which is trimmed to "a", while lines with no match keep their
// trailing blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceAllTable,
    ::testing::Values(
        ReplaceCase{"PlainEveryLine", "a foo\nfoo b foo\nc\n", "foo", "", "bar", "a bar\nbar b bar\nc\n", 3},
        ReplaceCase{"Shorter", "aXXb\nXX\n", "xx", "", "", "ab\n\n", 2},
        ReplaceCase{"WholeWordOnly", "i ii i_i i\n", "i", "w", "k", "k ii i_i k\n", 2},
        ReplaceCase{"RegexGroups", "call F(1)\ncall G(2)\n", "call (\\w)\\((\\d)\\)", "r", "$1 $2 $0",
                    "F 1 call F(1)\nG 2 call G(2)\n", 2},
        ReplaceCase{"RegexEmptyMatchAtEveryLineStart", "a\n\nb\n", "^", "r", "> ", "> a\n>\n> b\n", 3},
        ReplaceCase{"RegexEmptyMatchesBetweenBytes", "ab\n", "x*", "r", "-", "-a-b-\n", 3},
        ReplaceCase{"KeepsUntouchedLinesTrailingBlanks", "foo\nkeep  \nfoo\n", "foo", "", "x", "x\nkeep  \nx\n", 2},
        ReplaceCase{"LinesItWritesAreTrimmed", "a foo\n", "foo", "", " ", "a\n", 1},
        ReplaceCase{"Utf8EmptyMatchesBetweenCharacters", "你é\n", "x*", "ru", "-", "-你-é-\n", 3},
        ReplaceCase{"Utf8EveryCharacterByDot", "你é\n", ".", "ru", "[$0]", "[你][é]\n", 2},
        ReplaceCase{"Utf8CaselessCyrillic", "Привет ПРИВЕТ\n", "привет", "u", "мир", "мир мир\n", 2},
        ReplaceCase{"Utf8GroupsSwapWords", "ключ=значение\n", "(\\w+)=(\\w+)", "ru", "$2=$1", "значение=ключ\n", 1},
        ReplaceCase{"Utf8WholeWordOnly", "дом домик дом\n", "дом", "wu", "изба", "изба домик изба\n", 2},
        ReplaceCase{"Utf8StrayByteStaysAsItWas", "a\xFF" "a\n", "a", "u", "б", "б\xFF" "б\n", 2}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReplaceAll, NoMatchMakesNoStepAndKeepsTheFlag)
{
    auto model = modelWith("abc\n");
    // No match means no undo step, and the flag stays as it was.
    const auto result = replaceAll(*model, *mustCompile("zz", {}), "y");
    EXPECT_EQ(result.replaced, 0);
    EXPECT_FALSE(model->canUndo());
    EXPECT_FALSE(model->modified());
}

TEST(ReplaceAll, OneUndoStepCaretStaysAndRedoRepeats)
{
    auto model = modelWith("foo foo\nfoo\nfoo\n");
    // Column 6 is inside the second "foo" (5..7). The first "foo" grows by three bytes, so the
    // caret moves to 9.
    model->setCaret({1, 6}); // in the second foo
    replaceAll(*model, *mustCompile("foo", {}), "longer");
    EXPECT_EQ(model->line(1), "longer longer");
    EXPECT_EQ(model->caret(), (TextPos{1, 9})); // moved by the replacement before it, still in the word
    EXPECT_TRUE(model->modified());
    model->undo();
    EXPECT_EQ(model->saveToBytes(), "foo foo\nfoo\nfoo\n");
    EXPECT_EQ(model->caret(), (TextPos{1, 6}));
    EXPECT_FALSE(model->canUndo());
    model->redo();
    EXPECT_EQ(model->line(3), "longer");
}

TEST(ReplaceAll, InsideARangeOnlyAndTheSelectionStays)
{
    auto model = modelWith("x x\nx x\nx x\n");
    model->setSelection({1, 3}, {3, 2});
    // Matches count only when they begin inside 1:3..3:2: at 1:3, 2:1, 2:3 and 3:1. The "x" before
    // the end becomes "yy", so the selection's end moves from 3:2 to 3:3.
    const auto result = replaceAll(*model, *mustCompile("x", {}), "yy", std::pair{TextPos{1, 3}, TextPos{3, 2}});
    EXPECT_EQ(result.replaced, 4);
    EXPECT_EQ(model->saveToBytes(), "x yy\nyy yy\nyy x\n");
    EXPECT_EQ(model->selectionBegin(), (TextPos{1, 3}));
    EXPECT_EQ(model->selectionEnd(), (TextPos{3, 3}));
}

TEST(ReplaceAll, ManyMatchesOverManyRunsInOneStep)
{
    std::string text;
    for (int i = 0; i < 5000; ++i) text += (i % 3 == 0 ? "call Foo()  " : "set x = 1  ") + std::string("\n");
    auto model = modelWith(text);
    const std::string before = model->saveToBytes();
    const auto result = replaceAll(*model, *mustCompile("Foo", flags("c")), "Bar");
    EXPECT_EQ(result.replaced, 1667);
    EXPECT_EQ(model->line(1), "call Bar()");
    EXPECT_EQ(model->line(2), "set x = 1  "); // lines between are written back only when unchanged by it
    model->undo();
    EXPECT_EQ(model->saveToBytes(), before);
    EXPECT_FALSE(model->canUndo());
}

TEST(ReplaceAll, RefusesALineBreakInTheReplacement)
{
    auto model = modelWith("a\n");
    // A line break in the replacement is reported as a problem, and replaceAll then makes no
    // change.
    EXPECT_TRUE(replacementProblem("x\ny"));
    EXPECT_EQ(replaceAll(*model, *mustCompile("a", {}), "x\ny").replaced, 0);
    EXPECT_EQ(model->line(1), "a");
}

TEST(ReplaceAll, ReadOnlyChangesNothing)
{
    auto model = modelWith("a\n");
    // A read-only document reports zero replacements and keeps its text.
    model->setReadOnly(true);
    EXPECT_EQ(replaceAll(*model, *mustCompile("a", {}), "b").replaced, 0);
    EXPECT_EQ(model->line(1), "a");
}

} // namespace
} // namespace qm
