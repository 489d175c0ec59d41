#include "engine/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <memory>

namespace engine {

void PrepareHeap() {
    constexpr std::size_t HUGE_PAGE = 2 << 20;
    constexpr int RESERVE = 256 << 20;  // Addresses only: none of it is memory until it is written.

    if (mallopt(M_MMAP_MAX, 0) != 1 || mallopt(M_TRIM_THRESHOLD, 2 * RESERVE) != 1) return;
    mallopt(M_ARENA_MAX, 1);
    const std::unique_ptr<void, void (*)(void*)> reserve(std::aligned_alloc(HUGE_PAGE, RESERVE), std::free);
    if (reserve) madvise(reserve.get(), RESERVE, MADV_HUGEPAGE);
}

}  // namespace engine
