#pragma once
// The log viewer `Volpe_brughi_05_Mostra_log`: the lines of the last log the intake read, its duplicate QSOs,
// and the walk through the lines holding a duplicate's call.
//
// The viewer is loaded once and only hidden when left: its lists are filled at the load and again by its own
// "&Visualizza log"; "&Exit" (and the close box) empty them and hand back to the main window.

#include "app/ui/volpe_window.h"

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace volpe {

class Volpe_brughi_05_Mostra_log : public VolpeWindow {
    Q_OBJECT
public:
    explicit Volpe_brughi_05_Mostra_log(VolpeApplication& app);

    void Form_Load() override;

public slots:
    void vedi_Click();
    void Listadoppi_Click();
    void torna_menu_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void svuota();

    std::vector<std::string> righe_log1_; // the lines of `log1` as read (the walk searches these)
    std::vector<std::string> voci_doppi_; // the entries of `Listadoppi`
    QListWidget* log1_ = nullptr;
    QListWidget* Listadoppi_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QPushButton* vedi_ = nullptr;
    QPushButton* torna_menu_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Doppi_log_ = nullptr;
};

// The window's factory: a new window, not yet loaded (the application object runs its load).
VolpeWindow* crea_frm_mostra_log(VolpeApplication& app);

} // namespace volpe
