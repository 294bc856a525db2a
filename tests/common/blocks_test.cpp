#include "common/parallel_blocks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace volpe {
namespace {

TEST(PerBlocchi, EveryItemOnceWhateverTheSize) {
    for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{8192},
                                std::size_t{100000}, std::size_t{100003}}) {
        std::vector<std::atomic<int>> visti(n);
        for_blocks(
            n,
            [&](std::size_t da, std::size_t a) {
                ASSERT_LE(da, a);
                for (std::size_t k = da; k < a; ++k)
                    ++visti[k];
            },
            1000);
        for (std::size_t k = 0; k < n; ++k)
            ASSERT_EQ(visti[k], 1) << "n=" << n << " item " << k;
    }
}

TEST(PerBlocchi, ABlocksErrorReachesTheCallerAfterEveryBlockEnds) {
    std::atomic<std::size_t> fatti = 0;
    const std::size_t n = 64 * 1000;
    EXPECT_THROW(for_blocks(
                     n,
                     [&](std::size_t da, std::size_t a) {
                         fatti += a - da;
                         if (da == 0)
                             throw std::runtime_error("blocco");
                     },
                     1000),
                 std::runtime_error);
    EXPECT_EQ(fatti, n);
}

TEST(PerBlocchi, NumberedBlocksFollowTheItemsInOrder) {
    const std::size_t n = 50000;
    const std::size_t blocchi = block_count(n, 1000);
    std::vector<std::pair<std::size_t, std::size_t>> visti(blocchi, {n + 1, n + 1});
    for_numbered_blocks(
        n,
        [&](std::size_t b, std::size_t da, std::size_t a) {
            ASSERT_LT(b, blocchi);
            visti[b] = {da, a};
        },
        1000);
    std::size_t atteso = 0;
    for (const auto& [da, a] : visti) {
        EXPECT_EQ(da, atteso);
        atteso = a;
    }
    EXPECT_EQ(atteso, n);
}

TEST(PerBlocchi, AShortRunStaysOnTheCallingThread) {
    EXPECT_EQ(block_count(10, 8192), 1u);
    EXPECT_EQ(block_count(0, 8192), 1u);
    EXPECT_GE(block_count(1'000'000, 8192), 1u);
}

} // namespace
} // namespace volpe

namespace volpe {
namespace {

struct Voce {
    std::size_t k;
    std::size_t doppio;
};

TEST(FixedTable, EveryItemMadeAtItsPlace) {
    for (const std::size_t n : {std::size_t{0}, std::size_t{3}, std::size_t{50000}}) {
        const FixedTable<Voce> t(n, [](std::size_t k) { return Voce{k, 2 * k}; });
        ASSERT_EQ(t.size(), n);
        for (std::size_t k = 0; k < n; ++k)
            ASSERT_TRUE(t[k].k == k && t[k].doppio == 2 * k) << k;
        EXPECT_EQ(t.view().size(), n);
    }
}

TEST(FixedTable, AFailedItemLeavesNoTable) {
    FixedTable<Voce> t(4, [](std::size_t k) { return Voce{k, k}; });
    EXPECT_THROW(t = FixedTable<Voce>(40000,
                                      [](std::size_t k) {
                                          if (k == 39999)
                                              throw std::runtime_error("voce");
                                          return Voce{k, k};
                                      }),
                 std::runtime_error);
    EXPECT_EQ(t.size(), 4u);
}

} // namespace
} // namespace volpe
