// ErrorList: the syntax check's list of report lines, a list view over the lines as bytes, light enough for a hundred thousand of them.
#pragma once

#include "editor/model/TextEncoding.h"

#include <QAbstractListModel>
#include <QListView>

#include <string>
#include <vector>

namespace qm {

// The lines as the report gave them (bytes, shown in the document's encoding as the editor shows
// them: the checker quotes the script's own bytes). A replacement swaps the whole list in one reset,
// and the old lines' memory goes with it.
class ErrorListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void replace(std::vector<std::string> lines);
    const std::vector<std::string> &lines() const { return lines_; }
    // Every row is shown anew in the encoding.
    void setEncoding(TextEncoding encoding);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<std::string> lines_;
    TextEncoding encoding_ = TextEncoding::Windows1252;
};

// The error list: single selection, one row per line, rows of one height. The rows are drawn only
// where they are seen, so the number of lines costs memory for the lines alone.
class ErrorList final : public QListView {
    Q_OBJECT

public:
    explicit ErrorList(QWidget *parent = nullptr);

    // Replaces every line and selects the row (-1: nothing), drawing once.
    void setLines(std::vector<std::string> lines, int selectedRow);
    int count() const;
    // The encoding of the document the lines quote (Windows-1252 until told).
    void setEncoding(TextEncoding encoding) { model_.setEncoding(encoding); }
    // The line of a row as shown, and as bytes.
    QString itemText(int row) const;
    const std::string &itemBytes(int row) const;
    // The selected row, -1 when nothing is selected.
    int selectedRow() const;
    void setSelectedRow(int row);
    // Where a row is drawn in the viewport.
    QRect itemRect(int row) const;

    ErrorListModel &lines() { return model_; }

private:
    ErrorListModel model_;
};

} // namespace qm
