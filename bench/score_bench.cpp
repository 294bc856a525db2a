// Step 6 and the deletion of a log at contest size, each beside the copy of the files it works on, so that
// the ratios come from one run on one machine:
//   - one station's score in a category of 250 stations of 250 QSOs each (a pool of 62500 lines) against
//     copying that pool;
//   - deleting one station of a 500-log contest against copying the twelve stores it rewrites. Each deletion
//     runs on stores put back (outside the timing) to what they held before.

#include "app/contest_tree.h"
#include "classification/log_deletion.h"
#include "classification/moltiplicatori.h"
#include "common/line_file.h"
#include "common/province_table.h"
#include "common/text.h"
#include "contest/call_column.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "support/auto_dialogs.h"
#include "support/edi_builder.h"
#include "support/station_row.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace volpe;

// Builds a distinct call for each index: the digit after "I" cycles 1 to 9 and the whole index
// follows "X". For example, i = 17 gives 1 + 17 % 9 = 9, so the call is "I9X17".
std::string call_of(std::size_t i) {
    return "I" + std::to_string(1 + i % 9) + "X" + std::to_string(i);
}

// The function-local static fills the table with elenco_province_click on the first call only;
// every later call returns that same table.
const ProvinceTable& province() {
    static const ProvinceTable t = [] {
        ProvinceTable p;
        p.elenco_province_click();
        return p;
    }();
    return t;
}

// The province code is picked as 1 + k % 96, so k = 0..95 walks codes 1 to 96. The worked station
// is (k * 7) % stazioni; with stazioni = 500 and k = 100 that is 700 % 500 = 200, giving
// call_of(200). The record ends in ";;;;", and callers append the locator and the owner column
// after it.
std::string record(std::size_t k, std::size_t stazioni) {
    const std::string& sigla = province().code(static_cast<int>(1 + k % 96));
    return "261214;0630;" + call_of((k * 7) % stazioni) + ";1;59;001;59;" + std::to_string(k % 999) + ";" +
           sigla + ";JN61AA;" + std::to_string(50 + k % 700) + ";;;;";
}

// Classification row for station i, with fixed fields and a final score of 20000 + i, so no two
// stations score the same. riga_classifica(17) here must match the row written for that station,
// because the deletion benchmark passes it.
std::string riga_classifica(std::size_t i) {
    return test::RigaStazione(call_of(i))
        .locatore("JN45AA")
        .provincia("MI")
        .antenna("YAGI")
        .parte_b(" 100 250  100    IZ1XXX     300")
        .dichiarati(" 5000")
        .finale(num_text(static_cast<double>(20000 + i)))
        .percentuale(0.0);
}

