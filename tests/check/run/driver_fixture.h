#pragma once
// The station driver over the console fixture with its locator stage and the stand-in for the later checks:
// a category 1A of station rows written for the test, their error lists, the band library and the station
// list, and the click on a station row.

#include "check/console/catena_controlli.h"
#include "check/locator/locator_checks.h"
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/console_messages.h"
#include "check/run/station_driver.h"
#include "check/run/station_messages.h"
#include "common/call_rule.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "support/checks_stand_in.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"
#include "support/station_row.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace volpe::test {

// The items a list shows after the recorded changes.
inline std::vector<std::string> voci(const RecordingScreen& screen, std::string_view lista) {
    std::vector<std::string> out;
    for (const ControlChange& c : screen.changes()) {
        if (c.control != lista)
            continue;
        if (c.kind == ControlChange::Kind::ListClear)
            out.clear();
        else if (c.kind == ControlChange::Kind::ListAdd)
            out.push_back(c.text);
    }
    return out;
}

// A filed station's row: call, QSO count at 53-56, claimed km at 82-91, checked figures at 92-104.
inline test::RigaStazione stazione(std::string_view call, int qso, bool controllata = false) {
    test::RigaStazione r(call);
    r.locatore("JN45AB").provincia("MI").qso(num_text(qso)).dichiarati(" 500");
    if (controllata)
        r.esito(" 1    30     ");
    return r.finale(" 500").percentuale(0);
}

inline std::string riga(std::string_view call, int qso, bool controllata = false) {
    return stazione(call, qso, controllata);
}

// A QSO of the band library: the station that logged it, the call worked, its locator and points.
struct QsoBanda {
    std::string titolare;
    std::string call;
    std::string locatore;
    double punti = 100;
};

// The console fixture with the call book taken as loaded and the station driver over the console with its
// locator stage, its later checks the stand-in or the ones given.
struct DriverFixture : ConsoleFixture {
    explicit DriverFixture(test::ChecksStandIn* poi = nullptr) {
        ReferenceArchives archivi = console->archivi().dati();
        archivi.archivio_caricato = 1;
        archivi.dati_caricati = 1;
        archivi.book_letto = true;
        console->archivi().sostituisci_dati(std::move(archivi));
        test::ChecksStandIn& c = poi ? *poi : checks;
        c.console = console.get();
        driver = std::make_unique<StationDriver>(parti_driver(*console), screen, dialogs, c, c,
                                                 rinvio_locatori, c);
        locatori = std::make_unique<LocatorChecks>(parti_locatori(*console), *driver, screen, dialogs);
        rinvio_locatori.checks = locatori.get();
    }

    // The 1A classification of `righe` loaded into the console, with the category pool a filing leaves: one
    // QSO line of each station that has QSOs.
    void classifica(const std::vector<std::string>& righe) {
        std::vector<std::string> tutte{std::string(intestazione_cla)};
        tutte.insert(tutte.end(), righe.begin(), righe.end());
        write_crlf(*percorso_classifica(paths, "1A"), tutte);
        righe_classifica_ = righe;
        std::vector<std::string> pool;
        for (const std::string& r : righe)
            if (qso_di_riga(r) > 0)
                pool.push_back(tracciato_somma_qso("240601;1200;QZ9POOL;1;59;001;59;001;MI;JN45AB;100;;;;",
                                                   "JN45AB", fit(call_di_riga(r), 12)));
        write_crlf(store_paths(paths, "1A").somma_qso, pool);
        console->Option1_Click();
    }
    std::filesystem::path lista(std::string_view call) const {
        return paths.categoria("1A") / (call_in_file_name(call) + " Lista errori.err");
    }
    // An error list of `n` lines; the lines in `douple` hold the undeclared-duplicate mark.
    void lista_errori(std::string_view call, int n, std::vector<int> douple = {}) {
        std::vector<std::string> r;
        for (int i = 1; i <= n; ++i)
            r.push_back("riga " + std::to_string(i));
        for (int d : douple)
            r[static_cast<std::size_t>(d - 1)] += " douple no decl";
        write_crlf(lista(call), r);
    }
    void libreria(const std::vector<QsoBanda>& qso) {
        std::vector<std::string> r;
        for (const QsoBanda& q : qso)
            r.push_back(
                *tracciato_lib_banda(fit(q.titolare, 12), QsoLibreria{q.call, q.locatore, q.punti, "MI"}));
        write_crlf(store_paths(paths, "1A").lib_banda, r);
    }
    // The station list: the lines given (stations of another category, calls a look-up finds) and, as filing
    // writes it, the line of each station of the 1A classification that they leave out.
    void partecipanti(const std::vector<std::string>& righe) {
        std::vector<std::string> tutte = righe;
        for (const std::string& r : righe_classifica_) {
            const std::string call = fit(call_di_riga(r), 12);
            const bool elencata = std::any_of(righe.begin(), righe.end(), [&](const std::string& l) {
                return l.starts_with(call) && campo(l, colonne_partecipante::kCategoria) == "1A";
            });
            if (!elencata)
                tutte.push_back(
                    tracciato_partecipante(call, campo(r, colonne_cla::kLocatore), "1A", "144M", "MI"));
        }
        write_crlf(store_paths(paths, "1A").partecipanti_ita, tutte);
    }
    void click(int indice) { console->comandi().click_lista(ctl::check::listacall_banda, indice); }

    // The rows of the classification written last.
    std::vector<std::string> righe_classifica_;
    test::ChecksStandIn checks;
    test::LocatorStepLater rinvio_locatori;
    std::unique_ptr<StationDriver> driver;
    std::unique_ptr<LocatorChecks> locatori;
};

// The question that starts the check of `call`.
inline std::string inizio(std::string_view call) {
    return msg_stazione::domanda_inizio(call);
}

// The stand-in ends each station saved as not checked, with its message.
inline void attendi_fine_stazione(ScriptedDialogs& d) {
    d.expect_message(std::string(msg_console::kPunteggioAzzerato));
}

} // namespace volpe::test
