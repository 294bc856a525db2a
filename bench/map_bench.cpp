// The map engine on files of the largest size it takes: a locator file of 32767 lines (the slot counter's
// limit) with the station and square layers, and one station's click over a total library of 200000 QSOs.
#include "common/line_file.h"
#include "common/text.h"
#include "contest/call_column.h"
#include "contest/contest_paths.h"
#include "contest/stats_work_files.h"
#include "contest/store_formats.h"
#include "map/map_layers.h"
#include "map/station_drawing.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace volpe;

// Spreads an index over the locator fields in mixed radix. For example, i = 10 gives J, M, 1, 0,
// A, B, that is JM10AB. The last two letters stay within A to X because of the modulo 24.
std::string locatore(std::size_t i) {
    std::string l = "JN00AA";
    l[0] = "IJK"[i % 3];
    l[1] = "MNO"[(i / 3) % 3];
    l[2] = static_cast<char>('0' + (i / 9) % 10);
    l[3] = static_cast<char>('0' + (i / 90) % 10);
    l[4] = static_cast<char>('A' + (i / 900) % 24);
    l[5] = static_cast<char>('A' + (i / 7) % 24);
    return l;
}

struct Contest {
    Contest() {
        std::filesystem::create_directories(paths.field_day());
        std::vector<std::string> loc, sqr, sta, lib;
        for (std::size_t i = 0; i < 32767; ++i)
            loc.push_back(locatore(i));
        for (std::size_t i = 0; i < 5000; ++i)
            sqr.push_back(locatore(i).substr(0, 4));
        for (std::size_t i = 0; i < 2000; ++i)
            sta.push_back(tracciato_partecipante("I" + std::to_string(i), locatore(i), i % 2 ? "1A" : "2A",
                                                 "144M", "VA"));
        // Each library row pairs station I(i mod 2000) with its own worked call. It uses the
        // station list's category rule, 1A for odd station numbers and 2A for even ones, so every
        // station gets 100 rows in its own category.
        for (std::size_t i = 0; i < 200000; ++i)
            lib.push_back(call_in_colonna("I" + std::to_string(i % 2000)) +
                          call_in_colonna("DL" + std::to_string(i)) + locatore(i * 31) + " " +
                          (i % 2000 % 2 ? "1A" : "2A") + " 120");
        write_lines_atomic(paths.in_field_day(stats_names::kLocNoDoppi), loc);
        write_lines_atomic(paths.in_field_day(stats_names::kQuadrati), sqr);
        write_lines_atomic(paths.in_field_day(store_names::kPartecipantiIta), sta);
        write_lines_atomic(paths.in_field_day(store_names::kLibreriaTotale), lib);
    }
    test::TempDir dir;
    // Declared after `dir`, so it is built from the temporary folder's path before the constructor
    // body writes into it.
    ContestPaths paths{dir.path()};
};

Contest& contest() {
    // Static, so the files are written once per process and shared by both benchmarks.
    static Contest c;
    return c;
}

void BM_esegui_tutti_gli_strati(benchmark::State& state) {
    Contest& c = contest();
    mappe::OpzioniMostra o;
    o.tutti = o.partecipanti = o.squares = o.field = true;
    mappe::StatoMappa stato;
    for (auto _ : state)
        benchmark::DoNotOptimize(mappe::esegui(c.paths, o, stato));
}
BENCHMARK(BM_esegui_tutti_gli_strati)->Unit(benchmark::kMillisecond);

void BM_clic_stazione(benchmark::State& state) {
    Contest& c = contest();
    // I7 has an odd number, so its category in the generated files is 1A.
    mappe::OpzioniStazione o{"I7", "1A", false, false, true, mappe::Mappa::Mappa1};
    mappe::StatoMappa stato;
    for (auto _ : state)
        benchmark::DoNotOptimize(mappe::Lista_partecipanti_Click(c.paths, o, stato));
}
BENCHMARK(BM_clic_stazione)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
