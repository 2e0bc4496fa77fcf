// The Outline tree's rows over the outline groups.
#include "OutlineTreeModel.h"

#include "editor/view/Windows1252.h"

namespace qm {

namespace {

// Top-level rows carry 0 as internal id; an entry row carries its group's row + 1.
constexpr quintptr kGroupRow = 0;

// Order counts: groups are compared pairwise by caption and entry count, so the same groups in
// another order differ in shape.
bool sameShape(const std::vector<OutlineGroup> &a, const std::vector<OutlineGroup> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].caption != b[i].caption || a[i].entries.size() != b[i].entries.size())
            return false;
    return true;
}

} // namespace

OutlineTreeModel::OutlineTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

bool OutlineTreeModel::setGroups(std::vector<OutlineGroup> groups)
{
    // Identical contents emit nothing.
    if (groups == groups_)
        return true;
    // With the same shape, the group rows' text, caption and count, is unchanged, so only the
    // entry rows are announced, across both columns.
    if (sameShape(groups, groups_)) {
        groups_ = std::move(groups);
        for (int g = 0; g < static_cast<int>(groups_.size()); ++g) {
            const int last = static_cast<int>(groups_[static_cast<std::size_t>(g)].entries.size()) - 1;
            // An empty group has last = −1 and is skipped, since entryIndex would give an invalid
            // index for it.
            if (last >= 0)
                emit dataChanged(entryIndex(g, 0), entryIndex(g, last).siblingAtColumn(kLineColumn));
        }
        return true;
    }
    // Any other change resets the model, and the false return tells the caller to restore its
    // view.
    beginResetModel();
    groups_ = std::move(groups);
    endResetModel();
    return false;
}

std::optional<OutlineEntry> OutlineTreeModel::entryAt(const QModelIndex &index) const
{
    // Invalid indexes and group rows (internal id 0) carry no entry.
    if (!index.isValid() || index.internalId() == kGroupRow)
        return std::nullopt;
    return groups_[index.internalId() - 1].entries[static_cast<std::size_t>(index.row())];
}

QModelIndex OutlineTreeModel::entryIndex(int group, int entry) const
{
    // Bounds are checked, so a stale group or entry number yields an invalid index rather than a
    // bad row.
    if (group < 0 || group >= static_cast<int>(groups_.size()) || entry < 0 ||
        entry >= static_cast<int>(groups_[static_cast<std::size_t>(group)].entries.size()))
        return {};
    // The entry is placed in the label column with id group + 1: group 0, entry 3 becomes row 3,
    // id 1.
    return createIndex(entry, kLabelColumn, static_cast<quintptr>(group) + 1);
}

QModelIndex OutlineTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, kGroupRow);
    // A child's id is its parent row + 1. This assumes the parent is a group row, which rowCount
    // guarantees by giving children only to group rows.
    return createIndex(row, column, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex OutlineTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == kGroupRow)
        return {};
    // Rebuilds the group row from id − 1 in the label column, the only column that rowCount gives
    // children.
    return createIndex(static_cast<int>(child.internalId() - 1), kLabelColumn, kGroupRow);
}

int OutlineTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return static_cast<int>(groups_.size());
    // Only a group row's label column has children; entries and line cells have none.
    if (parent.internalId() == kGroupRow && parent.column() == kLabelColumn)
        return static_cast<int>(groups_[static_cast<std::size_t>(parent.row())].entries.size());
    return 0;
}

int OutlineTreeModel::columnCount(const QModelIndex &) const { return 2; }

QVariant OutlineTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.internalId() == kGroupRow) {
        const OutlineGroup &group = groups_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole && index.column() == kLabelColumn)
            return QStringLiteral("%1 (%2)").arg(QString::fromStdString(group.caption)).arg(group.entries.size());
        return {};
    }
    const OutlineEntry &entry = groups_[index.internalId() - 1].entries[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == kLineColumn)
            return entry.line;
        return Windows1252::codec().decode(entry.label); // names are bytes, shown as the editor shows them
    case Qt::ToolTipRole:
        return QStringLiteral("%1 (line %2)").arg(Windows1252::codec().decode(entry.label)).arg(entry.line);
    case Qt::TextAlignmentRole:
        // Line numbers are right-aligned, so their digits line up in the fixed-width column.
        if (index.column() == kLineColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default: return {};
    }
}

} // namespace qm
