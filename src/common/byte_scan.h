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

// The eight bytes at `p` as one number, the first byte in the lowest bits (one load, no call).
inline std::uint64_t otto_da(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap64(v);
    return v;
}

// The bytes of a number of eight (as `otto_da` gives it) in "a" to "z", each as its high bit.
constexpr std::uint64_t minuscole(std::uint64_t x) {
    // Seven bits at a time, as in `byte_zero`: a byte reaches the high bit with 0x80 - 'a' added when it
    // is 'a' or more, and with 0x80 - 'z' - 1 added when it is past 'z'; a byte with its high bit set is
    // none.
    constexpr std::uint64_t kBassi = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t b = x & kBassi;
    return (b + otto(0x80 - 'a')) & ~(b + otto(0x80 - 'z' - 1)) & ~x & ~kBassi;
}

// Calls `trovato(i)` for every place `i` of `testo` whose byte `trasforma` turns to zero (`trasforma` takes
// eight bytes as one number, the first byte in the lowest bits, and turns each on its own), in order, until
// `trovato` returns true; true when it did. The bytes past the end of the text are taken as 0xFF: `trasforma`
// must not turn 0xFF to zero.
// Always inlined: `trovato` then keeps what it writes in registers.
template <class Trasforma, class Trovato>
[[gnu::always_inline]] inline bool ogni_byte(std::string_view testo, Trasforma&& trasforma,
                                             Trovato&& trovato) {
    const char* p = testo.data();
    const std::size_t n = testo.size();
    const auto esamina = [&](std::size_t i, std::uint64_t v) {
        for (std::uint64_t m = byte_zero(trasforma(v)); m != 0; m &= m - 1)
            if (trovato(i + static_cast<std::size_t>(std::countr_zero(m) / 8)))
                return true;
        return false;
    };
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
        if (esamina(i, otto_da(p + i)))
            return true;
    if (i == n)
        return false;
    // The last bytes: in a text of eight bytes or more, its last eight, loaded at once, with those already
    // looked at shifted out; in a shorter one, each byte on its own. The places past the end are 0xFF.
    const std::size_t resto = n - i;
    std::uint64_t v = 0;
    if (n >= 8) {
        v = otto_da(p + n - 8) >> (8 * (8 - resto));
    } else {
        for (std::size_t k = 0; k < resto; ++k)
            v |= std::uint64_t{static_cast<unsigned char>(p[i + k])} << (8 * k);
    }
    v |= ~std::uint64_t{0} << (8 * resto);
    return esamina(i, v);
}

} // namespace volpe
