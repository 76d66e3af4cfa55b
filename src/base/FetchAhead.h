// A walk over a list of things that lie apart in memory, such as the thousands of chunks of a large
// world, that asks for each thing's memory before it is needed, so that the waits overlap instead
// of following one another.
#pragma once

#include <iterator>

namespace zx {

/// Hands each item of `items` in order to `visit`. Before, it calls `far` on the item `farDistance`
/// places ahead (to fetch the item's own record) and `near` on the one `nearDistance` ahead (to
/// fetch what that record points at, which has arrived by then). `nearDistance` <= `farDistance`.
/// `visit` must not change the list.
template <class Range, class Far, class Near, class Visit>
void WalkFetchingAhead(const Range& items, int farDistance, Far&& far, int nearDistance, Near&& near, Visit&& visit) {
    const auto end = std::end(items);
    auto farAhead = std::begin(items), nearAhead = farAhead;
    for (int i = 0; i < farDistance && farAhead != end; i++) {
        ++farAhead;
        if (i < nearDistance) ++nearAhead;
    }
    for (auto it = std::begin(items); it != end; ++it) {
        if (farAhead != end) far(*farAhead), ++farAhead;
        if (nearAhead != end) near(*nearAhead), ++nearAhead;
        visit(*it);
    }
}

}  // namespace zx
