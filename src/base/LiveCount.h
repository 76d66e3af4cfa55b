// Counts the living instances of a type for leak checks: one member of this kind per instance,
// costing an increment when it is made and a decrement when it goes.
#pragma once

#include <atomic>

namespace zx {

template <class Counted>
class LiveCount {
public:
    LiveCount() { count_.fetch_add(1, std::memory_order_relaxed); }
    LiveCount(const LiveCount&) : LiveCount() {}
    LiveCount& operator=(const LiveCount&) { return *this; }
    ~LiveCount() { count_.fetch_sub(1, std::memory_order_relaxed); }

    static int Live() { return count_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<int> count_{0};
};

}  // namespace zx
