#pragma once
// The unique-call stage over the console: the console fixture, the station driver with a stand-in of the
// error checks that counts the starts of the report check, the not-in-log stage, the searches and the
// unique-call engine, and a contest written for the station IQ1AAA in JN45AB of category 1A.

#include "check/console/catena_controlli.h"
#include "check/locator/locator_checks.h"
#include "check/not_in_log/not_in_log_checks.h"
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/station_driver.h"
#include "check/search/qso_search.h"
#include "check/unique/unique_checks.h"
#include "common/text.h"
#include "contest/store_formats.h"
#include "support/checks_stand_in.h"
#include "support/station_row.h"

#include <memory>
#include <string>
#include <vector>

namespace volpe::test {

// Counts the starts of the report check.
struct ChecksCounting : test::ChecksStandIn {
    void cek_rst_Click(StationRun&) override { ++controlli_rst; }
    int controlli_rst = 0;
};

struct QsoU {
    std::string titolare;
    std::string call;
    std::string locatore = "JN45AB";
};

// The unique-call stage with what it works beside over a fixture's console: the station driver, with `checks`
// standing in for the stages it does not build, the locator stage, the searches and the not-in-log stage. A
// fixture lists it after `ConsoleFixture`, so the engines go before the console they hold parts of.
template <class Checks> struct CatenaUnici {
    void costruisci(ConsoleFixture& f) {
        checks.console = f.console.get();
        driver = std::make_unique<StationDriver>(parti_driver(*f.console), f.screen, f.dialogs, checks,
                                                 checks, rinvio_locatori, checks);
        locatori = std::make_unique<LocatorChecks>(parti_locatori(*f.console), *driver, f.screen, f.dialogs);
        rinvio_locatori.checks = locatori.get();
        ricerche = std::make_unique<QsoSearch>(parti_ricerche(*f.console), *driver, province, f.screen,
                                               f.dialogs, f.beeper);
        notlog = std::make_unique<NotInLogChecks>(parti_notlog(*f.console), *driver, *ricerche, f.screen,
                                                  f.dialogs);
        engine = std::make_unique<UniqueChecks>(parti_unici(*f.console), *driver, f.screen, f.dialogs,
                                                *notlog, *ricerche);
    }
    Checks checks;
    test::LocatorStepLater rinvio_locatori;
    std::unique_ptr<StationDriver> driver;
    std::unique_ptr<LocatorChecks> locatori;
    test::ProvinceStandIn province;
    std::unique_ptr<QsoSearch> ricerche;
    std::unique_ptr<NotInLogChecks> notlog;
    std::unique_ptr<UniqueChecks> engine;
};

// The station IQ1AAA in JN45AB of category 1A, under check.
struct UniqueChecksFixture : ConsoleFixture, CatenaUnici<ChecksCounting> {
    UniqueChecksFixture() {
        costruisci(*this);
        console->classifica().scegli(percorso_classifica(paths, "1A")->string());
        // Its check in progress, as the driver's start leaves it.
        driver->run().stazione.prendi(riga_da_prendere("IQ1AAA", "JN45AB"), {});
    }
    void contest(const std::vector<QsoU>& qso, const std::vector<std::string>& stazioni = {"IQ1AAA"}) {
        std::vector<std::string> lib, tot, part;
        for (const QsoU& q : qso) {
            const QsoLibreria l{q.call, q.locatore, 123, "MI"};
            lib.push_back(*tracciato_lib_banda(fit(q.titolare, 12), l));
            tot.push_back(*tracciato_libreria_totale(fit(q.titolare, 12), "1A", l));
        }
        for (const std::string& s : stazioni)
            part.push_back(tracciato_partecipante(fit(s, 12), "JN45AB", "1A", "144M", "MI"));
        write_crlf(store_paths(paths, "1A").lib_banda, lib);
        write_crlf(store_paths(paths, "1A").libreria_ita_est, tot);
        write_crlf(store_paths(paths, "1A").libreria_totale, tot);
        write_crlf(store_paths(paths, "1A").partecipanti_ita, part);
        ReferenceArchives archivi = console->archivi().dati();
        archivi.archivio_caricato = true;
        archivi.dati_caricati = true;
        console->archivi().sostituisci_dati(std::move(archivi));
    }
    void avvia() {
        snapshot.aggiorna();
        snapshot.libreria_ita_est().aggiorna();
        snapshot.libreria_totale().aggiorna();
        libs = StationLibraries(snapshot, "IQ1AAA");
        StationRun run = con_librerie(driver->run(), libs, snapshot);
        engine->unici_Click(run);
    }
    StoreSnapshot snapshot{paths};
    StationLibraries libs;
};

// Every partner of IQ1AAA logged it back, so the not-in-log check lists nothing.
inline std::vector<QsoU> senza_unici() {
    std::vector<QsoU> q{{"IQ1AAA", "IQ2BBB"}};
    for (int i = 0; i < 5; ++i)
        q.push_back({"IQ9O" + std::to_string(i), "IQ2BBB"});
    q.push_back({"IQ2BBB", "IQ1AAA"});
    return q;
}

// `senza_unici` with one QSO more of IQ1AAA, logged second: with `lavorato` off the station list, that QSO's
// call is IQ1AAA's one unique call.
inline std::vector<QsoU> con_un_qso_in_piu(QsoU lavorato) {
    auto q = senza_unici();
    q.insert(q.begin() + 1, std::move(lavorato));
    return q;
}

} // namespace volpe::test
