// The road of the logs on a real-sized contest: the recompute pass (step 2) and the rename pass (step 3) over
// a generated contest of 500 logs of 500 QSOs each, the intake and filing of one 500-QSO log (step 4), and
// the batch intake in turbo mode of the same 500 logs; then, on those logs filed, the station check's locator
// pass against a plain read of the two libraries and the station list, the report and province checks of
// every station against a plain read of the two pools, the declared duplicates and the station list, and the
// time check of every station against the same read.
//
// The contest is generated once per process; every iteration starts from the same files (the outputs of the
// previous iteration are removed by their exact names, or a fresh program folder is made, while the timer is
// paused).

#include "app/contest_tree.h"
#include "check/exchange/fonte_scambi.h"
#include "check/exchange/province_check.h"
#include "check/exchange/report_check.h"
#include "check/run/reference_archives.h"
#include "check/run/station_libraries.h"
#include "check/time/duration.h"
#include "check/time/time_check.h"
#include "check/unique/unique_calls_check.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/call_column.h"
#include "contest/contest_paths.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"
#include "contest/store_snapshot.h"
#include "prepare/recompute_pass.h"
#include "prepare/rename_pass.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/edi_builder.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

namespace fs = std::filesystem;
using namespace volpe;
using test::edi_names;

constexpr int kStations = 500;
constexpr int kQsosPerLog = 500;

void remove_named(const fs::path& folder, const std::vector<std::string>& names) {
    for (const auto& n : names)
        remove_file(folder / n);
}

// A program folder holding the generated contest in 01_Log_da_RICALCOLARE.
class Road {
public:
    explicit Road(int stations, int qsos) : paths_(dir_.path()) {
        crea_albero(paths_);
        crea_marcatore(paths_);
        test::lock_program(paths_);
        test::ContestPlan plan;
        plan.stations = stations;
        plan.qsos_per_log = qsos;
        const test::ContestGenerator gen(plan);
        write_lines_atomic(paths_.in_field_day(names::kDataContest), gen.datacontest_lines());
        gen.write(paths_.da_ricalcolare());
        received_ = edi_names(paths_.da_ricalcolare());
        qsos_ = static_cast<double>(gen.schedule().size()) * 2;
    }

    const ContestPaths& paths() const { return paths_; }
    const std::vector<std::string>& received() const { return received_; }
    double qsos() const { return qsos_; }

    // Step 2, leaving 02_Log_Ita_ricalcolati filled.
    RisultatoRicalcolo recompute() {
        test::AutoDialogs dialogs;
        return RecomputePass(paths_, dialogs).rinomina_Click(paths_.da_ricalcolare(), received_);
    }

    void ensure_recomputed() {
        if (!recomputed_) {
            recompute();
            recomputed_ = true;
        }
    }

private:
    test::TempDir dir_;
    ContestPaths paths_;
    std::vector<std::string> received_;
    double qsos_ = 0;
    bool recomputed_ = false;
};

Road& road() {
    static Road r(kStations, kQsosPerLog);
    return r;
}

