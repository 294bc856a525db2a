#pragma once
// The libraries seen from the station under check: its own QSOs (the usable library lines it owns, in file
// order) and the other logs' lines (every other usable line, both categories), taken from the snapshot in
// memory. Nothing is written to disk and there is no size limit.
//
// The locator check that lists the station's doubtful QSOs works on this split.

#include "check/run/qso_della_stazione.h"
#include "contest/store_snapshot.h"

#include <string>
#include <string_view>
#include <vector>

namespace volpe {

class StationLibraries {
public:
    StationLibraries() = default;
    // The split for `call_in_esame` (the titolare call, trailing blanks removed; compared exactly).
    StationLibraries(const StoreSnapshot& snapshot, std::string_view call_in_esame);

    // The station's QSOs: row i - 1 is QSO number i.
    const std::vector<const RigaLibreria*>& esame() const { return esame_; }
    std::size_t n_qso_esame() const { return esame_.size(); }
    // The number of the other logs' lines.
    std::size_t n_righe_libreria_temp() const { return n_altre_; }
    // The other logs' lines whose worked call is `call12` (12 characters), in file order.
    std::vector<const RigaLibreria*> altre_con_call(std::string_view call12) const;
    // The station list the check compares with.
    const ElencoPartecipanti& partecipanti() const;
    const StoreSnapshot* snapshot() const { return snapshot_; }
    const std::string& call_in_esame() const { return call_; }

private:
    const StoreSnapshot* snapshot_ = nullptr;
    std::string call_;
    std::vector<const RigaLibreria*> esame_;
    std::size_t n_altre_ = 0;
};

// What the locator check found for the station under check.
struct RisultatoLocatori {
    // The rows of `Lista_dubbi`: the doubtful QSOs, in the station's order.
    std::vector<QsoDellaStazione> dubbi;
    // The QSOs whose locator fails the locator rule, in file order: the text of each " LOCATORE ERRATO" box.
    std::vector<std::string> locatori_errati;
};

// Compares the locator of each of the station's QSOs with the other logs (`categoria` is the category in
// hand, for the declared-locator test against the station list).
RisultatoLocatori controllo_locatori(const StationLibraries& libs, std::string_view categoria);

// The text of the " LOCATORE ERRATO" box of QSO number `n`.
std::string messaggio_locatore_errato(const RigaLibreria& qso, std::size_t n);

} // namespace volpe
