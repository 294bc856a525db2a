#pragma once
// The unique-calls check of one station: its QSOs whose worked call the other logs do not confirm.
//
// A QSO is absent when no other log holds its worked call (or a portable variant of the call comes before any
// exact match in file order), and it has too few presences when fewer other QSOs than the presence limit hold
// the call with the same locator. The check reads the station's split of the libraries, the call book, the
// station list and the foreign list, all in memory; it writes no file and has no size limit.
//
// `IndiceUnici` holds what the check looks up for every station of a run; build it once per snapshot and
// archives and reuse it (it keeps a reference to the snapshot, which must outlive it). It copies what it
// needs of the snapshot's station list, of the call book and of the foreign library when built: build it
// again when the snapshot reads the list or the total library again (their holders' `indicizzazioni`) or a
// call book is read (`ReferenceArchives::letture_book`).

#include "check/run/qso_della_stazione.h"
#include "check/run/reference_archives.h"
#include "check/run/station_libraries.h"
#include "contest/store_snapshot.h"
#include "contest/total_library.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace volpe {

// The reasons an entry carries after its QSO number.
inline constexpr std::string_view kMotivoAssente = "    < Non \xE8 in libreria o log esteri";
inline constexpr std::string_view kMotivoPresenze = "   < 3 questo call ha meno di tre presenze";

// The foreign list: one entry per line of the foreign library (its first 12 characters, trimmed), the lines
// of the total library after the Italian ones. Every line counts; an entry that is empty after trimming is
// skipped (it would occur in every call).
std::vector<std::string> voci_estere(const ElencoLibreriaTotale& libreria);

// What the check needs to know of one worked call (a 12-character call field of the libraries).
struct InfoCall {
    std::string call_trim;
    // Its lines in the snapshot, in file order, and the titolare of the first (what nearly every look-up
    // needs, kept here so that it does not reach into the snapshot's lines).
    const std::vector<std::size_t>* righe = nullptr;
    std::string titolare_primo;
    // The lines of each portable call (holding "/") that contains it and is longer or shorter than it.
    std::vector<const std::vector<std::size_t>*> varianti;
    bool partecipante = false;   // a station-list line has the call as its columns 1-12
    bool estera_dentro = false;  // a foreign entry occurs inside the 12-character field
    bool estera_modello = false; // the trimmed call matches a foreign entry as a pattern
};

class IndiceUnici {
public:
    // `libreria`: the total library, whose foreign lines the check reads (`voci_estere`).
    IndiceUnici(const StoreSnapshot& snapshot, const ReferenceArchives& archivi,
                const ElencoLibreriaTotale& libreria);

    const StoreSnapshot& snapshot() const { return *snapshot_; }
    // What is known of the worked call of a snapshot line.
    const InfoCall& info(const RigaLibreria& riga) const;
    // The call book holds the call (trimmed) with the locator.
    bool nel_book(std::string_view call_trim, std::string_view locatore) const;
    // A station-list line has `call12` as its columns 1-12 and `locatore` as its 13-18.
    bool partecipante_con_locatore(std::string_view call12, std::string_view locatore) const;

private:
    const StoreSnapshot* snapshot_;
    std::unordered_set<std::string> book_;
    std::unordered_map<std::string, std::vector<std::string>> partecipanti_;
    // The worked calls' records, found by the address of the call's counts record through an open-addressing
    // table (a power of two of slots, each an index into `info_` plus one, 0 when free).
    std::size_t posto(const LocatoriDiUnCall* chiave) const;
    std::vector<InfoCall> info_;
    std::vector<const LocatoriDiUnCall*> chiavi_;
    std::vector<std::uint32_t> tavola_;
    InfoCall nessuna_;
};

struct OpzioniUnici {
    int opz_unici_database = 0;
    int opz_unici_con_log = 1;
    int opz_unici_log_esteri = 1;
    int limite = 3;
    int opz_assegna_errore_qso = 0;
    std::string call_forzato; // upper-cased and trimmed
};

// A `Call_unici` entry: the QSO and the reason it is listed (none for the call the operator forced).
struct VoceUnico {
    QsoDellaStazione qso;
    std::string motivo;

    std::string testo() const { return qso.testo() + motivo; }
};

struct RisultatoUnici {
    std::vector<VoceUnico> voci;
    std::size_t n_qso_esame = 1; // the station's QSO lines, at least 1
    bool forzato_elencato = false;
};

RisultatoUnici controllo_unici(const IndiceUnici& indice, const StationLibraries& libs,
                               const OpzioniUnici& o);

// The snapshot's lines found by what the detail of a unique call looks for: by worked locator (trailing
// blanks removed), by worked call (blanks removed at both ends) and by a text inside the worked call
// (trailing blanks removed). Positions are those of the snapshot's `righe()`. Built once per snapshot, so
// that each look-up costs what it finds, not what the contest holds; it keeps views into the snapshot, valid
// while it is unchanged.
class IndiceRighe {
public:
    explicit IndiceRighe(const StoreSnapshot& snapshot);

