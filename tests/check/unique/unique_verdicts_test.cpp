// The verdicts that book an error: the unique-call frame's call, locator and unique-call mark, and the
// locator check's call and locator, each written through the error list's booking, and the chain after the
// last one.
#include "check/console/catena_controlli.h"
#include "check/locator/locator_checks.h"
#include "check/run/console_messages.h"
#include "check/run/error_list.h"
#include "check/run/station_messages.h"
#include "check/unique/unique_checks_fixture.h"
#include "check/unique/unique_messages.h"
#include "common/line_file.h"
#include "contest/error_list_path.h"
#include "support/checks_stand_in.h"

#include <gtest/gtest.h>

#include "support/run_dato.h"
#include <algorithm>

namespace volpe::test {
namespace {

namespace c = ctl::check;

// The unique-call stage with the station's error list holding its six header lines.
struct Verdetti : UniqueChecksFixture {
    // Six placeholder lines stand for the error list's header, so voci() can drop exactly six and
    // an empty result means nothing was booked.
    Verdetti() { write_crlf(lista(), std::vector<std::string>(6, "intestazione")); }
    // Every Verdetti test books against station IQ1AAA of category 1A, so this one file is where
    // all bookings must appear.
    std::filesystem::path lista() const { return percorso_lista_errori(paths, "1A", "IQ1AAA"); }
    std::vector<std::string> voci() const {
        auto r = read_lines(lista());
        // The bookings alone, in file order, after the six header lines.
        return std::vector<std::string>(r.begin() + 6, r.end());
    }
    // The station worked `call` (in `loc`) as its second QSO besides the clean IQ2BBB.
    void con(const std::string& call, const std::string& loc = "JN45AB", std::vector<QsoU> altre = {}) {
        // Inserting at index 1 makes the worked call the station's second QSO, which is why the
        // expected entries carry QSO number "002".
        auto q = senza_unici();
        q.insert(q.begin() + 1, {"IQ1AAA", call, loc});
        // Extra QSOs go after all others; the forced-call test uses one to give IQ2BBD a presence
        // in another log.
        q.insert(q.end(), altre.begin(), altre.end());
        contest(q, {"IQ1AAA", "IQ2BBB"});
    }
};

// IQ2BBD differs from the entrant IQ2BBB by one character, so the frame proposes IQ2BBB and the
// click books it with no dialog expected.
TEST(UniqueVerdicts, SuggestedCallBookedWithoutAQuestionAndTheChainMovesOn) {
    Verdetti f;
    f.con("IQ2BBD");
    f.avvia();
    ASSERT_EQ(f.engine->call_unici().size(), 1u);
    ASSERT_EQ(f.engine->frame().prob_call_corretto, "IQ2BBB");
    f.engine->error_call_unici_Click(test::dato(f.driver->run()));
    EXPECT_EQ(f.voci(),
              (std::vector<std::string>{tracciato_errore(1, voce_call("IQ2BBD", "002", "IQ2BBB", Km(123)))}));
    // Columns 26 to 43 hold the entry type padded to 18 characters.
    EXPECT_EQ(f.voci()[0].substr(26, 18), "errore call       ");
    // Columns 56 to 67 hold the corrected call fitted to 11 characters, then "-".
    EXPECT_EQ(f.voci()[0].substr(56, 12), "IQ2BBB     -");
    // The deduction also reaches the station's running totals: 123 km lost and one classification
    // error.
    EXPECT_EQ(f.console->in_esame().km_persi(), Km(123));
    EXPECT_EQ(f.console->in_esame().n_errori_classifica(), 1);
    EXPECT_TRUE(f.engine->call_unici().empty());
    EXPECT_EQ(f.checks.controlli_rst, 1)
        << "the last verdict runs the not-in-log check, then the report check";
    f.dialogs.verify();
}

TEST(UniqueVerdicts, AskedCallStarCancelsAndAnAnswerIsBooked) {
    Verdetti f;
    // IQ4NONE in JN99AA is close to no entrant, so no call is proposed and the click must ask for
    // one.
    f.con("IQ4NONE", "JN99AA");
    f.avvia();
    ASSERT_EQ(f.engine->call_unici().size(), 1u);
    f.dialogs.expect_input(std::string(msg_unici::kCallEsatto), std::string("*"));
    // The "*" answer cancels: nothing is written and the row stays for the next click.
    f.engine->error_call_unici_Click(test::dato(f.driver->run()));
    EXPECT_TRUE(f.voci().empty());
    EXPECT_EQ(f.engine->call_unici().size(), 1u);
    f.dialogs.expect_input(std::string(msg_unici::kCallEsatto), std::string("iq4nonf"));
    // A lower-case answer is booked upper-cased: "iq4nonf" becomes "IQ4NONF" padded to 11, then
    // "-".
    f.engine->error_call_unici_Click(test::dato(f.driver->run()));
    ASSERT_EQ(f.voci().size(), 1u);
    EXPECT_EQ(f.voci()[0].substr(56, 12), "IQ4NONF    -");
    EXPECT_EQ(f.checks.controlli_rst, 1);
    f.dialogs.verify();
}

TEST(UniqueVerdicts, ForcedCallsLocatorIsAskedEvenWithASuggestionAndTheFlagCleared) {
    Verdetti f;
    // IQ2BBD has one presence in JN45AB: listed for its presences, and forced again.
    f.con("IQ2BBD", "JN45AB", {{"IQ9OX", "IQ2BBD"}});
    // The option is switched on before the forced-call command, which asks for the call to force;
    // IQ2BBD is then listed a second time, giving two rows.
    f.console->check6_Click();
    f.console->assegna_errore_qso_Click();
    f.dialogs.expect_input(std::string(msg_unici::kCallForzato), std::string("IQ2BBD"));
    f.avvia();
    ASSERT_EQ(f.engine->call_unici().size(), 2u);
    ASSERT_EQ(f.engine->unico_forzato(), 1);
    ASSERT_NE(f.engine->frame().lista_call_unici.scelto(), nullptr)
        << "the call's own same-locator row is the suggestion";
    const std::string prompt(msg_unici::kLocatoreEsatto);
    // "JN4" and "JN45ABCD" are each refused with the invalid-locator message and asked again;
    // "jn45ac" is then accepted upper-cased.
    f.dialogs.expect_input(prompt, std::string("JN4"));
    f.dialogs.expect_message(" 'JN4'" + std::string(msg_verdetti::kNonLocatoreValido));
    f.dialogs.expect_input(prompt, std::string("JN45ABCD"));
    f.dialogs.expect_message(" 'JN45ABCD'" + std::string(msg_verdetti::kNonLocatoreValido));
    f.dialogs.expect_input(prompt, std::string("jn45ac"));
    f.engine->Errore_locatore_Click(test::dato(f.driver->run()));
    ASSERT_EQ(f.voci().size(), 1u);
    EXPECT_EQ(f.voci()[0].substr(26, 18), "errore locator    ");
    // Columns 44 to 67: the logged locator padded to 12, the corrected one padded to 11, then "-".
    EXPECT_EQ(f.voci()[0].substr(44, 24), "JN45AB      JN45AC     -");
    // Booking the forced row clears the forced flag and removes that row, leaving the other IQ2BBD
    // row.
    EXPECT_EQ(f.engine->unico_forzato(), 0);
    EXPECT_EQ(f.engine->call_unici().size(), 1u);
    f.dialogs.verify();
}

TEST(UniqueVerdicts, UniqueMarkDeductsNothingAndCounts) {
    Verdetti f;
    f.con("IQ4NONE", "JN99AA");
    f.avvia();
    // Marking a non-entrant books a unique-call entry with no km lost and no classification error;
    // only the marked count and its screen field move to 1.
    f.engine->marca_unico_Click(test::dato(f.driver->run()));
    ASSERT_EQ(f.voci().size(), 1u);
    EXPECT_EQ(f.voci()[0], tracciato_errore(1, voce_unico("IQ4NONE", "002")));
    EXPECT_EQ(f.console->in_esame().km_persi(), Km(0));
    EXPECT_EQ(f.console->in_esame().n_errori_classifica(), 0);
    EXPECT_EQ(f.console->in_esame().unici_marcati(), 1);
    EXPECT_EQ(f.screen.text_of(c::unici_call), "1");
    EXPECT_EQ(f.checks.controlli_rst, 1);
    // No row left: two beeps, nothing written, the count unchanged.
    f.engine->marca_unico_Click(test::dato(f.driver->run()));
    // By now the beeper has counted two beeps, and neither the list nor the count has grown.
    EXPECT_EQ(f.beeper.beeps, 2);
    EXPECT_EQ(f.voci().size(), 1u);
    EXPECT_EQ(f.console->in_esame().unici_marcati(), 1);
    f.dialogs.verify();
}

TEST(UniqueVerdicts, SecondCallErrorOnThePartnerIsRefused) {
    Verdetti f;
    f.con("IQ4NONE", "JN99AA");
    f.avvia();
    // The refusal below is expected even though the messages tick is off.
    ASSERT_FALSE(f.console->spunte().visualizza_messaggi());
    write_crlf(f.lista(),
               {"h", "h", "h", "h", "h", "h", tracciato_errore(1, voce_call("IQ4NONE", "001", "X", Km(1)))});
    // Records that one entry is already in the list, so the run's count matches the file written
    // above.
    f.driver->run().stazione.prenota(std::nullopt, ""); // one entry in the list
    f.dialogs.expect_input(std::string(msg_unici::kCallEsatto), std::string("IQ4NONF"));
    f.dialogs.expect_message(" Il call IQ4NONE      \xE8 gi\xE0 presente  sulla lista degli errori \r    \r"
                             " Se con lo stesso call sono stati commessi pi\xF9 errori, \r"
                             " non \xE8 possibile penalizzarlo pi\xF9 di una volta. \r \r"
                             " Per proseguire considera valido il qso.");
    f.engine->error_call_unici_Click(test::dato(f.driver->run()));
    EXPECT_EQ(f.voci().size(), 1u);
    // The answer was taken, but the refusal writes nothing and keeps the row.
    EXPECT_EQ(f.engine->call_unici().size(), 1u) << "a refused booking leaves the row";
    f.dialogs.verify();
}

// ---------------------------------------------------------------------------------------------------------
// The locator check's bookings.

struct CountingUnique : test::ChecksStandIn {
    // Counts each handover to the unique-call check instead of running it, so a test can tell
    // whether the locator check ended.
    void unici_Click(StationRun&) override { ++unici; }
    int unici = 0;
};

struct Dubbi : ConsoleFixture, CatenaUnici<CountingUnique> {
    // The archive flags are set as loaded and the book as read before the chain is built; QZ1AA is
    // then the only 1A station, and option 1 shows that category.
    Dubbi() {
        ReferenceArchives archivi = console->archivi().dati();
        archivi.archivio_caricato = 1;
        archivi.dati_caricati = 1;
        archivi.book_letto = true;
        console->archivi().sostituisci_dati(std::move(archivi));
        costruisci(*this);
        scrivi_classifica(cla("1A"), {riga_stazione("QZ1AA", "500")});
        console->Option1_Click();
        write_crlf(lista(), std::vector<std::string>(6, "intestazione"));
    }
    std::filesystem::path lista() const { return percorso_lista_errori(paths, "1A", "QZ1AA"); }
    std::vector<std::string> voci() const {
        auto r = read_lines(lista());
        return std::vector<std::string>(r.begin() + 6, r.end());
    }
    // QZ1AA logged QZ2BB in JN45AB; `diversi` other logs have it in JN45AC (and one in JN45AD when `due`).
    void avvia(int diversi, bool due = false) {
        std::vector<std::string> r{
            *tracciato_lib_banda(fit("QZ1AA", 12), QsoLibreria{"QZ2BB", "JN45AB", 321, "MI"})};
        for (int i = 0; i < diversi; ++i)
            r.push_back(
                *tracciato_lib_banda(fit("QZ8D" + std::string(1, static_cast<char>('A' + i)), 12),
                                     QsoLibreria{"QZ2BB", i == 0 && due ? "JN45AD" : "JN45AC", 100, "MI"}));
        write_crlf(store_paths(paths, "1A").lib_banda, r);
        // Starting a station asks whether to begin its check; answering Yes and clicking row 1 of
        // the band list starts the chain at the locator check.
        dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio("QZ1AA"), Answer::Yes);
        console->comandi().click_lista(c::listacall_banda, 1);
    }
};

TEST(LocatorVerdicts, SameLocatorSuggestedTwiceIsBookedWithoutAQuestionAndTheUniqueCheckRuns) {
    Dubbi f;
    f.avvia(2);
    ASSERT_EQ(f.locatori->lista_dubbi().size(), 1u);
    // Two agreeing suggestions of JN45AC are booked at once, and clearing the last doubt hands
    // over to the unique-call stage.
    f.locatori->conferma_errore_Click(test::dato(f.driver->run()));
    ASSERT_EQ(f.voci().size(), 1u);
    EXPECT_EQ(f.voci()[0], tracciato_errore(1, voce_locator("QZ2BB", "001", "JN45AB", "JN45AC", Km(321))));
    EXPECT_TRUE(f.locatori->lista_dubbi().empty());
    EXPECT_EQ(f.checks.unici, 1) << "the last doubt hands over to the unique-call check";
    f.dialogs.verify();
}

TEST(LocatorVerdicts, DifferentSuggestionsAskUntilAValidLocatorAndStarCancels) {
    Dubbi f;
    f.avvia(2, true);
    ASSERT_EQ(f.locatori->lista_dubbi().size(), 1u);
    const std::string prompt(msg_unici::kLocatoreEsatto);
    // "JN45" is refused, then "*" cancels without booking, leaving the doubt and with no handover.
    f.dialogs.expect_input(prompt, std::string("JN45"));
    f.dialogs.expect_message(" 'JN45'" + std::string(msg_verdetti::kNonLocatoreValido));
    f.dialogs.expect_input(prompt, std::string("*"));
    f.locatori->conferma_errore_Click(test::dato(f.driver->run()));
    EXPECT_TRUE(f.voci().empty());
    EXPECT_EQ(f.locatori->lista_dubbi().size(), 1u);
    EXPECT_EQ(f.checks.unici, 0);
    f.dialogs.expect_input(prompt, std::string("jn45ad"));
    f.locatori->conferma_errore_Click(test::dato(f.driver->run()));
    ASSERT_EQ(f.voci().size(), 1u);
    EXPECT_EQ(f.voci()[0].substr(56, 12), "JN45AD     -");
    EXPECT_EQ(f.checks.unici, 1);
    f.dialogs.verify();
}

TEST(LocatorVerdicts, CallErrorWithoutSuggestionProposesTheLoggedCall) {
    Dubbi f;
    f.avvia(2);
    f.dialogs.expect_input(std::string(msg_unici::kCallEsattoCorretto), std::string("qz2bbcdefghijk"));
    // With no row chosen, the answer is upper-cased and cut: "qz2bbcdefghijk" has 14 characters,
    // of which "QZ2BBCDEFGH" is kept.
    f.locatori->errore_call_Click(test::dato(f.driver->run()));
    ASSERT_EQ(f.voci().size(), 1u);
    EXPECT_EQ(f.voci()[0].substr(56, 12), "QZ2BBCDEFGH-") << "the answer's first 11 characters and \"-\"";
    EXPECT_EQ(f.checks.unici, 1);
    f.dialogs.verify();
}

// "Errore Call" answered with no call (a blank inside) is refused and asked again, never booked as the
// corrected call; answered with the call as logged, the booking says there is no error and writes nothing.
TEST(LocatorVerdicts, CallErrorAnswerThatIsNoCallOrTheLoggedCallBooksNothing) {
    Dubbi f;
    f.avvia(2);
    const std::string prompt(msg_unici::kCallEsattoCorretto);
    // The blank inside makes "qz2 bb" no call; the refusal quotes it upper-cased.
    f.dialogs.expect_input(prompt, std::string("qz2 bb"));
    f.dialogs.expect_message(" 'QZ2 BB'" + std::string(msg_verdetti::kNonCallValido));
    // Trimmed and upper-cased, " qz2bb " is the logged call itself, so the booking reports no
    // error and the click returns with nothing written.
    f.dialogs.expect_input(prompt, std::string(" qz2bb "));
    f.dialogs.expect_message(messaggio_corretto_uguale("errore call", "QZ2BB"));
    f.locatori->errore_call_Click(test::dato(f.driver->run()));
    EXPECT_TRUE(f.voci().empty());
    EXPECT_EQ(f.locatori->lista_dubbi().size(), 1u);
    EXPECT_EQ(f.checks.unici, 0);
    f.dialogs.expect_input(prompt, std::string("qz2bc"));
    f.locatori->errore_call_Click(test::dato(f.driver->run()));
    ASSERT_EQ(f.voci().size(), 1u);
    // Columns 44 to 67: the logged QZ2BB padded to 12, the corrected QZ2BC padded to 11, then "-".
    EXPECT_EQ(f.voci()[0].substr(44, 24), "QZ2BB       QZ2BC      -");
    f.dialogs.verify();
}

// A heading of the look-ups ("ricerca in" and the big square) names no call: chosen before "Errore Call", the
// corrected call is asked, never taken from the heading's text.
TEST(LocatorVerdicts, AHeadingOfTheLookUpsGivesNoCallToBook) {
    Dubbi f;
    ReferenceArchives archivi = f.console->archivi().dati();
    // A call located in the JN45 big square, the square the look-ups search.
    archivi.archivio_call = {"QZ9AB       JN45CD"};
    f.console->archivi().sostituisci_dati(std::move(archivi));
    f.avvia(2);
    f.locatori->Tutti_loc_Click();
    const auto righe = f.screen.items_of(c::Lista_locatori);
    const auto intestazione =
        std::find(righe.begin(), righe.end(), std::string(12, ' ') + "ricerca in  JN45");
    ASSERT_NE(intestazione, righe.end());
    // Chooses the heading row by its index, so the call booking runs with the heading selected.
    f.console->comandi().click_lista(c::Lista_locatori, static_cast<int>(intestazione - righe.begin()));
    f.dialogs.expect_input(std::string(msg_unici::kCallEsattoCorretto), std::string("QZ2BC"));
    f.locatori->errore_call_Click(test::dato(f.driver->run()));
    ASSERT_EQ(f.voci().size(), 1u);
    EXPECT_EQ(f.voci()[0].substr(56, 12), "QZ2BC      -");
    f.dialogs.verify();
}

// A second booking of the same type on the partner of the doubt is refused with the six-piece text; the
// call booking names the call between wider gaps, the locator booking the partner's 12-character field.
struct CasoRifiutoDubbio {
    std::string nome;
    // True tests the call booking, false the locator booking.
    bool call;
    // The refusal's opening piece, which differs in how the partner's call is spaced.
    std::string primo_pezzo;
};

class LocatorVerdictRefused : public ::testing::TestWithParam<CasoRifiutoDubbio> {};

TEST_P(LocatorVerdictRefused, NamesThePartnerInTheRefusal) {
    const CasoRifiutoDubbio& k = GetParam();
    Dubbi f;
    f.avvia(2);
    ASSERT_EQ(f.locatori->lista_dubbi().size(), 1u);
    const std::string prima =
        tracciato_errore(1, k.call ? voce_call("QZ2BB", "001", "QZ2BC", Km(1))
                                   : voce_locator("QZ2BB", "001", "JN45AB", "JN45AC", Km(1)));
    // A prior entry of the same type on QZ2BB, as QSO 001 with 1 km.
    write_crlf(f.lista(), {"h", "h", "h", "h", "h", "h", prima});
    f.driver->run().stazione.prenota(std::nullopt, ""); // one entry in the list
    // Only the call booking asks for the corrected call; the two agreeing locator suggestions need
    // no question.
    if (k.call)
        f.dialogs.expect_input(std::string(msg_unici::kCallEsattoCorretto), std::string("QZ2BC"));
    f.dialogs.expect_message(k.primo_pezzo +
                             "\r    \r Se con lo stesso call sono stati commessi pi\xF9 errori, \r"
                             " non \xE8 possibile penalizzarlo pi\xF9 di una volta. \r\r"
                             " Per proseguire considera valido il qso.");
    if (k.call)
        f.locatori->errore_call_Click(test::dato(f.driver->run()));
    else
        f.locatori->conferma_errore_Click(test::dato(f.driver->run()));
    EXPECT_EQ(f.voci(), std::vector<std::string>{prima}) << "nothing booked";
    EXPECT_EQ(f.locatori->lista_dubbi().size(), 1u) << "the doubt stays";
    f.dialogs.verify();
}

// The lambda makes each case's nome the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocatorVerdictRefused,
    ::testing::Values(CasoRifiutoDubbio{"ErroreCall", true,
                                        " Il call   QZ2BB  \xE8 gi\xE0 presente  sulla lista degli errori "},
                      CasoRifiutoDubbio{
                          "ErrorLocator", false,
                          " Il call QZ2BB        \xE8 gi\xE0 presente  sulla lista degli errori "}),
    [](const auto& info) { return info.param.nome; });

} // namespace
} // namespace volpe::test
