// The completion components on a shown editor: shortcuts, the list window's look and place, its keys, mouse and focus, auto-complete.
#include "editor/completion/SynAutoComplete.h"
#include "editor/completion/SynCompletionProposal.h"

#include "controls/QtColors.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qm {
namespace {

const std::vector<std::string> kItems = {"ability", "And", "CreateGroup", "CreateTimer", "DestroyGroup", "GetUnitX",
                                         "location", "Location", "Or", "unit"};

struct Key {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class CompletionComponentsTest : public testing::Test {
protected:
    void SetUp() override
    {
        proposal.list().ItemList = kItems;
        proposal.list().AnsiStrings = true;
        autoComplete.command().AutoCompleteList = {"creategroup", "=CreateGroup()|",
                                                   "ifx", "=if | then", "=    call x()", "=endif"};
        proposal.SetEditor(&editor);
        autoComplete.SetEditor(&editor);
        editor.resize(500, 300);
        editor.show();
        editor.activateWindow();
        editor.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    }

    void load(const std::string &text, TextPos caret)
    {
        editor.model().loadFromBytes(text);
        editor.setCaretPos(caret);
    }

    // Keys arrive as the desktop sends them: to the editor's window, from where Qt hands them to the
    // open list or else to the focused editor.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(editor.windowHandle(), key, modifiers);
    }
    void press(const Key &key) { press(key.key, key.modifiers); }
    void type(const QString &text, Qt::Key key)
    {
        QTest::sendKeyEvent(QTest::Press, editor.windowHandle(), key, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, editor.windowHandle(), key, text, Qt::NoModifier);
    }

    CompletionListWindow *window() const { return proposal.Form(); }
    bool listShown() const { return window() && window()->isVisible(); }
    std::string highlighted() const { return kItems[static_cast<std::size_t>(proposal.list().position())]; }
    std::vector<std::string> lines() const
    {
        std::vector<std::string> text;
        for (int line = 1; line <= editor.lineCount(); ++line) text.emplace_back(editor.lineText(line));
        return text;
    }
    void openOn(const std::string &text, TextPos caret)
    {
        load(text, caret);
        press(Qt::Key_Space, Qt::ControlModifier);
        ASSERT_TRUE(listShown());
    }

    TSynEdit editor; // outlives the components, which leave its hooks when they go
    TSynCompletionProposal proposal;
    TSynAutoComplete autoComplete;
};

TEST_F(CompletionComponentsTest, TheListWindowOpensUnderTheCaretWithItsSizeFrameAndColours)
{
    openOn("  CREATEG", {1, 10});
    CompletionListWindow &list = *window();
    EXPECT_TRUE(list.windowFlags() & Qt::Popup);
    EXPECT_EQ(QApplication::focusWidget(), &list);
    EXPECT_EQ(list.width(), 262);
    EXPECT_EQ(list.height(), 6 * list.rowHeight() + 2);
    EXPECT_EQ(list.pos(), editor.mapToGlobal(editor.caretPixelPosition() + QPoint(0, editor.lineHeight())));

    const QScrollBar &bar = *list.scrollBar();
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.orientation(), Qt::Vertical);
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 4); // ten entries, six rows
    EXPECT_EQ(bar.pageStep(), 6);
    EXPECT_EQ(bar.geometry().right(), list.width() - 2);
    EXPECT_EQ(bar.geometry().top(), 1);
    EXPECT_EQ(bar.geometry().bottom(), list.height() - 2);

    const QImage image = list.grab().toImage();
    const QColor black(Qt::black);
    for (const QPoint corner : {QPoint(0, 0), QPoint(list.width() - 1, 0), QPoint(0, list.height() - 1),
                                QPoint(list.width() - 1, list.height() - 1), QPoint(list.width() / 2, 0)})
        EXPECT_EQ(image.pixelColor(corner), black) << corner.x() << "," << corner.y();
    // CreateGroup, the third entry, is highlighted in the third row; the others stand on the window colour.
    EXPECT_EQ(highlighted(), "CreateGroup");
    const QRect highlightedRow = list.rowRect(2);
    EXPECT_EQ(highlightedRow.left(), 1);
    EXPECT_EQ(image.pixelColor(highlightedRow.right(), highlightedRow.center().y()), toQColor(clHighlight));
    EXPECT_EQ(image.pixelColor(1, highlightedRow.center().y()), toQColor(clHighlight));
    const QRect plainRow = list.rowRect(4);
    EXPECT_EQ(image.pixelColor(plainRow.right(), plainRow.center().y()), toQColor(clWindow));
    int inked = 0; // the entry's text, drawn from 2 pixels into the row
    for (int x = highlightedRow.left(); x < highlightedRow.left() + 60; ++x)
        for (int y = highlightedRow.top(); y <= highlightedRow.bottom(); ++y)
            if (image.pixelColor(x, y) != toQColor(clHighlight)) {
                ++inked;
                EXPECT_GE(x, highlightedRow.left() + 2);
            }
    EXPECT_GT(inked, 0);
}

