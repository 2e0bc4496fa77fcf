// The two encodings a document's bytes are shown in, detecting which one a file uses, and converting text between them.
#pragma once

#include "platform/Utf8Decode.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The document is bytes either way; the encoding only says how they become characters.
enum class TextEncoding { Windows1252, Utf8 };

// "windows-1252" or "utf-8".
std::string_view encodingName(TextEncoding encoding);

// Checks UTF-8 over a text that arrives in pieces (a character may be split between two pieces),
// without decoding it into anything. Overlong forms, surrogates and code points past U+10FFFF are
// invalid; a zero byte is an ordinary character.
class Utf8Validator {
public:
    void feed(std::string_view piece);
    // Whether everything fed so far is UTF-8, with no character left unfinished at the end.
    bool valid() const { return valid_ && pending_ == 0; }
    // Whether any byte of 0x80 or above was fed.
    bool sawHighByte() const { return sawHigh_; }
    // Whether the text starts with the UTF-8 byte-order mark EF BB BF.
    bool startsWithBom() const { return bom_ == 3; }

private:
    void feedSlow(const unsigned char *p, const unsigned char *end);

    bool valid_ = true;
    bool sawHigh_ = false;
    int bom_ = 0;             // bytes of the mark matched so far; -1 once the start differs
    int pending_ = 0;         // continuation bytes the current character still needs
    unsigned char low_ = 0x80;  // the range the next continuation byte must lie in
    unsigned char high_ = 0xBF;
};

// The encoding a file's bytes are opened in: UTF-8 when they are valid UTF-8 and hold a byte of
// 0x80 or above (or start with the byte-order mark), else Windows-1252.
TextEncoding detectEncoding(std::string_view bytes);
TextEncoding detectedEncoding(const Utf8Validator &validator);
bool isValidUtf8(std::string_view bytes);

// Whether every byte is below 0x80: such text is the same characters and cells in both encodings,
// so UTF-8 documents take the Windows-1252 paths for it.
bool isAsciiText(std::string_view bytes);


// The Windows-1252 character of a byte: the five bytes the code page leaves undefined stand for the
// control characters of the same number, so every byte has one and bytes survive conversions.
char32_t windows1252Character(unsigned char byte);
// The byte of a character; none when the code page cannot store it.
std::optional<unsigned char> windows1252Byte(char32_t character);

// Text from one encoding into the other. Into UTF-8 always works; into Windows-1252 gives none
// when a character has no byte there (nothing is ever replaced by "?").
std::string windows1252ToUtf8(std::string_view bytes);
std::optional<std::string> utf8ToWindows1252(std::string_view bytes);
std::optional<std::string> convertText(std::string_view bytes, TextEncoding from, TextEncoding to);

} // namespace qm
