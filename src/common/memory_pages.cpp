#include "common/memory_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace volpe {

namespace {

#if defined(__linux__)
// Gives `advice` for the part of [data, data + size) made of whole units of `unit` bytes, when that part
// holds at least `at_least` of them: below that, the saving does not pay for the call.
void advise_whole_units(const void* data, std::size_t size, std::uintptr_t unit, std::uintptr_t at_least,
                        int advice) {
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + unit - 1) & ~(unit - 1);
    const std::uintptr_t last = (begin + size) & ~(unit - 1);
    if (last <= first || last - first < at_least * unit)
        return;
    ::madvise(reinterpret_cast<void*>(first), last - first, advice);
}
#endif

} // namespace

void advise_large_pages([[maybe_unused]] const void* data, [[maybe_unused]] std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    advise_whole_units(data, size, std::uintptr_t{2} << 20, 2, MADV_HUGEPAGE);
#endif
}

void prepare_pages_for_writing([[maybe_unused]] void* data, [[maybe_unused]] std::size_t size) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    advise_whole_units(data, size, 4096, 64, MADV_POPULATE_WRITE);
#endif
}

} // namespace volpe
