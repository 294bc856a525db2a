// The classification in hand on its own: what a load takes and notes, the two ways a station's row goes
// back, and a save that meets a file another step wrote meanwhile.
#include "check/run/classifica_in_mano.h"
#include "check/run/console_fixture.h"
#include "common/line_file.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

struct InManoFixture : ConsoleFixture {
    InManoFixture() { classifica.scegli(cla("1A").string()); }
    // Writes the 1A file with the header and `righe`, and loads it.
    ClassificaInMano::RisultatoCarico carica(const std::vector<std::string>& righe) {
        scrivi_classifica(cla("1A"), righe);
        const auto esito = classifica.carica();
        EXPECT_TRUE(esito.has_value());
        return esito.value_or(ClassificaInMano::RisultatoCarico{});
    }
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (std::size_t k = 1; k < classifica.righe().size(); ++k)
            out.push_back(call_di_riga(classifica.righe()[k]));
        return out;
    }
    ClassificaInMano classifica;
};

TEST(ClassificaInMano, TheCategoryIsTakenFromTheFileName) {
    ClassificaInMano c;
    c.scegli("/x/altrove/2A Stazioni Portatili 144M.cla");
    EXPECT_EQ(c.categoria(), "2A");
    EXPECT_EQ(c.file(), "/x/altrove/2A Stazioni Portatili 144M.cla");
    EXPECT_TRUE(c.righe().empty());
    EXPECT_FALSE(c.caricata());
}

TEST(ClassificaInMano, ALoadSkipsEmptyLinesAndNamesTheFirstCutRowByItsLineInTheFile) {
    InManoFixture f;
    write_crlf(f.cla("1A"), {std::string(intestazione_cla), riga_stazione("QZ1AA", "5"), "", "QZ1CUT",
                             riga_stazione("QZ1BB", "4"), "QZ1CUT2"});
    const auto esito = f.classifica.carica();
    ASSERT_TRUE(esito);
    EXPECT_FALSE(esito->intestazione_corrotta);
    ASSERT_TRUE(esito->riga_tagliata);
    EXPECT_EQ(*esito->riga_tagliata, (std::pair<std::size_t, std::size_t>{4, 6}));
    EXPECT_EQ(f.calls(), (std::vector<std::string>{"QZ1AA", "QZ1CUT", "QZ1BB", "QZ1CUT2"}));
    EXPECT_TRUE(f.classifica.caricata());
    EXPECT_FALSE(f.classifica.cambiata());
}

TEST(ClassificaInMano, ABadHeaderLeavesNothingInHandAndNothingNoted) {
    InManoFixture f;
    f.carica({riga_stazione("QZ1AA", "5")});
    write_crlf(f.cla("1A"), {"not a header", riga_stazione("QZ1AA", "5")});
    const auto esito = f.classifica.carica();
    ASSERT_TRUE(esito);
    EXPECT_TRUE(esito->intestazione_corrotta);
    EXPECT_TRUE(f.classifica.righe().empty());
    // Nothing noted: a file written since is not taken as changed under a load that failed.
    append_lines(f.cla("1A"), {riga_stazione("QZ1NEW", "1")});
    EXPECT_FALSE(f.classifica.cambiata());
}

TEST(ClassificaInMano, AMissingFileChangesNothing) {
    InManoFixture f;
    f.carica({riga_stazione("QZ1AA", "5")});
    std::filesystem::remove(f.cla("1A"));
    EXPECT_FALSE(f.classifica.carica());
    EXPECT_EQ(f.calls(), std::vector<std::string>{"QZ1AA"});
}

TEST(ClassificaInMano, EmptyingKeepsTheNotedContentLettingGoForgetsIt) {
    InManoFixture f;
    f.carica({riga_stazione("QZ1AA", "5")});
    append_lines(f.cla("1A"), {riga_stazione("QZ1NEW", "1")});
    f.classifica.svuota();
    EXPECT_TRUE(f.classifica.righe().empty());
    EXPECT_TRUE(f.classifica.cambiata());
    f.classifica.lascia();
    EXPECT_FALSE(f.classifica.cambiata());
}

struct CasoRiga {
    std::size_t indice;
    std::string riga;
    bool sostituita;
};

class ReplaceRowByIndex : public ::testing::TestWithParam<CasoRiga> {};

