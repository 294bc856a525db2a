// The locator stage of the check console: the doubts of the station taken with their vote and declared
// locators, the acceptance of a doubt with the hand-over to the unique-call check, and the look-ups of the
// doubt in view (call book, station list, web pages, map).
#include "check/locator/locator_checks.h"
#include "check/run/console_controls.h"
#include "check/run/console_fakes.h"
#include "check/run/driver_fixture.h"
#include "check/run/station_messages.h"
#include "check/run/web_pages.h"
#include "common/text.h"
#include "contest/store_formats.h"
#include "support/checks_stand_in.h"
#include "support/list_texts.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace volpe::test {
namespace {

using namespace ctl::check;

// "SALTA" empties the list of doubts with the rows it held: "NON \xE8 un errore" pressed after it accepts no
// doubt and shows none again.
TEST(LocatorChecks, AfterSaltaNoDoubtIsLeftToAccept) {
    // Every number below is a hand-check the test expects to hold after the click, so it also pins
    // down the order: the lists are emptied before the later confirmation is scripted.
    DriverFixture f;
    f.classifica({riga("QZ1AA", 10)});
    f.lista_errori("QZ1AA", 6);
    // Each of QZ1AA's two QSOs is contradicted by two other logs giving JN45AC, so the click on
    // row 1 yields the two doubts the size check asserts.
    f.libreria({{"QZ1AA", "QZ2BB", "JN45AB"},
                {"QZ1AA", "QZ3CC", "JN45AB"},
                {"QZ8DA", "QZ2BB", "JN45AC"},
                {"QZ8DB", "QZ2BB", "JN45AC"},
                {"QZ8DA", "QZ3CC", "JN45AC"},
                {"QZ8DB", "QZ3CC", "JN45AC"}});
    // The question is scripted before the click because the click itself raises it; Yes lets the
    // check reach the locator stage.
    f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
    f.click(1);
    ASSERT_EQ(f.locatori->lista_dubbi().size(), 2u);
    // This click must clear the driver's doubt list and the shown Lista_dubbi together, not just
    // the screen.
    f.console->nasondi_Click();
    EXPECT_TRUE(f.locatori->lista_dubbi().empty());
    EXPECT_TRUE(f.screen.items_of(Lista_dubbi).empty());
    // These dialogs are queued for the QSO_ok_Click that follows; the test only checks that this
    // click puts no doubt back into the shown list.
    f.dialogs.expect_yes_no(std::string(msg_stazione::kConsideraValido), Answer::Yes);
    attendi_fine_stazione(f.dialogs);
    f.locatori->QSO_ok_Click();
    EXPECT_TRUE(f.screen.items_of(Lista_dubbi).empty());
}

// The vote on the first doubt: the station QZ1AA logged QZ2BB in JN45AB.
struct CasoVoto {
    // Test name built by the instantiation lambda.
    std::string nome;
    // Other logs that give JN45AC for QZ2BB, one vote each against the station's locator.
    int diversi;
    // Other logs that agree on JN45AB; the station's own log adds one more.
    int concordi;
    // Expected caption of the infoloc control.
    std::string infoloc;
    // Expected background of the infoloc control.
    Colour colore;
    // Expected value of locatore_dubbio(); 1 means the doubt is flagged and focus moves to
    // conferma_errore.
    int dubbio;
};

class Vote : public ::testing::TestWithParam<CasoVoto> {};

TEST_P(Vote, VerdictOnTheFirstDoubt) {
    const CasoVoto& k = GetParam();
    DriverFixture f;
    f.classifica({riga("QZ1AA", 10)});
    f.lista_errori("QZ1AA", 6);
    std::vector<QsoBanda> lib{{"QZ1AA", "QZ2BB", "JN45AB"}};
    // Calls QZ8DA, QZ8DB, ... are generated from the case's count, so up to 26 distinct ones.
    for (int i = 0; i < k.diversi; ++i)
        lib.push_back({"QZ8D" + std::string(1, static_cast<char>('A' + i)), "QZ2BB", "JN45AC"});
    // Agreeing logs use QZ7CA, QZ7CB, ..., so they never collide with the disagreeing calls.
    for (int i = 0; i < k.concordi; ++i)
        lib.push_back({"QZ7C" + std::string(1, static_cast<char>('A' + i)), "QZ2BB", "JN45AB"});
    f.libreria(lib);
    f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
    f.click(1);
    EXPECT_EQ(voci(f.screen, Lista_dubbi).size(), 1u);
    // The agreeing count includes QZ1AA's own log, hence concordi + 1.
    EXPECT_EQ(f.locatori->n_log_uguali(), k.concordi + 1);
    EXPECT_EQ(f.locatori->n_log_diversi(), k.diversi);
    EXPECT_EQ(f.screen.caption_of(infoloc), k.infoloc);
    EXPECT_EQ(f.screen.background_of(infoloc), k.colore);
    EXPECT_EQ(f.locatori->locatore_dubbio(), k.dubbio);
    // Lista_locatori gets one line per other log, not one for the station itself: for OneTwo that
    // is 2 + 0 = 2.
    EXPECT_EQ(voci(f.screen, Lista_locatori).size(), static_cast<std::size_t>(k.diversi + k.concordi));
    if (k.dubbio == 1) {
        EXPECT_EQ(f.screen.focused(), std::string(conferma_errore));
    }
}

// OneOne is a 1-to-1 tie (yellow, no flag); OneTwo has two against one (red, blank caption of 10
// spaces, flagged); TwoOneOK has the station plus one agreeing log against one (green).
INSTANTIATE_TEST_SUITE_P(Cases, Vote,
                         ::testing::Values(CasoVoto{"OneOne", 1, 0, " ho un DUBBIO !! ", colours::kYellow, 0},
                                           CasoVoto{"OneTwo", 2, 0, std::string(10, ' '), colours::kRed, 1},
                                           CasoVoto{"TwoOneOK", 1, 1, "Locator OK", colours::kGreen, 0}),
                         [](const auto& info) { return info.param.nome; });

struct CasoDichiarato {
    std::string nome;
    // The call that both QZ1AA and QZ3CC logged, with locators differing so it becomes a doubt.
    std::string lavorato;
    // Calls written to the participant list, all declaring JN55XX.
    std::vector<std::string> partecipanti;
    // Expected locatore_dichiarato(); empty when no participant matches.
    std::string didascalia;
};

class DeclaredLocator : public ::testing::TestWithParam<CasoDichiarato> {};

TEST_P(DeclaredLocator, LastHitOfTheLastPassStays) {
    const CasoDichiarato& k = GetParam();
    DriverFixture f;
    f.classifica({riga("QZ1AA", 10), riga("QZ3CC", 10)});
    f.lista_errori("QZ1AA", 6);
    // QZ3CC gives JN45AC against QZ1AA's JN45AB, so exactly one doubt is formed for the worked
    // call.
    f.libreria({{"QZ1AA", k.lavorato, "JN45AB"}, {"QZ3CC", k.lavorato, "JN45AC"}});
    std::vector<std::string> p;
    for (const std::string& c : k.partecipanti)
        p.push_back(tracciato_partecipante(fit(c, 12), "JN55XX", "2A", "144", "MI"));
    f.partecipanti(p);
    f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
    f.click(1);
    EXPECT_EQ(f.locatori->locatore_dichiarato(), k.didascalia);
}

// A listed call equal to the worked one gives the "Locator in log arrivato" caption naming that
// entry; when only the bare call is listed for a /P or F/ form, the caption switches to
// "dichiarato da" with the bare call.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeclaredLocator,
    ::testing::Values(
        CasoDichiarato{"NotListed", "QZ2BB", {"QZ5XX"}, ""},
        CasoDichiarato{"Bare", "QZ2BB", {"QZ2BB"}, "Locator in log arrivato : QZ2BB       JN55XX"},
        CasoDichiarato{"SuffixBothListed",
                       "QZ2BB/P",
                       {"QZ2BB/P", "QZ2BB"},
                       "Locator in log arrivato : QZ2BB/P     JN55XX"},
        CasoDichiarato{"SuffixOnlyBare", "QZ2BB/P", {"QZ2BB"}, "Locator dichiarato da : QZ2BB       JN55XX"},
        CasoDichiarato{"PrefixOnlyBase", "F/QZ2BB", {"QZ2BB"}, "Locator dichiarato da : QZ2BB       JN55XX"}),
    [](const auto& info) { return info.param.nome; });

