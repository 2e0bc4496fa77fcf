// The bar's search: first match from a point, wrapping, next and previous, "N of M", text changes, costly patterns.
#include "SearchTestSupport.h"

#include "editor/search/FindSession.h"

namespace qm {
namespace {

using testing::flags;
using testing::modelWith;
using testing::mustCompile;

// Steps with no deadline until the session is no longer busy.
void runToEnd(FindSession &session, const EditorModel &model)
{
    while (session.busy()) session.step(model, std::nullopt);
}

struct Outcome {
    TextPos begin;
    int index;
    int total;
    bool wrapped;
};

Outcome outcomeOf(const FindSession &s)
{
    // A missing current match becomes {0, 0}, a missing index 0 and a missing total -1. That keeps
    // "no count yet" apart from a count of zero.
    return {s.current() ? s.current()->begin : TextPos{0, 0}, s.index().value_or(0), s.total().value_or(-1), s.wrapped()};
}

void expectOutcome(const FindSession &s, TextPos begin, int index, int total, bool wrapped)
{
    const Outcome o = outcomeOf(s);
    EXPECT_EQ(o.begin, begin);
    EXPECT_EQ(o.index, index);
    EXPECT_EQ(o.total, total);
    EXPECT_EQ(o.wrapped, wrapped);
}

TEST(FindSession, StepsThroughMatchesAndWrapsBothWays)
{
    const auto model = modelWith("x\nfoo\nx foo\nfoo x\n");
    const auto pattern = mustCompile("foo", {});
    FindSession s;
    // Starting inside the match at 2:1 skips it. The next match, at 3:3, is the second of three.
    s.find(pattern, {2, 2}, FindDirection::Forward); // from inside the first one
    runToEnd(s, *model);
    expectOutcome(s, {3, 3}, 2, 3, false);

    // A forward step from the current match's own begin passes that match along. The test does so
    // only for forward steps.
    s.find(pattern, s.current()->begin, FindDirection::Forward, s.current());
    runToEnd(s, *model);
    expectOutcome(s, {4, 1}, 3, 3, false);

    s.find(pattern, s.current()->begin, FindDirection::Forward, s.current());
    runToEnd(s, *model);
    // Nothing follows 4:1, so the search wraps to the first match and reports it.
    expectOutcome(s, {2, 1}, 1, 3, true);

    s.find(pattern, s.current()->begin, FindDirection::Backward);
    runToEnd(s, *model);
    // Backward from the first match wraps to the last one.
    expectOutcome(s, {4, 1}, 3, 3, true);

    s.find(pattern, s.current()->begin, FindDirection::Backward);
    runToEnd(s, *model);
    expectOutcome(s, {3, 3}, 2, 3, false);
}

TEST(FindSession, SingleMatchWrapsOntoItself)
{
    const auto model = modelWith("a\nb needle\nc\n");
    const auto pattern = mustCompile("needle", {});
    FindSession s;
    s.find(pattern, {1, 1}, FindDirection::Forward);
    runToEnd(s, *model);
    for (const FindDirection d : {FindDirection::Forward, FindDirection::Backward}) {
        const TextMatch current = *s.current();
        // With one match, each direction wraps back to it, as number 1 of 1.
        s.find(pattern, current.begin, d, d == FindDirection::Forward ? std::optional(current) : std::nullopt);
        runToEnd(s, *model);
        expectOutcome(s, {2, 3}, 1, 1, true);
    }
}

TEST(FindSession, EmptyMatchesAdvance)
{
    const auto model = modelWith("ab\ncd\n");
    // "$" matches empty at each line end, at 1:3 and 2:3. Passing the current empty match moves on
    // to the next one instead of finding the same place again.
    const auto pattern = mustCompile("$", flags("r"));
    FindSession s;
    s.find(pattern, {1, 1}, FindDirection::Forward);
    runToEnd(s, *model);
    expectOutcome(s, {1, 3}, 1, 2, false);
    s.find(pattern, s.current()->begin, FindDirection::Forward, s.current());
    runToEnd(s, *model);
    expectOutcome(s, {2, 3}, 2, 2, false);
}

TEST(FindSession, NoMatchLeavesNoCurrentAndCountsZero)
{
    const auto model = modelWith("abc\n");
    FindSession s;
    s.find(mustCompile("zzz", {}), {1, 1}, FindDirection::Forward);
    runToEnd(s, *model);
    EXPECT_FALSE(s.current());
    // The count is zero, not missing, once the scan is done.
    EXPECT_EQ(s.total(), 0);
    EXPECT_EQ(s.phase(), FindSession::Phase::Done);
}

TEST(FindSession, ChangedTextIsCountedAgain)
{
    auto model = modelWith("foo\n");
    const auto pattern = mustCompile("foo", {});
    FindSession s;
    s.find(pattern, {1, 1}, FindDirection::Forward);
    runToEnd(s, *model);
    EXPECT_EQ(s.total(), 1);
    model->setCaret({1, 1});
    // Inserting "foo foo " at the line start leaves three matches. documentChanged makes the
    // session count again from the changed text.
    model->replaceSelection("foo foo ");
    s.documentChanged();
    runToEnd(s, *model);
    EXPECT_EQ(s.total(), 3);
}

TEST(FindSession, CostlyPatternFailsWithItsLine)
{
    const auto model = modelWith("ok\n" + std::string(60, 'a') + "b\n");
    FindSession s;
    s.find(mustCompile("(a+)+$", flags("r")), {1, 1}, FindDirection::Forward);
    runToEnd(s, *model);
    EXPECT_EQ(s.phase(), FindSession::Phase::Failed);
    EXPECT_EQ(s.failedLine(), 2);
}

} // namespace
} // namespace qm
