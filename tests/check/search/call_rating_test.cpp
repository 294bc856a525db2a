#include "check/search/call_rating.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace volpe {
namespace {

struct CasoValutazione {
    std::string esame;
    std::string loggato;
    int p, q;
    char regola;
    std::string testo;
    std::string separatore;
    std::string ultimo;
    Esito esito;
};

const std::vector<CasoValutazione> kValutazioni = {
    {"QZ2ABC", "QZ2ABC", 6, 6, 'a', " (0 err.) ", "      ", "QZ2ABC", Esito::Nessuno},
    {"QZ2ABC", "QZ2ABD", 5, 5, 'b', " (1 err.) ", "     ", "QZ2AB_", Esito::UnErrore},
    {"QZ2ABC", "QZ2BAC", 6, 4, 'e', " (2 err.) ", "      ", "QZ2__C", Esito::Scambio},
    {"QZ2ABC", "QZ2ABCD", 6, 6, 'a', " (0 err.) ", "      ", "QZ2ABC", Esito::Nessuno},
    {"QZ2ABC", "QZ2AC", 5, 4, 0, "", "", "", Esito::Nessuno},
    {"QZ2ABC", "QZ2ACB", 6, 4, 'e', " (2 err.) ", "      ", "QZ2A__", Esito::Scambio},
    {"QZ2ABC", "QZ2AXC", 5, 5, 'b', " (1 err.) ", "     ", "QZ2A_C", Esito::UnErrore},
    {"QZ2ABC", "QZ2ACC", 5, 5, 'b', " (1 err.) ", "     ", "QZ2A_C", Esito::UnErrore},
    {"QZ2ABC", "QZ2XYC", 4, 4, 'd', " (2 err.) ", "      ", "QZ2__C", Esito::DueErrori},
    // rule c: every character present, one out of place
    {"QZ2ABA", "QZ2ABB", 6, 5, 'c', " (1 err.) ", "     ", "QZ2AB_", Esito::UnErrore},
    // rule f: one character missing, the last three equal
    {"QZ2ABC", "Q2ABC", 5, 1, 'f', " (1 err.) ", "      ", "Q_2ABC", Esito::UnErrore},
    // a correct call of 12 characters: only ten positions count, rule d
    {"QZ2ABCDEFGH1", "QZ2ABCDEFGH1", 10, 10, 'd', " (2 err.) ", "      ", "QZ2ABCDEFG", Esito::DueErrori},
    // 11 characters: rule b
    {"QZ2ABCDEFGH", "QZ2ABCDEFGH", 10, 10, 'b', " (1 err.) ", "     ", "QZ2ABCDEFG", Esito::UnErrore},
    // four characters: no rule d or e
    {"QZ2A", "QZXY", 2, 2, 0, "", "", "", Esito::Nessuno},
    {"QZ2A", "Q2ZA", 4, 2, 0, "", "", "", Esito::Nessuno},
};

TEST(CallRating, RulesInOrderWithCountsAndMasks) {
    for (const CasoValutazione& c : kValutazioni) {
        const ConteggioCall k = conta_call(c.esame, c.loggato);
        EXPECT_EQ(k.presenti, c.p) << c.esame << " / " << c.loggato;
        EXPECT_EQ(k.al_posto, c.q) << c.esame << " / " << c.loggato;
        const Valutazione v = valuta_call(c.esame, c.loggato);
        EXPECT_EQ(v.regola, c.regola) << c.esame << " / " << c.loggato;
        EXPECT_EQ(v.testo, c.testo) << c.esame << " / " << c.loggato;
        EXPECT_EQ(v.separatore, c.separatore) << c.esame << " / " << c.loggato;
        if (c.regola != 0) {
            EXPECT_EQ(v.ultimo, c.ultimo) << c.esame << " / " << c.loggato;
        }
        EXPECT_EQ(v.esito, c.esito) << c.esame << " / " << c.loggato;
    }
}

TEST(CallRating, PatternsOfTheLoggedCall) {
    const auto p = pattern_call("QZ2AC");
    EXPECT_EQ(p[0], "*Z2AC");
    EXPECT_EQ(p[2], "QZ*AC");
    EXPECT_EQ(p[4], "QZ2A*");
    EXPECT_EQ(p[5], "QZ2AC*");
    EXPECT_TRUE(un_carattere_diverso("QZ2ABC", "QZ2AC"));  // QZ2A*
    EXPECT_TRUE(un_carattere_diverso("QZ2ABC", "QZ2AXC")); // QZ2A*C
    EXPECT_FALSE(un_carattere_diverso("QZ2ABC", "QZ3AXC"));
    // Only the first nine characters are replaced: a change at the tenth is never found.
    EXPECT_TRUE(un_carattere_diverso("QZ2ABCDEFXYZ", "QZ2ABCDEFGYZ") == false);
    EXPECT_TRUE(un_carattere_diverso("QZ2ABCDEXGYZ", "QZ2ABCDEFGYZ"));
}

TEST(CallRating, SimilarCallPatterns) {
    const auto p = pattern_simili("IK2ABC");
    EXPECT_EQ(p[0], "I*2**C");
    EXPECT_EQ(p[1], "I*2*C");
    EXPECT_EQ(p[2], "I2**C");
    EXPECT_EQ(p[3], "I2*C");
    EXPECT_EQ(p[4], "I*2C");
    EXPECT_EQ(p[5], "I2C");
    // Without a digit the patterns take "0".
    EXPECT_EQ(pattern_simili("QZABC")[0], "I*0**C");
}

TEST(CallRating, ExactSearchCount) {
    struct Caso {
        std::string esame, inizio;
        int conta;
    };
    const std::vector<Caso> casi = {
        {"QZ2ABC", "QZ2ABC", 6},
        {"QZ2ABC", "QZ2ABX", 5}, // five of six found
        {"QZ2ABC", "CBA2ZQ", 6}, // anywhere
        {"QZ2ABCDEFGH", "QZ2ABCDEFG", 10},
        {"QZ2ABCDEFGH1", "QZ2ABCDEFGH1", 10}, // 11 and 12 never counted
        {"QZ", "QZ", 3},                      // a missing third character is an empty text, always found
        {"QZ", "", 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(conta_esatta(c.esame, c.inizio), c.conta) << c.esame << " in " << c.inizio;
}

} // namespace
} // namespace volpe
