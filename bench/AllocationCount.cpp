#include "AllocationCount.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>

#include <malloc.h>

// Every heap allocation of the program goes through the C library's allocator: `new` in all its
// forms, and the libraries that allocate with malloc themselves (Bullet among them). These take
// the allocator's place and count each block that they hand out, then leave the work to it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* p);
}

namespace {
thread_local uint64_t allocations = 0;
}  // namespace

namespace zx::bench {
uint64_t AllocationCount() {
    return allocations;
}
}  // namespace zx::bench

extern "C" {

void* malloc(std::size_t size) noexcept {
    allocations++;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    allocations++;
    return __libc_calloc(count, size);
}

// A block that grows or shrinks may move, so every call with a size counts.
void* realloc(void* p, std::size_t size) noexcept {
    if (size) allocations++;
    return __libc_realloc(p, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    allocations++;
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    allocations++;
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1))) return EINVAL;
    allocations++;
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

void* valloc(std::size_t size) noexcept {
    allocations++;
    return __libc_valloc(size);
}

void* pvalloc(std::size_t size) noexcept {
    allocations++;
    return __libc_pvalloc(size);
}

void free(void* p) noexcept {
    __libc_free(p);
}

}  // extern "C"
