#pragma once
// The log viewer's engine: the lines of the shown log, the list of its duplicate QSOs, and the walk through
// the lines holding a duplicate's call.

#include "common/dialogs.h"
#include "intake/tabella_qso.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The non-empty lines of the log in file order; nullopt when the file does not exist (moved since).
// Throws VolpeError on any other read failure.
std::optional<std::vector<std::string>> righe_log_mostra(const std::filesystem::path& percorso_log_mostra);

// One entry per QSO the validation marked as a duplicate: its running number from 1, two blanks, its call.
// Throws VolpeError 13 when a duplicate mark is not a number.
std::vector<std::string> elenco_doppi(const TabellaQso& tabella);

// The call of a duplicate entry: the text after its last blank (all of it when it holds none).
std::string call_di_voce(std::string_view voce);

// `Listadoppi_Click`: walks the lines of `log1` holding the entry's call (plain, case-sensitive substring),
// from the first line on, selecting each through `seleziona` and asking whether to go on. No selection
// (empty entry): the viewer's reminder, then nothing. Returns the number of lines selected.
int percorri_doppi(const std::vector<std::string>& log1, std::string_view voce, Dialogs& dialogs,
                   const std::function<void(int)>& seleziona);

namespace msg {
extern const char* const kFileSpostato;
extern const char* const kSelezionaQso;
extern const char* const kVisualizzaDoppi;
extern const char* const kQsoValido;
extern const char* const kQsoValidoTitolo;
extern const char* const kQsoDoppio;
extern const char* const kQsoDoppioTitolo;
extern const char* const kTailMostraLog;
} // namespace msg

} // namespace volpe
