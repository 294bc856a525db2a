#pragma once
// The two categories of the contest and the code of a log without a valid category or band.

#include <optional>
#include <string>
#include <string_view>

namespace volpe {

inline constexpr std::string_view kCategoria1A = "1A"; // fixed stations, single operator
inline constexpr std::string_view kCategoria2A = "2A"; // portable stations, multi operator
inline constexpr std::string_view kCategoriaNessuna = "00";

bool is_known_category(std::string_view code);
// The classification file name of a category ("1A Stazioni Fisse 144M.cla"), nullopt for "00".
std::optional<std::string> classification_file_name(std::string_view code);

} // namespace volpe
