#pragma once
// A set of short keys (with a number each, or without) for look-ups made once per QSO over a whole store, and
// a small filter to put in front of one. A key holds up to fourteen bytes, usually a 12-character column and
// a two-character category, packed into two numbers, so that comparing two keys is comparing two numbers.
//
// `KeyTable` is an open-addressing table kept at most half full: a look-up reads one or two places next to
// each other. `KeyFilter` answers "surely not held" for most keys a set does not hold by reading one or two
// words of a table small enough to stay in the processor's cache; a key it lets through may still be missing.
// Neither is safe to change from two threads at once; both may be read from several.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace volpe {

// Twelve characters and a two-character category packed into two numbers, compared in one step: the bytes in
// order, those beyond a shorter text 0 (a shorter text is a key of its own). The last two bytes are always
// 0. Left undefined unless initialised (`Key14{}` is zero), so that a long run of keys about to be written is
// not written twice.
struct Key14 {
    std::uint64_t high;
    std::uint64_t low;

    // `twelve` (its first 12 characters) followed by `two` (its first 2).
    static Key14 of(std::string_view twelve, std::string_view two);
    // A text of at most 12 characters with its length in place of the category, so that texts that differ
    // only by trailing NUL bytes stay apart.
    static Key14 of_text(std::string_view text);
    // `of_text` of the text in a 12-character column with the blanks around it removed.
    static Key14 of_column(std::string_view column);
    // The key's bytes mixed into one number whose top bits depend on every byte.
    std::uint64_t mixed() const { return (high ^ (low * 0xC2B2AE3D27D4EB4FULL)) * 0x9E3779B97F4A7C15ULL; }
    friend auto operator<=>(const Key14&, const Key14&) = default;
};

// Keys, each with a number unless made as a plain set: a table of a power of two places at least twice the
// keys held, grown when needed.
class KeyTable {
public:
    explicit KeyTable(bool with_numbers = true) : with_numbers_(with_numbers) {}
    // Empties the table, with room for `n` keys before it grows.
    void prepare(std::size_t n);
    // The number of `key`; when it is not held, it is added with `fresh` and `fresh` is returned (a plain set
    // keeps no number and gives 0).
    std::uint32_t insert(const Key14& key, std::uint32_t fresh = 0);
    // The number of `key` (0 in a plain set), or nullopt.
    std::optional<std::uint32_t> find(const Key14& key) const;
    bool contains(const Key14& key) const;
    std::size_t size() const { return used_; }

private:
    std::size_t place(const Key14& key) const;
    void grow();
    // A place holds a key with the last bit of `low` set (a key's last two bytes are 0): a place that is all
    // zero is free.
    std::vector<Key14> places_;
    std::vector<std::uint32_t> numbers_;
    std::size_t used_ = 0;
    unsigned bits_ = 0;
    bool with_numbers_;
};

// A filter in front of a set of keys: two bits per key in a table of about sixteen bits per key.
class KeyFilter {
public:
    // Empties the filter, sized for `n` keys.
    void prepare(std::size_t n);
    void add(const Key14& key);
    // False: `key` was surely never added (true before the first `prepare`).
    bool maybe(const Key14& key) const;

private:
    std::pair<std::size_t, std::size_t> bits_of(const Key14& key) const;
    std::vector<std::uint64_t> words_;
    unsigned bits_ = 0;
};

} // namespace volpe
