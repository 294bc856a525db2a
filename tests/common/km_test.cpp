#include "common/km.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

// A doubt's km are taken whole, halves away from zero, and shown as that whole number.
TEST(Km, WholeKmAndTheirText) {
    struct Caso {
        double km;
        double intero;
        const char* testo;
    };
    for (const Caso& c : {Caso{123.4, 123, "123"}, Caso{123.5, 124, "124"}, Caso{0.49, 0, "0"},
                          Caso{0, 0, "0"}, Caso{9999.5, 10000, "10000"}}) {
        const Km k = Km::rounded(c.km);
        EXPECT_EQ(k.value(), c.intero) << c.km;
        EXPECT_EQ(k.whole_text(), c.testo) << c.km;
        EXPECT_EQ(k, Km(c.intero)) << c.km;
    }
    EXPECT_EQ(Km().value(), 0);
}

// The three rules by which a QSO's km become whole km keep apart: a doubt's distance rounds to the nearest,
// a unique call's selected distance drops its fraction downwards, a not-in-log row takes the digits before
// the point of its column. A rule swapped for another would move a booking by one km.
TEST(Km, EachWholeKmRuleKeepsItsOwnRounding) {
    struct Caso {
        double km;
        double rounded;
        double whole;
    };
    for (const Caso& c : {Caso{12.5, 13, 12}, Caso{12.49, 12, 12}, Caso{12.99, 13, 12}, Caso{-2.5, -3, -3},
                          Caso{-2.4, -2, -3}, Caso{0, 0, 0}}) {
        EXPECT_EQ(Km::rounded(c.km), Km(c.rounded)) << c.km;
        EXPECT_EQ(Km::whole(c.km), Km(c.whole)) << c.km;
    }
    struct Colonna {
        const char* testo;
        double km;
    };
    for (const Colonna& c :
         {Colonna{" 123", 123}, Colonna{"12.9", 12}, Colonna{"    ", 0}, Colonna{"-2.5", -2}, Colonna{"", 0}})
        EXPECT_EQ(Km::whole_digits(c.testo), Km(c.km)) << c.testo;
}

} // namespace
} // namespace volpe
