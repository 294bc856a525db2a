#pragma once
// The map panel of the statistics window's graphic half: the drawing surface `Picture1` with its nine field
// labels, the map options, the layer check boxes, the band box, the station list, the buttons "Mostra",
// "Show", "Field" and "reset", and the frame with the title and the field grid.
//
// The panel gathers the operator's choices, runs the map engine and replays its draw commands on
// `Picture1`; the engine's messages are shown through the application's `Dialogs` after the drawing, so
// what was drawn before an error is on screen when the message opens. The statistics window hosts the panel
// and forwards its menu items "Esegui", "Field" and "Reset" and its button "&Mappa" to the slots below.

#include "map/map_commands.h"
#include "map/stato_mappa.h"

#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QTableWidget;

namespace volpe {

class PictureBox;
class VolpeApplication;

class PannelloMappe : public QWidget {
    Q_OBJECT
public:
    PannelloMappe(VolpeApplication& app, QWidget* parent = nullptr);

    PictureBox* picture1() const { return picture1_; }

public slots:
    // The map options.
    void Option1_Click();
    void Option2_Click();
    void Option6_Click();
    // "Mostra" and the menu item "Esegui": the layers over what the map shows.
    void esegui_Click();
    void esegui2_Click();
    // "Show": hides the labels and clears the drawing, then runs the layers.
    void illustra_Click();
    // "Field" and its menu item: the field borders on Maps 1 and 2.
    void linee_Click();
    void linee2_Click();
    // "reset" and its menu item: the starting picture with Map 1 selected.
    void resetta_Click();
    void Reset_Click();
    // A station of the list: its QSOs on the map.
    void Lista_partecipanti_Click();
    // "&Mappa" of the statistics window: the drawing surface shows the starting picture again.
    void mostra_mappa_iniziale();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    mappe::Mappa mappa_scelta() const;
    void etichette(bool visibili);
    void replay(const mappe::Comandi& comandi);
    void scrivi_griglia(const std::array<long, mappe::kRigheGriglia>& griglia);
    void messaggio(const std::optional<std::string>& testo);
    void mostra(bool pulisci_prima);

    VolpeApplication& app_;
    mappe::StatoMappa stato_;
    PictureBox* picture1_ = nullptr;
    std::vector<QLabel*> etichette_;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QRadioButton* option6_ = nullptr;
    QCheckBox* check_tutti_ = nullptr;
    QCheckBox* check_part_ = nullptr;
    QCheckBox* check_squares_ = nullptr;
    QCheckBox* check_field_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check_line_ = nullptr;
    QComboBox* frequenza_ = nullptr;
    QListWidget* lista_ = nullptr;
    QLabel* titolo_ = nullptr;
    QTableWidget* grid_field_ = nullptr;
    // The list's current row when the mouse was pressed: a click on the row already current draws it again.
    int riga_alla_pressione_ = -1;
};

} // namespace volpe
