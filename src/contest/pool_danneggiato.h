#pragma once
// Whether a category QSO pool (`tracciato_somma_qso`) can be scored from. The check console and step 6 read
// the pool through its typed line (`RigaPool`, `leggi_riga_pool`) and both refuse a pool that filing did not
// write as it stands: a damaged line (bytes that are no text, a line cut short) stops them, named by its
// file and line; a station that has QSOs in its classification row and no line in the pool (lines lost) is
// named and left alone, never scored as if it had worked nothing.
//
// Everything here is pure: nothing reads or writes a file.

#include "contest/pool_line.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// A pool line no filing writes: one that holds something besides blanks and is not a QSO line (too short,
// or a record that does not split into its fields), or that holds a control character, or whose last 18
// characters (the station's locator and call) hold a ";" (a line cut short), or whose call is missing. A
// line of blanks, or an empty one, is no QSO and no damage.
bool riga_pool_danneggiata(const RigaPool& p);
// The position in `righe` of the first damaged line; nothing when none is. (`PoolDanneggiato`, a pool
// damaged and where, is in pool_line.h beside the line it names.)
std::optional<std::size_t> prima_riga_danneggiata(std::span<const std::string_view> righe);

// The station of a classification row worked QSOs: its QSO count (columns 53-56) is above zero. Filing
// refuses a log that declares none, so every filed station has lines in its category pool.
bool stazione_con_qso(std::string_view riga_classifica);

namespace msg_pool {
// " Il file dei qso ... \xE8 danneggiato": the file, the line's number and its first characters (a byte that
// is no plain text shown as "?"), then `conseguenza`, what the step does not do.
std::string pool_danneggiato(const PoolDanneggiato& p, std::string_view conseguenza);
// The stations of `call` have QSOs in the classification and no line in the pool `file` (the first ten
// named, then how many more); then `conseguenza`.
std::string stazioni_senza_righe(const std::vector<std::string>& call, const std::filesystem::path& file,
                                 std::string_view conseguenza);
} // namespace msg_pool

} // namespace volpe
