// The Qt adapter's boxes as a person reads them on the laptop screen: a title that says more than the text
// under it (a bar may cut it, or show none) is read whole in the box, above the text; a short title stays in
// the bar alone.
#include "common/ui/qt_dialogs.h"

#include "support/box_as_read.h"

#include <QtTest>

namespace volpe {

class QtDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void aTitleWiderThanItsTextIsReadInTheBox_data();
    void aTitleWiderThanItsTextIsReadInTheBox();
    void anInputBoxShowsALongTitleAboveItsPrompt();
};

void QtDialogsTest::aTitleWiderThanItsTextIsReadInTheBox_data() {
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("letto");
    const QString lungo = QStringLiteral(" Il file sar\u00e0 spostato nella cartella dei log da rileggere");
    QTest::newRow("long title, short question")
        << lungo << QStringLiteral(" PROCEDO ?") << lungo + QStringLiteral("\n\n PROCEDO ?");
    QTest::newRow("long title, two short lines")
        << lungo << QStringLiteral(" Uno\r Due") << lungo + QStringLiteral("\n\n Uno\n Due");
    QTest::newRow("short title") << QStringLiteral(" V O L P E  VHF") << QStringLiteral(" Cancello il LOG ?")
                                 << QStringLiteral(" Cancello il LOG ?");
    QTest::newRow("title no wider than the text")
        << QStringLiteral(" Cancellazione LOG selezionato")
        << QStringLiteral(" ATTENZIONE sei sicuro di questa operazione ? ")
        << QStringLiteral(" ATTENZIONE sei sicuro di questa operazione ? ");
    QTest::newRow("no title") << QString() << QStringLiteral(" PROCEDO ?") << QStringLiteral(" PROCEDO ?");
}

void QtDialogsTest::aTitleWiderThanItsTextIsReadInTheBox() {
    QFETCH(QString, titolo);
    QFETCH(QString, testo);
    QFETCH(QString, letto);
    QtDialogs dialogs;
    Answer risposta = Answer::No;
    const test::BoxAsRead box = test::read_box(
        [&] { risposta = dialogs.yes_no(testo.toStdString(), titolo.toLatin1().toStdString()); },
        QMessageBox::Yes);
    QVERIFY(box.aperto);
    QCOMPARE(box.testo, letto);
    QVERIFY(box.intero);
    // The bar keeps its title, and the box's answer is the button pressed.
    if (!titolo.isEmpty())
        QCOMPARE(box.titolo, titolo);
    QCOMPARE(risposta, Answer::Yes);
}

void QtDialogsTest::anInputBoxShowsALongTitleAboveItsPrompt() {
    QtDialogs dialogs;
    const std::string titolo = " Scrivi qui il call della stazione che vuoi cercare nell'archivio";
    const test::BoxAsRead box = test::read_box([&] { dialogs.ask(" Call ?", titolo); });
    QVERIFY(box.aperto);
    QCOMPARE(box.testo, QString::fromStdString(titolo) + QStringLiteral("\n\n Call ?"));
    QVERIFY(box.intero);
    const test::BoxAsRead corto =
        test::read_box([&] { dialogs.ask(" Scrivi il CALL esatto / Corretto ", "Error call"); });
    QCOMPARE(corto.testo, QStringLiteral(" Scrivi il CALL esatto / Corretto "));
}

} // namespace volpe

QTEST_MAIN(volpe::QtDialogsTest)
#include "qt_dialogs_test.moc"
