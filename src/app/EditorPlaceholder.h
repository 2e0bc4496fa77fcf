// A stand-in for the editor control until the editor widget exists: a focusable area over the document model.
#pragma once

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace qm {

class EditorModel;

class EditorPlaceholder : public QWidget {
    Q_OBJECT

public:
    explicit EditorPlaceholder(QWidget *parent = nullptr);
    ~EditorPlaceholder() override;

    EditorModel &model() { return *model_; }
    void setPopupMenu(QMenu *menu) { popupMenu_ = menu; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    std::unique_ptr<EditorModel> model_;
    QPointer<QMenu> popupMenu_;
};

} // namespace qm