// A contest of `per_categoria` stations in each category and `qso` QSOs per station, with every store the
// deletion rewrites, an error list per station and the logs in the category folders.
class Contest {
public:
    // For each category this writes the classification, its "_scorta" twin, the pool, lib_banda
    // and slx. The contest-wide stores are filled across both categories and written once at the
    // end. The rewritten stores are then copied into "originali" so that ripristina can restore
    // them.
    Contest(std::size_t per_categoria, std::size_t qso, bool con_2a) : paths_(dir_.path()) {
        crea_albero(paths_);
        test::lock_program(paths_);
        std::vector<std::string> tutti, lib_tot, ita_est, partecipanti, doppi, tempi;
        for (std::string_view cat :
             con_2a ? std::vector<std::string_view>{"1A", "2A"} : std::vector<std::string_view>{"1A"}) {
            // Offsets the 2A stations so their calls do not collide with 1A: with 250 per
            // category, 2A holds call_of(250..499).
            const std::size_t base = cat == "1A" ? 0 : per_categoria;
            const StorePaths sp = store_paths(paths_, cat);
            std::vector<std::string> cla = {std::string(intestazione_cla)}, pool, lib, slx;
            for (std::size_t s = 0; s < per_categoria; ++s) {
                const std::string titolare = call_in_colonna(call_of(base + s));
                cla.push_back(riga_classifica(base + s));
                for (std::size_t q = 0; q < qso; ++q) {
                    // Numbers each QSO s * qso + q within its category, and draws the partner from
                    // all 2 * per_categoria stations of both categories. Because it uses s and not
                    // base + s, both categories get the same record pattern.
                    const std::string r = record(s * qso + q, 2 * per_categoria);
                    pool.push_back(r + "JN45AA" + titolare);
                    // The contest pool line is the category pool line with the category name
                    // inserted before the locator, so lines from both categories can be told
                    // apart.
                    tutti.push_back(r + std::string(cat) + "JN45AA" + titolare);
                    lib.push_back(titolare + call_in_colonna(call_of((s * qso + q) % (2 * per_categoria))) +
                                  "JN61AA 100 ");
                    slx.push_back(titolare + ";" + r);
                    lib_tot.push_back(titolare + call_in_colonna(call_of(q)) + "JN61AA " + std::string(cat) +
                                      " 100 ");
                    // Only every tenth QSO feeds ita_est. With 100 QSOs per station that is 10
                    // lines per station.
                    if (q % 10 == 0)
                        ita_est.push_back(titolare + call_in_colonna("DL1ABC") + "JO61AA " +
                                          std::string(cat) + " 700 ");
                }
                partecipanti.push_back(tracciato_partecipante(titolare, "JN45AA", cat, "144M", "MI"));
                doppi.push_back(titolare + record(s, 2 * per_categoria));
                tempi.push_back(std::string(cat) + "  " + titolare + "  250  12 ore");
                // Each station gets an error list and a log in its category folder. These are the
                // per-station files a deletion touches, and ripristina recreates them for the
                // deleted call.
                write_lines_atomic(paths_.categoria(cat) / (call_of(base + s) + " Lista errori.err"),
                                   {"intestazione della lista errori"});
                write_bytes_atomic(paths_.categoria(cat) /
                                       (std::string(cat) + "-" + call_of(base + s) + ".edi"),
                                   "[REG1TEST;1]\r\n");
            }
            write_lines_atomic(*percorso_classifica(paths_, cat), cla);
            write_lines_atomic(fs::path(percorso_classifica(paths_, cat)->string() + "_scorta"), cla);
            write_lines_atomic(sp.somma_qso, pool);
            write_lines_atomic(sp.lib_banda, lib);
            write_lines_atomic(sp.slx, slx);
        }
        // The contest-wide stores live at 1A's StorePaths. riscritti reads them from the same
        // place.
        const StorePaths sp = store_paths(paths_, "1A");
        write_lines_atomic(sp.somma_qso_tutti, tutti);
        write_lines_atomic(sp.libreria_totale, lib_tot);
        write_lines_atomic(sp.libreria_ita_est, ita_est);
        write_lines_atomic(sp.partecipanti_ita, partecipanti);
        write_lines_atomic(sp.partecipanti_tot, partecipanti);
        write_lines_atomic(sp.qso_doppi, doppi);
        write_lines_atomic(paths_.in_field_day("tempi.txt"), tempi);
        fs::create_directories(scorta());
        fs::create_directories(originali());
        // The snapshot must follow every write above; taken earlier, ripristina would restore
        // incomplete stores.
        for (const fs::path& f : riscritti())
            fs::copy_file(f, originali() / f.filename(), fs::copy_options::overwrite_existing);
    }

