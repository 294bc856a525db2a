#pragma once
// The console with the report and province steps, the searches and the views over the recording fakes, and
// the stores of a small contest written by hand: the station QZ1ABC of 1A and its partners.

#include "check/console/catena_controlli.h"
#include "check/console/error_views.h"
#include "check/exchange/exchange_checks.h"
#include "check/exchange/exchange_fixture.h"
#include "check/locator/locator_checks.h"
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/station_driver.h"
#include "check/search/qso_search.h"
#include "contest/store_formats.h"
#include "support/checks_stand_in.h"

namespace volpe::test {

// The checks of the chain around the two steps: the confirmation is counted, the two steps are ours.
struct Catena : test::ChecksStandIn {
    ExchangeChecks* scambi = nullptr;
    int conferme = 0;
    void cek_rst_Click(StationRun& run) override { scambi->cek_rst_Click(run); }
    void Cek_pro_Click(StationRun& run) override { scambi->Cek_pro_Click(run); }
    void aggiorna_punt_class_Click(StationRun&) override { ++conferme; }
    std::size_t n_province_da_decidere() const override { return scambi->n_province_da_decidere(); }
};

struct ScambiFixture : ConsoleFixture {
    ScambiFixture() {
        console->classifica().scegli(percorso_classifica(paths, "1A")->string());
        // Its check in progress, past the unique-call stage.
        StazioneInEsame& st = driver.run().stazione;
        st.prendi(riga_stazione("QZ1ABC", "500"), {});
        st.termina_unici();
        scambi.Check_RST_NUM_Click(false);
        catena.scambi = &scambi;
        catena.console = console.get();
        rinvio_locatori.checks = &locatori;
    }
    // Writes the 1A pool (and an empty 2A pool) and the station list, then takes them in.
    void stores(const Pool& pool_1a, const std::vector<std::string>& lista) {
        write_crlf(store_paths(paths, "1A").somma_qso, pool_1a.righe);
        write_crlf(store_paths(paths, "1A").somma_qso_tutti, pool_1a.tutti);
        write_crlf(store_paths(paths, "1A").partecipanti_ita, lista);
        if (!pool_1a.doppi.empty())
            write_crlf(store_paths(paths, "1A").qso_doppi, pool_1a.doppi);
        driver.snapshot().aggiorna();
    }
    StationRun run() { return con_librerie(driver.run(), librerie, driver.snapshot()); }

    Catena catena;
    LocatorStepLater rinvio_locatori;
    StationDriver driver{parti_driver(*console), screen, dialogs, catena, catena, rinvio_locatori, catena};
    LocatorChecks locatori{parti_locatori(*console), driver, screen, dialogs};
    ExchangeChecks scambi{parti_scambi(*console), driver, screen, dialogs};
    QsoSearch ricerche{parti_ricerche(*console), driver, scambi, screen, dialogs, beeper};
    ErrorViews viste{parti_viste(*console), driver, ricerche, scambi, screen, dialogs};
    StationLibraries librerie;
};

inline std::string partecipante(std::string_view call, std::string_view provincia,
                                std::string_view cat = "1A") {
    return tracciato_partecipante(fit(call, 12), "JN45AA", cat, "144", provincia);
}

// The station QZ1ABC and its partners QZ2XY (MI) and QZ3ZZ/P (CO): what each logged is given per case.
inline Pool due_qso(std::string num_da_qz2, std::string scambio_da_qz3, std::string rst_da_qz2 = "59") {
    Pool p;
    p.add(Qso{.titolare = "QZ1ABC",
              .call = "QZ2XY",
              .rst_ricevuto = std::move(rst_da_qz2),
              .num_ricevuto = std::move(num_da_qz2),
              .scambio = "MI",
              .km = "210"});
    p.add(Qso{.titolare = "QZ1ABC",
              .call = "QZ3ZZ/P",
              .num_ricevuto = "002",
              .scambio = std::move(scambio_da_qz3),
              .km = "345"});
    p.add(Qso{.titolare = "QZ2XY",
              .call = "QZ1ABC",
              .rst_inviato = "57",
              .num_inviato = "001",
              .num_ricevuto = "001"});
    p.add(Qso{.titolare = "QZ3ZZ/P", .call = "QZ1ABC", .num_inviato = "002", .num_ricevuto = "002"});
    return p;
}

inline const std::vector<std::string> kLista = {partecipante("QZ1ABC", "VA"), partecipante("QZ2XY", "MI"),
                                                partecipante("QZ3ZZ/P", "CO", "2A")};

} // namespace volpe::test