    // The lines whose worked locator, trailing blanks removed, is `locatore`, ascending.
    std::span<const std::uint32_t> nel_locatore(std::string_view locatore) const;
    // Calls `f` with the lines (ascending) of each distinct worked call whose field, blanks removed at both
    // ends, is `call`.
    template <class F> void con_call(std::string_view call, F&& f) const {
        if (auto it = per_trim_.find(call); it != per_trim_.end())
            for (std::uint32_t c : it->second)
                f(*call_[c].righe);
    }
    // Calls `f` with the lines (ascending) of each distinct worked call whose field, trailing blanks removed,
    // contains `testo`.
    template <class F> void contenenti(std::string_view testo, F&& f) const {
        for (std::uint32_t c : candidati(testo))
            if (call_[c].rtrim.find(testo) != std::string_view::npos)
                f(*call_[c].righe);
    }

private:
    struct Call {
        std::string_view rtrim;                  // the 12-character field, trailing blanks removed
        const std::vector<std::size_t>* righe{}; // its lines (the snapshot's)
    };
    // The distinct calls that may contain `testo`: those holding its rarest three characters, or every call
    // for a text shorter than three.
    const std::vector<std::uint32_t>& candidati(std::string_view testo) const;
    static std::uint32_t trigramma(std::string_view t) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(t[0])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(t[1])) << 8 |
               static_cast<unsigned char>(t[2]);
    }
    std::vector<Call> call_;
    std::vector<std::uint32_t> tutte_;
    std::unordered_map<std::string_view, std::vector<std::uint32_t>> per_locatore_;
    std::unordered_map<std::string_view, std::vector<std::uint32_t>> per_trim_;
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> per_trigramma_;
};

// The other logs' lines in file order (every usable line of another titolare): the snapshot's lines walked
// with the station's own left out, found through the snapshot's index by titolare. Made in the time of the
// station's own lines, whatever the contest holds; valid while the snapshot is unchanged. Yields `const
// RigaLibreria*`. The look-ups go through an `IndiceRighe` of the same snapshot.
class AltreRighe {
public:
    AltreRighe() = default;
    // `proprie`: the positions in `tutte` of the station's own lines, ascending.
    AltreRighe(std::span<const RigaLibreria> tutte, std::span<const std::size_t> proprie,
               std::shared_ptr<const IndiceRighe> indice)
        : tutte_(tutte), proprie_(proprie), indice_(std::move(indice)) {}

    // The lines whose worked locator, trailing blanks removed, is `locatore`, in file order.
    std::vector<const RigaLibreria*> nel_locatore(std::string_view locatore) const;
    // How many lines have the worked call `call` (blanks removed at both ends).
    std::size_t presenze(std::string_view call) const;
    // The first `quante` lines, in file order, whose worked call (trailing blanks removed) contains `testo`.
    std::vector<const RigaLibreria*> contenenti(std::string_view testo, std::size_t quante) const;

    class iterator {
    public:
        using value_type = const RigaLibreria*;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const AltreRighe* a, std::size_t k, std::size_t j) : a_(a), k_(k), j_(j) { salta(); }
        const RigaLibreria* operator*() const { return &a_->tutte_[k_]; }
        iterator& operator++() {
            ++k_;
            salta();
            return *this;
        }
        iterator operator++(int) {
            iterator t = *this;
            ++*this;
            return t;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.k_ == b.k_; }

    private:
        // Steps over the station's own lines at the current position.
        void salta() {
            while (j_ < a_->proprie_.size() && a_->proprie_[j_] < k_)
                ++j_;
            while (k_ < a_->tutte_.size() && j_ < a_->proprie_.size() && a_->proprie_[j_] == k_) {
                ++k_;
                ++j_;
            }
        }
        const AltreRighe* a_ = nullptr;
        std::size_t k_ = 0; // position in the snapshot's lines
        std::size_t j_ = 0; // the first own line at or after `k_`
    };

    iterator begin() const { return iterator(this, 0, 0); }
    iterator end() const { return iterator(this, tutte_.size(), proprie_.size()); }
    std::size_t size() const { return tutte_.size() - proprie_.size(); }
    bool empty() const { return size() == 0; }

private:
    bool propria(std::size_t k) const { return std::binary_search(proprie_.begin(), proprie_.end(), k); }
    std::span<const RigaLibreria> tutte_;
    std::span<const std::size_t> proprie_;
    std::shared_ptr<const IndiceRighe> indice_;
};

// `indice`: the index of the station's snapshot, when one is at hand; without it one is built.
AltreRighe altre_righe(const StationLibraries& libs, std::shared_ptr<const IndiceRighe> indice = nullptr);

} // namespace volpe
