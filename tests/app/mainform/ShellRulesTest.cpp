// The application shell's small rules: the error box text, the title rule and the splitter limits.
#include "app/core/ErrorText.h"
#include "app/core/SplitterRule.h"
#include "app/core/TitleRule.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(ErrorBoxText, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt)
{
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        {"Cannot open file /x/Func.dat", "Cannot open file /x/Func.dat."},
        {"Cannot open file /x/9", "Cannot open file /x/9."},
        {"List index out of bounds (3)", "List index out of bounds (3)"}, // ")" sorts before "."
        {"Cannot create file ", "Cannot create file "},
        {"Clipboard paste operation failed.", "Clipboard paste operation failed."},
        {"ends in a slash/", "ends in a slash/."},
        {"ends in a hyphen-", "ends in a hyphen-"},
        {"caf\xC3\xA9", "caf\xC3\xA9."},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorBoxText(c.message), c.shown) << c.message;
}

TEST(TitleRule, ShowsTheNamePartAfterTheLastDelimiter)
{
    const struct {
        std::string fileName;
        std::string namePart;
    } cases[] = {
        {"Untitled", "Untitled"},
        {"", ""},
        {"/home/user/maps/war3map.j", "war3map.j"},
        {"/home/user/Untitled", "Untitled"},
        {"/home/user/odd:name\\part.j", "odd:name\\part.j"},
        {"/home/user/folder/", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(fileNamePart(c.fileName), c.namePart) << c.fileName;
        EXPECT_EQ(windowCaption(c.fileName), "Quillmere - " + c.namePart);
        EXPECT_EQ(editorBarCaption(c.fileName), "Editor - " + c.namePart);
        EXPECT_EQ(saveChangesQuestion(c.fileName), "Do you want to save changes to " + c.namePart + "?");
    }
}

TEST(SplitterRule, KeepsThirtyPixelsOnBothSidesAndSnapsThePaneShut)
{
    // Right-hand pane of 185 beside an editor pane of 672: at most 185 + 672 - 30.
    const int maxSize = splitterMaxSize(185, 672);
    EXPECT_EQ(maxSize, 827);
    const struct {
        int requested;
        int size;
    } cases[] = {
        {185, 185}, {300, 300}, {827, 827}, {900, 827}, {30, 30}, {29, 0}, {1, 0}, {0, 0}, {-50, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(splitPaneSize(c.requested, maxSize), c.size) << c.requested;
    // When the other side has no room to give, the pane cannot stay open.
    EXPECT_EQ(splitPaneSize(100, splitterMaxSize(20, 30)), 0);
}

} // namespace
} // namespace qm
