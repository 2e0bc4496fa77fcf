// Tests of the word before the caret.
#include "editor/completion/WordBeforeCaret.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct WordCase {
    std::string_view line;
    int column;
    std::string_view word;
};

void PrintTo(const WordCase &c, std::ostream *out) { *out << '"' << c.line << "\" at column " << c.column; }

class WordBeforeCaretTest : public testing::TestWithParam<WordCase> {};

TEST_P(WordBeforeCaretTest, EndsAtTheCaretAndStartsAfterABlankOrEndOfTokenChr)
{
    const WordCase &c = GetParam();
    EXPECT_EQ(wordBeforeCaret(c.line, c.column, "()[]."), c.word) << c.line << " @" << c.column;
}

INSTANTIATE_TEST_SUITE_P(
    Words, WordBeforeCaretTest,
    testing::Values(WordCase{"CREATEG", 8, "CREATEG"},         // whole line
                    WordCase{"x=CREATEG", 10, "x=CREATEG"},    // "=" belongs to the word
                    WordCase{"f(CREATEG", 10, "CREATEG"},      // "(" ends it
                    WordCase{"a.b[c]d", 8, "d"},               // so do ".", "[" and "]"
                    WordCase{"a.b[c]d", 6, "c"},
                    WordCase{"call Get", 9, "Get"},            // a blank ends it
                    WordCase{"\tfoo", 5, "foo"},               // and a control character
                    WordCase{"a,b\"c+d", 8, "a,b\"c+d"},       // operators and quotes belong to it
                    WordCase{"\xE9t\xE9", 4, "\xE9t\xE9"},     // so do bytes above 127
                    WordCase{"abc", 2, "a"},                   // only up to the caret
                    WordCase{"abc", 1, ""},                    // nothing before the caret
                    WordCase{"x ", 3, ""},                     // a blank just before it
                    WordCase{"abc", 4, "abc"},                 // at the end of the line
                    WordCase{"abc", 5, ""},                    // beyond the end
                    WordCase{"", 1, ""}));

} // namespace
} // namespace qm
