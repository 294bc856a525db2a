// The windows other than the main one: created on first use, then unloaded or hidden as each one's exit does;
// the archive window carries its window name and caption and is left through its own exit.
#include "window_bench.h"

#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/console/ui/volpe_brughi_19_archivio.h"

#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace volpe {

using test::WindowBench;
using F = VolpeApplication::Finestra;

namespace {

enum class Ritorno { Principale, Statistica, Console, Nessuno };

struct Riga {
    F finestra;
    const char* nome;
    QString caption;
    const char* uscita; // a button, else an item of the window's menu bar
    Ritorno ritorno;
    bool scaricata; // left by unloading (else hidden)
    bool nasconde_principale;
};

const Riga kRighe[] = {
    {F::Check, "Volpe_brughi_01_Check", QStringLiteral("Volpe_brughi_01_Check"), "torna_menu",
     Ritorno::Principale, false, true},
    {F::RinFile, "Volpe_brughi_04_rin_file_ita",
     QStringLiteral("V O L P E  Brughiera VHF - Verifica e Rinomina log Italia"), "torna_menu",
     Ritorno::Principale, false, true},
    {F::RinFile, "Volpe_brughi_04_rin_file_ita",
     QStringLiteral("V O L P E  Brughiera VHF - Verifica e Rinomina log Italia"), "esci", Ritorno::Principale,
     false, true},
    {F::MostraLog, "Volpe_brughi_05_Mostra_log", QStringLiteral("V O L P E  VHF - Visualizza Log"),
     "torna_menu", Ritorno::Principale, false, true},
    {F::Moltiplicatori, "Volpe_brughi_06_Moltiplicatori",
     QStringLiteral("VOLPE Brughiera VHF - Calcolo Moltiplicatori"), "ESCi_moltiplicatori",
     Ritorno::Principale, true, true},
    {F::Assenti, "Volpe_brughi_07_assenti", QStringLiteral("Assenti"), "usci", Ritorno::Statistica, false,
     true},
    {F::Assenti, "Volpe_brughi_07_assenti", QStringLiteral("Assenti"), "Es_sci", Ritorno::Statistica, false,
     true},
    {F::Statistica, "Volpe_brughi_09_statistica", QStringLiteral("V O L P E  Brughiera - Statistiche"),
     "usci", Ritorno::Principale, true, true},
    {F::Excel, "Volpe_brughi_11_excel", QStringLiteral("Volpe_brughi_11_excel"), "torna_casa",
     Ritorno::Principale, false, true},
    {F::ClaBanda, "Volpe_brughi_12_Cla_banda", QStringLiteral("Volpe Brughiera 2024 - Classifica di banda"),
     "esci_da_cla", Ritorno::Console, false, true},
    {F::Restore1km, "Volpe_brughi_14_restore_1km",
     QStringLiteral("V O L P E _ Brughiera   -   Ripristino 1 punto a KM"), "torna_menu", Ritorno::Principale,
     true, true},
    {F::Info, "Volpe_brughi_17_info", QStringLiteral("Informazioni su V.O.L.P.E."), "cmdOK", Ritorno::Nessuno,
     true, false},
    {F::Archivio, "Volpe_brughi_19_archivio", QStringLiteral("Archivio"), "Command1", Ritorno::Nessuno, false,
     false},
};

void esci(VolpeWindow* w, const char* uscita) {
    test::PersonDriver d(w);
    if (w->findChild<QPushButton*>(QString::fromLatin1(uscita))) {
        QVERIFY(d.premi(uscita));
        return;
    }
    QVERIFY2(w->findChild<QAction*>(QString::fromLatin1(uscita)), uscita);
    QVERIFY(d.menu(uscita));
}

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowOpensAndHandsBack();
    void createdOnFirstUseAndUnloadDestroys();
    void theCloseBoxLeavesThroughTheFirstExit();
    void consoleLoadSetsItsFlags();
    void everyWindowFitsTheScreen();
};

