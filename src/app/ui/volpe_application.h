#pragma once
// The application object: it holds the shared state, the main window and the registry of the work windows
// (registro_finestre.h), and the hand-over between them.
//
// A window is created on first use, and its load runs at that moment. "Unload" destroys it, so the next use
// creates it afresh; "hide" keeps it with its state. Opening a work window hides the main window; leaving it
// shows the main window again (enabled, visible, with the focus). Cross-window effects go through the
// services of this object, never by one window reaching into another's widgets.
//
// Every work window has a factory function beside it (`crea_frm_check` in check/console/ui/frm_check.cpp,
// ...): to replace a window, change that one function.
//
// `termina_programma` shows the message that ends the program (when there is one), removes the journals the
// program's changes set aside once nothing they name is left (exit_cleanup.h) and emits `fine_programma`;
// main.cpp connects it to the application's quit. Nothing here calls exit().

#include "app/app_state.h"
#include "app/spreadsheet_environment.h"
#include "app/step_menu_states.h"
#include "app/ui/registro_finestre.h"
#include "common/clock.h"
#include "common/dialogs.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

namespace volpe {

class ElencoStampanti;
class VolpeWindow;
class Volpe_brughi_00_log;
struct LogDaMostrare;

class VolpeApplication : public QObject {
    Q_OBJECT
public:
    using Finestra = volpe::Finestra;
    static constexpr std::size_t kFinestre = RegistroFinestre::kFinestre;

    enum class Uscita { Nascondi, Scarica };

    VolpeApplication(AppState& stato, Dialogs& dialogs, const Clock& clock, SpreadsheetEnvironment& excel,
                     QObject* parent = nullptr);
    ~VolpeApplication() override;

    // Creates the main window, whose load runs the start-up, and shows it. False when start-up ended the
    // program (its message has then been shown).
    bool avvia();

    AppState& stato() { return stato_; }
    Dialogs& dialogs() { return dialogs_; }
    const Clock& clock() const { return clock_; }
    SpreadsheetEnvironment& excel() { return excel_; }
    // The printers the export window lists; the print system's unless given (tests give their own). Set it
    // before the window is first used.
    void usa_stampanti(const ElencoStampanti* stampanti) { stampanti_ = stampanti; }
    const ElencoStampanti* stampanti() const { return stampanti_; }

    // The main window, created (and loaded) on first use.
    Volpe_brughi_00_log* frm_log();
    // A window, created (and loaded) on first use.
    VolpeWindow* finestra(Finestra f) { return registro_->finestra(f); }
    // The window when it exists, else nullptr (never creates it).
    VolpeWindow* esistente(Finestra f) const { return registro_->esistente(f); }
    // Unloads a window: it is hidden and destroyed; the next use creates it afresh.
    void scarica(Finestra f) { registro_->scarica(f); }

    VolpeWindow* frm_check() { return finestra(Finestra::Check); }
    VolpeWindow* frm_rin_file() { return finestra(Finestra::RinFile); }
    VolpeWindow* frm_mostra_log() { return finestra(Finestra::MostraLog); }
    VolpeWindow* frm_moltiplicatori() { return finestra(Finestra::Moltiplicatori); }
    VolpeWindow* frm_assenti() { return finestra(Finestra::Assenti); }
    VolpeWindow* frm_statistica() { return finestra(Finestra::Statistica); }
    VolpeWindow* frm_excel() { return finestra(Finestra::Excel); }
    VolpeWindow* frm_cla_banda() { return finestra(Finestra::ClaBanda); }
    VolpeWindow* frm_restore_1km() { return finestra(Finestra::Restore1km); }
    VolpeWindow* frm_info() { return finestra(Finestra::Info); }
    VolpeWindow* frm_archivio() { return finestra(Finestra::Archivio); }

    // The hand-over: a window is made enabled and visible and gets the focus.
    void mostra(VolpeWindow* w);
    void mostra(Finestra f) { mostra(finestra(f)); }
    void nascondi_principale();
    void mostra_principale();
    // Leaves a window (hidden or unloaded) for the main window.
    void lascia(Finestra f, Uscita modo);
    // Leaves a window (hidden or unloaded) for another work window.
    void lascia_per(Finestra f, Uscita modo, Finestra verso);

    // The check console's exit through "Exit - torna menu generale": the console has been used, the main
    // window's log-reading button shows again only when the intake folder holds files.
    void ritorno_da_check();
    // "Controlla locatori": the check console opens through its engine (`CheckConsole::apri_dal_menu`) with
    // its locator frames hidden over the hidden main window; when the stores must be loaded again its call
    // list is emptied before the warning; its title names the contest.
    void apri_controllo_locatori();
    // The check console as the band-classification window sees it (the console is created if needed): the
    // path its label `bandaesame` shows, whether it holds a loaded classification, and its deletion flag
    // (set by the window's "Cancella un log", cleared by the console once the classification is read again).
    std::string bandaesame();
    bool classifica_caricata_console();
    bool cancellazione_abilitata();
    void abilita_cancellazione();
    // The band-classification window's exit: the console takes back its controls (`esci_da_cla_Click`).
    void esci_da_cla_banda();
    // The band-classification window's list filled with the classification whose file holds `contenuto`,
    // named `nome_cla_mostra`.
    void elenca_cla_banda(std::string_view contenuto, std::string_view nome_cla_mostra);
    // "Classifica": the export window opens with its button `crea_cla_xls_01` shown and enabled.
    void apri_esportazione();
    // "Aggiornamenti": the About box, loaded if needed (not shown), shows the version in use.
    void mostra_versione_in_uso();
    // The preparation windows' exits move the main window's step menu on: one item by its name.
    void imposta_passo(const QString& voce, const MenuItemState& stato);
    bool passo_spuntato(const QString& voce);
    // The last log the intake read and its QSO table, for the log viewer.
    LogDaMostrare log_da_mostrare();
    // A classification loaded in step 6 becomes the file the log viewer shows.
    void mostra_nel_visualizzatore(const std::filesystem::path& file);

    // Ends the program after `messaggio` (none when empty).
    void termina_programma(const std::string& messaggio);
    bool terminato() const { return terminato_; }

signals:
    void fine_programma();

private:
    AppState& stato_;
    Dialogs& dialogs_;
    const Clock& clock_;
    SpreadsheetEnvironment& excel_;
    const ElencoStampanti* stampanti_ = nullptr;
    QPointer<Volpe_brughi_00_log> frm_log_;
    std::unique_ptr<RegistroFinestre> registro_;
    bool terminato_ = false;
};

} // namespace volpe
