// The detail of a unique call: similar calls, same-locator calls, other categories, the suggested verdict.
#include "check/run/log_searches.h"
#include "check/unique/frame_unici.h"
#include "check/unique/unique_call_detail.h"
#include "check/unique/unique_call_presences.h"
#include "check/unique/unique_controls.h"
#include "check/unique/unique_fixture.h"
#include "contest/store_formats.h"
#include "support/list_texts.h"
#include "support/recording_screen.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

// The station IQ1AAA worked the unique call `call` in `loc`; the other logs' lines are added by the test.
struct Dettaglio : UniqueContest {
    // The unique QSO is pushed into lib1a first, so it is always lib1a[0] and each line added
    // later through altro starts at lib1a[1]; the tests index the others' lines from 1 for that
    // reason.
    explicit Dettaglio(std::string call, std::string loc = "JN45AB")
        : unico{"IQ1AAA", std::move(call), std::move(loc)} {
        lib1a.push_back(unico);
    }
    // The default locator is the same JN45AB the unique QSO defaults to, so a line added without a
    // locator lands in the station's own locator and can show up in the same-locator list.
    void altro(std::string titolare, std::string call, std::string loc = "JN45AB") {
        lib1a.push_back({std::move(titolare), std::move(call), std::move(loc)});
    }
    // The frame of the detail; what the verdicts decide from is kept in `verdetto`.
    FrameUnici esegui(int massimo5 = 0) {
        // Each call rebuilds the data from the current lib1a, lib2a, participants and archives, so
        // a test can call esegui twice on one fixture, as the five-line option test does. The
        // verdict, the searched call and the log-search call are copied out so the tests can read
        // them after the frame is returned.
        prepara("IQ1AAA");
        DatiUnici d = dati("IQ1AAA");
        // With 0 the same-locator list holds every hit (seven in the option test); with 1 it stops
        // at five.
        d.opz_massimo_5 = massimo5;
        DettaglioUnico dettaglio = dettaglio_unico(d, voce(), simili);
        verdetto = dettaglio.verdetto;
        da_cercare = dettaglio.da_cercare;
        ricerca_su_log = dettaglio.ricerca_su_log;
        return dettaglio.frame;
    }
    QsoDellaStazione voce() const { return QsoDellaStazione::di(linea_lib(unico), 1); }
    // The texts of the similar calls the last detail listed.
    std::vector<std::string> righe_simili() const { return testi(simili.righe); }
    Qso unico;
    ElencoScelto<RigaSimile> simili;
    DatiVerdetto verdetto;
    std::optional<std::string> da_cercare;
    std::optional<std::string> ricerca_su_log;
};

