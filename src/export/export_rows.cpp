#include "export_rows.h"

#include "common/text.h"
#include "contest/classification_file.h"

#include <variant>

namespace volpe {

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
    const auto pezzi = pezzi_esportati(riga);
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        std::string pezzo(pezzi[i]);
        if (i == 4)
            pezzo = left(lower_ascii(pezzo), 15);
        celle[i + 1] = valore_pezzo(pezzo);
    }
    celle[15] = valore_pezzo(LineaClassifica{riga}.totale());
    // The QSO count is the number the program reads from the row, also where the declared count was kept with
    // more after its digits ("130,1" from a header accepted with a warning, cut to "130,").
    if (std::holds_alternative<std::string>(celle[9]))
        if (const double qso = qso_di_riga(riga); qso != 0)
            celle[9] = qso;
    return celle;
}

bool riga_incompleta(std::string_view riga) {
    return !LineaClassifica{riga}.fino_al_totale() || !riga_gia_controllata(riga);
}

} // namespace volpe
