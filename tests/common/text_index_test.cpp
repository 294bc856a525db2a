// The text index: numbers in the order of addition, the same number for a text added again, none for a text
// never added, through its growth and whatever the texts' hashes share.
#include "common/indice_testi.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace volpe::test {
namespace {

TEST(IndiceTesti, GivesEachTextOneNumberInTheOrderOfAddition) {
    IndiceTesti indice;
    EXPECT_EQ(indice.trova("QZ1AA"), IndiceTesti::kNessuno) << "an empty index finds nothing";
    EXPECT_EQ(indice.aggiungi("QZ1AA"), 0u);
    EXPECT_EQ(indice.aggiungi("QZ2BB"), 1u);
    EXPECT_EQ(indice.aggiungi("QZ1AA"), 0u) << "a text added again keeps its number";
    EXPECT_EQ(indice.aggiungi(""), 2u) << "the empty text is a text";
    EXPECT_EQ(indice.size(), 3u);
    EXPECT_EQ(indice.trova("QZ2BB"), 1u);
    EXPECT_EQ(indice.trova(""), 2u);
    EXPECT_EQ(indice.trova("QZ1A"), IndiceTesti::kNessuno) << "a text's beginning is another text";
    EXPECT_EQ(indice.trova("QZ1AA "), IndiceTesti::kNessuno);
    indice.svuota();
    EXPECT_EQ(indice.trova("QZ1AA"), IndiceTesti::kNessuno);
    EXPECT_EQ(indice.aggiungi("QZ2BB"), 0u);
}

TEST(IndiceTesti, AgreesWithAMapThroughManyTextsAndItsGrowth) {
    // Calls alike but for a digit or a suffix: many share a place in a small table and move as it grows.
    std::vector<std::string> testi;
    for (int k = 0; k < 5000; ++k)
        testi.push_back("QZ" + std::to_string(k % 97) + "A" + std::to_string(k / 97) + (k % 3 ? "/P" : ""));
    IndiceTesti indice;
    std::unordered_map<std::string, std::uint32_t> atteso;
    for (std::size_t k = 0; k < testi.size(); ++k) {
        const auto [it, nuovo] = atteso.try_emplace(testi[k], static_cast<std::uint32_t>(atteso.size()));
        ASSERT_EQ(indice.aggiungi(testi[k]), it->second) << testi[k];
        if (k % 11 == 0) {
            ASSERT_EQ(indice.aggiungi(testi[k / 2]), atteso.at(testi[k / 2])) << "added again";
        }
        if (k % 7 == 0) {
            for (std::size_t j = 0; j <= k; j += 97)
                ASSERT_EQ(indice.trova(testi[j]), atteso.at(testi[j])) << testi[j];
        }
    }
    EXPECT_EQ(indice.size(), atteso.size());
    for (const auto& [testo, numero] : atteso) {
        EXPECT_EQ(indice.trova(testo), numero) << testo;
        EXPECT_EQ(indice.trova(testo + "X"), IndiceTesti::kNessuno) << testo;
    }
}

} // namespace
} // namespace volpe::test
