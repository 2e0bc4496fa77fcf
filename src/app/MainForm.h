// TMainForm: the main window with every component, its set-up step, its menus and keys and the document commands.
#pragma once

#include "EditControl.h"
#include "ErrorList.h"
#include "core/DocumentCommands.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"
#include "platform/Shortcut.h"
#include "platform/StringList.h"
#include "check/ErrorLines.h"

#include <QMainWindow>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QTimer;
class QTreeWidget;

namespace qm {

class EditorModel;
struct TextPos;
class TNotebook;
class TPanel;
class TPanelBar;
class TErrorNavigation;
class TSplitter;
class TSyntaxCheckHost;
class TSynGoodGeneralSyn;
class TSyntaxCheckCycle;
class TSynCompletionProposal;
class TSynAutoComplete;
class ChainedDeclarations;
class LibraryDeclarations;
class ScriptDeclarations;
class HoverTips;
class SignatureHelp;
class ErrorListMenu;
class DocumentIndexer;
class NavigationHistory;
class HistoryFollower;
class OutlinePage;
class FindBar;
class ReportWatcher;

// The program's one window of work. Constructing it builds every component with its stored settings
// and runs FormCreate; showing it is the caller's. Components are public under the names the rest
// of the program knows them by, as a window's published fields are.
//
// Every handler that Qt calls (menu items, timers, lists) runs through the error guard: an error it
// raises is shown in the error box and the window goes on.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // dialogs: the boxes and dialogs the window talks to the user through (the error box included).
    // programFolder: the folder of the running program, ending in a path delimiter.
    TMainForm(Dialogs &dialogs, std::string programFolder, QWidget *parent = nullptr);
    ~TMainForm() override;

    // ---- Main menu ----
    QMenuBar *MainMenu1 = nullptr;
    QMenu *File1 = nullptr;
    QAction *New1 = nullptr;
    QAction *Open1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *Saveas1 = nullptr;
    QAction *Quit1 = nullptr;
    QAction *ReopenUtf8 = nullptr;
    QAction *ReopenWindows1252 = nullptr;
    QMenu *Edit1 = nullptr;
    QAction *Cut2 = nullptr;
    QAction *Copy2 = nullptr;
    QAction *Paste2 = nullptr;
    // Find, replace and go to line, after the specified items.
    QAction *Find1 = nullptr;
    QAction *FindNext1 = nullptr;
    QAction *FindPrevious1 = nullptr;
    QAction *Replace1 = nullptr;
    QAction *GotoLine1 = nullptr;
    QMenu *ools1 = nullptr;
    QAction *SyntaxCheck1 = nullptr;
    QAction *AutoSyntaxCheck1 = nullptr;
    QAction *SyntaxErrorHighlight1 = nullptr;
    QAction *N2 = nullptr;
    QAction *idyCode1 = nullptr;
    QAction *GamePatchReport1 = nullptr;
    QMenu *Help1 = nullptr;
    QAction *About1 = nullptr;
    // Navigation, after the Edit menu's own items.
    QAction *N3 = nullptr;
    QAction *GoToDefinition1 = nullptr;
    QAction *Back1 = nullptr;
    QAction *Forward1 = nullptr;

    // ---- The editor's popup menu ----
    QMenu *PopupMenu1 = nullptr;
    QMenu *Insert1 = nullptr;
    QAction *Function1 = nullptr;
    QAction *Loop1 = nullptr;
    QAction *If1 = nullptr;
    QAction *ManyIfs1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Cut1 = nullptr;
    QAction *Copy1 = nullptr;
    QAction *Paste1 = nullptr;

    // ---- The right-hand pane ----
    TPanel *Panel1 = nullptr;
    TPanelBar *PanelBar2 = nullptr;
    TNotebook *RightHand = nullptr;
    TPanel *Functions = nullptr;
    TPanel *Panel3 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *fncsearch = nullptr;
    QListWidget *fnc = nullptr;
    OutlinePage *Outline = nullptr; // the page behind the bar's second caption
    TPanel *GUItoJass = nullptr;
    QTreeWidget *TreeView1 = nullptr;
    TSplitter *Splitter1 = nullptr;