// Seven other stations each logged IQ4XYZ/P in JN99AA. The first five of those lines, cut to 40
// characters and in library order (lib1a[1] to lib1a[5]), come first, then the separator at index
// 5. The red box shows the whole unique call.
TEST(UniqueDetail, ContainmentListsFiveLinesAndTheSeparator) {
    Dettaglio t("IQ4XYZ");
    for (int i = 0; i < 7; ++i)
        t.altro("IQ9O" + std::to_string(i), "IQ4XYZ/P", "JN99AA");
    const FrameUnici f = t.esegui();
    const std::vector<std::string> simili = t.righe_simili();
    // At least six rows are needed because index 5 is read for the separator.
    ASSERT_GE(simili.size(), 6u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(simili[static_cast<std::size_t>(i)],
                  left(linea_lib(t.lib1a[static_cast<std::size_t>(i) + 1]), 40));
    EXPECT_EQ(simili[5], std::string(kSeparatoreSimili));
    EXPECT_EQ(f.casella_rossa, "IQ4XYZ");
}

// Another station's call, the text the red box should then show, and its colour.
struct CasoPasso {
    const char* altra_call;
    const char* testo;
    Colour colore;
};

class NarrowerPasses : public ::testing::TestWithParam<CasoPasso> {};

// IQ4XYZ in JN45AB: pass A (IQ..YZ), B (XYZ), C (Q4X), each found alone, in the same locator. (A call holding
// the first four characters also holds characters 2-4, so pass C always finds what pass D would.)
TEST_P(NarrowerPasses, FirstPassWithAHitColoursTheBox) {
    // The same other call is added twice, in JN45AB and in JN99AA, and only the JN45AB line
    // (lib1a[1], cut to 36 characters) is expected first. For example, IQ7AYZ shares IQ and YZ
    // with IQ4XYZ and gives "IQ-YZ" in red. IK1XYZ shares XYZ and gives a yellow box, and IQ4XAB
    // and KQ4XBB share Q4X, also yellow.
    Dettaglio t("IQ4XYZ");
    t.altro("IQ9OA", GetParam().altra_call);
    t.altro("IQ9OB", GetParam().altra_call, "JN99AA"); // another locator: never listed
    const FrameUnici f = t.esegui();
    ASSERT_FALSE(t.simili.empty());
    EXPECT_EQ(t.righe_simili()[0], left(linea_lib(t.lib1a[1]), 36));
    EXPECT_EQ(f.casella_rossa, GetParam().testo);
    EXPECT_EQ(f.colore_casella_rossa, GetParam().colore);
}

INSTANTIATE_TEST_SUITE_P(Passes, NarrowerPasses,
                         ::testing::Values(CasoPasso{"IQ7AYZ", "IQ-YZ", colours::kRed},
                                           CasoPasso{"IK1XYZ", "XYZ", colours::kYellow},
                                           CasoPasso{"IQ4XAB", "Q4X", colours::kYellow},
                                           CasoPasso{"KQ4XBB", "Q4X", colours::kYellow}));

// The pass B line goes in first as lib1a[1] and the pass A line second as lib1a[2]. The single
// listed row must be lib1a[2], which shows that pass A's hit, not library order, decided the list.
TEST(UniqueDetail, PassAHitStopsTheLaterPasses) {
    Dettaglio t("IQ4XYZ");
    t.altro("IQ9OA", "IK1XYZ"); // B
    t.altro("IQ9OB", "IQ7AYZ"); // A
    const FrameUnici f = t.esegui();
    ASSERT_EQ(t.simili.size(), 1u) << "only pass A ran";
    EXPECT_EQ(t.righe_simili()[0], left(linea_lib(t.lib1a[2]), 36));
    EXPECT_EQ(f.colore_casella_rossa, colours::kRed);
}

// Seven stations IK9O0 to IK9O6 worked IK5A0 to IK5A6 in JN45AB. Each row reads locator, worked
// call and logging station, padded to columns, ending in "*".
TEST(UniqueDetail, SameLocatorListStopsAtFiveWithTheOption) {
    Dettaglio t("IQ4XYZ");
    for (int i = 0; i < 7; ++i)
        t.altro("IK9O" + std::to_string(i), "IK5A" + std::to_string(i));
    EXPECT_EQ(t.esegui(1).lista_call_unici.size(), 5u);
    const FrameUnici f = t.esegui(0);
    ASSERT_EQ(f.lista_call_unici.size(), 7u);
    EXPECT_EQ(f.lista_call_unici.righe[0].testo(), "JN45AB    IK5A0       IK9O0      *");
    EXPECT_EQ(f.messaggio_locatore, "seleziona il call corretto dall'elenco e conferma");
    EXPECT_TRUE(f.messaggio_locatore_visibile);
}

// Eleven 2A stations worked IQ4XYZ in JN10AA to JN20AA and nobody did in the 1A locator. The eight
// rows expected are JN10AA to JN17AA, so the others' ninth to eleventh lines (JN18AA to JN20AA)
// stay out.
TEST(UniqueDetail, NobodyInTheLocatorListsOtherCategoriesFromTheSecondToTheNinth) {
    Dettaglio t("IQ4XYZ");
    for (int i = 0; i < 11; ++i)
        t.lib2a.push_back(
            {"IK8O" + std::to_string(i) + "/P", "IQ4XYZ", "JN" + std::to_string(10 + i) + "AA"});
    const FrameUnici f = t.esegui();
    EXPECT_EQ(f.messaggio_unici.substr(0, 21), "Nessuno ha collegato ");
    EXPECT_EQ(f.label12, " Questo call era presente anche in altre bande.");
    // The total library holds the station's own QSO first: rows 2 to 9 are the first eight of the others'.
    ASSERT_EQ(f.lista_call_unici.size(), 8u);
    EXPECT_EQ(f.lista_call_unici.righe[0].testo(), "JN10AA    IQ4XYZ      2A ");
    EXPECT_EQ(f.lista_call_unici.righe[7].testo(), "JN17AA    IQ4XYZ      2A ");
    EXPECT_TRUE(f.aggiorna_punt_class_visibile);
}

// IQ2ABD is unique and IK9OA worked IQ2ABC in the same locator. That gives rule 1 with decision 0,
// IQ2ABC offered as the probable call, and the first entry of list2 selected.
TEST(UniqueDetail, RuleOneLightsTheUniqueButtonAndFocusesTheCallError) {
    Dettaglio t("IQ2ABD");
    t.altro("IK9OA", "IQ2ABC");
    const FrameUnici f = t.esegui();
    EXPECT_EQ(t.verdetto.regola, 1);
    EXPECT_EQ(t.verdetto.decisione_suggerita, 0);
    EXPECT_EQ(f.focus, "error_call_unici");
    // The probable call then selects IQ2ABC and lights the call error.
    EXPECT_EQ(f.prob_call_corretto, "IQ2ABC");
    EXPECT_EQ(f.call_scorretto, "IQ2ABD");
    EXPECT_TRUE(f.freccia_lista);
    ASSERT_EQ(f.list2_unici.scelta, 0);
    EXPECT_EQ(f.error_call_unici, colours::kRed);
    EXPECT_EQ(f.marca_unico, Colour::button_face());
}

// The unique call itself appears among the same-locator calls, and IQ2ABD is an entrant in JN45AB.
// The list then selects IQ2ABD, counts one presence, and arms the searches with it.
TEST(UniqueDetail, RuleTwoWhenTheCallIsAmongTheSameLocatorCalls) {
    Dettaglio t("IQ2ABD");
    t.altro("IK9OA", "IQ2ABD");
    t.altro("IK9OB", "IK5ZZZ");
    t.partecipanti = {partecipante("IQ2ABD", "JN45AB")};
    const FrameUnici f = t.esegui();
    EXPECT_EQ(t.verdetto.regola, 2);
    EXPECT_EQ(f.ok_call_unici, colours::kGreen);
    EXPECT_EQ(f.focus, "ok_call_unici");
    ASSERT_NE(f.lista_call_unici.scelto(), nullptr);
    EXPECT_EQ(trim(f.lista_call_unici.scelto()->call), "IQ2ABD");
    EXPECT_EQ(t.ricerca_su_log, "IQ2ABD") << "the call the searches are armed with";
    EXPECT_TRUE(f.log_calldacercare_abilitato);
    EXPECT_EQ(t.da_cercare, "IQ2ABD") << "the call handed to the searches";
    EXPECT_EQ(t.verdetto.presenze_call_unico, 1);
    EXPECT_TRUE(f.prob_call_corretto.empty()) << "the first match is the call itself";
    EXPECT_FALSE(f.freccia_lista);
}

// No other log holds IQ4XYZ; only the call book does. The similar list then carries the book entry
// with its suffix.
TEST(UniqueDetail, RuleThreeWhenTheCallBookHoldsTheCallAndNobodyElseDoes) {
    Dettaglio t("IQ4XYZ");
    t.archivi.archivio_call = {book("IQ4XYZ", "JN45AB")};
    const FrameUnici f = t.esegui();
    EXPECT_EQ(t.verdetto.regola, 3);
    EXPECT_EQ(f.marca_unico, colours::kYellow);
    EXPECT_EQ(f.focus, "marca_unico");
    EXPECT_EQ(t.righe_simili(), (std::vector<std::string>{book("IQ4XYZ", "JN45AB") + " <--Volpe Book"}));
}

// Rule 5 needs a same-locator call (IK5ZZZ) together with the book entry for the unique call.
TEST(UniqueDetail, RuleFiveWithSameLocatorCallsAndTheCallBook) {
    Dettaglio t("IQ2ABD");
    t.altro("IK9OA", "IK5ZZZ");
    t.archivi.archivio_call = {book("IQ2ABD", "JN45AB")};
    t.esegui();
    EXPECT_EQ(t.verdetto.regola, 5);
}

// Empty libraries, participants and archives give rule 6. Here the search-everywhere button stays
// at the button face.
TEST(UniqueDetail, RuleSixWhenNothingIsKnown) {
    Dettaglio t("IQ4XYZ");
    const FrameUnici f = t.esegui();
    EXPECT_EQ(t.verdetto.regola, 6);
    EXPECT_EQ(f.marca_unico, colours::kYellow);
    EXPECT_EQ(f.cerca_su_tutto, Colour::button_face());
    EXPECT_EQ(f.messaggio_unici, "Nessuno ha collegato IQ4XYZ in questa cat.");
}

// F5AAA's line in another locator is a similar line; with the same-locator call IK5ZZZ beside it,
// the verdict is rule 7. The next test drops IK5ZZZ and the same lines give rule 6.
TEST(UniqueDetail, RuleSevenForASimilarLineOfAForeignLog) {
    Dettaglio t("IQ4XYZ");
    t.altro("F5AAA", "IQ4XYZ/P", "JN99AA");
    t.altro("IK9OA", "IK5ZZZ");
    const FrameUnici f = t.esegui();
    EXPECT_EQ(t.verdetto.regola, 7);
    EXPECT_EQ(f.ok_call_unici, colours::kGreen);
    EXPECT_EQ(f.focus, "marca_unico");
    EXPECT_EQ(f.colore_casella_rossa, colours::kRed);
    EXPECT_EQ(f.label_simili, " IL call unico \xE8 presente nei log esteri");
}

TEST(UniqueDetail, NoSameLocatorCallAndAForeignTitolareGiveRuleSix) {
    Dettaglio t("IQ4XYZ");
    t.altro("F5AAA", "IQ4XYZ/P", "JN99AA");
    t.esegui();
    EXPECT_EQ(t.verdetto.regola, 6);
}

// righe is the number of same-locator rows. s, ff and x go into decisione_suggerita,
// trovato_in_log_esteri and unico_confermato; estero is passed to suggerisci_verdetto. regola and
// focus are the expected outcome.
struct CasoRegola {
    std::size_t righe;
    int s, ff, x;
    bool estero;
    int regola;
    const char* focus;
};

class VerdictRules : public ::testing::TestWithParam<CasoRegola> {};

TEST_P(VerdictRules, FirstRuleThatHoldsApplies) {
    const CasoRegola& c = GetParam();
    FrameUnici f;
    DatiVerdetto v;
    // The same-locator list is filled with c.righe copies of one row.
    f.lista_call_unici.righe.assign(c.righe, RigaLocatoreUnico("JN45AB", "IK5ZZZ", "IK9OA      *"));
    v.decisione_suggerita = c.s;
    v.trovato_in_log_esteri = c.ff;
    v.unico_confermato = c.x;
    suggerisci_verdetto(f, v, c.estero);
    EXPECT_EQ(v.regola, c.regola);
    EXPECT_EQ(f.focus, c.focus);
    // The suggested decision is left as given for rules 0 and 1 and set to 1 for every other rule.
    EXPECT_EQ(v.decisione_suggerita, c.regola == 0 || c.regola == 1 ? c.s : 1);
}

// Traced by row: two rows give rule 1 with s=0 and rule 2 with s=1. With no rows, x=1 gives 3,
// ff=1 gives 4, and nothing gives 6 with or without estero. One row gives 5 with x=1 and 7 with
// estero. One row with ff=1 matches no rule: 0 and an empty focus.
INSTANTIATE_TEST_SUITE_P(Rules, VerdictRules,
                         ::testing::Values(CasoRegola{2, 0, 0, 0, false, 1, "error_call_unici"},
                                           CasoRegola{2, 1, 0, 0, false, 2, "ok_call_unici"},
                                           CasoRegola{0, 0, 0, 1, false, 3, "marca_unico"},
                                           CasoRegola{0, 0, 1, 0, false, 4, "ok_call_unici"},
                                           CasoRegola{1, 0, 0, 1, false, 5, "marca_unico"},
                                           CasoRegola{0, 0, 0, 0, false, 6, "marca_unico"},
                                           CasoRegola{0, 0, 0, 0, true, 6, "marca_unico"},
                                           CasoRegola{1, 0, 0, 0, true, 7, "marca_unico"},
                                           CasoRegola{1, 0, 1, 0, false, 0, ""}));

TEST(UniqueDetail, NoRuleLeavesTheButtonsAndLightsTheSearchEverywhere) {
    // Only a foreign-log find (which no step fills) leaves every rule out; the closing test is the frame's.
    FrameUnici f;
    DatiVerdetto v;
    f.lista_call_unici.righe = {RigaLocatoreUnico("JN45AB", "IK5ZZZ", "")};
    v.trovato_in_log_esteri = 1;
    suggerisci_verdetto(f, v, false);
    EXPECT_EQ(v.regola, 0);
    EXPECT_EQ(f.marca_unico, Colour::button_face());
    EXPECT_EQ(f.ok_call_unici, Colour::button_face());
    EXPECT_EQ(f.cerca_su_tutto, colours::kYellow);
    // A default frame and verdict, with no rows, give rule 6 and leave search-everywhere unlit.
    // The yellow above therefore comes from the rule-0 path alone.
    FrameUnici g;
    DatiVerdetto vg;
    suggerisci_verdetto(g, vg, false);
    EXPECT_EQ(vg.regola, 6);
    EXPECT_EQ(g.cerca_su_tutto, Colour::button_face());
}

// Rows are grouped by worked call into one "presenze n" row each, the largest count first. IQ2CCC
// with 3 comes before IQ2AAA with 2 and IQ2BBB with 1.
TEST(UniquePresences, RunsMostPresencesFirstTiesInListOrder) {
    const auto riga = [](const char* call, const char* titolare) {
        return RigaLocatoreUnico("JN45AB", call, fit(titolare, 10) + " *");
    };
    const std::vector<RigaLocatoreUnico> lista{riga("IQ2AAA", "IK1A"), riga("IQ2AAA", "IK1B"),
                                               riga("IQ2BBB", "IK1C"), riga("IQ2CCC", "IK1D"),
                                               riga("IQ2CCC", "IK1E"), riga("IQ2CCC", "IK1F")};
    EXPECT_EQ(
        testi(ordina_unici_per_presenze({lista[0], lista[1], lista[2]})),
        (std::vector<std::string>{"JN45AB    IQ2AAA      presenze 2", "JN45AB    IQ2BBB      presenze 1"}));
    EXPECT_EQ(
        testi(ordina_unici_per_presenze(lista)),
        (std::vector<std::string>{"JN45AB    IQ2CCC      presenze 3", "JN45AB    IQ2AAA      presenze 2",
                                  "JN45AB    IQ2BBB      presenze 1"}));
    EXPECT_TRUE(ordina_unici_per_presenze({}).empty());
    // Equal calls apart form two runs.
    EXPECT_EQ(ordina_unici_per_presenze({lista[0], lista[2], lista[1]}).size(), 3u);
    // More than three hundred runs, each once.
    std::vector<RigaLocatoreUnico> tante;
    // The calls IQ1000 to IQ1399 are all different, so each forms its own run of one.
    for (int i = 0; i < 400; ++i)
        tante.push_back(riga(("IQ" + std::to_string(1000 + i)).c_str(), "IK1A"));
    EXPECT_EQ(ordina_unici_per_presenze(tante).size(), 400u);
}

// The partner-log search names the call the searches hold only while the frame offers it: a frame that put
// the search out of reach shows the caption alone, though the searches keep their last call.
TEST(UniqueDetail, TheLogSearchNamesTheArmedCallOnlyWhileOffered) {
    // The same call is applied once with the search offered and once without, and the caption and
    // enabled state must follow the flag.
    for (const bool offerta : {true, false}) {
        FrameUnici f;
        f.log_calldacercare_abilitato = offerta;
        RecordingScreen screen;
        applica_ricerca_su_log(f, "IQ2ABC", screen);
        EXPECT_EQ(screen.caption_of(ctl::check::log_calldacercare),
                  std::string(kCaptionCercaSuLog) + (offerta ? "IQ2ABC" : ""));
        EXPECT_EQ(screen.enabled_of(ctl::check::log_calldacercare), offerta);
    }
}

// The message strip grows upwards to two lines for a portable call whose base call is an entrant and keeps
// one line otherwise; the warning strip and the foreign logs' bar are put back to their start with every
// detail.
TEST(UniqueDetail, TheStripsTakeTheirPlaces) {
    // IQ2BBB is the entrant; IQ2BBB/P is its portable form, while IQ2CCC has no base call among
    // the entrants.
    for (const bool portatile : {true, false}) {
        Dettaglio t(portatile ? "IQ2BBB/P" : "IQ2CCC");
        t.partecipanti = {tracciato_partecipante(fit("IQ2BBB", 12), "JN45AB", "1A", "144M", "MI")};
        const FrameUnici f = t.esegui();
        RecordingScreen screen;
        // After applying, the warning strip and the foreign-log bar must sit at their start values
        // in both cases; only the message strip moves.
        applica(f, "", screen);
        EXPECT_EQ(screen.place_of(ctl::check::messaggio_unici),
                  portatile ? kPostoMessaggioUniciAlto : kPostoMessaggioUnici);
        EXPECT_EQ(screen.place_of(ctl::check::troppi_numeri), kPostoTroppiNumeri);
        EXPECT_EQ(screen.progress_of(ctl::check::bar_est), 1);
    }
}

} // namespace
} // namespace volpe::test
