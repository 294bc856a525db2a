// The partner search on a real-sized contest: 500 logs of 500 QSOs, generated ready for the intake and filed
// once per process. Measured against a plain read of the category pool and the contest pool: the snapshot of
// the search files, the partner search of every QSO of one station (the snapshot in memory: no pool is read
// per QSO), and of every QSO of every station.

#include "app/contest_tree.h"
#include "check/search/partner_search.h"
#include "common/line_file.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "contest/store_snapshot.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/edi_builder.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

using namespace volpe;

// The generated contest, filed by the intake.
class Contest {
public:
    // Generates 500 logs of 500 QSOs at the Ready stage, writes the contest data file, drops the
    // logs into the intake folder and files them. If the intake ends the program, construction
    // fails by throwing.
    Contest() : paths_(dir_.path()) {
        crea_albero(paths_);
        crea_marcatore(paths_);
        test::lock_program(paths_);
        test::ContestPlan plan;
        plan.stations = 500;
        plan.qsos_per_log = 500;
        plan.stage = test::LogStage::Ready;
        const test::ContestGenerator gen(plan);
        write_lines_atomic(paths_.in_field_day(names::kDataContest), gen.datacontest_lines());
        gen.write(paths_.da_inserire());
        test::AutoDialogs dialogs;
        if (test::intake_folder(paths_, dialogs).program_ended)
            throw std::runtime_error("the intake ended the program");
        // The first generated station and its category drive the single-station search.
        call_ = gen.stations().front().call;
        categoria_ = gen.stations().front().categoria;
    }
    const ContestPaths& paths() const { return paths_; }
    const std::string& call() const { return call_; }
    const std::string& categoria() const { return categoria_; }

private:
    // Declared before paths_, so the temporary folder exists when paths_ is initialised from it.
    test::TempDir dir_;
    ContestPaths paths_;
    std::string call_;
    std::string categoria_;
};

// The first call generates and files the whole contest; later calls return the same one.
Contest& contest() {
    static Contest c;
    return c;
}

// The partner is taken from the line with '_' turned into '/', e.g. "I1ABC_P" becomes "I1ABC/P".
// It is searched in the category pool and the contest pool on behalf of the line's owner.
RisultatoPartner cerca(const StoreSnapshot& s, std::string_view riga) {
    std::string partner = partner_della_riga(riga);
    std::replace(partner.begin(), partner.end(), '_', '/');
    return ricerca_partner(s.ricerche().pool_categoria(), s.ricerche().pool_contest(),
                           s.ricerche().pool_categoria().titolare_di(riga), partner);
}

// Baseline: reads both pools and splits them into lines. DoNotOptimize keeps the line count from
// being discarded.
void BM_lettura_pool(benchmark::State& state) {
    const StorePaths p = store_paths(contest().paths(), contest().categoria());
    for (auto _ : state)
        for (const auto& f : {p.somma_qso, p.somma_qso_tutti})
            benchmark::DoNotOptimize(split_line_views(read_bytes(f)).size());
}
BENCHMARK(BM_lettura_pool)->Unit(benchmark::kMillisecond);

void BM_istantanea_ricerche(benchmark::State& state) {
    for (auto _ : state) {
        // The snapshot is built inside the timed loop, so each iteration measures a full load of
        // the search files.
        StoreSnapshot s(contest().paths());
        s.aggiorna_ricerche(contest().categoria());
        benchmark::DoNotOptimize(s.ricerche().pool_contest().righe().size());
    }
}
BENCHMARK(BM_istantanea_ricerche)->Unit(benchmark::kMillisecond);

void BM_ricerca_una_stazione(benchmark::State& state) {
    // The snapshot is loaded once, outside the timing, so only the searches are measured.
    StoreSnapshot s(contest().paths());
    s.aggiorna_ricerche(contest().categoria());
    const PoolIndicizzato& pool = s.ricerche().pool_categoria();
    std::size_t qso = 0;
    for (auto _ : state)
        for (std::size_t k : pool.del_titolare(contest().call())) {
            benchmark::DoNotOptimize(cerca(s, pool.righe()[k]).righe.size());
            ++qso;
        }
    // qso accumulates over all iterations, so the reported rate is QSOs searched per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(qso));
}
BENCHMARK(BM_ricerca_una_stazione)->Unit(benchmark::kMillisecond);

void BM_ricerca_ogni_stazione(benchmark::State& state) {
    StoreSnapshot s(contest().paths());
    std::size_t qso = 0;
    for (auto _ : state)
        for (std::string_view cat : {"1A", "2A"}) {
            // The reload for each category sits inside the timed loop, so this time includes
            // loading both categories' search files.
            s.aggiorna_ricerche(cat);
            for (std::string_view r : s.ricerche().pool_categoria().righe()) {
                benchmark::DoNotOptimize(cerca(s, r).righe.size());
                ++qso;
            }
        }
    state.SetItemsProcessed(static_cast<std::int64_t>(qso));
}
BENCHMARK(BM_ricerca_ogni_stazione)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
