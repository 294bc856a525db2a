#pragma once
// The main window's contest panel of step 1 "1) Data e anno del contest" (`Frame_nomecontest`, "Conferma anno
// contest"): the contest's name and year, and the contest days asked when the year is confirmed. The panel
// opens from the step's menu item; closing it gives the window back the size it had before it showed.

#include <QGroupBox>
#include <QSize>

#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace volpe {

class VolpeApplication;
class Volpe_brughi_00_log;

class PannelloContest : public QGroupBox {
    Q_OBJECT
public:
    PannelloContest(VolpeApplication& app, Volpe_brughi_00_log& finestra);

    // The year start-up found, in the year box.
    void mostra_anno(const std::string& anno);

public slots:
    // The menu item "1) Data e anno del contest": the panel opens with the contest in use.
    void nome_contest_Click();
    void Combo1_Click();
    void Combo_anno_Click();
    void annulla_Click();
    void OK_nome_contest_Click();

public:
    // A key typed in the contest-name box, before it takes effect (13 = Enter).
    void nome_del_contest_KeyPress(int codice);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Shows or hides the panel; hiding it gives the window back the size it had before it showed.
    void mostra(bool visibile);

    VolpeApplication& app_;
    Volpe_brughi_00_log& finestra_;
    QSize misura_senza_pannello_; // the window's size when the panel last opened
    QComboBox* Combo_anno_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QLineEdit* nome_del_contest_ = nullptr;
    QPushButton* OK_nome_contest_ = nullptr;
    QPushButton* annulla_ = nullptr;
};

} // namespace volpe
