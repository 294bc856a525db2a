// Locator to map position: the worked values on both geometries, the uneven tables, the carry-over of an
// unknown or lower-case letter and of a short text, the square centre and the field of a text.
#include "map/stato_mappa.h"

#include <gtest/gtest.h>

#include <string>

namespace volpe::mappe {
namespace {

struct Caso {
    const char* locatore;
    Punto mappa12;
    Punto mappa3;
};

class ValoriCalcolati : public ::testing::TestWithParam<Caso> {};

TEST_P(ValoriCalcolati, EachGeometryGivesItsPoint) {
    const Caso& c = GetParam();
    StatoMappa s12;
    s12.calcola_pos_mappa12(c.locatore);
    EXPECT_EQ(s12.pos(), c.mappa12);
    StatoMappa s3;
    s3.calcola_pos_mappa3(c.locatore);
    EXPECT_EQ(s3.pos(), c.mappa3);
    // The placeable form gives the same point on both geometries.
    StatoMappa p;
    EXPECT_EQ(posizione_piazzabile(c.locatore, Mappa::Mappa2, p), c.mappa12);
    EXPECT_EQ(posizione_piazzabile(c.locatore, Mappa::Mappa3, p), c.mappa3);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ValoriCalcolati,
    ::testing::Values(Caso{"JN61AA", {430, 379}, {421, 349}}, Caso{"JN61XX", {467, 362}, {489, 315}},
                      Caso{"JM78XX", {506, 419}, {559, 418}}, Caso{"KN03AA", {586, 341}, {701, 279}},
                      // Row M of Map 3 is 733, not 735; H to G on Maps 1/2 is 150.
                      Caso{"JM00AA", {196, 588}, {1, 732}}, Caso{"JG00AA", {196, 1688}, {1, 2834}},
                      Caso{"IP90AA", {157, 18}, {-69, -316}}),
    [](const auto& info) { return std::string(info.param.locatore); });

TEST(PosizioneMappa, Io91wxOnMaps1And2) {
    StatoMappa s;
    s.calcola_pos_mappa12("IO91WX");
    EXPECT_EQ(s.pos(), (Punto{194, 172}));
}

TEST(PosizioneMappa, WAndXGiveOneXOnMaps1And2ButNotOnMap3) {
    StatoMappa a, b;
    a.calcola_pos_mappa12("JN61WA");
    b.calcola_pos_mappa12("JN61XA");
    EXPECT_EQ(a.pos_x, b.pos_x);
    a.calcola_pos_mappa3("JN61WA");
    b.calcola_pos_mappa3("JN61XA");
    EXPECT_EQ(b.pos_x - a.pos_x, 3);
}

TEST(PosizioneMappa, FieldColumnLOnlyOnMap3) {
    StatoMappa s;
    s.calcola_pos_mappa3("LN00AA");
    EXPECT_EQ(s.pos_x, 1401);
    StatoMappa t;
    t.calcola_pos_mappa12("JN61AA");
    t.calcola_pos_mappa12("LN00AA");
    EXPECT_EQ(t.pos_x, 430); // no column L: X stays at the previous locator's
    EXPECT_EQ(t.pos_y, 398);
    StatoMappa p;
    EXPECT_FALSE(posizione_piazzabile("LN00AA", Mappa::Mappa1, p));
    EXPECT_EQ(posizione_piazzabile("LN00AA", Mappa::Mappa3, p), (Punto{1401, 384}));
}

// A letter outside the tables changes nothing of what it selects: the value of the previous conversion stays.
struct CasoRiporto {
    const char* nome;
    const char* secondo;
    Punto atteso; // after JN61FV, then `secondo`, on Maps 1/2
};

class Riporto : public ::testing::TestWithParam<CasoRiporto> {};

TEST_P(Riporto, KeepsThePreviousValues) {
    StatoMappa s;
    s.calcola_pos_mappa12("JN61FV"); // (438, 364): offsets 9 and 16
    ASSERT_EQ(s.pos(), (Punto{438, 364}));
    s.calcola_pos_mappa12(GetParam().secondo);
    EXPECT_EQ(s.pos(), GetParam().atteso) << GetParam().nome;
}

INSTANTIATE_TEST_SUITE_P(
    Lettere, Riporto,
    ::testing::Values(
        // Unknown first letter: X stays, Y computed with the new offset.
        CasoRiporto{"first letter", "AN61AA", {438, 379}},
        // Unknown second letter: Y stays, X computed.
        CasoRiporto{"second letter", "JA61AA", {430, 364}},
        // Lower case matches nothing, sub-square included: the old offsets go into the new X and Y.
        CasoRiporto{"lower case sub-square", "JN62aa", {438, 345}},
        CasoRiporto{"all lower case", "jn50ll", {438, 364}},
        // A four-character square converts with the previous sub-square offsets.
        CasoRiporto{"four characters", "JN50", {399, 383}},
        // The mark of an invalid locator.
        CasoRiporto{"star", "*", {438, 364}}),
    [](const auto& info) {
        std::string n = info.param.nome;
        for (char& ch : n)
            if (ch == ' ' || ch == '-')
                ch = '_';
        return n;
    });

TEST(PosizioneMappa, ValuesAreEmptyBeforeTheFirstConversion) {
    StatoMappa s;
    s.calcola_pos_mappa12("ZZ");
    EXPECT_EQ(s.pos(), (Punto{0, 0}));
    s.calcola_pos_mappa3("JN");
    EXPECT_EQ(s.pos(), (Punto{0, 385})); // digits missing count 0, offsets still empty
}

TEST(PosizioneMappa, OffsetSottoquadratoSetsOnlyTheOffsetsWithMap3Values) {
    StatoMappa s;
    s.pos_x = 5;
    s.locatore_corrente = "JN61LL";
    s.offset_sottoquadrato();
    EXPECT_EQ(s.offset_x, 33);
    EXPECT_EQ(s.offset_y, 17);
    EXPECT_EQ(s.pos_x, 5);
    s.locatore_corrente = "JN61";
    s.offset_sottoquadrato();
    EXPECT_EQ(s.offset_x, 33);
}

TEST(PosizioneMappa, SquareCentreAndTheMarkInside) {
    StatoMappa s;
    s.centro_quadrato("JN61");
    EXPECT_EQ(s.pos(), (Punto{448, 372}));
    s.calcola_pos_mappa12("JN61LL");
    EXPECT_EQ(s.pos(), (Punto{449, 372}));
    // Rows other than M to P leave Y as it was.
    s.centro_quadrato("KL00");
    EXPECT_EQ(s.pos(), (Punto{604, 372}));
}

TEST(PosizioneMappa, PlaceableRefusesWhatTheLayersWouldCarryOver) {
    StatoMappa s;
    for (const char* l : {"*", "", "JN61", "jn61aa", "JN61AY", "AN61AA", "JA61AA", "JN6AAA"})
        EXPECT_FALSE(posizione_piazzabile(l, Mappa::Mappa1, s)) << l;
    EXPECT_FALSE(posizione_piazzabile("JA61AA", Mappa::Mappa3, s)) << "row A is in no table";
}

TEST(PosizioneMappa, TheFieldOfATextIsItsGridRow) {
    const std::pair<const char*, std::optional<std::size_t>> casi[] = {{"KP20AA", 0},
                                                                       {"IO91WX", 3},
                                                                       {"JN61", 7},
                                                                       {"KM", 11},
                                                                       {"JL00AA", std::nullopt},
                                                                       {"*", std::nullopt},
                                                                       {"jn61aa", std::nullopt},
                                                                       {"", std::nullopt}};
    for (const auto& [testo, riga] : casi)
        EXPECT_EQ(riga_campo(testo), riga) << testo;
}

} // namespace
} // namespace volpe::mappe
