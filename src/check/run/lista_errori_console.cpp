/*
 * Loads the station's error-list file into `List_errori` and toggles its visibility from two
 * buttons. `carica` shows and empties the list, finds the file from the category and the call,
 * then adds one row per line; a refused call or a missing file hides it again with a message.
 * `vedi` shares the toggle between the two buttons, each with its own captions, and `visibile_`
 * decides whether a click loads or hides.
 */
#include "check/run/lista_errori_console.h"

#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "contest/error_list_path.h"

namespace volpe {

using namespace ctl::check;

ListaErroriConsole::ListaErroriConsole(const ContestPaths& paths, const ClassificaInMano& classifica,
                                       const StazioneInEsame& stazione, Screen& screen, Dialogs& dialogs,
                                       ComandiConsole& comandi)
    : paths_(paths), classifica_(classifica), stazione_(stazione), screen_(screen), dialogs_(dialogs),
      righe_(screen, List_errori) {
    // Registers the rows so the console's commands reach them as the rows of `List_errori`.
    comandi.registra_lista(List_errori, righe_);
}

void ListaErroriConsole::carica() {
    // Stage reached, passed to the unexpected-error message: 1 while showing the list, 2 while
    // finding and reading the file, 3 while adding rows.
    int linea = 1;
    const auto segnala = [&](const std::exception& e) {
        dialogs_.message(errore_imprevisto(e, linea, msg_console::kCodaListaErrori));
    };
    in_trap(segnala, [&] {
        screen_.visible(List_errori, true);
        visibile_ = true;
        // Emptied before the lookup, so a refused call or a missing file leaves no rows of the
        // previous station.
        righe_.svuota();
        linea = 2;
        // The call comes from a classification row: only a call of letters, digits and "/" of a console
        // category may name the file, so nothing outside the category folder is ever read.
        const auto percorso =
            lista_errori_in_console(paths_, classifica_.categoria(), stazione_.call_in_esame());
        // A call the path builder refuses names no file, and nothing is read.
        if (!percorso) {
            nascondi();
            dialogs_.message(msg_console::kCallNonAmmesso);
            return;
        }
        auto righe = try_read_lines(*percorso);
        // A file that cannot be read is taken as no error list.
        if (!righe) {
            nascondi();
            dialogs_.message(msg_console::kNessunErrore);
            return;
        }
        linea = 3;
        for (std::string& riga : *righe)
            righe_.aggiungi(std::move(riga));
    });
}

void ListaErroriConsole::nascondi() {
    screen_.visible(List_errori, false);
    visibile_ = false;
}

void ListaErroriConsole::vedi(std::string_view pulsante, std::string_view apri, std::string_view chiudi) {
    // Each click that shows the list reloads the file, so it follows any change since the last
    // load.
    if (!visibile_) {
        carica();
        screen_.caption(pulsante, chiudi);
        screen_.background(pulsante, colours::kYellow);
    } else {
        nascondi();
        screen_.caption(pulsante, apri);
        screen_.background(pulsante, Colour::button_face());
    }
}

void ListaErroriConsole::vis_err_Click() {
    vedi(vis_err, "Visualizza errori", "Chiudi lista errori");
}

void ListaErroriConsole::vis_err2_Click() {
    vedi(vis_err2, "Vis. errori", "Nasc. errori");
}

} // namespace volpe
