// The program's operator new and delete, counting allocations (the game itself never replaces
// them; only the benchmark program does).

#include "AllocationCount.h"

#include <malloc.h>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Counts each call of the counting operator new forms, including calls whose malloc then fails,
// since Allocate increments before it allocates; relaxed ordering is enough because only the
// totals are read.
std::atomic<uint64_t> allocations{0};
// Signed, and changed by adding and subtracting malloc_usable_size of the same block, so a block
// released through Free takes away exactly what Counted added for it.
std::atomic<int64_t> liveBytes{0};

// Counts the size the allocator actually handed out, which can be larger than the request; a null
// result passes through uncounted.
void* Counted(void* p) {
    if (p) liveBytes.fetch_add(int64_t(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void Free(void* p) {
    if (p) liveBytes.fetch_sub(int64_t(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request is turned into one byte so that a non-null, distinct pointer comes back;
    // a null result throws bad_alloc, as the throwing operator new must.
    if (void* p = Counted(std::malloc(size ? size : 1))) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc needs the size to be a multiple of the alignment, so it is rounded up: size 40
    // at alignment 32 gives (40 + 31) / 32 * 32 = 64.
    if (void* p = Counted(std::aligned_alloc(a, (size + a - 1) / a * a))) return p;
    throw std::bad_alloc();
}
}  // namespace

uint64_t bench::Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

int64_t bench::LiveBytes() {
    return liveBytes.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// The nothrow forms count the same way but give null instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return Counted(std::malloc(size ? size : 1));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return Counted(std::malloc(size ? size : 1));
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    Free(p);
}
void operator delete[](void* p) noexcept {
    Free(p);
}
// The sized and aligned deletes ignore their extra arguments: Free asks the allocator for the
// block's size itself.
void operator delete(void* p, std::size_t) noexcept {
    Free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    Free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Free(p);
}
