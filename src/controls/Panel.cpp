// Painting of the panel's face and bevels.
#include "Panel.h"

#include "QtColors.h"

#include <QPainter>

namespace qm {

namespace {

// One bevel round rect: top and left in topLeft, bottom and right in bottomRight; the top-right and
// bottom-left corners belong to the bottom-right colour.
void drawBevel(QPainter &painter, const QRect &rect, TBevelCut cut)
{
    const QColor shadow = toQColor(clBtnShadow);
    const QColor highlight = toQColor(clBtnHighlight);
    const QColor topLeft = cut == TBevelCut::bvLowered ? shadow : highlight;
    const QColor bottomRight = cut == TBevelCut::bvLowered ? highlight : shadow;
    painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, topLeft);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
}

} // namespace

TPanel::TPanel(QWidget *parent) : QWidget(parent) {}

void TPanel::SetBevelOuter(TBevelCut cut)
{
    BevelOuter_ = cut;
    update();
}

void TPanel::SetBevelInner(TBevelCut cut)
{
    BevelInner_ = cut;
    update();
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect rect = this->rect();
    painter.fillRect(rect, toQColor(clBtnFace));
    for (TBevelCut cut : {BevelOuter_, BevelInner_}) {
        if (cut == TBevelCut::bvNone || rect.width() < 1 || rect.height() < 1) continue;
        drawBevel(painter, rect, cut);
        rect.adjust(1, 1, -1, -1);
    }
}

} // namespace qm
