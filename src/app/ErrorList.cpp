// The error list's model and view.
#include "ErrorList.h"

#include "editor/view/DocumentText.h"

#include <malloc.h>

namespace qm {

namespace {

// Freed blocks of a large list stay with the allocator unless it is told to give them back.
constexpr std::size_t kLargeListLines = 10'000;

} // namespace

void ErrorListModel::replace(std::vector<std::string> lines)
{
    // Size is taken from the old list, because it is the old lines whose memory is freed. For
    // example, a previous report of 10,000 lines or more triggers the trim.
    const bool wasLarge = lines_.size() >= kLargeListLines;
    beginResetModel();
    // Swapping with an empty vector releases the old storage inside the reset, so views never see
    // a half-replaced list.
    std::vector<std::string>().swap(lines_);
    lines_ = std::move(lines);
    endResetModel();
    // malloc_trim(0) asks the allocator to hand freed heap back to the system.
    if (wasLarge)
        ::malloc_trim(0);
}

int ErrorListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: the rows hang only under the invalid root, and any valid parent has no
    // children.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant ErrorListModel::data(const QModelIndex &index, int role) const
{
    // Every other role, and any row out of range, gets an empty QVariant.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(lines_.size()))
        return {};
    // Bytes are decoded on each request, so a change of encoding needs no change to the stored
    // lines.
    return decodeDocumentText(lines_[static_cast<std::size_t>(index.row())], encoding_);
}

void ErrorListModel::setEncoding(TextEncoding encoding)
{
    if (encoding == encoding_) return;
    encoding_ = encoding;
    // A single dataChanged covers every row; an empty list emits nothing.
    if (!lines_.empty()) emit dataChanged(index(0), index(static_cast<int>(lines_.size()) - 1), {Qt::DisplayRole});
}

ErrorList::ErrorList(QWidget *parent) : QListView(parent), model_(this)
{
    setModel(&model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one height spare the view from measuring each of possibly a hundred thousand rows.
    setUniformItemSizes(true);
}

void ErrorList::setLines(std::vector<std::string> lines, int selectedRow)
{
    // Both the reset and the selection land in one repaint.
    setUpdatesEnabled(false); // one repaint for the whole report
    model_.replace(std::move(lines));
    setSelectedRow(selectedRow);
    setUpdatesEnabled(true);
}

int ErrorList::count() const
{
    return model_.rowCount();
}

QString ErrorList::itemText(int row) const
{
    return model_.data(model_.index(row), Qt::DisplayRole).toString();
}

const std::string &ErrorList::itemBytes(int row) const
{
    // at() throws std::out_of_range for a bad row, whereas itemText then returns an empty string.
    return model_.lines().at(static_cast<std::size_t>(row));
}

int ErrorList::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ErrorList::setSelectedRow(int row)
{
    // Any row out of range, -1 included, clears the selection instead of failing.
    if (row >= 0 && row < count())
        setCurrentIndex(model_.index(row));
    else
        clearSelection();
}

QRect ErrorList::itemRect(int row) const
{
    return visualRect(model_.index(row));
}

} // namespace qm
