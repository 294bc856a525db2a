#pragma once
// The folder rules of the two preparation windows, and what leaving a window after a completed pass deletes.

#include "common/dialogs.h"

#include <filesystem>
#include <string>
#include <vector>

namespace volpe {

// The recompute pass refuses a chosen folder whose full path (letter case as it stands) names one of the
// program's own output or store folders: "Field_day", "03_Log_Ita_da_inserire", "06_Log_est_libreria" or
// "02_Log_Ita_ricalcolati".
bool cartella_vietata_ricalcolo(const std::filesystem::path& folder);

// Why the rename pass refuses a chosen folder, the first rule that holds.
enum class RifiutoRinomina {
    Nessuno,
    FileContest, // a "Field_day" folder
    SeStessi,    // "03_Log_Ita_da_inserire", where the copies go
    FileEsteri,  // a "06_Log_est_libreria" folder
};
RifiutoRinomina rifiuto_rinomina(const std::filesystem::path& folder);

// The names of `listed` that a pass may work on, in order. The program works only on regular files: every
// entry of `folder` named like a log (".edi", any case) that is a symbolic link, a folder, a pipe or a
// device, and every listed name that has become one since it was listed, is refused with a message (one each)
// and left where it is. A listed name that no longer exists at all stays in the list: the pass reports it in
// its turn.
std::vector<std::string> solo_file_normali(const std::filesystem::path& folder,
                                           const std::vector<std::string>& listed, Dialogs& dialogs);

// A pass that ran to its end: the folder it took its logs from and the logs it processed and copied
// successfully (these, and no others, may be deleted when its window is left).
struct PassoCompletato {
    std::filesystem::path cartella;
    std::vector<std::string> elaborati;
};

// Deletes the processed logs of `passo` when it took them from `cartella_prevista`; a log that got no copy,
// or arrived after the pass, stays. Returns the names it deleted.
std::vector<std::string> elimina_elaborati(const PassoCompletato& passo,
                                           const std::filesystem::path& cartella_prevista);

} // namespace volpe
