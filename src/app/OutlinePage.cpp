// The Outline page: filling the tree from the index, keeping the view's state across rebuilds, and activation.
#include "OutlinePage.h"
#include "jass/ScriptIndex.h"

#include "OutlineTreeModel.h"
#include "SearchRow.h"
#include "controls/Panel.h"
#include "editor/view/Windows1252.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeView>

#include <set>
#include <string>

namespace qm {

namespace {

constexpr int kTreeIndent = 19; // as the form's tree views indent

// What identifies a row across rebuilds: its group and its declaration's name, the nth of that name.
struct RowKey {
    std::string group;
    std::string name;
    int occurrence = 0;
};

// None for an invalid index or a group row. The group is found from the internal id minus one. The
// occurrence counts same-named entries above the row: the third "foo" in a group gets occurrence
// 2.
std::optional<RowKey> keyOf(const OutlineTreeModel &model, const QModelIndex &index)
{
    const std::optional<OutlineEntry> entry = model.entryAt(index);
    if (!entry)
        return std::nullopt;
    const OutlineGroup &group = model.groups()[index.internalId() - 1];
    RowKey key{group.caption, entry->name, 0};
    for (int i = 0; i < index.row(); ++i)
        key.occurrence += group.entries[static_cast<std::size_t>(i)].name == entry->name;
    return key;
}

QModelIndex rowOf(const OutlineTreeModel &model, const RowKey &key)
{
    // Matches the group by caption and then takes the entry whose name matches for the
    // occurrence-th time. seen++ counts only matching names. The index is invalid when the group
    // is gone or has fewer such names.
    for (int g = 0; g < static_cast<int>(model.groups().size()); ++g) {
        const OutlineGroup &group = model.groups()[static_cast<std::size_t>(g)];
        if (group.caption != key.group)
            continue;
        int seen = 0;
        for (int e = 0; e < static_cast<int>(group.entries.size()); ++e)
            if (group.entries[static_cast<std::size_t>(e)].name == key.name && seen++ == key.occurrence)
                return model.entryIndex(g, e);
    }
    return {};
}

} // namespace

OutlinePage::OutlinePage(QWidget *parent) : QWidget(parent)
{
    searchRow = new TPanel(this);
    searchRow->SetBevelOuter(TBevelCut::bvNone);
    searchRow->setFixedHeight(searchrow::kHeight);
    searchLabel = new QLabel(QStringLiteral("Search:"), searchRow);
    searchLabel->move(searchrow::kLabelLeft, searchrow::kLabelTop);
    searchLabel->adjustSize();
    search = new QLineEdit(searchRow);
    search->setGeometry(searchrow::kBoxLeft, searchrow::kBoxTop, searchrow::kBoxWidth, searchrow::kBoxHeight);

    model = new OutlineTreeModel(this);
    tree = new QTreeView(this);
    tree->setModel(model);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setIndentation(kTreeIndent);
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true); // lays out a long list without measuring every row
    tree->setExpandsOnDoubleClick(true);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(OutlineTreeModel::kLabelColumn, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(OutlineTreeModel::kLineColumn, QHeaderView::Fixed);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(searchRow);
    layout->addWidget(tree, 1);

    // Each keystroke in the box refilters the tree from the current index.
    connect(search, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(tree, &QTreeView::activated, this, [this](const QModelIndex &index) {
        // Group rows yield no entry, so activating them emits nothing.
        if (const std::optional<OutlineEntry> entry = model->entryAt(index))
            emit declarationActivated(entry->line, entry->column);
    });
}

void OutlinePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The box follows the page's width: a page 200 pixels wide gives 200 − 56 − 8 = 136.
    search->resize(searchrow::boxWidth(width()), search->height());
}

void OutlinePage::setIndex(std::shared_ptr<const jass::ScriptIndex> index)
{
    index_ = std::move(index);
    refresh();
}

void OutlinePage::refresh()
{
    // Before the first index arrives, there is nothing to filter, so typing in the box does
    // nothing.
    if (!index_)
        return;
    // The filter text is encoded to Windows-1252 bytes, because the index holds names as bytes.
    std::vector<OutlineGroup> groups = buildOutline(*index_, Windows1252::codec().encode(search->text()));

    // The line column is as wide as the longest line number needs.
    int widest = 0;
    for (const OutlineGroup &group : groups)
        for (const OutlineEntry &entry : group.entries)
            widest = std::max(widest, entry.line);
    tree->header()->resizeSection(OutlineTreeModel::kLineColumn,
                                  tree->fontMetrics().horizontalAdvance(QString::number(widest)) + 8);

    // What the view shows now, to put back if the rows must be rebuilt.
    std::set<std::string> openGroups, knownGroups;
    // The open groups, selection and scroll are read before setGroups, because a model reset
    // discards the view's expansion and current row.
    for (int g = 0; g < model->rowCount(); ++g) {
        const std::string &caption = model->groups()[static_cast<std::size_t>(g)].caption;
        knownGroups.insert(caption);
        if (tree->isExpanded(model->groupIndex(g)))
            openGroups.insert(caption);
    }
    const std::optional<RowKey> selected = keyOf(*model, tree->currentIndex());
    const int scroll = tree->verticalScrollBar()->value();
    const bool filtering = !search->text().isEmpty();

    // True means the rows were unchanged or updated in place, so the view kept its state and
    // nothing needs restoring.
    if (model->setGroups(std::move(groups)))
        return;
    for (int g = 0; g < model->rowCount(); ++g) {
        const std::string &caption = model->groups()[static_cast<std::size_t>(g)].caption;
        // New groups open, and so does everything while a filter narrows the tree.
        if (!populated_ || filtering || openGroups.count(caption) || !knownGroups.count(caption))
            tree->expand(model->groupIndex(g));
    }
    // Set only after a rebuild, so the first fill opens every group and later rebuilds keep closed
    // groups closed.
    populated_ = true;
    if (selected) {
        // If the selected entry vanished, the current row is left as the reset left it.
        const QModelIndex again = rowOf(*model, *selected);
        if (again.isValid())
            tree->selectionModel()->setCurrentIndex(again, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The scroll position is restored last, after expansion has changed the row count; QScrollBar
    // clamps it to the new range.
    tree->verticalScrollBar()->setValue(scroll);
}

} // namespace qm