TEST(LocatorChecks, BadLocatorBoxPerQsoThenTheCheckGoesOn) {
    DriverFixture f;
    f.classifica({riga("QZ1AA", 10)});
    f.lista_errori("QZ1AA", 6);
    // QSO 1 has a five-character locator and QSO 2's locator starts JZ; QZ3CC's JN45AB for QZ4DD
    // is what turns QSO 2 into a doubt.
    f.libreria({{"QZ1AA", "QZ2BB", "JN45A"}, {"QZ1AA", "QZ4DD", "JZ45AB"}, {"QZ3CC", "QZ4DD", "JN45AB"}});
    f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
    // One message for each of the two bad QSOs during the scan, then one more when the doubt is
    // opened.
    f.dialogs.expect_message(ScriptedDialogs::kAny);
    f.dialogs.expect_message(ScriptedDialogs::kAny);
    // The doubt on QSO 2 is clicked at once: its locator fails the rule again.
    f.dialogs.expect_message(ScriptedDialogs::kAny);
    // Each expected message must arrive, in order, during this one click.
    f.click(1);
    EXPECT_TRUE(f.dialogs.all_consumed());
    const auto t = f.dialogs.texts();
    // t[0] is the start question, so the per-QSO messages are t[1] and t[2].
    ASSERT_GE(t.size(), 3u);
    EXPECT_NE(t[1].find("del QSO n\xB0 1 di QZ2BB"), std::string::npos);
    EXPECT_NE(t[2].find("del QSO n\xB0 2 di QZ4DD"), std::string::npos);
    // QZ2BB has no other log to vote, so only QZ4DD's QSO stays as a doubt.
    EXPECT_EQ(voci(f.screen, Lista_dubbi).size(), 1u);
}

