// The keys of the intake's two buttons: "A" (either case) and F5 on "Leggi file .EDI" read a log, "A" and F5
// on "Inserisci File" file the log in hand, F7 on "Inserisci File" shows "Leggi file .EDI" again. A key
// reaches a button only while the button has the focus; each handler gives the focus back to its button
// first.
#include "app/ui/main_window.h"
#include "common/text.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace volpe {

namespace {

constexpr int kTastoA = 65;
constexpr int kTastoF5 = 116;
constexpr int kTastoF7 = 118;

// The classic key code of a released key: letters and digits as their upper-case character, F1..F12 as
// 112..123; 0 for any other key.
int codice_tasto(int tasto_qt) {
    if (tasto_qt >= Qt::Key_A && tasto_qt <= Qt::Key_Z)
        return kTastoA + (tasto_qt - Qt::Key_A);
    if (tasto_qt >= Qt::Key_0 && tasto_qt <= Qt::Key_9)
        return '0' + (tasto_qt - Qt::Key_0);
    if (tasto_qt >= Qt::Key_F1 && tasto_qt <= Qt::Key_F12)
        return 112 + (tasto_qt - Qt::Key_F1);
    return 0;
}

int maiuscolo(int codice) {
    return (codice >= 0 && codice < 128) ? upper_ascii_char(static_cast<char>(codice)) : codice;
}

// Turns the key events of the two buttons into their KeyPress and KeyUp handlers.
class TastiInserimento : public QObject {
public:
    TastiInserimento(Volpe_brughi_00_log* finestra, QObject* caricaedi, QObject* marcafile)
        : QObject(finestra), finestra_(finestra), caricaedi_(caricaedi), marcafile_(marcafile) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto != caricaedi_ && oggetto != marcafile_)
            return false;
        if (evento->type() == QEvent::KeyPress) {
            auto* tasto = static_cast<QKeyEvent*>(evento);
            if (tasto->text().isEmpty())
                return false;
            int codice = tasto->text().at(0).unicode();
            if (oggetto == caricaedi_)
                finestra_->caricaedi_KeyPress(codice);
            else
                finestra_->Marcafile_KeyPress(codice);
        } else if (evento->type() == QEvent::KeyRelease) {
            auto* tasto = static_cast<QKeyEvent*>(evento);
            if (tasto->isAutoRepeat())
                return false;
            const int codice = codice_tasto(tasto->key());
            const int shift = tasto->modifiers().testFlag(Qt::ShiftModifier) ? 1 : 0;
            if (oggetto == caricaedi_)
                finestra_->caricaedi_KeyUp(codice, shift);
            else
                finestra_->Marcafile_KeyUp(codice, shift);
        }
        return false;
    }

private:
    Volpe_brughi_00_log* finestra_;
    QObject* caricaedi_;
    QObject* marcafile_;
};

} // namespace

void Volpe_brughi_00_log::collega_tasti_inserimento() {
    auto* filtro = new TastiInserimento(this, caricaedi_, Marcafile_);
    caricaedi_->installEventFilter(filtro);
    Marcafile_->installEventFilter(filtro);
}

void Volpe_brughi_00_log::caricaedi_KeyPress(int& codice) {
    caricaedi_->setFocus();
    codice = maiuscolo(codice);
    if (codice == kTastoA)
        caricaedi_Click();
}

void Volpe_brughi_00_log::caricaedi_KeyUp(int codice, int /*shift*/) {
    caricaedi_->setFocus();
    if (codice == kTastoF5)
        caricaedi_Click();
}

void Volpe_brughi_00_log::Marcafile_KeyPress(int& codice) {
    Marcafile_->setFocus();
    codice = maiuscolo(codice);
    if (codice == kTastoA)
        Marcafile_Click();
}

void Volpe_brughi_00_log::Marcafile_KeyUp(int codice, int /*shift*/) {
    Marcafile_->setFocus();
    if (codice == kTastoF5)
        Marcafile_Click();
    else if (codice == kTastoF7)
        caricaedi_->setVisible(true);
}

} // namespace volpe
