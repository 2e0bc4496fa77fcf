// The tokenizer's rules: token lists for short lines, line ends, settings that do and do not change tokens.
#include "TokenTestSupport.h"

#include "highlight/JassHighlighter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qm::test {
namespace {

using enum TGeneralTokenKind;

// Each value names one change from the stored highlighter settings.
enum class Settings { Stored, SingleQuote, AsmComments };

std::unique_ptr<TSynGoodGeneralSyn> jassHighlighter(Settings settings)
{
    auto highlighter = createJassHighlighter();
    if (settings == Settings::SingleQuote) highlighter->SetStringDelim(TStringDelim::sdSingleQuote);
    // include adds csAsmStyle to the stored set, so "//" stays a comment as well.
    if (settings == Settings::AsmComments)
        highlighter->SetComments(highlighter->Comments().include(TCommentStyle::csAsmStyle));
    return highlighter;
}

// One line with its expected tokens; settings defaults to the stored highlighter.
struct TokenCase {
    std::string line;
    std::vector<Token> expected; // blanks between tokens left out
    Settings settings = Settings::Stored;
};

TEST(Tokenizer, ShortLinesGiveTheirTokenLists)
{
    // Traced rules: a "." joins a number only when a digit follows, so "1..2" splits at the dots.
    // "E" is not followed by a digit in "1E+5", so the number stops at "E". After an opening
    // quote, a doubled quote stays inside the string: `"""abc"` opens, keeps `""`, reads abc and
    // closes, leaving `""` as a second string. A string ends after the first "\r" or "\n" it
    // reaches, while a ";" comment runs on through line breaks to the end of the view.
    const std::vector<TokenCase> cases = {
        // The minus sign is an identifier character.
        {"a-b", {{ttIdentifier, "a-b"}}},
        {"lvl-1", {{ttIdentifier, "lvl-1"}}},
        {"-1", {{ttIdentifier, "-1"}}},
        {"x - y", {{ttIdentifier, "x"}, {ttIdentifier, "-"}, {ttIdentifier, "y"}}},
        // Numbers.
        {"1..2", {{ttNumber, "1"}, {ttOther, "."}, {ttOther, "."}, {ttNumber, "2"}}},
        {"1.5e3", {{ttNumber, "1.5e3"}}},
        {"1.2.3", {{ttNumber, "1.2.3"}}},
        {"1E+5", {{ttNumber, "1E"}, {ttOther, "+"}, {ttNumber, "5"}}},
        {"0x1F", {{ttNumber, "0x1F"}}},
        {"0x", {{ttNumber, "0x"}}},
        {"1xZ", {{ttNumber, "1x"}, {ttIdentifier, "Z"}}},
        {"1x1X1", {{ttNumber, "1x1"}, {ttIdentifier, "X1"}}},
        {"12abc", {{ttNumber, "12"}, {ttIdentifier, "abc"}}},
        {"a12", {{ttIdentifier, "a12"}}},
        {"$G", {{ttNumber, "$"}, {ttIdentifier, "G"}}},
        {"$ff00", {{ttNumber, "$ff00"}}},
        {"$", {{ttNumber, "$"}}},
        // Comments and slashes.
        {"a // b", {{ttIdentifier, "a"}, {ttComment, "// b"}}},
        {"a / b", {{ttIdentifier, "a"}, {ttSymbol, "/"}, {ttIdentifier, "b"}}},
        {"/", {{ttSymbol, "/"}}},
        {"//", {{ttComment, "//"}}},
        {"a//b\rc", {{ttIdentifier, "a"}, {ttComment, "//b"}, {ttIdentifier, "c"}}},
        {"x; y", {{ttIdentifier, "x"}, {ttSymbol, ";"}, {ttIdentifier, "y"}}},
        {"x; y", {{ttIdentifier, "x"}, {ttComment, "; y"}}, Settings::AsmComments},
        {"x; y\r\nz", {{ttIdentifier, "x"}, {ttComment, "; y\r\nz"}}, Settings::AsmComments},
        // Strings with the double quote as delimiter; there is no escape character.
        {R"("")", {{ttString, R"("")"}}},
        {R"("abc)", {{ttString, R"("abc)"}}},
        {R"("a\"b")", {{ttString, R"("a\")"}, {ttIdentifier, "b"}, {ttString, R"(")"}}},
        {R"("""abc""")", {{ttString, R"("""abc")"}, {ttString, R"("")"}}},
        {R"(""")", {{ttString, R"(""")"}}},
        {"\"ab\rc", {{ttString, "\"ab\r"}, {ttIdentifier, "c"}}},
        {"\"ab\nc", {{ttString, "\"ab\n"}, {ttIdentifier, "c"}}},
        {"'hfoo'", {{ttOther, "'"}, {ttIdentifier, "hfoo"}, {ttOther, "'"}}},
        {"'hfoo'", {{ttString, "'hfoo'"}}, Settings::SingleQuote},
        {R"("a")", {{ttOther, "\""}, {ttIdentifier, "a"}, {ttOther, "\""}}, Settings::SingleQuote},
        // Blanks, line breaks and bytes outside ASCII.
        {"a\tb", {{ttIdentifier, "a"}, {ttSpace, "\t"}, {ttIdentifier, "b"}}},
        {"a \x01\x1f b", {{ttIdentifier, "a"}, {ttSpace, " \x01\x1f "}, {ttIdentifier, "b"}}},
        {"a\r\nb", {{ttIdentifier, "a"}, {ttSpace, "\r\n"}, {ttIdentifier, "b"}}},
        {"a\nb", {{ttIdentifier, "a"}, {ttSpace, "\n"}, {ttIdentifier, "b"}}},
        {"a\rb", {{ttIdentifier, "a"}, {ttSpace, "\r"}, {ttIdentifier, "b"}}},
        {"\n\r", {{ttSpace, "\n"}, {ttSpace, "\r"}}},
        {"ab\xE9" "cd", {{ttIdentifier, "ab"}, {ttOther, "\xE9"}, {ttIdentifier, "cd"}}},
        {"\x7f\xff", {{ttOther, "\x7f"}, {ttOther, "\xff"}}},
        {"", {}},
    };
    for (const auto &c : cases) {
        // The settings value is printed as its integer so a failing case names its configuration.
        SCOPED_TRACE(testing::Message() << "line \"" << c.line << "\" settings " << static_cast<int>(c.settings));
        auto highlighter = jassHighlighter(c.settings);
        std::vector<Token> actual = tokensOf(*highlighter, c.line);
        // Blanks are left out of the expectations unless a case is about them.
        const bool aboutBlanks = std::any_of(c.expected.begin(), c.expected.end(),
                                             [](const Token &t) { return t.kind == ttSpace; });
        // Leaving blanks out lets most expectations list only the words, while cases with a
        // ttSpace entry still check blanks exactly.
        if (!aboutBlanks) actual = withoutSpaces(actual);
        EXPECT_EQ(actual, c.expected);
        // Every case must also tile its line, including the empty one.
        expectTokensTileLine(*highlighter, c.line);
    }
}

TEST(Tokenizer, WorkedExampleGivesTokensAtTheirStarts)
{
    auto highlighter = createJassHighlighter();
    // Traced offsets: four blanks, then "if" at 4, "GetUnitTypeId" (13 bytes) from 7 to 20, "=="
    // as two ttOther tokens at 24 and 25, and "// hero" (7 bytes) from 38 to 45.
    const std::vector<std::pair<int, Token>> expected = {
        {0, {ttSpace, "    "}},     {4, {ttMarkKey, "if"}},  {6, {ttSpace, " "}},   {7, {ttKey, "GetUnitTypeId"}},
        {20, {ttOther, "("}},       {21, {ttIdentifier, "u"}}, {22, {ttOther, ")"}}, {23, {ttSpace, " "}},
        {24, {ttOther, "="}},       {25, {ttOther, "="}},    {26, {ttSpace, " "}},  {27, {ttNumber, "$6866"}},
        {32, {ttSpace, " "}},       {33, {ttMarkKey, "then"}}, {37, {ttSpace, " "}}, {38, {ttComment, "// hero"}},
    };
    const std::string line = "    if GetUnitTypeId(u) == $6866 then // hero";
    std::vector<std::pair<int, Token>> actual;
    for (auto &placed : placedTokens(*highlighter, line)) actual.emplace_back(placed.start, placed.token);
    EXPECT_EQ(actual, expected);
    // After the last token the end-of-line token sits at 45, the length of the line.
    EXPECT_EQ(highlighter->TokenStart(), 45);
    EXPECT_EQ(highlighter->TokenKind(), ttEndOfLine);
}

TEST(Tokenizer, ZeroByteEndsTheLine)
{
    auto highlighter = createJassHighlighter();
    const std::string line("ab\0cd", 5);
    // Only "ab" is tokenized, and the end token stands at the zero byte, offset 2, not at 5.
    EXPECT_EQ(tokensOf(*highlighter, line), (std::vector<Token>{{ttIdentifier, "ab"}}));
    EXPECT_EQ(highlighter->TokenStart(), 2);
    expectTokensTileLine(*highlighter, line);
    // A string or comment stops there too.
    for (const std::string &text : {std::string("\"a\0b\"", 5), std::string("//a\0b", 5), std::string("\0abc", 4)}) {
        SCOPED_TRACE(text);
        expectTokensTileLine(*highlighter, text);
    }
}

TEST(Tokenizer, EmptyLineFinishesAtOnce)
{
    auto highlighter = createJassHighlighter();
    // An empty view finishes at once, with no attributes, but keeps the line index it was given.
    highlighter->BeginLine({}, 3);
    EXPECT_TRUE(highlighter->LineFinished());
    EXPECT_EQ(highlighter->TokenStart(), 0);
    EXPECT_EQ(highlighter->TokenAttributes(), nullptr);
    EXPECT_EQ(highlighter->LineIndex(), 3);
}

TEST(Tokenizer, IdentifierCharsNeverChangeTokens)
{
    auto highlighter = createJassHighlighter();
    const std::string line = "call GetUnitX(u)+1.5 // x";
    const auto before = tokensOf(*highlighter, line);
    // The empty set, a set of punctuation and blank, and a set of letters all leave the tokens
    // unchanged, so the tokenizer does not use these characters to split words.
    for (const std::string &chars : {std::string(), std::string("()+./ "), std::string("abc")}) {
        highlighter->SetIdentifierChars(chars);
        EXPECT_EQ(tokensOf(*highlighter, line), before) << "identifier chars \"" << chars << '"';
    }
}

TEST(Tokenizer, CommentStylesOtherThanAsmAndBasicLeaveSemicolonASymbol)
{
    const std::string line = "x; y // z";
    // Turning on preprocessor detection does not change these tokens either.
    for (auto style : {TCommentStyle::csAnsiStyle, TCommentStyle::csPasStyle, TCommentStyle::csCStyle,
                       TCommentStyle::csColonStyle}) {
        auto highlighter = createJassHighlighter();
        highlighter->SetComments({style});
        highlighter->SetDetectPreprocessor(true);
        EXPECT_EQ(withoutSpaces(tokensOf(*highlighter, line)),
                  (std::vector<Token>{{ttIdentifier, "x"}, {ttSymbol, ";"}, {ttIdentifier, "y"}, {ttComment, "// z"}}))
            << "style " << static_cast<int>(style);
    }
    // Only these two styles turn ";" into a comment that runs to the end of the line, taking the
    // "//" with it.
    for (auto style : {TCommentStyle::csAsmStyle, TCommentStyle::csBasStyle}) {
        auto highlighter = createJassHighlighter();
        highlighter->SetComments({style});
        EXPECT_EQ(withoutSpaces(tokensOf(*highlighter, line)),
                  (std::vector<Token>{{ttIdentifier, "x"}, {ttComment, "; y // z"}}))
            << "style " << static_cast<int>(style);
    }
}

TEST(Tokenizer, ScanStateTakesNoPartInTokensAndOnlySemicolonCommentsResetIt)
{
    for (Settings settings : {Settings::Stored, Settings::AsmComments}) {
        auto highlighter = jassHighlighter(settings);
        const std::string line = "set x = 1 ; y";
        // From a cleared state, scanning a line leaves the state at 4.
        highlighter->ClearScanState();
        const auto normal = tokensOf(*highlighter, line);
        EXPECT_EQ(highlighter->ReadScanState(), 4);
        // A state written before scanning does not change the tokens. Without semicolon comments
        // it ends as 255, while a ";" comment in the asm setting ends it at 4.
        highlighter->WriteScanState(-1);
        EXPECT_EQ(tokensOf(*highlighter, line), normal);
        EXPECT_EQ(highlighter->ReadScanState(), settings == Settings::AsmComments ? 4 : 255);
        // A line with no ";" leaves a written state untouched in both settings.
        highlighter->WriteScanState(200);
        tokensOf(*highlighter, "set x = 1");
        EXPECT_EQ(highlighter->ReadScanState(), 200);
    }
}

} // namespace
} // namespace qm::test
