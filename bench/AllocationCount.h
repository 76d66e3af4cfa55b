// Counts the program's heap allocations, so that a benchmark can show how many a frame makes.
#pragma once

#include <cstdint>

namespace zx::bench {

/// Allocations made by this thread since the program began.
uint64_t AllocationCount();

}  // namespace zx::bench