struct CasoAccetta {
    std::string nome;
    int diversi;     // other logs giving another locator on the one doubt
    Answer risposta; // to " Vuoi considerare valido il qso ?" when asked
    bool errori_orario;
    // Whether accepting removes the doubt.
    bool tolto;
    // Whether the unique-call check is started once.
    bool unici_avviati;
};

class AcceptDoubt : public ::testing::TestWithParam<CasoAccetta> {};

// A stand-in whose time check lists one open time error when asked to.
struct ChecksWithTimeError : test::ChecksStandIn {
    // Set before the fixture runs the check.
    bool con_errore = false;
    // Counts unique-call starts instead of running them.
    int unici = 0;
    // Keeps the base result and only adds the listed row, so the stage sees an open time error
    // while its flow stays the same.
    bool control_time_Click(StationRun& run) override {
        const bool orari_controllati = test::ChecksStandIn::control_time_Click(run);
        if (con_errore) {
            RigaErroreOrario riga;
            riga.partner = "QZ2BB";
            riga.ora_esame = "1230";
            riga.ora_partner = "1240";
            run.driver.lista_err_orario().mostra_orari({riga});
        }
        return orari_controllati;
    }
    void unici_Click(StationRun&) override { ++unici; }
};

TEST_P(AcceptDoubt, RemovesTheRowAndStartsUniqueCallsOnlyWithoutTimeErrors) {
    const CasoAccetta& k = GetParam();
    ChecksWithTimeError checks;
    checks.con_errore = k.errori_orario;
    DriverFixture f(&checks);
    f.classifica({riga("QZ1AA", 10)});
    f.lista_errori("QZ1AA", 6);
    std::vector<QsoBanda> lib{{"QZ1AA", "QZ2BB", "JN45AB"}};
    for (int i = 0; i < k.diversi; ++i)
        lib.push_back({"QZ8D" + std::string(1, static_cast<char>('A' + i)), "QZ2BB", "JN45AC"});
    f.libreria(lib);
    f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
    f.click(1);
    ASSERT_EQ(f.locatori->lista_dubbi().size(), 1u);
    // The validity question is scripted only for a flagged doubt, because only then does
    // QSO_ok_Click ask it; all_consumed below catches a question asked in a tie.
    if (f.locatori->locatore_dubbio() == 1)
        f.dialogs.expect_yes_no(std::string(msg_stazione::kConsideraValido), k.risposta);
    f.locatori->QSO_ok_Click();
    EXPECT_TRUE(f.dialogs.all_consumed());
    EXPECT_EQ(f.locatori->lista_dubbi().empty(), k.tolto);
    EXPECT_EQ(voci(f.screen, Lista_dubbi).empty(), k.tolto);
    // Removing the last doubt resets the flag to 0; a refused doubt keeps it at 1.
    EXPECT_EQ(f.locatori->locatore_dubbio(), k.tolto ? 0 : 1);
    EXPECT_EQ(checks.unici, k.unici_avviati ? 1 : 0);
}

