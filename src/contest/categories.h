#pragma once
// The two categories of the contest and the code of a log without a valid category or band.

#include <optional>
#include <string>
#include <string_view>

namespace volpe {

inline constexpr std::string_view kCategoria1A = "1A"; // fixed stations, single operator
inline constexpr std::string_view kCategoria2A = "2A"; // portable stations, multi operator
inline constexpr std::string_view kCategoriaNessuna = "00";
// The two categories in their order: 0 for "1A", 1 for "2A".
inline constexpr std::string_view kCategorie[] = {kCategoria1A, kCategoria2A};
// A category's place in that order; -1 for any other code.
inline int indice_categoria(std::string_view code) {
    return code == kCategoria1A ? 0 : code == kCategoria2A ? 1 : -1;
}

bool is_known_category(std::string_view code);
// The classification file name of a category ("1A Stazioni Fisse 144M.cla"), nullopt for "00".
std::optional<std::string> classification_file_name(std::string_view code);

} // namespace volpe
