// Test helpers for the editor view: showing an editor, grabbing it and finding cells.
#include "ViewTestSupport.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace qm::test {

ShownEditor::ShownEditor(const std::string &text, QSize size)
    : highlighter(createJassHighlighter()), editor(std::make_unique<TSynEdit>())
{
    // The highlighter member is declared, and so built, before the editor, so it exists when the
    // editor takes it.
    editor->setHighlighter(highlighter.get());
    editor->model().loadFromBytes(text);
    editor->resize(size);
    editor->show();
    editor->activateWindow();
    editor->setFocus();
    // A window that never appears is recorded as a non-fatal failure, and the test goes on.
    if (!QTest::qWaitForWindowExposed(editor.get())) ADD_FAILURE() << "the editor window was never exposed";
}

ShownEditor::~ShownEditor()
{
    editor.reset(); // the editor detaches from the highlighter before the highlighter goes
}

QImage grabViewport(TSynEdit &editor)
{
    // Converting to RGB32 gives every grab one pixel format, so colours compare as plain values.
    return editor.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect cellRect(const TSynEdit &editor, TextPos pos)
{
    // Cells have fixed size: the cell's top-left corner comes from pixelOf, and it is one
    // character wide and one line tall.
    return {editor.pixelOf(pos), QSize(editor.charWidth(), editor.lineHeight())};
}

QPoint cellCenter(const TSynEdit &editor, TextPos pos) { return cellRect(editor, pos).center(); }

int countColor(const QImage &image, const QRect &rect, const QColor &color)
{
    const QRgb wanted = color.rgb();
    // Clipping to the image keeps a rectangle that runs past the edges from reading outside it; a
    // rectangle fully outside counts 0.
    const QRect area = rect.intersected(image.rect());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) ++count;
    return count;
}

bool containsColor(const QImage &image, const QRect &rect, const QColor &color) { return countColor(image, rect, color) > 0; }

bool containsInk(const QImage &image, const QRect &rect, const QColor &color, int tolerance)
{
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel may differ by up to the tolerance; with 24, blue (0, 0, 255) matches
            // (20, 10, 235). The first match returns.
            if (std::abs(pixel.red() - color.red()) <= tolerance && std::abs(pixel.green() - color.green()) <= tolerance &&
                std::abs(pixel.blue() - color.blue()) <= tolerance)
                return true;
        }
    return false;
}

QColor rgbOf(TColor color) { return QColor(redOf(color), greenOf(color), blueOf(color)); }

std::string documentText(const EditorModel &model)
{
    std::string text;
    for (int line = 1; line <= model.lineCount(); ++line) {
        // The separator goes only between lines, so no LF follows the last one.
        if (line > 1) text += '\n';
        text += model.line(line);
    }
    return text;
}

} // namespace qm::test
