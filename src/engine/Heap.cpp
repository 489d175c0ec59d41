#include "engine/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr std::size_t HUGE_PAGE = 2 << 20;
constexpr int RESERVE = 136 << 20;  // Addresses only: none of it is memory until it is written.
// What finds no room in the reserve is mapped apart from this size on, and so goes back to the system when it is freed.
// Otherwise the gaps between pictures would push the heap ever higher.
constexpr int SMALLEST_MAPPED = 256 << 10;
constexpr std::size_t FAULTED_IN = 120 << 20;
constexpr std::size_t SLICE = 4 * HUGE_PAGE;

// False with an allocator other than the C library's.
bool TuneAllocator() {
    constexpr int USUAL_MOST_MAPPINGS = 65536;
    if (mallopt(M_MMAP_MAX, 0) != 1 || mallopt(M_TRIM_THRESHOLD, 2 * RESERVE) != 1) return false;
    mallopt(M_ARENA_MAX, 1);
    const std::unique_ptr<void, void (*)(void*)> reserve(std::aligned_alloc(HUGE_PAGE, RESERVE), std::free);
    if (reserve) madvise(reserve.get(), RESERVE, MADV_HUGEPAGE);
    mallopt(M_MMAP_MAX, USUAL_MOST_MAPPINGS);
    mallopt(M_MMAP_THRESHOLD, SMALLEST_MAPPED);
    return true;
}

}  // namespace

HeapPreparation::HeapPreparation() {
    if (!TuneAllocator()) return;
    block = std::make_unique_for_overwrite<char[]>(FAULTED_IN);
    for (std::size_t start = 0; start < FAULTED_IN; start += SLICE) {
        filling.emplace_back(
            [slice = &block[start], size = std::min(SLICE, FAULTED_IN - start)] { std::memset(slice, 0, size); });
    }
}

HeapPreparation::~HeapPreparation() {
    for (Job<void>& job : filling) job.Take();
}

}  // namespace engine
