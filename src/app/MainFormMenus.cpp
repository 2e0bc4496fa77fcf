// The main menu and the editor's popup menu with their items, and the routing of keys to the main menu's shortcuts.
#include "MainForm.h"

#include "ErrorGuard.h"
#include "MenuKeySequence.h"
#include "editor/view/KeyMapping.h"
#include "editor/view/SynEdit.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace qm {

namespace {

// Letters have their upper-case character as virtual-key code.
constexpr TShortCut kCtrlO = shortcut('O', scCtrl);           // 16463
constexpr TShortCut kCtrlS = shortcut('S', scCtrl);           // 16467
constexpr TShortCut kCtrlF12 = shortcut(vk::F1 + 11, scCtrl); // 16507
constexpr TShortCut kAltF4 = shortcut(vk::F4, scAlt);         // 32883
constexpr TShortCut kF6 = shortcut(vk::F6);                   // 117
constexpr TShortCut kF8 = shortcut(vk::F8);                   // 119
constexpr TShortCut kF12 = shortcut(vk::F1 + 11);
constexpr TShortCut kAltLeft = shortcut(vk::Left, scAlt);
constexpr TShortCut kAltRight = shortcut(vk::Right, scAlt);

} // namespace

// Every item is made through here, so its key and its handler are set up the same way for both
// menus.
QAction *TMainForm::addMenuItem(QMenu *menu, const char *caption, TShortCut key, void (TMainForm::*handler)())
{
    QAction *item = menu->addAction(QString::fromUtf8(caption));
    // An item given scNone shows no key and gets no entry in menuShortcuts_, so no key press can
    // reach it.
    if (key != scNone) {
        // Shown beside the caption; the key itself is taken by routeMenuShortcut, so the shortcut
        // counts only inside the open menu as far as Qt is concerned.
        item->setShortcut(keySequenceOf(key));
        item->setShortcutContext(Qt::WidgetShortcut);
        // Entries keep creation order; if two items ever shared a key, routeMenuShortcut would
        // trigger only the one added first.
        menuShortcuts_.emplace_back(key, item);
    }
    // Without a handler, choosing the item does nothing, yet a key given to it is still listed and
    // still swallowed. Each handler runs inside guarded with dialogs_.
    if (handler)
        connect(item, &QAction::triggered, this, guarded(dialogs_, [this, handler] { (this->*handler)(); }));
    return item;
}

