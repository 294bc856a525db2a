#pragma once
// Lines of the contest files that the step-6 tests build: a classification row, a category pool line, an
// error-list entry.

#include "common/text.h"
#include "support/station_row.h"

#include <string>
#include <string_view>

namespace volpe::test {

// A classification row of 122 characters as the check console leaves it: the call, its final km at 105-114.
inline std::string riga_cla(std::string_view call, double finale) {
    return RigaStazione(call)
        .locatore("JN45AA")
        .provincia("MI")
        .antenna("YAGI")
        .parte_b(" 100 10  100    IZ1XXX     300")
        .dichiarati(" 5000")
        .finale(num_text(finale))
        .percentuale(0);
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
