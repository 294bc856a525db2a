// The check console's heavy steps: the sort of a classification at save time and the decoding of a call book.
#include "check/run/reference_archives.h"
#include "common/text.h"
#include "contest/call_column.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// `stazioni` rows with scores spread over `valori` values (few values: many rows tie).
std::vector<std::string> classifica(int stazioni, int valori = 30001) {
    std::vector<std::string> righe{std::string(volpe::intestazione_cla)};
    for (int i = 0; i < stazioni; ++i) {
        std::string r = volpe::riga_cla_vuota();
        volpe::scrivi_campo(r, volpe::colonne_cla::kCall, "QZ" + std::to_string(i));
        volpe::scrivi_campo(r, volpe::colonne_cla::kFinale,
                            " " + std::to_string((static_cast<long long>(i) * 7919) % valori));
        righe.push_back(r);
    }
    return righe;
}

// The whole classification sorted (the first save after a load); 204,000 rows once took over 300 s.
void BM_ordina_classifica(benchmark::State& state) {
    const auto righe = classifica(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(volpe::ordina_classifica(righe));
}
BENCHMARK(BM_ordina_classifica)
    ->Args({500, 30001})
    ->Args({2500, 30001})
    ->Args({2500, 50})
    ->Args({204000, 30001})
    ->Args({204000, 50})
    ->Unit(benchmark::kMillisecond);

// The save after a station's check: a sorted classification with one row's score changed, put in place.
void BM_ordina_una_riga(benchmark::State& state) {
    auto righe = volpe::ordina_classifica(classifica(static_cast<int>(state.range(0)), 50));
    const std::size_t k = righe.size() - 1;
    volpe::scrivi_campo(righe[k], volpe::colonne_cla::kFinale, " 45");
    for (auto _ : state)
        benchmark::DoNotOptimize(volpe::ordina_classifica(righe, k));
}
BENCHMARK(BM_ordina_una_riga)->Arg(2000)->Arg(204000)->Unit(benchmark::kMillisecond);

void BM_decodifica_book(benchmark::State& state) {
    std::string bytes;
    for (int i = 0; i < state.range(0); ++i) {
        std::string testo = volpe::call_in_colonna("QZ" + std::to_string(i)) + "JN45AB";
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
