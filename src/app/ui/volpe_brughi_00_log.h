#pragma once
// The main window `Volpe_brughi_00_log`: the menu of the seven steps and the utilities, the step guards and
// the hand-over to the work windows, the periphery (exits, log viewer, error-list copies, spreadsheet
// defaults, About) and "controlla DX". Its load runs the start-up sequence.
//
// The window is a shell around its panels, each a class of its own: the contest panel of step 1
// (pannello_contest.h), the intake of step 4 (pannello_inserimento.h) and, inside the intake, the file-name
// correction of a refused log (pannello_correzione_nome.h). Every menu, item and control carries its control
// name as objectName.

#include "app/log_viewer.h"
#include "app/startup_sequence.h"
#include "app/ui/volpe_window.h"

class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace volpe {

class PannelloContest;
class PannelloCorrezioneNome;
class PannelloInserimento;

class Volpe_brughi_00_log : public VolpeWindow {
    Q_OBJECT
public:
    explicit Volpe_brughi_00_log(VolpeApplication& app);
    ~Volpe_brughi_00_log() override;

    // Runs the start-up and shows its result on the window.
    void Form_Load() override;
    const RisultatoAvvio& esito_avvio() const { return esito_avvio_; }

    // The states start-up decided for the work steps and the log-reading button.
    void applica_stati_passi(const StepMenuStates& stati);
    // After the check console hands back: `caricaedi` shows again (pale yellow) only when the intake folder
    // holds files; `Inserimento_OK` is hidden.
    void aggiorna_dopo_check();
    // The log the viewer shows.
    LogDaMostrare log_da_mostrare();
    // The file the log viewer shows next, set by a step other than the intake; "&Visualizza log" is offered.
    void mostra_nel_visualizzatore(const std::filesystem::path& file);
    // Sets one item of the step menu by its name ("restore_1KM", "Rinomina_ita", ...).
    void imposta_passo(const QString& voce, const MenuItemState& stato);
    // Whether the step item `voce` carries its check mark.
    bool passo_spuntato(const QString& voce) const;
    // The title with the program's version and the contest's name, without the year.
    void titolo_senza_anno();

public slots:
    // "&File"
    void exit_Click();
    // "&PROCEDURA di controllo"
    void restore_1KM_Click();
    void Rinomina_ita_Click();
    void Inserire_log_Click();
    void controlla_locatori_Click();
    void Punteggio_Moltiplicatori_Click();
    void rep_cla_Click();
    // "&Utility", "File errori ", "&Esporta", "Aggiornamenti", "Inf&o"
    void Elimina_log_Click();
    void statistiche_Click();
    void Lista_errori_enti_Click();
    void conf_excel_Click();
    void ripr_excel_Click();
    void Check_vers_Click();
    void Info_Click();
    // Buttons
    void esci_Click();
    void pulsante_Visualizzalog_Click();
    void controlladx_Click();

protected:
    // The close box asks like "E&SCI" and cleans up the same way.
    void closeEvent(QCloseEvent* event) override;

private:
    void crea_menu();
    void crea_controlli();
    // The menu items that a panel handles.
    void collega_pannelli();
    void imposta_voce(QAction* voce, const MenuItemState& stato);

    RisultatoAvvio esito_avvio_;
    PannelloContest* contest_ = nullptr;
    PannelloInserimento* inserimento_ = nullptr;
    PannelloCorrezioneNome* correzione_ = nullptr;

    // Menus of the menu bar.
    QMenu* Menu_ = nullptr;         // "&File"
    QMenu* controllo_ = nullptr;    // "&PROCEDURA di controllo"
    QMenu* Utility_ = nullptr;      // "&Utility"
    QMenu* For_manager_ = nullptr;  // "File errori "
    QMenu* Config_excel_ = nullptr; // "&Esporta", never visible

    // Items.
    QAction* apri_ = nullptr;
    QAction* Marcatura_ = nullptr;
    QAction* aggiorna_categoria_ = nullptr;
    QAction* exit_ = nullptr;
    QAction* iter_ = nullptr;
    QAction* nome_contest_ = nullptr;
    QAction* restore_1KM_ = nullptr;
    QAction* Rinomina_ita_ = nullptr;
    QAction* Inserire_log_ = nullptr;
    QAction* controlla_locatori_ = nullptr;
    QAction* Punteggio_Moltiplicatori_ = nullptr;
    QAction* rep_cla_ = nullptr;
    QAction* Elimina_log_ = nullptr;
    QAction* statistiche_ = nullptr;
    QAction* Lista_errori_enti_ = nullptr;
    QAction* conf_excel_ = nullptr;
    QAction* ripr_excel_ = nullptr;
    QAction* Check_vers_ = nullptr;
    QAction* Info_ = nullptr;

    // Controls.
    QLabel* lbl_ver_ = nullptr;
    QLineEdit* all_qso_ = nullptr;
    QPushButton* pulsante_Visualizzalog_ = nullptr;
    QPushButton* esci_ = nullptr;
    QLabel* Inserimento_OK_ = nullptr;
    QLineEdit* locdx_ = nullptr;
    QLineEdit* qrbkm_ = nullptr;
    QPushButton* controlladx_ = nullptr;
};

} // namespace volpe
