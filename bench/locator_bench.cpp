/*
 * Times the distance between locators in two ways: from positions decoded once before the loop,
 * and from the two locator strings alone.
 */
#include "common/locator.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_calcola_qrb(benchmark::State& state) {
    const std::vector<std::string> partners = {"JN45OL", "JN61FV", "IO91WM", "JN55OL", "JM78SD", "KN04AB"};
    const auto own = volpe::locatore_in_coordinate("JN45OL");
    std::vector<volpe::LocatorPosition> pos;
    for (const auto& p : partners)
        pos.push_back(volpe::locatore_in_coordinate(p));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(volpe::calcola_qrb("JN45OL", own, partners[i], pos[i]));
        // Cycles through the six partners, so consecutive iterations work on different pairs.
        i = (i + 1) % partners.size();
    }
}
BENCHMARK(BM_calcola_qrb);

void BM_qrb_between(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(volpe::qrb_between("jn45ol", "IO91WM"));
}
BENCHMARK(BM_qrb_between);

} // namespace

BENCHMARK_MAIN();
