// System colour indexes mapped onto QPalette roles, and TColor <-> QColor conversion.
#include "QtColors.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <optional>

namespace qm {

namespace {

struct PaletteEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Indexed by the desktop's system colour number (0 .. 30); the nearest palette role for each.
constexpr std::array<std::optional<PaletteEntry>, 31> kSystemColors{{
    PaletteEntry{QPalette::Active, QPalette::Mid},             // 0 scroll bar
    PaletteEntry{QPalette::Active, QPalette::Dark},            // 1 desktop background
    PaletteEntry{QPalette::Active, QPalette::Highlight},       // 2 active caption
    PaletteEntry{QPalette::Inactive, QPalette::Mid},           // 3 inactive caption
    PaletteEntry{QPalette::Active, QPalette::Window},          // 4 menu
    PaletteEntry{QPalette::Active, QPalette::Base},            // 5 window (edit boxes, lists)
    PaletteEntry{QPalette::Active, QPalette::Shadow},          // 6 window frame
    PaletteEntry{QPalette::Active, QPalette::WindowText},      // 7 menu text
    PaletteEntry{QPalette::Active, QPalette::WindowText},      // 8 window text
    PaletteEntry{QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    PaletteEntry{QPalette::Active, QPalette::Button},          // 10 active border
    PaletteEntry{QPalette::Inactive, QPalette::Button},        // 11 inactive border
    PaletteEntry{QPalette::Active, QPalette::Mid},             // 12 application work space
    PaletteEntry{QPalette::Active, QPalette::Highlight},       // 13 highlight
    PaletteEntry{QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
    PaletteEntry{QPalette::Active, QPalette::Button},          // 15 button face
    PaletteEntry{QPalette::Active, QPalette::Dark},            // 16 button shadow
    PaletteEntry{QPalette::Disabled, QPalette::Text},          // 17 grey text
    PaletteEntry{QPalette::Active, QPalette::ButtonText},      // 18 button text
    PaletteEntry{QPalette::Inactive, QPalette::WindowText},    // 19 inactive caption text
    PaletteEntry{QPalette::Active, QPalette::Light},           // 20 button highlight
    PaletteEntry{QPalette::Active, QPalette::Shadow},          // 21 3D dark shadow
    PaletteEntry{QPalette::Active, QPalette::Midlight},        // 22 3D light
    PaletteEntry{QPalette::Active, QPalette::ToolTipText},     // 23 info text
    PaletteEntry{QPalette::Active, QPalette::ToolTipBase},     // 24 info background
    std::nullopt,                                              // 25 unused
    PaletteEntry{QPalette::Active, QPalette::Link},            // 26 hot-tracked item
    PaletteEntry{QPalette::Active, QPalette::Highlight},       // 27 active caption gradient
    PaletteEntry{QPalette::Inactive, QPalette::Mid},           // 28 inactive caption gradient
    PaletteEntry{QPalette::Active, QPalette::Highlight},       // 29 menu highlight
    PaletteEntry{QPalette::Active, QPalette::Window},          // 30 menu bar
}};

QColor systemQColor(std::uint8_t index)
{
    if (index >= kSystemColors.size() || !kSystemColors[index]) return QColor(Qt::black);
    const PaletteEntry entry = *kSystemColors[index];
    return QGuiApplication::palette().color(entry.group, entry.role);
}

} // namespace

QColor toQColor(TColor color)
{
    if (color == clNone) return QColor();
    if (isSystemColor(color)) return systemQColor(systemColorIndex(color));
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

TColor ColorToRGB(TColor color)
{
    if (color == clNone || !isSystemColor(color)) return color;
    return fromQColor(systemQColor(systemColorIndex(color)));
}

TColor fromQColor(const QColor &color)
{
    const QColor c = color.toRgb();
    return rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue()));
}

} // namespace qm