TEST_F(CompletionComponentsTest, MovingKeysMoveTheHighlightAndTheRowsFollow)
{
    struct Step {
        Key key;
        int position;
        int topRow;
    };
    const Step steps[] = {
        {{"Up at the first", Qt::Key_Up, {}}, 0, 0},
        {{"Down", Qt::Key_Down, {}}, 1, 0},
        {{"Page Down", Qt::Key_PageDown, {}}, 7, 2},
        {{"Page Down at the end", Qt::Key_PageDown, {}}, 9, 4},
        {{"Down at the last", Qt::Key_Down, {}}, 9, 4},
        {{"Page Up", Qt::Key_PageUp, {}}, 3, 3},
        {{"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier}, 0, 0},
        {{"Ctrl+End", Qt::Key_End, Qt::ControlModifier}, 9, 4},
        {{"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier}, 0, 0},
        {{"Ctrl+Down", Qt::Key_Down, Qt::ControlModifier}, 9, 4},
        {{"Up", Qt::Key_Up, {}}, 8, 4},
        {{"Home", Qt::Key_Home, {}}, 8, 4},
        {{"End", Qt::Key_End, {}}, 8, 4},
    };
    openOn("", {1, 1});
    for (const Step &step : steps) {
        press(step.key);
        EXPECT_TRUE(listShown()) << step.key.name;
        EXPECT_EQ(proposal.list().position(), step.position) << step.key.name;
        EXPECT_EQ(proposal.list().topRow(), step.topRow) << step.key.name;
        EXPECT_EQ(window()->scrollBar()->value(), step.topRow) << step.key.name;
    }
    EXPECT_TRUE(lines().empty());
}

TEST_F(CompletionComponentsTest, TypingAndBackspaceFollowAndEnterAccepts)
{
    openOn("set t = CREATE", {1, 15});
    EXPECT_EQ(highlighted(), "CreateGroup");
    type("T", Qt::Key_T);
    EXPECT_EQ(lines(), std::vector<std::string>{"set t = CREATET"});
    EXPECT_EQ(highlighted(), "CreateTimer");
    press(Qt::Key_Backspace);
    EXPECT_EQ(lines(), std::vector<std::string>{"set t = CREATE"});
    EXPECT_EQ(highlighted(), "CreateGroup");
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(listShown());
    EXPECT_EQ(lines(), std::vector<std::string>{"set t = CreateTimer"});
    EXPECT_EQ(editor.caretPos(), (TextPos{1, 20}));
    EXPECT_FALSE(editor.hasSelection());
    EXPECT_EQ(QApplication::focusWidget(), &editor);
}

TEST_F(CompletionComponentsTest, CancellingKeysCloseTheListAndTypeNothing)
{
    const Key keys[] = {{"Escape", Qt::Key_Escape, {}},
                        {"Space", Qt::Key_Space, {}},
                        {"Ctrl+Space again", Qt::Key_Space, Qt::ControlModifier},
                        {"Shift+Space", Qt::Key_Space, Qt::ShiftModifier},
                        {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier},
                        {"Ctrl+Enter accepts instead", Qt::Key_Return, Qt::ControlModifier}};
    for (const Key &key : keys) {
        openOn("Crea", {1, 5});
        press(key);
        EXPECT_FALSE(listShown()) << key.name;
        EXPECT_EQ(QApplication::focusWidget(), &editor) << key.name;
        if (key.key == Qt::Key_Return) {
            EXPECT_EQ(lines(), std::vector<std::string>{"CreateGroup"}) << key.name;
        } else {
            EXPECT_EQ(lines(), std::vector<std::string>{"Crea"}) << key.name;
            EXPECT_FALSE(editor.Modified()) << key.name;
        }
    }
    for (const auto &[text, key] : {std::pair<QString, Qt::Key>{"{", Qt::Key_BraceLeft}, {"|", Qt::Key_Bar},
                                    {"~", Qt::Key_AsciiTilde}, {QString(QChar(0xE9)), Qt::Key_Eacute}}) {
        openOn("Crea", {1, 5});
        type(text, key);
        EXPECT_FALSE(listShown()) << text.toStdString();
        EXPECT_EQ(lines(), std::vector<std::string>{"Crea"}) << text.toStdString();
    }
}

TEST_F(CompletionComponentsTest, KeysOutsideTheTableKeepTheListAsItIs)
{
    openOn("x Crea", {1, 7});
    const Key keys[] = {{"Tab", Qt::Key_Tab, {}},           {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
                        {"Left", Qt::Key_Left, {}},         {"Right", Qt::Key_Right, {}},
                        {"F6", Qt::Key_F6, {}},             {"Shift+Backspace", Qt::Key_Backspace, Qt::ShiftModifier},
                        {"Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier}};
    for (const Key &key : keys) {
        press(key);
        EXPECT_TRUE(listShown()) << key.name;
        EXPECT_EQ(QApplication::focusWidget(), window()) << key.name;
        EXPECT_EQ(highlighted(), "CreateGroup") << key.name;
        EXPECT_EQ(lines(), std::vector<std::string>{"x Crea"}) << key.name;
        EXPECT_EQ(editor.caretPos(), (TextPos{1, 7})) << key.name;
    }
    press(Qt::Key_Escape);
    openOn("x ", {1, 3});
    press(Qt::Key_Backspace); // the word is empty: the document keeps its blank
    EXPECT_TRUE(listShown());
    EXPECT_EQ(editor.caretPos(), (TextPos{1, 3}));
}

TEST_F(CompletionComponentsTest, ARowPressHighlightsAndTheScrollBarMovesTheRows)
{
    openOn("Crea", {1, 5});
    CompletionListWindow &list = *window();
    QTest::mouseClick(&list, Qt::LeftButton, {}, list.rowRect(4).center());
    EXPECT_EQ(highlighted(), "DestroyGroup");
    QTest::mouseClick(&list, Qt::RightButton, {}, list.rowRect(0).center());
    EXPECT_EQ(highlighted(), "ability");
    EXPECT_TRUE(listShown()); // a press never accepts
    EXPECT_EQ(lines(), std::vector<std::string>{"Crea"});

    list.scrollBar()->setValue(3);
    EXPECT_EQ(proposal.list().topRow(), 3);
    EXPECT_EQ(highlighted(), "CreateTimer"); // dragged along into the rows shown
    QTest::mouseClick(&list, Qt::LeftButton, {}, list.rowRect(4).center());
    EXPECT_EQ(highlighted(), "Location");
    press(Qt::Key_Return);
    EXPECT_EQ(lines(), std::vector<std::string>{"Location"});
}

TEST_F(CompletionComponentsTest, AClickIntoTheEditorClosesTheListWithoutInserting)
{
    openOn("CREATEG\nsecond line", {1, 8});
    const QPoint onSecondLine = editor.viewport()->mapTo(&editor, editor.pixelOf({2, 3}) + QPoint(1, 2));
    QTest::mouseClick(editor.windowHandle(), Qt::LeftButton, {}, onSecondLine);
    EXPECT_FALSE(listShown());
    EXPECT_FALSE(proposal.list().isOpen());
    EXPECT_EQ(lines(), (std::vector<std::string>{"CREATEG", "second line"}));
    EXPECT_FALSE(editor.Modified());
    EXPECT_EQ(QApplication::focusWidget(), &editor);
}

TEST_F(CompletionComponentsTest, LosingTheFocusClosesTheListAndTheHighlightCarriesOver)
{
    openOn("CreateT", {1, 8});
    EXPECT_EQ(highlighted(), "CreateTimer");
    QFocusEvent focusLost(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(window(), &focusLost);
    EXPECT_FALSE(listShown());
    EXPECT_EQ(lines(), std::vector<std::string>{"CreateT"});

    openOn("x=zz", {1, 5}); // matches nothing: the highlight stays where the last use left it
    EXPECT_EQ(highlighted(), "CreateTimer");
    press(Qt::Key_Return);
    EXPECT_EQ(lines(), std::vector<std::string>{"CreateTimer"});
}

TEST_F(CompletionComponentsTest, ShortcutsCountOnlyWithExactlyTheirModifiers)
{
    const Key keys[] = {{"Ctrl+Alt+Space", Qt::Key_Space, Qt::ControlModifier | Qt::AltModifier},
                        {"Ctrl+Shift+Space", Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier},
                        {"Shift+Alt+Space", Qt::Key_Space, Qt::ShiftModifier | Qt::AltModifier},
                        {"Alt+Space", Qt::Key_Space, Qt::AltModifier}};
    for (const Key &key : keys) {
        load("creategroup", {1, 12});
        press(key);
        EXPECT_FALSE(listShown()) << key.name;
        EXPECT_TRUE(editor.lineText(1).starts_with("creategroup")) << key.name << ": " << editor.lineText(1);
    }
}

// In a read-only editor neither shortcut counts: nothing opens or changes and the key goes on to
// the hooks joined after the components; writable again, both work as before.
TEST_F(CompletionComponentsTest, ShortcutsCountOnlyWhileTheEditorIsWritable)
{
    constexpr TShortCut kCtrlSpace = 16416;
    constexpr TShortCut kShiftSpace = 8224;
    std::vector<TShortCut> passedOn;
    const int after = editor.joinKeyDown([&](const EditorKey &key) { return passedOn.push_back(key.shortcut), false; });
    const struct {
        const char *name;
        Key key;
        TShortCut shortcut;
    } cases[] = {
        {"completion list", {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier}, kCtrlSpace},
        {"auto-complete", {"Shift+Space", Qt::Key_Space, Qt::ShiftModifier}, kShiftSpace},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        load("set g = creategroup", {1, 20});
        editor.SetReadOnly(true);
        passedOn.clear();
        press(c.key);
        EXPECT_FALSE(listShown());
        EXPECT_EQ(lines(), std::vector<std::string>{"set g = creategroup"});
        EXPECT_EQ(editor.caretPos(), (TextPos{1, 20}));
        EXPECT_NE(std::find(passedOn.begin(), passedOn.end(), c.shortcut), passedOn.end()) << "not passed on";

        editor.SetReadOnly(false);
        passedOn.clear();
        press(c.key);
        EXPECT_EQ(std::find(passedOn.begin(), passedOn.end(), c.shortcut), passedOn.end()) << "not consumed";
        if (listShown()) press(Qt::Key_Escape);
    }
    EXPECT_EQ(lines(), std::vector<std::string>{"set g = CreateGroup()"});
    editor.leaveKeyDown(after);
}

TEST_F(CompletionComponentsTest, ShiftSpaceNeverTypesASpace)
{
    load("x nokey", {1, 8});
    press(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(lines(), std::vector<std::string>{"x nokey"});
    EXPECT_EQ(editor.caretPos(), (TextPos{1, 8}));
    EXPECT_FALSE(editor.Modified());

    load("set g = creategroup", {1, 20});
    press(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(lines(), std::vector<std::string>{"set g = CreateGroup()"});
    EXPECT_EQ(editor.caretPos(), (TextPos{1, 22}));
}

TEST_F(CompletionComponentsTest, AutoCompleteTypesAMultiLineTemplateAsOneUndoStep)
{
    load("function f takes nothing returns nothing\n    ifx\nendfunction", {2, 8});
    press(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(lines(), (std::vector<std::string>{"function f takes nothing returns nothing", "    if  then",
                                                 "        call x()", "    endif", "endfunction"}));
    EXPECT_EQ(editor.caretPos(), (TextPos{2, 8})); // where the "|" stood, which is gone
    type("a", Qt::Key_A);
    EXPECT_EQ(editor.lineText(2), "    if a then");

    press(Qt::Key_Z, Qt::ControlModifier); // the typed "a"
    press(Qt::Key_Z, Qt::ControlModifier); // the whole template
    EXPECT_EQ(lines(), (std::vector<std::string>{"function f takes nothing returns nothing", "    ifx", "endfunction"}));
    EXPECT_EQ(editor.caretPos(), (TextPos{2, 8}));
}

TEST_F(CompletionComponentsTest, ComponentsChainWithTheEditorsOtherKeyHooks)
{
    std::vector<TShortCut> seenBefore;
    std::vector<TShortCut> seenAfter;
    TSynEdit chained;
    const int before = chained.joinKeyDown([&](const EditorKey &key) { return seenBefore.push_back(key.shortcut), false; });
    TSynCompletionProposal list;
    TSynAutoComplete command;
    list.list().ItemList = kItems;
    list.SetEditor(&chained);
    command.SetEditor(&chained);
    chained.joinKeyDown([&](const EditorKey &key) { return seenAfter.push_back(key.shortcut), false; });

    constexpr TShortCut kCtrlSpace = 16416;
    constexpr TShortCut kShiftSpace = 8224;
    QTest::keyClick(&chained, Qt::Key_Space, Qt::ShiftModifier);
    QTest::keyClick(&chained, Qt::Key_X);
    EXPECT_NE(std::find(seenBefore.begin(), seenBefore.end(), kShiftSpace), seenBefore.end());
    EXPECT_EQ(std::find(seenAfter.begin(), seenAfter.end(), kShiftSpace), seenAfter.end()); // consumed
    EXPECT_NE(std::find(seenAfter.begin(), seenAfter.end(), shortcut('X')), seenAfter.end());
    EXPECT_EQ(chained.lineText(1), "x");

    // A component that serves no editor any more has left the chain: the key goes on as any other.
    list.SetEditor(nullptr);
    seenAfter.clear();
    QTest::keyClick(&chained, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list.Form(), nullptr);
    EXPECT_NE(std::find(seenAfter.begin(), seenAfter.end(), kCtrlSpace), seenAfter.end());
    chained.leaveKeyDown(before);
}

} // namespace
} // namespace qm
