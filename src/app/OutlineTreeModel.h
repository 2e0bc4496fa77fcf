// The Outline tree's item model: the outline's groups as top-level rows, their declarations below, line numbers beside.
#pragma once

#include "aids/OutlineModel.h"

#include <QAbstractItemModel>

#include <optional>
#include <vector>

namespace qm {

class OutlineTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Column { kLabelColumn = 0, kLineColumn = 1 };

    explicit OutlineTreeModel(QObject *parent = nullptr);

    // Takes new contents. When only the entries' texts and lines differ (the same groups with the same
    // number of entries), the rows are updated in place so the view keeps its expansion, selection and
    // scroll position; returns false when the rows had to be rebuilt, which a view then restores.
    bool setGroups(std::vector<OutlineGroup> groups);
    const std::vector<OutlineGroup> &groups() const { return groups_; }

    // The entry a row shows; none for a group row.
    std::optional<OutlineEntry> entryAt(const QModelIndex &index) const;
    QModelIndex groupIndex(int group) const { return index(group, 0); }
    // The row of an entry, or an invalid index.
    QModelIndex entryIndex(int group, int entry) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<OutlineGroup> groups_;
};

} // namespace qm
