// The periphery of the main window: the two exits and the close box, the log viewer's button, the copies of
// the error lists, the spreadsheet defaults of "&Esporta" and the About box.
#include "main_window.h"

#include "app/about_info.h"
#include "app/error_list_copies.h"
#include "app/exit_cleanup.h"
#include "app/spreadsheet_config.h"
#include "app/ui/volpe_application.h"
#include "common/errors.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>

namespace volpe {

namespace {

// Keeps "&Visualizza log" visible exactly while it is enabled, so that the viewer can be reached whenever the
// intake offers it.
class VisibileSeAbilitato : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::EnabledChange) {
            if (auto* w = qobject_cast<QWidget*>(oggetto))
                w->setVisible(w->isEnabled());
        }
        return QObject::eventFilter(oggetto, evento);
    }
};

} // namespace

void Volpe_brughi_00_log::collega_periferia() {
    pulsante_Visualizzalog_->installEventFilter(new VisibileSeAbilitato(pulsante_Visualizzalog_));
    pulsante_Visualizzalog_->setVisible(pulsante_Visualizzalog_->isEnabled());
    collega_correzione_nome();
}

void Volpe_brughi_00_log::exit_Click() {
    pulisci_file_di_lavoro(app_.stato().paths, ExitKind::MenuExit);
    app_.termina_programma({});
}

void Volpe_brughi_00_log::esci_Click() {
    if (!conferma_uscita(app_.dialogs()))
        return;
    pulisci_file_di_lavoro(app_.stato().paths, ExitKind::Esci);
    app_.termina_programma({});
}

void Volpe_brughi_00_log::closeEvent(QCloseEvent* event) {
    if (!app_.terminato())
        esci_Click();
    if (app_.terminato())
        event->accept();
    else
        event->ignore();
}

LogDaMostrare Volpe_brughi_00_log::log_da_mostrare() {
    return sessione().log_da_mostrare();
}

void Volpe_brughi_00_log::mostra_nel_visualizzatore(const std::filesystem::path& file) {
    sessione().mostra_file(file);
    // There is a file to show: "&Visualizza log" is offered until the next intake run decides again.
    pulsante_Visualizzalog_->setEnabled(true);
}

void Volpe_brughi_00_log::pulsante_Visualizzalog_Click() {
    app_.nascondi_principale();
    app_.mostra(app_.frm_mostra_log());
}

void Volpe_brughi_00_log::Lista_errori_enti_Click() {
    copia_liste_errori(app_.stato().paths, app_.dialogs());
}

void Volpe_brughi_00_log::conf_excel_Click() {
    try {
        conf_excel(app_.excel(), app_.stato().paths.programma(), app_.dialogs());
    } catch (const EndProgram& fine) {
        app_.termina_programma(fine.message());
    }
}

void Volpe_brughi_00_log::ripr_excel_Click() {
    try {
        ripr_excel(app_.excel(), app_.stato().paths.programma(), app_.dialogs());
    } catch (const EndProgram& fine) {
        app_.termina_programma(fine.message());
    }
}

void Volpe_brughi_00_log::Info_Click() {
    app_.frm_info()->setVisible(true);
    Check_vers_Click();
}

void Volpe_brughi_00_log::Check_vers_Click() {
    app_.mostra_versione_in_uso();
}

} // namespace volpe
