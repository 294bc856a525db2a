#pragma once
// Texts numbered in the order they are added, found again by their text with one hash and, as a rule, one
// probe: an open-addressing table kept at most half full. Meant for the look-ups a check makes once per QSO,
// where a node-based map pays a division and a pointer chase on every call. A slot holds the text's first
// eight characters beside its hash, so a short text (most calls) is matched without reading the text itself.
//
// The texts are held by their address: they must outlive the index (or its next `clear`).

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

namespace volpe {

// The hash of a text for the index. Calls and locators are short: up to 16 characters are read as two
// words (overlapping) and mixed, a handful of instructions where the general byte hash takes some forty.
inline std::size_t hash_testo(std::string_view t) {
    const std::size_t n = t.size();
    if (n > 16)
        return std::hash<std::string_view>{}(t);
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    if (n >= 8) {
        std::memcpy(&a, t.data(), 8);
        std::memcpy(&b, t.data() + n - 8, 8);
    } else if (n >= 4) {
        std::uint32_t x = 0;
        std::uint32_t y = 0;
        std::memcpy(&x, t.data(), 4);
        std::memcpy(&y, t.data() + n - 4, 4);
        a = x;
        b = y;
    } else if (n > 0) {
        a = static_cast<unsigned char>(t[0]) | (std::uint64_t{static_cast<unsigned char>(t[n / 2])} << 8) |
            (std::uint64_t{static_cast<unsigned char>(t[n - 1])} << 16);
    }
    std::uint64_t h =
        ((a ^ 0x9E3779B97F4A7C15ULL) * 0xBF58476D1CE4E5B9ULL) ^ ((b + n) * 0x94D049BB133111EBULL);
    h ^= h >> 31;
    h *= 0xD6E8FEB86659FD93ULL;
    h ^= h >> 32;
    return static_cast<std::size_t>(h);
}

class TextIndex {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    // Forgets every text.
    void clear();
    // The number of `text`: the one it was given, or the next one (the count of texts so far) when new.
    std::uint32_t add(std::string_view text);
    // The number of `text`, `kNone` when it was never added.
    std::uint32_t find(std::string_view text) const {
        return slots_.empty() ? kNone : slots_[slot_of(text, hash_testo(text))].number;
    }
    // Room for `n` texts without growing.
    void reserve(std::size_t n);
    // How many texts were added.
    std::size_t size() const { return n_; }

private:
    static constexpr std::size_t kHead = 8;
    struct Slot {
        std::size_t hash = 0;
        const char* text = nullptr;
        std::uint32_t length = 0;
        std::uint32_t number = kNone;   // kNone: a free slot
        std::array<char, kHead> head{}; // the first characters, zeros after the end
    };
    static bool matches(const Slot& p, std::string_view text, std::size_t hash) {
        if (p.hash != hash || p.length != text.size())
            return false;
        // The first characters as one word each: a text of eight or more is read in one load.
        std::uint64_t qui = 0;
        std::uint64_t cercato = 0;
        std::memcpy(&qui, p.head.data(), kHead);
        if (text.size() >= kHead) {
            std::memcpy(&cercato, text.data(), kHead);
        } else {
            std::array<char, kHead> head{};
            for (std::size_t i = 0; i < text.size(); ++i)
                head[i] = text[i];
            std::memcpy(&cercato, head.data(), kHead);
        }
        if (qui != cercato)
            return false;
        // Only a longer text reads the rest where it is held.
        return text.size() <= kHead || rest_equal(p, text);
    }
    static bool rest_equal(const Slot& p, std::string_view text);
    // The slot holding `text`, or the free slot where the probe for it ends.
    std::size_t slot_of(std::string_view text, std::size_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash & mask;
        // The table is never more than half full: the probe meets a free slot.
        while (slots_[i].number != kNone && !matches(slots_[i], text, hash))
            i = (i + 1) & mask;
        return i;
    }
    void grow();
    void rehash(std::size_t size);

    std::vector<Slot> slots_; // a power of two in size
    std::size_t n_ = 0;
};

} // namespace volpe
