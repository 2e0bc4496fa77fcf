// Encoding detection, UTF-8 validation across pieces, conversions between the encodings, and the cell columns of UTF-8 lines.
#include "editor/model/LineColumns.h"
#include "editor/model/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

struct DetectionCase {
    const char *name;
    std::string bytes;
    TextEncoding expected;
};

// From the table: empty or pure ASCII input gives Windows-1252, a BOM or any valid multibyte
// sequence gives UTF-8, and one invalid sequence anywhere (a stray byte, a cut-off tail, an
// overlong form, a surrogate, or a value past the Unicode range) gives Windows-1252; a zero byte
// does not count against UTF-8. The 1000-byte ASCII runs check that bytes after a long ASCII
// stretch are still examined.
TEST(EncodingDetection, FollowsValidityAndHighBytes)
{
    const std::string ascii(1000, 'a');
    const DetectionCase cases[] = {
        {"empty", "", TextEncoding::Windows1252},
        {"plain ASCII", "function f takes nothing returns nothing\n", TextEncoding::Windows1252},
        {"BOM alone", "\xEF\xBB\xBF", TextEncoding::Utf8},
        {"BOM before ASCII", "\xEF\xBB\xBFlocal x\n", TextEncoding::Utf8},
        {"two-byte", "caf\xC3\xA9\n", TextEncoding::Utf8},
        {"three-byte after long ASCII", ascii + "\xE4\xBD\xA0\xE5\xA5\xBD", TextEncoding::Utf8},
        {"four-byte", "\xF0\x9F\x98\x80", TextEncoding::Utf8},
        {"Windows-1252 letter", "caf\xE9\n", TextEncoding::Windows1252},
        {"one stray byte in UTF-8", "\xD0\x9F\xD1\x80\xD0\xB8 \x80 ok", TextEncoding::Windows1252},
        {"cut off at the end", ascii + "\xE4\xBD", TextEncoding::Windows1252},
        {"overlong slash", "\xC0\xAF", TextEncoding::Windows1252},
        {"overlong three-byte", "\xE0\x80\xAF", TextEncoding::Windows1252},
        {"surrogate", "\xED\xA0\x80", TextEncoding::Windows1252},
        {"past U+10FFFF", "\xF4\x90\x80\x80", TextEncoding::Windows1252},
        {"zero byte with UTF-8", std::string("a\0\xC3\xA9", 4), TextEncoding::Utf8},
        {"lone continuation after ASCII run", ascii + "\xBF" + ascii, TextEncoding::Windows1252},
    };
    for (const auto &c : cases) EXPECT_EQ(detectEncoding(c.bytes), c.expected) << c.name;
}

TEST(EncodingDetection, PiecesGiveTheSameAnswerWhereverTheyAreCut)
{
    // By byte count, the BOM starts at offset 40 and the four-byte sequence occupies offsets 49 to
    // 52, so the stray byte inserted at offset 50 lands inside a multibyte sequence.
    const std::string text = std::string(40, 'x') + "\xEF\xBB\xBF\xE4\xBD\xA0 \xD0\x96\xF0\x9F\x98\x80" + std::string(70, 'y');
    const std::string broken = text.substr(0, 50) + "\xA0" + text.substr(50);
    for (const std::string &bytes : {text, broken, std::string("\xEF\xBB\xBF") + "abc"}) {
        const TextEncoding whole = detectEncoding(bytes);
        // Splits each input into two feeds at every offset, including 0 and the full size, so cuts
        // fall inside the BOM and every multibyte sequence; the validator must carry partial
        // sequences across feeds and reach the same answer as detectEncoding on the whole input.
        for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
            Utf8Validator validator;
            validator.feed(std::string_view(bytes).substr(0, cut));
            validator.feed(std::string_view(bytes).substr(cut));
            EXPECT_EQ(detectedEncoding(validator), whole) << "cut at " << cut;
        }
    }
}

// All 256 byte values converted to UTF-8 must form valid UTF-8 and convert back unchanged, so no
// byte is lost or merged with another in either direction.
TEST(EncodingConversion, Windows1252AndUtf8RoundTripEveryByte)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string utf8 = windows1252ToUtf8(all);
    EXPECT_TRUE(isValidUtf8(utf8));
    EXPECT_EQ(utf8ToWindows1252(utf8), all);
    EXPECT_EQ(windows1252ToUtf8("\x80\xE9"), "\xE2\x82\xAC\xC3\xA9"); // euro sign, e acute
}

// The conversion returns an optional; a single character with no Windows-1252 byte makes the whole
// result nullopt rather than a substituted character.
TEST(EncodingConversion, CharactersWithoutAByteAreRefusedNeverQuestionMarks)
{
    EXPECT_EQ(utf8ToWindows1252("caf\xC3\xA9 \xE2\x82\xAC"), std::optional<std::string>("caf\xE9 \x80"));
    EXPECT_EQ(utf8ToWindows1252("\xD0\x9F"), std::nullopt);     // Cyrillic Pe
    EXPECT_EQ(utf8ToWindows1252("a\xE4\xBD\xA0"), std::nullopt); // CJK
}

// Both columns count from 1; the display column counts cells, where a wide character takes two.
struct ColumnCase {
    const char *name;
    std::string line;
    int byteColumn;
    int displayColumn;
};

