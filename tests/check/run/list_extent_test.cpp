// The horizontal extent of a console list: none while the widest item fits, else its width and a margin.
#include "check/run/list_extent.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

struct CasoEstensione {
    int lista;
    std::vector<int> voci;
    int atteso;
};

class ListExtent : public ::testing::TestWithParam<CasoEstensione> {};

TEST_P(ListExtent, ZeroWhenTheWidestFitsElseWidestPlus12) {
    EXPECT_EQ(estensione_orizzontale(GetParam().lista, GetParam().voci), GetParam().atteso);
    // The same list asked twice gives the same extent.
    EXPECT_EQ(estensione_orizzontale(GetParam().lista, GetParam().voci), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListExtent,
                         ::testing::Values(CasoEstensione{300, {}, 0}, CasoEstensione{300, {120, 300, 80}, 0},
                                           CasoEstensione{300, {301}, 313},
                                           CasoEstensione{300, {10, 900, 400}, 912},
                                           CasoEstensione{0, {0}, 0}));

} // namespace
} // namespace volpe
