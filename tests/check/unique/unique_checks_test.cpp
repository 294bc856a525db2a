// The unique-call stage in the console: the check listing the entries, the forced call, the acceptance of a
// QSO and the end of the stage (the not-in-log check, then the report check).
#include "check/not_in_log/not_in_log_checks.h"
#include "check/run/console_controls.h"
#include "check/run/console_fakes.h"
#include "check/run/station_driver.h"
#include "check/search/qso_search.h"
#include "check/unique/unique_checks.h"
#include "check/unique/unique_checks_fixture.h"
#include "check/unique/unique_controls.h"
#include "check/unique/unique_messages.h"
#include "common/text.h"
#include "contest/store_formats.h"
#include "support/list_texts.h"
#include <gtest/gtest.h>

#include "support/run_dato.h"
#include <algorithm>

namespace volpe::test {
namespace {

namespace c = ctl::check;

TEST(UniqueEngine, NothingListedTellsSoOnlyWithMessagesOnAndStartsTheReportCheck) {
    for (int messaggi : {0, 1}) {
        UniqueChecksFixture f;
        if (messaggi == 1)
            f.console->vis_mess_Click();
        f.contest(senza_unici(), {"IQ1AAA", "IQ2BBB"});
        if (messaggi == 1)
            f.dialogs.expect_message(std::string(msg_unici::kSenzaUnici));
        f.avvia();
        EXPECT_TRUE(f.engine->call_unici().empty());
        EXPECT_EQ(f.checks.controlli_rst, 1) << "the report check starts once";
        EXPECT_TRUE(f.console->in_esame().unici_terminati());
        f.dialogs.verify();
    }
}

TEST(UniqueEngine, ListsTheEntriesAndShowsTheFirstDetail) {
    UniqueChecksFixture f;
    f.contest(con_un_qso_in_piu({"IQ1AAA", "IQ2BBD"}), {"IQ1AAA", "IQ2BBB"});
    f.avvia();
    ASSERT_EQ(f.engine->call_unici().size(), 1u);
    EXPECT_EQ(f.screen.items_of(c::Call_unici), testi(f.engine->call_unici().righe()));
    EXPECT_EQ(f.screen.selection_of(c::Call_unici), 0);
    EXPECT_EQ(f.screen.visible_of(c::Frame_unici), true);
    EXPECT_EQ(f.screen.text_of(c::num_unici), "1");
    // The detail proposes IQ2BBB with the arrow to the presence list.
    EXPECT_EQ(f.screen.caption_of(c::Prob_call_corretto), "IQ2BBB");
    EXPECT_EQ(f.screen.visible_of(c::Line2), true);
    EXPECT_EQ(f.screen.background_of(c::error_call_unici), colours::kRed);
    EXPECT_EQ(f.checks.controlli_rst, 0);
}

// A run starts the frame afresh: the red box's mark of an earlier station's similar-call search goes, and so
// does the traffic light's green of that station's later checks.
TEST(UniqueEngine, ARunEmptiesTheRedBoxAndLightsRed) {
    UniqueChecksFixture f;
    f.contest(senza_unici(), {"IQ1AAA", "IQ2BBB"});
    f.screen.text(c::casella_rossa, "IQ-OLD");
    f.screen.background(c::Picture_semaf, colours::kGreen);
    f.avvia();
    EXPECT_EQ(f.screen.text_of(c::casella_rossa), "");
    EXPECT_EQ(f.screen.background_of(c::Picture_semaf), colours::kRed);
}

// The station list is read as it stands at each check, not as it stood at the first: a station added to it
// since (its log filed late, or the list put right) is an entrant at the next check, and a call only it
// worked is no longer listed. Nothing else of the contest changed, so the check's index of the libraries is
// the same.
TEST(UniqueEngine, TheStationListIsTheOneOnFileAtEachCheck) {
    UniqueChecksFixture f;
    f.contest(con_un_qso_in_piu({"IQ1AAA", "IQ7NEW"}), {"IQ1AAA", "IQ2BBB"});
    f.avvia();
    ASSERT_EQ(f.engine->call_unici().size(), 1u);
    EXPECT_EQ(f.engine->call_unici()[0].qso.call_lavorato(), "IQ7NEW");
    std::vector<std::string> stazioni;
    for (std::string_view s : {"IQ1AAA", "IQ2BBB", "IQ7NEW"})
        stazioni.push_back(tracciato_partecipante(fit(s, 12), "JN45AB", "1A", "144M", "MI"));
    write_crlf(store_paths(f.paths, "1A").partecipanti_ita, stazioni);
    f.avvia();
    EXPECT_TRUE(f.engine->call_unici().empty());
}

TEST(UniqueEngine, ForcedCallIsAskedListedAgainAndTheOptionCleared) {
    UniqueChecksFixture f;
    f.contest(con_un_qso_in_piu({"IQ1AAA", "IQ4NONE"}), {"IQ1AAA", "IQ2BBB"});
    f.console->assegna_errore_qso_Click();
    ASSERT_TRUE(f.console->opzioni().assegna_errore_qso());
    f.dialogs.expect_input(std::string(msg_unici::kCallForzato), std::string(" iq4none "));
    f.avvia();
    ASSERT_EQ(f.engine->call_unici().size(), 2u);
    EXPECT_EQ(f.engine->call_unici()[0].motivo, kMotivoAssente);
    EXPECT_EQ(f.engine->call_unici()[1].testo().size(), 37u) << "the forced entry carries no reason";
    EXPECT_EQ(f.engine->call_forzato(), "IQ4NONE");
    EXPECT_EQ(f.engine->unico_forzato(), 1);
    EXPECT_FALSE(f.console->opzioni().assegna_errore_qso());
    EXPECT_EQ(f.screen.checked_of(c::assegna_errore_qso), false);
    f.dialogs.verify();
}

// A forced call that none of the station's QSOs carries (or that is no call at all) is refused with a
// message naming the station's log and asked again: the check never goes on as if a call were forced. An
// empty answer switches the option off, and the menu's tick with it: the tick never shows an option that is
// off.
TEST(UniqueEngine, ForcedCallNoQsoCarriesIsAskedAgainAndAnEmptyAnswerClearsItAndItsTick) {
    UniqueChecksFixture f;
    f.contest(senza_unici(), {"IQ1AAA", "IQ2BBB"});
    f.console->assegna_errore_qso_Click();
    const std::string domanda(msg_unici::kCallForzato);
    f.dialogs.expect_input(domanda, std::string("IQ7ZZZ"));
    f.dialogs.expect_message(msg_unici::call_forzato_assente("IQ7ZZZ", "IQ1AAA"));
    f.dialogs.expect_input(domanda, std::string("../x y"));
    f.dialogs.expect_message(msg_unici::call_forzato_assente("../X Y", "IQ1AAA"));
    f.dialogs.expect_input(domanda, std::nullopt);
    f.avvia();
    EXPECT_FALSE(f.console->opzioni().assegna_errore_qso());
    EXPECT_EQ(f.screen.checked_of(c::assegna_errore_qso), false);
    EXPECT_EQ(f.engine->unico_forzato(), 0);
    f.avvia();
    f.console->assegna_errore_qso_Click();
    EXPECT_TRUE(f.console->opzioni().assegna_errore_qso()) << "one click switches it on again";
    f.dialogs.verify();
}

TEST(UniqueEngine, AcceptanceAsksWhenNothingWasSuggestedAndNoKeepsTheEntry) {
    UniqueChecksFixture f;
    f.contest(con_un_qso_in_piu({"IQ1AAA", "IQ2BBD"}), {"IQ1AAA", "IQ2BBB"});
    f.avvia();
    ASSERT_EQ(f.engine->call_unici().size(), 1u);
    // Rule 1 lights a button but suggests no decision, so the acceptance is asked.
    ASSERT_EQ(f.engine->verdetto().regola, 1);
    f.dialogs.expect_yes_no(std::string(msg_unici::kValido), Answer::No);
    f.engine->ok_call_unici_Click(test::dato(f.driver->run()));
    EXPECT_EQ(f.engine->call_unici().size(), 1u);
    EXPECT_EQ(f.checks.controlli_rst, 0);
    f.dialogs.expect_yes_no(std::string(msg_unici::kValido), Answer::Yes);
    f.engine->ok_call_unici_Click(test::dato(f.driver->run()));
    EXPECT_TRUE(f.engine->call_unici().empty());
    EXPECT_TRUE(f.console->in_esame().unici_terminati());
    EXPECT_EQ(f.checks.controlli_rst, 1)
        << "the last verdict runs the not-in-log check, then the report check";
    f.dialogs.verify();
}

// The station's one unique call IQ3CCC sent a log, and listing such calls is on: the stage started.
void avvia_con_entrante(UniqueChecksFixture& f) {
    auto q = senza_unici();
    q.insert(q.begin() + 1, {"IQ1AAA", "IQ3CCC"});
    q.push_back({"IQ9OX", "IQ3CCC"});
    q.push_back({"IQ3CCC", "IQ1AAA"});
    f.contest(q, {"IQ1AAA", "IQ2BBB", "IQ3CCC"});
    f.console->check6_Click(); // calls that sent a log are listed
    f.avvia();
}

TEST(UniqueEngine, AcceptanceOfASuggestedCallAsksNothing) {
    UniqueChecksFixture f;
    avvia_con_entrante(f);
    ASSERT_EQ(f.engine->call_unici().size(), 1u) << "one presence under the limit of three";
    EXPECT_EQ(f.engine->verdetto().regola, 2);
    // The call sent a log: the partner-log search of the searches is armed with it.
    EXPECT_EQ(f.ricerche->caption_log_calldacercare(), "cerca  sul log di IQ3CCC");
    EXPECT_EQ(f.ricerche->call_da_cercare(), "IQ3CCC");
    EXPECT_EQ(f.engine->call_unico_scelto(), "IQ3CCC")
        << "what the searches are told: the chosen unique call";
    EXPECT_TRUE(f.console->comandi().click_pulsante(c::ok_call_unici)) << "the button is the engine's";
    EXPECT_TRUE(f.engine->call_unici().empty());
    EXPECT_EQ(f.checks.controlli_rst, 1);
    f.dialogs.verify();
}

// The call to search is the searches' own: the unique frame hands it over when one of its look-ups arms it,
// and a repaint of the frame that arms nothing (the search everywhere) leaves a call typed since as it is.
TEST(UniqueEngine, TheCallToSearchIsHandedOverOnlyWhenALookUpArmsIt) {
    UniqueChecksFixture f;
    avvia_con_entrante(f);
    ASSERT_EQ(f.engine->call_unici().size(), 1u);
    ASSERT_EQ(f.ricerche->call_da_cercare(), "IQ3CCC");
    // A key typed in `Text2`: the call is what the box held before it.
    f.console->comandi().tasto(c::Text2, 'X', "IQ9");
    EXPECT_EQ(f.ricerche->call_da_cercare(), "IQ9");
    f.engine->cerca_su_tutto_Click();
    EXPECT_EQ(f.ricerche->call_da_cercare(), "IQ9") << "a repaint that arms nothing hands nothing over";
    // The same-locator row of the entrant armed again by its click.
    const auto& righe = f.engine->frame().lista_call_unici.righe;
    const auto entrante = std::find_if(righe.begin(), righe.end(),
                                       [](const RigaLocatoreUnico& r) { return trim(r.call) == "IQ3CCC"; });
    ASSERT_NE(entrante, righe.end());
    f.console->comandi().click_lista(c::lista_call_unici, static_cast<int>(entrante - righe.begin()));
    EXPECT_EQ(f.ricerche->call_da_cercare(), "IQ3CCC");
    EXPECT_EQ(f.ricerche->caption_log_calldacercare(), "cerca  sul log di IQ3CCC");
    f.dialogs.verify();
}

// The call the console's look-ups take is read from the stage that chose last, never kept apart: the unique
// call in view as the engine holds it, until another stage chooses, and again once an entry is chosen.
TEST(UniqueEngine, TheConsolesCallIsTheOneOfTheStageThatChoseLast) {
    UniqueChecksFixture f;
    auto qso = con_un_qso_in_piu({"IQ1AAA", "IQ2BBD"});
    qso.insert(qso.begin() + 2, {"IQ1AAA", "IQ7ZZZ"});
    f.contest(qso, {"IQ1AAA", "IQ2BBB"});
    f.avvia();
    ASSERT_EQ(f.engine->call_unici().size(), 2u);
    EXPECT_EQ(f.engine->verdetto().call_selezionato, "IQ2BBD");
    EXPECT_EQ(f.console->call_selezionato(), "IQ2BBD");
    const StadioConCall dubbio("IV4GPM");
    f.console->proponi_call(dubbio);
    EXPECT_EQ(f.console->call_selezionato(), "IV4GPM");
    EXPECT_EQ(f.engine->verdetto().call_selezionato, "IQ2BBD") << "the unique stage keeps its own";
    f.console->comandi().click_lista(c::Call_unici, 1);
    EXPECT_EQ(f.engine->verdetto().call_selezionato, "IQ7ZZZ");
    EXPECT_EQ(f.console->call_selezionato(), "IQ7ZZZ");
}

// After a verdict the focus goes to the verdict the next entry's chosen same-locator call suggests: the call
// itself suggests "NON \xE8 errore", whatever its length.
TEST(UniqueEngine, AfterAVerdictTheNextEntrysOwnCallFocusesTheAcceptanceEvenWithTwelveCharacters) {
    UniqueChecksFixture f;
    const std::string lungo = "IQ3CCCCCCC/P";
    ASSERT_EQ(lungo.size(), 12u);
    auto q = senza_unici();
    q.insert(q.begin() + 1, {"IQ1AAA", "IQ4NONE", "JN99AA"});
    q.insert(q.begin() + 2, {"IQ1AAA", lungo});
    q.push_back({"IQ9OX", lungo});
    f.contest(q, {"IQ1AAA", "IQ2BBB"});
    f.console->check6_Click(); // calls that sent a log are listed
    f.avvia();
    ASSERT_EQ(f.engine->call_unici().size(), 2u);
    ASSERT_EQ(f.engine->call_unici()[1].qso.call_lavorato(), lungo);
    f.engine->ok_call_unici_Click(test::dato(f.driver->run()));
    ASSERT_EQ(f.engine->call_unici().size(), 1u);
    ASSERT_NE(f.engine->frame().lista_call_unici.scelto(), nullptr);
    EXPECT_EQ(trim(f.engine->frame().lista_call_unici.scelto()->call), lungo);
    EXPECT_EQ(f.screen.focused(), std::string(c::ok_call_unici));
    f.dialogs.verify();
}

TEST(UniqueEngine, MaxFiveMenuTogglesItsTick) {
    UniqueChecksFixture f;
    EXPECT_TRUE(f.console->comandi().click_pulsante(c::massimo5));
    EXPECT_EQ(f.engine->opz_massimo_5(), 1);
    EXPECT_EQ(f.screen.checked_of(c::massimo5), true);
    f.engine->massimo5_Click();
    EXPECT_EQ(f.engine->opz_massimo_5(), 0);
    EXPECT_EQ(f.screen.checked_of(c::massimo5), false);
}

// The web look-up of the unique-call frame opens the page of the call its caption names, the entry in view,
// whatever call an earlier stage (a locator doubt of this or an earlier station) proposed: once it opened the
// doubt's call, or refused an empty one.
TEST(UniqueEngine, TheWebLookUpOpensThePageOfTheUniqueCallInView) {
    UniqueChecksFixture f;
    FakePages pagine;
    FakeConnection connessione;
    f.locatori->collega_web(pagine, connessione, IndirizziWeb{});
    const StadioConCall dubbio("IV4GPM");
    f.console->proponi_call(dubbio);
    auto qso = con_un_qso_in_piu({"IQ1AAA", "IQ2BBD"});
    qso.insert(qso.begin() + 2, {"IQ1AAA", "IQ7ZZZ"});
    f.contest(qso, {"IQ1AAA", "IQ2BBB"});
    f.avvia();
    ASSERT_EQ(f.engine->call_unici().size(), 2u);
    EXPECT_EQ(f.screen.caption_of(c::internet), "cerca IQ2BBD su QRZ");
    f.locatori->internet_Click();
    f.console->comandi().click_lista(c::Call_unici, 1);
    EXPECT_EQ(f.screen.caption_of(c::internet), "cerca IQ7ZZZ su QRZ");
    f.locatori->internet_Click();
    EXPECT_EQ(pagine.aperte,
              (std::vector<std::string>{"https://www.qrz.com/db/IQ2BBD", "https://www.qrz.com/db/IQ7ZZZ"}));
}

} // namespace
} // namespace volpe::test
