#include "common/parallel_blocks.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace volpe {

std::size_t block_count(std::size_t n, std::size_t minimum) {
    const std::size_t core = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(n / std::max<std::size_t>(minimum, 1), 1, core);
}

void for_blocks(std::size_t n, const std::function<void(std::size_t, std::size_t)>& work,
                std::size_t minimum) {
    for_numbered_blocks(
        n, [&work](std::size_t, std::size_t from, std::size_t to) { work(from, to); }, minimum);
}

void run_together(const std::vector<std::function<void()>>& jobs, std::size_t minimum) {
    for_blocks(
        jobs.size(),
        [&jobs](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k)
                jobs[k]();
        },
        minimum);
}

void for_numbered_blocks(std::size_t n,
                         const std::function<void(std::size_t, std::size_t, std::size_t)>& work,
                         std::size_t minimum) {
    const std::size_t blocks = block_count(n, minimum);
    if (blocks <= 1) {
        if (n > 0)
            work(0, 0, n);
        return;
    }
    std::vector<std::exception_ptr> errors(blocks);
    const auto block = [&](std::size_t b) {
        try {
            work(b, n * b / blocks, n * (b + 1) / blocks);
        } catch (...) {
            errors[b] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> threads;
        threads.reserve(blocks - 1);
        for (std::size_t b = 1; b < blocks; ++b)
            threads.emplace_back(block, b);
        block(0);
    } // joins
    for (const auto& e : errors)
        if (e)
            std::rethrow_exception(e);
}

} // namespace volpe
