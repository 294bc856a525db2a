/*
 * Tests for splitting a run of items into half-open ranges [da, a) that run on worker threads, and
 * for the table built the same way. for_blocks and for_numbered_blocks take the item count, a body
 * and a grain as the last argument; block_count and usable_cores give the split size. The tests
 * check four things: every item is visited exactly once, a block's exception is rethrown only
 * after every block ends, and splits still work after fork() and when nested or called from
 * several threads. FixedTable is checked to build each item at its index and to leave the old
 * table untouched when an item throws.
 */
#include "common/parallel_blocks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sched.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace volpe {
namespace {

TEST(PerBlocchi, EveryItemOnceWhateverTheSize) {
    // Sizes include 0 and 100003, which is not a multiple of the grain, so a short last block must
    // still cover the tail.
    for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{8192},
                                std::size_t{100000}, std::size_t{100003}}) {
        // Counters are atomic because blocks run at the same time on different threads.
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

// Each block adds its item count before block 0 throws, so a total of n proves no block was
// dropped when the error was rethrown.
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
    // n + 1 marks a slot that no block wrote, which then breaks the chain check below.
    std::vector<std::pair<std::size_t, std::size_t>> visti(blocchi, {n + 1, n + 1});
    for_numbered_blocks(
        n,
        [&](std::size_t b, std::size_t da, std::size_t a) {
            ASSERT_LT(b, blocchi);
            visti[b] = {da, a};
        },
        1000);
    std::size_t atteso = 0;
    // Each block must start where the previous one ended, e.g. [0,1000) then [1000,2000); ending
    // at n (50000) means no gaps or overlaps.
    for (const auto& [da, a] : visti) {
        EXPECT_EQ(da, atteso);
        atteso = a;
    }
    EXPECT_EQ(atteso, n);
}

TEST(PerBlocchi, AShortRunStaysOnTheCallingThread) {
    EXPECT_EQ(block_count(10, 8192), 1u);
    // Zero items still count as one block, not zero.
    EXPECT_EQ(block_count(0, 8192), 1u);
    EXPECT_GE(block_count(1'000'000, 8192), 1u);
}

// A child made by fork() while the threads of the splits wait (as the crash tests make theirs) splits its
// own work to the end: it has none of the parent's threads.
TEST(PerBlocchi, AChildMadeByForkSplitsItsWorkToTheEnd) {
    std::atomic<std::size_t> fatti = 0;
    const auto lavoro = [&] {
        for_blocks(
            100000, [&](std::size_t da, std::size_t a) { fatti += a - da; }, 100);
    };
    // The fork happens while the workers exist; the child has only the forking thread, so it must
    // still finish the split.
    lavoro(); // the threads are started
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::alarm(20); // a child that never ends fails, not hangs
        fatti = 0;
        lavoro();
        ::_exit(fatti == 100000 ? 0 : 1);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(pid, &stato, 0), pid);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << stato;
}

// The blocks are as many as the processors the process may run on, not the machine's.
TEST(PerBlocchi, AtMostOneBlockPerProcessorTheProcessMayUse) {
    cpu_set_t set;
    CPU_ZERO(&set);
    ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
    EXPECT_EQ(usable_cores(), static_cast<std::size_t>(CPU_COUNT(&set)));
    // With a grain of 1 and a billion items, the processor count alone decides how many blocks
    // there are.
    EXPECT_EQ(block_count(1'000'000'000, 1), usable_cores());
}

// Splits inside blocks (as `run_together` of stages that cut their lines) and splits from several threads
// at once all end, every item once, and a block's error still reaches its own caller; many splits in a row
// reuse the threads.
TEST(PerBlocchi, SplitsInsideBlocksAndFromSeveralThreadsAllEnd) {
    const std::size_t esterni = 16;
    const std::size_t interni = 20000;
    // The outer split uses grain 1, so each of the 16 items may run its own inner split of 20000
    // items from inside a worker.
    const auto annidati = [&](std::vector<std::atomic<int>>& visti) {
        for_blocks(
            esterni,
            [&](std::size_t da, std::size_t a) {
                for (std::size_t e = da; e < a; ++e)
                    for_blocks(
                        interni,
                        [&](std::size_t i, std::size_t j) {
                            for (std::size_t k = i; k < j; ++k)
                                ++visti[e * interni + k];
                        },
                        100);
            },
            1);
    };
    std::vector<std::vector<std::atomic<int>>> visti;
    for (int t = 0; t < 4; ++t)
        visti.emplace_back(esterni * interni);
    {
        // The jthreads join when this scope closes, so the counts are read only after all four
        // callers finish.
        std::vector<std::jthread> chiamanti;
        for (int t = 0; t < 4; ++t)
            chiamanti.emplace_back([&, t] {
                for (int volta = 0; volta < 5; ++volta)
                    annidati(visti[static_cast<std::size_t>(t)]);
            });
    }
    for (const auto& v : visti)
        for (std::size_t k = 0; k < v.size(); ++k)
            ASSERT_EQ(v[k], 5) << k;
    // An error thrown by an inner split inside a run_together task must come out of run_together.
    EXPECT_THROW(run_together({[] {},
                               [] {
                                   for_blocks(
                                       10000,
                                       [](std::size_t da, std::size_t) {
                                           if (da == 0)
                                               throw std::runtime_error("interno");
                                       },
                                       100);
                               }}),
                 std::runtime_error);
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
    // The constructor throws on the last item before the assignment happens, so t keeps its 4
    // items.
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
