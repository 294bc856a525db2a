/*
 * Ties the main window, the window registry and the shared state together; frm_log and the
 * registry both create windows lazily. The hand-over methods hide one window and show another.
 * Services used by the windows either forward to the main window or reach the check console
 * through the registry, creating it when needed. avvia must come first, because creating the main
 * window is what runs start-up. termina_programma marks the program ended before it emits
 * fine_programma.
 */
#include "volpe_application.h"

#include "app/exit_cleanup.h"
#include "app/main_menu.h"
#include "app/ui/qt_translation.h"
#include "app/ui/volpe_brughi_00_log.h"
#include "app/ui/volpe_brughi_17_info.h"
#include "app/ui/volpe_window.h"
#include "app/version_texts.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "classification/ui/volpe_brughi_12_cla_banda.h"
#include "export/excel_controls.h"
#include "map/report/map_pictures.h"

namespace volpe {

namespace {

// The check console, created if needed, as the other windows reach it.
Volpe_brughi_01_Check* console(VolpeApplication& app) {
    // qobject_cast yields nullptr when the Check window is of another type.
    return qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
}

} // namespace

VolpeApplication::VolpeApplication(AppState& stato, Dialogs& dialogs, const Clock& clock,
                                   SpreadsheetEnvironment& excel, QObject* parent)
    : QObject(parent), stato_(stato), dialogs_(dialogs), clock_(clock), excel_(excel),
      registro_(std::make_unique<RegistroFinestre>(*this)) {
    // Qt's message boxes and dialogs speak Italian, like the program.
    usa_traduzione_italiana_qt();
}

VolpeApplication::~VolpeApplication() {
    // The work windows go first, then the main window.
    registro_.reset();
    delete frm_log_.data();
}

bool VolpeApplication::avvia() {
    Volpe_brughi_00_log* principale = frm_log();
    // The outcome was stored by the main window's Form_Load, which frm_log ran when it created the
    // window.
    const RisultatoAvvio& esito = principale->esito_avvio();
    if (esito.fine == StartupEnd::EndProgram) {
        termina_programma(esito.messaggio);
        return false;
    }
    mostra_principale();
    // A program built without its map data still checks logs; the operator is told that its maps cannot be
    // drawn.
    if (const auto mancanti = report::dati_mappe_mancanti(); !mancanti.empty())
        dialogs_.message(report::avviso_dati_mappe(mancanti), {}, Icon::Exclamation);
    return true;
}

Volpe_brughi_00_log* VolpeApplication::frm_log() {
    if (!frm_log_) {
        // Form_Load runs once, here, right after construction, so start-up happens the first time
        // anything asks for the main window.
        frm_log_ = new Volpe_brughi_00_log(*this);
        frm_log_->Form_Load();
    }
    return frm_log_;
}

void VolpeApplication::mostra(VolpeWindow* w) {
    w->setEnabled(true);
    w->show();
    w->activateWindow();
}

void VolpeApplication::nascondi_principale() {
    frm_log()->hide();
}

void VolpeApplication::mostra_principale() {
    Volpe_brughi_00_log* principale = frm_log();
    principale->setEnabled(true);
    principale->show();
    principale->activateWindow();
}

void VolpeApplication::lascia(Finestra f, Uscita modo) {
    // Hiding looks the window up with esistente, so leaving a window that was never created does
    // not create it. Unloading an absent window returns at once in the registry.
    if (modo == Uscita::Scarica)
        scarica(f);
    else if (VolpeWindow* w = esistente(f))
        w->hide();
    mostra_principale();
}

void VolpeApplication::lascia_per(Finestra f, Uscita modo, Finestra verso) {
    if (modo == Uscita::Scarica)
        scarica(f);
    else if (VolpeWindow* w = esistente(f))
        w->hide();
    // The target goes through finestra, so it is created and loaded if it does not exist yet.
    mostra(verso);
}

void VolpeApplication::ritorno_da_check() {
    // The flag is recorded before the main window refreshes its intake button.
    stato_.ricarica.check_gia_usato = 1;
    frm_log()->aggiorna_dopo_check();
}

void VolpeApplication::apri_controllo_locatori() {
    // Nothing opens when the console cannot be had as a Volpe_brughi_01_Check.
    if (auto* c = console(*this))
        c->apri_dal_menu(titolo_con_anno(stato_.versione.versione_programma,
                                         stato_.impostazioni.nome_contest_scelto,
                                         stato_.impostazioni.data_inizio_contest));
}

void VolpeApplication::apri_esportazione() {
    nascondi_principale();
    VolpeWindow* esportazione = frm_excel();
    mostra(esportazione);
    // Set after mostra, so the button ends up shown and enabled whatever state a kept window
    // carried from an earlier visit.
    esportazione->imposta_visibile(QString::fromLatin1(ctl::excel::kCrea_cla_xls_01), true);
    esportazione->imposta_abilitato(QString::fromLatin1(ctl::excel::kCrea_cla_xls_01), true);
}

void VolpeApplication::mostra_versione_in_uso() {
    // frm_info creates and loads the About window but does not show it.
    if (auto* info = qobject_cast<Volpe_brughi_17_info*>(frm_info()))
        info->mostra_versione();
}

void VolpeApplication::imposta_passo(const QString& voce, const MenuItemState& stato) {
    frm_log()->imposta_passo(voce, stato);
}

bool VolpeApplication::passo_spuntato(const QString& voce) {
    return frm_log()->passo_spuntato(voce);
}

LogDaMostrare VolpeApplication::log_da_mostrare() {
    return frm_log()->log_da_mostrare();
}

void VolpeApplication::mostra_nel_visualizzatore(const std::filesystem::path& file) {
    frm_log()->mostra_nel_visualizzatore(file);
}

std::string VolpeApplication::bandaesame() {
    // Each of these console queries goes through console(), so the console is created and loaded
    // on first use.
    return console(*this)->motore().classifica().file();
}

bool VolpeApplication::classifica_caricata_console() {
    return console(*this)->motore().classifica().caricata();
}

bool VolpeApplication::cancellazione_abilitata() {
    return console(*this)->motore().cancellazione_abilitata();
}

void VolpeApplication::abilita_cancellazione() {
    console(*this)->motore().abilita_cancellazione();
}

void VolpeApplication::esci_da_cla_banda() {
    if (auto* c = console(*this))
        c->esegui([c] { c->motore().esci_da_cla_Click(); });
}

void VolpeApplication::elenca_cla_banda(std::string_view contenuto, std::string_view nome_cla_mostra) {
    // The static_cast takes the ClaBanda window to be a Volpe_brughi_12_Cla_banda.
    static_cast<Volpe_brughi_12_Cla_banda*>(frm_cla_banda())->elenca(contenuto, nome_cla_mostra);
}

void VolpeApplication::termina_programma(const std::string& messaggio) {
    // An empty message ends the program without any dialog, as the menu exits do.
    if (!messaggio.empty())
        dialogs_.message(messaggio);
    // However the program ends, the journals its changes set aside go once nothing they name is left (the
    // exits of the main window have removed them already with the work files).
    togli_giornali_in_uscita(stato_.paths);
    // Set before the signal, so slots connected to fine_programma and the main window's close
    // handler already see the program as ended.
    terminato_ = true;
    emit fine_programma();
}

} // namespace volpe
