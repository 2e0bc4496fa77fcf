// The panel bar as it shows on screen: gradient, frame, separators, bold tab, hit areas and notebook switching.
#include "ControlsTestSupport.h"
#include "controls/Notebook.h"
#include "controls/PanelBar.h"
#include "controls/PanelBarColors.h"
#include "controls/QtColors.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace qm {
namespace {

using test::grabImage;
using test::kButtonFace;
using test::kGray;
using test::pixel;

// Fills a fresh string list with the given lines for SetCaptions.
TStringList listOf(std::vector<std::string> lines)
{
    TStringList list;
    list.assign(lines);
    return list;
}

// Columns between the frame's sides that are grey from top to bottom: the separators.
std::vector<int> separatorColumns(const QImage &image)
{
    std::vector<int> columns;
    // Columns 0 and width - 1 are the frame's grey sides, so they are skipped; otherwise they
    // would count as separators.
    for (int x = 1; x < image.width() - 1; ++x) {
        bool grey = true;
        // Stops at the first pixel that is not grey, so a single caption pixel rules a column out.
        for (int y = 0; y < image.height() && grey; ++y) grey = pixel(image, x, y) == kGray;
        if (grey) columns.push_back(x);
    }
    return columns;
}

// How much caption ink (near-white pixels) lies in the columns [from, to).
int inkBetween(const QImage &image, int from, int to)
{
    int ink = 0;
    for (int x = from; x < to; ++x)
        for (int y = 1; y < 19; ++y) ink += pixel(image, x, y).red() > 200 ? 1 : 0;
    return ink;
}

// Row colours the bar should show: grey, then the gradient towards Darken(button face).
QColor gradientRow(int y)
{
    // Row y is step y + 1 of 21. Under the palette set in main, row 0 is plain grey and row 20 is
    // (165, 161, 153).
    return toQColor(Gradient(clGray, Darken(clBtnFace, ColorToRGB), 21, y + 1, ColorToRGB));
}

std::unique_ptr<TPanelBar> barOf(int width, std::vector<std::string> captions, int selected = 0)
{
    // Twenty pixels high matches the gradient's 21 steps, rows 0..20.
    auto bar = std::make_unique<TPanelBar>();
    bar->resize(width, 20);
    bar->SetCaptions(listOf(std::move(captions)));
    // Captions go in before the selection, so the bold caption is drawn from the new list.
    bar->SetSelected(selected);
    return bar;
}

TEST(PanelBarTest, StartsTwentyHighAndEmpty)
{
    TPanelBar bar;
    // A new bar is 20 high and has no captions, caption, notebook or close handler, with selection
    // at 0.
    EXPECT_EQ(bar.height(), 20);
    EXPECT_TRUE(bar.Captions().empty());
    EXPECT_EQ(bar.Selected(), 0);
    EXPECT_EQ(bar.Caption(), "");
    EXPECT_EQ(bar.Notebook(), nullptr);
    EXPECT_FALSE(bar.OnClose());
}

TEST(PanelBarTest, EmptyBarShowsOnlyTheGradientUnderTheFrame)
{
    TPanelBar bar;
    bar.resize(60, 20);
    const QImage image = grabImage(bar);
    ASSERT_EQ(image.size(), QSize(60, 20));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            // The frame is a one-pixel grey border on all four sides, and every column of an inner
            // row shows that row's gradient colour.
            const bool frame = x == 0 || x == 59 || y == 0 || y == 19;
            ASSERT_EQ(pixel(image, x, y), frame ? kGray : gradientRow(y)) << "at " << x << "," << y;
        }
    // The worked example for a button face of (212, 208, 200); row 10 shows 18.5 rounded up to 19.
    EXPECT_EQ(pixel(image, 30, 1), QColor(130, 130, 129));
    // Row 9 is step 10: red 128 + 37 * 9 / 20 = 144.65 rounds to 145.
    EXPECT_EQ(pixel(image, 30, 9), QColor(145, 143, 139));
    EXPECT_EQ(pixel(image, 30, 10), QColor(147, 145, 141));
    EXPECT_EQ(toQColor(Darken(clBtnFace, ColorToRGB)), QColor(165, 161, 153)); // the gradient's last row
    EXPECT_EQ(gradientRow(20), QColor(165, 161, 153));
}

