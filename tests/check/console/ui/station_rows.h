#pragma once
// Rows the console's window tests write: a 1A station row of the classification and a band-library line, and
// the two stations of 1A those tests check.

#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/store_formats.h"
#include "support/station_row.h"
#include "support/temp_dir.h"

#include <string>
#include <string_view>

namespace volpe::test {

// A station row of 122 characters: call, its locator, 10 QSOs, 500 km claimed, the final score given.
inline std::string riga_console(std::string_view call, std::string_view finale,
                                std::string_view locatore = "JN45AB") {
    return RigaStazione(call).locatore(locatore).qso(" 10 ").dichiarati(" 500").finale(finale).percentuale(0);
}

// A band-library line: `titolare` worked `call` in `loc`.
inline std::string lib_console(std::string_view titolare, std::string_view call, std::string_view loc) {
    return *tracciato_lib_banda(fit(titolare, 12), QsoLibreria{call, loc, 100, "MI"});
}

// The same QSO as the Italian library holds it, for a titolare of 1A.
inline std::string tot_console(std::string_view titolare, std::string_view call, std::string_view loc) {
    return *tracciato_libreria_totale(fit(titolare, 12), "1A", QsoLibreria{call, loc, 100, "MI"});
}

// `primo` (QZ1AA unless named, in JN45AB) and QZ1BB (in JN45AC) in the 1A classification; `primo` logged
// QZ2BB in JN45AB, QZ1BB in JN45AC (a tie on the first station's one locator doubt), in the band library and
// in the category pool, where the time check takes each station's contest duration.
inline void scrivi_due_stazioni(const ContestPaths& paths, std::string_view primo = "QZ1AA") {
    write_crlf(*percorso_classifica(paths, "1A"), {std::string(intestazione_cla), riga_console(primo, " 700"),
                                                   riga_console("QZ1BB", " 500", "JN45AC")});
    write_crlf(store_paths(paths, "1A").lib_banda,
               {lib_console(primo, "QZ2BB", "JN45AB"), lib_console("QZ1BB", "QZ2BB", "JN45AC")});
    write_crlf(
        store_paths(paths, "1A").somma_qso,
        {tracciato_somma_qso("240601;1200;QZ2BB;1;59;001;59;001;MI;JN45AB;100;;;;", "JN45AB", fit(primo, 12)),
         tracciato_somma_qso("240601;1300;QZ2BB;1;59;002;59;002;MI;JN45AC;100;;;;", "JN45AC",
                             fit("QZ1BB", 12))});
}

} // namespace volpe::test
