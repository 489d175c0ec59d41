#pragma once

#include <memory>
#include <vector>

#include "engine/async/Job.h"

namespace engine {

// Decoded pictures and atlas pages are megabytes each, and faulting fresh memory in page by page takes longer than
// filling it. This has the allocator keep what is freed, in huge pages where the system offers them. While it lives,
// spare cores fault in what the first screens will need, which is then left to the allocator.
class HeapPreparation {
public:
    HeapPreparation();
    ~HeapPreparation();
    HeapPreparation(const HeapPreparation&) = delete;
    HeapPreparation& operator=(const HeapPreparation&) = delete;

private:
    std::unique_ptr<char[]> block;
    std::vector<Job<void>> filling;
};

}  // namespace engine
