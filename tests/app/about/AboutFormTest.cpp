// The About box: its controls and places, the keys that close it and those that do not, and where it opens.
#include "app/AboutForm.h"
#include "app/AppResources.h"
#include "controls/Panel.h"
#include "controls/QtColors.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

// Label colours are read from each widget's palette under the WindowText role.
QColor textColor(const QWidget *widget) { return widget->palette().color(QPalette::WindowText); }

TEST(AboutFormTest, IsAFixedBoxWithTitleAndCloseButtonOnly)
{
    TAboutForm box;
    EXPECT_EQ(box.windowTitle(), "About Quillmere");
    EXPECT_EQ(box.size(), QSize(258, 136));
    EXPECT_EQ(box.minimumSize(), QSize(258, 136));
    // The size, minimum and maximum are all equal, so the box cannot be resized.
    EXPECT_EQ(box.maximumSize(), QSize(258, 136));
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // Only customised hints reach the window manager as they are (which functions it may offer).
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(box.palette().color(QPalette::Window), toQColor(clBtnFace));
    EXPECT_FALSE(box.isVisible());
}

TEST(AboutFormTest, ControlsStandAtTheirPlacesWithTheirFontsAndColours)
{
    TAboutForm box;
    // The panel is 68 pixels square, and the 64-pixel image inside it sits 2 pixels in: 2 + 64 + 2
    // = 68, leaving room for the bevel.
    EXPECT_EQ(box.Panel1->geometry(), QRect(16, 16, 68, 68));
    EXPECT_EQ(box.Panel1->BevelOuter(), TBevelCut::bvLowered);
    EXPECT_EQ(box.Panel1->BevelInner(), TBevelCut::bvRaised);
    EXPECT_EQ(box.Image1->parentWidget(), box.Panel1);
    EXPECT_EQ(box.Image1->geometry(), QRect(2, 2, 64, 64));
    EXPECT_EQ(box.Image1->pixmap().size(), QSize(64, 64));
    EXPECT_EQ(box.Button1->geometry(), QRect(88, 104, 75, 25));
    EXPECT_EQ(box.Button1->text(), "OK");

    struct Expected {
        QLabel *label;
        QPoint place;
        QString text;
        int pixels;
        bool bold;
        QColor color;
    };
    // For Label2 the expected text is its own text, so only its place, font and colour are checked
    // here; a separate check requires it to be non-empty.
    for (const Expected &e : {Expected{box.Label1, {96, 16}, "Quillmere 0.3", 16, true, toQColor(clWindowText)},
                              Expected{box.Label3, {96, 44}, "Built with Qt.", 11, false,
                                       QColor(0x46, 0x46, 0x46)},
                              Expected{box.Label2, {96, 66}, box.Label2->text(), 11, true, QColor(128, 128, 128)}}) {
        SCOPED_TRACE(e.text.toStdString());
        EXPECT_EQ(e.label->pos(), e.place);
        EXPECT_EQ(e.label->text(), e.text);
        EXPECT_EQ(e.label->font().pixelSize(), e.pixels);
        EXPECT_EQ(e.label->font().bold(), e.bold);
        EXPECT_EQ(textColor(e.label), e.color);
        EXPECT_EQ(e.label->size(), e.label->sizeHint()); // sized to its text
        // The box is 258 pixels wide, so 257 is its last pixel column.
        EXPECT_LE(e.label->geometry().right(), 257);      // and the text fits the box
    }
    EXPECT_FALSE(box.Label2->text().isEmpty());
}

TEST(AboutFormTest, PictureIsOurSixtyFourPixelJpeg)
{
    const QImage picture(AboutPicturePath(), "JPEG");
    EXPECT_EQ(picture.size(), QSize(64, 64));
    EXPECT_FALSE(picture.allGray());
    const QIcon icon = ApplicationIcon();
    for (int size : {16, 32, 48, 256}) EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
}

TEST(AboutFormTest, OkIsTheOnlyFocusableControlAndNeitherDefaultNorCancel)
{
    TAboutForm box;
    // The expectation is true only for Button1, so any other child that can take focus fails and
    // is named by its class.
    for (QWidget *child : box.findChildren<QWidget *>())
        EXPECT_EQ(child->focusPolicy() != Qt::NoFocus, child == box.Button1) << child->metaObject()->className();
    EXPECT_FALSE(box.Button1->isDefault());
}

// A shown box with the OK button focused, as Help > About leaves it.
class AboutFormKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        box_.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box_));
        ASSERT_EQ(QApplication::focusWidget(), box_.Button1);
        // -1 is a sentinel that no close sets, so a later check can tell whether a key changed the
        // result.
        box_.setResult(-1);
    }

    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    TAboutForm box_;
};

