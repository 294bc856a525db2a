// The check console window offscreen: opened by step 5, both loads, option ticks, the archive search, the
// band window and back, the exit's refusals, and a selection made by the engine running its handler once.
#include "app/ui/window_bench.h"
#include "check/console/console_controls.h"
#include "check/console/console_messages.h"
#include "check/console/ui/picture_semaf.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "common/ui/qt_screen.h"
#include "support/book_writer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace volpe {

using test::WindowBench;

namespace {

std::string riga(std::string_view call, std::string_view finale) {
    std::string r(122, ' ');
    r.replace(0, call.size(), call);
    r.replace(105, finale.size(), finale);
    return r;
}

struct ConsoleBench : WindowBench {
    ConsoleBench() {
        QVERIFY(app.avvia());
        stato.impostazioni.nome_contest_scelto = "BRUGHIERA";
        stato.impostazioni.anno_contest = "2024";
        stato.impostazioni.data_inizio_contest = "240601";
        stato.impostazioni.data_fine_contest = "240602";
        test::write_crlf(stato.paths.in_field_day("Ita_partecipanti.ita"), {"QZ1AA       JN45AB 1A  144"});
        test::write_crlf(*percorso_classifica(stato.paths, "1A"),
                         {std::string(intestazione_cla), riga("QZ1AA", "500"), riga("QZ1BB", "700")});
        console = qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
    }
    template <class W = QWidget> W* c(std::string_view nome) {
        return console->findChild<W*>(QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    }
    QListWidget* lista() { return c<QListWidget>(ctl::check::listacall_banda); }
    Volpe_brughi_01_Check* console = nullptr;
};

} // namespace

class ConsoleWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlTheEngineNamesExists();
    void stepFiveOpensTheConsoleWithItsTitle();
    void bothLoadsFillTheListAndTheCount();
    void stepFiveReloadWarningEmptiesWhatTheEngineHolds();
    void optionTicksFollowTheEngine();
    void archiveSearchListsWhatItFinds();
    void soloClassificaAndBack();
    void tornaMenuRefusesWithUnsavedResults();
    void engineSelectionRunsTheHandlerOnce();
    void trafficLightTurnsGreenWhenTheScreenSaysSo();
};

void ConsoleWindowTest::everyControlTheEngineNamesExists() {
    ConsoleBench b;
    QVERIFY(b.console);
    QCOMPARE(b.console->objectName(), QStringLiteral("Volpe_brughi_01_Check"));
    for (std::string_view nome : ctl::check::kTutti)
        QVERIFY2(QtScreen::trova(b.console, nome), std::string(nome).c_str());
    for (std::string_view nome : ctl::archivio::kTutti)
        QVERIFY2(QtScreen::trova(b.app.frm_archivio(), nome), std::string(nome).c_str());
    for (std::string_view nome : ctl::cla_banda::kTutti)
        QVERIFY2(QtScreen::trova(b.app.frm_cla_banda(), nome), std::string(nome).c_str());
}

void ConsoleWindowTest::stepFiveOpensTheConsoleWithItsTitle() {
    ConsoleBench b;
    QVERIFY(!b.console->isVisible());
    // Step 5 is enabled once a classification exists (the bench wrote it after start-up).
    b.voce("controlla_locatori")->setEnabled(true);
    b.voce("controlla_locatori")->trigger();
    QVERIFY(b.console->isVisible());
    QVERIFY(!b.log()->isVisible());
    QVERIFY(b.console->windowTitle().startsWith(QStringLiteral("V O L P E  VHF - by Zefiro  versione ")));
    QVERIFY(b.console->windowTitle().endsWith(QStringLiteral("BRUGHIERA  2024")));
    QVERIFY(b.c(ctl::check::Frame1)->isVisible());
}

