// Standing properties of scanning a document: line by line equals whole text, and stored states settle at 4.
#include "TokenTestSupport.h"

#include "common/JassTextGenerator.h"
#include "highlight/JassHighlighter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm::test {
namespace {

using enum TGeneralTokenKind;

std::vector<std::string_view> splitAtLineFeeds(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        lines.push_back(text.substr(0, end));
    if (!text.empty()) lines.push_back(text);
    return lines;
}

// The tokens of each line, placed at their offset in the joined text, with the line break between
// lines as the blank token it is inside a line.
std::vector<PlacedToken> lineByLine(TSynGoodGeneralSyn &highlighter, const std::vector<std::string_view> &lines,
                                    std::string_view lineBreak)
{
    std::vector<PlacedToken> all;
    int offset = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (auto placed : placedTokens(highlighter, lines[i])) {
            placed.start += offset;
            all.push_back(std::move(placed));
        }
        offset += static_cast<int>(lines[i].size());
        if (i + 1 < lines.size()) {
            all.push_back({offset, {ttSpace, std::string(lineBreak)}});
            offset += static_cast<int>(lineBreak.size());
        }
    }
    return all;
}

bool operator==(const PlacedToken &a, const PlacedToken &b) { return a.start == b.start && a.token == b.token; }

TEST(DocumentScanning, LineByLineEqualsWholeTextWithLfAndCrLf)
{
    // Every string of the generated text is closed on its line, so no token spans a line break.
    const std::string generated = bench::generateJassText(2000);
    const auto lines = splitAtLineFeeds(generated);
    ASSERT_EQ(lines.size(), 2000u);
    auto highlighter = createJassHighlighter();
    for (std::string_view lineBreak : {"\n", "\r\n"}) {
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) joined += lineBreak;
            joined += lines[i];
        }
        const auto whole = placedTokens(*highlighter, joined);
        const auto separate = lineByLine(*highlighter, lines, lineBreak);
        ASSERT_EQ(whole.size(), separate.size()) << "line break of " << lineBreak.size() << " bytes";
        for (std::size_t i = 0; i < whole.size(); ++i)
            ASSERT_TRUE(whole[i] == separate[i]) << "token " << i << ": " << whole[i].token << " at " << whole[i].start
                                                 << " against " << separate[i].token << " at " << separate[i].start;
    }
}

TEST(DocumentScanning, GeneratedTextUsesEveryKindTheJassHighlighterProduces)
{
    auto highlighter = createJassHighlighter();
    std::vector<bool> seen(11, false);
    const std::string text = bench::generateJassText(2000);
    for (std::string_view line : splitAtLineFeeds(text))
        for (const auto &placed : placedTokens(*highlighter, line)) seen[static_cast<std::size_t>(placed.token.kind)] = true;
    for (auto kind : {ttComment, ttMarkKey, ttIdentifier, ttKey, ttNumber, ttSpace, ttString, ttOther})
        EXPECT_TRUE(seen[static_cast<std::size_t>(kind)]) << tokenKindName(kind);
}

TEST(DocumentScanning, StoredStatesSettleAtFourAndPaintingFromThemGivesTheSameTokens)
{
    const std::vector<std::string> lines = {"function f takes nothing returns nothing", "    local integer i = 0 ; x",
                                            "    set s = \"abc", "endfunction", ""};
    for (bool asmComments : {false, true}) {
        auto highlighter = createJassHighlighter();
        if (asmComments) highlighter->SetComments({TCommentStyle::csAsmStyle});
        // As the editor attaches: clear, then store each line's start state and scan it.
        std::vector<int> startStates;
        highlighter->ClearScanState();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            startStates.push_back(highlighter->ReadScanState());
            highlighter->BeginLine(lines[i], static_cast<int>(i));
            highlighter->SkipToLineEnd();
        }
        EXPECT_EQ(startStates, std::vector<int>(lines.size(), 4));
        EXPECT_EQ(highlighter->ReadScanState(), 4);
        // Painting a line starts from its stored state and gives the tokens of the line alone.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            highlighter->WriteScanState(startStates[i]);
            const auto painted = tokensOf(*highlighter, lines[i]);
            auto fresh = createJassHighlighter();
            if (asmComments) fresh->SetComments({TCommentStyle::csAsmStyle});
            EXPECT_EQ(painted, tokensOf(*fresh, lines[i])) << lines[i];
        }
    }
}

} // namespace
} // namespace qm::test
