#pragma once
// The start-up sequence of the program (the main window's load).
//
// `StartupSequence::run` first refuses a folder of the tree that is a symbolic link (named, every step
// disabled, nothing written); then it takes the lock of the program folder (a folder another program holds
// ends the program with `msg_blocco::kInUso`, a lock that cannot be made ends it naming the file and the
// cause, nothing written), undoes a change of the files that did not end (transazione.h; one that cannot be
// undone stops the start-up with its message) and removes the temporary files a stopped program left
// (leftover_temporaries.h); then it runs the steps in their fixed order: spreadsheet processes and version,
// the refusal of a drive root, version texts, province table, folder tree, first-run rule, contest settings,
// reference stores, classification files, reject-folder warnings, the log-reading button, the step menus and
// the first-run marker. It fills the shared `AppState` and returns what happened with what the main window
// shows.
//
// The paths are fixed when the sequence is built, before anything can fail. The sequence never changes the
// current folder and deletes nothing but the program's own leftover temporary files. Messages that do not end
// the program are shown through `Dialogs` as they arise; a message that ends the program is returned, not
// shown. An unexpected error shows the unexpected-error message and stops the sequence at that step with
// every work step disabled; a path or file access error (or a path not found) only skips the action that
// failed.

#include "app/app_state.h"
#include "app/spreadsheet_environment.h"
#include "app/step_menu_states.h"
#include "common/clock.h"
#include "common/dialogs.h"

#include <optional>
#include <string>
#include <string_view>

namespace volpe {

enum class StartupEnd {
    Completed,  // every step ran; the marker exists
    EndProgram, // the program ends after `messaggio`
    Stopped,    // an unexpected error at step `passo`, or a folder of the tree that is a file or a link (its
                // message has been shown); every step is disabled
};

// What the main window shows after its load.
struct MainWindowStart {
    std::string titolo;          // the window's title (without year until step 10, then with year)
    std::string caption_lbl_ver; // " Versione 0.3.9"
    std::optional<long> all_qso; // the lines of the total library; nullopt: the box keeps its text
    std::string combo_anno;      // the text of the year list
    StepMenuStates menu;
};

struct RisultatoAvvio {
    StartupEnd fine = StartupEnd::Completed;
    int passo = 0;         // the step reached (1..20)
    std::string messaggio; // the message that ends the program
    bool field_day_presente = false;
    MainWindowStart finestra;
};

// The first step that can refuse: the program folder as text ("C:\" ... "K:\", "A:\", "B:\", and "/" on this
// platform). nullopt when the program may run from there.
std::optional<std::string> rifiuto_cartella_programma(std::string_view cartella_programma);

class StartupSequence {
public:
    // Tail of the unexpected-error message of start-up.
    static constexpr std::string_view kCodaErrore = " Modulo 006 - Contatta il fornitore del software";

    StartupSequence(AppState& stato, Dialogs& dialogs, const Clock& clock, SpreadsheetEnvironment& excel);

    RisultatoAvvio run();

private:
    void esegui(RisultatoAvvio& r);

    AppState& stato_;
    Dialogs& dialogs_;
    const Clock& clock_;
    SpreadsheetEnvironment& excel_;
};

namespace msg_avvio {
inline constexpr std::string_view kRadiceDisco =
    " il programma non pu\xF2 essere eseguito da questa posizione. crea una directory e posta il programma";
inline constexpr std::string_view kDriveFloppy = " il programma non pu\xF2 essere eseguito da questo Drive";
} // namespace msg_avvio

} // namespace volpe
