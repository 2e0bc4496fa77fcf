// Tests that the shipped data files agree with the library table built into the program.
#include "aids/FunctionBrowser.h"
#include "aids/JassApi.h"

#include "platform/StringList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

// QM_DATA_DIR is a build-time define, and file names are appended to it with no separator in
// between, so it has to end with one for the paths below to be right.
const std::string kDataDir = QM_DATA_DIR;

TEST(ShippedData, BuiltInTableIsTheShippedTable)
{
    // The built-in text and the file are compared byte for byte, so a difference only in line
    // breaks or a final newline fails too.
    EXPECT_EQ(jassApiText(), readFileBytes(kDataDir + "jass-api.tsv"));
}

TEST(ShippedData, FuncDatListsEveryNativeAndFunctionSortedWithoutCase)
{
    std::vector<std::string> expected;
    for (const ApiDeclaration &declaration : jassApi())
        if (declaration.callable()) expected.push_back(declaration.name);
    // Names are ordered without regard to case first, and ties fall back to plain byte order, so
    // names that differ only in case still get one fixed order, e.g. "FOO" before "foo".
    std::sort(expected.begin(), expected.end(), [](const std::string &a, const std::string &b) {
        const int byText = compareTextNoCase(a, b);
        return byText != 0 ? byText < 0 : a < b;
    });

    TStringList functionList;
    loadFunctionList(functionList, funcDatPath(kDataDir));
    EXPECT_EQ(functionList.items(), expected) << "run scripts/gen-func-dat after changing data/jass-api.tsv";
    EXPECT_EQ(functionList.count(), 1544u + 984u);
}

} // namespace
} // namespace qm
