// The blocked line store: reading a file's bytes into lines, and splices that agree with a plain vector of lines.
#include "editor/model/LineStore.h"

#include <gtest/gtest.h>

#include <random>

namespace qm {
namespace {

std::vector<std::string> contents(const LineStore &store)
{
    std::vector<std::string> lines;
    for (int i = 0; i < store.count(); ++i) lines.emplace_back(store.line(i));
    return lines;
}

TEST(LineStoreLoad, SplitsFileBytesIntoLines)
{
    using Lines = std::vector<std::string>;
    // assignFileBytes returns whether any CR was seen.
    const struct {
        std::string bytes;
        Lines lines;
        bool hasCR;
    } cases[] = {
        {"", {}, false},
        {"\n", {""}, false},
        {"a", {"a"}, false},
        {"a\nb", {"a", "b"}, false},
        {"a\nb\n", {"a", "b"}, false},
        {"a\r\nb\r\n", {"a", "b"}, true},
        {"a\n\nb", {"a", "", "b"}, false},
        {"a\rb", {"a", "b"}, true},              // a CR alone breaks the line; no byte is lost
        {"a\r", {"a"}, true},                    // a final CR adds no line, like any final break
        {"a\n\rb", {"a", "", "b"}, true},        // LF CR is two breaks
        {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}, false}, // a zero byte stays in its line
        {"  trailing  \n", {"  trailing  "}, false},
    };
    for (const auto &c : cases) {
        LineStore store;
        EXPECT_EQ(store.assignFileBytes(c.bytes), c.hasCR);
        EXPECT_EQ(contents(store), c.lines);
    }
}

TEST(LineStoreLoad, WritesEveryLineWithTheGivenBreak)
{
    LineStore store;
    std::string bytes;
    for (int i = 0; i < 3000; ++i) bytes += "line " + std::to_string(i) + "\n";
    store.assignFileBytes(bytes);
    ASSERT_EQ(store.count(), 3000);
    EXPECT_EQ(store.line(2999), "line 2999");
    std::string out;
    // appendText writes a break after every line, the last one included, so LF input that ends
    // with a break comes back byte for byte.
    store.appendText(out, "\n");
    EXPECT_EQ(out, bytes);
}

// Random splices of every size, across block bounds, compared with a vector doing the same.
TEST(LineStoreSplice, AgreesWithAPlainVectorOfLines)
{
    // A fixed seed gives the same splices on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    LineStore store;
    std::vector<std::string> reference;
    std::string bytes;
    for (int i = 0; i < 2500; ++i) {
        reference.push_back("l" + std::to_string(i));
        bytes += reference.back() + "\n";
    }
    store.assignFileBytes(bytes);

    for (int round = 0; round < 600; ++round) {
        const int count = static_cast<int>(reference.size());
        // first may equal count, which splices at the end of the store.
        const int first = std::uniform_int_distribution<int>(0, count)(random);
        // Every 50th round may remove up to 1500 lines, capped by the lines after first; other
        // rounds remove 0 to 3.
        const int maxOld = round % 50 == 0 ? 1500 : 3;
        const int oldCount = std::uniform_int_distribution<int>(0, std::min(maxOld, count - first))(random);
        // Every 37th round may insert up to 1200 lines; round 0 is both a large removal and a
        // large insertion.
        const int newCount = std::uniform_int_distribution<int>(0, round % 37 == 0 ? 1200 : 3)(random);
        LineBatch batch;
        std::vector<std::string> fresh;
        for (int k = 0; k < newCount; ++k) {
            // Names such as "r12.0" are unique, so a line put in the wrong place shows up.
            fresh.push_back("r" + std::to_string(round) + "." + std::to_string(k));
            batch.append(fresh.back());
        }
        // The removed lines are checked against the reference before the same splice is applied to
        // it.
        const LineBatch old = store.replace(first, oldCount, batch);
        ASSERT_EQ(old.count(), oldCount);
        for (int k = 0; k < oldCount; ++k) ASSERT_EQ(old.line(k), reference[static_cast<std::size_t>(first + k)]);
        reference.erase(reference.begin() + first, reference.begin() + first + oldCount);
        reference.insert(reference.begin() + first, fresh.begin(), fresh.end());
        ASSERT_EQ(store.count(), static_cast<int>(reference.size()));
        // The count is compared every round, and the full contents every 25th round.
        if (round % 25 == 0) {
            ASSERT_EQ(contents(store), reference) << "round " << round;
        }
    }
    EXPECT_EQ(contents(store), reference);
}

TEST(LineStoreSplice, NewLinesStartUnscannedAndOthersKeepTheirStates)
{
    LineStore store;
    store.assignFileBytes("a\nb\nc\n");
    for (int i = 0; i < 3; ++i) store.setState(i, 10 + i);
    LineBatch two;
    two.append("x");
    two.append("y");
    // Two lines go in at index 1 and none are removed: the new lines read -1, and b and c move to
    // 3 and 4 with their states 11 and 12.
    store.replace(1, 0, two);
    EXPECT_EQ(store.state(0), 10);
    EXPECT_EQ(store.state(1), -1);
    EXPECT_EQ(store.state(2), -1);
    EXPECT_EQ(store.state(3), 11);
    EXPECT_EQ(store.state(4), 12);
}

TEST(LineStoreMemory, StaysCloseToTheBytesItHolds)
{
    LineStore store;
    std::string bytes;
    // Lines are 23 to 27 bytes; the store may use at most half as much again as the bytes it
    // holds.
    for (int i = 0; i < 100000; ++i) bytes += "    call SetUnitX(u, " + std::to_string(i) + ")\n";
    store.assignFileBytes(bytes);
    EXPECT_LT(store.memoryFootprint(), bytes.size() * 3 / 2);
}

} // namespace
} // namespace qm
