#pragma once
// Large buffers (a store of tens of megabytes read whole, the line table over it) are filled once from end to
// end. The system backs them with small pages by default, one page fault every 4 KB; asking for large pages
// for such a buffer before it is first written turns hundreds of faults into one. Only advice: where the
// system has no large pages, or gives none, nothing changes.

#include <cstddef>

namespace volpe {

// Advises large pages for the whole large-page-aligned part of [data, data + size), when that part is worth
// it.
void advise_large_pages(const void* data, std::size_t size);

// Backs the whole pages of [data, data + size), a buffer about to be written from end to end, with memory in
// one call, instead of one fault at the first write to each page. Only a request: where the system cannot,
// the pages come at their first write as always.
void prepare_pages_for_writing(void* data, std::size_t size);

} // namespace volpe
