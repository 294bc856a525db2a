#pragma once
// A line of a classification file cut into the cells of its sheet row (`tabella_export`).
//
// Each piece is taken from its character positions with its blanks (shorter or empty where the line is
// shorter). A piece whose trimmed text is all digits becomes a number; an all-blank piece gives no value;
// anything else stays text as cut. A value is never read as a formula: the writers write texts as texts.

#include "export/sheet_model.h"

#include <array>
#include <string_view>

namespace volpe {

// Columns A to Q of a station row: the position `posizione` (1 for the first station) and the pieces of
// `riga`. Column J, the QSO count, is the number the program reads from the row whenever the piece starts
// with one ("130," gives 130). Column P is the whole total (positions 123-132); Q stays empty.
std::array<Valore, 17> celle_stazione(std::string_view riga, int posizione);

// The value of one piece, by the rule above.
Valore valore_pezzo(std::string_view pezzo);

// A station line without a check result (positions 92-101 blank) or without the multiplier columns
// (shorter than 123 characters).
bool riga_incompleta(std::string_view riga);

} // namespace volpe
