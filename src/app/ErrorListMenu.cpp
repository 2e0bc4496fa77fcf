// The error list's context menu, written against the generic item view so it serves any list model.
#include "ErrorListMenu.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>

namespace qm {

ErrorListMenu::ErrorListMenu(QAbstractItemView &list)
    : list_(list), menu_(new QMenu(&list))
{
    copy_ = menu_->addAction(QStringLiteral("Copy"));
    copyAll_ = menu_->addAction(QStringLiteral("Copy All"));
    connect(copy_, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(selectedText()); });
    connect(copyAll_, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(allText()); });
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&list, &QWidget::customContextMenuRequested, this, &ErrorListMenu::popUp);
}

QString ErrorListMenu::selectedText() const
{
    const QModelIndex current = list_.selectionModel() ? list_.selectionModel()->currentIndex() : QModelIndex();
    const bool selected = current.isValid() && list_.selectionModel()->isSelected(current);
    return selected ? current.data(Qt::DisplayRole).toString() : QString();
}

QString ErrorListMenu::allText() const
{
    QString text;
    const QAbstractItemModel *model = list_.model();
    if (!model)
        return text;
    for (int row = 0; row < model->rowCount(list_.rootIndex()); ++row) {
        text += model->index(row, 0, list_.rootIndex()).data(Qt::DisplayRole).toString();
        text += QLatin1Char('\n');
    }
    return text;
}

void ErrorListMenu::popUp(const QPoint &at)
{
    // A right click on a line selects it first, as in every list; Copy then copies that line.
    const QModelIndex clicked = list_.indexAt(at);
    if (clicked.isValid())
        list_.setCurrentIndex(clicked);
    copy_->setEnabled(!selectedText().isEmpty());
    copyAll_->setEnabled(list_.model() && list_.model()->rowCount(list_.rootIndex()) > 0);
    menu_->popup(list_.viewport()->mapToGlobal(at));
}

} // namespace qm
