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

// A header whose declared count holds more after its digits ("CQSOs=130,1", accepted with the warning that
// the log was altered) is stored as it came, "130,1"; the workbook's Qso cell once showed the text "130,".
// The cell holds the count the program reads, a number; a count that is all digits is unchanged, a blank
// field gives no value, and a field with no number stays the text it is.
TEST(ExportRows, TheQsoCellHoldsTheNumberOfADeclaredCountWithMoreAfterItsDigits) {
    struct Caso {
        const char* campo_qso;
        Valore atteso;
    };
    for (const Caso& k : {Caso{"130,1", n(130)}, Caso{"42", n(42)}, Caso{"12ab", n(12)}, Caso{"7;3", n(7)},
                          Caso{"1.5", n(1.5)}, Caso{"abc", t("abc ")}}) {
        std::string riga = riga_classifica("I1ABC", 100);
        riga.replace(52, 5, fit(k.campo_qso, 5));
        EXPECT_EQ(celle_stazione(riga, 1)[9], k.atteso) << k.campo_qso;
    }
    std::string vuoto = riga_classifica("I1ABC", 100);
    vuoto.replace(52, 5, std::string(5, ' '));
    EXPECT_EQ(celle_stazione(vuoto, 1)[9], Valore{});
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
