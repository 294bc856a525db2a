#pragma once
// Texts of a few bytes as numbers that compare as the texts do: what the keys of `KeyTable` and the order of
// library lines by locator are made of.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace volpe {

// Eight bytes read as one big-endian number, so that the numbers compare as the bytes do.
inline std::uint64_t big_endian(const unsigned char* b) {
    std::uint64_t n = 0;
    std::memcpy(&n, b, sizeof n);
    if constexpr (std::endian::native == std::endian::little) {
#if defined(__GNUC__)
        n = __builtin_bswap64(n);
#else
        std::uint64_t r = 0;
        for (int i = 0; i < 8; ++i, n >>= 8)
            r = (r << 8) | (n & 0xFF);
        n = r;
#endif
    }
    return n;
}

// A locator's six characters as one number that compares as the texts do.
inline std::uint64_t locatore_in_numero(std::string_view locatore) {
    unsigned char b[8] = {};
    locatore.copy(reinterpret_cast<char*>(b), 6);
    return big_endian(b);
}

} // namespace volpe