TEST_P(ReplaceRowByIndex, OnlyAStationRowIsReplacedAndOnlyByARow) {
    InManoFixture f;
    f.carica({riga_stazione("QZ1AA", "5"), riga_stazione("QZ1BB", "4")});
    const std::vector<std::string> prima = f.classifica.righe();
    const CasoRiga& c = GetParam();
    EXPECT_EQ(f.classifica.sostituisci_riga(c.indice, c.riga), c.sostituita);
    std::vector<std::string> attese = prima;
    if (c.sostituita)
        attese[c.indice] = c.riga;
    EXPECT_EQ(f.classifica.righe(), attese);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceRowByIndex,
                         ::testing::Values(CasoRiga{2, riga_stazione("QZ1BB", "9"), true},
                                           CasoRiga{0, riga_stazione("QZ1AA", "9"), false},
                                           CasoRiga{3, riga_stazione("QZ1CC", "9"), false},
                                           CasoRiga{1, "", false}));

TEST(ClassificaInMano, TheStationsRowGoesBackOnTheRowOfItsCallWhereverItStands) {
    InManoFixture f;
    f.carica({riga_stazione("QZ1AA", "5"), riga_stazione("QZ1AAB", "4"), riga_stazione("QZ1BB", "3")});
    const std::string nuova = riga_stazione("QZ1AAB", "900", true);
    EXPECT_EQ(f.classifica.sostituisci_riga_stazione(nuova), std::optional<std::size_t>(2));
    EXPECT_EQ(f.classifica.righe()[2], nuova);
    EXPECT_EQ(f.classifica.righe()[1], riga_stazione("QZ1AA", "5"));
    // A call the classification does not hold changes nothing.
    const std::vector<std::string> prima = f.classifica.righe();
    EXPECT_FALSE(f.classifica.sostituisci_riga_stazione(riga_stazione("QZ9ZZ", "1")));
    EXPECT_EQ(f.classifica.righe(), prima);
}

TEST(ClassificaInMano, ASaveOfAnUnchangedFileSortsTheRowsInHand) {
    InManoFixture f;
    f.carica({riga_stazione("QZ1AA", "5"), riga_stazione("QZ1BB", "4"), riga_stazione("QZ1CC", "3")});
    ASSERT_TRUE(f.classifica.sostituisci_riga(3, riga_stazione("QZ1CC", "9", true)));
    f.classifica.scrivi(f.paths, f.classifica.salvataggio(3));
    EXPECT_EQ(f.calls(), (std::vector<std::string>{"QZ1CC", "QZ1AA", "QZ1BB"}));
    EXPECT_EQ(read_lines(f.cla("1A")), f.classifica.righe());
    EXPECT_FALSE(f.classifica.cambiata());
}

// A save of the rows in hand writes and keeps exactly the rows `ordina_classifica` gives them: each cut as
// a save cuts it (the header to 122 characters, a station row loaded longer kept whole, a changed row taken
// at 122), equal scores, the changed row out of order or not, and every row changed at once (the whole
// classification sorted).
TEST(ClassificaInMano, ASaveOfTheRowsInHandHoldsWhatTheSortOfThoseRowsGives) {
    const auto lunga = [](std::string r) { return r + "   7"; };
    struct Caso {
        std::vector<std::string> righe;
        std::optional<std::size_t> cambiata;
        std::vector<std::pair<std::size_t, std::string>> cambi;
    };
    const std::vector<Caso> casi = {
        {{riga_stazione("QZ1AA", "5"), lunga(riga_stazione("QZ1BB", "4")), riga_stazione("QZ1CC", "3")},
         3,
         {{3, lunga(riga_stazione("QZ1CC", "9", true))}}},
        {{riga_stazione("QZ1AA", "5"), riga_stazione("QZ1BB", "5"), riga_stazione("QZ1CC", "5"),
          riga_stazione("QZ1DD", "1")},
         4,
         {{4, riga_stazione("QZ1DD", "5", true)}}},
        {{riga_stazione("QZ1AA", "5"), riga_stazione("QZ1BB", "4"), riga_stazione("QZ1CC", "3")},
         1,
         {{1, riga_stazione("QZ1AA", "0", true)}}},
        {{riga_stazione("QZ1AA", "1"), riga_stazione("QZ1BB", "2"), riga_stazione("QZ1CC", "3")},
         std::nullopt,
         {{2, riga_stazione("QZ1BB", "7", true)}}},
        {{riga_stazione("QZ1AA", "5"), riga_stazione("QZ1BB", "4")}, 2, {}},
    };
    // The backup of the rows in hand: each cut as a save cuts it, in list order.
    const auto scorta_attesa = [](const std::vector<std::string>& righe) {
        std::string out;
        for (std::size_t k = 0; k < righe.size(); ++k)
            out += std::string(riga_salvata(righe[k], k)) + "\r\n";
        return out;
    };
    for (std::size_t n = 0; n < casi.size(); ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        InManoFixture f;
        f.carica(casi[n].righe);
        // Saved once after the load, then again after each change, as confirmation follows confirmation.
        for (std::size_t giro = 0; giro < 3; ++giro) {
            SCOPED_TRACE("save " + std::to_string(giro));
            std::optional<std::size_t> cambiata = casi[n].cambiata;
            if (giro == 2 && f.classifica.righe().size() > 2) {
                // A row the first saves did not touch, given the highest score: it moves to the top.
                const std::size_t k = f.classifica.righe().size() - 1;
                const std::string call = call_di_riga(f.classifica.righe()[k]);
                ASSERT_TRUE(f.classifica.sostituisci_riga(k, lunga(riga_stazione(call, "999", true))));
                cambiata = k;
            } else if (giro == 0) {
                for (const auto& [k, riga] : casi[n].cambi)
                    ASSERT_TRUE(f.classifica.sostituisci_riga(k, riga));
            }
            EXPECT_EQ(f.classifica.scorta(), scorta_attesa(f.classifica.righe()));
            const std::vector<std::string> attese = ordina_classifica(f.classifica.righe(), cambiata);
            f.classifica.scrivi(f.paths, f.classifica.salvataggio(cambiata));
            EXPECT_EQ(f.classifica.righe(), attese);
            EXPECT_EQ(read_bytes(f.cla("1A")), join_crlf(attese));
            EXPECT_FALSE(f.classifica.cambiata());
        }
    }
}

