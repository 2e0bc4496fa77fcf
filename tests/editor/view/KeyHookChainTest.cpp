// The key hook chain: join order, consumption and leaving.
#include "editor/view/KeyHookChain.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

TEST(KeyHookChain, HooksRunInJoinOrderUntilOneConsumes)
{
    KeyHookChain<int> chain;
    std::string order;
    // Each hook returns whether it consumed the key.
    chain.join([&](int) { order += 'a'; return false; });
    chain.join([&](int key) { order += 'b'; return key == 32; });
    chain.join([&](int) { order += 'c'; return false; });

    // run returns true only when some hook consumed the key; here none does, so all three run.
    EXPECT_FALSE(chain.run(1));
    EXPECT_EQ(order, "abc");
    order.clear();
    // Hook b consumes 32, so c never runs.
    EXPECT_TRUE(chain.run(32));
    EXPECT_EQ(order, "ab");
}

TEST(KeyHookChain, ALeftHookNoLongerRuns)
{
    KeyHookChain<int> chain;
    int calls = 0;
    // join returns a ticket, the only handle that leave accepts.
    const int ticket = chain.join([&](int) { ++calls; return true; });
    chain.leave(ticket);
    EXPECT_FALSE(chain.run(5));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(chain.empty());
}

TEST(KeyHookChain, AHookMayLeaveWhileItRuns)
{
    KeyHookChain<int> chain;
    int ticket = 0;
    int later = 0;
    // ticket is captured by reference and assigned after join returns, so the hook reads the real
    // value when it runs.
    ticket = chain.join([&](int) { chain.leave(ticket); return false; });
    chain.join([&](int) { ++later; return false; });
    chain.run(1);
    chain.run(1);
    // The hook after the one that left still runs on both calls: leaving during a run skips no
    // other hook.
    EXPECT_EQ(later, 2);
}

} // namespace
} // namespace qm