void set_counters(benchmark::State& state, const Road& r) {
    state.counters["logs"] = static_cast<double>(r.received().size());
    state.counters["qso_per_s"] = benchmark::Counter(r.qsos(), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_recompute_pass(benchmark::State& state) {
    Road& r = road();
    std::vector<std::string> written;
    for (auto _ : state) {
        state.PauseTiming();
        remove_named(r.paths().ricalcolati(), written);
        state.ResumeTiming();
        written = r.recompute().recomputed;
    }
    if (written.size() != r.received().size())
        state.SkipWithError("the recompute pass did not recompute every log");
    set_counters(state, r);
}
BENCHMARK(BM_recompute_pass)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_rename_pass(benchmark::State& state) {
    Road& r = road();
    r.ensure_recomputed();
    const std::vector<std::string> recomputed = edi_names(r.paths().ricalcolati());
    std::vector<std::string> copies;
    for (auto _ : state) {
        state.PauseTiming();
        remove_named(r.paths().da_inserire(), copies);
        test::AutoDialogs dialogs;
        state.ResumeTiming();
        copies =
            RenamePass(r.paths(), dialogs).rinomina_Click(r.paths().ricalcolati(), recomputed, 0, 0).copies;
    }
    if (copies.size() != recomputed.size())
        state.SkipWithError("the rename pass did not copy every log");
    set_counters(state, r);
}
BENCHMARK(BM_rename_pass)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same contest as it arrives in 03_Log_Ita_da_inserire.
const test::ContestGenerator& ready_contest() {
    static const test::ContestGenerator gen = [] {
        test::ContestPlan plan;
        plan.stations = kStations;
        plan.qsos_per_log = kQsosPerLog;
        plan.stage = test::LogStage::Ready;
        return test::ContestGenerator(plan);
    }();
    return gen;
}

// A fresh program folder with the contest tree, the contest days and the first `logs` ready logs.
std::unique_ptr<test::TempDir> fresh_program(std::size_t logs) {
    auto dir = std::make_unique<test::TempDir>();
    const ContestPaths paths(dir->path());
    crea_albero(paths);
    crea_marcatore(paths);
    test::lock_program(paths);
    const auto& gen = ready_contest();
    write_lines_atomic(paths.in_field_day(names::kDataContest), gen.datacontest_lines());
    for (std::size_t i = 0; i < logs && i < gen.logs().size(); ++i)
        write_lines_atomic(paths.da_inserire() / gen.logs()[i].file_name, gen.logs()[i].lines);
    return dir;
}

void run_intake(benchmark::State& state, std::size_t logs) {
    int filed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = fresh_program(logs);
        const ContestPaths paths(dir->path());
        test::AutoDialogs dialogs;
        state.ResumeTiming();
        filed = test::intake_folder(paths, dialogs).filed;
        state.PauseTiming();
        dir.reset();
        state.ResumeTiming();
    }
    if (filed != static_cast<int>(logs))
        state.SkipWithError("not every log was filed");
    state.counters["logs"] = static_cast<double>(logs);
    state.counters["logs_per_s"] =
        benchmark::Counter(static_cast<double>(logs), benchmark::Counter::kIsIterationInvariantRate);
}

// Step 4 on one 500-QSO log: every check, the QSO validation and the filing into empty stores.
void BM_intake_one_log(benchmark::State& state) {
    run_intake(state, 1);
}
BENCHMARK(BM_intake_one_log)->Unit(benchmark::kMillisecond);

// Step 4 in turbo mode over the 500 logs, every one filed.
void BM_batch_intake(benchmark::State& state) {
    run_intake(state, kStations);
}
BENCHMARK(BM_batch_intake)->Unit(benchmark::kMillisecond)->Iterations(1);

// The 500 ready logs filed once, for the station-check benchmarks.
const ContestPaths& filed_contest() {
    static const auto dir = [] {
        auto d = fresh_program(kStations);
        test::AutoDialogs dialogs;
        test::intake_folder(ContestPaths(d->path()), dialogs);
        return d;
    }();
    static const ContestPaths paths(dir->path());
    return paths;
}

// What the station check is measured against: a plain read of the two libraries and the station list.
void BM_plain_read_stores(benchmark::State& state) {
    const ContestPaths& paths = filed_contest();
    const std::vector<fs::path> files{store_paths(paths, "1A").lib_banda, store_paths(paths, "2A").lib_banda,
                                      store_paths(paths, "1A").partecipanti_ita};
    for (auto _ : state)
        for (const auto& f : files)
            benchmark::DoNotOptimize(read_bytes(f));
}
BENCHMARK(BM_plain_read_stores)->Unit(benchmark::kMillisecond);

// The snapshot built once, then the locator check of every station.
void BM_snapshot_and_locator_check_every_station(benchmark::State& state) {
    const ContestPaths& paths = filed_contest();
    std::size_t qsos = 0;
    for (auto _ : state) {
        StoreSnapshot snapshot(paths);
        snapshot.aggiorna();
        qsos = 0;
        for (const std::string& p : snapshot.partecipanti().elenco().righe()) {
            const StationLibraries libs(snapshot, rtrim(mid(p, 1, 12)));
            qsos += libs.n_qso_esame();
            benchmark::DoNotOptimize(controllo_locatori(libs, mid(p, 20, 2)));
        }
    }
    state.counters["qso_per_s"] =
        benchmark::Counter(static_cast<double>(qsos), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_snapshot_and_locator_check_every_station)->Unit(benchmark::kMillisecond);

// One station with the snapshot in memory (the goal: below one plain read).
void BM_locator_check_one_station(benchmark::State& state) {
    const ContestPaths& paths = filed_contest();
    StoreSnapshot snapshot(paths);
    snapshot.aggiorna();
    const std::string& p = snapshot.partecipanti().elenco()[0].riga();
    for (auto _ : state) {
        snapshot.aggiorna();
        const StationLibraries libs(snapshot, rtrim(mid(p, 1, 12)));
        benchmark::DoNotOptimize(controllo_locatori(libs, mid(p, 20, 2)));
    }
}
BENCHMARK(BM_locator_check_one_station)->Unit(benchmark::kMicrosecond);

// The files the report and province checks read: both category pools, the declared duplicates and the station
// list.
std::vector<fs::path> exchange_files(const ContestPaths& paths) {
    return {store_paths(paths, "1A").somma_qso, store_paths(paths, "2A").somma_qso,
            store_paths(paths, "1A").qso_doppi, store_paths(paths, "1A").partecipanti_ita};
}

void BM_plain_read_pools(benchmark::State& state) {
    const ContestPaths& paths = filed_contest();
    for (auto _ : state)
        for (const auto& f : exchange_files(paths))
            benchmark::DoNotOptimize(try_read_bytes(f));
}
BENCHMARK(BM_plain_read_pools)->Unit(benchmark::kMillisecond);

// The time check of every station with the snapshot in memory: the comparison and the duration summary
// (the goal: within 10 times the plain read of the pools; the peak resident size stays flat).
void BM_time_check_every_station(benchmark::State& state) {
    const ContestPaths& paths = filed_contest();
    StoreSnapshot snapshot(paths);
    snapshot.aggiorna();
    std::size_t qsos = 0;
    for (auto _ : state) {
        qsos = 0;
        for (const std::string& p : snapshot.partecipanti().elenco().righe()) {
            const std::string call = rtrim(mid(p, 1, 12));
            benchmark::DoNotOptimize(confronta_orari(snapshot, call, false));
            qsos += static_cast<std::size_t>(durata_contest(snapshot, mid(p, 20, 2), call).durata.n_qso);
        }
    }
    state.counters["qso_per_s"] =
        benchmark::Counter(static_cast<double>(qsos), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_time_check_every_station)->Unit(benchmark::kMillisecond);
// Both pools and the declared duplicates read from the first three of `exchange_files` and split into the
// QSO table; the texts are kept here because the table's rows look into them.
struct PoolTable {
    explicit PoolTable(const std::vector<fs::path>& files)
        : pool_1a(try_read_bytes(files[0]).value_or("")), pool_2a(try_read_bytes(files[1]).value_or("")),
          doppi(try_read_bytes(files[2]).value_or("")),
          tabella(both_pools(pool_1a, pool_2a), split_line_views(doppi)) {}

    static std::vector<std::string_view> both_pools(std::string_view pool_1a, std::string_view pool_2a) {
        std::vector<std::string_view> pool = split_line_views(pool_1a);
        for (const std::string_view r : split_line_views(pool_2a))
            pool.push_back(r);
        return pool;
    }

    const std::string pool_1a;
    const std::string pool_2a;
    const std::string doppi;
    const TabellaScambi tabella;
};

// The pools read and split into the QSO table once, then one check over every station of the station list
// (the console's snapshot, already in memory, gives the stations and their provinces).
template <class Check> void exchange_check_every_station(benchmark::State& state, Check check) {
    const ContestPaths& paths = filed_contest();
    const auto files = exchange_files(paths);
    StoreSnapshot snapshot(paths);
    snapshot.aggiorna();
    std::size_t righe = 0;
    if (state.range(0) == 2) {
        // The table already built: the checks alone.
        const PoolTable letta(files);
        const TabellaScambi& tabella = letta.tabella;
        for (auto _ : state)
            for (const std::string& p : snapshot.partecipanti().elenco().righe())
                righe += check(tabella, snapshot, rtrim(mid(p, 1, 12)));
        return;
    }
    for (auto _ : state) {
        const PoolTable letta(files);
        const TabellaScambi& tabella = letta.tabella;
        righe = 0;
        if (state.range(0) == 1)
            for (const std::string& p : snapshot.partecipanti().elenco().righe())
                righe += check(tabella, snapshot, rtrim(mid(p, 1, 12)));
    }
    state.counters["rows"] = static_cast<double>(righe);
}

void BM_exchange_table(benchmark::State& state) {
    exchange_check_every_station(
        state, [](const TabellaScambi&, const StoreSnapshot&, const std::string&) { return std::size_t{0}; });
}
BENCHMARK(BM_exchange_table)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_report_check_every_station(benchmark::State& state) {
    exchange_check_every_station(
        state, [](const TabellaScambi& t, const StoreSnapshot&, const std::string& call) {
            return controllo_rapporto(t, call, OpzioniRapporto{true, true}).righe.size();
        });
}
BENCHMARK(BM_report_check_every_station)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_province_check_every_station(benchmark::State& state) {
    exchange_check_every_station(
        state, [](const TabellaScambi& t, const StoreSnapshot& s, const std::string& call) {
            return controllo_provincia(t, call,
                                       [&s](std::string_view c) { return s.partecipanti().provincia(c); })
                .righe.size();
        });
}
BENCHMARK(BM_province_check_every_station)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
// A foreign library of 2000 lines beside the filed contest (none of its calls is an Italian station's).
const fs::path& foreign_library() {
    static const fs::path file = [] {
        const ContestPaths& paths = filed_contest();
        std::vector<std::string> righe;
        for (int i = 0; i < 2000; ++i)
            righe.push_back(call_in_colonna("F" + std::to_string(i) + "XYZ") + "JN18AA 2A    F5ZZZ ");
        const fs::path f = paths.in_field_day(names::kEstBiblioteca);
        write_lines_atomic(f, righe);
        return f;
    }();
    return file;
}

// The plain read the unique-call check is measured against: both libraries, the foreign library and the
// station list. The fastest of five reads, in seconds.
double plain_read_seconds(const ContestPaths& paths) {
    const std::vector<fs::path> files{store_paths(paths, "1A").lib_banda, store_paths(paths, "2A").lib_banda,
                                      foreign_library(), store_paths(paths, "1A").partecipanti_ita};
    double best = 1e9;
    for (int k = 0; k < 5; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const auto& f : files)
            benchmark::DoNotOptimize(read_bytes(f));
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// The unique-call check of every station (the look-up index and the check; no detail) with the start-up
// options, the snapshot in memory as the console keeps it for the whole run. `ratio_to_plain_read` is the
// iteration's time over a plain read of the same files timed in the same run (the goal: at most 10);
// `snapshot_ms` is what building the snapshot once costs.
void BM_unique_check_every_station(benchmark::State& state) {
    const ContestPaths& paths = filed_contest();
    const double plain = plain_read_seconds(paths);
    ReferenceArchives archivi;
    const ElencoLibreriaTotale estera({}, read_lines(foreign_library()));
    OpzioniUnici o;
    std::size_t voci = 0;
    double totale = 0;
    const auto s0 = std::chrono::steady_clock::now();
    StoreSnapshot snapshot(paths);
    snapshot.aggiorna();
    const double snapshot_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - s0).count();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const IndiceUnici indice(snapshot, archivi, estera);
        voci = 0;
        for (const std::string& p : snapshot.partecipanti().elenco().righe()) {
            const StationLibraries libs(snapshot, rtrim(mid(p, 1, 12)));
            voci += controllo_unici(indice, libs, o).voci.size();
        }
        totale += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["entries"] = static_cast<double>(voci);
    state.counters["plain_read_ms"] = plain * 1000;
    state.counters["snapshot_ms"] = snapshot_s * 1000;
    state.counters["ratio_to_plain_read"] = totale / static_cast<double>(state.iterations()) / plain;
}
BENCHMARK(BM_unique_check_every_station)->Unit(benchmark::kMillisecond);

// The console's path: the snapshot in memory (the station click keeps it up to date), the QSO table built
// over its pools, then both checks of every station.
void BM_both_checks_over_the_snapshot(benchmark::State& state) {
    const ContestPaths& paths = filed_contest();
    StoreSnapshot snapshot(paths);
    snapshot.aggiorna();
    std::size_t righe = 0;
    for (auto _ : state) {
        FonteScambi fonte;
        fonte.aggiorna(snapshot);
        righe = 0;
        const ProvinciaDi provincia_di = [&snapshot](std::string_view c) {
            return snapshot.partecipanti().provincia(c);
        };
        for (const std::string& p : snapshot.partecipanti().elenco().righe()) {
            const std::string call = rtrim(mid(p, 1, 12));
            righe += controllo_rapporto(fonte.tabella(), call, OpzioniRapporto{true, true}).righe.size();
            righe += controllo_provincia(fonte.tabella(), call, provincia_di).righe.size();
        }
    }
    state.counters["rows"] = static_cast<double>(righe);
}
BENCHMARK(BM_both_checks_over_the_snapshot)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
