// Windows-1252 by table: painting converts every visible token, so the per-byte cost must be a lookup.
#include "Windows1252.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>

namespace qm {

namespace {

// The code page's characters for 0x80-0x9F, used when Qt offers no "windows-1252" decoder; the rest
// of the code page agrees with Latin-1.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

Windows1252::Windows1252()
{
    for (int b = 0; b < 256; ++b) toUnicode_[static_cast<std::size_t>(b)] = static_cast<char16_t>(b);
    std::copy(kHighControlRange.begin(), kHighControlRange.end(), toUnicode_.begin() + 0x80);

    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid()) return;
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b) all[b] = static_cast<char>(b);
    const QString decoded = decoder.decode(all);
    if (decoder.hasError() || decoded.size() != 256) return;
    for (int b = 0; b < 256; ++b) toUnicode_[static_cast<std::size_t>(b)] = decoded.at(b).unicode();
}

const Windows1252 &Windows1252::codec()
{
    static const Windows1252 table;
    return table;
}

QString Windows1252::decode(std::string_view bytes) const
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar *out = text.data();
    for (char b : bytes) *out++ = QChar(toUnicode(static_cast<unsigned char>(b)));
    return text;
}

std::optional<char> Windows1252::fromUnicode(char32_t character) const
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        if (toUnicode_[character] == character) return static_cast<char>(character);
    }
    for (int b = 0x80; b < 0xA0; ++b)
        if (toUnicode_[static_cast<std::size_t>(b)] == character) return static_cast<char>(b);
    return std::nullopt;
}

std::string Windows1252::encode(QStringView text) const
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t character : text.toUcs4()) bytes.push_back(fromUnicode(character).value_or('?'));
    return bytes;
}

} // namespace qm
