// The text index: numbers in the order of addition, the same number for a text added again, none for a text
// never added, through its growth and whatever the texts' hashes share.
#include "common/text_index.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace volpe::test {
namespace {

TEST(TextIndex, GivesEachTextOneNumberInTheOrderOfAddition) {
    TextIndex indice;
    EXPECT_EQ(indice.find("QZ1AA"), TextIndex::kNone) << "an empty index finds nothing";
    EXPECT_EQ(indice.add("QZ1AA"), 0u);
    EXPECT_EQ(indice.add("QZ2BB"), 1u);
    EXPECT_EQ(indice.add("QZ1AA"), 0u) << "a text added again keeps its number";
    EXPECT_EQ(indice.add(""), 2u) << "the empty text is a text";
    EXPECT_EQ(indice.size(), 3u);
    EXPECT_EQ(indice.find("QZ2BB"), 1u);
    EXPECT_EQ(indice.find(""), 2u);
    EXPECT_EQ(indice.find("QZ1A"), TextIndex::kNone) << "a text's beginning is another text";
    EXPECT_EQ(indice.find("QZ1AA "), TextIndex::kNone);
    indice.clear();
    EXPECT_EQ(indice.find("QZ1AA"), TextIndex::kNone);
    EXPECT_EQ(indice.add("QZ2BB"), 0u);
}

TEST(TextIndex, AgreesWithAMapThroughManyTextsAndItsGrowth) {
    // Calls alike but for a digit or a suffix: many share a place in a small table and move as it grows.
    std::vector<std::string> testi;
    for (int k = 0; k < 5000; ++k)
        testi.push_back("QZ" + std::to_string(k % 97) + "A" + std::to_string(k / 97) + (k % 3 ? "/P" : ""));
    TextIndex indice;
    std::unordered_map<std::string, std::uint32_t> atteso;
    for (std::size_t k = 0; k < testi.size(); ++k) {
        const auto [it, nuovo] = atteso.try_emplace(testi[k], static_cast<std::uint32_t>(atteso.size()));
        ASSERT_EQ(indice.add(testi[k]), it->second) << testi[k];
        if (k % 11 == 0) {
            ASSERT_EQ(indice.add(testi[k / 2]), atteso.at(testi[k / 2])) << "added again";
        }
        if (k % 7 == 0) {
            for (std::size_t j = 0; j <= k; j += 97)
                ASSERT_EQ(indice.find(testi[j]), atteso.at(testi[j])) << testi[j];
        }
    }
    EXPECT_EQ(indice.size(), atteso.size());
    for (const auto& [testo, numero] : atteso) {
        EXPECT_EQ(indice.find(testo), numero) << testo;
        EXPECT_EQ(indice.find(testo + "X"), TextIndex::kNone) << testo;
    }
}

} // namespace
} // namespace volpe::test
