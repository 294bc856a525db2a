// The unique-call stage in the console: the check listing the entries, the forced call, the acceptance of a
// QSO and the end of the stage (the not-in-log check, then the report check).
#include "check/console/console_controls.h"
#include "check/console/console_fixture.h"
#include "check/console/station_driver.h"
#include "check/search/qso_search.h"
#include "check/unique/not_in_log_check.h"
#include "check/unique/unique_calls_engine.h"
#include "check/unique/unique_controls.h"
#include "check/unique/unique_messages.h"
#include "common/text.h"
#include "contest/store_formats.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

namespace c = ctl::check;

// Stands in for the error-check stages and counts each start of the report check, so tests can see
// when the unique stage hands over; the fixture passes it to the driver in two roles.
struct ChecksCounting : ChecksNotBuilt {
    void cek_rst_Click(StationRun&) override { ++controlli_rst; }
    int controlli_rst = 0;
};

// One library line: `owner` is the station whose log holds the QSO and `call` is the station it
// worked; `owner` is padded to 12 characters when written.
struct QsoU {
    std::string owner;
    std::string call;
    std::string locatore = "JN45AB";
};

// The station IQ1AAA in JN45AB of category 1A, under check.
struct UniqueEngineFixture : ConsoleFixture {
    // Builds the stages in dependency order: driver, then searches, then the not-in-log check
    // (which needs both), then the engine (which needs the not-in-log check), and only then hands
    // the engine the searches; the call under check is set both in the driver's station and in the
    // console state.
    UniqueEngineFixture() {
        driver = std::make_unique<StationDriver>(*console, screen, dialogs, checks, checks);
        ricerche = std::make_unique<QsoSearch>(*console, *driver, screen, dialogs, beeper);
        notlog = std::make_unique<NotInLogCheck>(*console, *driver, *ricerche, screen, dialogs);
        engine = std::make_unique<UniqueCallsEngine>(*console, *driver, screen, dialogs, *notlog);
        engine->usa_ricerche(*ricerche);
        console->stato().categoria = "1A";
        driver->stazione().call_in_esame = "IQ1AAA";
        driver->stazione().locatore_call_in_esame = "JN45AB";
        console->stato().call_in_esame = "IQ1AAA";
    }
    // Writes the band library, the total library and the station list of category 1A to disk, and
    // loads the same total lines and station list into the console's archives, so what is on disk
    // and what is in memory agree; every QSO gets 123 points and province MI.
    void contest(const std::vector<QsoU>& qso, const std::vector<std::string>& stazioni = {"IQ1AAA"}) {
        std::vector<std::string> lib, tot, part;
        for (const QsoU& q : qso) {
            const QsoLibreria l{q.call, q.locatore, 123, "MI"};
            lib.push_back(*tracciato_lib_banda(fit(q.owner, 12), l));
            tot.push_back(*tracciato_libreria_totale(fit(q.owner, 12), "1A", l));
        }
        for (const std::string& s : stazioni)
            part.push_back(tracciato_partecipante(fit(s, 12), "JN45AB", "1A", "144M", "MI"));
        write_crlf(store_paths(paths, "1A").lib_banda, lib);
        write_crlf(store_paths(paths, "1A").libreria_ita_est, tot);
        write_crlf(store_paths(paths, "1A").partecipanti_ita, part);
        console->archivi().libreria_totale = tot;
        console->archivi().n_libreria_italiana = static_cast<long>(tot.size());
        console->archivi().partecipanti = part;
        console->archivi().archivio_caricato = 1;
    }
    // Re-reads the files into the snapshot and rebuilds the station's libraries before each run,
    // so it must follow `contest`, and a second call checks the station afresh.
    void avvia() {
        snapshot.aggiorna();
        snapshot.aggiorna_libreria_ita_est();
        libs = StationLibraries(snapshot, "IQ1AAA");
        StationRun run{*console, *driver, driver->stazione(), libs, snapshot, screen, dialogs};
        engine->unici_Click(run);
    }
    ChecksCounting checks;
    std::unique_ptr<StationDriver> driver;
    std::unique_ptr<QsoSearch> ricerche;
    std::unique_ptr<NotInLogCheck> notlog;
    std::unique_ptr<UniqueCallsEngine> engine;
    // Built from the base fixture's `paths`, which is ready before this member.
    StoreSnapshot snapshot{paths};
    StationLibraries libs;
};

