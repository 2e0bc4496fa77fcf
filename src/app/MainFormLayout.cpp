// Builds the main window's components with their stored settings: panes, bars, lists, splitters, timers.
#include "MainForm.h"

#include "ErrorList.h"

#include "ErrorGuard.h"
#include "FindBar.h"
#include "OutlinePage.h"
#include "SearchRow.h"
#include "Splitter.h"
#include "controls/Notebook.h"
#include "controls/Panel.h"
#include "controls/PanelBar.h"
#include "controls/QtColors.h"
#include "controls/QtFonts.h"
#include "editor/model/EditorModel.h"
#include "editor/view/SynEdit.h"
#include "highlight/JassHighlighter.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

namespace qm {

namespace {

// Sizes of the stored layout, in pixels.
constexpr int kClientWidth = 862;
constexpr int kClientHeight = 586;
constexpr int kRightPaneWidth = 185;
constexpr int kSplitterThickness = 5;
constexpr int kPanelBarHeight = 20;
constexpr int kErrorPaneHeight = 169;
constexpr int kListItemHeight = 13;
constexpr int kTreeIndent = 19;
constexpr TColor kErrorListColor = 15723497; // 0x00EFEBE9

// List rows of a fixed height, as the list boxes' item height sets them.
class FixedRowHeightDelegate : public QStyledItemDelegate {
public:
    FixedRowHeightDelegate(int height, QObject *parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

TPanel *plainPanel(QWidget *parent)
{
    auto *panel = new TPanel(parent);
    panel->SetBevelOuter(TBevelCut::bvNone);
    return panel;
}

// Stacks children from the top: the ones added with stretch 0 keep their fixed heights, the one with
// stretch 1 fills the rest.
QVBoxLayout *column(QWidget *parent, int margin = 0)
{
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);
    return layout;
}

template <class List = QListWidget>
List *listBox(QWidget *parent)
{
    auto *list = new List(parent);
    list->setUniformItemSizes(true);
    list->setItemDelegate(new FixedRowHeightDelegate(kListItemHeight, list));
    return list;
}

TPanelBar *panelBar(QWidget *parent)
{
    auto *bar = new TPanelBar(parent);
    bar->setFixedHeight(kPanelBarHeight);
    return bar;
}

} // namespace

void TMainForm::createComponents()
{
    setWindowTitle(QStringLiteral("Quillmere"));
    setFont(SansSerifFont());

    SynGoodGeneralSyn1 = createJassHighlighter();

    auto *client = new QWidget(this);
    setCentralWidget(client);
    createEditorPane(client);
    createRightHandPane(client);
    Splitter1 = new TSplitter(TSplitter::TAlign::alRight, client);
    Splitter1->setFixedWidth(kSplitterThickness);
    Splitter1->SetControls(Panel1, Panel2);
    Splitter1->SetPaneSize(kRightPaneWidth);

    auto *row = new QHBoxLayout(client);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The filling panes take whatever the aligned ones leave, down to nothing, as the splitters allow.
    Panel2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(Panel2, 1);
    row->addWidget(Splitter1);
    row->addWidget(Panel1);

    createMainMenu();
    createEditorPopupMenu();
    createTimers();

    // Tab runs fnc, fncsearch, Edit, errors and back to fnc; the window opens with the focus in fnc.
    setTabOrder(fnc, fncsearch);
    setTabOrder(fncsearch, Edit);
    setTabOrder(Edit, errors);
    fnc->setFocus();

    // Keys go to the main menu's shortcuts before any control sees them. This one filter sees every
    // event of the program, so the search row's resizes and the lists' double-clicks are taken from it
    // too: a filter of their own would run the handlers a second time for the same event.
    qApp->installEventFilter(this);
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

void TMainForm::createRightHandPane(QWidget *client)
{
    Panel1 = plainPanel(client);
    PanelBar2 = panelBar(Panel1);
    RightHand = new TNotebook(Panel1);
    auto *pane = column(Panel1);
    pane->addWidget(PanelBar2);
    pane->addWidget(RightHand, 1);

    Functions = plainPanel(nullptr);
    Panel3 = plainPanel(Functions);
    Panel3->setFixedHeight(searchrow::kHeight);
    Label1 = new QLabel(QStringLiteral("Search:"), Panel3);
    Label1->move(searchrow::kLabelLeft, searchrow::kLabelTop);
    Label1->adjustSize();
    fncsearch = new QLineEdit(Panel3);
    fncsearch->setGeometry(searchrow::kBoxLeft, searchrow::kBoxTop, searchrow::kBoxWidth, searchrow::kBoxHeight);
    fnc = listBox(Functions);
    auto *functions = column(Functions);
    functions->addWidget(Panel3);
    functions->addWidget(fnc, 1);

    Outline = new OutlinePage(nullptr);

    // No tab leads to this page and nothing else selects it; it is kept as the form defines it.
    GUItoJass = plainPanel(nullptr);
    TreeView1 = new QTreeWidget(GUItoJass);
    TreeView1->setFrameShape(QFrame::NoFrame);
    TreeView1->setIndentation(kTreeIndent);
    TreeView1->setHeaderHidden(true);
    column(GUItoJass)->addWidget(TreeView1, 1);

    RightHand->AddPage("Functions", Functions);
    RightHand->AddPage("Outline", Outline); // the bar's second caption switches to the second page
    RightHand->AddPage("GUI to Jass", GUItoJass);

    TStringList captions;
    captions.add("Functions");
    captions.add("Outline");
    PanelBar2->SetCaptions(captions);
    PanelBar2->SetCaption("Functions");
    PanelBar2->SetNotebook(RightHand);

    connect(fncsearch, &QLineEdit::textChanged, this, guarded(dialogs_, [this] { fncsearchChange(); }));
}

void TMainForm::createEditorPane(QWidget *client)
{
    Panel2 = plainPanel(client);
    PanelBar1 = panelBar(Panel2);
    PanelBar1->SetCaption("Editor");
    Edit = new TEditControl(Panel2);
    Edit->setHighlighter(SynGoodGeneralSyn1.get());
    Edit->OnSpecialLineColors = [this](int line, bool &special, TColor &foreground, TColor &background) {
        EditSpecialLineColors(line, special, foreground, background);
    };
    Splitter3 = new TSplitter(TSplitter::TAlign::alBottom, Panel2);
    Splitter3->setFixedHeight(kSplitterThickness);

    Panel5 = new TPanel(Panel2);
    Panel5->SetBevelOuter(TBevelCut::bvRaised);
    Panel6 = plainPanel(Panel5);
    column(Panel5, 1)->addWidget(Panel6); // inside the one-pixel bevel
    PanelBar3 = panelBar(Panel6);
    PanelBar3->SetCaption("Syntax Check");
    errors = listBox<ErrorList>(Panel6);
    errors->setFrameShape(QFrame::NoFrame);
    QPalette errorColors = errors->palette();
    errorColors.setColor(QPalette::Base, toQColor(kErrorListColor));
    errors->setPalette(errorColors);
    auto *errorPane = column(Panel6);
    errorPane->addWidget(PanelBar3);
    errorPane->addWidget(errors, 1);

    Splitter3->SetControls(Panel5, Edit);
    Splitter3->SetPaneSize(kErrorPaneHeight);

    auto *pane = column(Panel2);
    pane->addWidget(PanelBar1);
    Edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    pane->addWidget(Edit, 1);
    findBar = new FindBar(*Edit, Panel2);
    pane->addWidget(findBar);
    pane->addWidget(Splitter3);
    pane->addWidget(Panel5);
}

void TMainForm::createTimers()
{
    CheckSyntax = new QTimer(this);
    CheckSyntax->setInterval(500);
    connect(CheckSyntax, &QTimer::timeout, this, guarded(dialogs_, [this] { CheckSyntaxTimer(); }));

    // Runs from the window's creation: the first automatic check comes five seconds later.
    Timer1 = new QTimer(this);
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, guarded(dialogs_, [this] { Timer1Timer(); }));
    Timer1->start();
}

} // namespace qm
