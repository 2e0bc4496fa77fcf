// The Outline page of the right-hand pane: a search row over a tree of the script's globals, natives and functions.
#pragma once


#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QTreeView;

namespace jass {
class ScriptIndex;
}

namespace qm {

class OutlineTreeModel;
class TPanel;

class OutlinePage : public QWidget {
    Q_OBJECT

public:
    explicit OutlinePage(QWidget *parent = nullptr);

    // Shows the outline of a newer index, keeping which groups are open, the selected entry and the
    // scroll position.
    void setIndex(std::shared_ptr<const jass::ScriptIndex> index);

    TPanel *searchRow = nullptr;
    QLabel *searchLabel = nullptr;
    QLineEdit *search = nullptr;
    QTreeView *tree = nullptr;
    OutlineTreeModel *model = nullptr;

signals:
    // Double-click or Enter on a declaration: where its name stands.
    void declarationActivated(int line, int column);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();

    std::shared_ptr<const jass::ScriptIndex> index_;
    bool populated_ = false;
};

} // namespace qm