// Two against one asks the question, and No keeps the doubt; a 1-to-1 tie removes it without
// asking; an open time error still removes the doubt but holds back the unique-call start.
INSTANTIATE_TEST_SUITE_P(Cases, AcceptDoubt,
                         ::testing::Values(CasoAccetta{"VoteAgainstNo", 2, Answer::No, false, false, false},
                                           CasoAccetta{"VoteAgainstYes", 2, Answer::Yes, false, true, true},
                                           CasoAccetta{"TieNoQuestion", 1, Answer::Yes, false, true, true},
                                           CasoAccetta{"TimeErrorOpen", 1, Answer::Yes, true, true, false}),
                         [](const auto& info) { return info.param.nome; });

TEST(LocatorChecks, AcceptingOneDoubtSelectsTheNext) {
    DriverFixture f;
    f.classifica({riga("QZ1AA", 10)});
    f.lista_errori("QZ1AA", 6);
    f.libreria({{"QZ1AA", "QZ2BB", "JN45AB"},
                {"QZ1AA", "QZ4DD", "JN55AB"},
                {"QZ3CC", "QZ2BB", "JN45AC"},
                {"QZ3CC", "QZ4DD", "JN55AC"}});
    f.dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
    f.click(1);
    ASSERT_EQ(f.locatori->lista_dubbi().size(), 2u);
    // Two doubts, QZ2BB's first; accepting selects QZ4DD, and N_dubbi counts down to 1.
    EXPECT_EQ(f.console->call_selezionato(), "QZ2BB");
    f.locatori->QSO_ok_Click();
    EXPECT_EQ(f.locatori->lista_dubbi().size(), 1u);
    EXPECT_EQ(f.console->call_selezionato(), "QZ4DD");
    EXPECT_EQ(f.screen.caption_of(N_dubbi), "1");
    // The last acceptance ends the station, so its closing dialogs are scripted and in_corso drops
    // to 0.
    attendi_fine_stazione(f.dialogs);
    f.locatori->QSO_ok_Click();
    EXPECT_TRUE(f.dialogs.all_consumed());
    EXPECT_EQ(f.console->in_esame().in_corso(), 0);
}

struct LookupFixture : DriverFixture {
    // QZ1AA logged QZ2ABC in JN45AB; QZ3CC says JN45AC: one doubt, a tie.
    LookupFixture() {
        classifica({riga("QZ1AA", 10), riga("QZ3CC", 10)});
        lista_errori("QZ1AA", 6);
        libreria({{"QZ1AA", "QZ2ABC", "JN45AB"}, {"QZ3CC", "QZ2ABC", "JN45AC"}});
        partecipanti({tracciato_partecipante(fit("QZ2ABC", 12), "JN45AB", "2A", "144", "MI"),
                      tracciato_partecipante(fit("QZ2ABC/P", 12), "JN45AD", "2A", "144", "MI")});
        // The archives are copied, edited and put back by move; the book rows hold the call in a
        // 12-character column followed by the locator.
        ReferenceArchives archivi = console->archivi().dati();
        archivi.archivio_call = {"QZ2ABC/P    JN45AA", "F/QZ2ABC    JN45AB", "QZ3ABC      JN55AA",
                                 "QZ9XYZ      JN45CC"};
        console->archivi().sostituisci_dati(std::move(archivi));
        // Pages and connection are fakes, so tests read the opened addresses and can switch the
        // connection off.
        locatori->collega_web(pagine, connessione, IndirizziWeb{});
        dialogs.expect_yes_no_cancel(inizio("QZ1AA"), Answer::Yes);
        // The constructor ends with the doubt on QZ2ABC selected; every Lookups test starts from
        // there.
        click(1);
    }
    // Returns the rows added since index da; callers take the list size before the action they
    // measure.
    std::vector<std::string> aggiunte(std::size_t da) const {
        const std::vector<std::string> l = testi(locatori->lista_locatori().righe());
        return {l.begin() + static_cast<std::ptrdiff_t>(da), l.end()};
    }
    FakePages pagine;
    FakeConnection connessione;
};

