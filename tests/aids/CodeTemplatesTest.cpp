// Tests of the Insert menu's template texts and the Many If's count.
#include "aids/CodeTemplates.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(CodeTemplates, TextsAreExact)
{
    // The Function template's LF CR LF CR reads as LF, CR LF, CR: three breaks, so it spans four
    // lines with two empty ones between header and endfunction.
    EXPECT_EQ(templateText(CodeTemplate::Function), "function templet takes nothing returns nothing\n\r\n\rendfunction");
    EXPECT_EQ(templateText(CodeTemplate::Loop), "loop\n       exitwhen()\nendloop");
    EXPECT_EQ(templateText(CodeTemplate::If), "if () then\n       \nendif");
}

TEST(CodeTemplates, SelectedTextStaysInFront)
{
    // The selected text comes first with no break added, so an empty selection leaves the template
    // as it is.
    EXPECT_EQ(templateInsertText("foo", CodeTemplate::If), "fooif () then\n       \nendif");
    EXPECT_EQ(templateInsertText("", CodeTemplate::Loop), kLoopTemplate);
}

struct CountCase {
    std::optional<std::string_view> answer;
    std::optional<int> count;
};

// GoogleTest prints a parameter through PrintTo in failure output; a missing answer shows as
// Cancel.
void PrintTo(const CountCase &c, std::ostream *out) { *out << (c.answer ? '"' + std::string(*c.answer) + '"' : "Cancel"); }

class ManyIfsCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(ManyIfsCountTest, ReadsTheAnswer)
{
    EXPECT_EQ(manyIfsCount(GetParam().answer), GetParam().count) << (GetParam().answer ? *GetParam().answer : "<cancel>");
}

// Leading spaces, a plus sign and the hexadecimal forms are accepted; trailing text, zero,
// negative numbers, empty text, a cancelled prompt and anything above 1000 give nothing, large
// hexadecimal values included.
INSTANTIATE_TEST_SUITE_P(
    Answers, ManyIfsCountTest,
    testing::Values(CountCase{"3", 3}, CountCase{"1", 1}, CountCase{" 2", 2}, CountCase{"+4", 4}, CountCase{"$A", 10},
                    CountCase{"0x0A", 10}, CountCase{"X0a", 10}, CountCase{"1000", 1000},
                    // Answers that insert nothing.
                    CountCase{"0", std::nullopt}, CountCase{"-2", std::nullopt}, CountCase{"abc", std::nullopt},
                    CountCase{"3 ", std::nullopt}, CountCase{"", std::nullopt}, CountCase{"1001", std::nullopt},
                    CountCase{"2147483647", std::nullopt}, CountCase{"2147483648", std::nullopt},
                    CountCase{"$FFFFFFFF", std::nullopt}, CountCase{"$7FFFFFFF", std::nullopt},
                    CountCase{std::nullopt, std::nullopt}));

// The lines between the breaks, reading LF CR as two breaks like the editor does.
int lineBreaks(std::string_view text)
{
    int breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            ++breaks;
            // A CR directly followed by LF counts once, so "a\r\nb" has one break while "a\n\rb"
            // has two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        }
    }
    return breaks;
}

TEST(ManyIfsTemplate, BranchesInOrder)
{
    // With two or more branches the last is else and those between are elseif, and each header
    // line is followed by LF CR.
    EXPECT_EQ(manyIfsTemplate(1), "if () then\n\rendif");
    EXPECT_EQ(manyIfsTemplate(2), "if () then\n\relse\n\rendif");
    EXPECT_EQ(manyIfsTemplate(3), "if () then\n\relseif () then\n\relse\n\rendif");
    EXPECT_EQ(manyIfsTemplate(4), "if () then\n\relseif () then\n\relseif () then\n\relse\n\rendif");
}

TEST(ManyIfsTemplate, WritesTwoLinesPerBranchAndEndif)
{
    // Each branch takes its header line and an empty line, and endif one more: 3 branches give 7
    // lines.
    for (int n : {1, 2, 3, 10, kMaxManyIfs}) EXPECT_EQ(lineBreaks(manyIfsTemplate(n)) + 1, 2 * n + 1) << n;
}

TEST(ManyIfsInsertText, SelectionInFrontAndNothingForUnusableAnswers)
{
    // An unusable or missing answer gives no value rather than just the selection.
    EXPECT_EQ(manyIfsInsertText("x", "2"), "xif () then\n\relse\n\rendif");
    EXPECT_EQ(manyIfsInsertText("x", "0"), std::nullopt);
    EXPECT_EQ(manyIfsInsertText("x", std::nullopt), std::nullopt);
}

} // namespace
} // namespace qm
