// The road of a generated contest through the report and province steps of the console: the logs, some with
// a wrong serial number, report or province logged for one QSO, are filed by the intake; then every station
// of both categories is taken in hand past its unique calls, its report check run with "RST + NUM" ticked,
// every report row and then every province row booked. Each planted fault is booked once, on the faulty
// station only, with the partner and the QSO's km; no other entry is written; each station's row shows its
// errors and km lost, and its list ends with one score block.
#include "app/contest_tree.h"
#include "check/console/catena_controlli.h"
#include "check/console/error_checks.h"
#include "check/exchange/exchange_checks.h"
#include "check/locator/locator_checks.h"
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/error_list.h"
#include "check/run/station_driver.h"
#include "check/search/qso_search.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"
#include "contest/error_list_path.h"
#include "contest/store_formats.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/checks_stand_in.h"
#include "support/contest_generator.h"
#include "support/edi_builder.h"
#include "support/generated_contest.h"

#include <gtest/gtest.h>

#include "support/run_dato.h"
#include <map>
#include <set>
#include <tuple>

namespace volpe::test {
namespace {

using namespace ctl::check;

// station, partner, error type word, km
using Voce = std::tuple<std::string, std::string, std::string, std::string>;

TEST(ExchangeConsoleRoad, EveryPlantedFaultBookedOnceOnTheFaultyStation) {
    ConsoleFixture f;
    crea_albero(f.paths);
    ContestPlan plan =
        ready_plan(43, 30, 20, 0.5,
                   {LogFault::WrongSerialLogged, LogFault::WrongReportLogged, LogFault::WrongProvinceLogged});
    const ContestGenerator gen(plan);
    write_lines_atomic(f.paths.in_field_day(names::kDataContest), gen.datacontest_lines());
    gen.write(f.paths.da_inserire());
    AutoDialogs intake;
    const BatchIntake b = intake_folder(f.paths, intake);
    ASSERT_EQ(b.filed, static_cast<int>(gen.logs().size()));

    std::set<std::pair<std::string, std::string>> attesi; // station, partner
    for (const GeneratedLog& l : gen.logs())
        if (l.fault != LogFault::None)
            attesi.insert({l.call, l.check_call});
    ASSERT_GE(attesi.size(), 10u);

    AutoDialogs dialogs;
    f.nuova_console();
    ReferenceArchives archivi = f.console->archivi().dati();
    archivi.archivio_caricato = 1;
    archivi.dati_caricati = 1;
    f.console->archivi().sostituisci_dati(std::move(archivi));
    test::ChecksStandIn unici;
    test::ErrorStepLater rinvio;
    test::LocatorStepLater rinvio_locatori;
    test::ExchangeStepLater rinvio_scambi;
    unici.console = f.console.get();
    StationDriver driver(parti_driver(*f.console), f.screen, dialogs, rinvio, unici, rinvio_locatori,
                         rinvio_scambi);
    LocatorChecks locatori(parti_locatori(*f.console), driver, f.screen, dialogs);
    rinvio_locatori.checks = &locatori;
    ExchangeChecks scambi(parti_scambi(*f.console), driver, f.screen, dialogs);
    QsoSearch ricerche(parti_ricerche(*f.console), driver, scambi, f.screen, dialogs, f.beeper);
    ErrorChecks controlli(parti_errori(*f.console), f.screen, dialogs, driver, &scambi);
    rinvio.checks = &controlli;
    rinvio_scambi.checks = &scambi;
    scambi.Check_RST_NUM_Click(true);

    std::set<std::pair<std::string, std::string>> prenotati;
    for (std::string_view cat : {"1A", "2A"}) {
        cat == "1A" ? f.console->Option1_Click() : f.console->Option2_Click();
        // The confirmation sorts the classification: each station is found by its call.
        std::vector<std::string> calls;
        for (std::size_t k = 1; k < f.console->classifica().righe().size(); ++k)
            calls.push_back(rtrim(mid(f.console->classifica().righe()[k], 1, 12)));
        for (const std::string& call : calls) {
            std::size_t k = 1;
            while (k < f.console->classifica().righe().size() &&
                   rtrim(mid(f.console->classifica().righe()[k], 1, 12)) != call)
                ++k;
            ASSERT_LT(k, f.console->classifica().righe().size()) << call;
            StazioneInEsame& st = driver.run().stazione;
            st.scegli_riga(static_cast<int>(k), f.console->classifica().righe()[k]);
            st.prendi(f.console->classifica().righe()[k], {});
            st.termina_unici();
            driver.snapshot().aggiorna();
            StationRun r = driver.run();
            scambi.cek_rst_Click(r);
            for (int giro = 0; giro < 10 && !driver.lista_err_orario().rapporti().empty(); ++giro) {
                prenotati.insert({call, driver.lista_err_orario().rapporti()[0].partner});
                f.console->comandi().seleziona(Lista_err_orario, 0);
                controlli.conf_err_RST_Click(test::dato(driver.run()));
            }
            for (int giro = 0; giro < 10 && !scambi.righe_provincia().empty(); ++giro) {
                prenotati.insert({call, scambi.righe_provincia()[0].partner});
                f.console->comandi().seleziona(Lista_err_prov, 0);
                controlli.conf_err_PRO_Click(test::dato(driver.run()));
            }
            EXPECT_TRUE(driver.lista_err_orario().rapporti().empty()) << call;
            EXPECT_TRUE(scambi.righe_provincia().empty()) << call;
        }
    }
    EXPECT_EQ(prenotati, attesi);
    // Each station's row shows its one booked error with the km it lost, or none.
    std::map<std::string, std::string> righe;
    for (std::string_view cat : {"1A", "2A"}) {
        cat == "1A" ? f.console->Option1_Click() : f.console->Option2_Click();
        for (std::size_t k = 1; k < f.console->classifica().righe().size(); ++k)
            righe[rtrim(mid(f.console->classifica().righe()[k], 1, 12))] = f.console->classifica().righe()[k];
    }
    // The entries written: one per fault, on the faulty station's list.
    for (const GeneratedLog& l : gen.logs()) {
        const auto lista = read_lines(percorso_lista_errori(f.paths, l.categoria, l.call));
        int voci = 0;
        for (const std::string& riga : lista)
            if (riga.find("errore num ric.") != std::string::npos ||
                riga.find("errore Prov.ric") != std::string::npos) {
                ++voci;
                EXPECT_EQ(rtrim(mid(riga, 8, 12)), l.check_call) << l.call;
            }
        EXPECT_EQ(voci, l.fault == LogFault::None ? 0 : 1) << l.call << " " << fault_name(l.fault);
        ASSERT_EQ(righe.count(l.call), 1u) << l.call;
        const std::string& r = righe[l.call];
        EXPECT_EQ(val(mid(r, 92, 5)), l.fault == LogFault::None ? 0 : 1) << r;
        EXPECT_EQ(val(mid(r, 97, 8)) > 0, l.fault != LogFault::None) << r;
    }
}

} // namespace
} // namespace volpe::test
