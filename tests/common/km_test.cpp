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
        const Km k = Km::intero(c.km);
        EXPECT_EQ(k.valore(), c.intero) << c.km;
        EXPECT_EQ(k.testo_intero(), c.testo) << c.km;
        EXPECT_EQ(k, Km(c.intero)) << c.km;
    }
    EXPECT_EQ(Km().valore(), 0);
}

} // namespace
} // namespace volpe
