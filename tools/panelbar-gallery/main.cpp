// Shows the main window's three panel bars on stand-in panes, so they can be looked at before the main window exists.
#include "controls/Notebook.h"
#include "controls/PanelBar.h"
#include "controls/QtColors.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Stacks a bar over a body with no margins or spacing. The body's stretch of 1 gives it all the
// height the bar does not take. The layout makes the pane the parent of both widgets.
QWidget *column(QWidget *bar, QWidget *body)
{
    auto *pane = new QWidget;
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(body, 1);
    return pane;
}

// A bar showing a single caption, used as a pane title.
qm::TPanelBar *titleBar(const std::string &caption)
{
    auto *bar = new qm::TPanelBar;
    bar->SetCaption(caption);
    return bar;
}

QWidget *editorPane()
{
    auto *editor = new QPlainTextEdit("function main takes nothing returns nothing\nendfunction\n");
    editor->setFrameShape(QFrame::NoFrame);
    auto *errors = new QListWidget;
    errors->setFrameShape(QFrame::NoFrame);
    QPalette palette = errors->palette();
    // The error list's base color comes from a packed color value through qm::toQColor.
    palette.setColor(QPalette::Base, qm::toQColor(0x00EFEBE9u));
    errors->setPalette(palette);
    errors->addItems({"Line 2: Expected a name", "Syntax Check completed - 1 errors"});

    auto *split = new QSplitter(Qt::Vertical);
    split->addWidget(column(titleBar("Editor"), editor));
    split->addWidget(column(titleBar("Syntax Check"), errors));
    // Editor and error list start at 260 and 140 pixels tall.
    split->setSizes({260, 140});
    return split;
}

QWidget *rightHandPane()
{
    auto *notebook = new qm::TNotebook;
    auto *functions = new QListWidget;
    functions->addItems({"AddHeroXP", "BJDebugMsg", "CreateUnit", "DisplayTextToPlayer", "GetTriggerUnit"});
    notebook->AddPage("Functions", functions);
    notebook->AddPage("GUI to Jass", new QLabel("GUI to Jass"));

    // The tab bar gets a caption list and the notebook it is tied to. Only "Functions" is listed,
    // though the notebook has two pages.
    auto *tabs = new qm::TPanelBar;
    qm::TStringList captions;
    captions.add("Functions");
    tabs->SetCaptions(captions);
    tabs->SetCaption("Functions");
    tabs->SetNotebook(notebook);
    return column(tabs, notebook);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Shows the three panel bars of the main window.");
    options.addHelpOption();
    // --grab takes a file name as its value.
    options.addOption({"grab", "Saves a picture of the window to <file> and quits.", "file"});
    options.process(app);

    QWidget window;
    window.setWindowTitle("Panel bar gallery");
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *split = new QSplitter(Qt::Horizontal);
    split->setHandleWidth(5);
    split->addWidget(editorPane());
    split->addWidget(rightHandPane());
    split->setSizes({455, 185});
    layout->addWidget(split);
    // The width 645 is the splitter's 455 and 185 plus its 5-pixel handle.
    window.resize(645, 400);
    window.show();

    if (options.isSet("grab")) {
        // The 200 ms delay lets the shown window lay out before it is grabbed. The lambda holds
        // window and options by reference, which stay alive because exec runs inside main. The
        // exit code is 0 when saving worked and 1 when it failed.
        QTimer::singleShot(200, [&] {
            const bool saved = window.grab().save(options.value("grab"));
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}