void TMainForm::createMainMenu()
{
    // QMainWindow::menuBar creates the bar on its first call, so the menus below are added to the
    // window's own bar.
    MainMenu1 = menuBar();

    File1 = MainMenu1->addMenu(QStringLiteral("&File"));
    New1 = addMenuItem(File1, "&New", scNone, &TMainForm::New1Click);
    Open1 = addMenuItem(File1, "&Open", kCtrlO, &TMainForm::Open1Click);
    Save1 = addMenuItem(File1, "&Save", kCtrlS, &TMainForm::Save1Click);
    Saveas1 = addMenuItem(File1, "Save &as", kCtrlF12, &TMainForm::Saveas1Click);
    Quit1 = addMenuItem(File1, "&Quit", kAltF4, &TMainForm::Quit1Click);
    File1->addSeparator();
    ReopenUtf8 = addMenuItem(File1, "Reopen as &UTF-8", scNone, &TMainForm::ReopenUtf8Click);
    ReopenWindows1252 = addMenuItem(File1, "Reopen as &Windows-1252", scNone, &TMainForm::ReopenWindows1252Click);

    Edit1 = MainMenu1->addMenu(QStringLiteral("&Edit"));
    Cut2 = addMenuItem(Edit1, "&Cut", scNone, &TMainForm::Cut1Click);
    Copy2 = addMenuItem(Edit1, "&Copy", scNone, &TMainForm::Copy1Click);
    Paste2 = addMenuItem(Edit1, "&Paste", scNone, &TMainForm::Paste1Click);
    // The find and go-to-line items land between Paste and the separator N3 because this call
    // comes after Edit1 is made and before N3 is added.
    createFindMenuItems();
    N3 = Edit1->addSeparator();
    GoToDefinition1 = addMenuItem(Edit1, "Go to &Definition", kF12, &TMainForm::GoToDefinition1Click);
    Back1 = addMenuItem(Edit1, "&Back", kAltLeft, &TMainForm::Back1Click);
    Forward1 = addMenuItem(Edit1, "&Forward", kAltRight, &TMainForm::Forward1Click);

    ools1 = MainMenu1->addMenu(QStringLiteral("&Tools"));
    SyntaxCheck1 = addMenuItem(ools1, "&Syntax Check", kF6, &TMainForm::SyntaxCheck1Click);
    AutoSyntaxCheck1 = addMenuItem(ools1, "&Auto Syntax Check", scNone, &TMainForm::AutoSyntaxCheck1Click);
    // Both check items start ticked; Qt flips a checkable action's state on each trigger before
    // its handler runs.
    AutoSyntaxCheck1->setCheckable(true);
    AutoSyntaxCheck1->setChecked(true);
    SyntaxErrorHighlight1 = addMenuItem(ools1, "Syntax Error Highlight", scNone, &TMainForm::SyntaxErrorHighlight1Click);
    SyntaxErrorHighlight1->setCheckable(true);
    SyntaxErrorHighlight1->setChecked(true);
    N2 = ools1->addSeparator();
    idyCode1 = addMenuItem(ools1, "&Tidy Code", kF8, &TMainForm::idyCode1Click);
    ools1->addSeparator();
    GamePatchReport1 = addMenuItem(ools1, "Game &Patch Report", scNone, &TMainForm::GamePatchReport1Click);

    Help1 = MainMenu1->addMenu(QStringLiteral("&Help"));
    About1 = addMenuItem(Help1, "&About", scNone, &TMainForm::About1Click);
}

void TMainForm::createEditorPopupMenu()
{
    // The Insert items come from the same addMenuItem, so their handlers are guarded like the main
    // menu's.
    PopupMenu1 = new QMenu(this);
    Insert1 = PopupMenu1->addMenu(QStringLiteral("&Insert"));
    Function1 = addMenuItem(Insert1, "Function", scNone, &TMainForm::Function1Click);
    Loop1 = addMenuItem(Insert1, "Loop", scNone, &TMainForm::Loop1Click);
    If1 = addMenuItem(Insert1, "If", scNone, &TMainForm::If1Click);
    ManyIfs1 = addMenuItem(Insert1, "Many If's", scNone, &TMainForm::ManyIfs1Click);
    N1 = PopupMenu1->addSeparator();
    Cut1 = addMenuItem(PopupMenu1, "&Cut", scNone, &TMainForm::Cut1Click);
    Copy1 = addMenuItem(PopupMenu1, "&Copy", scNone, &TMainForm::Copy1Click);
    Paste1 = addMenuItem(PopupMenu1, "&Paste", scNone, &TMainForm::Paste1Click);
    // Edit must already exist here, so createEditorPane has to run before this.
    Edit->setPopupMenu(PopupMenu1);
}

// Returns true when it has taken the key, so the event goes no further; false leaves the event to
// its receiver.
bool TMainForm::routeMenuShortcut(QObject *receiver, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Only keys pressed in this window: the About box, dialogs and open menus have their own.
    auto *widget = qobject_cast<QWidget *>(receiver);
    // Events for objects that are not widgets, and for widgets in another top-level window, pass
    // through untouched.
    if (!widget || widget->window() != this)
        return false;
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    // The key and modifiers are turned into the same TShortCut form the constants above use, so
    // Ctrl+S here equals kCtrlS.
    const TShortCut key = shortcutOf(keyEvent->key(), keyEvent->modifiers());
    // A plain scan in creation order; the first item with a matching key wins.
    for (const auto &[itemKey, item] : menuShortcuts_) {
        if (itemKey == key) {
            // Hidden items and items without an action take their key too: it goes no further.
            item->trigger();
            return true;
        }
    }
    // A key no item claims reaches the focused control as usual.
    return false;
}

} // namespace qm
