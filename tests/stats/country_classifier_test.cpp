/*
 * Checks how a call is sorted into an Italian area row, a foreign country row, "altri" or set
 * aside, and how those counts become the text grids and the number of active countries. Single
 * calls go through classifica_call as blank-padded 12-column fields. Lists of such fields go
 * through conta_call_per_paese, and riempi_griglie_paesi turns its counts into strings. etichetta
 * maps each classification back to its row label, so cases compare as text.
 */
#include "stats/country_classifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace volpe::stats {
namespace {

struct Caso {
    const char* call;
    const char* riga; // the row label, "altri", or "" for a call set aside
};

// A row index is looked up in its table with at(), which throws past the end; "?" comes back only
// for a group outside the four handled.
std::string etichetta(const Posto& p) {
    switch (p.gruppo) {
    case Gruppo::Italia:
        return std::string(kAreeItalia.at(p.riga));
    case Gruppo::Estero:
        return std::string(kPaesiEsteri.at(p.riga));
    case Gruppo::Altri:
        return "altri";
    case Gruppo::Accantonato:
        return "";
    }
    return "?";
}

class ClassificaCall : public ::testing::TestWithParam<Caso> {};

TEST_P(ClassificaCall, TakesTheRowOfTheFirstRuleThatHolds) {
    const Caso& caso = GetParam();
    // Each call is padded with blanks to a 12-column field: "IARU" gets 8 blanks, "IK1ABC/IT9"
    // gets 2.
    const std::string campo = std::string(caso.call) + std::string(12 - std::string(caso.call).size(), ' ');
    EXPECT_EQ(etichetta(classifica_call(campo)), caso.riga) << "call [" << caso.call << "]";
}

// The order of rules shows in pairs: "IK1ABC/8" takes area 8 from its suffix, while "IK1A/8" stays
// in area 1. A lowercase or empty call falls to "altri".
INSTANTIATE_TEST_SUITE_P(
    Calls, ClassificaCall,
    ::testing::Values(Caso{"IK1ABC/IT9", "IT9"}, Caso{"IT9/IK1ABC", "IT9"}, Caso{"IK1ABC/8", "I 8"},
                      Caso{"IK1A/8", "I 1"}, Caso{"IK2ABC/P", "I 2"}, Caso{"IM0ABC", "IS0"},
                      Caso{"IK1ABC/IM0", "IS0"}, Caso{"IT9ABC", "IT9"}, Caso{"IZ0ABC", "I 0"},
                      Caso{"IN3ABC", "IN3"}, Caso{"IV3ABC", "IV3"}, Caso{"IX1ABC", "IX1"},
                      Caso{"I1ABC/P", "I 1"}, Caso{"IARU", "altri"}, Caso{"HB0AB", "HB0"},
                      Caso{"HB9AB", "HB9"}, Caso{"HE7AB", "HB9"}, Caso{"DK5AB", "DL"}, Caso{"M0ABC", "G"},
                      Caso{"2E0ABC", "G"}, Caso{"G4ABC", "G"}, Caso{"R3AB", "UA"}, Caso{"UA3AB", "UA"},
                      Caso{"UR5ABC", "UT"}, Caso{"TK5AB", "F"}, Caso{"EI2AB", "EI"}, Caso{"E73AB", "E 7"},
                      Caso{"4O3A", "altri"}, Caso{"4N7AB", "YU"}, Caso{"OH2AB", "altri"}, Caso{"HV0A", ""},
                      Caso{"1A0KM", ""}, Caso{"DL1ABC/P", "DL"}, Caso{"", "altri"}, Caso{"ik1abc", "altri"}));

// I1ABC/P and I1ABC both land in area 1, and DL1ABC/P in "DL". The two /P calls also make
// portatili 2, and OH2AB is the one "altri".
TEST(ContaCallPerPaese, CountsSlashesBesideTheAreaAndSetsAsideHvAnd1a) {
    const auto conta = conta_call_per_paese(
        {"DL1ABC/P    ", "I1ABC/P     ", "I1ABC       ", "HV0A        ", "1A0KM       ", "OH2AB       "});
    EXPECT_EQ(conta.portatili, 2);
    EXPECT_EQ(conta.italia[1], 2); // "I 1"
    EXPECT_EQ(conta.estero[3], 1); // "DL"
    EXPECT_EQ(conta.altri, 1);
    EXPECT_EQ(conta.accantonati, 2);
}

TEST(RiempiGrigliePaesi, WritesTotalsWithTheLeadingBlankOfTotali) {
    ConteggiPaesi conta;
    conta.italia[1] = 3;  // I 1
    conta.italia[13] = 1; // IS0
    conta.estero[0] = 2;  // EA
    conta.portatili = 1;
    // Italy's last row, index 14, holds the sum of its areas: 3 + 1 = 4.
    const auto g = riempi_griglie_paesi(conta);
    ASSERT_EQ(g.italia.size(), 15u);
    ASSERT_EQ(g.estero.size(), 40u);
    EXPECT_EQ(g.italia[1], "3");
    EXPECT_EQ(g.italia[0], "0");
    EXPECT_EQ(g.italia[14], "4");
    EXPECT_EQ(g.estero[0], "2");
    EXPECT_EQ(g.estero[1], "4");
    EXPECT_EQ(g.estero[2], " 6");
    EXPECT_EQ(g.estero[3], "1");
    EXPECT_EQ(g.estero[4], "");
    EXPECT_EQ(g.estero[5], "2");
    EXPECT_EQ(g.estero[39], "0");
    EXPECT_EQ(g.paesi_attivi, 2); // EA and Italy
}

struct CasoPaesi {
    std::vector<std::string> calls;
    long long paesi;
};

class PaesiAttivi : public ::testing::TestWithParam<CasoPaesi> {};

// Italy counts only from two calls, all "altri" calls together count as one, and set-aside calls
// count nothing. So the five-call case gives Italy, DL, OE and "altri": 4.
TEST_P(PaesiAttivi, CountsListedCountriesOthersAsOneAndItalyFromTwoCalls) {
    EXPECT_EQ(riempi_griglie_paesi(conta_call_per_paese(GetParam().calls)).paesi_attivi, GetParam().paesi);
}

INSTANTIATE_TEST_SUITE_P(Casi, PaesiAttivi,
                         ::testing::Values(CasoPaesi{{"I1ABC", "I2ABC"}, 1}, CasoPaesi{{"I1ABC"}, 0},
                                           CasoPaesi{{"OH2AB", "4O3A"}, 1}, CasoPaesi{{"HV0A", "1A0KM"}, 0},
                                           CasoPaesi{{"I1ABC", "I2ABC", "DL1AB", "OE1AB", "OH2AB"}, 4}));

} // namespace
} // namespace volpe::stats
