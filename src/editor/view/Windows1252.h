// The bytes of the document shown and typed as Windows-1252 characters.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Every byte has a character (the five bytes the code page leaves undefined show as the control
// characters of the same number), so bytes survive a round trip through text unchanged.
class Windows1252 {
public:
    // The table, built once from Qt's "windows-1252" decoder.
    static const Windows1252 &codec();

    char16_t toUnicode(unsigned char byte) const { return toUnicode_[byte]; }
    QString decode(std::string_view bytes) const;

    // The byte of a character; none when the code page has no byte for it.
    std::optional<char> fromUnicode(char32_t character) const;
    // Text as bytes; a character without a byte becomes "?", as the system's own conversion does.
    std::string encode(QStringView text) const;

private:
    Windows1252();
    std::array<char16_t, 256> toUnicode_{};
};

} // namespace qm
