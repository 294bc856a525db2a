// The check console's heavy steps: the sort of a classification at save time and the decoding of a call book.
#include "check/console/classification_rows.h"
#include "check/console/reference_archives.h"
#include "common/text.h"
#include "contest/classification_file.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> classifica(int stazioni) {
    std::vector<std::string> righe{std::string(volpe::intestazione_cla)};
    for (int i = 0; i < stazioni; ++i) {
        std::string r(122, ' ');
        r.replace(0, 12, volpe::fit("QZ" + std::to_string(i), 12));
        r.replace(104, 10, volpe::fit(" " + std::to_string((i * 7919) % 30001), 10));
        righe.push_back(r);
    }
    return righe;
}

void BM_ordina_classifica(benchmark::State& state) {
    const auto righe = classifica(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(volpe::ordina_classifica(righe));
}
BENCHMARK(BM_ordina_classifica)->Arg(500)->Arg(2500)->Unit(benchmark::kMillisecond);

void BM_decodifica_book(benchmark::State& state) {
    std::string bytes;
    for (int i = 0; i < state.range(0); ++i) {
        std::string testo = volpe::fit("QZ" + std::to_string(i), 12) + "JN45AB";
        for (char& c : testo)
            c = static_cast<char>(static_cast<unsigned char>(c) + volpe::kScostamentoBook);
        bytes += static_cast<char>(testo.size());
        bytes += '\0';
        bytes += testo;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(volpe::decodifica_book(bytes));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_decodifica_book)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