    // ---- The editor pane ----
    TPanel *Panel2 = nullptr;
    TPanelBar *PanelBar1 = nullptr;
    QLabel *EncodingLabel = nullptr; // the document's encoding, at the right end of PanelBar1
    TEditControl *Edit = nullptr;
    TSplitter *Splitter3 = nullptr;
    TPanel *Panel5 = nullptr;
    TPanel *Panel6 = nullptr;
    TPanelBar *PanelBar3 = nullptr;
    ErrorList *errors = nullptr;
    // Under the editor, above the error pane; hidden until Find or Replace.
    FindBar *findBar = nullptr;

    // ---- Timers ----
    QTimer *CheckSyntax = nullptr;
    QTimer *Timer1 = nullptr;

    std::unique_ptr<TSynGoodGeneralSyn> SynGoodGeneralSyn1;

    // ---- The completion aids of the editor (Ctrl+Space and Shift+Space) ----
    TSynCompletionProposal *SynCompletionProposal1 = nullptr;
    TSynAutoComplete *SynAutoComplete1 = nullptr;

    // ---- Help with names: declaration tooltips (mouse rest, Ctrl+Q) and signature help ----
    HoverTips *hoverTips() const { return hoverTips_; }
    SignatureHelp *signatureHelp() const { return signatureHelp_; }
    // Where tooltips and signature help look names up; a source of the script's own names joins it.
    ChainedDeclarations &Declarations() { return *declarations_; }

    // ---- State ----
    // The last checker report as rewritten, and the line numbers of its error lines (the check keeps them).
    const std::vector<std::string> &ReportLines() const;
    const qm::ErrorLines &ErrorLines() const;
    TStringList FunctionList;
    // The syntax check and its error colouring and navigation.
    TSyntaxCheckCycle &SyntaxCheckCycle() { return *checkCycle_; }
    TErrorNavigation &ErrorNavigation() { return *errorNavigation_; }
    // The document's full path, "Untitled" while it has no file, empty after a failed set-up.
    const std::string &FileName() const { return document_->fileName(); }
    const std::string &ProgramFolder() const { return programFolder_; }
    // The document the editor shows.
    EditorModel &EditModel();
    Dialogs &dialogs() { return dialogs_; }
    // The error list's context menu with Copy and Copy All.
    ErrorListMenu &errorListMenu() { return *errorListMenu_; }

    // The About box Help > About shows; the program start creates it after this window.
    void SetAboutForm(QDialog *aboutForm) { AboutForm_ = aboutForm; }

    // The main menu's items with their shortcut values, hidden items included, in menu order.
    const std::vector<std::pair<TShortCut, QAction *>> &MenuShortcuts() const { return menuShortcuts_; }

    // ---- Set-up ----
    // Loads Func.dat into FunctionList and fnc, then names the document "Untitled". When Func.dat
    // cannot be read the error goes to the caller and the document stays nameless.
    void FormCreate();
    // The search box fills the search row less 56 pixels on the left and 8 on the right.
    void Panel3Resize();

    // ---- Document commands ----
    // Opens a file as File > Open does, without the dialog (the command line, a drop); an error goes to the error box.
    void OpenFile(const std::string &path);
    // False when the user answered Yes and cancelled the save dialog: the asking command stops.
    bool AskFile();
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    // Asks about unsaved changes; CanClose comes back false only after a cancelled save dialog.
    void FormCloseQuery(bool &CanClose);
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    // Closes the window through the same question as the close button.
    void Quit1Click();
    void ReopenUtf8Click();
    void ReopenWindows1252Click();
    void About1Click();

    // ---- Hooks of the syntax check and the coding aids ----
    void SyntaxCheck1Click();
    void AutoSyntaxCheck1Click();
    void SyntaxErrorHighlight1Click();
    void Timer1Timer();
    void CheckSyntaxTimer();
    void errorsDblClick();
    // Whether an editor line is painted in special colours, and which.
    void EditSpecialLineColors(int line, bool &Special, TColor &FG, TColor &BG);
    void fncsearchChange();
    void fncDblClick();
    void Function1Click();
    void Loop1Click();
    void If1Click();
    void ManyIfs1Click();
    // Tools > Game Patch Report: the oldest game patch the text runs on and its newest library names.
    void GamePatchReport1Click();
    std::string GamePatchReportText();
    // Tools > Tidy Code: re-indents the selected lines, or all, as one undo step.
    void idyCode1Click();

