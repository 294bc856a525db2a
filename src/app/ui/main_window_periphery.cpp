// The periphery of the main window: the two exits, the log viewer, the copies of the error lists, the
// spreadsheet defaults of "&Esporta" and the About box.
#include "main_window.h"

#include "app/about_info.h"
#include "app/ui/volpe_application.h"

namespace volpe {

void Volpe_brughi_00_log::exit_Click() { app_.termina_programma({}); }

void Volpe_brughi_00_log::esci_Click() { app_.termina_programma({}); }

void Volpe_brughi_00_log::pulsante_Visualizzalog_Click() {
    app_.nascondi_principale();
    app_.mostra(app_.frm_mostra_log());
}

void Volpe_brughi_00_log::Lista_errori_enti_Click() {}

void Volpe_brughi_00_log::conf_excel_Click() {}

void Volpe_brughi_00_log::ripr_excel_Click() {}

void Volpe_brughi_00_log::Info_Click() {
    app_.frm_info()->setVisible(true);
    Check_vers_Click();
}

void Volpe_brughi_00_log::Check_vers_Click() {
    app_.frm_info()->imposta_testo(QStringLiteral("lblVersion"),
                                   testo_qt(about_version_label(app_.stato().versione.versione_programma)));
}

} // namespace volpe
