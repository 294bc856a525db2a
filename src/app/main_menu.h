#pragma once
// The engine side of the main window's menu: the folder tests and guards of the work steps, with their
// messages. The window opens and hides the windows; these functions decide and speak.

#include "app/app_state.h"
#include "common/dialogs.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// "2) Ricalcola log a 1 punto a KM", after the recompute window is shown: the warning when
// `02_Log_Ita_ricalcolati` holds files. Returns whether it warned.
bool avviso_ricalcolati(const AppState& stato, Dialogs& dialogs);

// "3) &Rinomina i file dei log ", after the rename window is shown: the message that ends the program when
// `03_Log_Ita_da_inserire` holds files, else nullopt.
std::optional<std::string> verifica_da_inserire_vuota(const AppState& stato);

// "5) &CONTROLLO e VERIFICA LOG ", first steps: the station list is read again to see that it can be (a
// missing file counts as an empty list); nothing of it is kept, the console reads it itself. False on any
// error (the item then leaves without a message).
bool ricarica_partecipanti(const AppState& stato);

// The workbook of the contest that step 7 must not overwrite: name, two blanks, "20", the two-digit year of
// the first day and " con MA.xlsx".
std::string nome_cartella_classifica_ma(const ContestSettings& impostazioni);

// "7) Esporta &Classifica in Excel", its guards: refuses with its message while `03_Log_Ita_da_inserire`
// holds files (the message names the folder and the files) or while the contest's workbook exists in the
// program folder. True when the export window may open.
bool esportazione_consentita(const AppState& stato, Dialogs& dialogs);

namespace msg_menu {
extern const std::string kRicalcolatiNonVuota;
extern const std::string kDaInserireNonVuota;
extern const std::string kLogDaInserire;
// At most this many files are named in the refusal of step 7; the rest are counted.
inline constexpr std::size_t kLogNominati = 20;
// kLogDaInserire, then the folder and the files that wait in it, and what to do with a log that is not to be
// filed.
std::string log_da_inserire(std::string_view cartella, const std::vector<std::string>& nomi);
extern const std::string kEliminaLog;
// " Il file della classifica del contest con macroaree, esite già." ... " Il file si chiama : " <name>
std::string classifica_esistente(std::string_view nome_file);
} // namespace msg_menu

} // namespace volpe
