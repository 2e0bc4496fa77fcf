// The test desktop's colours and small helpers for reading grabbed widget images.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <vector>

namespace qm::test {

inline const QColor kButtonFace(212, 208, 200);
inline const QColor kButtonShadow(100, 90, 80);
inline const QColor kButtonHighlight(250, 245, 240);
inline const QColor kGray(128, 128, 128);

inline QImage grabImage(QWidget &widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

inline QColor pixel(const QImage &image, int x, int y) { return image.pixelColor(x, y); }

} // namespace qm::test
