// The entry to the band-classification window and the way back from it.
#include "check/run/check_console.h"
#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "contest/classification_rows.h"

namespace volpe {

using namespace ctl::check;

void CheckConsole::Solo_Classifica_Click() {
    // The message is only a warning: the classification window is opened either way.
    if (ricarica_dovuta())
        dialogs_.message(msg_console::kRicaricaClassifica);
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
        // With the error_code overload, exists does not throw; a path whose status cannot be read
        // counts as missing and ends the handler through EndProgram.
        if (!std::filesystem::exists(percorso, ec))
            throw EndProgram(std::string(msg_console::kClassificaAssente) + percorso +
                             std::string(msg_console::kClassificaAssenteFine));
        // The title is the file name less its last four characters, e.g. "abc.txt" gives "abc"; a
        // name shorter than four characters gives an empty title, never an out-of-range substr.
        host_.elenca_cla_banda(read_bytes(percorso), nome.substr(0, nome.size() >= 4 ? nome.size() - 4 : 0));
        host_.mostra_cla_banda(true);
    });
}

void CheckConsole::Visualizza_solo_classifica_Click() {
    // With no rows loaded the operator is told to load first, and the window is not opened.
    if (classifica_.righe().empty()) {
        dialogs_.message(msg_console::kCaricareClassifica);
        return;
    }
    Solo_Classifica_Click();
}

void CheckConsole::esci_da_cla_Click() {
    host_.mostra_cla_banda(false);
    host_.console_attiva(true);
    // This brings back the button row with ordina included; control_time, which kRigaPulsanti
    // holds, is not in this list.
    for (std::string_view b :
         {elenco, Solo_Classifica, torna_menu, unici, cek_rst, aggiorna_punt_class, ordina, Cek_pro})
        screen_.visible(b, true);
    screen_.enabled(Vis_archivio, true);
    if (!stazione_.in_corso()) {
        screen_.visible(Frame_Controllo_locatori, false);
    }
    // A log deleted meanwhile leaves the shown classification out of date: it is emptied, and the
    // flag is cleared so the message shows only once.
    if (ctx_.ricarica.log_cancellato == 1) {
        svuota_classifica();
        dialogs_.message(msg_console::kRileggereDopoCancellazione);
        cancellazione_vista();
    }
    screen_.background(elenco, colours::kLightGreen);
}

// Resets the deletion flag and the console's own deletion switch together, so the next return from
// the window does not warn again.
void CheckConsole::cancellazione_vista() {
    ctx_.ricarica.log_cancellato = 0;
    cancellazione_abilitata_ = false;
}

} // namespace volpe