    const ContestPaths& paths() const { return paths_; }
    fs::path scorta() const { return dir_.path() / "copie"; }
    fs::path originali() const { return dir_.path() / "originali"; }
    // The twelve stores a deletion in 1A rewrites.
    std::vector<fs::path> riscritti() const {
        const StorePaths sp = store_paths(paths_, "1A");
        const fs::path cla = *percorso_classifica(paths_, "1A");
        return {cla,
                sp.partecipanti_ita,
                sp.lib_banda,
                sp.somma_qso,
                sp.slx,
                sp.somma_qso_tutti,
                sp.libreria_totale,
                paths_.in_field_day("tempi.txt"),
                sp.libreria_ita_est,
                sp.partecipanti_tot,
                sp.qso_doppi,
                fs::path(cla.string() + "_scorta")};
    }
    // overwrite_existing lets every iteration reuse the same destination files. Each copy keeps
    // its source filename.
    void copia(const std::vector<fs::path>& files, const fs::path& verso) const {
        for (const fs::path& f : files)
            fs::copy_file(f, verso / f.filename(), fs::copy_options::overwrite_existing);
    }
    // The stores, the error list and the log of `call` as they were before a deletion.
    void ripristina(const std::string& call) const {
        for (const fs::path& f : riscritti())
            fs::copy_file(originali() / f.filename(), f, fs::copy_options::overwrite_existing);
        write_lines_atomic(paths_.categoria("1A") / (call + " Lista errori.err"), {"intestazione"});
        std::error_code ec;
        fs::remove(paths_.da_inserire() / ("1A-" + call + ".edi"), ec);
        write_bytes_atomic(paths_.categoria("1A") / ("1A-" + call + ".edi"), "[REG1TEST;1]\r\n");
    }

private:
    // Declared before paths_, so it is constructed first; paths_ is initialised from dir_.path().
    test::TempDir dir_;
    ContestPaths paths_;
};

// One category of 250 stations with 250 QSOs each, giving 62500 pool lines. It is built once per
// process, on the first call.
Contest& categoria_250() {
    static Contest c(250, 250, false);
    return c;
}

// 250 stations in each of 1A and 2A make 500 logs, each with 100 QSOs.
Contest& contest_500() {
    static Contest c(250, 100, true);
    return c;
}

void BM_copy_category_pool(benchmark::State& state) {
    auto& c = categoria_250();
    for (auto _ : state)
        c.copia({store_paths(c.paths(), "1A").somma_qso}, c.scorta());
}
BENCHMARK(BM_copy_category_pool)->Unit(benchmark::kMillisecond);

// The queued path answers the file dialog that Carica_class_Click opens. If loading fails the
// benchmark is skipped rather than timing nothing.
void BM_station_score(benchmark::State& state) {
    auto& c = categoria_250();
    test::AutoDialogs dialogs;
    dialogs.queue_file(percorso_classifica(c.paths(), "1A")->string());
    classification::Moltiplicatori m(c.paths(), {}, dialogs);
    if (m.Carica_class_Click() != classification::Moltiplicatori::EsitoCarica::Caricata) {
        state.SkipWithError("the classification did not load");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        // 1 + i++ % 250 cycles the argument through 1 to 250, one value per station of the
        // category. A result counts only if it is Calcolata and has at least two provinces.
        const auto e = m.listacall_Click(1 + i++ % 250, {});
        if (e.esito != classification::Moltiplicatori::Esito::Calcolata || e.risultato.province < 2)
            state.SkipWithError("the station was not scored");
    }
}
BENCHMARK(BM_station_score)->Unit(benchmark::kMillisecond);

void BM_copy_deleted_stores(benchmark::State& state) {
    auto& c = contest_500();
    for (auto _ : state)
        c.copia(c.riscritti(), c.scorta());
}
BENCHMARK(BM_copy_deleted_stores)->Unit(benchmark::kMillisecond);

void BM_delete_one_station(benchmark::State& state) {
    auto& c = contest_500();
    test::AutoDialogs dialogs;
    // call_of(17) is "I9X17", a 1A station because 17 < 250.
    const std::string call = call_of(17);
    for (auto _ : state) {
        // The restore runs untimed, so every timed deletion starts from the same stores.
        state.PauseTiming();
        c.ripristina(call);
        state.ResumeTiming();
        if (!classification::cancella_log_da_classifica(c.paths(), riga_classifica(17),
                                                        "1A Stazioni Fisse 144M", dialogs))
            state.SkipWithError("the deletion did not complete");
    }
}
BENCHMARK(BM_delete_one_station)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
