// Glyph tables per face, taken from Qt's raw fonts once per font change.
#include "EditorGlyphs.h"

#include "Windows1252.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace qm {

EditorGlyphs::EditorGlyphs() { setFont(QFont(), false, false); }

void EditorGlyphs::setFont(const QFont &font, bool fitBold, bool fitItalic)
{
    font_ = font;
    fallbackFonts_.clear();
    const Windows1252 &codec = Windows1252::codec();
    QString allBytes(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) allBytes[b] = QChar(codec.toUnicode(static_cast<unsigned char>(b)));

    int width = 0;
    int ascent = 0;
    int descent = 0;
    for (std::size_t index = 0; index < faces_.size(); ++index) {
        const bool bold = (index & 1u) != 0;
        const bool italic = (index & 2u) != 0;
        QFont styled = font;
        styled.setBold(bold);
        styled.setItalic(italic);
        Face &face = faces_[index];
        face.font = styled;
        face.raw = QRawFont::fromFont(styled);
        face.characters.clear();
        const QList<quint32> glyphs = face.raw.glyphIndexesForString(allBytes);
        for (std::size_t b = 0; b < face.glyphs.size(); ++b)
            face.glyphs[b] = b < static_cast<std::size_t>(glyphs.size()) ? glyphs[static_cast<qsizetype>(b)] : 0;

        const bool fits = index == 0 || (bold && !italic && fitBold) || (italic && !bold && fitItalic) ||
                          (bold && italic && fitBold && fitItalic);
        if (!fits) continue;
        const QFontMetrics metrics(styled);
        width = std::max(width, metrics.horizontalAdvance(QLatin1Char('W')));
        ascent = std::max(ascent, metrics.ascent());
        descent = std::max(descent, metrics.descent());
    }
    cellWidth_ = std::max(1, width);
    ascent_ = ascent;
    cellHeight_ = std::max(1, ascent + descent);
}

} // namespace qm

namespace qm {

EditorGlyphs::CharacterGlyph EditorGlyphs::characterGlyph(TFontStyles style, char32_t character) const
{
    const Face &styled = face(style);
    const auto known = styled.characters.find(character);
    if (known != styled.characters.end()) return known->second;
    const CharacterGlyph found = lookUp(styled, character);
    styled.characters.emplace(character, found);
    return found;
}

EditorGlyphs::CharacterGlyph EditorGlyphs::lookUp(const Face &face, char32_t character) const
{
    const QString text = QString::fromUcs4(&character, 1);
    if (face.raw.supportsCharacter(static_cast<uint>(character))) {
        const QList<quint32> glyphs = face.raw.glyphIndexesForString(text);
        if (!glyphs.isEmpty() && glyphs.front() != 0) return {0, glyphs.front()};
    }
    // The editor font lacks it (CJK, for example): lay it out once and take the face Qt falls back to.
    QTextLayout layout(text, face.font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        if (run.glyphIndexes().isEmpty()) continue;
        const QRawFont raw = run.rawFont();
        auto at = std::find(fallbackFonts_.begin(), fallbackFonts_.end(), raw);
        if (at == fallbackFonts_.end()) at = fallbackFonts_.insert(fallbackFonts_.end(), raw);
        return {static_cast<int>(at - fallbackFonts_.begin()) + 1, run.glyphIndexes().front()};
    }
    return {0, 0}; // the face's box for a missing glyph
}

} // namespace qm
