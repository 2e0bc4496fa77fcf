// The editor font in its four weights and slants: one glyph per byte, and the character cell they all fit.
#pragma once

#include "platform/FontStyles.h"

#include <QFont>
#include <QList>
#include <QRawFont>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm {

// Text is drawn as glyph runs on a fixed grid, one byte one cell, without shaping: a byte always
// takes the same glyph, so painting a line is a table lookup per byte. Characters beyond the byte
// table (UTF-8 documents) are looked up once each, in the editor font or, when it lacks them, in the
// face Qt's font fallback picks, and remembered.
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

    // A character's glyph and the raw font that holds it: font 0 is the style's own face.
    struct CharacterGlyph {
        int font = 0;
        std::uint32_t glyph = 0;
        bool zeroAdvance = false; // a combining mark drawn from where its letter ends
    };
    CharacterGlyph characterGlyph(TFontStyles style, char32_t character) const;
    // The glyph of a character looked up before, if it was.
    const CharacterGlyph *knownGlyph(TFontStyles style, char32_t character) const
    {
        const auto &known = face(style).characters;
        const auto at = known.find(character);
        return at == known.end() ? nullptr : &at->second;
    }
    // Looks up the characters a style does not know yet, all at once: one text layout for a string's
    // worth of characters costs about what one costs for a single character.
    void learnCharacters(TFontStyles style, std::u32string_view characters) const;
    // Looks up a CJK ideograph in every face ahead of need: the first character a face lacks makes Qt
    // find and load its fallback font, a pause better taken while the window is idle than while a
    // UTF-8 document opens.
    void prepareFallback() const;
    const QRawFont &rawFont(TFontStyles style, int font) const { return fontOf(face(style), font); }

private:
    struct Face {
        QFont font;
        QRawFont raw;
        std::array<std::uint32_t, 256> glyphs{};
        mutable std::unordered_map<char32_t, CharacterGlyph> characters; // filled as characters are painted
        mutable int hanFallback = 0; // the fallback font Qt chose for a Chinese character, once known
    };
    void learn(const Face &face, std::u32string_view characters) const;
    int fallbackIndexOf(const QRawFont &raw) const;
    const QRawFont &fontOf(const Face &face, int font) const
    {
        return font == 0 ? face.raw : fallbackFonts_[static_cast<std::size_t>(font - 1)];
    }
    // The glyph a raw font has for a character, if it has one.
    static std::optional<std::uint32_t> glyphIn(const QRawFont &raw, char32_t character);
    static bool hasNoAdvance(const QRawFont &raw, std::uint32_t glyph);
    static std::size_t faceIndex(TFontStyles style)
    {
        return (style.contains(TFontStyle::fsBold) ? 1u : 0u) + (style.contains(TFontStyle::fsItalic) ? 2u : 0u);
    }
    const Face &face(TFontStyles style) const { return faces_[faceIndex(style)]; }

    QFont font_;
    std::array<Face, 4> faces_;
    mutable std::vector<QRawFont> fallbackFonts_;
    int cellWidth_ = 8;
    int cellHeight_ = 16;
    int ascent_ = 12;
};

} // namespace qm