TEST(PanelBarTest, TallerBarHasAButtonFaceBoxBelowRowNineteen)
{
    TPanelBar bar;
    bar.resize(40, 30);
    const QImage image = grabImage(bar);
    for (int y = 0; y < 30; ++y) {
        // At height 30 the sides stay grey all the way down.
        EXPECT_EQ(pixel(image, 0, y), kGray) << y;
        EXPECT_EQ(pixel(image, 39, y), kGray) << y;
    }
    for (int x = 0; x < 40; ++x) {
        // Rows 19 and 29 are grey lines, so the gradient ends at row 19 and a second box starts
        // below it.
        EXPECT_EQ(pixel(image, x, 19), kGray) << x;
        EXPECT_EQ(pixel(image, x, 29), kGray) << x;
    }
    EXPECT_EQ(pixel(image, 20, 10), gradientRow(10));
    // Rows 20..28 between those lines are plain button face.
    for (int y = 20; y < 29; ++y) EXPECT_EQ(pixel(image, 20, y), kButtonFace) << y;
}

TEST(PanelBarTest, CaptionIsCutOffAtTheRightFrame)
{
    TPanelBar bar;
    bar.resize(30, 20);
    bar.SetCaption("A caption far wider than the bar");
    const QImage image = grabImage(bar);
    // The long caption is clipped before the right frame column, which stays grey on every row.
    for (int y = 0; y < 20; ++y) EXPECT_EQ(pixel(image, 29, y), kGray) << y;
    EXPECT_GT(inkBetween(image, 1, 29), 0);
}

TEST(PanelBarTest, SeparatorsStandBetweenCaptionsOnly)
{
    EXPECT_TRUE(separatorColumns(grabImage(*barOf(200, {"Functions"}))).empty());
    // A separator only falls between two captions, so one caption has none and three have two.
    EXPECT_EQ(separatorColumns(grabImage(*barOf(300, {"One", "Two", "Three"}))).size(), 2u);
}

TEST(PanelBarTest, SelectedCaptionIsBold)
{
    for (int selected : {0, 1}) {
        // Two identical captions, so the only difference between the halves is which one is drawn
        // bold.
        auto bar = barOf(200, {"Alpha", "Alpha"}, selected);
        const QImage image = grabImage(*bar);
        const std::vector<int> separators = separatorColumns(image);
        ASSERT_EQ(separators.size(), 1u);
        const int first = inkBetween(image, 1, separators[0]);
        const int second = inkBetween(image, separators[0] + 1, 199);
        // Bold glyphs cover more near-white pixels, so the selected half has more ink.
        EXPECT_GT(selected == 0 ? first : second, selected == 0 ? second : first) << "selected " << selected;
    }
}

TEST(PanelBarTest, CaptionsWinOverCaptionAndAreDrawnLikeIt)
{
    auto tabBar = barOf(150, {"Functions"});
    // With a caption list present, the bar draws the list and ignores the single caption.
    tabBar->SetCaption("Functions");
    TPanelBar titleBar;
    titleBar.resize(150, 20);
    titleBar.SetCaption("Functions");
    EXPECT_EQ(grabImage(*tabBar), grabImage(titleBar));

    tabBar->SetCaption("Other");
    // Changing the caption to "Other" still leaves the image equal to the title bar's "Functions",
    // so the caption list hides the caption completely.
    EXPECT_EQ(grabImage(*tabBar), grabImage(titleBar));
}

TEST(PanelBarTest, PaintsInItsOwnFontNotItsParents)
{
    QWidget parent;
    QFont large = parent.font();
    large.setPixelSize(30);
    large.setItalic(true);
    // A larger, italic parent font would change the caption's pixels if the bar inherited it.
    parent.setFont(large);
    auto inParent = std::make_unique<TPanelBar>(&parent);
    inParent->resize(150, 20);
    inParent->SetCaption("Editor");
    TPanelBar alone;
    alone.resize(150, 20);
    alone.SetCaption("Editor");
    EXPECT_EQ(grabImage(*inParent), grabImage(alone));
}

TEST(PanelBarTest, CaptionsAreCopied)
{
    TStringList captions = listOf({"One", "Two"});
    TPanelBar bar;
    bar.SetCaptions(captions);
    // Adding to the original list afterwards does not reach the bar, so SetCaptions keeps its own
    // copy.
    captions.add("Three");
    EXPECT_EQ(bar.Captions().items(), (std::vector<std::string>{"One", "Two"}));
}