// Every partner of IQ1AAA logged it back, so the not-in-log check lists nothing.
std::vector<QsoU> senza_unici() {
    // IQ1AAA works IQ2BBB; five more owners (IQ9O0 to IQ9O4) also log IQ2BBB, and IQ2BBB logs
    // IQ1AAA.
    std::vector<QsoU> q{{"IQ1AAA", "IQ2BBB"}};
    for (int i = 0; i < 5; ++i)
        q.push_back({"IQ9O" + std::to_string(i), "IQ2BBB"});
    q.push_back({"IQ2BBB", "IQ1AAA"});
    return q;
}

TEST(UniqueEngine, NothingListedTellsSoOnlyWithMessagesOnAndStartsTheReportCheck) {
    // Runs once with messages off and once on: the no-entries message is expected only when they
    // are on, and the report check starts either way.
    for (int messaggi : {0, 1}) {
        UniqueEngineFixture f;
        f.console->stato().visualizza_messaggi = messaggi;
        f.contest(senza_unici(), {"IQ1AAA", "IQ2BBB"});
        if (messaggi == 1)
            f.dialogs.expect_message(std::string(msg_unici::kSenzaUnici));
        f.avvia();
        EXPECT_TRUE(f.engine->call_unici().empty());
        EXPECT_EQ(f.checks.controlli_rst, 1) << "the report check starts once";
        EXPECT_EQ(f.driver->stazione().unici_terminati, 1);
        f.dialogs.verify();
    }
}

TEST(UniqueEngine, ListsTheEntriesAndShowsTheFirstDetail) {
    UniqueEngineFixture f;
    auto q = senza_unici();
    // Inserted second, IQ1AAA's QSO with IQ2BBD is off the station list and logged by no one else,
    // so it is the one entry; the detail proposes IQ2BBB.
    q.insert(q.begin() + 1, {"IQ1AAA", "IQ2BBD"});
    f.contest(q, {"IQ1AAA", "IQ2BBB"});
    f.avvia();
    ASSERT_EQ(f.engine->call_unici().size(), 1u);
    EXPECT_EQ(f.screen.items_of(c::Call_unici), f.engine->call_unici());
    EXPECT_EQ(f.screen.selection_of(c::Call_unici), 0);
    EXPECT_EQ(f.screen.visible_of(c::Frame_unici), true);
    EXPECT_EQ(f.screen.text_of(c::num_unici), "1");
    // The detail proposes IQ2BBB with the arrow to the presence list.
    EXPECT_EQ(f.screen.caption_of(c::Prob_call_corretto), "IQ2BBB");
    EXPECT_EQ(f.screen.visible_of(c::Line2), true);
    EXPECT_EQ(f.screen.background_of(c::error_call_unici), colours::kRed);
    EXPECT_EQ(f.checks.controlli_rst, 0);
}

TEST(UniqueEngine, ForcedCallIsAskedListedAgainAndTheOptionCleared) {
    UniqueEngineFixture f;
    auto q = senza_unici();
    // IQ4NONE is inserted the same way; with the option on in both the options and the state, the
    // forced call is asked, and the answer " iq4none " is stored as "IQ4NONE".
    q.insert(q.begin() + 1, {"IQ1AAA", "IQ4NONE"});
    f.contest(q, {"IQ1AAA", "IQ2BBB"});
    f.opzioni.opz_assegna_errore_qso = 1;
    f.console->stato().spunta_assegna_errore_qso = true;
    f.dialogs.expect_input(std::string(msg_unici::kCallForzato), std::string(" iq4none "));
    f.avvia();
    ASSERT_EQ(f.engine->call_unici().size(), 2u);
    EXPECT_NE(f.engine->call_unici()[0].find("Non \xE8 in libreria"), std::string::npos);
    // Gives two entries: the one listed by the check, with its reason, and the forced one, 37
    // characters long with no reason.
    EXPECT_EQ(f.engine->call_unici()[1].size(), 37u) << "the forced entry carries no reason";
    EXPECT_EQ(f.engine->call_forzato(), "IQ4NONE");
    EXPECT_EQ(f.engine->unico_forzato(), 1);
    EXPECT_EQ(f.opzioni.opz_assegna_errore_qso, 0);
    EXPECT_EQ(f.screen.checked_of(c::assegna_errore_qso), false);
    f.dialogs.verify();
}

