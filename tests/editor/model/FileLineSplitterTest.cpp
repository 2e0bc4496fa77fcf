// Splitting a file that arrives in pieces: every way of cutting the bytes gives the lines of the whole.
#include "editor/model/FileLineSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

using Lines = std::vector<std::string>;

// Copies the store's lines, from 0 to count minus one, into a vector for comparison.
Lines contents(const LineStore &store)
{
    Lines lines;
    for (int i = 0; i < store.count(); ++i) lines.emplace_back(store.line(i));
    return lines;
}

// The lines a splitting produced, and whether finish reported a CR.
struct Split {
    Lines lines;
    bool hasCR;
};

// Feeds the pieces in order and then calls finish, whose return value is the CR flag; the store
// lives only inside this call.
Split splitPieces(const std::vector<std::string_view> &pieces)
{
    LineStore store;
    FileLineSplitter splitter(store);
    for (std::string_view piece : pieces) splitter.feed(piece);
    const bool hasCR = splitter.finish();
    return {contents(store), hasCR};
}

// The bytes cut at every position into two pieces, with an empty piece at the cut as well.
std::vector<std::vector<std::string_view>> everyCut(std::string_view bytes)
{
    std::vector<std::vector<std::string_view>> cuts;
    // Bytes of length n give 2(n+1) piece lists, with empty pieces at both ends when at is 0 or n;
    // for example "ab" gives {"", "ab"}, {"", "", "ab"}, {"a", "b"}, {"a", "", "b"}, {"ab", ""}
    // and {"ab", "", ""}.
    for (std::size_t at = 0; at <= bytes.size(); ++at) {
        cuts.push_back({bytes.substr(0, at), bytes.substr(at)});
        cuts.push_back({bytes.substr(0, at), {}, bytes.substr(at)});
    }
    return cuts;
}

// The bytes in pieces of one size.
std::vector<std::string_view> piecesOf(std::string_view bytes, std::size_t size)
{
    std::vector<std::string_view> pieces;
    // The last piece may be shorter: "abcde" in pieces of 2 gives "ab", "cd" and "e"; empty bytes
    // give no pieces at all.
    for (std::size_t at = 0; at < bytes.size(); at += size) pieces.push_back(bytes.substr(at, size));
    return pieces;
}

const struct Case {
    const char *name;
    std::string bytes;
    Lines lines;
    bool hasCR;
} kCases[] = {
    {"empty", "", {}, false},
    {"one break", "\n", {""}, false},
    {"no final break", "ab\ncd", {"ab", "cd"}, false},
    {"final break adds no line", "ab\ncd\n", {"ab", "cd"}, false},
    {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}, true},
    {"CR alone", "ab\rcd", {"ab", "cd"}, true},
    {"final CR", "ab\r", {"ab"}, true},
    {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}, true},
    {"CR CR LF", "a\r\r\nb", {"a", "", "b"}, true},
    {"CR LF LF", "a\r\n\nb", {"a", "", "b"}, true},
    {"CR only in the last line", "a\nb\nc\rd", {"a", "b", "c", "d"}, true},
    {"empty lines", "\n\n\r\n\r", {"", "", "", ""}, true},
    {"zero bytes stay", std::string("\0a\0\n\0", 5), {std::string("\0a\0", 3), std::string("\0", 1)}, false},
    {"high bytes", "\xff\xe9\r\n\x80", {"\xff\xe9", "\x80"}, true},
};

TEST(FileLineSplitter, TheWholeBytesGiveTheExpectedLines)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const Split whole = splitPieces({c.bytes});
        EXPECT_EQ(whole.lines, c.lines);
        EXPECT_EQ(whole.hasCR, c.hasCR);
    }
}

TEST(FileLineSplitter, EveryCutGivesTheLinesOfTheWhole)
{
    for (const Case &c : kCases) {
        for (const auto &pieces : everyCut(c.bytes)) {
            // The first piece is always the prefix, so its size is the cut position.
            SCOPED_TRACE(std::string(c.name) + ", cut after " + std::to_string(pieces.front().size()) + " bytes");
            const Split split = splitPieces(pieces);
            EXPECT_EQ(split.lines, c.lines);
            EXPECT_EQ(split.hasCR, c.hasCR);
        }
    }
}

TEST(FileLineSplitter, PiecesOfEverySizeGiveTheLinesOfTheWhole)
{
    for (const Case &c : kCases) {
        // The size goes up to the full length, which gives a single piece; the empty case runs no
        // rounds.
        for (std::size_t size = 1; size <= c.bytes.size(); ++size) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(size));
            const Split split = splitPieces(piecesOf(c.bytes, size));
            EXPECT_EQ(split.lines, c.lines);
            EXPECT_EQ(split.hasCR, c.hasCR);
        }
    }
}

// Enough lines to fill several store blocks, with lines that straddle pieces and blocks alike.
TEST(FileLineSplitter, ManyLinesInSmallPiecesFillTheStoreInOrder)
{
    std::string bytes;
    Lines expected;
    // Three full load blocks and 17 more lines, so the last block is only partly filled.
    for (int i = 0; i < 3 * LineStore::kLoadBlockLines + 17; ++i) {
        expected.push_back(std::string(static_cast<std::size_t>(i % 11), 'x') + std::to_string(i));
        // Breaks rotate through CR LF, LF and CR; no line is empty, so a lone CR is never followed
        // by an LF and counts as one break.
        bytes += expected.back() + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    }
    for (std::size_t size : {1u, 2u, 5u, 64u, 4096u}) {
        SCOPED_TRACE("pieces of " + std::to_string(size));
        const Split split = splitPieces(piecesOf(bytes, size));
        EXPECT_EQ(split.lines, expected);
        // The lines include lone CRs and CR LF pairs, so the CR flag must be set for every piece
        // size.
        EXPECT_TRUE(split.hasCR);
    }
}

TEST(FileLineSplitter, EmptiesTheStoreFirst)
{
    LineStore store;
    store.assignFileBytes("old\nlines\n");
    // The store already holds two lines when the splitter is built on it; after feeding only "new"
    // remains, as one line without a break.
    FileLineSplitter splitter(store);
    splitter.feed("new");
    splitter.finish();
    EXPECT_EQ(contents(store), Lines{"new"});
}

} // namespace
} // namespace qm
