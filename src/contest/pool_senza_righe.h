#pragma once
// A station of a classification that has QSOs and no line in its category pool: named and left alone, never
// scored as if it had worked nothing. (A pool whose lines disagree with their copies is refused before, by
// the check of the stores, coerenza_archivi.h; this is what is left when no copy vouches for the pool.)
//
// Everything here is pure: nothing reads or writes a file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The station of a classification row worked QSOs: its QSO count (columns 53-56) is above zero. Filing
// refuses a log that declares none, so every filed station has lines in its category pool.
bool stazione_con_qso(std::string_view riga_classifica);

namespace msg_pool {
// The stations of `call` have QSOs in the classification and no line in the pool `file` (the first ten
// named, then how many more); then `conseguenza`.
std::string stazioni_senza_righe(const std::vector<std::string>& call, const std::filesystem::path& file,
                                 std::string_view conseguenza);
} // namespace msg_pool

} // namespace volpe
