/*
 * Turns classification text into list items and puts saved rows in order. On load,
 * `voci_cla_banda` makes each non-empty line a list item through `voce_intestazione` or
 * `voce_classifica`. On save, `ordine_classifica` keys each station row plus one trailing empty
 * row, and passes the keys to `ordine_con_una_cambiata` or to `ordine_per_scambi`.
 * `ordina_classifica` then takes rows in that order and cuts each with `riga_salvata`.
 */
#include "contest/classification_rows.h"

#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/classification_order.h"

#include <optional>

namespace volpe {

std::string voce_classifica(std::string_view riga, int k) {
    return cut(riga, kLunghezzaRigaCla) + "   " + std::to_string(k);
}

std::string voce_intestazione(std::string_view riga) {
    // The full header replaces the row only when the row is exactly the cut length and a strict
    // prefix of it; anything else is shown unchanged.
    const bool tagliata = riga.size() == kLunghezzaRigaCla && intestazione_cla.size() > riga.size() &&
                          intestazione_cla.starts_with(riga);
    return std::string(tagliata ? intestazione_cla : riga);
}

std::vector<std::string> voci_cla_banda(std::string_view contenuto) {
    std::vector<std::string> voci;
    for (std::string_view riga : split_line_views(contenuto)) {
        if (riga.empty())
            continue;
        // The first non-empty line is treated as the header whatever it holds, so stations are
        // numbered 1, 2, … from `voci.size()`.
        voci.push_back(voci.empty() ? voce_intestazione(riga)
                                    : voce_classifica(riga, static_cast<int>(voci.size())));
    }
    return voci;
}

bool intestazione_valida(std::string_view riga) {
    return campo(riga, kColonnaMarcaIntestazioneCla) == kMarcaIntestazioneCla;
}

std::string_view riga_salvata(std::string_view riga, std::size_t k) {
    // A row shorter than the limit is returned whole.
    return riga.substr(0, k == 0 ? kLunghezzaRigaCla : kLunghezzaRigaConTotale);
}

std::vector<std::size_t> ordine_classifica(const std::vector<std::string>& righe,
                                           std::optional<std::size_t> cambiata) {
    if (righe.empty())
        return {};
    // The station rows and the empty row after them, as the procedure sorts them (the header stays first);
    // each row's key read from its first 122 characters, what the save keeps of it.
    const std::size_t m = righe.size();
    std::vector<double> chiave(m);
    for (std::size_t t = 0; t + 1 < m; ++t)
        chiave[t] = km_finali_di_riga(std::string_view(righe[t + 1]).substr(0, kLunghezzaRigaCla));
    // The key of row t + 1 sits at t, and the last key is the trailing empty row's: with m = 3,
    // keys are rows 1, 2, then empty.
    chiave[m - 1] = km_finali_di_riga({});
    std::optional<std::vector<std::size_t>> ordine;
    // Row index 0 or one out of range, like a `nullopt` from disorder, falls back to the full
    // sort.
    if (cambiata && *cambiata >= 1 && *cambiata < m)
        ordine = ordine_con_una_cambiata(chiave, *cambiata - 1);
    if (!ordine)
        ordine = ordine_per_scambi(chiave);
    std::vector<std::size_t> out;
    out.reserve(m);
    if (!righe[0].empty())
        out.push_back(0);
    for (std::size_t t : *ordine)
        if (t + 1 < m && !righe[t + 1].empty())
            out.push_back(t + 1);
    return out;
}

std::vector<std::string> ordina_classifica(std::vector<std::string> righe,
                                           std::optional<std::size_t> cambiata) {
    const std::vector<std::size_t> ordine = ordine_classifica(righe, cambiata);
    std::vector<std::string> out;
    out.reserve(ordine.size());
    for (const std::size_t k : ordine) {
        std::string& r = righe[k];
        // Resizes to min(size, limit); each index occurs once, so no row is moved twice.
        r.resize(riga_salvata(r, k).size());
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace volpe