TEST(PanelBarTest, SelectedAcceptsAnyIndexWithoutNotebook)
{
    auto bar = barOf(200, {"Alpha", "Alpha"});
    // Without a notebook, index 7 is stored even though only two captions exist.
    bar->SetSelected(7);
    EXPECT_EQ(bar->Selected(), 7);
    const QImage image = grabImage(*bar);
    const int separator = separatorColumns(image).at(0);
    // The two areas [1, separator) and [separator + 1, 2 * separator) are equally wide, so equal
    // ink means neither identical caption is bold.
    EXPECT_EQ(inkBetween(image, 1, separator), inkBetween(image, separator + 1, separator * 2)); // none bold
}

// A shown bar of three captions; presses go through the real mouse event path.
class PanelBarClickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bar_ = barOf(300, {"One", "Two", "Three"});
        // The bar must be shown and exposed before QTest mouse events reach it.
        bar_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar_.get()));
    }

    // Selects `start`, presses at column x, returns what is selected then.
    int selectedAfterPress(int start, int x, Qt::MouseButton button = Qt::LeftButton)
    {
        // The start selection is set first, so a press that hits nothing shows up as the start
        // value unchanged.
        bar_->SetSelected(start);
        QTest::mousePress(bar_.get(), button, {}, QPoint(x, 10));
        QTest::mouseRelease(bar_.get(), button, {}, QPoint(x, 10));
        return bar_->Selected();
    }

    std::vector<int> separators(int selected)
    {
        // Caption widths depend on which caption is bold, so the separators are measured with the
        // same selection as the press.
        bar_->SetSelected(selected);
        return separatorColumns(grabImage(*bar_));
    }

    std::unique_ptr<TPanelBar> bar_;
};

TEST_F(PanelBarClickTest, SeparatorColumnSelectsLeftCaptionAndTheNextColumnTheRightOne)
{
    // Widths follow the bold caption, so the separators are looked up with the same caption selected.
    for (int start : {0, 1, 2}) {
        const std::vector<int> columns = separators(start);
        ASSERT_EQ(columns.size(), 2u);
        // A separator column selects the caption on its left, and the column after it selects the
        // caption on its right.
        EXPECT_EQ(selectedAfterPress(start, columns[0]), 0) << "start " << start;
        EXPECT_EQ(selectedAfterPress(start, columns[0] + 1), 1) << "start " << start;
        EXPECT_EQ(selectedAfterPress(start, columns[1]), 1) << "start " << start;
        EXPECT_EQ(selectedAfterPress(start, columns[1] + 1), 2) << "start " << start;
    }
}

TEST_F(PanelBarClickTest, ColumnZeroAndBeyondTheLastCaptionSelectNothing)
{
    // Column 0 is the frame and selects nothing, while column 1 already belongs to the first
    // caption.
    EXPECT_EQ(selectedAfterPress(1, 0), 1);
    EXPECT_EQ(selectedAfterPress(1, 1), 0);
    // Column 299 lies past the end of "Three", so the selection stays at 1.
    EXPECT_EQ(selectedAfterPress(1, 299), 1);
}

TEST_F(PanelBarClickTest, AnyMouseButtonSelects)
{
    // Three columns past the first separator lies inside the second caption.
    const int second = separators(0)[0] + 3;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        EXPECT_EQ(selectedAfterPress(0, second, button), 1) << button;
}

TEST(PanelBarClickWithoutCaptionsTest, PressDoesNothing)
{
    TPanelBar bar;
    bar.resize(100, 20);
    bar.SetCaption("Editor");
    bar.SetSelected(3);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // With no captions there are no hit areas, so even a press under the caption text leaves
    // selection 3 alone.
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(bar.Selected(), 3);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Watches the widget's events without taking ownership of it.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        // Returns false so the paint still reaches the widget and is only counted.
        return false;
    }
};

