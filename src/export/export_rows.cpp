#include "export_rows.h"

#include "common/text.h"

namespace volpe {

namespace {

// The pieces of columns B to O, as 1-based start and length in the classification line.
struct Pezzo {
    std::size_t inizio;
    std::size_t lunghezza;
};
constexpr std::array<Pezzo, 14> kPezzi{{
    {1, 12},  // B call
    {14, 6},  // C locator
    {58, 4},  // D altitude (its first four characters)
    {22, 5},  // E province
    {27, 20}, // F antenna (lower case, first 15 characters)
    {48, 4},  // G power without its first character
    {65, 12}, // H penalty mark, longest-QSO call and the column after it
    {77, 4},  // I longest-QSO distance (first four characters)
    {53, 4},  // J QSO count (first four characters)
    {83, 7},  // K claimed km from its second character
    {93, 4},  // L errors without the first character
    {98, 6},  // M km lost from its second character
    {106, 9}, // N final km without the first character
    {120, 4}, // O the multiplier with one column on each side
}};
constexpr Pezzo kTotale{123, 10};

} // namespace

Valore valore_pezzo(std::string_view pezzo) {
    const std::string_view t = trim_view(pezzo);
    if (t.empty())
        return std::monostate{};
    if (is_all_digits(t))
        return val(t);
    return std::string(pezzo);
}

std::array<Valore, 17> celle_stazione(std::string_view riga, int posizione) {
    std::array<Valore, 17> celle;
    celle[0] = static_cast<double>(posizione);
    for (std::size_t i = 0; i < kPezzi.size(); ++i) {
        std::string pezzo = mid(riga, kPezzi[i].inizio, kPezzi[i].lunghezza);
        if (i == 4)
            pezzo = left(lower_ascii(pezzo), 15);
        celle[i + 1] = valore_pezzo(pezzo);
    }
    celle[15] = valore_pezzo(mid(riga, kTotale.inizio, kTotale.lunghezza));
    return celle;
}

bool riga_incompleta(std::string_view riga) {
    return riga.size() < 123 || mid(riga, 92, 10) == std::string(10, ' ');
}

} // namespace volpe
