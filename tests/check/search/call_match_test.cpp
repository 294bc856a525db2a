#include "check/search/call_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace volpe {
namespace {

struct CasoMatch {
    std::string testo;
    std::string pattern;
    bool solo_asterisco;
    bool completi;
};

// One table for both kinds: where they differ the row says which matches.
const std::vector<CasoMatch> kCasi = {
    {"QZ2ABC", "QZ2ABC", true, true},
    {"QZ2ABC", "QZ2*C", true, true},
    {"QZ2ABC", "QZ2*", true, true},
    {"QZ2ABC", "*", true, true},
    {"", "*", true, true},
    {"", "", true, true},
    {"QZ2ABC", "", false, false},
    {"QZ2ABC", "QZ2AB", false, false},  // the whole text must match
    {"QZ2ABC", "qz2abc", false, false}, // letter case counts
    {"QZ2C", "QZ2*C", true, true},      // "*" takes no character
    {"QZ2ABC", "QZ2**C", true, true},   // two stars match like one
    {"IK2ABA", "I*2*A", true, true},    // back-tracking over a repeated letter
    {"IK2ABAB", "I*2*A", false, false},
    {"QZ2ABC", "QZ2?BC", false, true}, // "?" only in the fuller match
    {"QZ2?BC", "QZ2?BC", true, true},  // ... and itself in the plain one
    {"QZ2ABC", "QZ#ABC", false, true}, // "#" one digit
    {"QZXABC", "QZ#ABC", false, false},
    {"QZ2ABC", "QZ2[A-C]BC", false, true}, // a class with a range
    {"QZ2DBC", "QZ2[A-C]BC", false, false},
    {"QZ2DBC", "QZ2[!A-C]BC", false, true}, // a negated class
    {"QZ2ABC", "QZ2[AX]BC", false, true},
    {"QZ2[ABC", "QZ2[ABC", true, true}, // an unclosed "[" is a literal
    {"QZ2ABC", "QZ2[ABC", false, false},
    {"QZ2[A]C", "QZ2[A]C", true, false}, // a closed class takes one character
    {"I0A", "I*0**A", true, true},
    {"IK0AA", "I*0**A", true, true},
};

TEST(CallMatch, TableOfPatternsForBothKinds) {
    for (const CasoMatch& c : kCasi) {
        EXPECT_EQ(corrisponde(c.testo, c.pattern, Jolly::SoloAsterisco), c.solo_asterisco)
            << c.testo << " ~ " << c.pattern << " (only *)";
        EXPECT_EQ(corrisponde(c.testo, c.pattern, Jolly::Completi), c.completi)
            << c.testo << " ~ " << c.pattern << " (full)";
    }
}

TEST(CallMatch, NeverFailsOnOddPatterns) {
    for (const std::string p : {"[", "]", "[]", "[!]", "[-]", "*[", "[*", "[a-", "#?*[!"})
        for (const std::string t : {"", "[", "A", "[]"}) {
            (void)corrisponde(t, p, Jolly::Completi);
            (void)corrisponde(t, p, Jolly::SoloAsterisco);
        }
    EXPECT_TRUE(corrisponde("-", "[-]", Jolly::Completi));
}

} // namespace
} // namespace volpe
