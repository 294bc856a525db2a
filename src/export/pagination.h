#pragma once
// The printed pages of a sheet: which rows each page holds, and the sizes the printout uses.
//
// A page set-up is A4; the rows of a page fill the height between the top margin and the room the footer
// needs (the footer sits the footer margin above the page's bottom edge, and the rows stop above it even with
// a bottom margin of 0, so no row is printed under the footer). A new page starts at every manual break and
// wherever the next row would not fit. The rows printed are those of the print area, or every row up to the
// last one holding a value.

#include "export/sheet_model.h"

#include <vector>

namespace volpe {

struct PaginaStampata {
    int prima = 1;
    int ultima = 1;
    friend bool operator==(const PaginaStampata&, const PaginaStampata&) = default;
};

// A4, in points.
inline constexpr double kLatoCortoA4 = 595.2756;
inline constexpr double kLatoLungoA4 = 841.8898;
// The height of the footer's line of text, in points.
inline constexpr double kAltezzaPie = 12;

double larghezza_pagina(const ImpostaPagina& p);
double altezza_pagina(const ImpostaPagina& p);
// The height the rows of one page may fill.
double altezza_utile(const ImpostaPagina& p);
// The printed width of a column `caratteri` characters wide in the standard font (Arial 8: 6 pixels a
// digit and 5 of padding, at 96 pixels an inch).
double larghezza_punti(double caratteri);

// The last row printed: the print area's, or the last row holding a value (1 for an empty sheet).
int ultima_riga_stampata(const Foglio& foglio);
// The pages of `foglio` with rows `altezza_standard` points high unless set.
std::vector<PaginaStampata> impagina(const Foglio& foglio, double altezza_standard);

} // namespace volpe