// Three of the four book rows are listed behind 12 spaces, while QZ9XYZ is not; the caption shows
// the QZ2ABC/P participant entry with its JN45AD.
TEST(Lookups, RicCallListsBookRowsAndTheDeclaredLocator) {
    LookupFixture f;
    const std::size_t prima = f.locatori->lista_locatori().size();
    f.locatori->Tutti_call_Click();
    const std::string b(12, ' ');
    EXPECT_EQ(f.aggiunte(prima), (std::vector<std::string>{b + "QZ2ABC/P    JN45AA", b + "F/QZ2ABC    JN45AB",
                                                           b + "QZ3ABC      JN55AA"}));
    EXPECT_EQ(f.screen.caption_of(Locatore_in_log_arrivato),
              "nel log si \xE8 dichiarato: QZ2ABC/P    JN45AD");
    EXPECT_EQ(f.screen.enabled_of(database), true);
}

// Each click appends a whole block: a 37-dash rule, the heading with the four-character square,
// the JN45 book rows and a closing line. Nothing stops the repeat, so the second click adds the
// same six lines again.
TEST(Lookups, RicLocTwiceAppendsTheBlockTwice) {
    LookupFixture f;
    const std::size_t prima = f.locatori->lista_locatori().size();
    f.locatori->Tutti_loc_Click();
    f.locatori->Tutti_loc_Click();
    const std::string b(12, ' ');
    const std::vector<std::string> blocco{std::string(37, '-'),     b + "ricerca in  JN45",
                                          b + "QZ2ABC/P    JN45AA", b + "F/QZ2ABC    JN45AB",
                                          b + "QZ9XYZ      JN45CC", b + "ricerca terminata"};
    std::vector<std::string> due = blocco;
    due.insert(due.end(), blocco.begin(), blocco.end());
    EXPECT_EQ(f.aggiunte(prima), due);
}

// An index of -1 clears the doubt selection, and then neither look-up adds a row.
TEST(Lookups, NoDoubtSelectedAddsNothing) {
    LookupFixture f;
    f.console->comandi().click_lista(Lista_dubbi, -1);
    const std::size_t prima = f.locatori->lista_locatori().size();
    f.locatori->Tutti_call_Click();
    f.locatori->Tutti_loc_Click();
    EXPECT_EQ(f.locatori->lista_locatori().size(), prima);
}

// internet2 opens one call page and disables itself; the map opens the doubt's locator. A call
// containing '&' gives kCallNonCercabile and opens nothing, so two pages remain.
TEST(Lookups, WebPagesGetSafeAddressesOnly) {
    LookupFixture f;
    f.locatori->internet2_Click();
    EXPECT_EQ(f.pagine.aperte, (std::vector<std::string>{"https://www.qrz.com/db/QZ2ABC"}));
    EXPECT_EQ(f.screen.enabled_of(internet2), false);
    f.locatori->vedi_locator_Click();
    EXPECT_EQ(f.pagine.aperte.back(), "https://k7fry.com/grid/?qth=JN45AB&t=n");
    // A call that fails the call rule opens nothing and says why.
    const StadioConCall stadio("QZ2AB&x");
    f.console->proponi_call(stadio);
    f.dialogs.expect_message(std::string(msg_stazione::kCallNonCercabile));
    f.locatori->internet_Click();
    EXPECT_EQ(f.pagine.aperte.size(), 2u);
    EXPECT_TRUE(f.dialogs.all_consumed());
}

// Only the map checks the connection: offline, it shows kNoConnessione and opens nothing, while
// the call page still opens.
TEST(Lookups, NoConnectionMessageOpensNoMap) {
    LookupFixture f;
    f.connessione.online = false;
    f.dialogs.expect_message(std::string(msg_stazione::kNoConnessione));
    f.locatori->vedi_locator_Click();
    EXPECT_TRUE(f.pagine.aperte.empty());
    // The call page does not ask about the connection.
    f.locatori->internet_Click();
    EXPECT_EQ(f.pagine.aperte.size(), 1u);
}

TEST(Lookups, LocatorListClickPreparesTheMapButton) {
    LookupFixture f;
    // Row 0 is QZ3CC's line, so its JN45AC becomes the map locator and the button caption.
    f.console->comandi().click_lista(Lista_locatori, 0);
    EXPECT_EQ(f.locatori->locatore_mappa(), "JN45AC");
    EXPECT_EQ(f.screen.caption_of(vedi_locator), "Visualizza in mappa il locatore : JN45AC");
}