TEST(UniqueEngine, ForcedCallNoQsoCarriesKeepsTheOptionAndAnEmptyAnswerClearsIt) {
    UniqueEngineFixture f;
    f.contest(senza_unici(), {"IQ1AAA", "IQ2BBB"});
    f.opzioni.opz_assegna_errore_qso = 1;
    // No QSO carries IQ7ZZZ, so nothing is forced and the option stays on; the second run's
    // cancelled answer (nullopt) is what clears it.
    f.dialogs.expect_input(std::string(msg_unici::kCallForzato), std::string("IQ7ZZZ"));
    f.avvia();
    EXPECT_EQ(f.opzioni.opz_assegna_errore_qso, 1);
    EXPECT_EQ(f.engine->unico_forzato(), 0);
    f.dialogs.expect_input(std::string(msg_unici::kCallForzato), std::nullopt);
    f.avvia();
    EXPECT_EQ(f.opzioni.opz_assegna_errore_qso, 0);
    f.dialogs.verify();
}

TEST(UniqueEngine, AcceptanceAsksWhenNothingWasSuggestedAndNoKeepsTheEntry) {
    UniqueEngineFixture f;
    auto q = senza_unici();
    q.insert(q.begin() + 1, {"IQ1AAA", "IQ2BBD"});
    f.contest(q, {"IQ1AAA", "IQ2BBB"});
    f.avvia();
    ASSERT_EQ(f.engine->call_unici().size(), 1u);
    // Rule 1 lights a button but suggests no decision, so the acceptance is asked.
    ASSERT_EQ(f.engine->frame().regola, 1);
    // The first verdict is No, so the entry stays and the report check does not start; the
    // following Yes empties the list and ends the stage.
    f.dialogs.expect_yes_no(std::string(msg_unici::kValido), Answer::No);
    f.engine->ok_call_unici_Click();
    EXPECT_EQ(f.engine->call_unici().size(), 1u);
    EXPECT_EQ(f.checks.controlli_rst, 0);
    f.dialogs.expect_yes_no(std::string(msg_unici::kValido), Answer::Yes);
    f.engine->ok_call_unici_Click();
    EXPECT_TRUE(f.engine->call_unici().empty());
    EXPECT_EQ(f.driver->stazione().unici_terminati, 1);
    EXPECT_EQ(f.checks.controlli_rst, 1)
        << "the last verdict runs the not-in-log check, then the report check";
    f.dialogs.verify();
}

TEST(UniqueEngine, AcceptanceOfASuggestedCallAsksNothing) {
    UniqueEngineFixture f;
    auto q = senza_unici();
    q.insert(q.begin() + 1, {"IQ1AAA", "IQ3CCC"});
    // IQ3CCC is on the station list, is logged by one more owner (IQ9OX) and logs IQ1AAA back.
    q.push_back({"IQ9OX", "IQ3CCC"});
    q.push_back({"IQ3CCC", "IQ1AAA"});
    f.contest(q, {"IQ1AAA", "IQ2BBB", "IQ3CCC"});
    f.opzioni.check6 = {false, 0};
    f.avvia();
    ASSERT_EQ(f.engine->call_unici().size(), 1u) << "one presence under the limit of three";
    EXPECT_EQ(f.engine->frame().regola, 2);
    // The call sent a log: the partner-log search of the searches is armed with it.
    EXPECT_EQ(f.ricerche->caption_log_calldacercare(), "cerca  sul log di IQ3CCC");
    EXPECT_EQ(f.ricerche->stato().call_da_cercare, "IQ3CCC");
    EXPECT_EQ(f.ricerche->stato().call_unici, f.engine->call_unici());
    // The verdict goes through the console's button dispatch; with no dialog expected, `verify`
    // shows that nothing was asked.
    EXPECT_TRUE(f.console->click_pulsante(c::ok_call_unici)) << "the button is the engine's";
    EXPECT_TRUE(f.engine->call_unici().empty());
    EXPECT_EQ(f.checks.controlli_rst, 1);
    f.dialogs.verify();
}

TEST(UniqueEngine, MaxFiveMenuTogglesItsTick) {
    UniqueEngineFixture f;
    // The first toggle goes through the console and the second calls the engine directly, so both
    // ways move the option and the menu tick together.
    EXPECT_TRUE(f.console->click_pulsante(c::massimo5));
    EXPECT_EQ(f.engine->opz_massimo_5(), 1);
    EXPECT_EQ(f.screen.checked_of(c::massimo5), true);
    f.engine->massimo5_Click();
    EXPECT_EQ(f.engine->opz_massimo_5(), 0);
    EXPECT_EQ(f.screen.checked_of(c::massimo5), false);
}

} // namespace
} // namespace volpe::test
