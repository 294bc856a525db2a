// One station's QSOs: its two marks, a mark and a line for every QSO of its category, what is skipped, the
// three check boxes, Map 3's geometry and the messages of a missing file.
#include "map/station_drawing.h"

#include "map_fixture.h"

#include <gtest/gtest.h>

namespace volpe::mappe {
namespace {

using test::di_tipo;
using test::qso_totale;
using test::stazione;

class Stazione : public test::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        stazioni({stazione("I1AAA", "JN61AA", "1A"), stazione("I2BBB", "JN45AA", "2A"),
                  stazione("I3CCC", "ZZ99ZZ", "1A"), stazione("I4DDD", "LN00AA", "1A")});
        libreria({qso_totale("I1AAA", "I2BBB", "JN45AA", "1A"), qso_totale("I1AAA", "DL1AB", "JO50AA", "1A"),
                  qso_totale("I1AAA", "I9XYZ", "JN45AA", "1A"), // the same locator again: drawn again
                  qso_totale("I1AAA", "F1ABC", "*", "1A"),      // invalid locator: skipped
                  qso_totale("I1AAA", "UA1AB", "LN00AA", "1A"), // outside Map 1's tables: skipped there
                  qso_totale("I1AAA", "OK1AB", "JO60AA", "2A"), // another category: not this log
                  qso_totale("I2BBB", "I1AAA", "JN61AA", "2A")});
    }
    RisultatoDisegno clic(const std::string& call, const std::string& categoria, Mappa m = Mappa::Mappa1,
                          bool no_reset = false, bool solo_punti = false, bool field = false) {
        OpzioniStazione o{call, categoria, no_reset, solo_punti, field, m};
        return Lista_partecipanti_Click(paths, o, stato);
    }
    StatoMappa stato;
};

const Cerchio giallo(double x, double y, int r) {
    return Cerchio{x, y, r, colori::kGiallo, colori::kRosso};
}
const Linea blu(double x1, double y1, double x2, double y2) {
    return Linea{x1, y1, x2, y2, colori::kBlu, 1};
}

TEST_F(Stazione, MarksAndLinesOfEveryQsoOfItsCategory) {
    const auto e = clic("I1AAA", "1A");
    EXPECT_FALSE(e.messaggio);
    const Comandi atteso = {
        Etichette{false},        Pulisci{},           giallo(430, 379, 2),     giallo(352, 303, 2),
        blu(430, 379, 352, 303), giallo(391, 208, 2), // JO50AA
        blu(430, 379, 391, 208), giallo(352, 303, 2), blu(430, 379, 352, 303), giallo(430, 379, 3)};
    EXPECT_EQ(e.comandi, atteso);
}

TEST_F(Stazione, Map3UsesItsGeometryAndPlacesFieldL) {
    const auto e = clic("I1AAA", "1A", Mappa::Mappa3);
    const auto cerchi = di_tipo<Cerchio>(e.comandi);
    ASSERT_EQ(cerchi.size(), 6u); // LN00AA is on Map 3
    EXPECT_EQ(cerchi.front(), giallo(421, 349, 2));
    EXPECT_EQ(cerchi[4], giallo(1401, 384, 2));
    EXPECT_EQ(cerchi.back(), giallo(421, 349, 3));
    EXPECT_EQ(stato.offset_x, 1); // the sub-square offsets of Map 3 stay in the window's state
}

struct CasoOpzioni {
    const char* nome;
    Mappa mappa;
    bool no_reset, solo_punti, field;
    bool pulisce;
    std::size_t linee_blu;
    std::size_t bordi;   // red lines 2 wide
    bool etichette_fine; // labels shown at the end
};

class Opzioni : public Stazione, public ::testing::WithParamInterface<CasoOpzioni> {};

