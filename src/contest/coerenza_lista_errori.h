#pragma once
// One station's error list against its classification row, as the store check (coerenza_archivi.h) and
// step 6 compare them: the list, read in its parts (error_list_file.h), begins with the lines the intake
// wrote (its header, its undeclared duplicates), then holds the entries of the check numbered from 1, and
// ends, once the score was confirmed, with the score block; a row that says its station was checked counts
// those entries (a "call unico" entry costs nothing) and their km, and its final km are the claimed km less
// them; a row not checked has the claimed km, or (after "SALTA") the claimed km less what its entries took
// away.

#include "contest/coerenza_archivi.h"
#include "contest/error_list_file.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace volpe {

// Nothing when they agree, else what disagrees. `byte` is the list's content (nullopt when the file does not
// exist: a list that is not there is not compared). The list's file names the refusal, and `classifica`,
// when given, the row's.
std::optional<ArchivioRifiutato> rifiuto_lista_errori(const std::filesystem::path& file,
                                                      const std::optional<std::string_view>& byte,
                                                      std::string_view riga_classifica,
                                                      std::string_view categoria,
                                                      const std::filesystem::path& classifica = {});

} // namespace volpe
