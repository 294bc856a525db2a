// The statistics and the absent stations at their limits, each beside the copy of the files it reads, so
// that the ratios come from one run on one machine:
//   - the statistics run over 16000 library lines (8000 a category) against copying its six input files;
//   - the statistics run over a contest of 2000 logs of 500 QSOs (1000000 library lines and as many pool
//     lines, 500000 a category) against copying its six input files;
//   - the absent search over 50000 library lines against copying both libraries, with 4000 and with 25000
//     distinct worked calls;
//   - one rebuild over pools of 250000 lines in all against copying both pools;
//   - the absent search and one rebuild over the 2000 x 500 contest, against copying the libraries and the
//     pools it reads.
// Iterations rewrite the same work files; the copies go to one scratch folder and are overwritten.

#include "app/contest_tree.h"
#include "classification/ricerca_assenti.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/call_column.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "stats/figure_statistiche.h"
#include "support/auto_dialogs.h"
#include "support/edi_builder.h"
#include "support/station_row.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace volpe;

// One of `distinct` Italian calls: 4000 is about the number of distinct stations a real contest holds; the
// absent search is also measured with many more, where each call is worked only a few times.
std::string call_of(std::size_t i, std::size_t distinct = 4000) {
    const std::size_t k = i % distinct;
    return "I" + std::to_string(1 + k % 9) + "X" + std::to_string(k);
}

std::string locator_of(std::size_t i) {
    std::string l = "JN00AA";
    l[2] = static_cast<char>('0' + i % 10);
    l[3] = static_cast<char>('0' + (i / 10) % 10);
    l[4] = static_cast<char>('A' + (i / 100) % 24);
    l[5] = static_cast<char>('A' + (i / 7) % 24);
    return l;
}

// Category libraries of `per_category` lines each, the two classifications, the station list and, when asked,
// QSO pools of `pool_lines` lines each.
class Folder {
public:
    Folder(std::size_t per_category, std::size_t pool_lines, std::size_t distinct = 4000)
        : paths_(dir_.path()), per_category_(per_category) {
        crea_albero(paths_);
        test::lock_program(paths_);
        for (std::string_view cat : {"1A", "2A"}) {
            std::vector<std::string> lib;
            for (std::size_t i = 0; i < per_category; ++i)
                lib.push_back(call_in_colonna(call_of(i * 7 + cat[0])) +
                              call_in_colonna(call_of(i, distinct)) + locator_of(i) +
                              fit(num_text(static_cast<double>(i % 1300)), 5));
            write_lines_atomic(store_paths(paths_, cat).lib_banda, lib);
            std::vector<std::string> pool;
            for (std::size_t i = 0; i < pool_lines; ++i)
                pool.push_back("261214;0" + std::to_string(6 + i % 4) + "30;" + call_of(i) + ";1;59;001;59;" +
                               std::to_string(i % 999) + ";;" + locator_of(i) + ";" +
                               std::to_string(i % 900) + ";;;;JN45AA" + call_in_colonna(call_of(i + 1)));
            write_lines_atomic(store_paths(paths_, cat).somma_qso, pool);
        }
        std::vector<std::string> cla = {"Call  Loc  Pwr  Qso  Aslm "};
        std::vector<std::string> stazioni;
        for (std::size_t i = 0; i < 300; ++i) {
            cla.push_back(test::RigaStazione(call_of(i))
                              .locatore("JN45AA")
                              .qso("120")
                              .finale(num_text(static_cast<double>(100000 - i * 100))));
            stazioni.push_back(call_in_colonna(call_of(i * 3)) + "JN45AA 1A 144M");
        }
        write_lines_atomic(paths_.in_field_day(names::kClassifica1A), cla);
        write_lines_atomic(paths_.in_field_day(names::kClassifica2A), cla);
        write_lines_atomic(store_paths(paths_, "1A").partecipanti_ita, stazioni);
        fs::create_directories(scratch());
    }

    const ContestPaths& paths() const { return paths_; }
    std::size_t per_category() const { return per_category_; }
    fs::path scratch() const { return dir_.path() / "copie"; }

    void copy(const std::vector<fs::path>& files) const {
        for (const auto& f : files)
            fs::copy_file(f, scratch() / f.filename(), fs::copy_options::overwrite_existing);
    }
    std::vector<fs::path> libraries() const {
        return {store_paths(paths_, "1A").lib_banda, store_paths(paths_, "2A").lib_banda};
    }
    std::vector<fs::path> pools() const {
        return {store_paths(paths_, "1A").somma_qso, store_paths(paths_, "2A").somma_qso};
    }

private:
    test::TempDir dir_;
    ContestPaths paths_;
    std::size_t per_category_;
};

Folder& stats_folder() {
    static Folder f(8000, 1000);
    return f;
}

Folder& large_folder() {
    static Folder f(25000, 125000);
    return f;
}

// Copying the files one statistics run reads: both libraries, both pools (the hour report) and both
// classifications.
void copy_statistics_inputs(benchmark::State& state, Folder& f) {
    auto files = f.libraries();
    for (const auto& p : f.pools())
        files.push_back(p);
    files.push_back(f.paths().in_field_day(names::kClassifica1A));
    files.push_back(f.paths().in_field_day(names::kClassifica2A));
    for (auto _ : state)
        f.copy(files);
}

