#pragma once
// The main window's intake panel (step 4): the boxes, labels and frames in which a run shows the log it
// read, the category correction, the automatic modes, and the intake's two buttons "Leggi file .EDI"
// (`caricaedi`) and "Inserisci File" (`Marcafile`) with their keys: "A" (either case) and F5 on
// "Leggi file .EDI" read a log, "A" and F5 on "Inserisci File" file the log in hand, F7 on "Inserisci File"
// shows "Leggi file .EDI" again. A key reaches a button only while the button has the focus; each handler
// gives the focus back to its button first.
//
// The panel holds no check of its own: each click asks the intake session (intake/intake_session.h), which
// shows its work on the main window's controls through the window's one screen adapter as it goes. The two
// buttons are the panel's, laid out by the main window in its row of buttons.

#include "intake/intake_session.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace volpe {

class VolpeApplication;
class Volpe_brughi_00_log;

class PannelloInserimento : public QWidget {
    Q_OBJECT
public:
    // `finestra` is the main window whose screen adapter the session uses; `centro`, its central widget,
    // holds the panel and the two buttons.
    PannelloInserimento(VolpeApplication& app, Volpe_brughi_00_log& finestra, QWidget* centro);
    ~PannelloInserimento() override;

    QPushButton* caricaedi() const { return caricaedi_; }
    QPushButton* Marcafile() const { return Marcafile_; }
    // Places the panel of the file-name correction below the intake's boxes.
    void metti_correzione(QWidget* pannello);

    // The session of the intake, made on first use.
    IntakeSession& sessione();

public slots:
    void caricaedi_Click();
    void Marcafile_Click();
    // "Apri file log EDI"
    void apri_Click();
    // The category correction and automatic modes.
    void Aggiorna_Click();
    void ins_auto_Click();
    void turbo_Click();

public:
    // Keys of the two buttons: the character typed, which the handler may change, and the classic code of a
    // released key with the shift state (1 = shift held).
    void caricaedi_KeyPress(int& codice);
    void caricaedi_KeyUp(int codice, int shift);
    void Marcafile_KeyPress(int& codice);
    void Marcafile_KeyUp(int codice, int shift);

private:
    void crea_controlli();
    void dopo_click(const RisultatoClick& esito);
    OpzioniInserimento opzioni() const;

    VolpeApplication& app_;
    Volpe_brughi_00_log& finestra_;
    std::unique_ptr<IntakeSession> sessione_;
    QPushButton* caricaedi_ = nullptr;
    QPushButton* Marcafile_ = nullptr;
    int riga_correzione_ = 0; // the grid row of the file-name correction
};

} // namespace volpe
