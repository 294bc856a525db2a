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

// Calls `lavoro(da, a)` for contiguous blocks [da, a) that together cover [0, n) once, each block on its own
// thread, and waits for all of them. Fewer than `minimo` items per block run on the calling thread alone, so
// a short run pays no thread start. The first exception thrown by a block (in block order) is thrown again
// here, after every block has ended.
void per_blocchi(std::size_t n, const std::function<void(std::size_t, std::size_t)>& lavoro,
                 std::size_t minimo = 8192);

// Runs every one of `lavori` (independent of one another) side by side, each on its own thread, as
// `per_blocchi` runs blocks of one job per thread (`minimo`: how few jobs share one thread).
void insieme(const std::vector<std::function<void()>>& lavori, std::size_t minimo = 1);

// The number of blocks `per_blocchi` cuts `n` items into.
std::size_t n_blocchi(std::size_t n, std::size_t minimo = 8192);

// As `per_blocchi`, with each block's number: `lavoro(b, da, a)`, b from 0 to `n_blocchi(n, minimo)` - 1 in
// the order of the items (block b is [n * b / blocks, n * (b + 1) / blocks)).
void per_blocchi_numerati(std::size_t n,
                          const std::function<void(std::size_t, std::size_t, std::size_t)>& lavoro,
                          std::size_t minimo = 8192);

// A fixed number of items made on every core: the storage is taken unfilled and each block of
// `per_blocchi` builds its items in place, so a large table is neither filled twice nor first touched by one
// thread alone. The items hold no resources of their own (views and numbers).
template <class T> class TabellaFissa {
    static_assert(std::is_trivially_destructible_v<T>);

public:
    TabellaFissa() = default;
    // Item `k` is `fai(k)`. An exception of `fai` leaves the table empty and is thrown again.
    template <class F> TabellaFissa(std::size_t n, F&& fai) {
        std::unique_ptr<T[], Libera> spazio(n == 0 ? nullptr
                                                   : static_cast<T*>(::operator new(n * sizeof(T))));
        per_blocchi(n, [&](std::size_t da, std::size_t a) {
            for (std::size_t k = da; k < a; ++k)
                ::new (static_cast<void*>(spazio.get() + k)) T(fai(k));
        });
        spazio_ = std::move(spazio);
        n_ = n;
    }

    std::size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    T& operator[](std::size_t k) { return spazio_[k]; }
    const T& operator[](std::size_t k) const { return spazio_[k]; }
    T* begin() { return spazio_.get(); }
    T* end() { return spazio_.get() + n_; }
    const T* begin() const { return spazio_.get(); }
    const T* end() const { return spazio_.get() + n_; }
    std::span<const T> vista() const { return {spazio_.get(), n_}; }

private:
    struct Libera {
        void operator()(T* p) const { ::operator delete(static_cast<void*>(p)); }
    };
    std::unique_ptr<T[], Libera> spazio_;
    std::size_t n_ = 0;
};

} // namespace volpe
