// The layers of the map panel: the counts of each layer and the grid after a run, the list of stations by
// band text, the marks and their carry-over, Map 3's limits, "Show" against "Mostra", and each message with
// its step number.
#include "map/map_layers.h"

#include "map_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace volpe::mappe {
namespace {

using test::di_tipo;
using test::qso_totale;
using test::stazione;

const std::string kTrap6 = " errore imprevisto numero: 6 nella linea : ";

// Grid rows by field name, row 12 the total.
std::array<long, kRigheGriglia> griglia(const std::map<std::string, long>& conti) {
    std::array<long, kRigheGriglia> g{};
    for (const auto& [campo, n] : conti) {
        if (campo == "Totali")
            g[12] = n;
        else
            g[*riga_campo(campo)] = n;
    }
    return g;
}

class Strati : public test::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // A field outside the twelve (JL), and the mark of an invalid locator.
        locatori({"JN61AA", "JN45AA", "IO91WX", "JL00AA", "*"});
        quadrati({"JN61", "JN45", "KN03", "JL00"});
        // (The intake files stations of 1A and 2A only: a station list that names another category is no
        // list the program wrote, and the map refuses it.)
        stazioni({stazione("I1AAA", "JN45AA", "1A"), stazione("I2BBB", "JN61AA", "2A"),
                  stazione("I3CCC", "JO20AA", "2A"), stazione("I4DDD", "KN03AA", "1A"),
                  stazione("I5EEE", "JN70AA", "1A"), stazione("I6FFF", "JN55AA", "2A"),
                  stazione("I7GGG", "JN33AA", "1A", "432M")});
    }
    RisultatoMostra corsa(OpzioniMostra o) { return esegui(paths, o, stato); }
    StatoMappa stato;
};

struct CasoStrati {
    const char* nome;
    bool tutti, part, squares, field;
    std::map<std::string, long> conti;
    const char* titolo; // nullptr: none
    std::size_t cerchi;
    std::size_t linee;
};

class ConteggiStrati : public Strati, public ::testing::WithParamInterface<CasoStrati> {};

