#pragma once
// The 37 header lines of a REG1TEST log and their keys, in their fixed order.
//
// Line 1 must begin with "[REG1T"; lines 2 to 37 must begin with their five-character key (compared in upper
// case). A wrong key shows its message; the checking then goes on with the next line or stops, as the line's
// rule says, so the operator sees every fault up to the first one that stops it. Any fault sends the log to
// the bad-title exit (the caller moves it).

#include "common/dialogs.h"
#include "intake/struttura_log.h"

#include <string_view>

namespace volpe {

inline constexpr int kRigheIntestazione = 37;

// The key of header line `riga` (2..37), e.g. "PCall".
std::string_view chiave_intestazione(int riga);

// Shows the message of every wrong key in line order; true when the header is wrong (`errore_intestazione`).
bool controlla_chiavi(const StrutturaLog& log, Dialogs& dialogs);

// The critical message of the bad-title exit, shown once the log has been moved.
extern const char* const kMessaggioTitoloErrato;
// Its first line, which starts the message shown instead when the move failed.
extern const char* const kLetturaInterrotta;

} // namespace volpe
