#pragma once
// The classification as the console holds it, and the pure steps of loading and saving it.
//
// Rows: row 0 is the header line, row k the k-th non-empty station line of the file. The list box shows
// row 0 whole (`voce_intestazione`) and row k as its first 122 characters, three blanks and k.

#include "contest/classification_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The list item of station row k (k >= 1): the first 122 characters, "   " and k in decimal digits. The
// console's list and the band-classification window's list show a station so: the position stands apart
// from the multiplier the row ends with.
std::string voce_classifica(std::string_view riga, int k);
// The list item of the header line: the line whole, or, when a save of the console cut the header the
// intake writes (123 characters) to 122, that header whole, so that its last title reads "% unici" and not
// "% unic".
std::string voce_intestazione(std::string_view riga);
// The band-classification window's list of a classification file's bytes: empty lines skipped, the first
// line as `voce_intestazione`, every later line as `voce_classifica` numbered from 1.
std::vector<std::string> voci_cla_banda(std::string_view contenuto);

// A header line is one holding "Pwr  Qso  Aslm " from column 48.
bool intestazione_valida(std::string_view riga);

// What a save of the console writes of row `k`: the header (k = 0) cut to 122 characters, a station row cut
// to 132, so that a row the console did not change keeps the multiplier and the total step 6 gave it (a row
// the console changes is put in hand at 122 characters, without them).
std::string_view riga_salvata(std::string_view riga, std::size_t k);

// The saved classification: the header first, then the station rows by final score (`km_finali_di_riga`),
// highest first, in the order of the exchange procedure below (not stable: equal scores may change places
// through exchanges with other rows); every row cut as a save writes it (`riga_salvata`); empty rows
// dropped.
//
// The procedure, on positions 1..n of the rows followed by one empty row: for i from 2 to n - 1, for j from
// i + 1 to n, exchange positions i and j when the key at i is less than the key at j. Its order is worked
// out here in O(n log n), without the exchanges: the rows of one score keep or change places only through
// the rows of higher scores between and after them (contest/classification_order.h).
//
// `cambiata`: the index of the one station row changed since the rows were last saved sorted. When the
// other rows (and the empty row after them) still stand in descending order, that row is put in place by a
// binary search and a move, in the same order the procedure gives; otherwise, or without it, the whole
// classification is sorted.
std::vector<std::string> ordina_classifica(std::vector<std::string> righe,
                                           std::optional<std::size_t> cambiata = std::nullopt);
// The same order as the indices of `righe`: the header (0) first when it is not empty, then the station rows;
// empty rows left out. The rows are not changed (nor cut).
std::vector<std::size_t> ordine_classifica(const std::vector<std::string>& righe,
                                           std::optional<std::size_t> cambiata = std::nullopt);

} // namespace volpe