struct CasoDatabase {
    std::string nome;
    std::string call;
    // Expected book rows, each to follow 12 spaces after the heading lines.
    std::vector<std::string> righe; // the book rows listed after the heading
    std::string didascalia;
};

class Database : public ::testing::TestWithParam<CasoDatabase> {};

// An exact QZ2ABC book row is added, so the cases can tell an exact match from the /P and F/ rows.
// Every click appends a 33-dash rule and the title, and the button's background goes back to
// button face.
TEST_P(Database, ExactCallInBookAndStationList) {
    LookupFixture f;
    ReferenceArchives archivi = f.console->archivi().dati();
    archivi.archivio_call.push_back("QZ2ABC      JN45ZZ");
    f.console->archivi().sostituisci_dati(std::move(archivi));
    const StadioConCall stadio(GetParam().call);
    f.console->proponi_call(stadio);
    const std::size_t prima = f.locatori->lista_locatori().size();
    f.locatori->database_Click();
    std::vector<std::string> attese{std::string(33, '-'), "       Libreria interna"};
    for (const std::string& r : GetParam().righe)
        attese.push_back(std::string(12, ' ') + r);
    EXPECT_EQ(f.aggiunte(prima), attese);
    EXPECT_EQ(f.screen.caption_of(Locatore_in_log_arrivato), GetParam().didascalia);
    EXPECT_EQ(f.screen.background_of(database), Colour::button_face());
}

// QZ2ABC lists only its exact row, not QZ2ABC/P or F/QZ2ABC; QZ2ABC/P lists only its own row and
// its JN45AD participant entry; an unknown call lists only the heading, with an empty caption.
INSTANTIATE_TEST_SUITE_P(Cases, Database,
                         ::testing::Values(CasoDatabase{"BookAndList",
                                                        "QZ2ABC",
                                                        {"QZ2ABC      JN45ZZ"},
                                                        "Locator in log arrivato : QZ2ABC      JN45AB"},
                                           CasoDatabase{"SuffixOnlyItsOwn",
                                                        "QZ2ABC/P",
                                                        {"QZ2ABC/P    JN45AA"},
                                                        "Locator in log arrivato : QZ2ABC/P    JN45AD"},
                                           CasoDatabase{"Nowhere", "QZ7QQ", {}, ""}),
                         [](const auto& info) { return info.param.nome; });

// The locator list's scroll extent is asked for after the list got its widest item, at the book look-up and
// at the list's click.
TEST(Lookups, LocatorListExtentAskedWithItsWidestItem) {
    LookupFixture f;
    std::vector<std::vector<std::string>> richieste;
    // Each extent request on Lista_locatori records the list as it stands at that moment.
    f.host.su_estensione = [&](std::string_view l) {
        if (l == Lista_locatori)
            richieste.push_back(f.screen.items_of(Lista_locatori));
    };
    const std::string larga = "QZ2ABC      JN45ZZ  una riga di libreria molto pi\xF9 larga delle altre";
    ReferenceArchives archivi = f.console->archivi().dati();
    archivi.archivio_call.push_back(larga);
    f.console->archivi().sostituisci_dati(std::move(archivi));
    const StadioConCall stadio("QZ2ABC");
    f.console->proponi_call(stadio);
    f.locatori->database_Click();
    // The book look-up asks for the extent once, after appending its widest row as the last item.
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0], testi(f.locatori->lista_locatori().righe()));
    EXPECT_EQ(richieste[0].back(), std::string(12, ' ') + larga);
    // A click on the list asks for the extent again, with the same items.
    f.console->comandi().click_lista(Lista_locatori, 0);
    ASSERT_EQ(richieste.size(), 2u);
    EXPECT_EQ(richieste[1], testi(f.locatori->lista_locatori().righe()));
}

TEST(Database, MissingBookListsNothing) {
    LookupFixture f;
    ReferenceArchives archivi = f.console->archivi().dati();
    // With the book marked missing, database_Click appends nothing, not even its heading.
    archivi.archivio_assente = 1;
    f.console->archivi().sostituisci_dati(std::move(archivi));
    const std::size_t prima = f.locatori->lista_locatori().size();
    f.locatori->database_Click();
    EXPECT_EQ(f.locatori->lista_locatori().size(), prima);
}

} // namespace
} // namespace volpe::test
