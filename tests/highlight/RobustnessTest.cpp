// Bad input: every byte value, views cut anywhere inside a buffer, and very long lines.
#include "TokenTestSupport.h"

#include "highlight/JassHighlighter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm::test {
namespace {

using enum TGeneralTokenKind;

// A heap copy of exactly the line's size, so a sanitizer catches any read past its end.
std::vector<char> exactCopy(std::string_view line) { return std::vector<char>(line.begin(), line.end()); }

// Builds three separately owned highlighters: the stored settings, single quotes as the string
// delimiter, and the comment set replaced by csAsmStyle alone. Each bad-input test runs against
// all three.
std::vector<std::unique_ptr<TSynGoodGeneralSyn>> everySetting()
{
    std::vector<std::unique_ptr<TSynGoodGeneralSyn>> highlighters;
    highlighters.push_back(createJassHighlighter());
    highlighters.push_back(createJassHighlighter());
    highlighters.back()->SetStringDelim(TStringDelim::sdSingleQuote);
    highlighters.push_back(createJassHighlighter());
    highlighters.back()->SetComments({TCommentStyle::csAsmStyle});
    return highlighters;
}

TEST(TokenizerBadInput, EveryByteAndEveryPairOfBytesTilesTheLine)
{
    for (auto &highlighter : everySetting()) {
        // For each setting this checks the 256 single bytes and 65536 byte pairs, each in a heap
        // buffer of exact size.
        for (int first = 0; first < 256; ++first) {
            const std::string one(1, static_cast<char>(first));
            const auto single = exactCopy(one);
            expectTokensTileLine(*highlighter, {single.data(), single.size()});
            for (int second = 0; second < 256; ++second) {
                const auto pair = exactCopy(one + static_cast<char>(second));
                // expectTokensTileLine uses ASSERT, which only returns from the helper, so
                // ASSERT_NO_FATAL_FAILURE is needed to stop the test at the first failing pair.
                ASSERT_NO_FATAL_FAILURE(expectTokensTileLine(*highlighter, {pair.data(), pair.size()}))
                    << "bytes " << first << ' ' << second;
            }
        }
    }
}

TEST(TokenizerBadInput, TriplesOfLookAheadBytesTileTheLine)
{
    // The bytes after which a scanner looks one or two bytes further.
    const std::string interesting = std::string("\"'/.$x1e;\r\n a", 13) + '\0' + "\xE9";
    for (auto &highlighter : everySetting())
        for (char a : interesting)
            for (char b : interesting)
                for (char c : interesting) {
                    // The braced list keeps zero bytes that a C-string constructor would stop at.
                    const auto triple = exactCopy(std::string{a, b, c});
                    ASSERT_NO_FATAL_FAILURE(expectTokensTileLine(*highlighter, {triple.data(), triple.size()}));
                }
}

TEST(TokenizerBadInput, BytesPastTheViewAreNeverRead)
{
    // Cut each line at every length: what follows the cut in the same buffer must change nothing.
    const std::vector<std::string> lines = {
        R"(    if GetUnitTypeId(u) == $6866 then // hero)",
        R"(call X("""abc""", 'hfoo', 1.5e3..2, 0x1F, $ff; y))",
        "\"a\\\"b\"\r\n//c\rd\te-1\xE9",
    };
    for (auto &highlighter : everySetting())
        for (const auto &line : lines)
            for (std::size_t length = 0; length <= line.size(); ++length) {
                // The view points into the full line, so the bytes after the cut are still
                // readable memory. Matching the tokens of an exact copy shows that those bytes
                // play no part. Length 0 is included.
                const std::string_view cut(line.data(), length);
                const std::string copy(cut);
                SCOPED_TRACE(testing::Message() << "\"" << copy << '"');
                EXPECT_EQ(tokensOf(*highlighter, cut), tokensOf(*highlighter, copy));
                expectTokensTileLine(*highlighter, cut);
            }
}

// One generated line with the token count it must give and the single kind all its tokens must
// share.
struct LongLine {
    const char *what;
    std::string line;
    std::size_t tokenCount;
    TGeneralTokenKind kind;
};

TEST(TokenizerBadInput, TenMegabyteLinesTokenizeWhole)
{
    // 10 x 1024 x 1024 = 10485760 bytes.
    constexpr std::size_t kSize = 10 * 1024 * 1024;
    // kSize is divisible by 4, so four quotes at a time leave no part-group. Apostrophes and dots
    // give one ttOther token per byte, so both expect kSize tokens.
    const std::vector<LongLine> lines = {
        {"identifier", std::string(kSize, 'a'), 1, ttIdentifier},
        // Two quotes and a third open a string that the fourth closes.
        {"quotes only", std::string(kSize, '"'), kSize / 4, ttString},
        {"apostrophes only", std::string(kSize, '\''), kSize, ttOther},
        {"unclosed string", '"' + std::string(kSize - 1, 'a'), 1, ttString},
        {"comment", "//" + std::string(kSize - 2, '/'), 1, ttComment},
        {"number", std::string(kSize, '1'), 1, ttNumber},
        {"hex number", '$' + std::string(kSize - 1, 'F'), 1, ttNumber},
        {"blanks", std::string(kSize, ' '), 1, ttSpace},
        {"dots", std::string(kSize, '.'), kSize, ttOther},
    };
    auto highlighter = createJassHighlighter();
    for (const auto &l : lines) {
        SCOPED_TRACE(l.what);
        const auto bytes = exactCopy(l.line);
        std::size_t count = 0;
        std::size_t covered = 0;
        bool sameKind = true;
        // The loop counts tokens and adds up their sizes instead of collecting them, so no string
        // is kept per token over millions of tokens.
        for (highlighter->BeginLine({bytes.data(), bytes.size()}, 0); !highlighter->LineFinished();
             highlighter->AdvanceToken()) {
            ++count;
            covered += highlighter->TokenView().size();
            sameKind = sameKind && highlighter->TokenKind() == l.kind;
        }
        EXPECT_EQ(count, l.tokenCount);
        // Token sizes adding up to exactly kSize, with the end token at kSize, mean no byte was
        // skipped or counted twice.
        EXPECT_EQ(covered, kSize);
        EXPECT_TRUE(sameKind);
        EXPECT_EQ(static_cast<std::size_t>(highlighter->TokenStart()), kSize);
    }
}

} // namespace
} // namespace qm::test
