#pragma once
// The reference stores that start-up loads for every window: the station list (and its copy
// `partecipanti.tot`) and the count of usable call-book lines; and the bound of the total library, which
// start-up counts through `TotalLibraryStore`.
//
// A missing file counts as empty. A station list longer than its bound throws VolpeError 9 (subscript out of
// range) before anything is kept; read failures throw with their classic numbers.

#include "contest/contest_paths.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace volpe {

inline constexpr std::size_t kMaxPartecipanti = 10000;
// The most lines `Ita_Libreria_totale.tot` may hold.
inline constexpr std::size_t kMaxLibreriaTotale = 299000;
// `partecipanti`: the lines of `Ita_partecipanti.ita` in Field_day, rows from the first line on; empty when
// the file is missing.
std::vector<std::string> carica_partecipanti(const ContestPaths& paths);
// The station list's file, `Ita_partecipanti.ita` in Field_day.
std::filesystem::path file_partecipanti(const ContestPaths& paths);

// Rewrites `partecipanti.tot` in Field_day with `partecipanti`, one line each (an empty file for none), as a
// change of its own (transazione.h): anything but a regular file at its name (a link, a folder) is refused
// and left as it is. Throws ErroreTransazione.
void scrivi_partecipanti_tot(const ContestPaths& paths, const std::vector<std::string>& partecipanti);

// The number of lines of `Volpe_book.bin` in the program folder longer than 12 characters (counted as the
// console counts them, `conta_righe_book` of reference_archives.h); nullopt when the call book is missing.
std::optional<long> conta_righe_book(const ContestPaths& paths);

} // namespace volpe
