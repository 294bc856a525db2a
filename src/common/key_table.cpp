/*
 * Packs up to fourteen bytes into a Key14 of two 64-bit numbers. KeyTable stores keys in a
 * linear-probing table of 2^bits_ places; KeyFilter sets two bits per key in a bit table. Both
 * index by the top bits of Key14::mixed. A stored key has the low bit of `low` set, so an all-zero
 * place is free. The table doubles before passing half full, so every probe meets a free place.
 * KeyFilter::add needs a prior prepare.
 */
#include "common/key_table.h"

#include "common/byte_order.h"
#include "common/text.h"

#include <algorithm>
#include <cstring>

namespace volpe {

Key14 Key14::of(std::string_view twelve, std::string_view two) {
    unsigned char b[16] = {};
    if (twelve.size() >= 12) {
        // The usual key: read in place, in fixed sizes.
        std::memcpy(b + 8, twelve.data() + 8, 4);
        if (two.size() >= 2)
            std::memcpy(b + 12, two.data(), 2);
        else if (two.size() == 1)
            b[12] = static_cast<unsigned char>(two[0]);
        // The first eight bytes read straight from `twelve`; bytes 8 to 11 and the category come
        // from `b`, a missing category left as zeros.
        return {big_endian(reinterpret_cast<const unsigned char*>(twelve.data())), big_endian(b + 8)};
    }
    twelve.copy(reinterpret_cast<char*>(b), 12);
    two.copy(reinterpret_cast<char*>(b) + 12, 2);
    return {big_endian(b), big_endian(b + 8)};
}

Key14 Key14::of_text(std::string_view text) {
    // The length, at most 12, sits where the category goes: "I5ABC" gets 5 at byte 12.
    const char length = static_cast<char>(std::min<std::size_t>(text.size(), 12));
    return of(text, std::string_view(&length, 1));
}

Key14 Key14::of_column(std::string_view column) {
    const std::string_view text = trim_view(column);
    // A column not exactly 12 long, or whose text starts after a leading blank, goes through
    // of_text.
    if (column.size() != 12 || (!text.empty() && text.data() != column.data()))
        return of_text(text);
    // No blank before the text: the column's bytes as they stand, those after the text set to 0, and the
    // length in place of the category.
    Key14 k = of(column, {});
    const auto first = [](std::size_t bytes) {
        return bytes == 0 ? 0 : ~std::uint64_t{0} << (64 - 8 * bytes);
    };
    const std::size_t n = text.size();
    k.high &= first(std::min<std::size_t>(n, 8));
    k.low &= first(n > 8 ? n - 8 : 0);
    // For "AB" followed by ten blanks: `high` keeps its top two bytes, `low` is cleared, then 2
    // lands at byte 12, matching of_text("AB").
    k.low |= static_cast<std::uint64_t>(n) << 24;
    return k;
}

void KeyTable::prepare(std::size_t n) {
    bits_ = 4;
    // From 16 places, doubled until at least twice `n`: n = 10 gives 32.
    while ((std::size_t{1} << bits_) < 2 * n)
        ++bits_;
    places_.assign(std::size_t{1} << bits_, Key14{});
    if (with_numbers_)
        numbers_.assign(places_.size(), 0);
    used_ = 0;
}

std::size_t KeyTable::place(const Key14& key) const {
    return static_cast<std::size_t>(key.mixed() >> (64 - bits_));
}

void KeyTable::grow() {
    const std::vector<Key14> places = std::move(places_);
    const std::vector<std::uint32_t> numbers = std::move(numbers_);
    // Passing the old size makes the new table at least twice as large: 16 places become 32.
    prepare(std::max(used_ + 1, places.size()));
    // The mark bit is cleared because insert sets it again; prepare reset `used_`, which the
    // inserts count back up.
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i].low != 0)
            insert({places[i].high, places[i].low & ~std::uint64_t{1}}, with_numbers_ ? numbers[i] : 0);
}

std::uint32_t KeyTable::insert(const Key14& key, std::uint32_t fresh) {
    // An unprepared table grows to 16 places here; a 16-place table holding 8 keys grows before
    // the ninth.
    if (2 * (used_ + 1) > places_.size())
        grow();
    const Key14 marked{key.high, key.low | 1};
    const std::size_t mask = places_.size() - 1;
    for (std::size_t i = place(key);; i = (i + 1) & mask) {
        Key14& p = places_[i];
        if (p.low == 0) {
            p = marked;
            if (with_numbers_)
                numbers_[i] = fresh;
            ++used_;
            return with_numbers_ ? fresh : 0;
        }
        if (p == marked)
            return with_numbers_ ? numbers_[i] : 0;
    }
}

std::optional<std::uint32_t> KeyTable::find(const Key14& key) const {
    if (places_.empty())
        return std::nullopt;
    const Key14 marked{key.high, key.low | 1};
    const std::size_t mask = places_.size() - 1;
    // At most half the places are used: a free place ends every search.
    for (std::size_t i = place(key);; i = (i + 1) & mask) {
        const Key14& p = places_[i];
        if (p.low == 0)
            return std::nullopt;
        if (p == marked)
            return with_numbers_ ? numbers_[i] : 0;
    }
}

bool KeyTable::contains(const Key14& key) const {
    if (places_.empty())
        return false;
    const Key14 marked{key.high, key.low | 1};
    const std::size_t mask = places_.size() - 1;
    for (std::size_t i = place(key);; i = (i + 1) & mask) {
        const Key14& p = places_[i];
        if (p.high == marked.high && p.low == marked.low)
            return true;
        if (p.low == 0)
            return false;
    }
}

void KeyFilter::prepare(std::size_t n) {
    bits_ = 9;
    while ((std::size_t{1} << bits_) < 16 * n)
        ++bits_;
    // At least 512 bits (8 words); n = 100 asks for 1600 and gets 2048 bits in 32 words.
    words_.assign((std::size_t{1} << bits_) / 64, 0);
}

std::pair<std::size_t, std::size_t> KeyFilter::bits_of(const Key14& key) const {
    // Two positions from two mixings of the key, each taken from the top bits.
    const std::uint64_t h = key.mixed();
    const std::uint64_t h2 = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ULL;
    return {static_cast<std::size_t>(h >> (64 - bits_)), static_cast<std::size_t>(h2 >> (64 - bits_))};
}

void KeyFilter::add(const Key14& key) {
    const auto [a, b] = bits_of(key);
    words_[a / 64] |= std::uint64_t{1} << (a % 64);
    words_[b / 64] |= std::uint64_t{1} << (b % 64);
}

bool KeyFilter::maybe(const Key14& key) const {
    if (words_.empty())
        return true;
    const auto [a, b] = bits_of(key);
    // Each word is shifted so its key bit sits at position 0; both must be 1.
    return ((words_[a / 64] >> (a % 64)) & (words_[b / 64] >> (b % 64)) & 1) != 0;
}

} // namespace volpe
