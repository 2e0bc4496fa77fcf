// Fills the dispatch table: one scanner per byte value.
#include "DispatchTable.h"

#include "CharacterClasses.h"

namespace qm {

namespace {
TScanner scannerFor(unsigned char c)
{
    switch (c) {
    case '\0': return TScanner::ScanEnd;
    case '\n': return TScanner::ScanLineFeed;
    case '\r': return TScanner::ScanCarriageReturn;
    case '$': return TScanner::ScanHexNumber;
    case '/': return TScanner::ScanSlash;
    case ';': return TScanner::ScanSemicolon;
    default: break;
    }
    if (isBlankChar(c)) return TScanner::ScanSpace;
    if (c >= '0' && c <= '9') return TScanner::ScanNumber;
    // Digits were taken above, so this leaves "-", "_" and the ASCII letters.
    if (isIdentifierChar(c)) return TScanner::ScanIdentifier;
    return TScanner::ScanOther;
}
} // namespace

TDispatchTable BuildDispatchTable(char stringDelimiter)
{
    TDispatchTable table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = scannerFor(static_cast<unsigned char>(c));
    table[static_cast<unsigned char>(stringDelimiter)] = TScanner::ScanString;
    return table;
}

} // namespace qm
