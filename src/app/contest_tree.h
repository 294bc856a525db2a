#pragma once
// The contest folder tree, the first-run rule and what the work folders say about the steps of the menu.
//
// All paths come from `ContestPaths`; nothing here changes the current folder or deletes anything, and no
// folder of the tree is followed through a symbolic link.

#include "app/step_menu_states.h"
#include "common/dialogs.h"
#include "contest/cartelle_programma.h"
#include "contest/contest_paths.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// True when Field_day already exists in the program folder (`field_day_presente`).
bool field_day_presente(const ContestPaths& paths);

// The first folder of the tree, or the program's work folder, that is a symbolic link: whatever the program
// wrote there would land wherever the link points. nullopt when none is.
std::optional<std::filesystem::path> cartella_collegata(const ContestPaths& paths);

// Creates the folders of the tree in their fixed order; a folder that exists or cannot be created is passed
// over and the others are still created.
void crea_albero(const ContestPaths& paths);

// The first folder of the tree that is not a folder after `crea_albero` (a plain file stands at its name, or
// it could not be created); nullopt when the whole tree is in place.
std::optional<std::filesystem::path> cartella_non_valida(const ContestPaths& paths);

// True when the first-run marker `Volpe-Brughiera.ini` exists in the program folder.
bool marcatore_presente(const ContestPaths& paths);
// Creates the marker (an existing one keeps its content).
void crea_marcatore(const ContestPaths& paths);

// The first-run rule: the first-run message when the marker is missing and Field_day did not exist (the
// program then ends); otherwise nullopt.
std::optional<std::string> regola_prima_esecuzione(const ContestPaths& paths, bool field_day_era_presente);

// The warnings about reject folders that hold files, shown in order through `dialogs`.
void avvisi_cartelle_scarti(const ContestPaths& paths, Dialogs& dialogs);

struct CartellePiene {
    int cartella_01_piena = 0;
    int cartella_02_piena = 0;
    int cartella_03_piena = 0;
};

// The states of steps 2 to 4 from what the preparation and intake folders hold. Only ticks and disables:
// what is already disabled stays so. Returns the message that ends the program when both preparation folders
// hold files (`stati` is then left as it was for the remaining items).
std::optional<std::string> imposta_stati_passi(const ContestPaths& paths, StepMenuStates& stati,
                                               CartellePiene& piene);

namespace msg_albero {
extern const std::string kPrimaEsecuzione;
extern const std::string kDaRicontrollare;
extern const std::string kLogErrati;
extern const std::string kCartelle01e02;
// Start-up stops with every step disabled: `cartella` should be a folder and is not.
std::string non_cartella(const std::filesystem::path& cartella);
// Start-up stops with every step disabled: `cartella` is a link to another place.
std::string cartella_collegata(const std::filesystem::path& cartella);
} // namespace msg_albero

} // namespace volpe