// A tab bar over a notebook, as the right-hand pane of the main window has them.
class PanelBarNotebookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window_);
        bar_ = new TPanelBar;
        notebook_ = new TNotebook;
        layout->addWidget(bar_);
        layout->addWidget(notebook_);
        bar_->SetCaptions(listOf({"Alpha", "Beta", "Gamma"}));
        notebook_->AddPage("Alpha");
        notebook_->AddPage("Beta");
        // The third page is "gamma" in lower case, against the caption "Gamma", so matching must
        // ignore case.
        notebook_->AddPage("gamma");
        bar_->SetNotebook(notebook_);
        window_.resize(300, 200);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        // Flushes the paints from showing the window, so the counters installed later start from
        // zero.
        QCoreApplication::processEvents();
    }

    QWidget window_;
    TPanelBar *bar_ = nullptr;
    TNotebook *notebook_ = nullptr;
};

TEST_F(PanelBarNotebookTest, LinkingDoesNotSwitchThePage)
{
    notebook_->setCurrentIndex(1);
    TPanelBar other;
    other.SetNotebook(notebook_);
    // Linking a second bar leaves page 1 in place, so SetNotebook does not select a page.
    EXPECT_EQ(notebook_->PageIndex(), 1);
}

TEST_F(PanelBarNotebookTest, SelectedSwitchesThePageAndRepaintsBothAtOnce)
{
    PaintCounter barPaints(bar_);
    PaintCounter notebookPaints(notebook_);
    // The counts are read right after the call, with no event loop between, so each widget must
    // have painted exactly once during SetSelected.
    bar_->SetSelected(2);
    EXPECT_EQ(notebook_->ActivePage(), "gamma");
    EXPECT_EQ(barPaints.paints, 1);
    EXPECT_EQ(notebookPaints.paints, 1);

    // Selecting the same index again is not skipped: the page is set again and both widgets
    // repaint a second time.
    bar_->SetSelected(2); // the same caption again: page set again, both repainted again
    EXPECT_EQ(notebook_->PageIndex(), 2);
    EXPECT_EQ(barPaints.paints, 2);
    EXPECT_EQ(notebookPaints.paints, 2);
}

TEST_F(PanelBarNotebookTest, ClickOnACaptionSwitchesThePage)
{
    const int thirdCaption = separatorColumns(grabImage(*bar_)).at(1) + 3;
    // Only a press is sent, so the selection and page change happen on the press itself.
    QTest::mousePress(bar_, Qt::LeftButton, {}, QPoint(thirdCaption, 5));
    EXPECT_EQ(bar_->Selected(), 2);
    EXPECT_EQ(notebook_->PageIndex(), 2);
}

TEST_F(PanelBarNotebookTest, PageIsFoundByNameFirstMatchWithoutCase)
{
    bar_->SetCaptions(listOf({"Alpha", "Beta", "Gamma", "Beta again"}));
    notebook_->AddPage("BETA");
    // Index 3 picks notebook page 3, "BETA", not the caption "Beta again". That name is then
    // looked up without case, and "Beta" at 1 comes first.
    bar_->SetSelected(3);
    EXPECT_EQ(notebook_->PageIndex(), 1); // page 3 is named like page 1, and page 1 comes first
}

TEST_F(PanelBarNotebookTest, IndexWithoutPageRaisesListErrorAndKeepsTheIndexUnpainted)
{
    bar_->SetSelected(1);
    // Installed after the valid selection, so only the failing calls are counted.
    PaintCounter barPaints(bar_);
    for (int index : {5, -1}) {
        try {
            bar_->SetSelected(index);
            ADD_FAILURE() << "no error for " << index;
        } catch (const EStringListError &error) {
            EXPECT_EQ(std::string(error.what()), "List index out of bounds (" + std::to_string(index) + ")");
        }
        // The index is stored even though no page has it; only the page switch fails, and the bar
        // is not repainted.
        EXPECT_EQ(bar_->Selected(), index);
        EXPECT_EQ(notebook_->PageIndex(), 1);
    }
    EXPECT_EQ(barPaints.paints, 0);
}

TEST_F(PanelBarNotebookTest, BarForgetsANotebookThatIsGone)
{
    // The notebook is deleted directly while the bar still points to it.
    delete notebook_;
    notebook_ = nullptr;
    EXPECT_EQ(bar_->Notebook(), nullptr);
    // Once the notebook is gone, selecting needs no page and raises nothing.
    bar_->SetSelected(1);
    EXPECT_EQ(bar_->Selected(), 1);
}

} // namespace
} // namespace qm
