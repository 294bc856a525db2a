#pragma once
// The five passes of the cross-check (time, report, province, unique calls, not-in-log) over a filed contest,
// as the benchmarks and the pass driver time them: the stores read and indexed once, as the console does for
// a run, then the five passes of one station at a time with the start-up options.

#include "check/exchange/fonte_scambi.h"
#include "check/run/reference_archives.h"
#include "check/unique/unique_calls_check.h"
#include "contest/store_snapshot.h"
#include "contest/total_library.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace volpe {

class ContestPaths;

class CinquePassi {
public:
    static constexpr int kPassi = 5;

    // Reads and indexes the stores and the foreign library `file_estero` (none when missing). `fase(k)` is
    // called after each step: 0 the libraries, pools and station list, 1 the contest library, 2 the exchange
    // table, 3 the unique-call index. `paths` must outlive the object.
    CinquePassi(const ContestPaths& paths, const std::filesystem::path& file_estero,
                const std::function<void(int)>& fase = {});

    // The five passes of the station of station-list line `partecipante`. `passo(k, righe)` is called once
    // the station's QSOs are split (k = -1, no rows), then after pass k (0 to 4) with the rows it found.
    // Returns the station's QSOs.
    std::size_t stazione(const std::string& partecipante,
                         const std::function<void(int, std::size_t)>& passo) const;

    const StoreSnapshot& snapshot() const { return snapshot_; }

private:
    StoreSnapshot snapshot_;
    FonteScambi scambi_;
    ReferenceArchives archivi_;
    // The foreign library alone, as the unique-call index reads it.
    ElencoLibreriaTotale estera_;
    std::optional<IndiceUnici> indice_;
    OpzioniUnici opzioni_unici_;
};

} // namespace volpe
