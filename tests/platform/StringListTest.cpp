// The string list: line splitting, file loading, sorted mode and list errors.
#include "platform/StringList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace qm {
namespace {

using Lines = std::vector<std::string>;

// Raw file bytes and the lines splitTextLines must cut them into.
struct SplitCase {
    std::string bytes;
    Lines lines;
};

// Keeps the test list readable: a case prints as its line count, not as raw bytes.
void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.lines.size() << " lines"; }

class SplitTextLinesTest : public ::testing::TestWithParam<SplitCase> {};

// A trailing break adds no empty line. LF then CR counts as two breaks and only CR LF as one, so
// "a\n\rb" gives an empty middle line. A NUL byte ends the text: "ab\0cd\ne" yields only "ab".
TEST_P(SplitTextLinesTest, SplitsAtEveryBreakStyle) { EXPECT_EQ(splitTextLines(GetParam().bytes), GetParam().lines); }

// Names the cases by their index; the bytes themselves hold characters a test name cannot.
INSTANTIATE_TEST_SUITE_P(
    Breaks, SplitTextLinesTest,
    ::testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}}, SplitCase{"a\n", {"a"}}, SplitCase{"a\r\n", {"a"}},
                      SplitCase{"a\r", {"a"}}, SplitCase{"a\nb", {"a", "b"}}, SplitCase{"a\rb", {"a", "b"}},
                      SplitCase{"a\r\nb\r\n", {"a", "b"}}, SplitCase{"a\n\rb", {"a", "", "b"}},
                      SplitCase{"\n", {""}}, SplitCase{"\n\n", {"", ""}}, SplitCase{"a\n\n", {"a", ""}},
                      SplitCase{std::string("ab\0cd\ne", 7), {"ab"}}, SplitCase{std::string("\0x", 2), {}}),
    [](const ::testing::TestParamInfo<SplitCase> &info) { return "case" + std::to_string(info.index); });

TEST(StringList, LoadFromMissingFileNamesThePath)
{
    TStringList list;
    try {
        list.loadFromFile("/nonexistent/Func.dat");
        FAIL() << "expected an error";
    } catch (const EFileError &e) {
        // The message is "Cannot open file " followed by the path exactly as given.
        EXPECT_STREQ(e.what(), "Cannot open file /nonexistent/Func.dat");
    }
}

// The file is written in binary so CR LF reaches it untranslated. Loading replaces the earlier
// "old" entry, and the byte 0xff survives inside a line.
TEST(StringList, LoadFromFileReadsBytesWhole)
{
    const std::string path = ::testing::TempDir() + "stringlist.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << "one\r\ntwo\n\rthree\xff";
    }
    TStringList list;
    list.add("old");
    list.loadFromFile(path);
    EXPECT_EQ(list.items(), (Lines{"one", "two", "", "three\xff"}));
    std::remove(path.c_str());
}

// In sorted mode add returns where the string landed: "Bar" goes to 0 and pushes "foo" to 1. The
// case-insensitive duplicate "FOO" is dropped with -1, and indexOf ignores case too.
TEST(StringList, SortedModeIgnoresCaseInsensitiveDuplicates)
{
    TStringList list(true, TStringList::Duplicates::Ignore);
    EXPECT_EQ(list.add("foo"), 0);
    EXPECT_EQ(list.add("Bar"), 0);
    EXPECT_EQ(list.add("FOO"), -1);
    EXPECT_EQ(list.items(), (Lines{"Bar", "foo"}));
    EXPECT_EQ(list.indexOf("BAR"), 0);
    EXPECT_EQ(list.indexOf("baz"), -1);
}

// With Duplicates::Error a case-insensitive duplicate throws the message checked here.
TEST(StringList, ListErrorsCarryTheirMessages)
{
    TStringList sorted(true, TStringList::Duplicates::Error);
    sorted.add("a");
    EXPECT_THROW(
        {
            try {
                sorted.add("A");
            } catch (const EStringListError &e) {
                EXPECT_STREQ(e.what(), "String list does not allow duplicates");
                throw;
            }
        },
        EStringListError);
    // set on a sorted list throws as well.
    EXPECT_THROW(sorted.set(0, "b"), EStringListError);
    TStringList plain;
    try {
        plain.remove(0);
        FAIL();
    } catch (const EStringListError &e) {
        // remove on an empty list reports the bad index in parentheses.
        EXPECT_STREQ(e.what(), "List index out of bounds (0)");
    }
}

// A plain list keeps insertion order and duplicates. text() ends every line with CR LF, the last
// included.
TEST(StringList, PlainListKeepsOrderAndDuplicates)
{
    TStringList list;
    list.add("b");
    list.add("a");
    list.add("b");
    EXPECT_EQ(list.items(), (Lines{"b", "a", "b"}));
    EXPECT_EQ(list.text(), "b\r\na\r\nb\r\n");
}

} // namespace
} // namespace qm
