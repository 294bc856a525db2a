// The look-ups of a unique call, its warnings and its probable correct call.
#include "check/unique/probable_call.h"
#include "check/unique/unique_call_lookups.h"
#include "check/unique/unique_call_warnings.h"
#include "check/unique/unique_fixture.h"
#include "support/list_texts.h"
#include <gtest/gtest.h>

namespace volpe::test {
namespace {

// ---------------------------------------------------------------------------------------------------------
// Probable correct call.

struct CasoProbabile {
    const char* unico;
    std::vector<std::string> lavorati; // calls worked in the locator by other logs, in file order
    const char* atteso;                // "" for none
};

class ProbableCall : public ::testing::TestWithParam<CasoProbabile> {};

// Each worked call becomes a library line owned by IK9OA, so the candidate search sees them as
// other stations' lines in file order. An expected value of "" stands for no candidate, through
// the value_or on the last line.
TEST_P(ProbableCall, FirstCallOneOrTwoAdjacentPlacesAway) {
    const CasoProbabile& c = GetParam();
    std::vector<std::string> righe;
    for (const std::string& l : c.lavorati)
        righe.push_back(linea_lib({"IK9OA", l}));
    // The views point into righe, which stays unchanged and alive until candidato_probabile
    // returns.
    const std::vector<std::string_view> viste(righe.begin(), righe.end());
    const auto trovato = candidato_probabile(c.unico, viste);
    EXPECT_EQ(trovato.value_or(""), c.atteso) << c.unico;
}

// IQ2AXY differs from IQ2ABC in two adjacent letters, so only pass 2 finds it. IQ2XBY differs in
// the third and fifth letters, which are not adjacent, so no pass finds it. With IQ2ABC and IQ2AXZ
// both present, IQ2AXZ is one letter off and matches in pass 1, ahead of the earlier line. The
// empty list shows that no worked calls give no candidate.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProbableCall,
    ::testing::Values(CasoProbabile{"IQ2ABD", {"IQ2ABC"}, "IQ2ABC"},           // one wrong
                      CasoProbabile{"IQ2AC", {"IQ2ABC"}, "IQ2ABC"},            // one missing
                      CasoProbabile{"IQ2ABBC", {"IQ2ABC"}, "IQ2ABC"},          // one added
                      CasoProbabile{"IQ2AXY", {"IQ2ABC"}, "IQ2ABC"},           // two adjacent, pass 2
                      CasoProbabile{"IQ2XBY", {"IQ2ABC"}, ""},                 // two apart: none
                      CasoProbabile{"IQ2AXY", {"IQ2ABC", "IQ2AXZ"}, "IQ2AXZ"}, // pass 1 on the last line wins
                      CasoProbabile{"IQ2ABD", {"IQ2ABD", "IQ2ABC"}, "IQ2ABD"}, // the call itself first
                      CasoProbabile{"IQ2ABD", {"iq2abc"}, ""},                 // case counts
                      CasoProbabile{"IQ2ABCDEFGH", {"IQ2ABCDEFGX"}, "IQ2ABCDEFGX"},
                      CasoProbabile{"IQ[2ABD", {"IQ[2ABC"}, "IQ[2ABC"}, // an unclosed "[" is itself
                      CasoProbabile{"IQ2ABD", {}, ""}));

// For a three-letter call, pass 1 puts one '*' in place of each letter. Pass 2 gives exactly the
// three two-star forms listed, one of them longer than the call. For a twelve-letter call only the
// number of pass 2 patterns, 10, is fixed here.
TEST(ProbableCall, PatternsOfBothPasses) {
    EXPECT_EQ(modelli_probabile("ABC", 1), (std::vector<std::string>{"*BC", "A*C", "AB*"}));
    EXPECT_EQ(modelli_probabile("ABC", 2), (std::vector<std::string>{"**C", "A**", "AB**"}));
    EXPECT_EQ(modelli_probabile("ABCDEFGHIJKL", 2).size(), 10u);
}

// Runs cerca_probabile for one QSO of IQ1AAA with the given call. The QSO is put first in lib1a,
// so lib1a.front() names it as QSO number 1. Tests may fill lib1a, partecipanti and v beforehand.
struct Probabile : UniqueContest {
    // The frame is passed in, changed and returned, so a test can preset its rows and colours.
    FrameUnici esegui(std::string call, FrameUnici f = {}) {
        lib1a.insert(lib1a.begin(), Qso{"IQ1AAA", call});
        prepara("IQ1AAA");
        armata = cerca_probabile(f, v, dati("IQ1AAA"), QsoDellaStazione::di(linea_lib(lib1a.front()), 1));
        return f;
    }
    // Verdict data shared with cerca_probabile; a test may preset fields such as unica_presenza
    // and read them back afterwards.
    DatiVerdetto v;
    // The call cerca_probabile returns for the later searches; nullopt when it returns none.
    std::optional<std::string> armata;
};

// The candidate IQ2ABC sits in the second presence row, so the row choice must move to index 1.
// The green preset shows that the OK colour is put back to the button face.
TEST(ProbableCall, CandidateSelectsItsPresenceRowAndArmsTheLogSearch) {
    Probabile p;
    // IK9OB's line is in JN99AA, another locator, so only IK9OA's line can supply the candidate.
    p.lib1a = {{"IK9OA", "IQ2ABC"}, {"IK9OB", "IQ2ABC", "JN99AA"}};
    // IQ2ABC must be an entrant for the log search to be enabled and the call handed on.
    p.partecipanti = {partecipante("IQ2ABC")};
    FrameUnici f;
    f.list2_unici.righe = {RigaPresenze{"JN45AB", fit("IK5ZZZ", 12), 1},
                           RigaPresenze{"JN45AB", fit("IQ2ABC", 12), 1}};
    f.ok_call_unici = colours::kGreen;
    f = p.esegui("IQ2ABD", f);
    EXPECT_EQ(f.prob_call_corretto, "IQ2ABC");
    EXPECT_EQ(f.call_scorretto, "IQ2ABD");
    EXPECT_TRUE(f.freccia_lista);
    EXPECT_FALSE(f.freccia_messaggio);
    EXPECT_EQ(f.list2_unici.scelta, 1) << "the second of two rows is searched too";
    EXPECT_EQ(f.error_call_unici, colours::kRed);
    EXPECT_EQ(f.ok_call_unici, Colour::button_face());
    EXPECT_TRUE(f.log_calldacercare_abilitato);
    EXPECT_EQ(f.colore_log_calldacercare, colours::kYellow);
    EXPECT_EQ(f.cerca_qso_rst, " cerca qso fatto con IQ2ABC");
    EXPECT_EQ(p.armata, "IQ2ABC") << "the call handed to the searches";
}

// A single worked line of another call gives no candidate. With unica_presenza set, the arrow
// points at the message instead of the list, and the flag is cleared to 0.
TEST(ProbableCall, OnePresenceWithoutCandidatePointsAtTheMessage) {
    Probabile p;
    p.lib1a = {{"IK9OA", "IK5ZZZ"}};
    p.v.unica_presenza = 1;
    const FrameUnici f = p.esegui("IQ2ABD");
    EXPECT_TRUE(f.prob_call_corretto.empty());
    EXPECT_EQ(f.messaggio_unici, "I call con UNA presenza, sono SEMPRE visualizzati");
    EXPECT_EQ(f.colore_messaggio_unici, colours::kYellow);
    EXPECT_FALSE(f.freccia_lista);
    EXPECT_TRUE(f.freccia_messaggio);
    EXPECT_EQ(p.v.unica_presenza, 0);
    EXPECT_EQ(p.armata, std::nullopt);
}

// The only similar call is in JN99AA, so neither arrow is set and no candidate is given.
TEST(ProbableCall, OtherLocatorNeverProposed) {
    Probabile p;
    p.lib1a = {{"IK9OA", "IQ2ABC", "JN99AA"}};
    const FrameUnici f = p.esegui("IQ2ABD");
    EXPECT_TRUE(f.prob_call_corretto.empty());
    EXPECT_FALSE(f.freccia_lista);
    EXPECT_FALSE(f.freccia_messaggio);
}

// ---------------------------------------------------------------------------------------------------------
// Warnings.

struct CasoSintassi {
    const char* call;
    // A test number of 0 with text "" means avviso_sintassi returns no warning.
    int test; // 0 none
    const char* testo;
};

class SyntaxWarnings : public ::testing::TestWithParam<CasoSintassi> {};

// a is empty when no test holds; otherwise it carries the single test number and its text.
TEST_P(SyntaxWarnings, AtMostOneTestHolds) {
    const auto a = avviso_sintassi(GetParam().call);
    EXPECT_EQ(a ? a->test : 0, GetParam().test) << GetParam().call;
    if (a) {
        EXPECT_EQ(a->troppi_numeri, GetParam().testo);
    }
}

// F20BC and F2A0/P1 give no warning, though IQ20BC and IQ2A0/P1 do. A slash with letters on both
// sides, as in I/ABC and IQ/AB, is not test 3.
INSTANTIATE_TEST_SUITE_P(
    Calls, SyntaxWarnings,
    ::testing::Values(CasoSintassi{"IQ2ABC", 0, ""},
                      CasoSintassi{"IQ20BC", 1, " Troppi numeri controlla lo ZERO (0) con lettera O"},
                      CasoSintassi{"IQABC", 2, "!! ATTENZIONE  !!  MANCA IL NUMERO NEL CALL"},
                      CasoSintassi{"FABC", 2, "!! ATTENZIONE  !!  MANCA IL NUMERO NEL CALL"},
                      CasoSintassi{"IQA/P", 3, " !!! ATTENZIONE   !!!   CALL senza numero dopo la barra"},
                      CasoSintassi{"I/ABC", 0, ""}, CasoSintassi{"IQ/AB", 0, ""},
                      CasoSintassi{"IQ2AB/P", 0, ""}, CasoSintassi{"IQ2A/P2", 0, ""},
                      CasoSintassi{"IQ2A0/P1", 4, " !!! ATTENZIONE   !!!  troppi numeri 2 0 1 "},
                      CasoSintassi{"F20BC", 0, ""}, CasoSintassi{"F2A0/P1", 0, ""}));

// Only tests 1 and 2 write the strip message, and only test 1 asks for yellow.
TEST(Warnings, SyntaxTestOneAndTwoWriteTheStrip) {
    const auto uno = avviso_sintassi("IQ20BC");
    ASSERT_TRUE(uno);
    EXPECT_EQ(uno->messaggio_unici, " Troppi numeri nel call controlla lo ZERO(0) con lettera 'O'");
    EXPECT_TRUE(uno->giallo);
    const auto due = avviso_sintassi("IQABC");
    ASSERT_TRUE(due);
    EXPECT_EQ(due->messaggio_unici, "  controlla lo ZERO(0) con lettera 'O'");
    EXPECT_FALSE(due->giallo);
}

// The valid cases follow the Maidenhead form: two letters A to R, two digits, then two letters A
// to X. The lowercase case passes too. Each invalid locator is quoted back exactly as typed,
// lowercase included.
TEST(Warnings, LocatorBoxQuotesTheLocatorAsRead) {
    for (const char* valido : {"JN45AB", "jn45ab", "AA00AA", "RR99XX"})
        EXPECT_FALSE(avviso_locatore(valido)) << valido;
    for (const char* errato :
         {"JN45A", "1N45AB", "J145AB", "JN451B", "JN45A1", "SN45AB", "JS45AB", "JN45YA"}) {
        const auto box = avviso_locatore(errato);
        ASSERT_TRUE(box) << errato;
        // " il locatore " is 13 characters, so this prefix is that text followed by the locator.
        EXPECT_EQ(box->substr(0, 13 + std::string(errato).size()), std::string(" il locatore ") + errato);
    }
    // The full box text is compared byte for byte, including its \r breaks.
    EXPECT_EQ(
        *avviso_locatore("jn45a1"),
        " il locatore jn45a1 \xE8 SBAGLIATO \r non ci possono essere numeri oltre ai due centrali, verifica "
        "la "
        "lettera O con lo zero \r      \r IL PUNTEGGIO E' GIA' STATO DECURTATO IN ''INSERIMENTO LOG''\r \r"
        " considera il qso valido per non togliere 2 volte il lo stesso punteggio");
}

// The slash positions in the messages count from 1. A call with no slash gives "", and so does a
// call with three slashes.
TEST(Warnings, BaseCallOfAPortableCall) {
    EXPECT_EQ(call_base_portatile("IQ2ABC"), "");
    EXPECT_EQ(call_base_portatile("HB9/IQ2ABC"), "IQ2ABC") << "a slash at position 4: the text after it";
    EXPECT_EQ(call_base_portatile("IQ2AB/P"), "IQ2AB") << "at position 6: the text before it";
    EXPECT_EQ(call_base_portatile("IQ2A/P"), "IQ2A") << "at position 5: the text before it";
    EXPECT_EQ(call_base_portatile("F/IQ2ABC/P"), "IQ2ABC");
    EXPECT_EQ(call_base_portatile("A/B/C/D"), "");
    // Both lines contain IQ2AB, the base of IQ2AB/P, so both match, and the message shows the
    // second one.
    const std::vector<std::string> lista{partecipante("IQ2AB"), partecipante("IQ2ABX", "JN55CD", "2A")};
    EXPECT_EQ(messaggio_partecipante("IQ2AB/P", lista), "Partecipante:   IQ2ABX      JN55CD       2A ")
        << "matched anywhere in the line, the last one shown";
    EXPECT_EQ(messaggio_partecipante("A/B/C/D", lista), "");
    EXPECT_EQ(messaggio_partecipante("IQ7ZZ/P", lista), "");
}

// ---------------------------------------------------------------------------------------------------------
// Look-ups.

TEST(Lookups, CallBookRowsByTheLastFourWithSlashAndTheLastThreeWithout) {
    // With QZ2ABC selected, QZ9XBC/P and QZ7XYZ are left out, while QZ9ABC is kept although its
    // digit differs. The kept rows stay in book order, each tagged " <--Volpe Book".
    UniqueContest c;
    c.archivi.archivio_call = {book("QZ2ABC/P", "JN45AB"), book("QZ9ABC", "JN45AB"),
                               book("QZ9XBC/P", "JN45AB"), book("QZ2ABC", "JN45AB"),
                               book("QZ7XYZ", "JN45AB")};
    // QZ2ABC is an entrant that declared JN11AA, which gives the caption and unico_confermato = 1.
    c.partecipanti = {partecipante("IQ5ZZZ"), partecipante("QZ2ABC", "JN11AA")};
    c.prepara("IQ1AAA");
    FrameUnici f;
    DatiVerdetto v;
    ElencoScelto<RigaSimile> simili;
    v.call_selezionato = "QZ2ABC";
    // The last argument lets rows be listed; with false, as in the third call, the list stays
    // empty.
    riempi_lista_simili(f, v, simili, c.dati("IQ1AAA"), true);
    EXPECT_EQ(testi(simili.righe), (std::vector<std::string>{book("QZ2ABC/P", "JN45AB") + " <--Volpe Book",
                                                             book("QZ9ABC", "JN45AB") + " <--Volpe Book",
                                                             book("QZ2ABC", "JN45AB") + " <--Volpe Book"}));
    EXPECT_EQ(v.unico_confermato, 1);
    EXPECT_EQ(f.messaggio_unici, "Nel proprio log : QZ2ABC      ha dichiarato  JN11AA");
    // A caption already there stays; with no entry selected nothing is listed.
    FrameUnici g;
    DatiVerdetto vg;
    vg.call_selezionato = "QZ2ABC";
    g.messaggio_unici = "prima";
    ElencoScelto<RigaSimile> simili_g;
    riempi_lista_simili(g, vg, simili_g, c.dati("IQ1AAA"), true);
    EXPECT_EQ(g.messaggio_unici, "prima");
    FrameUnici h;
    DatiVerdetto vh;
    ElencoScelto<RigaSimile> simili_h;
    vh.call_selezionato = "QZ2ABC";
    riempi_lista_simili(h, vh, simili_h, c.dati("IQ1AAA"), false);
    EXPECT_TRUE(simili_h.empty());
}

// IQ1AAA's own QSO with IQ2ABD is left out of the "everywhere" lists. The same-locator lists hold
// only the three JN45AB lines of other stations, and list2 counts IQ2ABC twice.
TEST(Lookups, EverywhereLeavesOwnQsosOutAndTheBigSquareKeepsThem) {
    UniqueContest c;
    c.lib1a = {{"IQ1AAA", "IQ2ABD", "JN45AB"},
               {"IK9OA", "IQ2ABC", "JN45AB"},
               {"IK9OB", "IQ2ABC", "JN45AB"},
               {"IK9OC", "IQ3ZZZ", "JN45AB"},
               {"IK9OD", "IQ4YYY", "JN45CD"}};
    c.estere = {estera("F5XX", "JN45AB")};
    c.prepara("IQ1AAA");
    FrameUnici f;
    DatiVerdetto v;
    v.call_selezionato = "IQ2ABD";
    v.locatore_selezionato = "JN45AB";
    ElencoScelto<RigaSimile> simili;
    cerca_su_tutto_Click(f, v, simili, c.dati("IQ1AAA"));
    EXPECT_EQ(
        testi(f.lista_call_unici.righe),
        (std::vector<std::string>{"JN45AB    IQ2ABC      IK9OA     ", "JN45AB    IQ2ABC      IK9OB     ",
                                  "JN45AB    IQ3ZZZ      IK9OC     "}));
    EXPECT_EQ(testi(f.list2_unici.righe), (std::vector<std::string>{"JN45AB    IQ2ABC      presenze 2",
                                                                    "JN45AB    IQ3ZZZ      presenze 1"}));
    ASSERT_EQ(simili.size(), 1u);
    // The foreign row joins call, locator and the log it came from, tagged "log est.".
    EXPECT_EQ(simili.righe[0].testo, "F5XX        JN45AB F7ZZZ  log est.");
    // All five lines share the big square JN45: JN45CD is kept, and so is the station's own line.
    ric_in_quel_locatore_Click(f, v, c.dati("IQ1AAA"));
    const std::vector<std::string> quadrato = testi(f.lista_call_unici.righe);
    ASSERT_EQ(quadrato.size(), 5u);
    EXPECT_EQ(quadrato[0], "JN45AB    IQ2ABC      IK9OA     ");
    EXPECT_EQ(quadrato[3], "JN45AB    IQ3ZZZ      IK9OC     ");
    EXPECT_EQ(quadrato[4], "JN45CD    IQ4YYY      IK9OD     ");
    EXPECT_NE(std::find(quadrato.begin(), quadrato.end(), "JN45AB    IQ2ABD      IQ1AAA    "),
              quadrato.end());
    EXPECT_TRUE(f.log_calldacercare_abilitato);
}

TEST(Lookups, EmptyForeignTableAddsNothing) {
    UniqueContest c;
    c.prepara("IQ1AAA");
    FrameUnici f;
    DatiVerdetto v;
    ElencoScelto<RigaSimile> simili;
    // A row put there beforehand must survive when the foreign table is empty.
    simili.righe = {RigaSimile::separatore("x")};
    cerca_unico_nei_log_esteri(f, v, simili, c.dati("IQ1AAA"),
                               QsoDellaStazione::di("IQ1AAA      F5ABC       JN45AB 123  1", 1));
    EXPECT_EQ(testi(simili.righe), (std::vector<std::string>{"x"}));
    EXPECT_EQ(v.trovato_in_log_esteri, 0);
    EXPECT_EQ(v.call_selezionato, "F5ABC");
    EXPECT_EQ(v.km_selezionato, Km(123));
    EXPECT_EQ(f.indica_unico, " F5ABC       JN45AB");
}

// The call of the chosen row is handed on only when it is an entrant; otherwise nullopt is
// returned and the log search is disabled.
TEST(Lookups, LogCallSearchArmedOnlyForAnEntrant) {
    FrameUnici f;
    // The third field is padded to ten characters, like the rows the look-ups build.
    f.lista_call_unici.righe = {RigaLocatoreUnico("JN45AB", "IQ2ABC", "IK9OA     "),
                                RigaLocatoreUnico("JN45AB", "IQ3ZZZ", "IK9OC     ")};
    const std::vector<std::string> lista{partecipante("IQ2ABC")};
    f.lista_call_unici.scelta = 0;
    EXPECT_EQ(lista_call_unici_Click(f, lista), "IQ2ABC") << "the call handed to the searches";
    EXPECT_TRUE(f.log_calldacercare_abilitato);
    f.lista_call_unici.scelta = 1;
    EXPECT_EQ(lista_call_unici_Click(f, lista), std::nullopt)
        << "a row that sent no log hands nothing: the searches keep the last entrant";
    EXPECT_FALSE(f.log_calldacercare_abilitato);
}

} // namespace
} // namespace volpe::test
