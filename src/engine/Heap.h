#pragma once

namespace engine {

// Decoded pictures and atlas pages are megabytes each, and faulting fresh memory in page by page takes longer than
// filling it. This has the allocator keep what is freed, in huge pages where the system offers them.
void PrepareHeap();

}  // namespace engine
