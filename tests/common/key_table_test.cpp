// The key table and its filter: keys made of a 12-character text and a category order and tell apart as the
// bytes do; the table keeps each key's first number through its growth, as a map would; the filter never
// turns away a key that was added, and turns away most that were not.
#include "common/key_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace volpe::test {
namespace {

// Texts alike but for a character or their length, with blanks, NUL bytes and bytes above 127: the keys a
// packing fault would mix up.
std::vector<std::string> testi_vicini() {
    std::vector<std::string> t{"",
                               "Q",
                               "QZ1AA",
                               "QZ1AA ",
                               " QZ1AA",
                               "QZ1AA       ",
                               "QZ1AB       ",
                               "QZ1AAAAAAAAA",
                               "QZ1AAAAAAAAB",
                               std::string("QZ1AA\0", 6),
                               "\xE8QZ1AA",
                               "QZ1AAAAAAAAAA"};
    for (int k = 0; k < 12; ++k)
        t.push_back(std::string(static_cast<std::size_t>(k), 'A') + "B");
    return t;
}

TEST(Key14, KeysCompareAsTheirBytesAndTellApartWhatDiffers) {
    const std::vector<std::string> testi = testi_vicini();
    const std::vector<std::string> categorie{"1A", "2A", "1a", "", "1", "A1"};
    // The bytes a key stands for: the first 12 of the text (zeros after a shorter one), the first 2 of the
    // category (zeros after a shorter one).
    const auto byte = [](const std::string& t, const std::string& c) {
        std::string b(14, '\0');
        t.substr(0, 12).copy(b.data(), 12);
        c.substr(0, 2).copy(b.data() + 12, 2);
        return b;
    };
    for (const std::string& t1 : testi)
        for (const std::string& c1 : categorie)
            for (const std::string& t2 : testi)
                for (const std::string& c2 : categorie) {
                    const Key14 a = Key14::of(t1, c1);
                    const Key14 b = Key14::of(t2, c2);
                    const auto attesa = byte(t1, c1) <=> byte(t2, c2);
                    ASSERT_EQ(a <=> b, attesa)
                        << "'" << t1 << "' '" << c1 << "' / '" << t2 << "' '" << c2 << "'";
                }
}

TEST(Key14, AColumnKeyIsTheKeyOfItsTrimmedText) {
    for (const std::string& t : testi_vicini())
        for (const std::string& colonna : {t, std::string(" ") + t, (t + "            ").substr(0, 12),
                                           (" " + t + "            ").substr(0, 12)}) {
            std::string dentro = colonna;
            dentro.erase(0, dentro.find_first_not_of(' ') == std::string::npos
                                ? dentro.size()
                                : dentro.find_first_not_of(' '));
            dentro.erase(dentro.find_last_not_of(' ') + 1);
            ASSERT_EQ(Key14::of_column(colonna), Key14::of_text(dentro)) << "'" << colonna << "'";
        }
    EXPECT_NE(Key14::of_text("QZ1AA"), Key14::of_text(std::string("QZ1AA\0", 6)))
        << "a trailing NUL byte makes another text";
}

TEST(KeyTable, KeepsEachKeysFirstNumberAsAMapDoes) {
    std::mt19937 rng(11);
    std::vector<Key14> chiavi;
    for (const std::string& t : testi_vicini())
        chiavi.push_back(Key14::of(t, "1A"));
    for (int k = 0; k < 3000; ++k)
        chiavi.push_back(Key14::of("QZ" + std::to_string(rng() % 2000), k % 2 ? "1A" : "2A"));
    for (const bool preparata : {false, true}) {
        SCOPED_TRACE(preparata ? "prepared for every key" : "grown from empty");
        KeyTable tabella;
        KeyTable insieme(false);
        if (preparata) {
            tabella.prepare(chiavi.size());
            insieme.prepare(chiavi.size());
        }
        std::map<Key14, std::uint32_t> atteso;
        for (std::size_t k = 0; k < chiavi.size(); ++k) {
            const auto numero = static_cast<std::uint32_t>(k + 1);
            const std::uint32_t prima = atteso.try_emplace(chiavi[k], numero).first->second;
            ASSERT_EQ(tabella.insert(chiavi[k], numero), prima);
            ASSERT_EQ(insieme.insert(chiavi[k], numero), 0u) << "a plain set keeps no number";
        }
        EXPECT_EQ(tabella.size(), atteso.size());
        EXPECT_EQ(insieme.size(), atteso.size());
        for (const auto& [chiave, numero] : atteso) {
            ASSERT_EQ(tabella.find(chiave), numero);
            ASSERT_TRUE(tabella.contains(chiave));
            ASSERT_EQ(insieme.find(chiave), 0u);
            ASSERT_TRUE(insieme.contains(chiave));
        }
        for (int k = 0; k < 500; ++k) {
            const Key14 assente = Key14::of("QZ" + std::to_string(2000 + k), "1A");
            ASSERT_FALSE(tabella.find(assente));
            ASSERT_FALSE(tabella.contains(assente));
            ASSERT_FALSE(insieme.contains(assente));
        }
    }
    KeyTable vuota;
    EXPECT_FALSE(vuota.contains(Key14{}));
    EXPECT_FALSE(vuota.find(Key14::of("QZ1AA", "1A")));
}

TEST(KeyFilter, NeverTurnsAwayAnAddedKeyAndTurnsAwayMostOthers) {
    KeyFilter filtro;
    EXPECT_TRUE(filtro.maybe(Key14::of("QZ1AA", "1A"))) << "before it is prepared, everything may be held";
    std::vector<Key14> aggiunte;
    for (int k = 0; k < 5000; ++k)
        aggiunte.push_back(Key14::of("QZ" + std::to_string(k), "1A"));
    filtro.prepare(aggiunte.size());
    for (const Key14& c : aggiunte)
        filtro.add(c);
    for (const Key14& c : aggiunte)
        ASSERT_TRUE(filtro.maybe(c));
    int lasciate = 0;
    for (int k = 0; k < 5000; ++k)
        lasciate += filtro.maybe(Key14::of("QZ" + std::to_string(k), "2A"));
    EXPECT_LT(lasciate, 250) << "about one key in a hundred not added is let through";
}

} // namespace
} // namespace volpe::test
