#include "contest/classification_rows.h"

#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/classification_order.h"

#include <optional>

namespace volpe {

std::string voce_classifica(std::string_view riga, int k) {
    return cut(riga, kLunghezzaRigaCla) + "   " + std::to_string(k);
}

bool intestazione_valida(std::string_view riga) {
    return campo(riga, kColonnaMarcaIntestazioneCla) == kMarcaIntestazioneCla;
}

std::vector<std::string> ordina_classifica(std::vector<std::string> righe,
                                           std::optional<std::size_t> cambiata) {
    if (righe.empty())
        return {};
    for (std::string& r : righe)
        if (r.size() > kLunghezzaRigaCla)
            r.resize(kLunghezzaRigaCla);
    // The station rows and the empty row after them, as the procedure sorts them (the header stays first).
    righe.emplace_back();
    const std::size_t m = righe.size() - 1;
    std::vector<double> chiave(m);
    for (std::size_t t = 0; t < m; ++t)
        chiave[t] = km_finali_di_riga(righe[t + 1]);
    std::optional<std::vector<std::size_t>> ordine;
    if (cambiata && *cambiata >= 1 && *cambiata < m)
        ordine = ordine_con_una_cambiata(chiave, *cambiata - 1);
    if (!ordine)
        ordine = ordine_per_scambi(chiave);
    std::vector<std::string> out;
    out.reserve(righe.size());
    if (!righe[0].empty())
        out.push_back(std::move(righe[0]));
    for (std::size_t t : *ordine)
        if (!righe[t + 1].empty())
            out.push_back(std::move(righe[t + 1]));
    return out;
}

} // namespace volpe
