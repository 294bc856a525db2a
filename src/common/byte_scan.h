#pragma once
// The places of the bytes of a text that one test picks, found eight bytes at a time: for the fields of a
// record (its ";"), the words of an error record, the bytes that are no text. Each byte is turned by the
// caller's `trasforma` into a byte that is zero exactly where the test holds.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace volpe {

// The high bit of each byte of `x` that is zero, and no other bit (the bytes are added seven bits at a time,
// so no carry crosses from one byte into the next).
constexpr std::uint64_t byte_zero(std::uint64_t x) {
    constexpr std::uint64_t kBassi = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((x & kBassi) + kBassi) | x | kBassi);
}

// Eight bytes each `b`.
constexpr std::uint64_t otto(unsigned char b) {
    return 0x0101010101010101ULL * b;
}

// Calls `trovato(i)` for every place `i` of `testo` whose byte `trasforma` turns to zero (`trasforma` takes
// eight bytes as one number, the first byte in the lowest bits, and turns each on its own), in order, until
// `trovato` returns true; true when it did. The bytes past the end of the text are taken as 0xFF: `trasforma`
// must not turn 0xFF to zero.
template <class Trasforma, class Trovato>
bool ogni_byte(std::string_view testo, Trasforma&& trasforma, Trovato&& trovato) {
    const char* p = testo.data();
    const std::size_t n = testo.size();
    const auto otto_da = [&](std::size_t i, std::uint64_t v) {
        if constexpr (std::endian::native == std::endian::big)
            v = __builtin_bswap64(v);
        for (std::uint64_t m = byte_zero(trasforma(v)); m != 0; m &= m - 1)
            if (trovato(i + static_cast<std::size_t>(std::countr_zero(m) / 8)))
                return true;
        return false;
    };
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, p + i, 8); // a fixed size: one load, no call
        if (otto_da(i, v))
            return true;
    }
    if (i == n)
        return false;
    std::uint64_t v = ~std::uint64_t{0};
    std::memcpy(&v, p + i, n - i);
    return otto_da(i, v);
}

} // namespace volpe
