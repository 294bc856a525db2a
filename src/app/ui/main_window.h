#pragma once
// The main window `Volpe_brughi_00_log`: the menu of the seven steps and the utilities, the contest panel,
// the step guards and the hand-over to the work windows. Its load runs the start-up sequence.
//
// Every menu, item and control carries its control name as objectName. The class is split by concern over
// several files so that each part can grow on its own:
//   main_window.cpp            construction of menus and controls, the load, the step states
//   main_window_steps.cpp      the items of "&PROCEDURA di controllo" and "&Utility", "controlla DX"
//   main_window_contest.cpp    the contest panel of step 1
//   main_window_intake.cpp     the intake (step 4): "Leggi file .EDI", "Inserisci File", the File items
//   main_window_periphery.cpp  exits, log viewer, error-list copies, spreadsheet defaults, About

#include "app/log_viewer.h"
#include "app/startup.h"
#include "app/ui/volpe_window.h"
#include "intake/intake_session.h"

#include <memory>

class QAction;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace volpe {

class Volpe_brughi_00_log : public VolpeWindow {
    Q_OBJECT
public:
    explicit Volpe_brughi_00_log(VolpeApplication& app);
    ~Volpe_brughi_00_log() override;

    // Runs the start-up and shows its result on the window.
    void Form_Load() override;
    const StartupResult& esito_avvio() const { return esito_avvio_; }

    // The states start-up decided for the work steps and the log-reading button.
    void applica_stati_passi(const StepMenuStates& stati);
    // After the check console hands back: `caricaedi` shows again (pale yellow) only when the intake folder
    // holds files; `Inserimento_OK` is hidden.
    void aggiorna_dopo_check();
    // The log the viewer shows (main_window_periphery.cpp).
    LogDaMostrare log_da_mostrare();
    // The file the log viewer shows next, set by a step other than the intake; "&Visualizza log" is offered.
    void mostra_nel_visualizzatore(const std::filesystem::path& file);
    // Sets one item of the step menu by its name ("restore_1KM", "Rinomina_ita", ...).
    void imposta_passo(const QString& voce, const MenuItemState& stato);
    // Whether the step item `voce` carries its check mark.
    bool passo_spuntato(const QString& voce) const;

public slots:
    // "&File"
    void apri_Click();
    void Marcatura_Click();
    void aggiorna_categoria_Click();
    void exit_Click();
    // "&PROCEDURA di controllo"
    void nome_contest_Click();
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
    void caricaedi_Click();
    void Marcafile_Click();
    void controlladx_Click();
    // The intake's category correction and automatic modes
    void Aggiorna_Click();
    void ins_auto_Click();
    void turbo_Click();
    // The contest panel
    void Combo1_Click();
    void Combo_anno_Click();
    void annulla_Click();
    void OK_nome_contest_Click();
    // A key typed in the contest-name box, before it takes effect (13 = Enter).
    void nome_del_contest_KeyPress(int codice);
    // The file-name correction of a refused log (main_window_name_correction.cpp).
    void categoria_non_conforme_Click();
    void Command1_Click();
    void ok_salva_Click();
    void ricarica_file_Click();
    void Frame_nomefile_Click();
    void Label74_Click();
    // A key typed in the new-name box (13 = Enter, 27 = Esc).
    void rinomina_file_KeyPress(int codice);

public:
    // Keys of the intake's buttons (main_window_keys.cpp): the character typed, which the handler may change,
    // and the classic code of a released key with the shift state (1 = shift held).
    void caricaedi_KeyPress(int& codice);
    void caricaedi_KeyUp(int codice, int shift);
    void Marcafile_KeyPress(int& codice);
    void Marcafile_KeyUp(int codice, int shift);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    // The close box asks like "E&SCI" and cleans up the same way.
    void closeEvent(QCloseEvent* event) override;

private:
    void crea_menu();
    void crea_controlli();
    // The keys of "Leggi file .EDI" and "Inserisci File" (main_window_keys.cpp).
    void collega_tasti_inserimento();
    // The periphery (main_window_periphery.cpp): "&Visualizza log" is visible exactly while it is enabled.
    void collega_periferia();
    // The file-name correction (main_window_name_correction.cpp): its handlers joined to the intake's panels.
    void collega_correzione_nome();
    void prendi_nuovo_nome_file(bool da_pulsante);
    void proponi_per_ricarica(const std::string& nuovo_nome);
    std::string nome_file_rifiutato();
    std::filesystem::path cartella_rinomina_; // the refused log's folder, kept when the proposal is made
    void crea_pannello_contest(QGridLayout* griglia);
    void imposta_voce(QAction* voce, const MenuItemState& stato);
    void titolo_senza_anno();
    // Shows or hides the contest panel; hiding it gives the window back the size it had before it showed.
    void mostra_pannello_contest(bool visibile);
    // The intake (main_window_intake.cpp): its boxes, frames and buttons, and what a run shows on them.
    void crea_area_intake();
    IntakeSession& sessione();
    void dopo_click(const EsitoClick& esito);
    std::unique_ptr<IntakeSession> sessione_;

    StartupResult esito_avvio_;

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
    QGridLayout* area_intake_ = nullptr; // where the intake's frames and boxes are laid out
    QLabel* lbl_ver_ = nullptr;
    QLineEdit* all_qso_ = nullptr;
    QPushButton* caricaedi_ = nullptr;
    QPushButton* Marcafile_ = nullptr;
    QPushButton* pulsante_Visualizzalog_ = nullptr;
    QPushButton* esci_ = nullptr;
    QLabel* Inserimento_OK_ = nullptr;
    QLineEdit* locdx_ = nullptr;
    QLineEdit* qrbkm_ = nullptr;
    QPushButton* controlladx_ = nullptr;

    // The contest panel.
    QGroupBox* Frame_nomecontest_ = nullptr;
    QSize misura_senza_pannello_; // the window's size when the panel last opened
    QComboBox* Combo_anno_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QLineEdit* nome_del_contest_ = nullptr;
    QPushButton* OK_nome_contest_ = nullptr;
    QPushButton* annulla_ = nullptr;
};

} // namespace volpe
