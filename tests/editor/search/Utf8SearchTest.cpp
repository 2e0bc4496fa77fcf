// Searching a UTF-8 document: whole characters, case folding of every script, whole words, stray bytes.
#include "SearchTestSupport.h"

#include "editor/search/DocumentScan.h"
#include "editor/search/SearchWords.h"

#include <string>
#include <vector>

namespace qm {
namespace {

using testing::allMatches;
using testing::flags;
using testing::modelWith;
using testing::mustCompile;

using Spans = std::vector<std::pair<std::size_t, std::size_t>>;

// The bytes of a match: whether they start and end on character bounds of a valid stretch.
bool onCharacterBounds(std::string_view line, std::pair<std::size_t, std::size_t> span)
{
    const auto continuation = [&](std::size_t at) {
        return at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0u) == 0x80u;
    };
    return !continuation(span.first) && !continuation(span.second) &&
           isValidUtf8(line.substr(span.first, span.second - span.first));
}

struct Utf8Case {
    const char *name;
    std::string line;
    std::string pattern;
    const char *options; // c: match case, w: whole word, r: regular expression, u: UTF-8
    Spans matches;
};

class Utf8LineMatching : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8LineMatching, FindsWholeCharactersOnly)
{
    const Utf8Case &c = GetParam();
    const auto pattern = mustCompile(c.pattern, flags(c.options));
    ASSERT_TRUE(pattern);
    const Spans found = allMatches(*pattern, c.line);
    EXPECT_EQ(found, c.matches);
    if (pattern->options().encoding == TextEncoding::Utf8) {
        for (const auto &span : found) EXPECT_TRUE(onCharacterBounds(c.line, span)) << span.first << "," << span.second;
    }
    // Backwards, from the end: the same matches, last first.
    LineMatch m;
    Spans backwards;
    for (std::size_t before = c.line.size() + 1;
         pattern->findLastInLine(c.line, before, m) == MatchStatus::Found; before = m.span.begin) {
        backwards.insert(backwards.begin(), {m.span.begin, m.span.end});
        if (m.span.begin == 0) break;
    }
    EXPECT_EQ(backwards, c.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8LineMatching,
    ::testing::Values(
        Utf8Case{"RegexDotTakesAWholeCharacter", "你é", ".", "ru", {{0, 3}, {3, 5}}},
        Utf8Case{"RegexDotInWindows1252TakesAByte", "\xE9t", ".", "r", {{0, 1}, {1, 2}}},
        Utf8Case{"RegexRepeatCountsCharacters", "你好吗", "^.{2}", "ru", {{0, 6}}},
        Utf8Case{"CyrillicFoldsCase", "Привет ПРИВЕТ привет", "привет", "u", {{0, 12}, {13, 25}, {26, 38}}},
        Utf8Case{"CyrillicFoldsCaseInARegex", "Привет ПРИВЕТ", "при+вет", "ru", {{0, 12}, {13, 25}}},
        Utf8Case{"AccentedLatinFoldsCase", "École ÉCOLE", "école", "u", {{0, 6}, {7, 13}}},
        Utf8Case{"GreekFoldsCase", "ΑΘΗΝΑ αθηνα", "Αθηνα", "u", {{0, 10}, {11, 21}}},
        Utf8Case{"MatchCaseKeepsCase", "Привет привет", "привет", "cu", {{13, 25}}},
        Utf8Case{"WholeWordNextToCyrillicLetters", "слово словом подслово слово", "слово", "wu", {{0, 10}, {41, 51}}},
        Utf8Case{"WholeWordAsciiNextToCyrillic", "xы x", "x", "wu", {{4, 5}}},
        Utf8Case{"WholeWordBoundedByPunctuation", "«слово»—слово，", "слово", "wu", {{2, 12}, {17, 27}}},
        Utf8Case{"WholeWordChineseNextToChinese", "你好 你", "你", "wu", {{7, 10}}},
        Utf8Case{"RegexWordClassTakesEveryScript", "мир_1 你好 é", "\\w+", "ru", {{0, 8}, {9, 15}, {16, 18}}},
        Utf8Case{"RegexWordBoundaryKnowsCyrillic", "дом домик", "\\bдом\\b", "ru", {{0, 6}}},
        Utf8Case{"EmptyMatchesStepOverCharacters", "你é", "x*", "ru", {{0, 0}, {3, 3}, {5, 5}}},
        Utf8Case{"PlainRegexCharactersStayPlain", "a.b aXb", "a.b", "u", {{0, 3}}},
        Utf8Case{"StrayByteNeverMatchesAndTheSearchGoesOn", "a\xFF" "a \xC3 \xE4\xBD a", "a", "u", {{0, 1}, {2, 3}, {9, 10}}},
        Utf8Case{"RegexDotSkipsAStrayByte", "a\xFF" "b", ".", "ru", {{0, 1}, {2, 3}}},
        Utf8Case{"EmptyMatchesAroundAStrayByte", "a\xFF" "b", "x*", "ru", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        Utf8Case{"CutOffCharacterAtTheEnd", "да\xD0", "а", "u", {{2, 4}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Utf8Search, SingleByteEscapeIsRefused)
{
    // \C would match one byte of a character.
    EXPECT_TRUE(std::holds_alternative<PatternError>(SearchPattern::compile("\\C", flags("ru"))));
    EXPECT_FALSE(std::holds_alternative<PatternError>(SearchPattern::compile("\\C", flags("r"))));
}

TEST(Utf8Search, WholeWordRetryStepsWholeCharacters)
{
    // "ыы" is no whole-word match of "ы"; the retry after it must start on a character, not inside one.
    const auto pattern = mustCompile("ы", flags("wu"));
    LineMatch m;
    ASSERT_EQ(pattern->findInLine("ыыы ы", 0, m), MatchStatus::Found);
    EXPECT_EQ(m.span.begin, 7u);
}

TEST(Utf8Search, DocumentScanOverManyRunsWithStrayBytes)
{
    // Several stored runs; the text is UTF-8 but for a stray byte on every 100th line.
    std::string text;
    for (int i = 1; i <= 2000; ++i) text += std::string(i % 100 == 0 ? "\xFF" : "") + (i % 5 == 0 ? "ключ ПРИВЕТ\n" : "привет\n");
    const auto model = modelWith(text);
    for (const char *options : {"u", "wu", "ru"}) {
        const auto pattern = mustCompile("Привет", flags(options));
        ForwardScan scan(*pattern, {1, 1}, documentEnd(*model));
        TextMatch m;
        int found = 0;
        while (scan.next(*model, std::nullopt, m) == ScanStatus::Found) {
            ++found;
            const std::string_view line = model->line(m.begin.line);
            EXPECT_TRUE(onCharacterBounds(line, {m.begin.column - 1, m.end.column - 1})) << options;
        }
        EXPECT_EQ(found, 2000) << options;
    }
}

TEST(SearchWords, WordAroundTakesLettersOfEveryScript)
{
    const std::string line = "«привет_1»，你好";
    // From inside the Cyrillic word, and touching the Chinese one at the line's end.
    EXPECT_EQ(wordAround(line, 6, TextEncoding::Utf8), (std::pair<std::size_t, std::size_t>{2, 16}));
    EXPECT_EQ(wordAround(line, line.size(), TextEncoding::Utf8), (std::pair<std::size_t, std::size_t>{21, 27}));
    // Windows-1252 keeps its byte rule: é (0xE9) is a letter.
    EXPECT_EQ(wordAround("ab\xE9 c", 1, TextEncoding::Windows1252), (std::pair<std::size_t, std::size_t>{0, 3}));
}

} // namespace
} // namespace qm
