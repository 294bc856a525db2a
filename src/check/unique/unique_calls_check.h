#pragma once
// The unique-calls check of one station: its QSOs whose worked call the other logs do not confirm.
//
// A QSO is absent when no other log holds its worked call (or a portable variant of the call comes before any
// exact match in file order), and it has too few presences when fewer other QSOs than the presence limit hold
// the call with the same locator. The check reads the station's split of the libraries, the call book, the
// station list and the foreign list, all in memory; it writes no file and has no size limit.
//
// `IndiceUnici` holds what the check looks up for every station of a run; build it once per snapshot and
// archives and reuse it (it keeps references to both, which must outlive it).

#include "check/console/reference_archives.h"
#include "check/console/station_libraries.h"
#include "check/console/store_snapshot.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace volpe {

// The reasons an entry carries after its QSO number.
inline constexpr std::string_view kMotivoAssente = "    < Non \xE8 in libreria o log esteri";
inline constexpr std::string_view kMotivoPresenze = "   < 3 questo call ha meno di tre presenze";

// The foreign list: one entry per line of the foreign library (its first 12 characters, trimmed). Every line
// counts; an entry that is empty after trimming is skipped (it would occur in every call).
std::vector<std::string> voci_estere(const std::vector<std::string>& righe_estere);

class IndiceUnici {
public:
    // `estere`: the lines of the foreign library (the rows of `libreria_totale` after the Italian ones).
    IndiceUnici(const StoreSnapshot& snapshot, const ReferenceArchives& archivi,
                const std::vector<std::string>& estere);

    const StoreSnapshot& snapshot() const { return *snapshot_; }
    // The call book holds the call (trimmed) with the locator.
    bool nel_book(std::string_view call_trim, std::string_view locatore) const;
    // A station-list line has `call12` as its columns 1-12 (and `locatore` as its 13-18 when given).
    bool partecipante(std::string_view call12) const;
    bool partecipante_con_locatore(std::string_view call12, std::string_view locatore) const;
    // A foreign entry occurs inside `call12`.
    bool estera_dentro(std::string_view call12) const;
    // The trimmed call matches a foreign entry as a pattern.
    bool estera_modello(std::string_view call_trim) const;
    // The first position in the snapshot of a line of another owner than `owner` whose call, trimmed,
    // holds "/", contains `call_trim` and is longer or shorter than it; npos when none.
    std::size_t prima_variante(std::string_view call_trim, std::string_view owner) const;

private:
    const StoreSnapshot* snapshot_;
    std::unordered_set<std::string> book_;
    std::unordered_map<std::string, std::vector<std::string>> partecipanti_;
    std::unordered_set<std::string> estere_;
    std::vector<std::string> estere_jolly_;
    // For every text inside a portable call (the whole call excepted): the calls (12 characters) holding it.
    std::unordered_map<std::string, std::vector<std::string>> varianti_;
};

struct OpzioniUnici {
    int opz_unici_database = 0;
    int opz_unici_con_log = 1;
    int opz_unici_log_esteri = 1;
    int limite = 3;
    int opz_assegna_errore_qso = 0;
    std::string call_forzato; // upper-cased and trimmed
};

struct VoceUnico {
    std::string testo;   // the `Call_unici` entry
    std::size_t qso = 0; // the QSO's number in the station's list, from 1
};

struct EsitoUnici {
    std::vector<VoceUnico> voci;
    std::size_t n_qso_esame = 1; // the station's QSO lines, at least 1
    bool forzato_elencato = false;
};

EsitoUnici controllo_unici(const IndiceUnici& indice, const StationLibraries& libs, const OpzioniUnici& o);

// The other logs' lines in file order (every usable line of another owner).
std::vector<const RigaLibreria*> altre_righe(const StationLibraries& libs);

} // namespace volpe
