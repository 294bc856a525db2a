#pragma once
// A column of a fixed-layout store line: its 1-based first position and its width. The record headers of
// the contest (classification row, libraries, station list, error list) name their columns with it, and every
// reader takes a field through `campo`, so a position is written once.

#include <cstddef>
#include <string>
#include <string_view>

namespace volpe {

struct Colonna {
    std::size_t inizio = 1;                         // 1-based
    std::size_t larghezza = std::string_view::npos; // npos: to the end of the line

    // The 1-based position of the last column (for a column of known width).
    constexpr std::size_t fine() const { return inizio + larghezza - 1; }
    // Column `interna`, counted from this one's start (a field of a record held in this column).
    constexpr Colonna dentro(Colonna interna) const {
        return {inizio + interna.inizio - 1, interna.larghezza};
    }
    // The columns from this one's start to `fine`'s end inclusive.
    constexpr Colonna fino_a(Colonna fine) const { return {inizio, fine.inizio + fine.larghezza - inizio}; }
    // `n` columns from this one's start.
    constexpr Colonna prime(std::size_t n) const { return {inizio, n}; }
    // The column less its first `n` positions (its width shrunk by as much).
    constexpr Colonna senza_prime(std::size_t n) const { return {inizio + n, larghezza - n}; }
};

// The field of `riga` at column `c`, with its blanks: shorter where the line ends inside it, empty where the
// line ends before it.
constexpr std::string_view campo(std::string_view riga, Colonna c) {
    return c.inizio - 1 < riga.size() ? riga.substr(c.inizio - 1, c.larghezza) : std::string_view{};
}

// Writes `testo` into column `c` of `riga`, blank-filled and cut to the column's width; a row too short for
// the column is first lengthened with blanks.
inline void scrivi_campo(std::string& riga, Colonna c, std::string_view testo) {
    const std::size_t fine = c.inizio - 1 + c.larghezza;
    if (riga.size() < fine)
        riga.resize(fine, ' ');
    const std::size_t n = testo.size() < c.larghezza ? testo.size() : c.larghezza;
    riga.replace(c.inizio - 1, n, testo.substr(0, n));
    riga.replace(c.inizio - 1 + n, c.larghezza - n, c.larghezza - n, ' ');
}

} // namespace volpe
