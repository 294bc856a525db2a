// A classification line cut into its sheet row: every column, numbers as numbers, texts as cut.
#include "export/export_fixture.h"
#include "export/export_rows.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

Valore n(double v) {
    return v;
}
Valore t(std::string s) {
    return s;
}

TEST(ExportRows, EveryColumnOfACompleteStationLine) {
    const std::string riga = riga_classifica("I1ABC", 1234567);
    ASSERT_EQ(riga.size(), 132u);
    const std::array<Valore, 17> attese{
        n(7),                 // A position
        t("I1ABC       "),    // B call, untrimmed
        t("JN45AB"),          // C
        n(350),               // D altitude
        t(" MI  "),           // E province, untrimmed
        t("yagi 9 el rotat"), // F antenna, lower case, 15 characters
        n(100),               // G power
        t(" I9DX       "),    // H mark, longest-QSO call and the column after it
        n(812),               // I
        n(42),                // J
        n(1234),              // K claimed km
        n(2),                 // L errors
        n(15),                // M km lost
        n(1234),              // N final km
        n(3),                 // O multiplier
        n(1234567),           // P the whole total
        Valore{},             // Q
    };
    const auto celle = celle_stazione(riga, 7);
    for (std::size_t i = 0; i < attese.size(); ++i)
        EXPECT_EQ(celle[i], attese[i]) << "column " << lettera_colonna(static_cast<int>(i) + 1);
}

TEST(ExportRows, PiecesBecomeNumbersOnlyWhenAllDigitsAndBlanksGiveNothing) {
    struct Caso {
        const char* pezzo;
        Valore atteso;
    };
    for (const Caso& k :
         {Caso{"  42 ", n(42)}, Caso{"    ", Valore{}}, Caso{"", Valore{}}, Caso{"-5", t("-5")},
          Caso{"1.5", t("1.5")}, Caso{"=1+1", t("=1+1")}, Caso{" 1 2", t(" 1 2")}, Caso{"007", n(7)}})
        EXPECT_EQ(valore_pezzo(k.pezzo), k.atteso) << k.pezzo;
}

TEST(ExportRows, AShortLineGivesShorterOrEmptyPieces) {
    const auto celle = celle_stazione("I1ABC", 1);
    EXPECT_EQ(celle[1], t("I1ABC"));
    for (std::size_t i = 2; i < celle.size(); ++i)
        EXPECT_EQ(celle[i], Valore{}) << i;
}

TEST(ExportRows, IncompleteLines) {
    const std::string completa = riga_classifica("I1ABC", 100);
    EXPECT_FALSE(riga_incompleta(completa));
    EXPECT_TRUE(riga_incompleta(completa.substr(0, 122)));
    EXPECT_TRUE(riga_incompleta(""));
    std::string non_controllata = completa;
    non_controllata.replace(91, 10, std::string(10, ' '));
    EXPECT_TRUE(riga_incompleta(non_controllata));
}

} // namespace
} // namespace volpe::test
