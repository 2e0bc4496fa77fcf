// Painting and the tab hit test of the panel bar.
#include "PanelBar.h"

#include "Notebook.h"
#include "PanelBarColors.h"
#include "PanelBarLayout.h"
#include "QtColors.h"
#include "QtFonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace qm {

namespace {

// Rows 0 to 20 each get one step. Step 1 (row 0) is clGray and step 21 is the darkened face. Later
// the outline or the box paints over row 19 and the rows below it.
constexpr int kGradientSteps = 21;

// Caption bytes are read in the local 8-bit encoding.
QString displayText(const std::string &text) { return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())); }

QFont captionFont(bool bold) { return SansSerifFont(kDefaultFontPixels, bold); }

int textWidth(const QFont &font, const std::string &text) { return QFontMetrics(font).horizontalAdvance(displayText(text)); }

// The height is measured on a sample with an ascender and a descender, so it depends on the font
// alone, not on the caption.
int textHeight(const QFont &font) { return QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("Wg")).height(); }

// Outline of the rectangle from (left, top) to (right, bottom), both ends included, one pixel wide.
void drawOutline(QPainter &painter, int left, int top, int right, int bottom, const QColor &color)
{
    // Both ends count: left 0 and right 9 give 10 columns.
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    painter.fillRect(left, top, width, 1, color);
    painter.fillRect(left, bottom, width, 1, color);
    painter.fillRect(left, top, 1, height, color);
    painter.fillRect(right, top, 1, height, color);
}

void drawCaption(QPainter &painter, const QFont &font, int left, const std::string &text)
{
    painter.setFont(font);
    // drawText takes the baseline, so the ascent is added to the text's top row. A 13-pixel text
    // starts at row 4.
    painter.drawText(left, CaptionTop(textHeight(font)) + QFontMetrics(font).ascent(), displayText(text));
}

} // namespace

TPanelBar::TPanelBar(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The height is fixed at 20. Only the width follows the layout.
    resize(width(), kPanelBarHeight);
}

void TPanelBar::SetCaptions(const TStringList &captions)
{
    Captions_.assign(captions.items());
    repaint();
}

void TPanelBar::SetCaption(const std::string &caption)
{
    Caption_ = caption;
    repaint();
}

TNotebook *TPanelBar::Notebook() const { return Notebook_; }

void TPanelBar::SetNotebook(TNotebook *notebook) { Notebook_ = notebook; }

void TPanelBar::SetSelected(int index)
{
    // Selected_ is stored first. If PageName throws for an index the notebook lacks, the new index
    // stays, but the bar is not repainted.
    Selected_ = index;
    if (Notebook_) {
        // The lookup goes by name, case-blind. If an earlier page has the same name, that page is
        // shown instead of the one at index.
        Notebook_->SetActivePage(Notebook_->PageName(index));
        Notebook_->repaint();
    }
    repaint();
}

QSize TPanelBar::sizeHint() const
{
    const std::vector<TTabPlace> tabs = LayOutTabs(CaptionWidths());
    // Without tabs, the width is the bold caption drawn at x 4 plus 4 more columns. With tabs it
    // runs through the last rightEnd: one 30-pixel caption gives rightEnd 38 and width 39.
    const int captionsWidth = tabs.empty() ? textWidth(captionFont(true), Caption_) + 8 : tabs.back().rightEnd + 1;
    return {captionsWidth, kPanelBarHeight};
}

std::vector<int> TPanelBar::CaptionWidths() const
{
    std::vector<int> widths;
    // The widths depend on Selected_ because the selected caption is bold, so a new selection
    // moves every later tab.
    widths.reserve(Captions_.count());
    for (std::size_t i = 0; i < Captions_.count(); ++i)
        widths.push_back(textWidth(captionFont(static_cast<int>(i) == Selected_), Captions_[i]));
    return widths;
}

void TPanelBar::paintEvent(QPaintEvent *)
{
    // A zero-sized widget would need an empty image, so nothing is painted.
    if (width() <= 0 || height() <= 0) return;
    // The whole bar is built off-screen and copied in one step, so it never shows half drawn.
    const qreal ratio = devicePixelRatioF();
    // The image has device pixels, but its ratio keeps the painter's coordinates in logical
    // pixels, the same ones the layout uses.
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    PaintBar(image);
    QPainter(this).drawImage(0, 0, image);
}

void TPanelBar::PaintBar(QImage &image) const
{
    QPainter painter(&image);
    const int barWidth = width();
    const int barHeight = height();
    const QColor gray = toQColor(clGray);
    const QColor white = toQColor(clWhite);
    const QColor buttonFace = toQColor(clBtnFace);

    // Darken wraps each channel, so a face channel below 47 turns bright.
    const TColor endColor = Darken(clBtnFace, ColorToRGB);
    for (int y = 0; y < kGradientSteps; ++y)
        painter.fillRect(0, y, barWidth, 1, toQColor(Gradient(clGray, endColor, kGradientSteps, y + 1, ColorToRGB)));

    painter.setPen(white);
    const std::vector<TTabPlace> tabs = LayOutTabs(CaptionWidths());
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        drawCaption(painter, captionFont(static_cast<int>(i) == Selected_), tabs[i].textLeft, Captions_[i]);
        // The separator sits at rightEnd, through the full bar height, after every caption but the
        // last.
        if (i + 1 < tabs.size()) painter.fillRect(tabs[i].rightEnd, 0, 1, barHeight, gray);
    }
    if (!Caption_.empty() && Captions_.empty()) drawCaption(painter, captionFont(true), 4, Caption_);

    // The frame spans rows 0 to 19 whatever the bar's height.
    drawOutline(painter, 0, 0, barWidth - 1, kPanelBarHeight - 1, gray);
    // Below row 19 a taller bar is a button-face box with a grey outline; in a 20-pixel bar this only
    // draws row 19 again.
    const int boxTop = kPanelBarHeight - 1;
    // This holds for any bar at least 20 pixels high.
    if (barHeight - 1 >= boxTop) {
        painter.fillRect(0, boxTop, barWidth, barHeight - boxTop, buttonFace);
        drawOutline(painter, 0, boxTop, barWidth - 1, barHeight - 1, gray);
    }
}

void TPanelBar::mousePressEvent(QMouseEvent *event)
{
    // Any button selects; the row and the modifier keys play no part.
    if (Captions_.empty()) return;
    // A click on column 0 or past the last caption gives -1 and selects nothing.
    const int index = TabAt(LayOutTabs(CaptionWidths()), event->position().toPoint().x());
    if (index >= 0) SetSelected(index);
}

} // namespace qm
