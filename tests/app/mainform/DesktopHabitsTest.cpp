// The main window's desktop habits: a file opened by path, files dropped on the window, the primary selection
// with middle-click paste, and zooming the editor font.
#include "MainFormFixture.h"

#include "editor/completion/CompletionListWindow.h"
#include "editor/completion/SynCompletionProposal.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>
#include <QWheelEvent>

#include <sys/stat.h>

namespace qm {
namespace {

using test::MainFormFixture;
using test::TempFolder;
using Lines = std::vector<std::string>;

// Each test gets the real main window, shown and active, but with no text loaded; tests load their
// own.
class DesktopHabitsTest : public MainFormFixture {
protected:
    void SetUp() override
    {
        create();
        showAndActivate();
    }
    EditorModel &document() { return form->EditModel(); }
    Lines lines() const
    {
        Lines text;
        for (int line = 1; line <= form->Edit->lineCount(); ++line)
            text.emplace_back(form->Edit->lineText(line));
        return text;
    }
    std::string title() const { return form->windowTitle().toStdString(); }

    // A drag from a file manager that enters over `target` and is dropped there; true when the window took it.
    bool dropOn(QWidget *target, const QList<QUrl> &urls)
    {
        // The mime data lives on the stack and both events point to it, so it has to outlive the
        // drop, which it does within this call.
        QMimeData data;
        data.setUrls(urls);
        // File managers put the URLs as text too.
        data.setText(urls.isEmpty() ? QString() : urls.front().toString());
        const QPointF at = QRectF(target->rect()).center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // If the enter event is refused, no drop is sent, just as a real drag would not drop
        // there.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QCoreApplication::processEvents(); // the file opens once the drop is over
        return drop.isAccepted();
    }
    QUrl fileUrl(const std::string &path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }

