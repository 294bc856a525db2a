#pragma once
// The band-classification window: the check console fills its list with the classification it holds; here
// the operator chooses the print orientation and prints, arms the deletion from the menu and deletes a
// station by clicking its row, and leaves for the console. The window is hidden when left, so the chosen
// orientation stays.

#include "app/ui/volpe_window.h"
#include "classification/cla_banda.h"

#include <memory>

class QCloseEvent;
class QShowEvent;
class QListWidget;
class QRadioButton;

namespace volpe {

class Volpe_brughi_12_Cla_banda : public VolpeWindow {
    Q_OBJECT
public:
    explicit Volpe_brughi_12_Cla_banda(VolpeApplication& app);
    ~Volpe_brughi_12_Cla_banda() override;

    // The print layer every print-out uses; without one, each print-out makes its own Qt document.
    void usa_stampante(std::unique_ptr<Printer> stampante) { stampante_ = std::move(stampante); }
    // The list filled with the classification whose file holds `contenuto`, named `nome_cla_mostra`; the
    // engine keeps the rows it lists, and a click deletes the station of the row chosen.
    void elenca(std::string_view contenuto, std::string_view nome_cla_mostra);

public slots:
    void Cancella_log_Click();
    void visualizza_classifica_Click();
    void stampa_cla_Click();
    void esci_da_cla_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Each showing names the year of the contest in hand in the title.
    void showEvent(QShowEvent* event) override;

private:
    classification::ClaBanda motore_;
    QListWidget* lista_ = nullptr;
    QRadioButton* orizzontale_ = nullptr;
    std::unique_ptr<Printer> stampante_;
};

// The window's factory: a new window, not yet loaded (the application object runs its load).
VolpeWindow* crea_frm_cla_banda(VolpeApplication& app);

} // namespace volpe
