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
#include <functional>
#include <string_view>
#include <vector>

namespace volpe {

class TextIndex {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    // Forgets every text.
    void clear();
    // The number of `text`: the one it was given, or the next one (the count of texts so far) when new.
    std::uint32_t add(std::string_view text);
    // The number of `text`, `kNone` when it was never added.
    std::uint32_t find(std::string_view text) const {
        return slots_.empty() ? kNone : slots_[slot_of(text, std::hash<std::string_view>{}(text))].number;
    }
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
        const std::size_t n_head = text.size() < kHead ? text.size() : kHead;
        for (std::size_t i = 0; i < n_head; ++i)
            if (p.head[i] != text[i])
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

    std::vector<Slot> slots_; // a power of two in size
    std::size_t n_ = 0;
};

} // namespace volpe
