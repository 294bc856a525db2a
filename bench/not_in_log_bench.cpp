// The not-in-log check of every station of a generated contest of 500 logs of 500 QSOs each, filed by the
// batch intake, against a plain read of the files it reads (the two category libraries, the contest library
// and the station list). A share of the QSOs is left out of the partners' logs, half of them with the call
// miswritten in the partner's log, so the near-miss scan runs as well.

#include "contest/call_column.h"
#include "five_passes.h"

#include "check/not_in_log/not_in_log.h"
#include "check/run/station_libraries.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"
#include "contest/store_snapshot.h"
#include "support/contest_generator.h"
#include "support/generated_contest.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace volpe;

constexpr int kStations = 500;
constexpr int kQsosPerLog = 500;

// Every 50th line of the contest library is taken out (its reverse QSO goes missing) and, one time in two,
// the same QSO is written back into the partner's category library with the call's last character changed.
void togli_qso(const ContestPaths& paths) {
    const fs::path tot = store_paths(paths, "1A").libreria_ita_est;
    std::vector<std::string> righe = read_lines(tot), tenute;
    for (std::size_t k = 0; k < righe.size(); ++k)
        if (k % 50 != 7)
            tenute.push_back(righe[k]);
    write_lines_atomic(tot, tenute);
    for (std::string_view cat : {"1A", "2A"}) {
        const fs::path lib = store_paths(paths, cat).lib_banda;
        std::vector<std::string> linee = read_lines(lib);
        for (std::string& l : linee) {
            const std::size_t fine = rtrim(mid(l, 13, 12)).size();
            if (fine > 0 && l.size() > 35 && (l[31] % 4) == 0)
                l[12 + fine - 1] = l[12 + fine - 1] == 'Z' ? 'Y' : 'Z';
        }
        write_lines_atomic(lib, linee);
    }
}

// The contest filed as generated.
std::unique_ptr<test::TempDir> file_contest() {
    auto d = std::make_unique<test::TempDir>();
    test::ContestPlan plan;
    plan.stations = kStations;
    plan.qsos_per_log = kQsosPerLog;
    plan.stage = test::LogStage::Ready;
    test::file_generated_contest(ContestPaths(d->path()), test::ContestGenerator(plan));
    return d;
}

// The contest with QSOs taken out of the contest library and calls miswritten (the not-in-log benchmarks).
const ContestPaths& filed_contest() {
    static const auto dir = [] {
        auto d = file_contest();
        const ContestPaths paths(d->path());
        togli_qso(paths);
        return d;
    }();
    static const ContestPaths paths(dir->path());
    return paths;
}

// The five passes are measured first, so that what the other benchmarks leave with the allocator does not
// count in their resident size.
void BM_five_passes_every_station(benchmark::State& state);
BENCHMARK(BM_five_passes_every_station)->Unit(benchmark::kMillisecond);

// What the check is measured against: a plain read of the files it reads.
void BM_plain_read_not_in_log_files(benchmark::State& state) {
    const ContestPaths& paths = filed_contest();
    const std::vector<fs::path> files{store_paths(paths, "1A").lib_banda, store_paths(paths, "2A").lib_banda,
                                      store_paths(paths, "1A").libreria_ita_est,
                                      store_paths(paths, "1A").partecipanti_ita};
    for (auto _ : state)
        for (const auto& f : files)
            benchmark::DoNotOptimize(read_bytes(f));
}
BENCHMARK(BM_plain_read_not_in_log_files)->Unit(benchmark::kMillisecond);

