#pragma once
// Copies of the error lists ("Lista errori" of the menu "File errori ").
//
// Every ordinary, non-hidden "*.err" file of Field_day/1A and Field_day/2A is copied, under its own name,
// into Field_day/Y_Lista errori/1A and /2A; an earlier copy of the same name is replaced (through a temporary
// file and a rename, so a failed copy never leaves a half-written list). The item refuses while
// 03_Log_Ita_da_inserire still holds logs, or while the folder's guard refuses (`cartella_riservata`: a
// journal left pending, a folder this program does not hold), and asks before copying. Only copies that
// succeeded are counted; a copy that fails is reported by name after the run and the others go on.

#include "common/dialogs.h"
#include "contest/contest_paths.h"

#include <filesystem>
#include <vector>

namespace volpe {

struct ErrorListCopies {
    enum class Esito { Refused, Declined, Done };
    Esito esito = Esito::Declined;
    std::vector<std::filesystem::path> copied; // the targets written, in order
    std::vector<std::filesystem::path> failed; // the sources that could not be copied
};

// `Lista_errori_enti_Click`: the whole item, messages included.
ErrorListCopies copia_liste_errori(const ContestPaths& paths, Dialogs& dialogs);

namespace msg {
extern const char* const kLogDaInserire;
// The question before the copies, naming the two folders they go to.
std::string copia_file_error_domanda(const ContestPaths& paths);
extern const char* const kCopiaFileErrorTitolo;
extern const char* const kOperazioneConclusa;
extern const char* const kNessunFileErr;
extern const char* const kCopiaNonRiuscita;
} // namespace msg

} // namespace volpe
