/*
 * Works out how a sheet's rows fall onto A4 pages. The page sides come from the orientation, and
 * the usable height from the margins, which are kept in inches and converted to points, and from
 * the footer. The last printed row is the print area's end or the last filled cell. impagina walks
 * the rows, filling each page until a manual break or until the next row would overflow it.
 */
#include "pagination.h"

#include <algorithm>
#include <cmath>

namespace volpe {

namespace {
constexpr double kPuntiPerPollice = 72;
constexpr double kPixelPerCifra = 6;
constexpr double kPixelMargine = 5;
constexpr double kPuntiPerPixel = 0.75;
} // namespace

double larghezza_pagina(const ImpostaPagina& p) {
    return p.orizzontale ? kLatoLungoA4 : kLatoCortoA4;
}

double altezza_pagina(const ImpostaPagina& p) {
    return p.orizzontale ? kLatoCortoA4 : kLatoLungoA4;
}

// Below the text goes the larger of the bottom margin and the footer margin plus the footer's
// height; a 0.75-inch bottom margin alone reserves 54 points.
double altezza_utile(const ImpostaPagina& p) {
    const double sotto =
        std::max(p.margine_basso * kPuntiPerPollice, p.margine_pie * kPuntiPerPollice + kAltezzaPie);
    return altezza_pagina(p) - p.margine_alto * kPuntiPerPollice - sotto;
}

// For 10 characters: floor(60.5) = 60 pixels, plus 5 is 65 pixels, times 0.75 gives 48.75 points.
double larghezza_punti(double caratteri) {
    return (std::floor(caratteri * kPixelPerCifra + 0.5) + kPixelMargine) * kPuntiPerPixel;
}

int ultima_riga_stampata(const Foglio& foglio) {
    if (foglio.area_stampa())
        return *foglio.area_stampa();
    // Starts at 1, so an empty sheet still yields one printed row.
    int ultima = 1;
    for (const auto& [pos, cella] : foglio.celle())
        if (!std::holds_alternative<std::monostate>(cella.valore))
            ultima = std::max(ultima, pos.first);
    return ultima;
}

std::vector<PaginaStampata> impagina(const Foglio& foglio, double altezza_standard) {
    const double utile = altezza_utile(foglio.pagina());
    const int ultima = ultima_riga_stampata(foglio);
    std::vector<PaginaStampata> pagine{{1, 1}};
    double usata = 0;
    for (int r = 1; r <= ultima; ++r) {
        const double h = foglio.altezza(r).value_or(altezza_standard);
        // The r > prima test keeps a page from ending before its first row, so a row taller than
        // the usable height sits alone on a page and no empty page appears.
        const bool manuale = r > pagine.back().prima && foglio.interruzioni().contains(r);
        if (manuale || (r > pagine.back().prima && usata + h > utile)) {
            pagine.push_back({r, r});
            usata = 0;
        }
        pagine.back().ultima = r;
        usata += h;
    }
    return pagine;
}

} // namespace volpe
