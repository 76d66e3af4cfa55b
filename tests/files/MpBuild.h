// Building MessagePack values in tests.
#pragma once

#include <utility>

#include "files/MsgPack.h"

namespace zx::test {

/// An array of the given values. Braces would read a single array argument as a copy of it.
template <class... T>
MpValue A(T&&... items) {
    MpArray a;
    (a.emplace_back(std::forward<T>(items)), ...);
    return a;
}

}  // namespace zx::test
