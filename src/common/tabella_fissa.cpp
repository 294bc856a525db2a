/*
 * Splits n items into contiguous blocks, one per thread: n_blocchi picks the block count,
 * per_blocchi_numerati runs the blocks, and per_blocchi and insieme only adapt their callbacks to
 * it.
 */
#include "common/tabella_fissa.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace volpe {

std::size_t n_blocchi(std::size_t n, std::size_t minimo) {
    // hardware_concurrency may report 0, so at least one core is assumed.
    const std::size_t core = std::max(1u, std::thread::hardware_concurrency());
    // One block per minimo items, from 1 up to the core count: n = 20000 with minimo 8192 on 8
    // cores gives 2; minimo 0 is read as 1.
    return std::clamp<std::size_t>(n / std::max<std::size_t>(minimo, 1), 1, core);
}

void per_blocchi(std::size_t n, const std::function<void(std::size_t, std::size_t)>& lavoro,
                 std::size_t minimo) {
    per_blocchi_numerati(
        n, [&lavoro](std::size_t, std::size_t da, std::size_t a) { lavoro(da, a); }, minimo);
}

void insieme(const std::vector<std::function<void()>>& lavori, std::size_t minimo) {
    per_blocchi(
        lavori.size(),
        [&lavori](std::size_t da, std::size_t a) {
            for (std::size_t k = da; k < a; ++k)
                lavori[k]();
        },
        minimo);
}

void per_blocchi_numerati(std::size_t n,
                          const std::function<void(std::size_t, std::size_t, std::size_t)>& lavoro,
                          std::size_t minimo) {
    const std::size_t blocchi = n_blocchi(n, minimo);
    // A single block runs on the calling thread with no thread started; n = 0 calls nothing.
    if (blocchi <= 1) {
        if (n > 0)
            lavoro(0, 0, n);
        return;
    }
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
        // Block 0 runs here, and leaving the scope joins every jthread before the errors are read.
        blocco(0);
    } // joins
    for (const auto& e : errori)
        if (e)
            std::rethrow_exception(e);
}

} // namespace volpe
