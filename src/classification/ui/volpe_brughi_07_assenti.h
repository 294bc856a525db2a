#pragma once
// The absent-stations window: the Italian calls worked by the filed stations, those that sent no log, and the
// log of one of them rebuilt from the others' logs with its theoretical score. The window gathers the clicks
// and runs its engine (classification/assenti.h), which shows its work on the window through the window's
// screen adapter.

#include "app/ui/volpe_window.h"
#include "classification/assenti.h"

#include <memory>

namespace volpe {

class ListaCliccabile;

class Volpe_brughi_07_assenti : public VolpeWindow {
    Q_OBJECT
public:
    explicit Volpe_brughi_07_assenti(VolpeApplication& app);
    ~Volpe_brughi_07_assenti() override;

    // The print layer the save-and-print uses (the Qt printer unless a test gives its own).
    void usa_stampante(std::unique_ptr<Printer> stampante) { stampante_ = std::move(stampante); }

public slots:
    void Verifica_assenti_Click();
    // The row the operator chose in the right-hand list, by a click or by the keys.
    void Lista_ord_assenti_Click(int riga);
    void stampa_log_assente_Click();
    void usci_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    classification::Assenti motore_;
    ListaCliccabile* lista_ord_ = nullptr;
    std::unique_ptr<Printer> stampante_;
};

// The window's factory: a new window, not yet loaded (the application object runs its load).
VolpeWindow* crea_frm_assenti(VolpeApplication& app);

} // namespace volpe