TEST_P(Opzioni, TheCheckBoxesSteerTheDrawing) {
    const auto& c = GetParam();
    const auto e = clic("I1AAA", "1A", c.mappa, c.no_reset, c.solo_punti, c.field);
    EXPECT_EQ(std::get<Etichette>(e.comandi.front()), Etichette{false});
    EXPECT_EQ(di_tipo<Pulisci>(e.comandi).size(), c.pulisce ? 1u : 0u);
    std::size_t blu = 0, bordi = 0;
    for (const auto& l : di_tipo<Linea>(e.comandi)) {
        if (l.colore == colori::kBlu && l.larghezza == 1)
            ++blu;
        else if (l.colore == colori::kRosso && l.larghezza == 2)
            ++bordi;
        else
            ADD_FAILURE() << "unexpected line";
    }
    EXPECT_EQ(blu, c.linee_blu);
    EXPECT_EQ(bordi, c.bordi);
    const auto etichette = di_tipo<Etichette>(e.comandi);
    EXPECT_EQ(etichette.back().visibili, c.etichette_fine);
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, Opzioni,
    ::testing::Values(CasoOpzioni{"plain", Mappa::Mappa1, false, false, false, true, 3, 0, false},
                      CasoOpzioni{"no_reset", Mappa::Mappa2, true, false, false, false, 3, 0, false},
                      CasoOpzioni{"only_points", Mappa::Mappa1, false, true, false, true, 0, 0, false},
                      CasoOpzioni{"field", Mappa::Mappa2, false, false, true, true, 3, 5, true},
                      CasoOpzioni{"field_on_map3", Mappa::Mappa3, false, false, true, true, 4, 0, false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Stazione, FieldBordersAreTheFiveEdgesTwoUnitsWide) {
    const auto linee = di_tipo<Linea>(clic("I1AAA", "1A", Mappa::Mappa1, false, true, true).comandi);
    const std::vector<Linea> attese = {{195, 0, 195, 513, colori::kRosso, 2},
                                       {585, 0, 585, 513, colori::kRosso, 2},
                                       {0, 19, 820, 19, colori::kRosso, 2},
                                       {0, 209, 820, 209, colori::kRosso, 2},
                                       {0, 399, 820, 399, colori::kRosso, 2}};
    EXPECT_EQ(linee, attese);
}

TEST_F(Stazione, AStationThatCannotBePlacedDrawsNothing) {
    // Its own locator fails the rule, its field is not on Maps 1/2, or the list no longer holds it (the
    // category differs).
    for (const auto& [call, categoria] : {std::pair{"I3CCC", "1A"}, std::pair{"I4DDD", "1A"},
                                          std::pair{"I1AAA", "2A"}, std::pair{"NOBODY", "1A"}}) {
        const auto e = clic(call, categoria);
        EXPECT_EQ(e.comandi, (Comandi{Etichette{false}, Pulisci{}})) << call;
        EXPECT_FALSE(e.messaggio) << call;
    }
}

TEST_F(Stazione, ALogWithoutQsoGetsItsTwoMarks) {
    const auto e = clic("I2BBB", "2A");
    EXPECT_EQ(di_tipo<Cerchio>(e.comandi),
              (std::vector<Cerchio>{giallo(352, 303, 2), giallo(430, 379, 2), giallo(352, 303, 3)}));
    stazioni({stazione("I5EEE", "JN33AA", "1A")});
    EXPECT_EQ(di_tipo<Cerchio>(clic("I5EEE", "1A").comandi).size(), 2u);
}

// A call filed in both categories: the station of the category clicked is drawn, at its own locator.
TEST_F(Stazione, TheStationOfTheCategoryClickedIsDrawn) {
    stazioni({stazione("I1AAA", "JN45AA", "2A"), stazione("I1AAA", "JN61AA", "1A")});
    libreria({});
    EXPECT_EQ(di_tipo<Cerchio>(clic("I1AAA", "1A").comandi).front(), giallo(430, 379, 2));
}

// A station list that names a station twice in one category is no list the intake wrote: the check of the
// stores refuses it, naming the file and the line, and nothing is drawn.
TEST_F(Stazione, AStationTwiceInItsCategoryIsRefusedAndNothingIsDrawn) {
    stazioni({stazione("I1AAA", "JN45AA", "1A"), stazione("I1AAA", "JN61AA", "1A")});
    libreria({});
    const auto e = clic("I1AAA", "1A");
    lista_rifiutata(e.messaggio, e.comandi, 2);
}

// The library is read as the checks read it: its name found whatever its case; the foreign library after it
// in the checks' reading is no log of a station and is not drawn.
TEST_F(Stazione, TheLibraryIsFoundWhateverTheCaseOfItsName) {
    const Comandi atteso = clic("I1AAA", "1A").comandi;
    std::filesystem::rename(paths.in_field_day(store_names::kLibreriaTotale),
                            paths.in_field_day("ita_libreria_totale.TOT"));
    test::write_crlf(paths.in_field_day("Est-biblioteca.qso"),
                     {qso_totale("I1AAA", "DL9ZZ", "JO40AA", "1A")});
    const auto e = clic("I1AAA", "1A");
    EXPECT_FALSE(e.messaggio);
    EXPECT_EQ(e.comandi, atteso);
}

TEST_F(Stazione, AMissingFileGivesTheMessageAndKeepsWhatWasDrawn) {
    std::filesystem::remove(paths.in_field_day(store_names::kLibreriaTotale));
    auto e = clic("I1AAA", "1A");
    EXPECT_EQ(e.messaggio, " Nessun log su questa frequenza ");
    EXPECT_EQ(di_tipo<Cerchio>(e.comandi), (std::vector<Cerchio>{giallo(430, 379, 2)}));
    std::filesystem::remove(paths.in_field_day(store_names::kPartecipantiIta));
    e = clic("I1AAA", "1A");
    EXPECT_EQ(e.messaggio, " Nessun log su questa frequenza ");
    EXPECT_TRUE(di_tipo<Cerchio>(e.comandi).empty());
}

} // namespace
} // namespace volpe::mappe
