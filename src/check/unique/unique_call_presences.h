#pragma once
// The presence rows of the unique-call frame: one row per run of adjacent rows of `lista_call_unici` with the
// same call (columns 11-22), made of the first 22 characters of the run's last row, "presenze " and the run's
// length.

#include <string>
#include <vector>

namespace volpe {

// The runs in list order. A row holding " log est." is copied with its first 32 characters and no count.
std::vector<std::string> righe_presenze(const std::vector<std::string>& lista_call_unici);

// The runs most presences first, ties in list order: every run once.
std::vector<std::string> ordina_unici_per_presenze(const std::vector<std::string>& lista_call_unici);

// The count at the end of a presence row (0 when none).
int presenze_di(const std::string& riga);

} // namespace volpe
