#pragma once
// The absent-stations window: the Italian calls worked by the filed stations, those that sent no log, and the
// log of one of them rebuilt from the others' logs with its theoretical score.

#include "app/ui/volpe_window.h"
#include "classification/absent_stations.h"

#include <memory>
#include <optional>

class QListWidget;
class QProgressBar;
class QPushButton;

namespace volpe {

class Volpe_brughi_07_assenti : public VolpeWindow {
    Q_OBJECT
public:
    explicit Volpe_brughi_07_assenti(VolpeApplication& app);
    ~Volpe_brughi_07_assenti() override;

    // The print layer the save-and-print uses (the Qt printer unless a test gives its own).
    void usa_stampante(std::unique_ptr<Stampante> stampante) { stampante_ = std::move(stampante); }

public slots:
    void Verifica_assenti_Click();
    void Lista_ord_assenti_Click();
    void stampa_log_assente_Click();
    void usci_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QListWidget* list_libreria_ = nullptr;
    QListWidget* call_assenti_ = nullptr;
    QListWidget* lista_ord_ = nullptr;
    QListWidget* log_assente_ = nullptr;
    QPushButton* stampa_ = nullptr;
    QProgressBar* bar1_ = nullptr;
    // The rows of the right-hand list as the engine gave them (the list shows them in this order).
    std::vector<std::string> ordinati_;
    std::optional<classification::LogRicostruito> log_;
    std::unique_ptr<Stampante> stampante_;
};

} // namespace volpe
