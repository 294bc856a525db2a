// The order of the saved classification: the sort and the one-row put in place give, on every table of
// rows, exactly the order of the exchange procedure, written out below as the reference (rows of equal
// score included, which the procedure does not keep in file order).
#include "check/run/console_fixture.h"
#include "contest/classification_rows.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace volpe::test {
namespace {

// The exchange procedure itself, quadratic: the reference the sort must match row for row.
std::vector<std::string> ordine_per_scambi(const std::vector<std::string>& righe) {
    std::vector<std::string> testo{std::string()};
    for (const std::string& r : righe)
        testo.push_back(cut(r, kLunghezzaRigaCla));
    testo.emplace_back();
    const std::size_t n = testo.size() - 1;
    std::vector<double> chiave(n + 1, 0.0);
    for (std::size_t k = 1; k <= n; ++k)
        chiave[k] = km_finali_di_riga(testo[k]);
    std::vector<std::size_t> posizione(n + 1);
    std::iota(posizione.begin(), posizione.end(), 0);
    for (std::size_t i = 2; i + 1 <= n; ++i)
        for (std::size_t j = i + 1; j <= n; ++j)
            if (chiave[posizione[i]] < chiave[posizione[j]])
                std::swap(posizione[i], posizione[j]);
    std::vector<std::string> out;
    for (std::size_t i = 1; i <= n; ++i)
        if (!testo[posizione[i]].empty())
            out.push_back(testo[posizione[i]]);
    return out;
}

// A classification of station rows named S0, S1, ... with the given final scores ("" for an empty row).
std::vector<std::string> classifica(const std::vector<std::string>& finali) {
    std::vector<std::string> righe{std::string(intestazione_cla)};
    for (std::size_t k = 0; k < finali.size(); ++k)
        righe.push_back(finali[k] == "" ? std::string() : riga_stazione("S" + std::to_string(k), finali[k]));
    return righe;
}

std::vector<std::string> calls(const std::vector<std::string>& righe) {
    std::vector<std::string> out;
    for (const std::string& r : righe)
        out.push_back(call_di_riga(r));
    return out;
}

class SortLikeExchanges : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(SortLikeExchanges, SameOrderAsTheProcedure) {
    const auto righe = classifica(GetParam());
    EXPECT_EQ(calls(ordina_classifica(righe)), calls(ordine_per_scambi(righe)));
}

INSTANTIATE_TEST_SUITE_P(Ties, SortLikeExchanges,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"500"},
                                           std::vector<std::string>{"500", "700", "500"},
                                           std::vector<std::string>{"500", "500", "700"},
                                           std::vector<std::string>{"5", "3", "3", "3", "9"},
                                           std::vector<std::string>{"3", "3", "9", "3", "3", "9", "9", "3"},
                                           std::vector<std::string>{"1", "2", "3", "4", "5", "6"},
                                           std::vector<std::string>{"2", "1", "2", "1", "2", "1", "2", "1"},
                                           std::vector<std::string>{"0", "ZERO", "-5", "0", "7", "-5", "0"},
                                           std::vector<std::string>{"-1", "-1", "-2", "0", "-1"},
                                           std::vector<std::string>{"4", "", "4", "", "9", "4"},
                                           std::vector<std::string>{"10.5", "10.25", "10.5", "11", "10.25",
                                                                    "10.5"},
                                           std::vector<std::string>{"7", "7", "7", "7"}));

// Random tables with few distinct scores, so that most rows tie with others.
TEST(SortLikeExchanges, RandomTablesWithManyTies) {
    std::mt19937 rng(20261214);
    for (int caso = 0; caso < 400; ++caso) {
        const int n = std::uniform_int_distribution<int>(0, 60)(rng);
        const int valori = std::uniform_int_distribution<int>(1, 6)(rng);
        std::vector<std::string> finali;
        for (int k = 0; k < n; ++k)
            finali.push_back(std::to_string(std::uniform_int_distribution<int>(-1, valori)(rng)));
        const auto righe = classifica(finali);
        ASSERT_EQ(calls(ordina_classifica(righe)), calls(ordine_per_scambi(righe))) << "case " << caso;
    }
}

// A classification saved sorted, then one row changed (risen, fallen, unchanged, tied with others): putting
// that row in place gives the procedure's order over the whole table.
TEST(PutInPlaceLikeExchanges, OneChangedRowOfASortedClassification) {
    std::mt19937 rng(77);
    for (int caso = 0; caso < 600; ++caso) {
        const int n = std::uniform_int_distribution<int>(1, 40)(rng);
        const int valori = std::uniform_int_distribution<int>(1, 5)(rng);
        std::vector<std::string> finali;
        for (int k = 0; k < n; ++k)
            finali.push_back(std::to_string(std::uniform_int_distribution<int>(0, valori)(rng)));
        std::vector<std::string> righe = ordine_per_scambi(classifica(finali));
        const std::size_t k = std::uniform_int_distribution<std::size_t>(1, righe.size() - 1)(rng);
        const std::string call = call_di_riga(righe[k]);
        righe[k] =
            riga_stazione(call, std::to_string(std::uniform_int_distribution<int>(-1, valori + 1)(rng)));
        ASSERT_EQ(calls(ordina_classifica(righe, k)), calls(ordine_per_scambi(righe))) << "case " << caso;
    }
}

// The row given as changed is not the only one out of order (another step changed the file, or the rows
// were never sorted): the whole classification is sorted, still in the procedure's order.
TEST(PutInPlaceLikeExchanges, UnsortedRowsAreSortedWhole) {
    const auto righe = classifica({"1", "5", "3", "3", "9", "3"});
    for (std::size_t k = 1; k < righe.size(); ++k)
        EXPECT_EQ(calls(ordina_classifica(righe, k)), calls(ordine_per_scambi(righe))) << k;
}

// A row that rose past a run of equal scores turns that run: the first of them goes to its end.
TEST(PutInPlaceLikeExchanges, RisenRowTurnsTheTiesItPasses) {
    auto righe = classifica({"9", "5", "3", "3", "3", "1"});
    righe[6] = riga_stazione("S5", "7");
    EXPECT_EQ(calls(ordina_classifica(righe, 6)),
              (std::vector<std::string>{call_di_riga(intestazione_cla), "S0", "S5", "S1", "S3", "S4", "S2"}));
    EXPECT_EQ(calls(ordina_classifica(righe, 6)), calls(ordine_per_scambi(righe)));
}

} // namespace
} // namespace volpe::test
