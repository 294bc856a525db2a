/*
 * Allocates large tables and splits index ranges across threads. A table's byte count picks both
 * its allocation and its release, so the two calls must get the same count. `per_blocchi` runs all
 * blocks but the first on threads and rethrows the first failure once all are done.
 */
#include "common/blocks.h"

#include <algorithm>
#include <exception>
#include <new>
#include <thread>
#include <vector>

#include <sys/mman.h>

namespace volpe {

namespace {

// A table from this size on is placed on large-page boundaries and asked for in large pages.
constexpr std::size_t kPaginaGrande = std::size_t{2} << 20;

} // namespace

void* spazio_tabella(std::size_t byte) {
    // Under 4 MiB (twice the large page) this is plain `new`. Example: 5 MiB rounds up to 6 MiB,
    // aligned to 2 MiB.
    if (byte < 2 * kPaginaGrande)
        return ::operator new(byte);
    const std::size_t arrotondati = (byte + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
    void* p = ::operator new(arrotondati, std::align_val_t(kPaginaGrande));
    // Only advice: where large pages are not to be had, the table lies in ordinary pages.
    ::madvise(p, arrotondati, MADV_HUGEPAGE);
    return p;
}

void libera_spazio_tabella(void* p, std::size_t byte) noexcept {
    // Must match the path `spazio_tabella` took for this same `byte`.
    if (byte < 2 * kPaginaGrande)
        ::operator delete(p);
    else
        ::operator delete(p, std::align_val_t(kPaginaGrande));
}

std::size_t n_blocchi(std::size_t n, std::size_t minimo) {
    const std::size_t core = std::max(1u, std::thread::hardware_concurrency());
    // Example: n = 100000, minimo 8192 gives 12, clamped to 8 on eight cores; n below `minimo`
    // gives 0, raised to 1.
    return std::clamp<std::size_t>(n / std::max<std::size_t>(minimo, 1), 1, core);
}

void per_blocchi(std::size_t n, const std::function<void(std::size_t, std::size_t)>& lavoro,
                 std::size_t minimo) {
    per_blocchi_numerati(
        n, [&lavoro](std::size_t, std::size_t da, std::size_t a) { lavoro(da, a); }, minimo);
}

void per_blocchi_numerati(std::size_t n,
                          const std::function<void(std::size_t, std::size_t, std::size_t)>& lavoro,
                          std::size_t minimo) {
    const std::size_t blocchi = n_blocchi(n, minimo);
    if (blocchi <= 1) {
        if (n > 0)
            lavoro(0, 0, n);
        return;
    }
    // One slot per block, so no two threads write the same slot.
    std::vector<std::exception_ptr> errori(blocchi);
    const auto blocco = [&](std::size_t b) {
        try {
            // n = 10 in 3 blocks gives [0,3), [3,6), [6,10).
            lavoro(b, n * b / blocchi, n * (b + 1) / blocchi);
        } catch (...) {
            errori[b] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> fili;
        fili.reserve(blocchi - 1);
        for (std::size_t b = 1; b < blocchi; ++b)
            fili.emplace_back(blocco, b);
        // Block 0 runs on the calling thread, and the jthreads join when the scope closes.
        blocco(0);
    } // joins
    for (const auto& e : errori)
        if (e)
            std::rethrow_exception(e);
}

} // namespace volpe
