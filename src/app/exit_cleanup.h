#pragma once
// Clean-up of the program's work files on exit.
//
// Both exits delete only files the program itself made, each by its exact path: every entry of the hidden
// work folder inside Field_day (where the rewrites, sorts and the intake keep their work copies) but the lock
// file, the journals of unfinished changes and the kept contents they may name (".<name>.volpe-undo",
// numbered or not; start-up removes those no journal names), and, for the button "E&SCI" and the window's
// close box, the named work lists of the statistics and of the
// absent-stations view in Field_day. The journals the last changes set aside go too once nothing they name is
// left (`togli_giornali_accantonati`); every other way the program ends removes those as well
// (`togli_giornali_in_uscita`). Nothing is ever deleted by pattern, neither in the folder the program
// was started from nor in a folder the open dialog visited. A deletion that fails stops the clean-up there
// (the program ends anyway); nothing is reported to the operator.

#include "classification/ricerca_assenti.h"
#include "common/dialogs.h"
#include "contest/contest_paths.h"
#include "stats/stats_files.h"

#include <filesystem>
#include <vector>

namespace volpe {

enum class ExitKind {
    Esci,     // button "E&SCI" and the window's close box: asks first, deletes the work folder and the lists
    MenuExit, // File menu item "Exit": no question, deletes the work folder only
};

// The exact paths the exit deletes, in order (only those that exist now).
std::vector<std::filesystem::path> exit_work_files(const ContestPaths& paths, ExitKind kind);

// Deletes `exit_work_files` in order; stops at the first deletion that fails. Returns the paths deleted.
// Deletes nothing unless this process holds the lock of the folder (program_lock.h), nor while a folder of
// the program is a link or not a folder (cartelle_programma.h).
std::vector<std::filesystem::path> pulisci_file_di_lavoro(const ContestPaths& paths, ExitKind kind);

// The journals the last changes set aside, removed as both exits remove them, for every other way the
// program ends (a message that ends it); nothing unless this process holds the lock of the folder, nor while
// a folder of the program is a link or not a folder. Returns the journals removed.
std::vector<std::filesystem::path> togli_giornali_in_uscita(const ContestPaths& paths);

// The question of "E&SCI": true when the operator answers Yes.
bool conferma_uscita(Dialogs& dialogs);

namespace msg {
extern const char* const kVuoiUscire;
extern const char* const kFineProgramma;
} // namespace msg

namespace names {
// Written by the absent-station search and the statistics run: their names are those writers'.
inline constexpr std::string_view kCallLoggatoNoDoppi = classification::names::kCallLoggati;
inline constexpr std::string_view k1k3Fld = "1k3_fld.fld";
inline constexpr std::string_view kTuttiLocatori = stats::names::kTuttiLocatori;
} // namespace names

} // namespace volpe