    void wheel(int notches, Qt::KeyboardModifiers modifiers)
    {
        QWidget *viewport = form->Edit->viewport();
        const QPointF at = QRectF(viewport->rect()).center();
        // 120 units of angle delta is the usual step for one wheel notch, so notches may be
        // negative to turn the other way.
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the window handle so the window's shortcuts see them, whichever widget has
        // focus.
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }
};

// ---- Opening by path ----

TEST_F(DesktopHabitsTest, OpenFileOpensAsOpenDoesAndStartsTheCheck)
{
    const std::string path = folder.write("wave.j", "function F takes nothing returns nothing\nendfunction\n");
    form->OpenFile(path);
    EXPECT_EQ(title(), "Quillmere - wave.j");
    EXPECT_EQ(form->FileName(), path);
    EXPECT_EQ(lines(), (Lines{"function F takes nothing returns nothing", "endfunction"}));
    EXPECT_FALSE(document().modified());
    // The check shows as the script's bytes written to input.j in the fixture's folder.
    EXPECT_EQ(TempFolder::read(folder.file("input.j")), "function F takes nothing returns nothing\nendfunction\n");
    EXPECT_TRUE(dialogs.errors.empty());
    // Opening by path shows no open dialog.
    EXPECT_EQ(dialogs.openDialogs, 0);
}

TEST_F(DesktopHabitsTest, WhatCannotBeReadShowsTheUsualErrorAndChangesNothing)
{
    const std::string fifo = folder.file("pipe.j");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string directory = folder.file("scripts.j");
    ASSERT_EQ(::mkdir(directory.c_str(), 0700), 0);
    // One typed character makes the document modified, so each open first asks the unsaved-changes
    // question, which No answers.
    document().typeChar('x');
    for (const std::string &path : {fifo, directory, folder.file("missing.j")}) {
        SCOPED_TRACE(path);
        dialogs.errors.clear();
        dialogs.yesNoAnswers = {false};
        form->OpenFile(path);
        // The error File > Open gives for the same path ("Cannot open file", or for a folder that is no
        // folder map, "Cannot open map").
        const std::vector<std::string> byPath = dialogs.errors;
        dialogs.errors.clear();
        dialogs.yesNoAnswers = {false};
        // The same path is then given through File > Open so the two error lists can be compared.
        dialogs.openAnswers = {path};
        form->Open1->trigger();
        EXPECT_EQ(byPath, dialogs.errors);
        // A folder gets a map error whose text is not fixed here, so only the other paths are
        // checked word for word.
        if (path != directory) {
            EXPECT_EQ(byPath, std::vector<std::string>{"Cannot open file " + path});
        }
        EXPECT_EQ(lines(), Lines{"x"});
        EXPECT_EQ(title(), "Quillmere - Untitled");
        // A failed open leaves the typed text, the Untitled name and the modified flag.
        EXPECT_TRUE(document().modified());
    }
}

// ---- Drops ----

TEST_F(DesktopHabitsTest, AFileDroppedOnTheEditorOrTheListsOpensAfterTheUnsavedChangesQuestion)
{
    const std::string first = folder.write("first.j", "a\n");
    const std::string second = folder.write("second.ai", "b\n");
    // The same drop is tried on the editor, the error list and the function list, each starting
    // from a new, modified document.
    for (QWidget *target : std::vector<QWidget *>{form->Edit->viewport(), form->errors->viewport(), form->fnc->viewport()}) {
        SCOPED_TRACE(target->parentWidget()->metaObject()->className());
        form->New1Click();
        document().typeChar('x');
        dialogs.questions.clear();
        dialogs.yesNoAnswers = {false};
        EXPECT_TRUE(dropOn(target, {fileUrl(first)}));
        // The question names the document before the file replaces it.
        EXPECT_EQ(dialogs.questions, std::vector<std::string>{"Do you want to save changes to Untitled?"});
        EXPECT_EQ(title(), "Quillmere - first.j");
        EXPECT_EQ(lines(), Lines{"a"});
    }
    // The document is unmodified after the last drop, so this drop asks nothing, and a .ai file
    // opens like a .j file.
    EXPECT_TRUE(dropOn(form->Edit->viewport(), {fileUrl(second)}));
    EXPECT_EQ(lines(), Lines{"b"});
    EXPECT_TRUE(dialogs.informations.empty());
}

TEST_F(DesktopHabitsTest, SeveralFilesOpenTheFirstAndNameTheRest)
{
    const std::string a = folder.write("a.j", "a\n");
    const std::string b = folder.write("b.j", "b\n");
    const std::string c = folder.write("c.ai", "c\n");
    // The non-local URL is skipped and not named in the message; only local files after the first
    // are listed.
    EXPECT_TRUE(dropOn(form->Edit->viewport(), {fileUrl(a), QUrl("https://example.org/x.j"), fileUrl(b), fileUrl(c)}));
    EXPECT_EQ(lines(), Lines{"a"});
    ASSERT_EQ(dialogs.informations.size(), 1u);
    EXPECT_EQ(dialogs.informations[0].message, "Quillmere holds one script at a time, so only a.j was opened. Not opened: b.j, c.ai.");
}

TEST_F(DesktopHabitsTest, NonLocalUrlsAreIgnoredAndAFolderOrAPipeGivesTheUsualError)
{
    document().loadFromBytes("keep\n");
    // Drops of only non-local URLs are refused at the enter event, so nothing changes and no error
    // shows.
    EXPECT_FALSE(dropOn(form->Edit->viewport(), {QUrl("https://example.org/map.j")}));
    EXPECT_FALSE(dropOn(form->Edit->viewport(), {QUrl("sftp://host/map.j")}));
    EXPECT_EQ(lines(), Lines{"keep"});
    EXPECT_TRUE(dialogs.errors.empty());

    const std::string directory = folder.file("maps");
    ASSERT_EQ(::mkdir(directory.c_str(), 0700), 0);
    EXPECT_TRUE(dropOn(form->Edit->viewport(), {fileUrl(directory)}));
    ASSERT_EQ(dialogs.errors.size(), 1u); // a folder that holds no map script: the error File > Open gives
    // rfind at position 0 checks that the message starts with the map error for the folder.
    EXPECT_EQ(dialogs.errors[0].rfind("Cannot open map " + directory, 0), 0u) << dialogs.errors[0];
    EXPECT_EQ(lines(), Lines{"keep"});
    const std::string fifo = folder.file("pipe.j");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    dialogs.errors.clear();
    EXPECT_TRUE(dropOn(form->Edit->viewport(), {fileUrl(fifo)}));
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{"Cannot open file " + fifo});
    EXPECT_EQ(lines(), Lines{"keep"});
}

TEST_F(DesktopHabitsTest, TextDroppedOnTheEditorIsStillPastedWhereItFalls)
{
    document().loadFromBytes("ab\n");
    QMimeData data;
    data.setText("XY");
    QWidget *viewport = form->Edit->viewport();
    // Half a line height down and one pixel right of column 2's corner lands inside that cell, so
    // the text goes between "a" and "b".
    const QPoint at = form->Edit->pixelOf({1, 2}) + QPoint(1, form->Edit->lineHeight() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QCoreApplication::processEvents();
    EXPECT_EQ(lines(), Lines{"aXYb"});
    // Text dropped this way is pasted, and the document keeps its name.
    EXPECT_EQ(title(), "Quillmere - Untitled");
}

// ---- Primary selection ----

TEST_F(DesktopHabitsTest, SelectingSetsThePrimarySelectionAndTheMiddleButtonPastesItWhereClicked)
{
    MemoryClipboard primary;
    // A memory clipboard stands in for the primary selection, so nothing reaches the desktop's.
    form->Edit->setPrimarySelection(&primary);
    document().loadFromBytes("call Foo()\nxyz\n");
    form->Edit->setFocus();
    document().setCaret({1, 6});
    press(Qt::Key_End, Qt::ShiftModifier); // selecting with the keys counts as with the mouse
    QCoreApplication::processEvents();
    ASSERT_TRUE(primary.entries().has_value());
    EXPECT_EQ(primary.entries()->plainText, "Foo()");

    const QPoint at = form->Edit->pixelOf({2, 2}) + QPoint(1, form->Edit->lineHeight() / 2);
    QTest::mouseClick(form->Edit->viewport(), Qt::MiddleButton, {}, at);
    EXPECT_EQ(lines(), (Lines{"call Foo()", "xFoo()yz"}));
    // Five pasted characters from column 2 leave the caret at column 7.
    EXPECT_EQ(form->Edit->caretPos(), (TextPos{2, 7}));
    EXPECT_FALSE(document().hasSelection());
    EXPECT_EQ(primary.entries()->plainText, "Foo()"); // the primary selection stays what was selected

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lines(), (Lines{"call Foo()", "xyz"}));
    // Loading cleared the history, so with one undo gone nothing is left, proving the paste was a
    // single step.
    EXPECT_FALSE(document().canUndo()); // the paste was one step
}

TEST_F(DesktopHabitsTest, ASelectionDraggedWithTheMouseIsTakenWhenTheButtonComesUp)
{
    MemoryClipboard primary;
    form->Edit->setPrimarySelection(&primary);
    document().loadFromBytes("abcdef\n");
    QWidget *viewport = form->Edit->viewport();
    // One pixel right and two down from a column's corner lands inside that column's cell.
    const auto at = [&](int column) { return QPointF(form->Edit->pixelOf({1, column}) + QPoint(1, 2)); };
    const auto send = [&](QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, viewport->mapToGlobal(point), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
        QCoreApplication::processEvents();
    };
    send(QEvent::MouseButtonPress, at(2), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, at(5), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(document().hasSelection());
    // While the button is held, the primary selection stays empty.
    EXPECT_FALSE(primary.entries().has_value()); // not while the selection is still growing
    send(QEvent::MouseButtonRelease, at(5), Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(primary.entries().has_value());
    // Columns 2 to 5 select the three characters from b to d.
    EXPECT_EQ(primary.entries()->plainText, "bcd");
}

TEST_F(DesktopHabitsTest, MiddleClickWithNothingSelectedAnywherePastesNothing)
{
    MemoryClipboard primary;
    form->Edit->setPrimarySelection(&primary);
    document().loadFromBytes("abc\n");
    QTest::mouseClick(form->Edit->viewport(), Qt::MiddleButton, {}, form->Edit->pixelOf({1, 2}) + QPoint(1, 1));
    EXPECT_EQ(lines(), Lines{"abc"});
    // With no primary text, the middle click changes nothing and does not mark the document
    // modified.
    EXPECT_FALSE(document().modified());
}

// ---- Zoom ----

TEST_F(DesktopHabitsTest, CtrlWheelAndCtrlPlusMinusZoomTheEditorWithinLimits)
{
    // 2000 empty lines give the view room to scroll, so a wheel that scrolled would move topLine.
    document().loadFromBytes(std::string(2000, '\n'));
    document().setCaret({3, 1});
    const int normalHeight = form->Edit->lineHeight();
    const int normalGutter = form->Edit->gutterWidth();
    ASSERT_EQ(form->Edit->fontPixels(), TSynEdit::kNormalFontPixels);

    wheel(1, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->fontPixels(), 14);
    EXPECT_EQ(document().topLine(), 1); // Ctrl+wheel zooms, it does not scroll
    EXPECT_GT(form->Edit->lineHeight(), normalHeight);
    EXPECT_EQ(form->Edit->caretPixelPosition().y(), 2 * form->Edit->lineHeight());

    form->Edit->setFocus();
    press(Qt::Key_Minus, Qt::ControlModifier);
    // Each Ctrl+Minus lowers the size by one pixel; two presses take 14 to 12.
    press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->fontPixels(), 12);
    // Both Ctrl+Shift+Plus and Ctrl+Equal enlarge, so the plus works with or without Shift.
    press(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->fontPixels(), 14);
    EXPECT_EQ(lines().size(), 2000u); // nothing typed

    // A hundred notches stop at the 48-pixel ceiling, and a hundred back stop at 8.
    wheel(100, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->fontPixels(), 48);
    EXPECT_GT(form->Edit->gutterWidth(), normalGutter); // the line numbers' cells grow too
    wheel(-100, Qt::ControlModifier);
    EXPECT_EQ(form->Edit->fontPixels(), 8);
    // A negative delta without Ctrl scrolls down and leaves the size alone.
    wheel(-1, Qt::NoModifier); // the plain wheel still scrolls
    EXPECT_GT(document().topLine(), 1);
    EXPECT_EQ(form->Edit->fontPixels(), 8);
}

TEST_F(DesktopHabitsTest, TheCompletionListGrowsWithTheEditor)
{
    form->Edit->setFocus();
    form->Edit->zoomBy(1);
    // Zooms until the font is at least twice the normal size, so the factor is well above one.
    while (form->Edit->fontPixels() < 2 * TSynEdit::kNormalFontPixels)
        form->Edit->zoomBy(1);
    const double zoom = form->Edit->zoomFactor();
    press(Qt::Key_Space, Qt::ControlModifier);
    CompletionListWindow *list = form->SynCompletionProposal1->Form();
    ASSERT_TRUE(list && list->isVisible());
    // The list's font and width are its base size times the zoom factor, rounded to the nearest
    // whole pixel.
    EXPECT_EQ(list->font().pixelSize(), static_cast<int>(11 * zoom + 0.5));
    EXPECT_EQ(list->width(), static_cast<int>(form->SynCompletionProposal1->list().Width * zoom + 0.5));
    press(Qt::Key_Escape);
}

} // namespace
} // namespace qm
