// The document's encoding in the real main window: the conversion question, the indicator and File > Reopen as.
#include "MainFormFixture.h"

#include "controls/PanelBar.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

namespace qm::test {
namespace {

const std::string kQuestion =
    "This text holds characters that Windows-1252 cannot store. Convert the document to UTF-8?";

// Each character as a key press carrying it, as a keyboard layout that has it sends it.
void typeCharacters(QWidget *target, const QString &text)
{
    // Key code 0 with the character as the event text, so the editor has to take what it inserts
    // from the text; each character gets a press and then a release, sent straight to the target
    // without going through the event queue.
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(target, &release);
    }
}

class MainFormEncodingTest : public MainFormFixture {
protected:
    // The window is created, shown and activated, and the editor is given focus before any test
    // types into it.
    void SetUp() override
    {
        create();
        showAndActivate();
        form->Edit->setFocus();
    }
    // The bytes the model would save, in whatever encoding the document has at that moment.
    std::string text() const { return form->EditModel().saveToBytes(); }
    QString indicator() const { return form->EncodingLabel->text(); }
    void openFile(const std::string &name)
    {
        // The fake open dialog answers with this path, so File > Open loads it with no real
        // dialog.
        dialogs.openAnswers.push_back(folder.file(name));
        form->Open1->trigger();
    }
};

TEST_F(MainFormEncodingTest, TypingWhatWindows1252CannotStoreAsksOnceAndNoLeavesTheText)
{
    typeCharacters(form->Edit, QStringLiteral("caf\u00E9 "));
    EXPECT_EQ(text(), "caf\xE9\r\n");
    EXPECT_TRUE(dialogs.questions.empty()) << "e acute is a Windows-1252 character";
    EXPECT_EQ(indicator(), QStringLiteral("Windows-1252"));

    // Only one answer is queued, so a second question would fail the test through FakeDialogs;
    // this checks that the question is asked only once.
    dialogs.yesNoAnswers = {false};
    typeCharacters(form->Edit, QString::fromUtf8("\u4F60"));
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{kQuestion});
    EXPECT_EQ(text(), "caf\xE9\r\n") << "nothing typed, nothing replaced by ?";
    EXPECT_EQ(form->EditModel().encoding(), TextEncoding::Windows1252);

    dialogs.yesNoAnswers = {true};
    typeCharacters(form->Edit, QString::fromUtf8("\u4F60"));
    EXPECT_EQ(dialogs.questions.size(), 2u);
    // After Yes, the whole text is stored as UTF-8, so the e acute that was one byte becomes two
    // and the new character adds three.
    EXPECT_EQ(text(), "caf\xC3\xA9 \xE4\xBD\xA0\r\n");
    EXPECT_EQ(indicator(), QStringLiteral("UTF-8"));
    EXPECT_TRUE(form->EditModel().modified());

    // Two undo steps bring back the Windows-1252 bytes and indicator, so the conversion is undone
    // along with the typing.
    form->EditModel().undo();
    form->EditModel().undo();
    EXPECT_EQ(text(), "caf\xE9\r\n");
    EXPECT_EQ(indicator(), QStringLiteral("Windows-1252"));
}

TEST_F(MainFormEncodingTest, OpenDetectsAndReopenAsShowsTheSameBytesTheOtherWay)
{
    const std::string utf8 = "// \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n";
    folder.write("ru.j", utf8);
    openFile("ru.j");
    EXPECT_EQ(indicator(), QStringLiteral("UTF-8"));

    // Reopening reads the same bytes the other way, so saving them gives back the file's original
    // UTF-8 bytes unchanged.
    form->ReopenWindows1252->trigger();
    EXPECT_EQ(form->EditModel().encoding(), TextEncoding::Windows1252);
    EXPECT_EQ(indicator(), QStringLiteral("Windows-1252"));
    EXPECT_EQ(form->EditModel().saveToBytes(), utf8) << "the bytes are kept";

    // With unsaved changes the usual question comes first; No discards them.
    typeCharacters(form->Edit, QStringLiteral("x"));
    dialogs.yesNoAnswers = {false};
    form->ReopenUtf8->trigger();
    // Exactly one question means that reopening asks nothing beyond the unsaved-changes question.
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(form->EditModel().encoding(), TextEncoding::Utf8);
    EXPECT_EQ(form->EditModel().saveToBytes(), utf8);
    EXPECT_FALSE(form->EditModel().modified());
}

TEST_F(MainFormEncodingTest, AFileThatIsNotUtf8CannotBeReopenedAsUtf8)
{
    // The byte 0xFF never occurs in UTF-8, so detection falls back to Windows-1252 even though the
    // earlier bytes would pass.
    folder.write("near.j", "// \xD0\x9F\xD1\x80 \xFF\n");
    openFile("near.j");
    EXPECT_EQ(indicator(), QStringLiteral("Windows-1252"));
    form->ReopenUtf8->trigger();
    // The failed reopen reports one error and leaves both the encoding and the bytes as they were.
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors.front().find("is not valid UTF-8"), std::string::npos);
    EXPECT_EQ(form->EditModel().encoding(), TextEncoding::Windows1252);
    EXPECT_EQ(form->EditModel().saveToBytes(), "// \xD0\x9F\xD1\x80 \xFF\n");
}

TEST_F(MainFormEncodingTest, TheReopenItemsComeAfterTheFileMenusOwnItems)
{
    const QList<QAction *> items = form->File1->actions();
    // Quit is the fifth action, and the two Reopen items are the last two, UTF-8 before
    // Windows-1252.
    ASSERT_GE(items.size(), 7);
    EXPECT_EQ(items.indexOf(form->Quit1), 4);
    EXPECT_EQ(items.back()->text(), QStringLiteral("Reopen as &Windows-1252"));
    EXPECT_EQ(items[items.size() - 2]->text(), QStringLiteral("Reopen as &UTF-8"));
}

} // namespace
} // namespace qm::test
