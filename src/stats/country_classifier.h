#pragma once
// Where a station on the air counts: one of the Italian call areas, one of the neighbouring countries, the
// row "altri", or nowhere (calls beginning with "HV" or "1A" are set aside). Beside that, every call holding
// a "/" is counted as a declared portable. The rules are one ordered table each, Italian then foreign; the
// first rule that holds places the call.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace volpe::stats {

// The rows of the Italian grid (1 to 14) and of the country rows of the foreign grid (6 to 39), in order.
inline constexpr std::array<std::string_view, 14> kAreeItalia = {
    "I 0", "I 1", "IX1", "I 2", "I 3", "IN3", "IV3", "I 4", "I 5", "I 6", "I 7", "I 8", "IT9", "IS0"};
inline constexpr std::array<std::string_view, 34> kPaesiEsteri = {
    "EA",  "F",  "HB9", "DL", "OE", "SP", "OK", "OM", "HG", "S 5", "9 A", "E 7",
    "Z 3", "YU", "LX",  "PA", "ON", "YO", "LZ", "SV", "UT", "G",   "UA",  "LY",
    "YL",  "ER", "SM",  "EU", "OZ", "EI", "T7", "ZA", "3A", "HB0"};

enum class Gruppo { Italia, Estero, Altri, Accantonato };

struct Posto {
    Gruppo gruppo = Gruppo::Altri;
    std::size_t riga = 0; // index into kAreeItalia or kPaesiEsteri
    bool operator==(const Posto&) const = default;
};

// The place of one call field (12 characters as the library holds it, trailing blanks kept).
Posto classifica_call(std::string_view campo);

struct ConteggiPaesi {
    std::array<long long, kAreeItalia.size()> italia{};
    std::array<long long, kPaesiEsteri.size()> estero{};
    long long altri = 0;
    long long portatili = 0;   // calls holding "/"
    long long accantonati = 0; // "HV" and "1A": in no row and no total
};

ConteggiPaesi conta_call_per_paese(const std::vector<std::string>& calls);

// The count columns of both grids and the number of countries on the air.
struct GrigliePaesi {
    std::vector<std::string> italia; // rows 1-15: the 14 areas, then "Totale"
    std::vector<std::string> estero; // rows 1-40: totals, slash count, an empty row, 34 countries, "altri"
    long long totale_italia = 0;
    long long totale_estero = 0;
    long long paesi_attivi = 0;
};

GrigliePaesi riempi_griglie_paesi(const ConteggiPaesi& conteggi);

} // namespace volpe::stats
