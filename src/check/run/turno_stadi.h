#pragma once
// Whose turn it is in a station's check. The chain runs its stages in one order: the locator doubts with
// the time rows, the unique calls with the not-in-log rows, the report check, the province check, then the
// score confirmation. Each stage lists its rows in the same few lists and frames, so a stage started while
// another stage's rows wait would lay itself over them. A stage's button therefore acts only in its stage's
// turn; pressed at any other moment it tells the operator what waits and changes nothing.
//
// A stage lists its rows once for a station: a row booked or waived is gone for good, and the rows listed and
// not yet decided are the ones that still wait. Pressed again while its own rows wait, a stage's button names
// them and changes nothing, so no decided row comes back and no QSO is booked twice.
//
// The turn is worked out from what the chain's engines hold (`StatoCatena`), never from what the window
// shows.

#include <cstddef>
#include <optional>
#include <string>

namespace volpe {

// The stages of a check in the order the chain reaches them.
enum class StadioCatena {
    locatori_e_orari, // the locator doubts and the time rows (`control_time`)
    unici,            // the unique calls and the not-in-log rows (`unici`)
    rapporto,         // the report and serial-number check (`cek_rst`, `check_N_ric`)
    province,         // the province check (`Cek_pro`)
    conferma,         // nothing left but the score confirmation (`aggiorna_punt_class`)
};

// What waits in the check in progress, as the chain's engines hold it.
struct StatoCatena {
    std::size_t dubbi = 0;             // locator doubts not yet decided
    std::size_t orari = 0;             // time rows not yet booked or waived
    std::size_t unici = 0;             // unique calls not yet decided
    std::size_t not_in_log = 0;        // not-in-log rows not yet decided
    std::size_t rapporti = 0;          // report rows not yet booked or waived
    std::size_t province = 0;          // province rows not yet booked or waived
    bool unici_terminati = false;      // the unique calls are all decided (or none was listed)
    bool saltato = false;              // "SALTA" left the unique-call and not-in-log stage out
    bool rapporto_controllato = false; // the report check has run for the station
};

// The stage whose turn it is: the first one with rows waiting, else the first one not yet run.
StadioCatena stadio_in_turno(const StatoCatena& s);

// What a button of `stadio` pressed now tells the operator: nullopt when the button acts (the stage's turn,
// with none of its rows listed and waiting), else the message that names the rows waiting (the stage's own,
// or those of the stage in turn) or the step that comes first.
std::optional<std::string> pulsante_fermo(StadioCatena stadio, const StatoCatena& s);

} // namespace volpe
