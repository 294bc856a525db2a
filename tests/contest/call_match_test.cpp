#include "contest/call_match.h"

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

struct Caso {
    const char* testo;
    const char* modello;
    bool semplice; // only "*" special
    bool completo; // the fuller match
};

TEST(CallMatch, SecondTableOfPatterns) {
    const Caso casi[] = {
        {"QZ2ABC", "QZ2AB*", true, true},      // the wildcard in the last place
        {"QZ2ABC", "QZ2ABC*", true, true},     // "*" matches no character
        {"QZ2AXYZ", "QZ2*", true, true},       // "*" matches several
        {"QZ2ABC", "*Z2ABD", false, false},    // the other characters must match
        {"QZ2ABC", "qz2ab*", false, false},    // case counts
        {"QZ2ABC", "*", true, true},           // anything
        {"", "*", true, true},                 // even nothing
        {"", "", true, true},                  //
        {"A", "", false, false},               //
        {"QZ2ABC", "QZ2A*C", true, true},      // the star in the middle
        {"QZ2ACBC", "QZ2A*BC", true, true},    // the star takes one more on a mismatch
        {"QZ2ABC", "QZ?ABC", false, true},     // "?" only in the fuller match
        {"QZ?ABC", "QZ?ABC", true, true},      // and a literal in the plain one
        {"QZ2ABC", "QZ#ABC", false, true},     // "#" a digit
        {"QZXABC", "QZ#ABC", false, false},    //
        {"QZ2ABC", "QZ[123]ABC", false, true}, // a list
        {"QZ2ABC", "QZ[!123]ABC", false, false},
        {"QZ5ABC", "QZ[!123]ABC", false, true},
        {"QZ[ABC", "QZ[ABC", true, true}, // an unclosed "[" stands for itself
        {"QZ2ABC", "QZ[ABC", false, false},
        {"IK2/P", "*/P", true, true},
        {"QZ2ABC", "QZ[0-9]ABC", false, true}, // a range
        {"QZ2ABC", "QZ[!0-9]ABC", false, false},
        {"QZ-ABC", "QZ[0-]ABC", false, true}, // a hyphen at the end stands for itself
        {"ABAB", "*AB*AB", true, true},
        {"ABAC", "*AB*AB", false, false},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(corrisponde(c.testo, c.modello, Jolly::SoloAsterisco), c.semplice)
            << c.testo << " ~ " << c.modello;
        EXPECT_EQ(corrisponde(c.testo, c.modello, Jolly::Completi), c.completo)
            << c.testo << " ~ " << c.modello << " (fuller)";
    }
}

} // namespace
} // namespace volpe
