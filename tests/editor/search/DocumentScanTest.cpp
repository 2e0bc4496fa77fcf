// Scanning the document: matches across many stored runs, never across lines, both directions alike, ranges, pausing.
#include "SearchTestSupport.h"

#include "editor/search/DocumentScan.h"

#include <string>
#include <vector>

namespace qm {
namespace {

using testing::flags;
using testing::modelWith;
using testing::mustCompile;

// Collects the begin of every forward match from `from` up to `to`. The default end lies beyond
// any real line, so the whole document is scanned. No deadline is given, so the scan never pauses.
std::vector<TextPos> forwardBegins(const EditorModel &model, const SearchPattern &pattern, TextPos from = {1, 1},
                                   TextPos to = {1 << 30, 1})
{
    std::vector<TextPos> begins;
    ForwardScan scan(pattern, from, to);
    TextMatch m;
    while (scan.next(model, std::nullopt, m) == ScanStatus::Found) begins.push_back(m.begin);
    return begins;
}

std::vector<TextPos> backwardBegins(const EditorModel &model, const SearchPattern &pattern)
{
    std::vector<TextPos> begins;
    BackwardScan scan(pattern, documentEnd(model), {1, 1});
    TextMatch m;
    while (scan.next(model, std::nullopt, m) == ScanStatus::Found) begins.insert(begins.begin(), m.begin);
    return begins;
}

// 3,000 lines (several stored runs), "key" on every seventh line; lines end and begin so that the
// bytes of two lines side by side would form "key".
std::string manyLines()
{
    std::string text;
    for (int i = 1; i <= 3000; ++i) text += (i % 7 == 0 ? "set key = " + std::to_string(i) : "ke") + "\ny";
    return text;
}

TEST(DocumentScan, PlainTextFindsEveryLineAndNothingAcrossLineEnds)
{
    const auto model = modelWith(manyLines());
    for (const char *options : {"", "c", "w", "r"}) {
        const auto pattern = mustCompile("key", flags(options));
        const auto begins = forwardBegins(*model, *pattern);
        ASSERT_EQ(begins.size(), 3000u / 7) << options;
        EXPECT_EQ(begins.front(), (TextPos{7, 6})) << options;
        EXPECT_EQ(begins.back(), (TextPos{2996, 6})) << options;
        EXPECT_EQ(backwardBegins(*model, *pattern), begins) << options;
    }
}

TEST(DocumentScan, EmptyMatchesVisitEveryLineOnceBothWays)
{
    const auto model = modelWith("ab\n\ncd\n");
    // The empty second line still yields its one empty match, so each of the three lines is
    // visited exactly once in both directions.
    const auto pattern = mustCompile("^", flags("r"));
    const std::vector<TextPos> expected{{1, 1}, {2, 1}, {3, 1}};
    EXPECT_EQ(forwardBegins(*model, *pattern), expected);
    EXPECT_EQ(backwardBegins(*model, *pattern), expected);
}

TEST(DocumentScan, RangeTakesMatchesBeginningInside)
{
    const auto model = modelWith("a a a\na a a\n");
    const auto pattern = mustCompile("a", {});
    // The range starts at 1:2, so the match at 1:1 is left out. The match at 2:1 begins before the
    // end at 2:2 and is kept, but the one at 2:3 is not.
    const std::vector<TextPos> expected{{1, 3}, {1, 5}, {2, 1}};
    EXPECT_EQ(forwardBegins(*model, *pattern, {1, 2}, {2, 2}), expected);
}

TEST(DocumentScan, StartBeyondTheLineEndGoesOnAtTheNextLine)
{
    const auto model = modelWith("ab\nab\n");
    const auto pattern = mustCompile("ab", {});
    const std::vector<TextPos> expected{{2, 1}};
    EXPECT_EQ(forwardBegins(*model, *pattern, {1, 40}), expected);
}

TEST(DocumentScan, PausesAtAPassedDeadlineAndGoesOn)
{
    const auto model = modelWith(manyLines());
    const auto pattern = mustCompile("y", flags("r"));
    ForwardScan scan(*pattern, {1, 1}, documentEnd(*model));
    // The deadline has already passed, so the scan keeps reporting Paused. Calling next again must
    // go on from where it stopped, without losing or repeating a match.
    const ScanDeadline past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    TextMatch m;
    int found = 0;
    int paused = 0;
    for (ScanStatus s; (s = scan.next(*model, past, m)) != ScanStatus::Done;) {
        if (s == ScanStatus::Paused) ++paused;
        else ++found;
    }
    EXPECT_EQ(found, 3000 + 3000 / 7); // every line after the first, and "key"
    EXPECT_GT(paused, 0);
}

} // namespace
} // namespace qm
