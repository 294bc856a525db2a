#include "export_rows.h"

#include "common/text.h"
#include "contest/classification_file.h"

namespace volpe {

namespace {

namespace k = colonne_cla;

// The pieces of columns B to O, taken from the columns of the classification row.
constexpr std::array<Colonna, 14> kPezzi{{
    k::kCall,                            // B call
    k::kLocatore,                        // C locator
    k::kAsl.prime(4),                    // D altitude (its first four characters)
    k::kProvincia,                       // E province
    k::kAntenna,                         // F antenna (lower case, first 15 characters)
    k::kPotenza.senza_prime(1).prime(4), // G power without its first character
    k::kMarcaOdx.fino_a(k::kCalldx),     // H penalty mark, longest-QSO call and the column after it
    k::kQrbdx.prime(4),                  // I longest-QSO distance (first four characters)
    k::kQso.prime(4),                    // J QSO count (first four characters)
    k::kQrb.senza_prime(1).prime(7),     // K claimed km from its second character
    k::kErr.senza_prime(1),              // L errors without the first character
    k::kErrQrb.senza_prime(1).prime(6),  // M km lost from its second character
    k::kFinale.senza_prime(1),           // N final km without the first character
    {k::kMoltiplicatore.inizio - 1, k::kMoltiplicatore.larghezza + 2}, // O the multiplier, a column each side
}};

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
        std::string pezzo(campo(riga, kPezzi[i]));
        if (i == 4)
            pezzo = left(lower_ascii(pezzo), 15);
        celle[i + 1] = valore_pezzo(pezzo);
    }
    celle[15] = valore_pezzo(campo(riga, k::kTotale));
    return celle;
}

bool riga_incompleta(std::string_view riga) {
    return riga.size() < k::kTotale.inizio || !riga_gia_controllata(riga);
}

} // namespace volpe
