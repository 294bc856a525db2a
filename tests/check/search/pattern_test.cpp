// The pattern match: whole text against whole pattern, "*" in both forms, "?", "#" and lists in the full one.
#include "check/search/pattern.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

struct Caso {
    const char* testo;
    const char* modello;
    bool completo;
    bool solo_asterisco;
};

class PatternMatch : public ::testing::TestWithParam<Caso> {};

TEST_P(PatternMatch, MatchesTheWholeText) {
    const Caso& c = GetParam();
    EXPECT_EQ(corrisponde(c.testo, c.modello, Modello::completo), c.completo)
        << c.testo << " ~ " << c.modello;
    EXPECT_EQ(corrisponde(c.testo, c.modello, Modello::solo_asterisco), c.solo_asterisco)
        << c.testo << " ~ " << c.modello;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PatternMatch,
    ::testing::Values(Caso{"QZ2ABC", "QZ2AB*", true, true}, Caso{"QZ2AB", "QZ2AB*", true, true},
                      Caso{"QZ2ABC", "QZ2A*C", true, true}, Caso{"QZ2ABBC", "QZ2A*C", true, true},
                      Caso{"QZ2ABC", "*", true, true}, Caso{"", "*", true, true}, Caso{"", "", true, true},
                      Caso{"QZ2ABC", "QZ2ABD", false, false}, Caso{"QZ2ABC", "QZ2AB", false, false},
                      Caso{"QZ2ABC", "qz2abc", false, false}, Caso{"QZ2ABC", "QZ2**", true, true},
                      Caso{"QZ2ABC", "QZ?ABC", true, false}, Caso{"QZ?ABC", "QZ?ABC", true, true},
                      Caso{"QZ2ABC", "QZ#ABC", true, false}, Caso{"QZXABC", "QZ#ABC", false, false},
                      Caso{"QZ2ABC", "QZ[0-9]ABC", true, false}, Caso{"QZ2ABC", "QZ[!0-9]ABC", false, false},
                      Caso{"QZ2ABC", "QZ[123]ABC", true, false}, Caso{"QZ[2ABC", "QZ[2ABC", true, true},
                      Caso{"QZ[2ABC", "QZ[2*", true, true}, Caso{"AAB", "*AB", true, true},
                      Caso{"ABAB", "*AB*AB", true, true}, Caso{"ABAC", "*AB*AB", false, false}));

} // namespace
} // namespace volpe::test