TEST_F(AboutFormKeyTest, EnterAndSpacePressOk)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // Each key closes the box, so it is shown again and the sentinel reset before the next
        // key.
        box_.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box_));
        box_.setResult(-1);
        press(key);
        EXPECT_FALSE(box_.isVisible()) << key;
        EXPECT_EQ(box_.result(), QDialog::Rejected) << key;
    }
}

TEST_F(AboutFormKeyTest, EscDoesNothing)
{
    press(Qt::Key_Escape);
    EXPECT_TRUE(box_.isVisible());
    // The result is still the sentinel, showing Esc neither accepted nor rejected the box.
    EXPECT_EQ(box_.result(), -1);
    EXPECT_EQ(QApplication::focusWidget(), box_.Button1);
}

TEST_F(AboutFormKeyTest, TitleBarCloseButtonClosesLikeOk)
{
    // close() on the window handle returns true only when the close was accepted.
    ASSERT_TRUE(box_.windowHandle()->close());
    EXPECT_FALSE(box_.isVisible());
    EXPECT_EQ(box_.result(), QDialog::Rejected);
}

// Runs the box modally, as Help > About does, doing `whileOpen` once it is up; returns exec's result.
int runModal(TAboutForm &box, const std::function<void()> &whileOpen)
{
    // A zero-delay timer fires only once exec has started its event loop, so whileOpen runs while
    // the box is modal.
    QTimer::singleShot(0, &box, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &box); // the main window takes no input meanwhile
        whileOpen();
        if (box.isVisible()) box.done(99); // only so a failing test cannot hang
    });
    return box.exec();
}

TEST(AboutFormModalTest, OkEndsTheModalRunWithTheCancelResult)
{
    QWidget owner;
    owner.show();
    TAboutForm box(&owner);
    EXPECT_EQ(runModal(box, [&] { QTest::mouseClick(box.Button1, Qt::LeftButton); }), QDialog::Rejected);
    // The same box shows again.
    EXPECT_EQ(runModal(box, [&] { box.Button1->click(); }), QDialog::Rejected);
}

TEST(AboutFormModalTest, AMinimisedBoxComesBackInsteadOfLeavingTheOwnerBlocked)
{
    QWidget owner;
    owner.show();
    TAboutForm box(&owner);
    bool restored = false;
    runModal(box, [&] {
        box.setWindowState(Qt::WindowMinimized); // as a window manager's minimise would
        // The 50 ms wait lets the event loop handle the state change before the box is checked for
        // being restored.
        QTest::qWait(50);
        restored = !(box.windowState() & Qt::WindowMinimized) && box.isVisible();
        box.Button1->click();
    });
    EXPECT_TRUE(restored);
}

// An owner window at a chosen place, and a box owned by it.
struct OwnedBox {
    explicit OwnedBox(const QRect &ownerGeometry)
    {
        owner.setGeometry(ownerGeometry);
        owner.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    QWidget owner;
    TAboutForm box{&owner};
};

TEST(AboutFormPlacementTest, FirstShownCentredOverTheOwner)
{
    OwnedBox owned(QRect(100, 80, 870, 640));
    owned.box.show();
    const QRect owner = owned.owner.frameGeometry();
    const QRect box = owned.box.frameGeometry();
    // The box is centred over the owner's frame using integer division of the width and height
    // differences.
    EXPECT_EQ(box.topLeft(), QPoint(owner.left() + (owner.width() - box.width()) / 2,
                                    owner.top() + (owner.height() - box.height()) / 2));
}

TEST(AboutFormPlacementTest, NeverAtANegativeCoordinate)
{
    OwnedBox leftAbove(QRect(-700, -600, 870, 640));
    leftAbove.box.show();
    // Centring over an owner that far up and to the left would put the box at negative
    // coordinates, so both are clamped to 0.
    EXPECT_EQ(leftAbove.box.frameGeometry().topLeft(), QPoint(0, 0));

    OwnedBox leftOnly(QRect(-700, 100, 870, 640));
    leftOnly.box.show();
    EXPECT_EQ(leftOnly.box.frameGeometry().left(), 0);
    // Only the left edge is clamped here; the top is still centred, which puts it below the
    // owner's top at 100.
    EXPECT_GT(leftOnly.box.frameGeometry().top(), 100);
}

TEST(AboutFormPlacementTest, ReopensWhereItWasLeft)
{
    OwnedBox owned(QRect(100, 80, 870, 640));
    owned.box.show();
    owned.box.move(40, 30);
    owned.box.Button1->click();
    owned.owner.move(300, 300);
    owned.box.show();
    // After being moved, closed, and shown again, the box keeps its last place instead of centring
    // over the moved owner.
    EXPECT_EQ(owned.box.pos(), QPoint(40, 30));
}

} // namespace
} // namespace qm
