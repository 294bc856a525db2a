#pragma once
// Libraries, station list, call book and foreign library of a small contest, in memory and on disk, for the
// unique-call engine's tests. Calls begin with "I" where a test needs Italian titolari: the detail takes
// every other titolare as a foreign log.

#include "check/run/reference_archives.h"
#include "check/run/station_libraries.h"
#include "check/unique/unique_call_lookups.h"
#include "check/unique/unique_calls_check.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "contest/store_snapshot.h"
#include "contest/total_library.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace volpe::test {

struct Qso {
    std::string titolare;
    std::string call;
    std::string locatore = "JN45AB";
    double punti = 100;
};

inline std::string linea_lib(const Qso& q) {
    return *tracciato_lib_banda(fit(q.titolare, 12), QsoLibreria{q.call, q.locatore, q.punti, "MI"});
}

// A total-library line of category `cat`.
inline std::string linea_totale(const Qso& q, std::string_view cat = "1A") {
    return *tracciato_libreria_totale(fit(q.titolare, 12), cat,
                                      QsoLibreria{q.call, q.locatore, q.punti, "MI"});
}

// A station-list line.
inline std::string partecipante(std::string_view call, std::string_view loc = "JN45AB",
                                std::string_view cat = "1A") {
    return tracciato_partecipante(fit(call, 12), loc, cat, "144", "MI");
}

// A call-book row: call (12) and locator (6).
inline std::string book(std::string_view call, std::string_view loc) {
    return fit(call, 12) + fit(loc, 6);
}

struct UniqueContest {
    UniqueContest() : paths(dir.path()) {
        std::filesystem::create_directories(paths.categoria("1A"));
        std::filesystem::create_directories(paths.categoria("2A"));
    }

    // Writes the libraries and the station list and builds the snapshot, the archives (the total library
    // holds the same QSOs) and the station's split.
    void prepara(std::string_view call_in_esame) {
        std::vector<std::string> r1, r2, totale;
        for (const Qso& q : lib1a) {
            r1.push_back(linea_lib(q));
            totale.push_back(linea_totale(q, "1A"));
        }
        for (const Qso& q : lib2a) {
            r2.push_back(linea_lib(q));
            totale.push_back(linea_totale(q, "2A"));
        }
        libreria = ElencoLibreriaTotale(
            totale, estere.empty() ? std::nullopt : std::optional<std::vector<std::string>>(estere));
        write_crlf(store_paths(paths, "1A").lib_banda, r1);
        write_crlf(store_paths(paths, "2A").lib_banda, r2);
        write_crlf(store_paths(paths, "1A").partecipanti_ita, partecipanti);
        snapshot = std::make_unique<StoreSnapshot>(paths);
        snapshot->aggiorna();
        libs = StationLibraries(*snapshot, call_in_esame);
        altre = altre_righe(libs);
        indice = std::make_unique<IndiceUnici>(*snapshot, archivi, libreria);
    }

    RisultatoUnici controlla(std::string_view call_in_esame, const OpzioniUnici& o = {}) {
        prepara(call_in_esame);
        return controllo_unici(*indice, libs, o);
    }

    DatiUnici dati(std::string_view call_in_esame) const {
        return DatiUnici{altre, archivi, libreria, snapshot->partecipanti().elenco(),
                         std::string(call_in_esame)};
    }

    TempDir dir;
    ContestPaths paths;
    std::vector<Qso> lib1a;
    std::vector<Qso> lib2a;
    std::vector<std::string> estere;       // foreign-library lines
    std::vector<std::string> partecipanti; // station-list lines
    ReferenceArchives archivi;
    // The total library: the same QSOs, then the foreign library (read only when it has lines).
    ElencoLibreriaTotale libreria;
    std::unique_ptr<StoreSnapshot> snapshot;
    StationLibraries libs;
    AltreRighe altre;
    std::unique_ptr<IndiceUnici> indice;
};

// A foreign-library line: call (12), locator (6), then filler up to column 33.
inline std::string estera(std::string_view call, std::string_view loc = "JO11AA") {
    return fit(call, 12) + fit(loc, 6) + "         " + "F7ZZZ ";
}

} // namespace volpe::test
