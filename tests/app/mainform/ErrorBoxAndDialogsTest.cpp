// The error box choke point (handler guard and the application's event net) and the real Qt boxes the program shows.
#include "FakeDialogs.h"
#include "TempFolder.h"

#include "app/ErrorGuard.h"
#include "app/QtDialogs.h"
#include "app/QuillmereApplication.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

namespace qm {
namespace {

using test::FakeDialogs;

// This relies on the test program having created a QuillmereApplication, since static_cast does no
// run-time check.
QuillmereApplication &application()
{
    return *static_cast<QuillmereApplication *>(QCoreApplication::instance());
}

// Installs a FakeDialogs as the application's error box for one test.
class ErrorNetTest : public ::testing::Test {
protected:
    void SetUp() override { application().setErrorBox(&errorBox); }
    // The error box is reset to null so that later tests do not send errors to this test's
    // FakeDialogs after it has been destroyed.
    void TearDown() override { application().setErrorBox(nullptr); }
    FakeDialogs errorBox;
};

// Throws from inside an event handler on V and counts every other key, so a test can see whether
// events are still delivered after an exception.
class ThrowingWidget : public QWidget {
public:
    int keysHandled = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_V)
            throw std::runtime_error("Clipboard paste operation failed.");
        ++keysHandled;
    }
};

TEST_F(ErrorNetTest, AGuardedHandlerShowsItsErrorAndReturns)
{
    bool after = false;
    // runGuarded shows the exception's message in the given box and returns, and the second call
    // shows that execution goes on.
    runGuarded(errorBox, [] { throw std::runtime_error("List index out of bounds (3)"); });
    runGuarded(errorBox, [&] { after = true; });
    EXPECT_EQ(errorBox.errors, std::vector<std::string>{"List index out of bounds (3)"});
    EXPECT_TRUE(after);
}

TEST_F(ErrorNetTest, AnErrorEscapingAKeyHandlerIsShownAndTheLoopGoesOn)
{
    ThrowingWidget widget;
    widget.show();
    QTest::keyClick(&widget, Qt::Key_V);
    QTest::keyClick(&widget, Qt::Key_A);
    // V threw and was reported once; A still arrived, so keysHandled is 1.
    EXPECT_EQ(errorBox.errors, std::vector<std::string>{"Clipboard paste operation failed."});
    EXPECT_EQ(widget.keysHandled, 1);
}

TEST_F(ErrorNetTest, AnErrorEscapingATimerTickIsShownAndTheTimerTicksOn)
{
    QTimer timer;
    // A 1 ms interval; only the first tick throws.
    timer.setInterval(1);
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == 1)
            throw std::runtime_error("Cannot create file /x/input.j");
    });
    timer.start();
    // A second tick proves that the timer kept firing after the exception from the first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }));
    EXPECT_EQ(errorBox.errors, std::vector<std::string>{"Cannot create file /x/input.j"});
}

// ---- The real boxes ----

// Runs `answer` on the modal box once it is open, while `show` waits for it.
template <typename Box>
void answerModal(const std::function<void(Box *)> &answer)
{
    // A zero-delay single shot runs once the event loop turns, which happens inside the modal loop
    // of the box the caller opens next, so this must be called before the call that shows the box.
    QTimer::singleShot(0, [answer] {
        auto *box = qobject_cast<Box *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        answer(box);
    });
}

QStringList buttonTexts(const QMessageBox *box)
{
    QStringList texts;
    for (QAbstractButton *button : box->buttons())
        texts << button->text();
    // Sorting makes the comparison independent of the order in which the platform lays out the
    // buttons.
    texts.sort();
    return texts;
}