void ConsoleWindowTest::bothLoadsFillTheListAndTheCount() {
    ConsoleBench b;
    b.app.mostra(b.console);
    b.c<QRadioButton>(ctl::check::Option1)->click();
    QCOMPARE(b.lista()->count(), 3);
    QCOMPARE(b.c<QLabel>(ctl::check::n_cla)->text(), QStringLiteral("2"));
    QVERIFY(b.lista()->item(2)->text().endsWith(QStringLiteral("   2")));
    QVERIFY(!b.c(ctl::check::Frame1)->isVisible());
    QVERIFY(b.c(ctl::check::ordina)->isVisible());

    b.dialogs.expect_open_file(percorso_classifica(b.stato.paths, "1A")->string());
    b.c<QPushButton>(ctl::check::elenco)->click();
    b.c<QPushButton>(ctl::check::primo_carico)->click();
    b.dialogs.verify();
    QCOMPARE(b.lista()->count(), 3);
    QCOMPARE(b.c<QLabel>(ctl::check::n_cla)->text(), QStringLiteral("2"));
    QVERIFY(b.console->windowTitle().endsWith(QStringLiteral("categoria : 1A")));
}

void ConsoleWindowTest::stepFiveReloadWarningEmptiesWhatTheEngineHolds() {
    ConsoleBench b;
    b.app.mostra(b.console);
    b.c<QRadioButton>(ctl::check::Option1)->click();
    QCOMPARE(b.console->motore().stato().righe.size(), std::size_t{3});
    b.c<QPushButton>(ctl::check::torna_menu)->click();
    b.stato.ricarica.log_inserito = 1; // a log is filed
    b.dialogs.expect_message(b.dialogs.kAny);
    b.voce("controlla_locatori")->setEnabled(true);
    b.voce("controlla_locatori")->trigger();
    b.dialogs.verify();
    QCOMPARE(b.lista()->count(), 0);
    QVERIFY(b.console->motore().stato().righe.empty());
    QCOMPARE(b.stato.ricarica.classifica_da_ricaricare, 1);
}

void ConsoleWindowTest::optionTicksFollowTheEngine() {
    ConsoleBench b;
    auto* check8 = b.console->findChild<QAction*>(QStringLiteral("check8"));
    auto* check9 = b.console->findChild<QAction*>(QStringLiteral("check9"));
    QVERIFY(check9->isChecked());
    check8->trigger();
    QVERIFY(check8->isChecked());
    QVERIFY(!check9->isChecked());
    QCOMPARE(b.stato.opzioni.limite_presenze(), 2);
    b.dialogs.expect_message(std::string(msg_console::kCheck5Impossibile));
    b.console->findChild<QAction*>(QStringLiteral("Check5"))->trigger();
    b.dialogs.verify();
    QVERIFY(!b.console->findChild<QAction*>(QStringLiteral("Check5"))->isChecked());
}

void ConsoleWindowTest::archiveSearchListsWhatItFinds() {
    ConsoleBench b;
    test::write_file(b.stato.paths.in_programma("Volpe_brughi_book.bin"),
                     test::record_book("QZ1AA", "JN45AB") + test::record_book("QZ2BB", "JN33CD"));
    b.console->findChild<QAction*>(QStringLiteral("Vis_archivio"))->trigger();
    VolpeWindow* archivio = b.app.frm_archivio();
    QVERIFY(archivio->isVisible());
    QCOMPARE(archivio->findChild<QListWidget*>(QStringLiteral("lista_archivio"))->count(), 2);
    QCOMPARE(archivio->findChild<QLineEdit*>(QStringLiteral("tot_in_archivio"))->text(), QStringLiteral("2"));
    b.dialogs.expect_input(std::string(msg_console::kCercaPrompt), std::string("jn33"));
    archivio->findChild<QPushButton*>(QStringLiteral("cerca"))->click();
    b.dialogs.verify();
    auto* trovati = archivio->findChild<QListWidget*>(QStringLiteral("Lista_trovati"));
    QCOMPARE(trovati->count(), 1);
    QCOMPARE(trovati->item(0)->text(), QStringLiteral("QZ2BB       JN33CD"));
    archivio->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QVERIFY(!archivio->isVisible());
    archivio->show();
    archivio->close(); // the close box is "X", never the search
    QVERIFY(!archivio->isVisible());
}

