// The road of a generated contest through the station check: the logs are filed by the intake, then every
// station of both categories is taken through "1°Vuoto" and "prossimo", each doubt accepted, with a stand-in
// of the later checks that ends each station with no further error. Each station's doubts are exactly the
// faults injected into its log, every filed station ends once in its classification, checked, the file
// sorted, and the stores and error lists are byte for byte what the intake wrote.
#include "check/console/catena_controlli.h"
#include "check/locator/locator_checks.h"
#include "check/run/check_console.h"
#include "check/run/console_fakes.h"
#include "check/run/station_driver.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/checks_stand_in.h"
#include "support/contest_choice.h"
#include "support/contest_generator.h"
#include "support/generated_contest.h"
#include "support/recording_screen.h"
#include "support/road_census.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

// The later checks found nothing: the station is saved with its rebuilt row, checked.
struct NoFurtherError : test::ChecksStandIn {
    // The driver calls this in place of the later checks; scelta_nuova followed by ordina_Click
    // closes the station, so it is no longer in progress when the loop asserts that.
    void unici_Click(StationRun& run) override {
        run.stazione.scelta_nuova();
        console->ordina_Click();
    }
};

std::map<fs::path, std::string> contenuti(const ContestPaths& paths) {
    std::map<fs::path, std::string> out;
    for (std::string_view cat : {"1A", "2A"}) {
        const StorePaths s = store_paths(paths, cat);
        for (const fs::path& f : {s.lib_banda, s.somma_qso, s.slx, s.somma_qso_tutti, s.partecipanti_ita,
                                  s.partecipanti_tot, s.libreria_totale})
            out[f] = try_read_bytes(f).value_or("<none>");
        for (const auto& e : fs::directory_iterator(paths.categoria(cat)))
            if (e.path().string().ends_with(".err"))
                out[e.path()] = read_bytes(e.path());
    }
    return out;
}

using Dubbio = std::pair<std::string, std::string>; // worked call, logged locator

TEST(StationRoad, EveryStationOfBothCategoriesThroughFirstEmptyAndNext) {
    TempDir dir;
    ContestPaths paths(dir.path());
    ContestPlan plan = ready_plan(29, 40, 30, 0.3, {LogFault::WrongLocatorLogged, LogFault::WrongCallLogged});
    const ContestGenerator gen(plan);
    // An empty program_ended means the intake did not stop the program.
    const BatchIntake b = file_generated_contest(paths, gen);
    ASSERT_FALSE(b.program_ended.has_value());

    // For each filed log given a wrong logged locator, the doubt its station should raise: the
    // checked call and the locator written.
    std::map<std::string, std::set<Dubbio>> attesi;
    int filed = 0;
    for (const GeneratedLog& l : gen.logs()) {
        if (l.expected != Outcome::Filed)
            continue;
        ++filed;
        if (l.fault == LogFault::WrongLocatorLogged)
            attesi[l.call].insert({l.check_call, l.check_locator});
    }
    ASSERT_EQ(b.filed, filed);
    // More than three faulty stations keep the final comparison from passing on empty maps.
    ASSERT_GT(attesi.size(), 3u);
    // Taken before any check, to prove below that checking rewrites none of these files.
    const auto prima = contenuti(paths);

    ContestSettings impostazioni;
    choose_contest(impostazioni, plan);
    std::map<std::string, std::set<Dubbio>> trovati;
    int righe_stazioni = 0;
    for (std::string_view cat : {"1A", "2A"}) {
        ReloadFlags ricarica;
        CategoryColours colori;
        RecordingScreen screen;
        AutoDialogs dialogs;
        // Each "considerare valido" question is answered Yes, so every doubt is accepted.
        dialogs.answer_questions("considerare valido", Answer::Yes);
        dialogs.keep_prompts(true);
        FakeConsoleHost host;
        CountingBeeper beeper;
        CheckConsole console(ConsoleContext{paths, impostazioni, "0.3.9", ricarica, colori}, screen, dialogs,
                             host, beeper);
        ReferenceArchives archivi = console.archivi().dati();
        // Both flags are set so the console treats the reference archives as loaded.
        archivi.archivio_caricato = 1;
        archivi.dati_caricati = 1;
        console.archivi().sostituisci_dati(std::move(archivi));
        NoFurtherError checks;
        test::LocatorStepLater rinvio_locatori;
        checks.console = &console;
        StationDriver driver(parti_driver(console), screen, dialogs, checks, checks, rinvio_locatori, checks);
        LocatorChecks locatori(parti_locatori(console), driver, screen, dialogs);
        // Linked only after LocatorChecks exists, because LocatorChecks needs the driver, and the
        // driver needs this step.
        rinvio_locatori.checks = &locatori;
        cat == "1A" ? console.Option1_Click() : console.Option2_Click();
        // Minus one for the header row.
        const int stazioni = static_cast<int>(console.classifica().righe().size()) - 1;
        righe_stazioni += stazioni;
        driver.primo_dacontrollare_Click();
        // One turn more than the stations, so the last prossimo runs after the final station and
        // brings the completion prompt checked below.
        for (int giro = 0; giro <= stazioni; ++giro) {
            if (console.in_esame().in_corso()) {
                const std::string call = console.in_esame().call_in_esame();
                // The doubts are recorded before they are accepted, because accepting empties the
                // list.
                for (const QsoDellaStazione& d : locatori.lista_dubbi().righe())
                    trovati[call].insert({d.call_lavorato(), d.locatore});
                // The 100-press bound ends the loop even if a press leaves the list as it was.
                for (int k = 0; k < 100 && !locatori.lista_dubbi().empty(); ++k)
                    locatori.QSO_ok_Click();
            }
            ASSERT_EQ(console.in_esame().in_corso(), 0) << console.in_esame().call_in_esame();
            driver.prossimo_Click();
        }
        EXPECT_NE(dialogs.prompts().back().text.find("completato"), std::string::npos);
        const auto righe = read_lines(*percorso_classifica(paths, cat));
        std::set<std::string> calls;
        // Row 0 is the header; each station row must be checked, appear once, and hold no more
        // final km than the row above it.
        for (std::size_t k = 1; k < righe.size(); ++k) {
            EXPECT_TRUE(riga_gia_controllata(righe[k])) << righe[k];
            EXPECT_TRUE(calls.insert(call_di_riga(righe[k])).second) << righe[k];
            if (k > 1) {
                EXPECT_GE(km_finali_di_riga(righe[k - 1]), km_finali_di_riga(righe[k]));
            }
        }
        EXPECT_EQ(static_cast<int>(calls.size()), stazioni);
    }
    // Across both categories, every filed log has exactly one classification row.
    EXPECT_EQ(righe_stazioni, filed);
    EXPECT_EQ(trovati, attesi);
    EXPECT_EQ(contenuti(paths), prima);
    const auto problemi = logs_not_accounted_for(paths, gen);
    EXPECT_TRUE(problemi.empty()) << joined(problemi);
}

} // namespace
} // namespace volpe::test
