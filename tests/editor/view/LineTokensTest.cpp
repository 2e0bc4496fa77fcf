// Collecting a line's paint tokens through the highlighter contract.
#include "editor/view/LineTokens.h"

#include "highlight/JassHighlighter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

// Hands out a fixed list of token lengths and records the calls the painter makes.
class ScriptedHighlighter final : public TSynCustomHighlighter {
public:
    // Checks collectLineTokens, which fills a vector of LineToken records (start, length,
    // attribute) for one line, either from a highlighter or, when the highlighter is null, from
    // the plain text. ScriptedHighlighter stands in for a real highlighter. It hands out preset
    // token lengths in order and ends the line when they run out. It also logs each BeginLine with
    // the scan state it holds at that moment, so a test can see which stored state was written
    // before the line began. The last test runs the JASS highlighter and checks that its tokens
    // cover the whole line without gaps.
    explicit ScriptedHighlighter(std::vector<int> lengths) : lengths_(std::move(lengths))
    {
        // Ownership of the attribute moves into the highlighter; the raw pointer is kept so tests
        // can compare it with the attribute a token carries.
        auto attribute = std::make_unique<TSynHighlighterAttributes>("Text");
        attribute_ = attribute.get();
        RegisterAttribute(std::move(attribute));
    }

    std::vector<std::string> calls;
    TSynHighlighterAttributes *attribute_ = nullptr;

    TSynHighlighterAttributes *DefaultAttributeFor(int) const override { return nullptr; }
    TSynIdentChars IdentifierCharacterSet() const override { return {}; }
    std::string SyntaxName() const override { return "Scripted"; }
    // The line ends once every scripted length is used, whatever the text's real length, so
    // scripts can be made too long or too short on purpose.
    bool LineFinished() const override { return index_ >= lengths_.size(); }
    int ReadScanState() const override { return state_; }
    std::string TokenText() const override { return std::string(TokenView()); }
    std::string_view TokenView() const override
    {
        const std::size_t start = std::min(static_cast<std::size_t>(start_), line_.size());
        return std::string_view(line_.data() + start, static_cast<std::size_t>(lengths_[index_]));
    }
    TSynHighlighterAttributes *TokenAttributes() const override { return attribute_; }
    int TokenKindCode() const override { return 0; }
    int TokenStart() const override { return start_; }
    bool IsListedKeyword(std::string_view) const override { return false; }
    void AdvanceToken() override
    {
        // Each token starts where the previous one ended, so scripted tokens run on from column 0.
        start_ += lengths_[index_];
        ++index_;
    }
    void BeginLine(std::string_view text, int index) override
    {
        // The state is logged as BeginLine finds it, which shows the value the collector wrote
        // beforehand.
        calls.push_back("BeginLine " + std::string(text) + " " + std::to_string(index) + " state " +
                        std::to_string(state_));
        line_ = text;
        index_ = 0;
        start_ = 0;
    }
    void WriteScanState(int value) override { state_ = value; }
    void ClearScanState() override { state_ = 0; }

private:
    std::vector<int> lengths_;
    std::size_t index_ = 0;
    int start_ = 0;
    int state_ = 0;
    std::string_view line_;
};

TEST(LineTokens, StartsTheLineInItsStoredStateAndCollectsEveryToken)
{
    ScriptedHighlighter highlighter({2, 3});
    std::vector<LineToken> tokens;
    // State 7 and line index 41 are markers: the single log entry proves the state was written
    // before BeginLine and the index passed on unchanged. Lengths 2 and 3 cover the 5-byte line
    // exactly, giving tokens at 0 and 2.
    collectLineTokens(&highlighter, 7, "ab cd", 41, tokens);
    ASSERT_EQ(highlighter.calls, std::vector<std::string>{"BeginLine ab cd 41 state 7"});
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].start, 0);
    EXPECT_EQ(tokens[0].length, 2);
    EXPECT_EQ(tokens[1].start, 2);
    EXPECT_EQ(tokens[1].length, 3);
    EXPECT_EQ(tokens[1].attribute, highlighter.attribute_);
}

TEST(LineTokens, ATokenRunningPastTheTextIsCutAtItsEnd)
{
    // A faulty highlighter must not make the painter read beyond the line.
    ScriptedHighlighter highlighter({2, 50});
    std::vector<LineToken> tokens;
    // The script claims 50 bytes for the second token while only 2 remain after the first, so the
    // collector must clip it to length 2.
    collectLineTokens(&highlighter, 0, "abcd", 0, tokens);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1].start, 2);
    EXPECT_EQ(tokens[1].length, 2);
}

TEST(LineTokens, TextTheHighlighterLeavesUncoveredIsOneTokenWithoutAttribute)
{
    ScriptedHighlighter highlighter({2});
    std::vector<LineToken> tokens;
    // The view holds an embedded NUL, so its length of 5 comes from the view, not a terminator;
    // the script covers only 2 bytes, leaving 3 for a token of their own.
    collectLineTokens(&highlighter, 0, std::string_view("ab\0cd", 5), 0, tokens);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1].start, 2);
    EXPECT_EQ(tokens[1].length, 3);
    EXPECT_EQ(tokens[1].attribute, nullptr);
}

TEST(LineTokens, WithoutHighlighterTheLineIsOnePlainToken)
{
    // The vector starts with a leftover entry, so a single result shows it is cleared before
    // filling.
    std::vector<LineToken> tokens{{9, 9, nullptr}};
    collectLineTokens(nullptr, -1, "call X()", 0, tokens);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].length, 8);
    // An empty line without highlighter yields no token at all, not one of length zero.
    collectLineTokens(nullptr, -1, "", 0, tokens);
    EXPECT_TRUE(tokens.empty());
}

TEST(LineTokens, JassLineTilesWithTheHighlightersAttributes)
{
    auto jass = createJassHighlighter();
    const std::string line = "    call DisplayTextToPlayer(p, 'hfoo', 1.5) // spawn";
    std::vector<LineToken> tokens;
    // Each token must start where the previous one ended and the last must end at the line's size,
    // so no byte is skipped or painted twice.
    collectLineTokens(jass.get(), TSynGoodGeneralSyn::kNormalScanState, line, 0, tokens);
    int next = 0;
    for (const LineToken &token : tokens) {
        EXPECT_EQ(token.start, next);
        next = token.start + token.length;
    }
    EXPECT_EQ(next, static_cast<int>(line.size()));
    const auto at = [&](std::size_t column) {
        for (const LineToken &token : tokens)
            if (static_cast<int>(column) >= token.start && static_cast<int>(column) < token.start + token.length)
                return token.attribute;
        return static_cast<const TSynHighlighterAttributes *>(nullptr);
    };
    EXPECT_EQ(at(line.find("call")), &jass->MarkKeyAttri());
    EXPECT_EQ(at(line.find("DisplayTextToPlayer")), &jass->KeyAttri());
    EXPECT_EQ(at(line.find("1.5")), &jass->NumberAttri());
    EXPECT_EQ(at(line.find("//")), &jass->CommentAttri());
}

} // namespace
} // namespace qm
