// The editor font in its four weights and slants: one glyph per byte, and the character cell they all fit.
#pragma once

#include "platform/FontStyles.h"

#include <QFont>
#include <QList>
#include <QRawFont>

#include <array>
#include <cstdint>

namespace qm {

// Text is drawn as glyph runs on a fixed grid, one byte one cell, without shaping: a byte always
// takes the same glyph, so painting a line is a table lookup per byte.
class EditorGlyphs {
public:
    EditorGlyphs();

    // Builds the tables for `font`. The cell fits the regular face and, when asked, the bold and
    // italic faces too (the styles the highlighter's attributes use).
    void setFont(const QFont &font, bool fitBold, bool fitItalic);

    const QFont &font() const { return font_; }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    // Distance from a cell's top to the text's baseline.
    int ascent() const { return ascent_; }

    // The raw font and the glyph of each byte for a style (underline and strike-out are drawn by
    // the run, not by the face).
    const QRawFont &rawFont(TFontStyles style) const { return face(style).raw; }
    std::uint32_t glyph(TFontStyles style, unsigned char byte) const { return face(style).glyphs[byte]; }

private:
    struct Face {
        QRawFont raw;
        std::array<std::uint32_t, 256> glyphs{};
    };
    static std::size_t faceIndex(TFontStyles style)
    {
        return (style.contains(TFontStyle::fsBold) ? 1u : 0u) + (style.contains(TFontStyle::fsItalic) ? 2u : 0u);
    }
    const Face &face(TFontStyles style) const { return faces_[faceIndex(style)]; }

    QFont font_;
    std::array<Face, 4> faces_;
    int cellWidth_ = 8;
    int cellHeight_ = 16;
    int ascent_ = 12;
};

} // namespace qm
