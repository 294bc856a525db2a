/*
 * Turns the sorted rows of `lista_call_unici` into presence rows, one for each run of equal calls,
 * and can reorder those rows by how many presences they have.
 */
#include "check/unique/unique_call_presences.h"

#include <algorithm>

namespace volpe {

std::vector<RigaPresenze> righe_presenze(const std::vector<RigaLocatoreUnico>& lista) {
    std::vector<RigaPresenze> out;
    int conta = 1;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        // A row followed by one with the same call only raises the count. The run is emitted at
        // its last row, so calls A, A, B give (A, 2) and (B, 1). An empty list gives no rows.
        if (i + 1 < lista.size() && lista[i].call == lista[i + 1].call) {
            ++conta;
            continue;
        }
        out.push_back(RigaPresenze{lista[i].locatore, lista[i].call, conta});
        conta = 1;
    }
    return out;
}

std::vector<RigaPresenze> ordina_unici_per_presenze(const std::vector<RigaLocatoreUnico>& lista) {
    std::vector<RigaPresenze> out = righe_presenze(lista);
    // A stable sort keeps runs with equal counts in list order.
    std::stable_sort(out.begin(), out.end(),
                     [](const RigaPresenze& a, const RigaPresenze& b) { return a.presenze > b.presenze; });
    return out;
}

} // namespace volpe
