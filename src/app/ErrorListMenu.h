// The error list's context menu: Copy (the selected line) and Copy All (every line, the summary included).
#pragma once

#include <QObject>
#include <QString>

class QAbstractItemView;
class QAction;
class QMenu;

namespace qm {

// Works on any item view through its model, column 0, display text: rows are the list's lines.
class ErrorListMenu : public QObject {
    Q_OBJECT

public:
    explicit ErrorListMenu(QAbstractItemView &list);

    QMenu *menu() const { return menu_; }
    QAction *copyAction() const { return copy_; }
    QAction *copyAllAction() const { return copyAll_; }

    // The texts the two items put on the clipboard: the current line (empty without one), and all
    // lines each followed by a line break.
    QString selectedText() const;
    QString allText() const;

private:
    void popUp(const QPoint &at);

    QAbstractItemView &list_;
    QMenu *menu_;
    QAction *copy_;
    QAction *copyAll_;
};

} // namespace qm