TEST(QtDialogsTest, TheConfirmationBoxAsksYesOrNoWithYesAsTheDefault)
{
    QtDialogs dialogs;
    // Four ways of answering: Enter picks the default button (Yes), while Esc, closing the box and
    // clicking No all count as No.
    const struct {
        const char *name;
        std::function<void(QMessageBox *)> respond;
        bool answer;
    } cases[] = {
        {"Enter", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); }, true},
        {"Esc", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
        {"closing", [](QMessageBox *box) { box->close(); }, false},
        {"No",
         [](QMessageBox *box) {
             for (QAbstractButton *button : box->buttons())
                 if (button->text() == "&No")
                     button->click();
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString title, text;
        QStringList buttons;
        QString defaultButton;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QPoint centre;
        // Everything is read before the response is given, because the box is gone once askYesNo
        // returns.
        answerModal<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            buttons = buttonTexts(box);
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            icon = box->icon();
            centre = box->geometry().center();
            c.respond(box);
        });
        EXPECT_EQ(dialogs.askYesNo("Do you want to save changes to Untitled?"), c.answer);
        EXPECT_EQ(title, "Confirm");
        EXPECT_EQ(text, "Do you want to save changes to Untitled?");
        EXPECT_EQ(buttons, (QStringList{"&No", "&Yes"}));
        EXPECT_EQ(defaultButton, "&Yes");
        EXPECT_EQ(icon, QMessageBox::Question);
        // The box must be centred on the primary screen's available area, give or take one pixel.
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        EXPECT_NEAR(centre.x(), screenCentre.x(), 1);
        EXPECT_NEAR(centre.y(), screenCentre.y(), 1);
    }
}

TEST(QtDialogsTest, TheErrorBoxIsTitledQuillmereWithAnErrorIconAndTheFullStopRule)
{
    QtDialogs dialogs;
    const struct {
        std::string message;
        QString shown;
    } cases[] = {
        {"Cannot open file /maps/Func.dat", "Cannot open file /maps/Func.dat."},
        {"Cannot create file ", "Cannot create file "},
    };
    for (const auto &c : cases) {
        QString title, text;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        answerModal<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = buttonTexts(box);
            QTest::keyClick(box, Qt::Key_Return);
        });
        dialogs.showError(c.message);
        EXPECT_EQ(title, "Quillmere");
        EXPECT_EQ(text, c.shown);
        EXPECT_EQ(icon, QMessageBox::Critical);
        // The error box has a single button.
        EXPECT_EQ(buttons.size(), 1);
    }
}

TEST(QtDialogsTest, FileDialogsShowAllFilesAndRememberTheNameLastChosen)
{
    test::TempFolder folder;
    const std::string existing = folder.write("map.j", "x");
    QtDialogs dialogs;
    const auto choose = [](const std::string &path, QStringList &filters, QStringList &preselected,
                           QFileDialog::FileMode &mode, bool &confirmsOverwrite) {
        // The path is captured by value because the responder runs after choose has returned; the
        // outputs are captured by reference and outlive it in the test body.
        answerModal<QFileDialog>([=, &filters, &preselected, &mode, &confirmsOverwrite](QFileDialog *dialog) {
            filters = dialog->nameFilters();
            preselected = dialog->selectedFiles();
            mode = dialog->fileMode();
            confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            if (path.empty()) {
                dialog->reject();
            } else {
                dialog->selectFile(QString::fromStdString(path));
                static_cast<QDialog *>(dialog)->accept(); // the dialog's own checks run, as on OK
            }
        });
    };
    QStringList filters, preselected;
    QFileDialog::FileMode mode{};
    bool confirmsOverwrite = true;

    choose(existing, filters, preselected, mode, confirmsOverwrite);
    EXPECT_EQ(dialogs.chooseFileToOpen(), existing);
    EXPECT_EQ(filters, QStringList{"All Files (*.*) (*)"});
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    // The filter is listed as "All Files (*.*) (*)" while the dialog hides filter details.
    EXPECT_TRUE(dialogs.open->testOption(QFileDialog::HideNameFilterDetails));

    choose("", filters, preselected, mode, confirmsOverwrite);
    EXPECT_EQ(dialogs.chooseFileToOpen(), std::nullopt);
    // This is recorded on the second open, so the preselection shows the path chosen on the first;
    // cancelling still gives nullopt.
    EXPECT_EQ(preselected, QStringList{QString::fromStdString(existing)}) << "opens with the name last chosen";

    const std::string target = folder.file("new.j");
    choose(target, filters, preselected, mode, confirmsOverwrite);
    EXPECT_EQ(dialogs.chooseFileToSave(), target);
    EXPECT_EQ(mode, QFileDialog::AnyFile);
    // The save dialog turns off Qt's own overwrite confirmation.
    EXPECT_FALSE(confirmsOverwrite);
    choose("", filters, preselected, mode, confirmsOverwrite);
    EXPECT_EQ(dialogs.chooseFileToSave(), std::nullopt);
    // The save dialog preselects the last path it chose itself, not the open dialog's.
    EXPECT_EQ(preselected, QStringList{QString::fromStdString(target)}) << "each dialog keeps its own name";
}

