#pragma once
// The stores a station check reads, held in memory for the whole run of the check console: one holder per
// store, each reading its files again only when they changed (`WatchedFile`), so that checking station
// after station costs one look at each file's status.
//
//   librerie()          the two category libraries: usable lines, indexed (category_libraries.h)
//   pool()              the two category QSO pools: split lines, calls numbered (category_pools.h)
//   doppi()             the declared duplicates `Ita_qsodoppi.qso` (declared_duplicates.h)
//   partecipanti()      the station list `Ita_partecipanti.ita` (station_list_store.h)
//   libreria_totale()   the total library with the foreign library after it (total_library_store.h)
//   libreria_ita_est()  the contest library `libreria_ita_est.tot` grouped by worked call
//                       (contest_library_store.h)
//   ricerche()          the pools of the partner searches (search_pools.h)
//   esteri()            the foreign files of the partner searches (foreign_stores.h)
//
// The snapshot says when each is brought up to date: `aggiorna` reads the libraries, the pools, the declared
// duplicates and the station list together (large files side by side), `aggiorna_ricerche` the searches'
// files for one category; the station list, the total library and the contest library are also brought up
// to date alone by whoever needs them. It answers the one question that spans two stores (the reverse QSOs
// a station's partners miss). What a holder hands out is valid until that holder is brought up to date.
//
// The snapshot serves one thread: some look-ups keep what they found for the next one.

#include "contest/category_libraries.h"
#include "contest/category_pools.h"
#include "contest/contest_library_store.h"
#include "contest/declared_duplicates.h"
#include "contest/foreign_stores.h"
#include "contest/search_pools.h"
#include "contest/station_list_store.h"
#include "contest/total_library_store.h"

#include <span>
#include <string_view>
#include <vector>

namespace volpe {

class ContestPaths;

class StoreSnapshot {
public:
    explicit StoreSnapshot(const ContestPaths& paths);

    // Brings the category libraries, the category pools, the declared duplicates and the station list up to
    // date: a file that changed is read again (one that does not exist counts as empty). Throws VolpeError
    // 75 for a file that exists but cannot be read; only when every read succeeded does any store take its
    // file, so a failed read leaves the snapshot as it was.
    void aggiorna();
    // Brings the files the searches read up to date for category `categoria`: its pool, the contest pool,
    // its foreign band file, "est-tutti_log.qso", "Est-partecipanti.qso" and the station list, the last four
    // looked up together in Field_day without regard to case. Throws VolpeError 75 for a file that exists
    // but cannot be read.
    void aggiorna_ricerche(std::string_view categoria);

    const CategoryLibraries& librerie() const { return librerie_; }
    const CategoryPools& pool() const { return pool_; }
    const DeclaredDuplicates& doppi() const { return doppi_; }
    const StationListStore& partecipanti() const { return partecipanti_; }
    StationListStore& partecipanti() { return partecipanti_; }
    const TotalLibraryStore& libreria_totale() const { return libreria_totale_; }
    TotalLibraryStore& libreria_totale() { return libreria_totale_; }
    const ContestLibraryStore& libreria_ita_est() const { return libreria_ita_est_; }
    ContestLibraryStore& libreria_ita_est() { return libreria_ita_est_; }
    const SearchPools& ricerche() const { return ricerche_; }
    const ForeignStores& esteri() const { return esteri_; }

    // For each of `titolari12`, whether its reverse QSO is missing: the station list holds a line of
    // `categoria` that contains it (it sent a log in the category) and the contest library holds no line of
    // it in `categoria` with worked call `call`.
    std::vector<char> qso_inversi_mancanti(std::span<const std::string_view> titolari12,
                                           std::string_view categoria, std::string_view call) const;

    // How many times a file was read (or a read tried) since the snapshot was made: what a test, or a table
    // built on the snapshot, watches.
    int letture() const;

private:
    const ContestPaths* paths_;
    CategoryLibraries librerie_;
    CategoryPools pool_;
    DeclaredDuplicates doppi_;
    StationListStore partecipanti_;
    TotalLibraryStore libreria_totale_;
    ContestLibraryStore libreria_ita_est_;
    SearchPools ricerche_;
    ForeignStores esteri_;
};

} // namespace volpe
