// An ordered chain of key hooks that components join; the first hook that consumes a key ends the chain.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace qm {

// Hooks run in the order they were joined. A hook returns true when it consumed the key: later hooks
// and the editor's own handling then never see it.
template <typename... Args>
class KeyHookChain {
public:
    using Hook = std::function<bool(Args...)>;

    // Returns a ticket for leave().
    int join(Hook hook)
    {
        hooks_.push_back({nextTicket_, std::move(hook)});
        return nextTicket_++;
    }

    void leave(int ticket)
    {
        std::erase_if(hooks_, [ticket](const Entry &entry) { return entry.ticket == ticket; });
    }

    bool empty() const { return hooks_.empty(); }

    bool run(Args... args) const
    {
        // A hook may join or leave while it runs, so walk a copy.
        const std::vector<Entry> snapshot = hooks_;
        for (const Entry &entry : snapshot)
            if (entry.hook && entry.hook(args...)) return true;
        return false;
    }

private:
    struct Entry {
        int ticket;
        Hook hook;
    };
    std::vector<Entry> hooks_;
    int nextTicket_ = 1;
};

} // namespace qm