// The snapshot read and indexed, then the not-in-log check of every station.
void BM_not_in_log_every_station(benchmark::State& state) {
    const ContestPaths& paths = filed_contest();
    std::size_t qsos = 0, righe = 0;
    for (auto _ : state) {
        StoreSnapshot snapshot(paths);
        snapshot.aggiorna();
        snapshot.libreria_ita_est().aggiorna();
        qsos = 0;
        righe = 0;
        for (const std::string& p : snapshot.partecipanti().elenco().righe()) {
            const StationLibraries libs(snapshot, rtrim(mid(p, 1, 12)));
            qsos += libs.n_qso_esame();
            const std::string locatore = mid(p, 13, 6);
            const std::string categoria = mid(p, 20, 2);
            righe += controllo_not_in_log(libs, DatiNotInLog{locatore, categoria, false}).righe.size();
        }
    }
    state.counters["qsos"] = static_cast<double>(qsos);
    state.counters["rows"] = static_cast<double>(righe);
    state.counters["us_per_qso"] =
        benchmark::Counter(static_cast<double>(qsos) * 1e-6,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_not_in_log_every_station)->Unit(benchmark::kMillisecond);

// The not-in-log check of every station with the snapshot in memory.
void BM_not_in_log_every_station_in_memory(benchmark::State& state) {
    const ContestPaths& paths = filed_contest();
    StoreSnapshot snapshot(paths);
    snapshot.aggiorna();
    snapshot.libreria_ita_est().aggiorna();
    for (auto _ : state)
        for (const std::string& p : snapshot.partecipanti().elenco().righe()) {
            const StationLibraries libs(snapshot, rtrim(mid(p, 1, 12)));
            const std::string locatore = mid(p, 13, 6);
            const std::string categoria = mid(p, 20, 2);
            benchmark::DoNotOptimize(controllo_not_in_log(libs, DatiNotInLog{locatore, categoria, false}));
        }
}
BENCHMARK(BM_not_in_log_every_station_in_memory)->Unit(benchmark::kMillisecond);

// The peak resident size is taken again from the present size, once the memory the contest's generation
// freed is handed back, so that the peak measured is the passes' own.
void azzera_picco_residente() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident size since the last reset, in MB (VmHWM).
double picco_residente_mb() {
    std::ifstream status("/proc/self/status");
    for (std::string riga; std::getline(status, riga);)
        if (riga.rfind("VmHWM:", 0) == 0)
            return std::stod(riga.substr(6)) / 1024;
    return 0;
}

// Every file the five passes read: both libraries, both pools, the declared duplicates, the station list,
// the contest library and the foreign library.
std::vector<fs::path> five_pass_files(const ContestPaths& paths) {
    return {store_paths(paths, "1A").lib_banda,        store_paths(paths, "2A").lib_banda,
            store_paths(paths, "1A").somma_qso,        store_paths(paths, "2A").somma_qso,
            store_paths(paths, "1A").qso_doppi,        store_paths(paths, "1A").partecipanti_ita,
            store_paths(paths, "1A").libreria_ita_est, paths.in_field_day(names::kEstBiblioteca)};
}

// The fastest of five plain reads of `files`, in seconds.
double plain_read_seconds(const std::vector<fs::path>& files) {
    double best = 1e9;
    for (int k = 0; k < 5; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const auto& f : files)
            benchmark::DoNotOptimize(try_read_bytes(f));
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// The five passes of the cross-check over every station, from the files: time, report, province, unique
// calls and not-in-log, each with the start-up options, the stores read and indexed once per iteration as
// the console does for a run. `ratio_to_plain_read` is the iteration's time over a plain read of every file
// the passes read, timed in the same run; `us_per_qso` the time per QSO of the contest.
void BM_five_passes_every_station(benchmark::State& state) {
    static const auto dir = file_contest();
    const ContestPaths paths(dir->path());
    const auto files = five_pass_files(paths);
    if (!fs::exists(files.back()))
        write_lines_atomic(files.back(), {call_in_colonna("F1XYZ") + "JN18AA 2A    F5ZZZ "});
    const double plain = plain_read_seconds(files);
    azzera_picco_residente();
    const double residente_prima = picco_residente_mb();
    std::size_t qsos = 0, righe = 0;
    std::size_t per_passo[5] = {};
    double tempi[5] = {};
    double preparazione[4] = {};
    double totale = 0;
    double picco_primo_giro = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto p0 = t0;
        const auto preparato = [&](int k) {
            const auto p1 = std::chrono::steady_clock::now();
            preparazione[k] += std::chrono::duration<double>(p1 - p0).count();
            p0 = p1;
        };
        const CinquePassi passi(paths, files.back(), preparato);
        qsos = 0;
        righe = 0;
        for (const std::string& p : passi.snapshot().partecipanti().elenco().righe()) {
            auto c0 = std::chrono::steady_clock::now();
            qsos += passi.stazione(p, [&](int k, std::size_t n) {
                const auto c1 = std::chrono::steady_clock::now();
                if (k >= 0) {
                    tempi[k] += std::chrono::duration<double>(c1 - c0).count();
                    per_passo[k] += n;
                    righe += n;
                }
                c0 = c1;
            });
        }
        totale += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (picco_primo_giro == 0)
            picco_primo_giro = picco_residente_mb();
    }
    const double per_giro = totale / static_cast<double>(state.iterations());
    state.counters["qsos"] = static_cast<double>(qsos);
    state.counters["rows"] = static_cast<double>(righe);
    state.counters["plain_read_ms"] = plain * 1000;
    state.counters["ratio_to_plain_read"] = per_giro / plain;
    state.counters["us_per_qso"] = qsos ? per_giro / static_cast<double>(qsos) * 1e6 : 0;
    // One run's peak (what the console holds), and the peak over every iteration, where memory freed by one
    // iteration and kept by the allocator counts in the next; both include the resident size before the
    // passes (`rss_before_mb`: what the benchmarks run before this one, and the contest's generation, left
    // with the allocator). `volpe_pass passes` gives the peak of one run in a process of its own.
    state.counters["peak_rss_mb"] = picco_primo_giro;
    state.counters["peak_rss_all_iterations_mb"] = picco_residente_mb();
    state.counters["rss_before_mb"] = residente_prima;
    // The stores read and indexed (the libraries, pools and station list; the contest library; the exchange
    // table; the unique-call index), then each pass over every station.
    const char* fasi[4] = {"read_stores", "read_contest_library", "read_exchange_table", "read_unique_index"};
    for (int k = 0; k < 4; ++k)
        state.counters[std::string(fasi[k]) + "_ms"] =
            preparazione[k] / static_cast<double>(state.iterations()) * 1e3;
    const char* nomi[5] = {"time", "report", "province", "unique", "notinlog"};
    for (int k = 0; k < 5; ++k) {
        state.counters[std::string(nomi[k]) + "_rows"] = static_cast<double>(per_passo[k]);
        state.counters[std::string(nomi[k]) + "_ms"] =
            tempi[k] / static_cast<double>(state.iterations()) * 1e3;
    }
}

void BM_snapshot_libraries(benchmark::State& state) {
    const ContestPaths& paths = filed_contest();
    for (auto _ : state) {
        StoreSnapshot snapshot(paths);
        snapshot.aggiorna();
    }
}
BENCHMARK(BM_snapshot_libraries)->Unit(benchmark::kMillisecond);

void BM_snapshot_contest_library(benchmark::State& state) {
    const ContestPaths& paths = filed_contest();
    for (auto _ : state) {
        StoreSnapshot snapshot(paths);
        snapshot.libreria_ita_est().aggiorna();
    }
}
BENCHMARK(BM_snapshot_contest_library)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
