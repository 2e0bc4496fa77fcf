// Case pairs of Windows-1252: ASCII, the Latin-1 block at 0xC0 and the code page's four extra pairs.
#include "LetterCase.h"

namespace qm {

namespace {

// Upper-case bytes whose lower-case partner is not simply 32 above them.
struct CasePair {
    unsigned char upper;
    unsigned char lower;
};
constexpr CasePair kExtraPairs[] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
// Lower-case letters without an upper-case byte: ƒ ª µ º ß.
constexpr unsigned char kLoneLower[] = {0x83, 0xAA, 0xB5, 0xBA, 0xDF};

bool inLatin1Upper(unsigned char b) { return b >= 0xC0 && b <= 0xDE && b != 0xD7; }
bool inLatin1Lower(unsigned char b) { return b >= 0xE0 && b <= 0xFE && b != 0xF7; }

} // namespace

bool isUpperByte(unsigned char b)
{
    if ((b >= 'A' && b <= 'Z') || inLatin1Upper(b)) return true;
    for (const CasePair &p : kExtraPairs)
        if (p.upper == b) return true;
    return false;
}

bool isLowerByte(unsigned char b)
{
    if ((b >= 'a' && b <= 'z') || inLatin1Lower(b)) return true;
    for (const CasePair &p : kExtraPairs)
        if (p.lower == b) return true;
    for (unsigned char lone : kLoneLower)
        if (lone == b) return true;
    return false;
}

bool isLetterByte(unsigned char b) { return isUpperByte(b) || isLowerByte(b); }

unsigned char otherCaseOf(unsigned char b)
{
    if ((b >= 'A' && b <= 'Z') || inLatin1Upper(b)) return static_cast<unsigned char>(b + 32);
    if ((b >= 'a' && b <= 'z') || inLatin1Lower(b)) return static_cast<unsigned char>(b - 32);
    for (const CasePair &p : kExtraPairs) {
        if (p.upper == b) return p.lower;
        if (p.lower == b) return p.upper;
    }
    return b;
}

unsigned char lowerCaseOf(unsigned char b) { return isUpperByte(b) ? otherCaseOf(b) : b; }

bool isWordByte(unsigned char b) { return isLetterByte(b) || (b >= '0' && b <= '9') || b == '_'; }

} // namespace qm
