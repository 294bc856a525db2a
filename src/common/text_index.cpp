/*
 * Fills and grows the TextIndex table: add inserts at the free slot slot_of ends on, and grow,
 * reserve and rehash keep the size a power of two.
 */
#include "common/text_index.h"

#include "common/text.h"

#include <functional>

namespace volpe {

void TextIndex::clear() {
    slots_.clear();
    n_ = 0;
}

bool TextIndex::rest_equal(const Slot& p, std::string_view text) {
    return equals(std::string_view(p.text + kHead, p.length - kHead), text.substr(kHead));
}

std::uint32_t TextIndex::add(std::string_view text) {
    // Checked before inserting, so the table never passes half full; the first add on an empty
    // table makes 16 slots.
    if (2 * (n_ + 1) > slots_.size())
        grow();
    const std::size_t hash = hash_testo(text);
    Slot& p = slots_[slot_of(text, hash)];
    if (p.number == kNone) {
        p.hash = hash;
        p.text = text.data();
        p.length = static_cast<std::uint32_t>(text.size());
        p.number = static_cast<std::uint32_t>(n_++);
        text.copy(p.head.data(), kHead);
    }
    return p.number;
}

void TextIndex::reserve(std::size_t n) {
    std::size_t size = slots_.empty() ? 16 : slots_.size();
    while (size < 2 * n)
        size *= 2;
    if (size > slots_.size())
        rehash(size);
}

void TextIndex::grow() {
    rehash(slots_.empty() ? 16 : 2 * slots_.size());
}

void TextIndex::rehash(std::size_t size) {
    std::vector<Slot> old(size);
    old.swap(slots_);
    // Each slot is placed again with its stored hash and number, so no text is hashed twice and
    // numbers are kept.
    for (const Slot& p : old)
        if (p.number != kNone)
            slots_[slot_of(std::string_view(p.text, p.length), p.hash)] = p;
}

} // namespace volpe
