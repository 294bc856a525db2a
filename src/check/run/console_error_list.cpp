// The error-list view of the station under check and the entry to the band-classification window.
#include "check/run/check_console.h"
#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "contest/classification_rows.h"
#include "contest/error_list_path.h"

namespace volpe {

using namespace ctl::check;

void CheckConsole::carica_lista_errori() {
    // The step reached, passed to `riporta_errore` on a failure: 1 while the list is shown and
    // cleared, 2 while its file is sought and read, 3 while its lines are added.
    int linea = 1;
    const auto segnala = [&](const std::exception& e) {
        riporta_errore(e, linea, msg_console::kCodaListaErrori);
    };
    in_trap(segnala, [&] {
        // The list is shown and flagged visible before anything can fail, so screen and flag
        // agree; each early return below undoes both through `nascondi_lista_errori`.
        screen_.visible(List_errori, true);
        lista_errori_visibile_ = true;
        lista_errori_.svuota();
        linea = 2;
        // The call comes from a classification row: only a call of letters, digits and "/" of a console
        // category may name the file, so nothing outside the category folder is ever read.
        const auto percorso =
            lista_errori_in_console(ctx_.paths, classifica_.categoria(), stazione_.call_in_esame());
        if (!percorso) {
            nascondi_lista_errori();
            dialogs_.message(msg_console::kCallNonAmmesso);
            return;
        }
        auto righe = try_read_lines(*percorso);
        // An empty result is reported to the operator as no errors for this call, with the list
        // hidden again.
        if (!righe) {
            nascondi_lista_errori();
            dialogs_.message(msg_console::kNessunErrore);
            return;
        }
        linea = 3;
        for (std::string& riga : *righe)
            lista_errori_.aggiungi(std::move(riga));
    });
}

// Screen and flag always change together, because `vedi_lista_errori` decides between opening and
// closing from the flag alone.
void CheckConsole::nascondi_lista_errori() {
    screen_.visible(List_errori, false);
    lista_errori_visibile_ = false;
}

void CheckConsole::vedi_lista_errori(std::string_view pulsante, std::string_view apri,
                                     std::string_view chiudi) {
    // Toggles on the flag: closed, it loads the list and the button then reads `chiudi` on yellow;
    // open, it hides the list and the button returns to `apri` on the normal face.
    if (!lista_errori_visibile_) {
        carica_lista_errori();
        screen_.caption(pulsante, chiudi);
        screen_.background(pulsante, colours::kYellow);
    } else {
        nascondi_lista_errori();
        screen_.caption(pulsante, apri);
        screen_.background(pulsante, Colour::button_face());
    }
}

void CheckConsole::vis_err_Click() {
    vedi_lista_errori(vis_err, "Visualizza errori", "Chiudi lista errori");
}
void CheckConsole::vis_err2_Click() {
    vedi_lista_errori(vis_err2, "Vis. errori", "Nasc. errori");
}

void CheckConsole::Solo_Classifica_Click() {
    // A pending reload is only announced; the band window still opens.
    if (ricarica_dovuta())
        dialogs_.message(msg_console::kRicaricaClassifica);
    // The console is disabled while the band window is up; `esci_da_cla_Click` or the failure
    // handler turns it back on.
    host_.console_attiva(false);
    const auto segnala = [&](const std::exception& e) {
        // The console was hidden: it comes back, so the operator is never left without a window.
        host_.console_attiva(true);
        riporta_errore(e, 6, msg_console::kCodaSoloClassifica);
    };
    in_trap(segnala, [&] {
        const std::string& percorso = classifica_.file();
        const std::string nome = std::filesystem::path(percorso).filename().string();
        std::error_code ec;
        // The error_code form turns a failed lookup into false instead of an exception, so it is
        // reported as a missing file.
        if (!std::filesystem::exists(percorso, ec))
            throw EndProgram(std::string(msg_console::kClassificaAssente) + percorso +
                             std::string(msg_console::kClassificaAssenteFine));
        // The shown name drops the last four characters: "abcd.cla" (8 characters) gives "abcd"; a
        // name shorter than four gives an empty name.
        host_.elenca_cla_banda(read_bytes(percorso), nome.substr(0, nome.size() >= 4 ? nome.size() - 4 : 0));
        host_.mostra_cla_banda(true);
    });
}

void CheckConsole::Visualizza_solo_classifica_Click() {
    // The band window needs a loaded classification; with no rows the operator is told to load one
    // first.
    if (classifica_.righe().empty()) {
        dialogs_.message(msg_console::kCaricareClassifica);
        return;
    }
    Solo_Classifica_Click();
}

void CheckConsole::esci_da_cla_Click() {
    host_.mostra_cla_banda(false);
    host_.console_attiva(true);
    // Returning from the band window makes these buttons and the archive button available again.
    for (std::string_view b :
         {elenco, Solo_Classifica, torna_menu, unici, cek_rst, aggiorna_punt_class, ordina, Cek_pro})
        screen_.visible(b, true);
    screen_.enabled(Vis_archivio, true);
    // The locator frame stays only while a station is being checked.
    if (!stazione_.in_corso()) {
        screen_.visible(Frame_Controllo_locatori, false);
    }
    // A log deleted meanwhile makes the classification in hand stale: it is emptied, the operator
    // is told to read it again, and the flag is cleared so this happens once.
    if (ctx_.ricarica.log_cancellato == 1) {
        svuota_classifica();
        dialogs_.message(msg_console::kRileggereDopoCancellazione);
        cancellazione_vista();
    }
    screen_.background(elenco, colours::kLightGreen);
}

void CheckConsole::cancellazione_vista() {
    // Resets the shared deletion flag in `ctx_` and the console's own permission to delete.
    ctx_.ricarica.log_cancellato = 0;
    cancellazione_abilitata_ = false;
}

} // namespace volpe
