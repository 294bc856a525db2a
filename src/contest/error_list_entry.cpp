#include "contest/error_list_entry.h"

#include "common/text.h"

namespace volpe {

namespace k = colonne_errore;

std::string campo_ordinale(int ordinale) {
    return fit(" " + cut(num_text(ordinale), 3), k::kOrdinale.larghezza);
}

std::string campo_km(Km km) {
    return pad(km.testo(), 4);
}

std::string tracciato_errore(int ordinale, const VoceErrore& v) {
    std::string r = campo_ordinale(ordinale);
    r += fit(v.partner, k::kPartner.larghezza);
    r += fit(cut(v.numero_qso, 5), k::kNumeroQso.larghezza);
    r += fit(v.tipo, k::kTipo.larghezza);
    r += fit(v.registrato, k::kRegistrato.larghezza);
    r += fit(v.corretto, v.larghezza_corretto);
    r += v.km;
    return r;
}

std::string_view partner_di_voce(std::string_view riga) {
    return campo(riga, k::kPartner);
}

std::string_view numero_di_voce(std::string_view riga) {
    return campo(riga, k::kOrdinale.prime(3));
}

std::string_view numero_qso_di_voce(std::string_view riga) {
    return campo(riga, k::kNumeroQso.prime(3));
}

std::string_view tipo_di_voce(std::string_view riga, std::size_t n) {
    return campo(riga, k::kTipo.prime(n));
}

std::string_view km_di_voce(std::string_view riga) {
    const bool time = tipo_di_voce(riga) == tipo_errore::kTime;
    return campo(riga, (time ? k::kKmTime : k::kKm).prime(4));
}

} // namespace volpe
