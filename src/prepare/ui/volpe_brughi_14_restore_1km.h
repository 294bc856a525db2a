#pragma once
// The recompute window of step 2 (frm_restore_1km): the folder of the logs to recompute
// (01_Log_da_RICALCOLARE unless the operator opens another), the logs already in 02_Log_Ita_ricalcolati, and
// the button that runs the recompute pass. The button is enabled only while the chosen folder holds logs,
// 02_Log_Ita_ricalcolati holds none and the chosen folder is not one of the program's own output or store
// folders.
//
// Leaving through `torna_menu` after a completed pass deletes exactly the logs that pass recomputed (when it
// took them from 01_Log_da_RICALCOLARE), moves the main window's step menu on and unloads the window, so that
// the next opening starts afresh. The window's close box leaves it the same way.

#include "app/ui/volpe_window.h"
#include "prepare/pass_folders.h"

#include <optional>

class QLineEdit;
class QPushButton;

namespace volpe {

class DirListBox;
class DriveListBox;
class FileListBox;

class Volpe_brughi_14_restore_1km : public VolpeWindow {
    Q_OBJECT
public:
    explicit Volpe_brughi_14_restore_1km(VolpeApplication& app);

    void Form_Load() override;
    // Chooses the folder of the logs to recompute, as a double click on it does.
    void scegli_cartella(const std::filesystem::path& folder);
    // True from a completed pass until the window is left through `torna_menu` (ricalcolo_eseguito).
    bool ricalcolo_eseguito() const { return completato_.has_value(); }

public slots:
    void lista_cartelle_Change();
    void rinomina_Click();
    void torna_menu_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void abilita_rinomina(bool abilitato);

    DriveListBox* lista_unita_ = nullptr;
    DirListBox* lista_cartelle_ = nullptr;
    FileListBox* lista_file_ = nullptr;
    QLineEdit* num_file_ = nullptr;
    FileListBox* lista_file_dest_ = nullptr;
    QPushButton* rinomina_ = nullptr;
    QPushButton* torna_menu_ = nullptr;

    std::optional<PassoCompletato> completato_;
    bool lasciata_ = false;
};

// The window's factory: a new window, not yet loaded (the application object runs its load).
VolpeWindow* crea_frm_restore_1km(VolpeApplication& app);

} // namespace volpe
