#pragma once
// Maps with string keys that are found by a string_view, without building a string for the look-up.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace volpe {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

template <class T> using ByText = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

} // namespace volpe
