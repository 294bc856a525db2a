#pragma once
// The not-in-log check of the station under check: for each of its QSOs whose partner sent a log in the
// same category, whether the partner's log holds the reverse QSO; a missing one is listed, as the station's
// error ("NOT in log") or, when the partner seems to have miswritten the call, as the partner's ("NO
// errore").
//
// It reads only memory: the station's split (`StationLibraries`), the contest library `libreria_ita_est.tot`
// and the station list of its snapshot. The caller brings the snapshot and its contest library up to date
// first. Every QSO of the station is examined, however many; a partner worked twice whose two QSOs are both
// missing gives two rows.

#include "check/run/lista_simili.h"
#include "check/run/station_libraries.h"

#include <string>
#include <string_view>
#include <vector>

namespace volpe {

enum class StatoNotInLog {
    Eseguito,         // every QSO examined
    LogVuoto,         // the station owns no QSO line
    LibreriaMancante, // `libreria_ita_est.tot` does not exist
    LetturaFallita,   // `libreria_ita_est.tot` exists but could not be read
};

struct RisultatoNotInLog {
    StatoNotInLog stato = StatoNotInLog::Eseguito;
    std::vector<RigaNotInLog> righe;
    // The message of a failure (empty when Eseguito); its lines are joined by a carriage return.
    std::string messaggio;
};

// What the check needs of the station and the options.
struct DatiNotInLog {
    std::string_view locatore_call_in_esame;
    std::string_view categoria;
    // The partners' errors are neither listed nor booked.
    bool no_errori_altrui = false;
};

RisultatoNotInLog controllo_not_in_log(const StationLibraries& libs, const DatiNotInLog& dati);

// Whether a partner who logged `scritto` for the station `call` miswrote the call: a near miss found by
// replacing one of the first nine characters of `scritto` with "*" (`per_modello`) or, failing that, by every
// character of `call` occurring in `scritto` (only for calls of 3 to 10 characters).
struct QuasiUguale {
    bool trovato = false;
    bool per_modello = false;
    int modello = 0; // the pattern that matched: the position (1 to 9) of the character replaced
};
QuasiUguale quasi_uguale(std::string_view scritto, std::string_view call);

namespace msg_not_in_log {
inline constexpr std::string_view kFileVuoto =
    "Il file temporaneo \xE8 vuoto. Manca un file del programma '01Ita_lib_banda.qso'";
inline constexpr std::string_view kLibreriaMancante =
    " Impossibile eseguire i NOT IN LOG. Manca un file essenziale\r"
    " il file \xE8 : libreria_ita_est.tot  \r"
    " Il programma prosegue normalmente.";
inline constexpr std::string_view kCodaLettura =
    "   Controllo NOT in LOG interrotto. Contatta il fornitore del software";
} // namespace msg_not_in_log

} // namespace volpe