void ConsoleWindowTest::soloClassificaAndBack() {
    ConsoleBench b;
    b.app.mostra(b.console);
    b.c<QRadioButton>(ctl::check::Option1)->click();
    b.c<QPushButton>(ctl::check::Solo_Classifica)->click();
    QVERIFY(!b.console->isVisible());
    VolpeWindow* banda = b.app.frm_cla_banda();
    QVERIFY(banda->isVisible());
    QCOMPARE(banda->findChild<QListWidget*>(QStringLiteral("visualizza_classifica"))->count(), 3);
    QCOMPARE(banda->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(),
             QStringLiteral("1A Stazioni Fisse 144M"));
    banda->findChild<QPushButton*>(QStringLiteral("esci_da_cla"))->click();
    QVERIFY(!banda->isVisible());
    QVERIFY(b.console->isVisible() && b.console->isEnabled());
    QCOMPARE(b.lista()->count(), 3);
}

void ConsoleWindowTest::tornaMenuRefusesWithUnsavedResults() {
    ConsoleBench b;
    b.app.mostra(b.console);
    b.app.nascondi_principale();
    b.console->motore().stato().classifica_da_salvare = true;
    b.dialogs.expect_message(std::string(msg_console::kDeviSalvare));
    b.c<QPushButton>(ctl::check::torna_menu)->click();
    b.dialogs.verify();
    QVERIFY(b.console->isVisible());
    b.console->motore().stato().classifica_da_salvare = false;
    b.console->motore().stato().controllo_in_corso = true;
    b.dialogs.expect_message(std::string(msg_console::kFinisciControllo));
    b.c<QPushButton>(ctl::check::torna_menu)->click();
    b.dialogs.verify();
    QVERIFY(b.console->isVisible());
    b.console->motore().stato().controllo_in_corso = false;
    b.console->motore().stato().classifica_da_salvare = true;
    b.dialogs.expect_message(std::string(msg_console::kDeviSalvare));
    b.console->close(); // the close box refuses in the same way
    b.dialogs.verify();
    QVERIFY(b.console->isVisible());
    b.console->motore().stato().classifica_da_salvare = false;
    b.c<QPushButton>(ctl::check::torna_menu)->click();
    QVERIFY(!b.console->isVisible());
    QVERIFY(b.log()->isVisible());
    QCOMPARE(b.stato.ricarica.check_gia_usato, 1);
}

void ConsoleWindowTest::engineSelectionRunsTheHandlerOnce() {
    ConsoleBench b;
    b.app.mostra(b.console);
    b.c<QRadioButton>(ctl::check::Option1)->click();
    int volte = 0;
    b.console->motore().gestore_lista(ctl::check::listacall_banda, [&] { ++volte; });
    b.console->motore().seleziona(ctl::check::listacall_banda, 1);
    QCOMPARE(volte, 1);
    QCOMPARE(b.lista()->currentRow(), 1);
    b.lista()->setCurrentRow(2); // the operator's click
    QCOMPARE(volte, 2);
    b.console->motore().svuota_classifica(); // emptying is no click
    QCOMPARE(volte, 2);
}

void ConsoleWindowTest::trafficLightTurnsGreenWhenTheScreenSaysSo() {
    QWidget finestra;
    auto* semaforo = new PictureSemaf(&finestra);
    semaforo->setObjectName(QStringLiteral("Picture_semaf"));
    const QPoint centro(semaforo->width() / 2, semaforo->height() / 2);
    QCOMPARE(semaforo->grab().toImage().pixelColor(centro), QColor(255, 0, 0));
    QtScreen schermo(&finestra);
    schermo.background(ctl::check::Picture_semaf, colours::kGreen);
    QCOMPARE(semaforo->grab().toImage().pixelColor(centro), QColor(0, 255, 0));
}

} // namespace volpe

QTEST_MAIN(volpe::ConsoleWindowTest)
#include "console_window_test.moc"
