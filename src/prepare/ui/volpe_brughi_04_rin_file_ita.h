#pragma once
// The rename window of step 3 (frm_rin_file): the folder of the logs to rename (02_Log_Ita_ricalcolati unless
// the operator opens another), its counts of ".edi", ".log" and ".txt" files, the button that runs the rename
// pass, the problem list and the copies made, and a viewer of one copy. The window is loaded once and only
// hidden when left, so its lists and counters survive between uses.
//
// Leaving through `torna_menu` after a completed pass deletes exactly the logs that pass copied (when it took
// them from 02_Log_Ita_ricalcolati) and moves the main window's step menu on to step 4; whatever stays in the
// folder is listed again. `esci` (and the close box) leave without touching anything.

#include "app/ui/volpe_window.h"
#include "prepare/pass_folders.h"

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace volpe {

class DirListBox;
class DriveListBox;
class FileListBox;

class Volpe_brughi_04_rin_file_ita : public VolpeWindow {
    Q_OBJECT
public:
    explicit Volpe_brughi_04_rin_file_ita(VolpeApplication& app);

    void Form_Load() override;
    // Chooses the folder of the logs to rename, as a double click on it does.
    void scegli_cartella(const std::filesystem::path& folder);
    // True from a completed pass until the window is left through `torna_menu` (rinomina_eseguita).
    bool rinomina_eseguita() const { return completato_.has_value(); }

public slots:
    void lista_cartelle_Change();
    void lista_unita_Change();
    void rinomina_Click();
    void list2_Click();
    void Label9_Click();
    void torna_menu_Click();
    void esci_Click();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void mostra_conteggi();

    DriveListBox* lista_unita_ = nullptr;
    DirListBox* lista_cartelle_ = nullptr;
    FileListBox* lista_file_ = nullptr;
    FileListBox* lista_file_log_ = nullptr;
    FileListBox* lista_file_txt_ = nullptr;
    FileListBox* File_rinom_ati_ = nullptr;
    QLineEdit* num_file_ = nullptr;
    QLineEdit* num_file_log_ = nullptr;
    QLineEdit* num_file_txt_ = nullptr;
    QLineEdit* file_letti_ = nullptr;
    QLineEdit* file_rinominati_ = nullptr;
    QLineEdit* file_nonvalidi_ = nullptr;
    QLineEdit* file_doppi_ = nullptr;
    QListWidget* List1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QLineEdit* avvertenza_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLabel* Label9_ = nullptr;
    QLabel* filecontest_ = nullptr;
    QLabel* sestessi_ = nullptr;
    QLabel* fileesteri_ = nullptr;
    QPushButton* rinomina_ = nullptr;
    QPushButton* torna_menu_ = nullptr;

    std::filesystem::path cartella_scelta_;
    std::optional<PassoCompletato> completato_;
};

// The window's factory: a new window, not yet loaded (the application object runs its load).
VolpeWindow* crea_frm_rin_file(VolpeApplication& app);

} // namespace volpe
