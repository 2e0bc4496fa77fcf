// The shared integer conversion: decimal and hexadecimal forms, limits and rejected text.
#include "platform/IntParse.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// One probe of StrToIntDef: the text and the value it must return when the default is 1. A
// rejected text therefore expects 1.
struct Case {
    const char *text;
    std::int32_t expected; // with default 1
};

// GoogleTest finds this PrintTo by argument lookup and uses it to print a parameter. A case then
// shows as its expected number rather than as raw struct bytes.
void PrintTo(const Case &c, std::ostream *os) { *os << c.expected; }

class StrToIntDefTest : public ::testing::TestWithParam<Case> {};

// Cases are named by index, because texts such as "$A" or "\t5" hold characters a test name
// cannot.
std::string caseName(const ::testing::TestParamInfo<Case> &info) { return "case" + std::to_string(info.index); }

TEST_P(StrToIntDefTest, ConvertsOrFallsBack)
{
    EXPECT_EQ(StrToIntDef(GetParam().text, 1), GetParam().expected) << '"' << GetParam().text << '"';
}

// Hex forms fill all 32 bits and wrap into negatives: "$FFFFFFFF" gives -1 and "$80000000" gives
// INT32_MIN. Both decimal limits are accepted exactly.
INSTANTIATE_TEST_SUITE_P(Forms, StrToIntDefTest,
                         ::testing::Values(Case{"12", 12}, Case{"  12", 12}, Case{"+7", 7}, Case{"-7", -7}, Case{"007", 7},
                                           Case{"$A", 10}, Case{"xff", 255}, Case{"Xff", 255}, Case{"0x0A", 10},
                                           Case{"0X1f", 31}, Case{"$FFFFFFFF", -1}, Case{"$80000000", INT32_MIN},
                                           Case{"2147483647", INT32_MAX}, Case{"-2147483648", INT32_MIN}),
                         caseName);

// Leading spaces pass ("  12" in Forms), but a trailing space or a leading tab does not. One past
// either limit, such as 2147483648 or $100000000, falls back to the default.
INSTANTIATE_TEST_SUITE_P(Rejected, StrToIntDefTest,
                         ::testing::Values(Case{"", 1}, Case{"   ", 1}, Case{"3 ", 1}, Case{"abc", 1}, Case{"12a", 1},
                                           Case{"+", 1}, Case{"-", 1}, Case{"$", 1}, Case{"0x", 1}, Case{"$G", 1},
                                           Case{"2147483648", 1}, Case{"-2147483649", 1}, Case{"$100000000", 1},
                                           Case{"\t5", 1}, Case{"1.5", 1}, Case{"--1", 1}),
                         caseName);

// parseInt32 returns an optional. A real 0 is then told apart from no number, which StrToIntDef
// cannot do with a default of 0.
TEST(ParseInt32, DistinguishesZeroFromNoNumber)
{
    EXPECT_EQ(parseInt32("0"), 0);
    EXPECT_FALSE(parseInt32("zero").has_value());
}

} // namespace
} // namespace qm
