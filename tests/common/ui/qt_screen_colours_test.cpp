// A disabled button that a window gave a colour of its own reads as disabled, as a plain disabled button
// does: its caption is a grey that stands out from its faded colour as much as a plain disabled caption
// stands out from the plain face, no more (a darker caption reads as a live one) and no less. Enabled again,
// its caption stands out as a live one.

#include "common/screen.h"
#include "common/ui/qt_screen.h"
#include "support/person_driver.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace volpe {

class QtScreenColoursTest : public QObject {
    Q_OBJECT
private slots:
    void aDisabledColouredButtonReadsAsDisabled_data();
    void aDisabledColouredButtonReadsAsDisabled();
};

void QtScreenColoursTest::aDisabledColouredButtonReadsAsDisabled_data() {
    QTest::addColumn<QColor>("colore");
    const auto riga = [](const char* nome, Colour c) { QTest::newRow(nome) << QColor(c.r, c.g, c.b); };
    riga("light grey (Error Locator with no doubt)", colours::kLightGrey);
    riga("green (check n, verifica UNICI, ordina)", colours::kGreen);
    riga("light green (prossimo, NO error)", colours::kLightGreen);
    riga("light red (NOT in log)", colours::kLightRed);
    riga("red", colours::kRed);
    riga("yellow", colours::kYellow);
    riga("pale yellow (log reading)", Colour::rgb(255, 255, 128));
    riga("dark green", colours::kDarkGreen);
    riga("white", colours::kWhite);
}

void QtScreenColoursTest::aDisabledColouredButtonReadsAsDisabled() {
    QFETCH(QColor, colore);
    QWidget finestra;
    finestra.setObjectName(QStringLiteral("finestra"));
    auto* layout = new QHBoxLayout(&finestra);
    auto* piano = new QPushButton(QStringLiteral("Error Locator"));
    piano->setObjectName(QStringLiteral("piano"));
    auto* colorato = new QPushButton(QStringLiteral("Error Locator"));
    colorato->setObjectName(QStringLiteral("colorato"));
    layout->addWidget(piano);
    layout->addWidget(colorato);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));

    QtScreen screen(&finestra);
    screen.background("colorato", Colour::rgb(colore.red(), colore.green(), colore.blue()));
    screen.enabled("piano", false);
    screen.enabled("colorato", false);
    test::PersonDriver d(&finestra);
    const double piano_spento = d.contrasto_testo("piano");
    const QColor testo = d.colore_testo("colorato");
    const double spento = d.contrasto_testo("colorato");
    const QString dove = QStringLiteral("caption %1 on %2: contrast %3, a plain disabled caption's %4")
                             .arg(testo.name(), d.colore("colorato").name())
                             .arg(spento)
                             .arg(piano_spento);
    // A grey, as every disabled caption.
    QVERIFY2(std::max({testo.red(), testo.green(), testo.blue()}) -
                     std::min({testo.red(), testo.green(), testo.blue()}) <=
                 16,
             qPrintable(dove));
    QVERIFY2(spento <= piano_spento + 0.4, qPrintable(dove));
    QVERIFY2(spento >= piano_spento - 0.3, qPrintable(dove));
    // The colour faded, not gone: still nearer the colour than a plain disabled button is.
    if (colore.hsvSaturation() > 0)
        QVERIFY2(d.colore("colorato").hsvSaturation() > d.colore("piano").hsvSaturation(),
                 qPrintable(d.colore("colorato").name()));

    screen.enabled("colorato", true);
    QVERIFY2(d.contrasto_testo("colorato") >= 2 * spento,
             qPrintable(QStringLiteral("enabled: %1").arg(d.contrasto_testo("colorato"))));
}

} // namespace volpe

QTEST_MAIN(volpe::QtScreenColoursTest)
#include "qt_screen_colours_test.moc"
