#pragma once
// Lines of the contest files that the step-6 tests build: a classification row, a category pool line, an
// error list and an entry of one.

#include "common/km.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/error_list_entry.h"
#include "support/filed_stores.h"
#include "support/station_row.h"

#include <string>
#include <string_view>
#include <vector>

namespace volpe::test {

// A classification row of 122 characters of a station not yet checked, in JN45AA: the call, its claimed km
// (82-91) and, as filing writes them, the same km as its final km (105-114).
inline std::string riga_cla(std::string_view call, double finale) {
    return RigaStazione(call)
        .locatore("JN45AA")
        .provincia("MI")
        .antenna("YAGI")
        .parte_b(" 100 10  100    IZ1XXX     300")
        .dichiarati(" " + num_text(finale))
        .finale(num_text(finale))
        .percentuale(0);
}

// The row of a station checked with `errori` errors that cost `km_persi` km, as the check console writes it:
// its final km `finale`, its claimed km those and the km lost.
inline std::string riga_cla_controllata(std::string_view call, double finale, int errori, double km_persi) {
    return riga_classifica_nuova(riga_cla(call, finale + km_persi), errori, Km(km_persi), finale, 10, false);
}

// The error list of a station of 1A in JN45AA as the check writes it: the intake's header, then `voci`
// numbered from 1.
inline std::vector<std::string> lista_errori(std::string_view call, const std::vector<VoceErrore>& voci) {
    std::vector<std::string> out = intestazione_lista(call);
    int n = 0;
    for (const VoceErrore& v : voci)
        out.push_back(tracciato_errore(++n, v));
    return out;
}

// A line of the category pool: the QSO record, then the titolare's locator and call.
inline std::string linea_pool(std::string_view titolare, std::string_view worked, std::string_view scambio,
                              std::string_view km, std::string_view modo = "1", std::string_view rst = "59") {
    return "261214;0630;" + std::string(worked) + ";" + std::string(modo) + ";" + std::string(rst) + ";001;" +
           std::string(rst) + ";001;" + std::string(scambio) + ";JN61AA;" + std::string(km) + ";;;;JN45AA" +
           fit(titolare, 12);
}

// An error-list entry: partner call at 8-19, QSO number at 20-22, error type at 27-38, km at 69-72.
inline std::string voce_errore(std::string_view partner, std::string_view tipo, std::string_view km,
                               std::string_view numero = "007") {
    std::string l = "  001  " + fit(partner, 12) + fit(numero, 3) + "    " + fit(tipo, 12);
    l = fit(l, 68) + fit(km, 4);
    return l;
}

} // namespace volpe::test
