// Font faces by name with look-alike fallbacks; sizes in pixels so layouts measured in pixels stay put.
#include "QtFonts.h"

#include <QStringList>

namespace qm {

namespace {

QFont fontFromFamilies(const QStringList &families, QFont::StyleHint hint, int pixelHeight)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace

QFont SansSerifFont(int pixelHeight, bool bold)
{
    // Liberation Sans and Arial keep close to the widths the fixed layouts were made for; DejaVu is wider.
    QFont font = fontFromFamilies({"MS Sans Serif", "Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"},
                                  QFont::SansSerif, pixelHeight);
    font.setBold(bold);
    return font;
}

QFont FixedPitchFont(int pixelHeight)
{
    QFont font = fontFromFamilies({"Courier New", "Liberation Mono", "Courier", "DejaVu Sans Mono"}, QFont::Monospace,
                                  pixelHeight);
    font.setFixedPitch(true);
    return font;
}

} // namespace qm
