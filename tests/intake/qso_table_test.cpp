/*
 * Tests TabellaQso, a table of RigaQsoTab rows counted from 1. riga_mut creates rows up to the one
 * asked for, riga reads missing rows as empty, and riserva makes room without adding rows. Copies
 * share their rows until one of them changes, so the tests check that each change stays in the
 * table it was made on.
 */
#include "intake/tabella_qso.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace volpe;

namespace {

TabellaQso tre_righe() {
    TabellaQso t;
    for (int i = 1; i <= 3; ++i)
        t.riga_mut(i).qso_call_tab = "IK" + std::to_string(i) + "AAA";
    return t;
}

// Copies share their rows until one of them changes: each change must stay in the table it was made on,
// whichever of the two tables makes it and whichever way it changes the rows.
struct Cambio {
    const char* nome;
    int riga; // the row the change writes "I4ZZZ" into
    std::function<void(TabellaQso&)> fai;
};

TEST(TabellaQso, AChangeNeverShowsInACopy) {
    const Cambio cambi[] = {
        {"a row rewritten", 2, [](TabellaQso& t) { t.riga_mut(2).qso_call_tab = "I4ZZZ"; }},
        {"the table grown", 5, [](TabellaQso& t) { t.riga_mut(5).qso_call_tab = "I4ZZZ"; }},
        {"room reserved, then a row rewritten", 1,
         [](TabellaQso& t) {
             t.riserva(100);
             t.riga_mut(1).qso_call_tab = "I4ZZZ";
         }},
    };
    for (const Cambio& c : cambi) {
        // Each change runs once on the copy and once on the original, since either side of a
        // shared table may be the one that writes.
        for (const bool sulla_copia : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (sulla_copia ? " on the copy" : " on the original"));
            TabellaQso originale = tre_righe();
            TabellaQso copia = originale;
            c.fai(sulla_copia ? copia : originale);
            const TabellaQso& intatta = sulla_copia ? originale : copia;
            // The untouched table must still hold exactly three rows, even when the other table
            // grew to five.
            ASSERT_EQ(intatta.size(), 3);
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(intatta.riga(i).qso_call_tab, "IK" + std::to_string(i) + "AAA");
            const TabellaQso& cambiata = sulla_copia ? copia : originale;
            EXPECT_EQ(cambiata.riga(c.riga).qso_call_tab, "I4ZZZ");
        }
    }
}

TEST(TabellaQso, RowsPastTheEndReadEmptyAndReservingAddsNoRow) {
    TabellaQso t;
    EXPECT_EQ(t.size(), 0);
    EXPECT_TRUE(t.righe().empty());
    // Reading a row that does not exist is allowed, and it gives an empty row rather than failing.
    EXPECT_EQ(t.riga(1).qso_call_tab, "");
    t.riserva(500);
    EXPECT_EQ(t.size(), 0);
    // Writing row 3 of an empty table creates rows 1 and 2 as empty rows.
    t.riga_mut(3).qso_modo_tab = "CW ";
    EXPECT_EQ(t.size(), 3);
    // Row 0 also reads empty, because rows start at 1.
    EXPECT_EQ(t.riga(0).qso_modo_tab, "");
    EXPECT_EQ(t.riga(4).qso_modo_tab, "");
    // righe() counts from 0, so row 3 is at [2].
    EXPECT_EQ(t.righe()[2].qso_modo_tab, "CW ");
}

TEST(TabellaQso, RowsFilledWithinTheReservedRoomStayInPlace) {
    TabellaQso t;
    t.riserva(500);
    // The address is taken before 499 more rows are created, all within the 500 reserved.
    const RigaQsoTab* prima = &t.riga_mut(1);
    for (int i = 2; i <= 500; ++i)
        t.riga_mut(i);
    EXPECT_EQ(&t.riga(1), prima);
}

} // namespace
