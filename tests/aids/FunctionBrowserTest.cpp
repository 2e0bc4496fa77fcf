// Tests of the function browser's filter, Func.dat loading and call text.
#include "aids/FunctionBrowser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace qm {
namespace {

using Entries = std::vector<std::string>;

// Checks filterFunctionList, callInsertText, funcDatPath and loadFunctionList, the parts behind
// the function browser. listOf turns a vector of strings into a TStringList so the filter table
// can state its lists inline, and FilterTest compares each filtered result with the expected
// entries in list order. FuncDatFileTest writes raw bytes to a temporary file, loads it into a
// TStringList, compares items(), and removes the file after each test.
TStringList listOf(const Entries &entries)
{
    TStringList list;
    list.assign(entries);
    return list;
}

struct FilterCase {
    const char *name;
    Entries functionList;
    std::string search;
    Entries shown;
};

void PrintTo(const FilterCase &c, std::ostream *out) { *out << c.name; }

class FilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterTest, ShowsMatchingEntriesInListOrder)
{
    const FilterCase &c = GetParam();
    EXPECT_EQ(filterFunctionList(listOf(c.functionList), c.search), c.shown);
}

// Holds an empty entry, a repeated name and an entry with a space, so the cases can show blanks
// and duplicates surviving and spaces being matched.
const Entries kSample = {"CreateUnit", "", "UNITID", "GetUnitX", "CreateUnit", "Trigger Sleep", "Foo"};

// Together the cases show plain substring matching, with ASCII letters compared without case, no
// trimming of the search, no wildcards, and bytes above ASCII matching only the same bytes.
INSTANTIATE_TEST_SUITE_P(
    Browser, FilterTest,
    testing::Values(
        FilterCase{"EmptySearchShowsEverythingWithBlanksAndDuplicates", kSample, "", kSample},
        FilterCase{"AsciiCaseIgnoredAndMatchAnywhere", kSample, "unit", {"CreateUnit", "UNITID", "GetUnitX", "CreateUnit"}},
        FilterCase{"UpperCaseSearch", kSample, "GETU", {"GetUnitX"}},
        FilterCase{"SingleSpaceIsNotTrimmed", kSample, " ", {"Trigger Sleep"}},
        FilterCase{"TrailingSpaceIsPartOfTheText", kSample, "Foo ", {}},
        FilterCase{"LeadingSpaceIsPartOfTheText", kSample, " Sleep", {"Trigger Sleep"}},
        FilterCase{"EmptyEntryNeverMatchesText", {"", "a"}, "a", {"a"}},
        FilterCase{"NoWildcards", {"A*B", "AxB"}, "*", {"A*B"}},
        FilterCase{"AccentedCapitalDoesNotFoldToSmall", {"\xC9T\xC9", "\xE9t\xE9"}, "\xE9", {"\xE9t\xE9"}},
        FilterCase{"AccentedLetterMatchesItself", {"\xC9T\xC9", "\xE9t\xE9"}, "\xC9t", {"\xC9T\xC9"}},
        FilterCase{"BytesAboveAsciiAreNotFoldedIntoLetters", {"a", "\xC1"}, "\xE1", {}},
        FilterCase{"NothingLoadedFindsNothing", {}, "x", {}},
        FilterCase{"SearchLongerThanEntry", {"Or"}, "Order", {}}),
    [](const testing::TestParamInfo<FilterCase> &info) { return std::string(info.param.name); });

TEST(CallInsertText, SelectedTextStaysInFrontOfTheCall)
{
    // The selected text is kept byte for byte, line break and trailing blanks included, and "call
    // NAME()" follows it.
    EXPECT_EQ(callInsertText("", "CreateUnit"), "call CreateUnit()");
    EXPECT_EQ(callInsertText("set u = ", "CreateUnit"), "set u = call CreateUnit()");
    EXPECT_EQ(callInsertText("a\r\nb  ", "X"), "a\r\nb  call X()");
    // The whole line is the name, whatever it holds.
    EXPECT_EQ(callInsertText("", " odd name "), "call  odd name ()");
}

TEST(FuncDatPath, AppendsTheFileNameToTheProgramFolder)
{
    EXPECT_EQ(funcDatPath("/opt/quillmere/bin/"), "/opt/quillmere/bin/Func.dat");
}

class FuncDatFileTest : public testing::Test {
protected:
    void write(const std::string &bytes)
    {
        // Binary mode writes the line breaks exactly as given.
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    // Named after the test and the process, since ctest runs the cases side by side.
    std::string path_ = (std::filesystem::temp_directory_path() /
                         ("quillmere-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                          std::to_string(getpid()) + ".dat"))
                            .string();
    void TearDown() override { std::filesystem::remove(path_); }
};

TEST_F(FuncDatFileTest, LineEndStylesGiveTheSameEntries)
{
    // CRLF, LF, CR and a missing final break all yield the same two entries, with no empty entry
    // after the last line.
    for (const char *bytes : {"A\r\nB\r\n", "A\nB\n", "A\rB\r", "A\nB"}) {
        write(bytes);
        TStringList list;
        loadFunctionList(list, path_);
        EXPECT_EQ(list.items(), (Entries{"A", "B"})) << bytes;
    }
}

TEST_F(FuncDatFileTest, LfCrGivesAnEmptyEntryAfterEveryName)
{
    write("A\n\rB\n\r");
    TStringList list;
    loadFunctionList(list, path_);
    EXPECT_EQ(list.items(), (Entries{"A", "", "B", ""}));
}

TEST_F(FuncDatFileTest, LinesAreKeptAsWrittenUpToTheFirstZeroByte)
{
    // The explicit length keeps the zero byte and the "d" after it in the string. Blanks,
    // duplicates and empty lines are kept, and nothing after the zero byte is read.
    write(std::string("  b  \nb\nb\n\nc\0d\n", 16));
    TStringList list;
    loadFunctionList(list, path_);
    EXPECT_EQ(list.items(), (Entries{"  b  ", "b", "b", "", "c"}));
}

TEST_F(FuncDatFileTest, MissingFileNamesItsPath)
{
    TStringList list;
    try {
        loadFunctionList(list, path_);
        FAIL() << "no error";
    } catch (const EFileError &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + path_);
    }
    // A failed open leaves the list empty, and filtering an empty list finds nothing.
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(filterFunctionList(list, "a").empty());
}

} // namespace
} // namespace qm
