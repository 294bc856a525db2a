/*
 * Checks a category code against the two contest categories and maps each to its classification
 * file name.
 */
#include "categories.h"

#include "contest/contest_paths.h"

namespace volpe {

bool is_known_category(std::string_view code) {
    // The match is exact and case-sensitive: "1a" or " 1A" is unknown.
    return code == kCategoria1A || code == kCategoria2A;
}

std::optional<std::string> classification_file_name(std::string_view code) {
    if (code == kCategoria1A)
        return std::string(names::kClassifica1A);
    if (code == kCategoria2A)
        return std::string(names::kClassifica2A);
    return std::nullopt;
}

} // namespace volpe