TEST(ClassificaInMano, ASaveAfterAnotherStepWroteTheFileKeepsItsRowsAndPutsTheStationsRowIn) {
    InManoFixture f;
    f.carica({riga_stazione("QZ1AA", "5"), riga_stazione("QZ1BB", "4")});
    ASSERT_TRUE(f.classifica.sostituisci_riga(2, riga_stazione("QZ1BB", "9", true)));
    // Another step rewrote the file meanwhile: a station filed, the rows in another order.
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1BB", "4"), riga_stazione("QZ1NEW", "6"),
                                      riga_stazione("QZ1AA", "5")});
    ASSERT_TRUE(f.classifica.cambiata());
    f.classifica.scrivi(f.paths, f.classifica.salvataggio(2));
    EXPECT_EQ(f.calls(), (std::vector<std::string>{"QZ1BB", "QZ1NEW", "QZ1AA"}));
    EXPECT_EQ(f.classifica.righe()[1], riga_stazione("QZ1BB", "9", true));
    EXPECT_EQ(read_lines(f.cla("1A")), f.classifica.righe());
    EXPECT_FALSE(f.classifica.cambiata());
}

// A station row as step 6 leaves it: its multiplier and its total after column 120 (132 characters).
std::string con_totale(std::string_view call, std::string_view finale, std::string_view totale) {
    return riga_con_totale(riga_stazione(call, finale, true), "3", totale);
}

// After step 6 the console's save keeps every row it did not change byte for byte, step 6's columns
// included, and writes the row it changed at 122 characters, without multiplier and total; it names that
// station, so step 6 is run again. So for a save sorted (a confirmation) and one in place (a dropped check),
// from the rows in hand and from the file step 6 wrote while the console held the rows of before.
TEST(ClassificaInMano, ASaveAfterStep6KeepsTheUntouchedRowsWholeAndTheChangedOneWithoutStep6) {
    const std::vector<std::string> scored = {con_totale("QZ1AA", "500", "1500"),
                                             con_totale("QZ1BB", "400", "1600"),
                                             con_totale("QZ1CC", "300", "900")};
    const std::string cambiata = riga_stazione("QZ1BB", "600", true);
    struct Caso {
        const char* nome;
        bool ordinata;
        bool passo6_dopo_il_carico;
    };
    for (const Caso& c :
         {Caso{"confirmation", true, false}, Caso{"drop", false, false},
          Caso{"confirmation, step 6 meanwhile", true, true}, Caso{"drop, step 6 meanwhile", false, true}}) {
        SCOPED_TRACE(c.nome);
        InManoFixture f;
        if (c.passo6_dopo_il_carico) {
            f.carica({riga_stazione("QZ1AA", "500", true), riga_stazione("QZ1BB", "400", true),
                      riga_stazione("QZ1CC", "300", true)});
            f.scrivi_classifica(f.cla("1A"), scored);
        } else {
            f.carica(scored);
        }
        ASSERT_TRUE(f.classifica.sostituisci_riga(2, cambiata + "  2"));
        ClassificaInMano::Salvataggio s = f.classifica.salvataggio(2, c.ordinata);
        EXPECT_EQ(s.passo6_superato, std::optional<std::string>("QZ1BB"));
        f.classifica.scrivi(f.paths, std::move(s));
        const std::vector<std::string> righe = read_lines(f.cla("1A"));
        ASSERT_EQ(righe.size(), 4u);
        EXPECT_EQ(righe[0], cut(intestazione_cla, 122));
        const std::vector<std::string> attese =
            c.ordinata ? std::vector<std::string>{cambiata, scored[0], scored[2]}
                       : std::vector<std::string>{scored[0], cambiata, scored[2]};
        EXPECT_EQ(std::vector<std::string>(righe.begin() + 1, righe.end()), attese);
        EXPECT_EQ(f.classifica.righe(), righe);
        EXPECT_EQ(f.classifica.passo6_superato(), std::optional<std::string>("QZ1BB"));
    }
}

