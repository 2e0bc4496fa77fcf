// A read-only editor: keys, paste and drops leave the text alone while moving, selecting and copying work.
#include "ViewTestSupport.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

// Makes the editor read-only with SetReadOnly and checks that editing keys, paste, cut, undo,
// external drops and a dragged selection leave kText unchanged. Caret movement, selection and
// copying to the clipboard still work. KeyPress rows name each key so SCOPED_TRACE labels any
// failure.
constexpr const char *kText = "call A()\ncall B()";

struct KeyPress {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TEST(ReadOnlyView, KeysThatEditChangeNothing)
{
    ShownEditor shown(kText);
    // The clipboard holds text so the paste key has something it could insert.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    shown->setCaretPos({1, 6});
    QTest::keyClick(shown.editor.get(), Qt::Key_X); // one undo step to refuse
    shown->SetReadOnly(true);
    const std::string before = documentText(shown->model());
    const KeyPress keys[] = {
        {"letter", Qt::Key_Q, Qt::NoModifier},           {"backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"delete", Qt::Key_Delete, Qt::NoModifier},      {"enter", Qt::Key_Return, Qt::NoModifier},
        {"paste", Qt::Key_V, Qt::ControlModifier},       {"delete line", Qt::Key_Y, Qt::ControlModifier},
        {"undo", Qt::Key_Z, Qt::ControlModifier},        {"space", Qt::Key_Space, Qt::NoModifier},
    };
    for (const KeyPress &key : keys) {
        SCOPED_TRACE(key.name);
        QTest::keyClick(shown.editor.get(), key.key, key.modifiers);
        EXPECT_EQ(documentText(shown->model()), before);
        // The caret stays at column 7, just after the x typed before going read-only, because
        // refused keys neither edit nor move it.
        EXPECT_EQ(shown->caretPos(), (TextPos{1, 7}));
    }
    EXPECT_TRUE(shown->ReadOnly());
}

TEST(ReadOnlyView, MovingSelectingAndCopyingStillWork)
{
    ShownEditor shown(kText);
    shown->SetReadOnly(true);
    QTest::keyClick(shown.editor.get(), Qt::Key_Down);
    QTest::keyClick(shown.editor.get(), Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(shown->selectedText(), "call B()");
    QTest::keyClick(shown.editor.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("call B()"));
    QTest::keyClick(shown.editor.get(), Qt::Key_X, Qt::ControlModifier); // cut: refused, the text stays
    EXPECT_EQ(documentText(shown->model()), kText);
    EXPECT_EQ(shown->selectedText(), "call B()");
}

TEST(ReadOnlyView, DropsAreRefused)
{
    ShownEditor shown(kText);
    shown->SetReadOnly(true);
    QMimeData data;
    data.setText(QStringLiteral("dropped"));
    const QPoint point = cellRect(*shown, {2, 2}).topLeft() + QPoint(1, 2);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // A newly built event starts out accepted, so the flag is cleared to see only the editor's
    // answer.
    enter.setAccepted(false);
    QApplication::sendEvent(shown->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(shown->viewport(), &drop);
    EXPECT_EQ(documentText(shown->model()), kText);

    // A selection dragged inside the editor stays where it is, and stays selected.
    shown->model().setSelection({1, 6}, {1, 9});
    shown->dropSelectionAt({2, 9}, false);
    EXPECT_EQ(documentText(shown->model()), kText);
    EXPECT_EQ(shown->selectedText(), "A()");
}

} // namespace
} // namespace qm::test
