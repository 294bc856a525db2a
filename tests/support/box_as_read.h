#pragma once
// The next box the program opens (a message box, a Yes/No box, an input box), read as a person reads it, then
// answered as a person answers it: a button of a message box pressed, an input box left with Esc.

#include "support/person_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>

namespace volpe::test {

struct BoxAsRead {
    bool aperto = false;
    QString titolo;      // what the bar over the box would hold, where a window manager draws one
    QString testo;       // the box's text, without the joiners that keep a run of characters on one line
    bool intero = false; // the whole text shows inside its label
    // Every line of the text is drawn on one line of the box: the box broke none of them where it found no
    // room (a phrase cut in two).
    bool righe_intere = false;
};

// Runs `apri`, which opens a box, and reads that box. `risposta` is the button pressed on a message box.
inline BoxAsRead read_box(const std::function<void()>& apri,
                          QMessageBox::StandardButton risposta = QMessageBox::Ok) {
    BoxAsRead letto;
    QTimer::singleShot(0, [&letto, risposta] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        letto.aperto = true;
        letto.titolo = box->windowTitle();
        auto* messaggio = qobject_cast<QMessageBox*>(box);
        QLabel* etichetta = messaggio ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))
                                      : box->findChild<QLabel*>();
        if (etichetta) {
            if (etichetta->objectName().isEmpty())
                etichetta->setObjectName(QStringLiteral("etichetta"));
            PersonDriver persona(box);
            const std::string nome = etichetta->objectName().toStdString();
            letto.testo = persona.testo(nome).remove(QChar(0x2060));
            letto.intero = persona.testo_intero(nome);
            const QFontMetrics fm = etichetta->fontMetrics();
            const int stanza = etichetta->contentsRect().width() - 2 * etichetta->margin();
            letto.righe_intere = true;
            for (const QString& riga : etichetta->text().split(QLatin1Char('\n')))
                letto.righe_intere = letto.righe_intere && fm.horizontalAdvance(riga) <= stanza;
        }
        if (messaggio && messaggio->button(risposta))
            QTest::mouseClick(messaggio->button(risposta), Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    apri();
    return letto;
}

} // namespace volpe::test
