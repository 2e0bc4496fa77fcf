// Builds the four PCRE2 tables (lower case, flipped case, class bitmaps, character types) from LetterCase.
#include "Pcre2Tables.h"

#include "LetterCase.h"

#include <array>
#include <cstddef>

namespace qm {

namespace {

// The layout of pcre2_maketables(): 256 lower-case bytes, 256 flipped-case bytes, ten 32-byte class
// bitmaps, 256 type flags.
constexpr std::size_t kLowerTable = 0;
constexpr std::size_t kFlipTable = 256;
constexpr std::size_t kClassBits = 512;
// Ten 32-byte class bitmaps take 320 bytes, so the type table starts at 832 and the whole block is
// 1088 bytes long.
constexpr std::size_t kTypeTable = kClassBits + 320;
constexpr std::size_t kTablesLength = kTypeTable + 256;

// Each class is a 256-bit map of bytes, so the classes sit 32 bytes apart inside the bitmap block.
enum ClassOffset : std::size_t {
    cbitSpace = 0, cbitXdigit = 32, cbitDigit = 64, cbitUpper = 96, cbitLower = 128,
    cbitWord = 160, cbitGraph = 192, cbitPrint = 224, cbitPunct = 256, cbitCntrl = 288,
};
enum TypeFlag : unsigned char { ctypeSpace = 0x01, ctypeLetter = 0x02, ctypeLowerLetter = 0x04, ctypeDigit = 0x08, ctypeWord = 0x10 };

bool isAsciiDigit(int c) { return c >= '0' && c <= '9'; }
// Space means tab, line feed, vertical tab, form feed, carriage return (9 to 13) or the blank
// itself.
bool isAsciiSpace(int c) { return c == ' ' || (c >= 9 && c <= 13); }
bool isAsciiXdigit(int c) { return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::array<unsigned char, kTablesLength> buildTables()
{
    std::array<unsigned char, kTablesLength> t{};
    for (int c = 0; c < 256; ++c) {
        const auto b = static_cast<unsigned char>(c);
        t[kLowerTable + b] = lowerCaseOf(b);
        t[kFlipTable + b] = otherCaseOf(b);
        const bool letter = isLetterByte(b);
        // Only visible ASCII and the code page's letters count as graphic, so other bytes above
        // 126 are neither graphic, printable nor punctuation.
        const bool graph = (c > 32 && c < 127) || letter;
        // Byte b sets bit b % 8 of the class's byte b / 8: byte 201 sets bit 1 of that class's
        // byte 25.
        const auto setBit = [&](std::size_t set) { t[kClassBits + set + b / 8] |= static_cast<unsigned char>(1u << (b % 8)); };
        if (isAsciiSpace(c)) setBit(cbitSpace);
        if (isAsciiXdigit(c)) setBit(cbitXdigit);
        if (isAsciiDigit(c)) setBit(cbitDigit);
        if (isUpperByte(b)) setBit(cbitUpper);
        if (isLowerByte(b)) setBit(cbitLower);
        if (isWordByte(b)) setBit(cbitWord);
        if (graph) setBit(cbitGraph);
        if (graph || c == ' ') setBit(cbitPrint);
        if (c > 32 && c < 127 && !letter && !isAsciiDigit(c)) setBit(cbitPunct);
        if (c < 32 || c == 127) setBit(cbitCntrl);
        unsigned char type = 0;
        if (isAsciiSpace(c)) type |= ctypeSpace;
        if (letter) type |= ctypeLetter;
        if (isLowerByte(b)) type |= ctypeLowerLetter;
        if (isAsciiDigit(c)) type |= ctypeDigit;
        if (isWordByte(b)) type |= ctypeWord;
        t[kTypeTable + b] = type;
    }
    return t;
}

} // namespace

const unsigned char *windows1252Pcre2Tables()
{
    // A function-local static is built once, even with concurrent first calls, and lives until the
    // program ends, so the returned pointer stays valid.
    static const std::array<unsigned char, kTablesLength> tables = buildTables();
    return tables.data();
}

} // namespace qm
