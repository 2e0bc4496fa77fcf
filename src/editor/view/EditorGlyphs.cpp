// Glyph tables per face, taken from Qt's raw fonts once per font change.
#include "EditorGlyphs.h"

#include "Windows1252.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <unicode/uscript.h>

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
        face.hanFallback = 0;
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
    if (const CharacterGlyph *known = knownGlyph(style, character)) return *known;
    learn(face(style), std::u32string_view(&character, 1));
    return *knownGlyph(style, character);
}

void EditorGlyphs::learnCharacters(TFontStyles style, std::u32string_view characters) const
{
    learn(face(style), characters);
}

void EditorGlyphs::prepareFallback() const
{
    constexpr char32_t kIdeograph = U'\u6587';
    // Drawn once off screen too: the fallback face's glyph cache is made now, not in the first paint.
    QImage scratch(2 * cellWidth_, cellHeight_, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    for (const Face &styled : faces_) {
        learn(styled, std::u32string_view(&kIdeograph, 1));
        const CharacterGlyph found = styled.characters.at(kIdeograph);
        QGlyphRun run;
        run.setRawFont(fontOf(styled, found.font));
        run.setGlyphIndexes({found.glyph});
        run.setPositions({QPointF(0, ascent_)});
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
}

void EditorGlyphs::learn(const Face &face, std::u32string_view characters) const
{
    UErrorCode status = U_ZERO_ERROR;
    QString missing;        // the characters the face lacks, each once
    std::vector<char32_t> missingCharacters;
    std::vector<int> missingAt;
    for (const char32_t character : characters) {
        if (character < 0x80 || face.characters.contains(character)) continue; // ASCII: the byte table
        if (const std::optional<std::uint32_t> glyph = glyphIn(face.raw, character)) {
            face.characters.emplace(character, CharacterGlyph{0, *glyph, hasNoAdvance(face.raw, *glyph)});
            continue;
        }
        // Qt picks fallback fonts by script: every Chinese character comes from the font it took for
        // the first one, when that font has it, without laying it out again.
        if (face.hanFallback != 0 && uscript_getScript(static_cast<UChar32>(character), &status) == USCRIPT_HAN)
            if (const std::optional<std::uint32_t> glyph = glyphIn(fontOf(face, face.hanFallback), character)) {
                face.characters.emplace(character, CharacterGlyph{face.hanFallback, *glyph, false});
                continue;
            }
        face.characters.emplace(character, CharacterGlyph{}); // the face's box, unless a fallback has it
        // Each after a blank: a combining mark then has a letter to sit on, and marks in a row do not
        // merge into one cluster.
        missing.append(QLatin1Char(' '));
        missingAt.push_back(static_cast<int>(missing.size()));
        missingCharacters.push_back(character);
        missing.append(QString::fromUcs4(&character, 1));
    }
    if (missing.isEmpty()) return;
    // Laid out together; each character's own run names the face Qt fell back to for it.
    QTextLayout layout(missing, face.font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (std::size_t i = 0; i < missingCharacters.size(); ++i) {
        const int length = missingCharacters[i] > 0xFFFF ? 2 : 1;
        for (const QGlyphRun &run : layout.glyphRuns(missingAt[i], length)) {
            if (run.glyphIndexes().isEmpty()) continue;
            const quint32 glyph = run.glyphIndexes().front();
            const int font = fallbackIndexOf(run.rawFont());
            face.characters[missingCharacters[i]] = {font, glyph, hasNoAdvance(run.rawFont(), glyph)};
            if (face.hanFallback == 0 && uscript_getScript(static_cast<UChar32>(missingCharacters[i]), &status) == USCRIPT_HAN)
                face.hanFallback = font;
            break;
        }
    }
}

std::optional<std::uint32_t> EditorGlyphs::glyphIn(const QRawFont &raw, char32_t character)
{
    if (!raw.supportsCharacter(static_cast<uint>(character))) return std::nullopt;
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&character, 1));
    if (glyphs.isEmpty() || glyphs.front() == 0) return std::nullopt;
    return glyphs.front();
}

bool EditorGlyphs::hasNoAdvance(const QRawFont &raw, std::uint32_t glyph)
{
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(QList<quint32>{glyph});
    return !advances.isEmpty() && advances.front().x() < 0.5;
}

int EditorGlyphs::fallbackIndexOf(const QRawFont &raw) const
{
    auto at = std::find(fallbackFonts_.begin(), fallbackFonts_.end(), raw);
    if (at == fallbackFonts_.end()) at = fallbackFonts_.insert(fallbackFonts_.end(), raw);
    return static_cast<int>(at - fallbackFonts_.begin()) + 1;
}

} // namespace qm
