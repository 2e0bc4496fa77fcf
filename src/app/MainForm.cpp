// The main window's set-up step, its document commands and the hooks the other parts fill.
#include "MainForm.h"

#include "DocumentIndexer.h"
#include "ErrorGuard.h"
#include "ErrorList.h"
#include "ErrorListMenu.h"
#include "HistoryFollower.h"
#include "SearchRow.h"
#include "aids/DeclarationLookup.h"
#include "aids/FunctionBrowser.h"
#include "aids/NavigationHistory.h"
#include "aids/ScriptDeclarations.h"
#include "check/ErrorNavigation.h"
#include "check/SyntaxCheckCycle.h"
#include "SyntaxCheckHost.h"
#include "controls/Panel.h"
#include "controls/PanelBar.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"
#include "editor/view/Windows1252.h"
#include "highlight/SynHighlighterGoodGeneral.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace qm {

namespace {

} // namespace

TMainForm::TMainForm(Dialogs &dialogs, std::string programFolder, QWidget *parent)
    : QMainWindow(parent), dialogs_(dialogs), programFolder_(std::move(programFolder))
{
    createComponents();
    createSyntaxCheck();
    createCompletion();
    createDesktopIntegration();
    createNavigation();
    createEncodingParts();
    createNameHelp();
    document_ = std::make_unique<DocumentCommands>(
        EditModel(), dialogs_,
        DocumentCommands::Hooks{
            [this](const std::string &caption, const std::string &barCaption) { showTitle(caption, barCaption); },
            [this] { SyntaxCheck1Click(); }, [this] { checkCycle_->documentReplaced(); }});
    // A failure here is shown at once, before the window is shown; the window then opens nameless.
    runGuarded(dialogs_, [this] { FormCreate(); });
}

TMainForm::~TMainForm() = default;

EditorModel &TMainForm::EditModel()
{
    return Edit->model();
}

void TMainForm::FormCreate()
{
    // ErrorLines, ReportLines (the check's) and FunctionList exist, empty, from the window's construction.
    loadFunctionList(FunctionList, funcDatPath(programFolder_));
    fnc->clear();
    for (const std::string &entry : FunctionList)
        fnc->addItem(Windows1252::codec().decode(entry)); // shown as the editor shows bytes
    document_->nameUntitled();
}

void TMainForm::Panel3Resize()
{
    // A row narrower than the label and margin leaves no room for the box rather than a negative width.
    fncsearch->resize(searchrow::boxWidth(Panel3->width()), fncsearch->height());
}

void TMainForm::showTitle(const std::string &windowCaption, const std::string &editorBarCaption)
{
    setWindowTitle(QFile::decodeName(QByteArray::fromStdString(windowCaption)));
    PanelBar1->SetCaption(editorBarCaption);
}

bool TMainForm::AskFile()
{
    return document_->askFile();
}

void TMainForm::New1Click()
{
    document_->newDocument();
}

void TMainForm::Open1Click()
{
    document_->open();
}

void TMainForm::Save1Click()
{
    document_->save();
}

void TMainForm::Saveas1Click()
{
    document_->saveAs();
}

void TMainForm::FormCloseQuery(bool &CanClose)
{
    CanClose = document_->closeQuery();
}

void TMainForm::Cut1Click()
{
    document_->cut();
}

void TMainForm::Copy1Click()
{
    document_->copy();
}

void TMainForm::Paste1Click()
{
    document_->paste();
}

void TMainForm::Quit1Click()
{
    close();
}

void TMainForm::About1Click()
{
    if (AboutForm_)
        AboutForm_->exec();
}

// ---- Window events ----

void TMainForm::showEvent(QShowEvent *event)
{
    // Centred on the desktop the first time it is shown; afterwards it stays where the user puts it.
    if (!centred_) {
        centred_ = true;
        if (QScreen *desktop = screen())
            move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), desktop->availableGeometry())
                     .topLeft());
    }
    QMainWindow::showEvent(event);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // A save that fails while closing keeps the window open, like a cancelled save dialog.
    bool canClose = false;
    runGuarded(dialogs_, [&] {
        bool answer = true;
        FormCloseQuery(answer);
        canClose = answer;
    });
    // A driver still at work would outlive the window otherwise.
    if (canClose)
        checkCycle_->abandonCheck();
    event->setAccepted(canClose);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (routeMenuShortcut(watched, event))
        return true;
    if (watched == Panel3 && event->type() == QEvent::Resize)
        runGuarded(dialogs_, [this] { Panel3Resize(); });
    if (watched == fnc->viewport() && event->type() == QEvent::ToolTip)
        return showFunctionListTip(event);
    // A list's double-click event fires wherever in the list the double-click falls.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == fnc->viewport())
            runGuarded(dialogs_, [this] { fncDblClick(); });
        else if (watched == errors->viewport())
            runGuarded(dialogs_, [this] { errorsDblClick(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace qm
