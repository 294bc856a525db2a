#pragma once
// Work over a long run of independent items (the lines of a file, say) shared among the processor's cores:
// the items are cut into contiguous blocks, one per thread, and the call returns when every block is done.

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

namespace volpe {

// Calls `work(from, to)` for contiguous blocks [from, to) that together cover [0, n) once, the blocks side
// by side on the calling thread and the threads kept for them, and waits for all of them. Fewer than
// `minimum` items per block run on the calling thread alone, so a short run pays no hand-over. The first
// exception thrown by a block (in block order) is thrown again here, after every block has ended. A block
// may split its own work again.
void for_blocks(std::size_t n, const std::function<void(std::size_t, std::size_t)>& work,
                std::size_t minimum = 8192);

// Runs every one of `jobs` (independent of one another) side by side, each on its own thread, as
// `for_blocks` runs blocks of one job per thread (`minimum`: how few jobs share one thread).
void run_together(const std::vector<std::function<void()>>& jobs, std::size_t minimum = 1);

// The processors this process may run on.
std::size_t usable_cores();

// The number of blocks `for_blocks` cuts `n` items into: at most one per processor the process may use.
std::size_t block_count(std::size_t n, std::size_t minimum = 8192);

// As `for_blocks`, with each block's number: `work(b, from, to)`, b from 0 to `block_count(n, minimum)` - 1
// in the order of the items (block b is [n * b / blocks, n * (b + 1) / blocks)).
void for_numbered_blocks(std::size_t n,
                         const std::function<void(std::size_t, std::size_t, std::size_t)>& work,
                         std::size_t minimum = 8192);

// A fixed number of items made on every core: the storage is taken unfilled and each block of
// `for_blocks` builds its items in place, so a large table is neither filled twice nor first touched by one
// thread alone. The items hold no resources of their own (views and numbers).
template <class T> class FixedTable {
    static_assert(std::is_trivially_destructible_v<T>);

public:
    FixedTable() = default;
    // Item `k` is `make(k)`. An exception of `make` leaves the table empty and is thrown again.
    template <class F> FixedTable(std::size_t n, F&& make) {
        std::unique_ptr<T[], Free> storage(n == 0 ? nullptr : static_cast<T*>(::operator new(n * sizeof(T))));
        for_blocks(n, [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k)
                ::new (static_cast<void*>(storage.get() + k)) T(make(k));
        });
        storage_ = std::move(storage);
        n_ = n;
    }

    std::size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    T& operator[](std::size_t k) { return storage_[k]; }
    const T& operator[](std::size_t k) const { return storage_[k]; }
    T* begin() { return storage_.get(); }
    T* end() { return storage_.get() + n_; }
    const T* begin() const { return storage_.get(); }
    const T* end() const { return storage_.get() + n_; }
    std::span<const T> view() const { return {storage_.get(), n_}; }

private:
    struct Free {
        void operator()(T* p) const { ::operator delete(static_cast<void*>(p)); }
    };
    std::unique_ptr<T[], Free> storage_;
    std::size_t n_ = 0;
};

} // namespace volpe