// The statistics run, which must complete with every library line counted and the hour report written.
void statistics_run(benchmark::State& state, Folder& f) {
    test::AutoDialogs dialogs;
    for (auto _ : state) {
        const auto figure = stats::calcola_statistiche(f.paths(), dialogs);
        if (figure.esito != stats::EsitoStatistica::Completa || !figure.tempi ||
            figure.righe_libreria != static_cast<long long>(2 * f.per_category()))
            state.SkipWithError("the statistics run did not complete");
        benchmark::DoNotOptimize(figure.on_air);
    }
}

void BM_copy_statistics_inputs(benchmark::State& state) {
    copy_statistics_inputs(state, stats_folder());
}
BENCHMARK(BM_copy_statistics_inputs)->Unit(benchmark::kMillisecond);

void BM_statistics_run(benchmark::State& state) {
    statistics_run(state, stats_folder());
}
BENCHMARK(BM_statistics_run)->Unit(benchmark::kMillisecond);

// 2000 logs of 500 QSOs: 500000 library and pool lines a category, 25000 distinct worked calls.
Folder& contest_folder() {
    static Folder f(500000, 500000, 25000);
    return f;
}

void BM_copy_statistics_inputs_2000x500(benchmark::State& state) {
    copy_statistics_inputs(state, contest_folder());
}
BENCHMARK(BM_copy_statistics_inputs_2000x500)->Unit(benchmark::kMillisecond);

void BM_statistics_run_2000x500(benchmark::State& state) {
    statistics_run(state, contest_folder());
}
BENCHMARK(BM_statistics_run_2000x500)->Unit(benchmark::kMillisecond);

void copy_files(benchmark::State& state, const Folder& f, const std::vector<fs::path>& files) {
    for (auto _ : state)
        f.copy(files);
}

// The absent search, which must complete with every library line counted and at least `calls` calls.
void absent_search(benchmark::State& state, Folder& f, long long calls) {
    test::AutoDialogs dialogs;
    for (auto _ : state) {
        const auto r = classification::verifica_assenti(f.paths(), dialogs);
        if (!r || r->qso_ita != static_cast<long long>(2 * f.per_category()) || r->call_totali < calls)
            state.SkipWithError("the absent search did not complete");
    }
}

// The rebuild of one call that the pools hold.
void rebuild(benchmark::State& state, Folder& f) {
    test::AutoDialogs dialogs;
    for (auto _ : state) {
        const auto log = classification::rebuild(f.paths(), "I3X2", dialogs);
        if (!log || log->righe.empty())
            state.SkipWithError("the rebuild found nothing");
    }
}

void BM_copy_libraries(benchmark::State& state) {
    copy_files(state, large_folder(), large_folder().libraries());
}
BENCHMARK(BM_copy_libraries)->Unit(benchmark::kMillisecond);

void BM_absent_search(benchmark::State& state) {
    absent_search(state, large_folder(), 0);
}
BENCHMARK(BM_absent_search)->Unit(benchmark::kMillisecond);

// The same 50000 library lines with 25000 distinct worked calls, each worked about twice.
Folder& many_calls_folder() {
    static Folder f(25000, 0, 25000);
    return f;
}

void BM_copy_libraries_many_calls(benchmark::State& state) {
    copy_files(state, many_calls_folder(), many_calls_folder().libraries());
}
BENCHMARK(BM_copy_libraries_many_calls)->Unit(benchmark::kMillisecond);

void BM_absent_search_many_calls(benchmark::State& state) {
    absent_search(state, many_calls_folder(), 25000);
}
BENCHMARK(BM_absent_search_many_calls)->Unit(benchmark::kMillisecond);

void BM_copy_pools(benchmark::State& state) {
    copy_files(state, large_folder(), large_folder().pools());
}
BENCHMARK(BM_copy_pools)->Unit(benchmark::kMillisecond);

void BM_rebuild(benchmark::State& state) {
    rebuild(state, large_folder());
}
BENCHMARK(BM_rebuild)->Unit(benchmark::kMillisecond);

void BM_copy_libraries_2000x500(benchmark::State& state) {
    copy_files(state, contest_folder(), contest_folder().libraries());
}
BENCHMARK(BM_copy_libraries_2000x500)->Unit(benchmark::kMillisecond);

void BM_absent_search_2000x500(benchmark::State& state) {
    absent_search(state, contest_folder(), 25000);
}
BENCHMARK(BM_absent_search_2000x500)->Unit(benchmark::kMillisecond);

void BM_copy_pools_2000x500(benchmark::State& state) {
    copy_files(state, contest_folder(), contest_folder().pools());
}
BENCHMARK(BM_copy_pools_2000x500)->Unit(benchmark::kMillisecond);

void BM_rebuild_2000x500(benchmark::State& state) {
    rebuild(state, contest_folder());
}
BENCHMARK(BM_rebuild_2000x500)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
