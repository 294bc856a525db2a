#pragma once
// Work over a long run of independent items (the lines of a file, say) shared among the processor's cores:
// the items are cut into contiguous blocks, one per thread, and the call returns when every block is done.

#include <cstddef>
#include <functional>

namespace volpe {

// Calls `lavoro(da, a)` for contiguous blocks [da, a) that together cover [0, n) once, each block on its own
// thread, and waits for all of them. Fewer than `minimo` items per block run on the calling thread alone, so
// a short run pays no thread start. The first exception thrown by a block (in block order) is thrown again
// here, after every block has ended.
void per_blocchi(std::size_t n, const std::function<void(std::size_t, std::size_t)>& lavoro,
                 std::size_t minimo = 8192);

// The number of blocks `per_blocchi` cuts `n` items into.
std::size_t n_blocchi(std::size_t n, std::size_t minimo = 8192);

} // namespace volpe
