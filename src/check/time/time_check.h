#pragma once
// The time comparison of one station (`regola_10_minuti`): each of its QSOs against every record the
// partner holds of a QSO with it, found through the snapshot's index of the pools by titolare and worked
// call.
//
// A QSO is compared with the partner's records of the same mode (with all of them when none has its mode):
// a partner worked in two modes holds two different QSOs. In the normal view a partner's record that matches
// the QSO exactly (same mode, times that agree) confirms it, and the partner's other records (a repeat of the
// QSO, another QSO) are not compared with it; a record that exactly matches another QSO of the station with
// that partner is that QSO's and is not compared with this one. Two records agree when their time texts are
// equal, or when their times of day lie at most 10 minutes apart (folded over midnight above 720 minutes; in
// the duplicate view only above 1429). In the normal view a record marked ";D", a QSO of 0 km on either side
// and a pair named in `Ita_qsodoppi.qso` are met but not compared. Every record met counts, whatever happens
// to it.

#include "check/run/comparison_progress.h"
#include "check/run/lista_err_orario.h"
#include "contest/store_snapshot.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

struct ConfrontoOrari {
    std::vector<RigaErroreOrario> righe;
    int incontrati = 0;  // partner records met
    bool ha_qso = false; // the station owns at least one QSO of the pools
    // A time that is not a time of day met while taking a difference: the two records (positions in the
    // pool) and nothing listed after them.
    std::optional<std::pair<std::size_t, std::size_t>> ora_non_valida;
};

// `avanzamento`, when given, hears of each partner record met and of each of the station's rows done.
ConfrontoOrari confronta_orari(const StoreSnapshot& snapshot, std::string_view call_esame, bool vista_doppi,
                               AvanzamentoConfronto* avanzamento = nullptr);

// The caption of `Label11` for a call of `lunghezza` characters (4 or more; a call past eight characters
// moves the titles after the call to the right); nullopt for a shorter call.
std::optional<std::string> intestazione_err_orario(std::size_t lunghezza);

} // namespace volpe