TEST(QtDialogsTest, TheOpenDialogTakesAFolderMapButGoesIntoAnyOtherFolder)
{
    test::TempFolder folder;
    folder.write("war3map.j", "x"); // the test folder itself is a folder map
    // Drops the last character of folder(), the trailing separator, so the map is named the way
    // the dialog returns a folder.
    const std::string map = folder.folder().substr(0, folder.folder().size() - 1);
    const std::string plainFolder = folder.file("sub");
    std::filesystem::create_directory(plainFolder);
    QtDialogs dialogs;
    bool stayedOpen = false;
    answerModal<QFileDialog>([&](QFileDialog *dialog) {
        dialog->selectFile(QString::fromStdString(plainFolder));
        static_cast<QDialog *>(dialog)->accept();
        // After accept on an ordinary folder, the dialog is expected still to be visible and
        // showing that folder.
        stayedOpen = dialog->isVisible() && dialog->directory().absolutePath() == QString::fromStdString(plainFolder);
        dialog->selectFile(QString::fromStdString(map));
        static_cast<QDialog *>(dialog)->accept();
    });
    EXPECT_EQ(dialogs.chooseFileToOpen(), map);
    EXPECT_TRUE(stayedOpen) << "an ordinary folder is entered, not chosen";

    answerModal<QFileDialog>([&](QFileDialog *dialog) { // Open with nothing chosen inside the folder map
        dialog->setDirectory(QString::fromStdString(map));
        // The name field, found by its object name, is cleared so that accept has only the current
        // folder to go on.
        dialog->findChild<QLineEdit *>("fileNameEdit")->clear();
        static_cast<QDialog *>(dialog)->accept();
    });
    EXPECT_EQ(dialogs.chooseFileToOpen(), map);
}

TEST(QtDialogsTest, TheFileNameCompletionListClosesWithTheDialog)
{
    test::TempFolder folder;
    folder.write("map-one.j", "x");
    folder.write("map-two.j", "x");
    QtDialogs dialogs;
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        // QPointer turns null if the popup is destroyed; the later ASSERT keeps the visibility
        // check from touching a dead object.
        QPointer<QAbstractItemView> popup;
        answerModal<QFileDialog>([&](QFileDialog *dialog) {
            dialog->setDirectory(QString::fromStdString(folder.folder()));
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            ASSERT_NE(name->completer(), nullptr);
            name->setFocus();
            name->clear();
            QTest::keyClicks(name, QStringLiteral("map"));
            popup = name->completer()->popup();
            // The folder's names arrive from the file system model's thread; the list opens once they have.
            const bool shown = QTest::qWaitFor([&] {
                // complete() is called again on each poll until the names have arrived and the
                // list can show, for up to 5000 ms.
                if (!popup->isVisible())
                    name->completer()->complete();
                return popup->isVisible();
            }, 5000);
            EXPECT_TRUE(shown) << "the completion list is up";
            if (accept) {
                dialog->selectFile(QString::fromStdString(folder.file("map-one.j")));
                static_cast<QDialog *>(dialog)->accept();
            } else {
                dialog->reject();
            }
        });
        // The responder runs inside this call; the popup is checked after the dialog has closed,
        // for both cancel and accept.
        dialogs.chooseFileToSave();
        ASSERT_FALSE(popup.isNull());
        EXPECT_FALSE(popup->isVisible()) << "the completion list outlived its dialog";
    }
}

} // namespace
} // namespace qm
