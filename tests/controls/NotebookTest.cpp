// The notebook stand-in: named pages, lookup without case, and the list error for a missing page.
#include "controls/Notebook.h"
#include "platform/StringList.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Three pages, two of whose names differ only in case, so a lookup that ignores case has to pick
// the earlier one.
class NotebookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        notebook_.AddPage("Functions");
        notebook_.AddPage("GUI to Jass");
        notebook_.AddPage("functions");
    }
    TNotebook notebook_;
};

TEST_F(NotebookTest, FirstPageIsActiveAndPagesKeepTheirOrder)
{
    EXPECT_EQ(notebook_.PageIndex(), 0);
    EXPECT_EQ(notebook_.ActivePage(), "Functions");
    EXPECT_EQ(notebook_.Pages(), (std::vector<std::string>{"Functions", "GUI to Jass", "functions"}));
    EXPECT_EQ(notebook_.count(), 3);
}

TEST_F(NotebookTest, ActivePageIsFoundWithoutCaseFirstMatch)
{
    // "gui TO jass" matches page 1 although its case differs throughout.
    notebook_.SetActivePage("gui TO jass");
    EXPECT_EQ(notebook_.PageIndex(), 1);
    notebook_.SetActivePage("functions");
    // "functions" matches "Functions" at 0 before the exact spelling at 2, so the first match
    // wins, not the exact one.
    EXPECT_EQ(notebook_.PageIndex(), 0);
    // Changing the active page also changes which page widget is current.
    EXPECT_EQ(notebook_.currentWidget(), notebook_.widget(0));
}

TEST_F(NotebookTest, UnknownNameKeepsTheActivePage)
{
    notebook_.SetActivePage("GUI to Jass");
    // No page has this name, so the earlier choice stays in place rather than being cleared.
    notebook_.SetActivePage("Templates");
    EXPECT_EQ(notebook_.ActivePage(), "GUI to Jass");
}

TEST_F(NotebookTest, PageNameOutsideThePagesRaisesListError)
{
    EXPECT_EQ(notebook_.PageName(2), "functions");
    // Index 2 is the last page; 3, -1 and 1000 each lie outside it, and the message carries the
    // index as given.
    for (int index : {3, -1, 1000}) {
        try {
            notebook_.PageName(index);
            ADD_FAILURE() << "no error for " << index;
        } catch (const EStringListError &error) {
            EXPECT_EQ(std::string(error.what()), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

TEST(EmptyNotebookTest, HasNoActivePage)
{
    TNotebook notebook;
    // With no pages the active page reads as an empty string, and index 0 is already out of
    // bounds.
    EXPECT_EQ(notebook.ActivePage(), "");
    EXPECT_THROW(notebook.PageName(0), EStringListError);
}

} // namespace
} // namespace qm
