#pragma once
// The statistics window: the text half (figures, country grids, QSOs per hour, longest QSO) and the mode
// switches to the graphic half, whose maps come with the map drawing. The text half's clicks run its engine
// (stats/statistica.h), which shows its work on the window through the window's screen adapter.

#include "app/ui/volpe_window.h"
#include "stats/statistica.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace volpe {

class Volpe_brughi_09_statistica : public VolpeWindow {
    Q_OBJECT
public:
    explicit Volpe_brughi_09_statistica(VolpeApplication& app);

    void Form_Load() override;

    // The graphic half's map panel (map/ui), placed above the "Testo" button; the application object builds
    // it and connects it to the menu "&Grafica" and to `mappa_aperta`.
    void metti_pannello_mappe(QWidget* pannello);

signals:
    // "&Mappa" switched to the graphic mode: the drawing surface shows the starting picture again.
    void mappa_aperta();

public slots:
    void calcola_qso_Click();
    void QSOORA_Click();
    void dx_144_tot_Click();
    void mappa_Click();
    void Modalita_grafica_Click();
    void modalita_testo_Click();
    void testo_Click();
    void Assenti_Click();
    void usci_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The panels and the top-level menus after a mode switch.
    void modo(bool grafica);

    stats::Statistica motore_;
    QWidget* frame_testo_ = nullptr;
    QLabel* lbl_portatili_ = nullptr;
    QWidget* frame_grafica_ = nullptr;
    QVBoxLayout* grafica_ = nullptr;
    QTableWidget* grid_italia_ = nullptr;
    QTableWidget* grid_estero_ = nullptr;
    QLabel* dx_ = nullptr;
    QLabel* picture2_ = nullptr;
    QPushButton* mappa_ = nullptr;
    QAction* modalita_grafica_ = nullptr;
    QMenu* menu_testo_ = nullptr;
    QMenu* menu_grafica_ = nullptr;
    QAction* qsoora_ = nullptr;
};

// The window's factory: a new window, not yet loaded (the application object runs its load).
VolpeWindow* crea_frm_statistica(VolpeApplication& app);

} // namespace volpe