// In the tab case, the wide character fills cells 1 and 2 and the tab runs to the stop at 9, so
// "x" at byte 5 shows at cell 9. Past the end, byte 6 is two beyond the end column 4, so it shows
// two beyond cell 3, at 5.
TEST(LineColumns, Utf8CharactersTakeOneCellAndWideOnesTwo)
{
    const std::string ni = "\xE4\xBD\xA0"; // a wide character, 3 bytes
    const std::string zhe = "\xD0\x96";    // a narrow Cyrillic letter, 2 bytes
    const ColumnCase cases[] = {
        {"ASCII", "abc", 3, 3},
        {"after a Cyrillic letter", zhe + "a", 3, 2},
        {"after a wide character", ni + "a", 4, 3},
        {"inside a wide character counts as its start", ni + "a", 2, 1},
        {"past the end keeps its distance", ni, 6, 5},
        {"tab stop counted in cells", ni + "\tx", 5, 9},
        {"invalid byte is one cell", "\xFF" "a", 2, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(displayColumnOf(c.line, c.byteColumn, TextEncoding::Utf8), c.displayColumn) << c.name;

    // From cells back to bytes: the nearer edge of a wide character, never its inside.
    const std::string line = "a" + ni + "b";
    // "a" is byte 1, the wide character bytes 2 to 4, "b" byte 5 and the end byte 6; in cells "a"
    // is 1, the wide character 2 and 3, "b" 4 and the end 5, so cell 7, two past the end, maps to
    // byte 8.
    EXPECT_EQ(byteColumnOf(line, 2, TextEncoding::Utf8), 2);
    EXPECT_EQ(byteColumnOf(line, 3, TextEncoding::Utf8), 5); // its middle: after it, as a tab's middle
    EXPECT_EQ(byteColumnOf(line, 4, TextEncoding::Utf8), 5);
    EXPECT_EQ(byteColumnOf(line, 5, TextEncoding::Utf8), 6);
    EXPECT_EQ(byteColumnOf(line, 7, TextEncoding::Utf8), 8);
    // Windows-1252 is untouched: one byte, one cell.
    EXPECT_EQ(displayColumnOf(line, 5, TextEncoding::Windows1252), 5);
}

TEST(LineColumns, AsciiStretchesCountAlikeInBothEncodingsAndUpToTheFirstOtherCharacter)
{
    // The ASCII shortcut must agree with the character walk wherever the first non-ASCII byte stands.
    const std::string ni = "\xE4\xBD\xA0";
    for (const std::string &line : {std::string("ab\tc d\t\te"), "ab\tc" + ni + "d\t" + ni + "\te", ni + "\tx",
                                     "x\t\xD0\x96" + ni}) {
        const bool ascii = isAsciiText(line);
        // Every byte column up to three past the end, mapped to a cell and back, must land on the
        // start of its character; for all-ASCII lines, UTF-8 must also agree with Windows-1252.
        for (int column = 1; column <= static_cast<int>(line.size()) + 3; ++column) {
            const int shown = displayColumnOf(line, column, TextEncoding::Utf8);
            if (ascii) EXPECT_EQ(shown, displayColumnOf(line, column, TextEncoding::Windows1252)) << line << " @" << column;
            EXPECT_EQ(byteColumnOf(line, shown, TextEncoding::Utf8), characterStart(line, column, TextEncoding::Utf8))
                << line << " @" << column;
        }
        for (int cell = 1; cell <= 24; ++cell) {
            const int column = byteColumnOf(line, cell, TextEncoding::Utf8);
            EXPECT_EQ(characterStart(line, column, TextEncoding::Utf8), column) << line << " cell " << cell;
            if (ascii) EXPECT_EQ(column, byteColumnOf(line, cell, TextEncoding::Windows1252)) << line << " cell " << cell;
        }
    }
    // A high byte anywhere, across the word and vector strides of the scan.
    for (std::size_t length = 0; length < 140; ++length) {
        std::string text(length, 'a');
        EXPECT_TRUE(isAsciiText(text));
        for (std::size_t at = 0; at < length; ++at) {
            text[at] = '\x80';
            EXPECT_FALSE(isAsciiText(text)) << length << " @" << at;
            text[at] = 'a';
        }
    }
}

TEST(LineColumns, CellsOfADisplayLine)
{
    // characters holds the decoded code points; firstCell holds each character's first cell
    // followed by the total of 4, because the wide character spans cells 1 and 2; cellOfByte has
    // one entry for each of the 6 bytes plus one for the end.
    Utf8LineCells cells;
    cells.build("a\xE4\xBD\xA0\xD0\x96");
    EXPECT_EQ(cells.characters, (std::vector<char32_t>{U'a', 0x4F60, 0x0416}));
    EXPECT_EQ(cells.firstCell, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(cells.cellOfByte, (std::vector<int>{0, 1, 1, 1, 3, 3, 4}));
    EXPECT_EQ(cells.cellCount(), 4);
    EXPECT_EQ(cellWidthOf(0xFF21), 2); // fullwidth A
    EXPECT_EQ(cellWidthOf(0xAC00), 2); // Hangul syllable
    EXPECT_EQ(cellWidthOf(0x00E9), 1);
}

} // namespace
} // namespace qm
