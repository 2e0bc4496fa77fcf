// Windows-1252 by table: painting converts every visible token, so the per-byte cost must be a lookup.
#include "Windows1252.h"

#include "editor/model/TextEncoding.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>

namespace qm {

Windows1252::Windows1252()
{
    // The model's table (the code page, its five undefined bytes as the controls of the same number)
    // stands where Qt offers no "windows-1252" decoder.
    for (int b = 0; b < 256; ++b)
        toUnicode_[static_cast<std::size_t>(b)] = static_cast<char16_t>(windows1252Character(static_cast<unsigned char>(b)));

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
