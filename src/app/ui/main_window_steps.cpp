// The items of "&PROCEDURA di controllo" and "&Utility" that open the work windows, with their guards; the
// button "controlla DX".
#include "main_window.h"

#include "app/dx_check.h"
#include "app/main_menu.h"
#include "app/ui/volpe_application.h"
#include "common/errors.h"

#include <QLineEdit>
#include <QPushButton>

namespace volpe {

// The main window is hidden before the recalculation window is shown.
void Volpe_brughi_00_log::restore_1KM_Click() {
    app_.nascondi_principale();
    VolpeWindow* ricalcolo = app_.frm_restore_1km();
    app_.mostra(ricalcolo);
    // repaint draws the new window at once, so it is on screen before avviso_ricalcolati runs.
    ricalcolo->repaint();
    avviso_ricalcolati(app_.stato(), app_.dialogs());
}

void Volpe_brughi_00_log::Rinomina_ita_Click() {
    // The flag is set before the rename window is shown.
    app_.stato().rinomina_da_menu = 1;
    app_.nascondi_principale();
    app_.mostra(app_.frm_rin_file());
    // Checked after the window is shown; when a message comes back, the program ends with it.
    if (auto fine = verifica_da_inserire_vuota(app_.stato()))
        app_.termina_programma(*fine);
}

void Volpe_brughi_00_log::Inserire_log_Click() {
    caricaedi_->setVisible(true);
}

void Volpe_brughi_00_log::controlla_locatori_Click() {
    AppState& stato = app_.stato();
    // Nothing opens if reloading the participants fails.
    if (!ricarica_partecipanti(stato))
        return;
    app_.apri_controllo_locatori();
}

void Volpe_brughi_00_log::Punteggio_Moltiplicatori_Click() {
    app_.nascondi_principale();
    app_.mostra(app_.frm_moltiplicatori());
}

void Volpe_brughi_00_log::rep_cla_Click() {
    if (!esportazione_consentita(app_.stato(), app_.dialogs()))
        return;
    app_.apri_esportazione();
}

void Volpe_brughi_00_log::statistiche_Click() {
    const AppState& stato = app_.stato();
    VolpeWindow* statistica = app_.frm_statistica();
    app_.mostra(statistica);
    // The title is built from version, contest name and year after the window is shown; the main
    // window is hidden last.
    statistica->setWindowTitle(
        testo_qt(titolo_statistica(stato.versione.versione_programma, stato.impostazioni.nome_contest_scelto,
                                   stato.impostazioni.anno_contest)));
    app_.nascondi_principale();
}

void Volpe_brughi_00_log::Elimina_log_Click() {
    app_.dialogs().message(msg_menu::kEliminaLog);
}

void Volpe_brughi_00_log::controlladx_Click() {
    // An EndProgram raised by the check ends the program with its message; otherwise qrbkm_ shows
    // the result for the typed locator.
    try {
        qrbkm_->setText(
            testo_qt(controlla_dx(app_.stato().locatore_log, testo_volpe(locdx_->text()), app_.dialogs())));
    } catch (const EndProgram& fine) {
        app_.termina_programma(fine.message());
    }
}

} // namespace volpe