TEST_P(ConteggiStrati, TheGridHoldsTheLastLayersCounts) {
    const CasoStrati& c = GetParam();
    OpzioniMostra o;
    o.tutti = c.tutti;
    o.partecipanti = c.part;
    o.squares = c.squares;
    o.field = c.field;
    const auto e = corsa(o);
    EXPECT_FALSE(e.messaggio) << *e.messaggio;
    EXPECT_EQ(e.griglia, griglia(c.conti));
    EXPECT_EQ(e.titolo, c.titolo ? std::optional<std::string>(c.titolo) : std::nullopt);
    EXPECT_EQ(di_tipo<Cerchio>(e.comandi).size(), c.cerchi);
    EXPECT_EQ(di_tipo<Linea>(e.comandi).size(), c.linee);
    EXPECT_TRUE(di_tipo<Pulisci>(e.comandi).empty()); // "Mostra" never clears
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, ConteggiStrati,
    ::testing::Values(
        CasoStrati{"none", false, false, false, false, {}, nullptr, 0, 0},
        // JL is drawn but counted nowhere, the "*" is drawn and counted nowhere.
        CasoStrati{"locators",
                   true,
                   false,
                   false,
                   false,
                   {{"JN", 2}, {"IO", 1}, {"Totali", 3}},
                   "Locator on air",
                   5,
                   0},
        // Every station whose band text is 144M is marked, whatever its category; not the 432M one.
        CasoStrati{"stations",
                   false,
                   true,
                   false,
                   false,
                   {{"JN", 4}, {"JO", 1}, {"KN", 1}, {"Totali", 6}},
                   "Partecip. in",
                   6,
                   0},
        CasoStrati{
            "squares", false, false, true, false, {{"JN", 2}, {"KN", 1}, {"Totali", 3}}, "Square in", 4, 0},
        CasoStrati{"locators and squares",
                   true,
                   false,
                   true,
                   false,
                   {{"JN", 2}, {"KN", 1}, {"Totali", 3}},
                   "Square in",
                   9,
                   0},
        CasoStrati{"locators and stations",
                   true,
                   true,
                   false,
                   false,
                   {{"JN", 4}, {"JO", 1}, {"KN", 1}, {"Totali", 6}},
                   "Partecip. in",
                   11,
                   0},
        CasoStrati{"field only", false, false, false, true, {}, nullptr, 0, 15},
        CasoStrati{
            "all four", true, true, true, true, {{"JN", 2}, {"KN", 1}, {"Totali", 3}}, "Square in", 15, 15}),
    [](const auto& info) {
        std::string n = info.param.nome;
        for (char& ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    });

TEST_F(Strati, MarksHaveTheirColoursRadiiAndPlaces) {
    OpzioniMostra o;
    o.tutti = o.partecipanti = o.squares = true;
    const auto cerchi = di_tipo<Cerchio>(corsa(o).comandi);
    ASSERT_EQ(cerchi.size(), 15u);
    // Locators: yellow, radius 2, red outline; the "*" on the place of the locator before it.
    EXPECT_EQ(cerchi[0], (Cerchio{430, 379, 2, colori::kGiallo, colori::kRosso}));
    EXPECT_EQ(cerchi[4].x, cerchi[3].x);
    EXPECT_EQ(cerchi[4].y, cerchi[3].y);
    // Stations: red, radius 2, blue outline.
    EXPECT_EQ(cerchi[5], (Cerchio{352, 303, 2, colori::kRosso, colori::kBlu}));
    // Squares: yellow, radius 9, red outline; JN61 centred at (448, 372).
    EXPECT_EQ(cerchi[11], (Cerchio{448, 372, 9, colori::kGiallo, colori::kRosso}));
}

TEST_F(Strati, TheListHoldsTheCategoriesOfTheBandText) {
    const std::pair<const char*, std::vector<std::string>> casi[] = {
        {"144 Mhz",
         {"I1AAA       1A", "I2BBB       2A", "I3CCC       2A", "I4DDD       1A", "I5EEE       1A",
          "I6FFF       2A", "I7GGG       1A"}},
        {"144 MS", {}},
        {"144 LP", {}},
        {"432 Mhz", {}},
    };
    for (const auto& [banda, lista] : casi) {
        OpzioniMostra o;
        o.frequenza = banda;
        o.partecipanti = true;
        const auto e = corsa(o);
        ASSERT_TRUE(e.lista_partecipanti) << banda;
        std::vector<std::string> testi;
        for (const VocePartecipante& v : *e.lista_partecipanti) {
            testi.push_back(v.testo);
            // Each entry names the station its text shows.
            EXPECT_EQ(v.testo, (v.call + std::string(12, ' ')).substr(0, 12) + v.categoria) << banda;
        }
        EXPECT_EQ(testi, lista) << banda;
        // Whatever the list, every 144M station is marked; an unknown band text marks none.
        EXPECT_EQ(di_tipo<Cerchio>(e.comandi).size(), std::string_view(banda) == "432 Mhz" ? 0u : 6u)
            << banda;
        EXPECT_FALSE(e.messaggio);
    }
}

// A station list with a line the intake never writes (a category other than 1A and 2A) is refused as the
// other steps refuse it, naming the file and its line: no station is marked or listed.
TEST_F(Strati, AStationListTheProgramDidNotWriteIsRefusedAndNoStationIsDrawn) {
    stazioni({stazione("I1AAA", "JN45AA", "1A"), stazione("I3CCC", "JO20AA", "MS")});
    OpzioniMostra o;
    o.partecipanti = true;
    const auto e = corsa(o);
    lista_rifiutata(e.messaggio, e.comandi, 2);
    EXPECT_TRUE(!e.lista_partecipanti || e.lista_partecipanti->empty());
}

TEST_F(Strati, Map3IgnoresSquaresAndFieldAndUsesItsOwnGeometry) {
    OpzioniMostra o;
    o.mappa = Mappa::Mappa3;
    o.squares = o.field = true;
    const auto e = corsa(o);
    EXPECT_TRUE(e.comandi.empty());
    EXPECT_FALSE(e.titolo);
    EXPECT_EQ(e.griglia, griglia({}));
    o.tutti = true;
    const auto l = corsa(o);
    EXPECT_EQ(di_tipo<Cerchio>(l.comandi).front(), (Cerchio{421, 349, 2, colori::kGiallo, colori::kRosso}));
    EXPECT_EQ(l.titolo, "Locator on air");
}

TEST_F(Strati, ShowHidesTheLabelsAndClearsFirstMostraDoesNot) {
    OpzioniMostra o;
    o.tutti = true;
    o.field = true;
    const auto mostra = corsa(o);
    EXPECT_TRUE(std::holds_alternative<Cerchio>(mostra.comandi.front()));
    EXPECT_EQ(std::get<Etichette>(mostra.comandi.back()), Etichette{true});
    o.pulisci_prima = true;
    const auto show = corsa(o);
    ASSERT_GE(show.comandi.size(), 2u);
    EXPECT_EQ(std::get<Etichette>(show.comandi[0]), Etichette{false});
    EXPECT_TRUE(std::holds_alternative<Pulisci>(show.comandi[1]));
    EXPECT_EQ(std::get<Etichette>(show.comandi.back()), Etichette{true});
}

TEST_F(Strati, TheConversionValuesCarryOverFromOneRunToTheNext) {
    OpzioniMostra o;
    o.tutti = true;
    corsa(o);
    const Punto ultimo = stato.pos();
    locatori({"*", "jn61aa"});
    const auto e = corsa(o);
    for (const auto& c : di_tipo<Cerchio>(e.comandi))
        EXPECT_EQ((Punto{int(c.x), int(c.y)}), ultimo);
    EXPECT_EQ(e.griglia, griglia({}));
}

TEST_F(Strati, FieldFrameIsFifteenRedLinesThenTheLabels) {
    OpzioniMostra o;
    o.field = true;
    const auto e = corsa(o);
    const auto linee = di_tipo<Linea>(e.comandi);
    EXPECT_EQ(linee, di_tipo<Linea>(bande_campi()));
    EXPECT_EQ(linee[0], (Linea{193, 0, 193, 513, colori::kRosso, 1}));
    EXPECT_EQ(linee[14], (Linea{0, 400, 820, 400, colori::kRosso, 1}));
}

struct CasoMessaggio {
    const char* nome;
    std::function<void(test::MapTest&)> prepara;
    OpzioniMostra opzioni;
    std::string messaggio; // empty: none
    std::size_t cerchi;    // drawn before the run ended
};

class Messaggi : public Strati, public ::testing::WithParamInterface<CasoMessaggio> {};

TEST_P(Messaggi, EachErrorHasItsMessageAndWhatWasDrawnStays) {
    const CasoMessaggio& c = GetParam();
    c.prepara(*this);
    const auto e = corsa(c.opzioni);
    EXPECT_EQ(e.messaggio.value_or(""), c.messaggio);
    EXPECT_EQ(di_tipo<Cerchio>(e.comandi).size(), c.cerchi);
    // Nothing stays open: with the files back, the next run draws.
    std::filesystem::create_directories(paths.field_day());
    locatori({"JN61AA"});
    quadrati({"JN61"});
    stazioni({stazione("I1AAA", "JN45AA", "1A")});
    const auto dopo = corsa(c.opzioni);
    EXPECT_FALSE(dopo.messaggio && c.opzioni.frequenza == "144 Mhz") << *dopo.messaggio;
}

OpzioniMostra opz(bool tutti, bool part, bool squares, std::string banda = "144 Mhz") {
    OpzioniMostra o;
    o.tutti = tutti;
    o.partecipanti = part;
    o.squares = squares;
    o.field = true;
    o.frequenza = banda;
    return o;
}

std::vector<std::string> righe(std::size_t n, const std::string& riga) {
    return std::vector<std::string>(n, riga);
}

const std::string kNessunLog = " Nessun log su questa frequenza ";
const std::string kCoda = "     Contatta il fornitore del software";

INSTANTIATE_TEST_SUITE_P(
    Tabella, Messaggi,
    ::testing::Values(
        CasoMessaggio{
            "no_locator_file",
            [](test::MapTest& t) { std::filesystem::remove(t.paths.in_field_day(stats_names::kLocNoDoppi)); },
            opz(true, true, true), kNessunLog, 0},
        CasoMessaggio{"no_station_list_after_the_locators",
                      [](test::MapTest& t) {
                          std::filesystem::remove(t.paths.in_field_day(store_names::kPartecipantiIta));
                      },
                      opz(true, true, true), kNessunLog, 5},
        CasoMessaggio{
            "no_square_file",
            [](test::MapTest& t) { std::filesystem::remove(t.paths.in_field_day(stats_names::kQuadrati)); },
            opz(false, false, true), kNessunLog, 0},
        // An unknown band text: the locator and square layers find no file; the station layer lists nothing.
        CasoMessaggio{"unknown_band_locators", [](test::MapTest&) {}, opz(true, false, false, "50 Mhz"),
                      kNessunLog, 0},
        CasoMessaggio{"unknown_band_squares", [](test::MapTest&) {}, opz(false, true, true, "50 Mhz"),
                      kNessunLog, 0},
        // No contest folder: the locator and square layers are given up, the station layer stops the run.
        CasoMessaggio{"no_folder_gives_up_two_layers",
                      [](test::MapTest& t) { std::filesystem::remove_all(t.paths.field_day()); },
                      opz(true, false, true), "", 0},
        CasoMessaggio{"no_folder_station_layer",
                      [](test::MapTest& t) { std::filesystem::remove_all(t.paths.field_day()); },
                      opz(true, true, true), " errore imprevisto numero: 76 nella linea : 410" + kCoda, 0},
        // The 16-bit slot counter: 32767 lines pass, one more stops the layer at its step.
        CasoMessaggio{"overflow_locators", [](test::MapTest& t) { t.locatori(righe(32768, "JN61AA")); },
                      opz(true, true, true), kTrap6 + "400" + kCoda, 32767},
        CasoMessaggio{"overflow_stations",
                      [](test::MapTest& t) {
                          // 32768 stations, each once (a list that names one twice is refused).
                          std::vector<std::string> r;
                          for (int i = 0; i < 32768; ++i)
                              r.push_back(stazione("Q" + std::to_string(i) + "AA", "JN45AA", "1A"));
                          t.stazioni(r);
                      },
                      opz(false, true, true), kTrap6 + "410" + kCoda, 32767},
        CasoMessaggio{"overflow_squares", [](test::MapTest& t) { t.quadrati(righe(32768, "JN61")); },
                      opz(false, false, true), kTrap6 + "430" + kCoda, 32767},
        CasoMessaggio{"full_squares_pass", [](test::MapTest& t) { t.quadrati(righe(32767, "JN61")); },
                      opz(false, false, true), "", 32767}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Strati, AnErrorKeepsTheListAndGridAsFarAsWritten) {
    quadrati(righe(32768, "JN61"));
    const auto e = corsa(opz(true, true, true));
    ASSERT_TRUE(e.lista_partecipanti);
    EXPECT_EQ(e.lista_partecipanti->size(), 7u);
    EXPECT_EQ(e.griglia[12], 6); // the station layer's counts, written before the square layer stopped
    EXPECT_EQ(e.titolo, "Square in");
    // The field frame after the stopped layer is not drawn.
    EXPECT_TRUE(di_tipo<Linea>(e.comandi).empty());
}

} // namespace
} // namespace volpe::mappe
