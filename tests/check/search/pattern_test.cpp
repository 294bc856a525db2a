// The pattern match of the call checks: the plain match where only "*" is special, and the fuller one.
#include "check/search/pattern.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

struct Caso {
    const char* testo;
    const char* modello;
    bool semplice; // only "*" special
    bool completo; // the fuller match
};

TEST(CorrispondeModello, Table) {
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
        EXPECT_EQ(corrisponde_modello(c.testo, c.modello), c.semplice) << c.testo << " ~ " << c.modello;
        EXPECT_EQ(corrisponde_modello(c.testo, c.modello, true), c.completo)
            << c.testo << " ~ " << c.modello << " (fuller)";
    }
}

} // namespace
} // namespace volpe::test