// Step 6 is named only when the classification carried its totals: on any row, the changed one before its
// change included (a category of one station); a save that changed no row names nothing.
TEST(ClassificaInMano, Step6IsNamedOnlyWhenTheClassificationCarriedItsTotals) {
    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
        std::optional<std::size_t> cambiata;
        std::optional<std::string> atteso;
    };
    const std::vector<Caso> casi = {
        {"no total", {riga_stazione("QZ1AA", "5"), riga_stazione("QZ1BB", "4")}, 1, std::nullopt},
        {"its own total only", {con_totale("QZ1AA", "5", "15")}, 1, "QZ1AA"},
        {"another row's total", {riga_stazione("QZ1AA", "5"), con_totale("QZ1BB", "4", "12")}, 1, "QZ1AA"},
        {"no row changed",
         {con_totale("QZ1AA", "5", "15"), con_totale("QZ1BB", "4", "12")},
         std::nullopt,
         std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        InManoFixture f;
        f.carica(c.righe);
        if (c.cambiata) {
            ASSERT_TRUE(f.classifica.sostituisci_riga(
                *c.cambiata, riga_stazione(call_di_riga(c.righe[*c.cambiata - 1]), "9", true)));
        }
        f.classifica.scrivi(f.paths, f.classifica.salvataggio(c.cambiata));
        EXPECT_EQ(f.classifica.passo6_superato(), c.atteso);
    }
}

// After step 6 each changed row is named once, at the first save that changes it: a later save of that row
// (the confirmation after the take that cut it back, a save pressed again) names nothing, while another row
// is named at its own first save; a load, or a file another step rewrote meanwhile (step 6 run again), names
// a row again.
TEST(ClassificaInMano, AfterStep6EachChangedRowIsNamedOnceUntilTheFileIsReadAgain) {
    InManoFixture f;
    f.carica({con_totale("QZ1AA", "5", "15"), con_totale("QZ1BB", "4", "12"), con_totale("QZ1CC", "3", "9")});
    // Each save changes the row of `call` (with a final score of its own, so that the row does change) and
    // says which row it named.
    int finale = 10;
    const auto salva = [&](std::string_view call) {
        const std::optional<std::size_t> k = f.classifica.riga_di_call(call);
        EXPECT_TRUE(k) << call;
        if (!k)
            return std::optional<std::string>("no row");
        EXPECT_TRUE(f.classifica.sostituisci_riga(*k, riga_stazione(call, std::to_string(++finale), true)));
        f.classifica.scrivi(f.paths, f.classifica.salvataggio(*k));
        return f.classifica.passo6_superato();
    };
    const std::optional<std::string> niente;
    EXPECT_EQ(salva("QZ1AA"), "QZ1AA");
    EXPECT_EQ(salva("QZ1AA"), niente);
    EXPECT_EQ(salva("QZ1BB"), "QZ1BB");
    EXPECT_EQ(salva("QZ1AA"), niente);
    EXPECT_EQ(salva("QZ1BB"), niente);

    ASSERT_TRUE(f.classifica.carica());
    EXPECT_EQ(salva("QZ1AA"), "QZ1AA");

    std::vector<std::string> passo6_di_nuovo = read_lines(f.cla("1A"));
    for (std::size_t k = 1; k < passo6_di_nuovo.size(); ++k)
        passo6_di_nuovo[k] = riga_con_totale(cut(passo6_di_nuovo[k], kLunghezzaRigaCla), "2", "99");
    write_crlf(f.cla("1A"), passo6_di_nuovo);
    EXPECT_EQ(salva("QZ1AA"), "QZ1AA");
}

TEST(ClassificaInMano, AStationRowTheChangedFileNoLongerHoldsIsAdded) {
    InManoFixture f;
    f.carica({riga_stazione("QZ1AA", "5"), riga_stazione("QZ1BB", "4")});
    ASSERT_TRUE(f.classifica.sostituisci_riga(1, riga_stazione("QZ1AA", "1", true)));
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1BB", "4")});
    f.classifica.scrivi(f.paths, f.classifica.salvataggio(1));
    EXPECT_EQ(f.calls(), (std::vector<std::string>{"QZ1BB", "QZ1AA"}));
}

} // namespace
} // namespace volpe::test