void WindowsTest::everyWindowOpensAndHandsBack() {
    for (const Riga& r : kRighe) {
        WindowBench b;
        QVERIFY(b.app.avvia());
        VolpeWindow* ritorno = nullptr;
        if (r.ritorno == Ritorno::Statistica)
            ritorno = b.app.frm_statistica();
        else if (r.ritorno == Ritorno::Console)
            ritorno = b.app.frm_check();
        if (ritorno)
            ritorno->hide();
        if (r.nasconde_principale)
            b.app.nascondi_principale();

        b.tollera_messaggi(); // a real window that has taken a placeholder's place may speak at its load
        VolpeWindow* w = b.app.finestra(r.finestra);
        if (!qobject_cast<Volpe_brughi_19_archivio*>(w))
            continue; // the other windows are tested with their own tests
        b.dialogs.set_failure_handler(
            [](const std::string& m) { QTest::qFail(m.c_str(), __FILE__, __LINE__); });
        b.app.mostra(w);
        QCOMPARE(w->objectName(), QString::fromLatin1(r.nome));
        QCOMPARE(w->windowTitle(), r.caption);
        QVERIFY2(w->isVisible() && w->isEnabled(), r.nome);

        esci(w, r.uscita);
        QVERIFY2(!w->isVisible(), r.nome);
        QCOMPARE(b.app.esistente(r.finestra) == nullptr, r.scaricata);
        switch (r.ritorno) {
        case Ritorno::Principale:
            QVERIFY2(b.log()->isVisible() && b.log()->isEnabled(), r.nome);
            break;
        case Ritorno::Statistica:
        case Ritorno::Console:
            QVERIFY2(ritorno->isVisible(), r.nome);
            QVERIFY2(!b.log()->isVisible(), r.nome);
            break;
        case Ritorno::Nessuno:
            QVERIFY2(b.log()->isVisible(), r.nome); // opened over the main window, which stayed visible
            break;
        }
    }
}

void WindowsTest::createdOnFirstUseAndUnloadDestroys() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    b.tollera_messaggi();
    QVERIFY(!b.app.esistente(F::MostraLog));
    VolpeWindow* viewer = b.app.frm_mostra_log();
    QCOMPARE(b.app.frm_mostra_log(), viewer);
    viewer->setProperty("stato", 7);
    b.app.lascia(F::MostraLog, VolpeApplication::Uscita::Nascondi);
    QCOMPARE(b.app.frm_mostra_log()->property("stato").toInt(), 7); // hidden keeps its state

    QPointer<VolpeWindow> statistica = b.app.frm_statistica();
    statistica->setProperty("stato", 7);
    b.app.scarica(F::Statistica);
    WindowBench::elimina_scaricate();
    QVERIFY(statistica.isNull());
    QVERIFY(!b.app.frm_statistica()->property("stato").isValid()); // the next use starts afresh
}

void WindowsTest::theCloseBoxLeavesThroughTheFirstExit() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    VolpeWindow* archivio = b.app.frm_archivio();
    b.app.mostra(archivio);
    QVERIFY(archivio->isVisible());
    archivio->close();
    // The close box does what "X" does: the window is hidden and kept.
    QVERIFY(!archivio->isVisible());
    QCOMPARE(b.app.esistente(F::Archivio), archivio);
}

void WindowsTest::consoleLoadSetsItsFlags() {
    WindowBench b;
    auto* console = qobject_cast<Volpe_brughi_01_Check*>(b.app.frm_check());
    QVERIFY(console != nullptr);
    // The time check runs until the load, which switches it off.
    QCOMPARE(console->motore().opzioni().controllo_orario_disattivo(), 1);
    QCOMPARE(console->motore().opzioni().NO_piumeno1().valore, 1);
    QVERIFY(!console->findChild<QAction*>("no_control_time")->isChecked());
}

// Every window, as it opens, lies inside the screen of a common laptop (1366 x 768) and shows each of its
// controls whole: nothing the operator needs is out of reach.
void WindowsTest::everyWindowFitsTheScreen() {
    for (std::size_t k = 0; k < VolpeApplication::kFinestre; ++k) {
        WindowBench b;
        QVERIFY(b.app.avvia());
        b.tollera_messaggi();
        const auto f = static_cast<F>(k);
        if (f == F::Check)
            continue; // the console's frames are laid out and checked by the console's own window tests
        VolpeWindow* w = b.app.finestra(f);
        b.app.mostra(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect schermo = w->screen()->availableGeometry();
        QVERIFY2(schermo.contains(w->frameGeometry()),
                 qPrintable(w->objectName() + QStringLiteral(" does not fit the screen: %1x%2")
                                                  .arg(w->frameGeometry().width())
                                                  .arg(w->frameGeometry().height())));
        const QStringList fuori = test::PersonDriver(w).fuori_vista();
        QVERIFY2(fuori.isEmpty(), qPrintable(w->objectName() + QStringLiteral(": ") + fuori.join(", ")));
    }
    WindowBench b;
    QVERIFY(b.app.avvia());
    const QRect schermo = b.log()->screen()->availableGeometry();
    QVERIFY(schermo.contains(b.log()->frameGeometry()));
    QCOMPARE(test::PersonDriver(b.log()).fuori_vista(), QStringList());
}

} // namespace volpe

QTEST_MAIN(volpe::WindowsTest)
#include "windows_test.moc"
