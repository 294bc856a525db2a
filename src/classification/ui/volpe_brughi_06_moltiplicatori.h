#pragma once
// The multipliers window (step 6): the operator loads one category's classification, walks its stations with
// the Down key (each selection scores the station), then sorts and saves. The window gathers the selection
// and the four check boxes, runs the engine (classification/moltiplicatori.h) and shows what it returns.

#include "app/ui/volpe_window.h"
#include "classification/moltiplicatori.h"

class QCheckBox;
class QCloseEvent;
class QLabel;
class QResizeEvent;
class QShowEvent;
class QLineEdit;
class QListWidget;

namespace volpe {

class Volpe_brughi_06_Moltiplicatori : public VolpeWindow {
    Q_OBJECT
public:
    // The jolly station is the contest's setting held by the application.
    explicit Volpe_brughi_06_Moltiplicatori(VolpeApplication& app);

    classification::Moltiplicatori& motore() { return motore_; }

public slots:
    void Carica_class_Click();
    void listacall_Click();
    void Ordina_salva_cla_Click();
    void ESCi_moltiplicatori_Click();
    void Check_province_Click();
    void Check_call_FR_Click();
    void Check_jolly_Click();
    void Check_errore_Click();
    void Cambia_jolly_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    classification::OpzioniPunteggio opzioni() const;
    // Puts the column titles over the list's columns as the list now stands (its place, its scroll).
    void allinea_titoli();

    classification::Moltiplicatori motore_;
    QListWidget* listacall_ = nullptr;
    QLabel* titoli_ = nullptr;
    QCheckBox* province_ = nullptr;
    QCheckBox* call_fr_ = nullptr;
    QCheckBox* jolly_ = nullptr;
    QCheckBox* errore_ = nullptr;
    QLineEdit* call_jolly_ = nullptr;
};

// The window's factory: a new window, not yet loaded (the application object runs its load).
VolpeWindow* crea_frm_moltiplicatori(VolpeApplication& app);

} // namespace volpe