    // ---- Navigation (MainFormNavigation.cpp) ----
    // The document's index, rebuilt on a worker thread once typing pauses.
    DocumentIndexer &Indexer() { return *indexer_; }
    NavigationHistory &Navigation() { return *history_; }
    // Every jump goes through here so Back can return: records the caret's place and the target,
    // puts the caret on the target (scrolling just far enough to show it, as an error jump does) and
    // gives the editor the focus.
    void JumpTo(TextPos to);
    // For a jump made elsewhere: records it without moving anything.
    void RecordJump(TextPos from, TextPos to);
    // F12 and Ctrl+click: a name the script declares leads to its declaration; a library name is
    // named in a tooltip at the name; anything else moves nothing.
    void GoToDefinitionAt(TextPos at);
    void GoToDefinition1Click();
    void Back1Click();
    void Forward1Click();
    // ---- Find, replace and go to line (MainFormFind.cpp) ----
    void Find1Click();
    void FindNext1Click();
    void FindPrevious1Click();
    void Replace1Click();
    // Asks for a line ("120", "120:15" or an error item "Line 120:15: ...") and jumps there.
    void GotoLine1Click();
    // The jump of Go to Line: the caret to the position (kept inside the text), the line scrolled into
    // view as an error jump scrolls it, and the editor focused.
    void JumpToPosition(TextPos pos);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Files dragged from a file manager (MainFormDesktop.cpp).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Building the window (MainFormLayout.cpp).
    void createComponents();
    void createRightHandPane(QWidget *client);
    void createEditorPane(QWidget *client);
    void createTimers();
    // The document index, the Outline page's updates and jumps, and the navigation history.
    void createNavigation();
    // The completion aids over the JASS vocabulary, bound to the editor (MainFormAids.cpp).
    void createCompletion();
    // Tooltips and signature help over the library's declarations (MainFormNameHelp.cpp).
    void createNameHelp();
    bool showFunctionListTip(QEvent *event);
    // Building the syntax check on the window's timers, error list and editor (MainFormCheck.cpp).
    void createSyntaxCheck();
    // Drops and the error list's context menu (MainFormDesktop.cpp).
    void createDesktopIntegration();
    // The first file opens; the others are named in a message.
    void openDroppedFiles(const std::vector<std::string> &paths);
    // Building the menus and routing keys to their shortcuts (MainFormMenus.cpp).
    void createMainMenu();
    void createEditorPopupMenu();
    void createFindMenuItems();
    // The encoding indicator, the error list's encoding, the Reopen items and the conversion question
    // (MainFormEncoding.cpp).
    void createEncodingParts();
    void showEncoding();
    QAction *addMenuItem(QMenu *menu, const char *caption, TShortCut shortcut, void (TMainForm::*handler)());
    bool routeMenuShortcut(QObject *receiver, QEvent *event);

    void showTitle(const std::string &windowCaption, const std::string &editorBarCaption);

    Dialogs &dialogs_;
    std::string programFolder_;
    std::unique_ptr<DocumentCommands> document_; // made once the editor exists
    bool centred_ = false;
    QDialog *AboutForm_ = nullptr;
    std::vector<std::pair<TShortCut, QAction *>> menuShortcuts_;
    std::unique_ptr<TSyntaxCheckHost> checkHost_;
    std::unique_ptr<TSyntaxCheckCycle> checkCycle_;
    std::unique_ptr<TErrorNavigation> errorNavigation_;
    std::unique_ptr<ScriptDeclarations> scriptDeclarations_;
    std::unique_ptr<LibraryDeclarations> libraryDeclarations_;
    std::unique_ptr<ChainedDeclarations> declarations_;
    HoverTips *hoverTips_ = nullptr;
    SignatureHelp *signatureHelp_ = nullptr;
    std::unique_ptr<ErrorListMenu> errorListMenu_;
    std::unique_ptr<NavigationHistory> history_;
    std::unique_ptr<HistoryFollower> historyFollower_;
    std::unique_ptr<DocumentIndexer> indexer_;
    ReportWatcher *reportWatcher_ = nullptr; // a child of the window
};

} // namespace qm
