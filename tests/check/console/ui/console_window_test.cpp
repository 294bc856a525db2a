// The check console window offscreen: opened by step 5, both loads, option ticks, the archive search, the
// band window and back, the exit's refusals, and a selection made by the engine running its handler once.
#include "app/ui/window_bench.h"
#include "check/console/ui/picture_semaf.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "check/run/station_messages.h"
#include "check/run/turno_stadi.h"
#include "common/ui/qt_dialogs.h"
#include "common/ui/qt_screen.h"
#include "contest/classification_file.h"
#include "support/book_writer.h"
#include "support/box_as_read.h"
#include "support/fail_on_critical.h"
#include "support/person_driver.h"
#include "support/station_row.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace volpe {

using test::WindowBench;

namespace {

std::string riga(std::string_view call, std::string_view finale) {
    return test::RigaStazione(call).locatore("JN45AB").finale_dopo_segno(finale);
}

// A classification of two stations written before start-up, with the station list that holds them, so that
// step 5 is offered; the person-like driver on the console.
struct ConsoleBench : WindowBench {
    ConsoleBench() {
        test::write_crlf(stato.paths.in_field_day("Ita_partecipanti.ita"),
                         {"QZ1AA       JN45AB 1A  144", "QZ1BB       JN45AB 1A  144"});
        test::write_crlf(*percorso_classifica(stato.paths, "1A"),
                         {std::string(intestazione_cla), riga("QZ1AA", "500"), riga("QZ1BB", "700")});
        QVERIFY(app.avvia());
        stato.impostazioni.nome_contest_scelto = "BRUGHIERA";
        stato.impostazioni.anno_contest = "2024";
        stato.impostazioni.data_inizio_contest = "240601";
        stato.impostazioni.data_fine_contest = "240602";
        console = qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
        d = std::make_unique<test::PersonDriver>(console);
    }
    // Step 5 of the main window's menu, as the operator opens it.
    void passo_5() { QVERIFY(test::PersonDriver(log()).menu("controlla_locatori")); }
    template <class W = QWidget> W* c(std::string_view nome) {
        return console->findChild<W*>(QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    }
    QListWidget* lista() { return c<QListWidget>(ctl::check::listacall_banda); }
    // A call book of two records, and the archive window opened on it from the console's menu.
    VolpeWindow* apri_archivio() {
        test::write_file(stato.paths.in_programma("Volpe_brughi_book.bin"),
                         test::record_book("QZ1AA", "JN45AB") + test::record_book("QZ2BB", "JN33CD"));
        app.mostra(console);
        if (!d->menu("Vis_archivio"))
            return nullptr;
        return app.frm_archivio();
    }
    Volpe_brughi_01_Check* console = nullptr;
    std::unique_ptr<test::PersonDriver> d;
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
    void thePresenceTicksShowTheLimitInEffect_data();
    void thePresenceTicksShowTheLimitInEffect();
    void theCheckBoxesBreakOnlyWherePhrasesEnd_data();
    void theCheckBoxesBreakOnlyWherePhrasesEnd();
    void archiveSearchListsWhatItFinds();
    void theArchiveOpensWholeOnTheLaptopScreen_data();
    void theArchiveOpensWholeOnTheLaptopScreen();
    void theArchiveMenuReadsClosedHoweverTheWindowCloses_data();
    void theArchiveMenuReadsClosedHoweverTheWindowCloses();
    void soloClassificaAndBack();
    void tornaMenuRefusesWithUnsavedResults();
    void engineSelectionRunsTheHandlerOnce();
    void trafficLightTurnsGreenWhenTheScreenSaysSo();
    void aCallThatDoesNotFitTheControlIsReported();
    void buttonsCarryTheirCaptionsAndTheVerdictIsNoButton();
    void everyButtonAndMenuItemHasItsHandler();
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
    // Step 5 is offered since a classification exists.
    b.passo_5();
    QVERIFY(b.console->isVisible());
    QVERIFY(!b.log()->isVisible());
    QVERIFY(b.console->windowTitle().startsWith(QStringLiteral("V O L P E  VHF - by Zefiro  versione ")));
    QVERIFY(b.console->windowTitle().endsWith(QStringLiteral("BRUGHIERA  2024")));
    QVERIFY(b.c(ctl::check::Frame1)->isVisible());
}

void ConsoleWindowTest::bothLoadsFillTheListAndTheCount() {
    ConsoleBench b;
    b.app.mostra(b.console);
    QVERIFY(b.d->premi(ctl::check::Option1));
    QCOMPARE(b.d->voci(ctl::check::listacall_banda).size(), 3);
    QCOMPARE(b.d->testo(ctl::check::n_cla), QStringLiteral("2"));
    QVERIFY(b.lista()->item(2)->text().endsWith(QStringLiteral("   2")));
    QVERIFY(!b.c(ctl::check::Frame1)->isVisible());
    QVERIFY(b.c(ctl::check::ordina)->isVisible());

    b.dialogs.expect_open_file(percorso_classifica(b.stato.paths, "1A")->string());
    QVERIFY(b.d->premi(ctl::check::elenco));
    QVERIFY(b.d->premi(ctl::check::primo_carico));
    b.dialogs.verify();
    QCOMPARE(b.d->voci(ctl::check::listacall_banda).size(), 3);
    QCOMPARE(b.d->testo(ctl::check::n_cla), QStringLiteral("2"));
    QVERIFY(b.console->windowTitle().endsWith(QStringLiteral("categoria : 1A")));
}

void ConsoleWindowTest::stepFiveReloadWarningEmptiesWhatTheEngineHolds() {
    ConsoleBench b;
    b.app.mostra(b.console);
    QVERIFY(b.d->premi(ctl::check::Option1));
    QCOMPARE(b.console->motore().classifica().righe().size(), std::size_t{3});
    QVERIFY(b.d->premi(ctl::check::torna_menu));
    b.stato.ricarica.log_inserito = 1; // a log is filed
    b.dialogs.expect_message(b.dialogs.kAny);
    b.passo_5();
    b.dialogs.verify();
    QCOMPARE(b.lista()->count(), 0);
    QVERIFY(b.console->motore().classifica().righe().empty());
    QCOMPARE(b.stato.ricarica.classifica_da_ricaricare, 1);
}

void ConsoleWindowTest::optionTicksFollowTheEngine() {
    ConsoleBench b;
    b.app.mostra(b.console);
    auto* check8 = b.console->findChild<QAction*>(QStringLiteral("check8"));
    auto* check9 = b.console->findChild<QAction*>(QStringLiteral("check9"));
    QVERIFY(check9->isChecked());
    QVERIFY(b.d->menu("check8"));
    QVERIFY(check8->isChecked());
    QVERIFY(!check9->isChecked());
    QCOMPARE(b.console->motore().opzioni().limite_presenze(), 2);
    b.dialogs.expect_message(std::string(msg_console::kCheck5Impossibile));
    QVERIFY(b.d->menu("Check5"));
    b.dialogs.verify();
    QVERIFY(!b.console->findChild<QAction*>(QStringLiteral("Check5"))->isChecked());
}

// The presence items of "Opzioni di controllo", clicked as a person clicks them in any order: after every
// click exactly one of them is ticked, the one whose limit the unique-call check uses (once "9", "8", "7"
// left only "ZERO presenze" ticked while the check used limit 2).
void ConsoleWindowTest::thePresenceTicksShowTheLimitInEffect_data() {
    QTest::addColumn<QStringList>("clic");
    QTest::newRow("9, 8, 7") << QStringList{"check9", "check8", "check7"};
    QTest::newRow("8, 7, 7") << QStringList{"check8", "check7", "check7"};
    QTest::newRow("10, 10, 9") << QStringList{"check10", "check10", "check9"};
    QTest::newRow("7, 10, 8, 8") << QStringList{"check7", "check10", "check8", "check8"};
}

void ConsoleWindowTest::thePresenceTicksShowTheLimitInEffect() {
    QFETCH(QStringList, clic);
    ConsoleBench b;
    b.app.mostra(b.console);
    const std::string voci[] = {"check7", "check8", "check9", "check10"};
    for (const QString& voce : clic) {
        QVERIFY(b.d->menu(voce.toStdString()));
        QStringList spuntate;
        for (const std::string& v : voci)
            if (b.d->spuntato(v))
                spuntate << QString::fromStdString(v);
        const int limite = b.console->motore().opzioni().limite_presenze();
        QCOMPARE(spuntate, QStringList{QString::fromStdString(voci[limite - 1])});
    }
}

// The drop question and the messages of a stage button that cannot act, in their boxes on the laptop screen,
// with the longest call and the most rows they name: every line drawn as the program wrote it, none broken
// by the box in the middle of a phrase (the drop question's second line once broke before "cancellati"),
// and the words as they stand.
void ConsoleWindowTest::theCheckBoxesBreakOnlyWherePhrasesEnd_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("domanda");
    const auto riga = [](const char* nome, const std::string& testo, bool domanda) {
        QTest::newRow(nome) << QString::fromLatin1(testo.data(), static_cast<qsizetype>(testo.size()))
                            << domanda;
    };
    riga("drop question",
         std::string(msg_stazione::kAbbandonaControllo1) + "IK0ABC/IS0AB" +
             std::string(msg_stazione::kAbbandonaControllo2),
         true);
    riga("rows of another stage",
         *pulsante_fermo(StadioCatena::rapporto, StatoCatena{.dubbi = 12, .orari = 15}), false);
    riga("the stage's own rows",
         *pulsante_fermo(StadioCatena::unici, StatoCatena{.unici = 12, .not_in_log = 15}), false);
}

void ConsoleWindowTest::theCheckBoxesBreakOnlyWherePhrasesEnd() {
    QFETCH(QString, testo);
    QFETCH(bool, domanda);
    ConsoleBench b;
    b.app.mostra(b.console);
    QtDialogs dialogs(b.console);
    const std::string byte = testo.toLatin1().toStdString();
    const test::BoxAsRead box = test::read_box(
        [&] {
            if (domanda)
                dialogs.show(MessageBox{byte, std::string(msg_stazione::kAbbandonaControlloTitolo),
                                        Buttons::YesNo, Icon::Question, 2});
            else
                dialogs.message(byte);
        },
        domanda ? QMessageBox::No : QMessageBox::Ok);
    QVERIFY(box.aperto);
    QCOMPARE(box.testo, QtDialogs::to_display(byte));
    QVERIFY(box.intero);
    QVERIFY(box.righe_intere);
}

void ConsoleWindowTest::archiveSearchListsWhatItFinds() {
    ConsoleBench b;
    VolpeWindow* archivio = b.apri_archivio();
    QVERIFY(archivio);
    QVERIFY(archivio->isVisible());
    test::PersonDriver a = b.d->su(archivio);
    QCOMPARE(a.voci("lista_archivio").size(), 2);
    QCOMPARE(a.testo("tot_in_archivio"), QStringLiteral("2"));
    b.dialogs.expect_input(std::string(msg_console::kCercaPrompt), std::string("jn33"));
    QVERIFY(a.premi("cerca"));
    b.dialogs.verify();
    QCOMPARE(a.voci("Lista_trovati"), QStringList{QStringLiteral("QZ2BB       JN33CD")});
    QVERIFY(a.premi("Command1"));
    QVERIFY(!archivio->isVisible());
    // The menu bar's own item opens it again, with its rows; the close box is "X", never the search.
    QVERIFY(b.d->menu("espandi_archivio"));
    QVERIFY(archivio->isVisible());
    QCOMPARE(a.voci("lista_archivio").size(), 2);
    archivio->close();
    QVERIFY(!archivio->isVisible());
}

// Wherever the operator left the archive window (or the desktop put it), it opens again whole on the laptop
// screen, the frame a desktop draws round it counted: its lists, "cerca" and "X" within reach. A place
// inside the screen is kept.
void ConsoleWindowTest::theArchiveOpensWholeOnTheLaptopScreen_data() {
    QTest::addColumn<bool>("spostata");
    QTest::addColumn<QPoint>("lasciata");
    QTest::newRow("first showing") << false << QPoint();
    QTest::newRow("left low, its bottom past 768") << true << QPoint(400, 600);
    QTest::newRow("left in the bottom right corner") << true << QPoint(1200, 700);
    QTest::newRow("left above and to the left") << true << QPoint(-300, -200);
    QTest::newRow("left inside") << true << QPoint(100, 100);
}

void ConsoleWindowTest::theArchiveOpensWholeOnTheLaptopScreen() {
    QFETCH(bool, spostata);
    QFETCH(QPoint, lasciata);
    ConsoleBench b;
    VolpeWindow* archivio = b.apri_archivio();
    QVERIFY(archivio);
    test::PersonDriver a = b.d->su(archivio);
    if (spostata) {
        archivio->move(lasciata); // dragged there by its title bar, then closed from the console's menu
        QVERIFY(b.d->menu("chiudi_archivio"));
        QVERIFY(!archivio->isVisible());
        QVERIFY(b.d->menu("Vis_archivio"));
    }
    QVERIFY(archivio->isVisible());
    const QRect area = archivio->screen()->availableGeometry();
    QCOMPARE(area, QRect(0, 0, 1366, 768));
    const QSize con_cornice = archivio->frameGeometry() == archivio->geometry()
                                  ? archivio->size().grownBy(kCorniceAttesa)
                                  : archivio->frameGeometry().size();
    QVERIFY2(area.contains(QRect(archivio->pos(), con_cornice)),
             qPrintable(QStringLiteral("the archive stands at %1,%2").arg(archivio->x()).arg(archivio->y())));
    if (spostata && area.contains(QRect(lasciata, con_cornice)))
        QCOMPARE(archivio->pos(), lasciata);
    QCOMPARE(a.fuori_vista(), QStringList());
    QCOMPARE(a.voci("lista_archivio").size(), 2);
    b.dialogs.expect_input(std::string(msg_console::kCercaPrompt), std::string("jn45"));
    QVERIFY(a.premi("cerca"));
    b.dialogs.verify();
    QCOMPARE(a.voci("Lista_trovati"), QStringList{QStringLiteral("QZ1AA       JN45AB")});
    QVERIFY(a.premi("Command1"));
    QVERIFY(!archivio->isVisible());
}

// The archive opened from the menu bar's "Visualizza Archivio" item, which then reads "Chiudi archivio", and
// closed with that item, with its "X" or with its window's close box: however it closes, the item reads
// "Visualizza archivio" again, "Visualizza Archivio Call" is offered and "Chiudi archivio Call" is not, and
// the item opens it again. Once the "X" and the close box left the menu offering to close a window already
// closed.
void ConsoleWindowTest::theArchiveMenuReadsClosedHoweverTheWindowCloses_data() {
    QTest::addColumn<QString>("come");
    for (const char* come : {"menu item", "X", "close box"})
        QTest::newRow(come) << QString::fromLatin1(come);
}

void ConsoleWindowTest::theArchiveMenuReadsClosedHoweverTheWindowCloses() {
    QFETCH(QString, come);
    ConsoleBench b;
    test::write_file(b.stato.paths.in_programma("Volpe_brughi_book.bin"),
                     test::record_book("QZ1AA", "JN45AB") + test::record_book("QZ2BB", "JN33CD"));
    b.app.mostra(b.console);
    test::PersonDriver& d = *b.d;
    QCOMPARE(d.testo_voce(ctl::check::espandi_archivio), QStringLiteral("Visualizza Archivio"));
    QVERIFY(d.menu(ctl::check::espandi_archivio));
    VolpeWindow* archivio = b.app.frm_archivio();
    QVERIFY(archivio->isVisible());
    QCOMPARE(d.testo_voce(ctl::check::espandi_archivio), QStringLiteral("Chiudi archivio"));
    QVERIFY(d.voce_raggiungibile(ctl::check::chiudi_archivio));
    QVERIFY(!d.voce_raggiungibile(ctl::check::Vis_archivio));

    if (come == QStringLiteral("menu item"))
        QVERIFY(d.menu(ctl::check::espandi_archivio));
    else if (come == QStringLiteral("X"))
        QVERIFY(d.su(archivio).premi(ctl::archivio::Command1));
    else
        archivio->close();
    QVERIFY(!archivio->isVisible());
    QCOMPARE(d.testo_voce(ctl::check::espandi_archivio), QStringLiteral("Visualizza archivio"));
    QVERIFY(d.voce_raggiungibile(ctl::check::Vis_archivio));
    QVERIFY(!d.voce_raggiungibile(ctl::check::chiudi_archivio));

    QVERIFY(d.menu(ctl::check::espandi_archivio));
    QVERIFY(archivio->isVisible());
    QCOMPARE(d.testo_voce(ctl::check::espandi_archivio), QStringLiteral("Chiudi archivio"));
}

void ConsoleWindowTest::soloClassificaAndBack() {
    ConsoleBench b;
    b.app.mostra(b.console);
    QVERIFY(b.d->premi(ctl::check::Option1));
    QVERIFY(b.d->premi(ctl::check::Solo_Classifica));
    QVERIFY(!b.console->isVisible());
    VolpeWindow* banda = b.app.frm_cla_banda();
    QVERIFY(banda->isVisible());
    test::PersonDriver db = b.d->su(banda);
    QCOMPARE(db.voci("visualizza_classifica").size(), 3);
    QCOMPARE(db.testo("Text1"), QStringLiteral("1A Stazioni Fisse 144M"));
    QVERIFY(db.premi("esci_da_cla"));
    QVERIFY(!banda->isVisible());
    QVERIFY(b.console->isVisible() && b.console->isEnabled());
    QCOMPARE(b.lista()->count(), 3);
}

void ConsoleWindowTest::tornaMenuRefusesWithUnsavedResults() {
    ConsoleBench b;
    b.app.mostra(b.console);
    b.app.nascondi_principale();
    b.console->motore().classifica().segna_da_salvare();
    b.dialogs.expect_message(std::string(msg_console::kDeviSalvare));
    QVERIFY(b.d->premi(ctl::check::torna_menu));
    b.dialogs.verify();
    QVERIFY(b.console->isVisible());
    b.console->motore().classifica().segna_salvata();
    b.console->stazione().run().stazione.prendi(test::riga_da_prendere("QZ1AA", "JN45AA"), {});
    // A check in progress: the exit first asks whether to drop it; No keeps the console and the check.
    b.dialogs.expect_yes_no(std::string(msg_stazione::kAbbandonaControllo1) + "QZ1AA" +
                                std::string(msg_stazione::kAbbandonaControllo2),
                            Answer::No);
    QVERIFY(b.d->premi(ctl::check::torna_menu));
    b.dialogs.verify();
    QVERIFY(b.console->isVisible());
    QVERIFY(b.console->motore().in_esame().in_corso());
    b.console->stazione().run().stazione.chiudi();
    b.console->motore().classifica().segna_da_salvare();
    b.dialogs.expect_message(std::string(msg_console::kDeviSalvare));
    b.console->close(); // the close box refuses in the same way
    b.dialogs.verify();
    QVERIFY(b.console->isVisible());
    b.console->motore().classifica().segna_salvata();
    QVERIFY(b.d->premi(ctl::check::torna_menu));
    QVERIFY(!b.console->isVisible());
    QVERIFY(b.log()->isVisible());
    QCOMPARE(b.stato.ricarica.check_gia_usato, 1);
}

void ConsoleWindowTest::engineSelectionRunsTheHandlerOnce() {
    // The row's handler asks whether to start the station's check, once per run: a second run would ask a
    // question the script does not expect. "No" leaves the station unchecked.
    ConsoleBench b;
    b.app.mostra(b.console);
    QVERIFY(b.d->premi(ctl::check::Option1));
    // The row stands chosen while its question is open; "No" takes no station, so no row stays chosen.
    int scelta_alla_domanda = -2;
    b.dialogs.set_on_prompt([&](const test::Shown&) { scelta_alla_domanda = b.lista()->currentRow(); });
    b.dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio("QZ1AA"), Answer::No);
    b.console->motore().comandi().seleziona(ctl::check::listacall_banda, 1);
    b.dialogs.verify();
    QCOMPARE(scelta_alla_domanda, 1);
    QCOMPARE(b.lista()->currentRow(), -1);
    b.dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio("QZ1BB"), Answer::No);
    QVERIFY(b.d->seleziona(ctl::check::listacall_banda, 2)); // the operator's click
    b.dialogs.verify();
    QCOMPARE(scelta_alla_domanda, 2);
    b.console->motore().svuota_classifica(); // emptying is no click: nothing is asked
    b.dialogs.verify();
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

// Each button shows its own caption (never its control name); the locator verdict is an indicator, not a
// button to press.
void ConsoleWindowTest::buttonsCarryTheirCaptionsAndTheVerdictIsNoButton() {
    ConsoleBench b;
    const std::pair<std::string_view, QString> captions[] = {
        {ctl::check::database, QStringLiteral("DB e log esteri ")},
        {ctl::check::vedi_locator, QStringLiteral("Visualizza sulla mappa il locatore : ")},
        {ctl::check::vis_log, QStringLiteral("visualizza log")},
        {ctl::check::conf_err_time, QStringLiteral("conf.  error Time a :")},
        {ctl::check::conf_err_RST, QStringLiteral("conf. error RST a:")},
        {ctl::check::conf_err_PRO, QStringLiteral("conferma errore PROVINCIA a:")},
        {ctl::check::convalida_qso_time, QStringLiteral("convalida il qso")},
        {ctl::check::convalida_qso_prov, QStringLiteral("convalida qso")},
        {ctl::check::cerca_qso2, QStringLiteral("cerca qso 2")},
        {ctl::check::no_errore, QStringLiteral("NO error")},
        {ctl::check::log_call, QStringLiteral("Visualizza Log")},
    };
    for (const auto& [nome, caption] : captions)
        QCOMPARE(b.c<QPushButton>(nome)->text(), caption);
    auto* verdetto = b.c<QPushButton>(ctl::check::infoloc);
    QVERIFY(verdetto->isFlat());
    QCOMPARE(verdetto->focusPolicy(), Qt::NoFocus);
}

// The window knows no handler: each button, tick box, option button and menu item goes by its name to the
// handler the console or an engine of its chain registered. One with none would do nothing when pressed; only
// the two buttons that show the unique-call stage's message and probable call, and the menu item that stays
// disabled, act on nothing.
void ConsoleWindowTest::everyButtonAndMenuItemHasItsHandler() {
    ConsoleBench b;
    const QStringList nessun_gestore = {QStringLiteral("messaggio_unici"),
                                        QStringLiteral("Prob_call_corretto"),
                                        QStringLiteral("Visualizza_pulsante_aggiorna")};
    QStringList senza;
    const auto verifica = [&](const QString& nome) {
        if (!nome.isEmpty() && !nome.startsWith(QStringLiteral("qt_")) && !nessun_gestore.contains(nome) &&
            !b.console->motore().comandi().gestito(testo_volpe(nome)))
            senza << nome;
    };
    for (QAbstractButton* p : b.console->findChildren<QAbstractButton*>())
        verifica(p->objectName());
    for (QAction* a : b.console->findChildren<QAction*>())
        if (a->menu() == nullptr && !a->isSeparator())
            verifica(a->objectName());
    QVERIFY2(senza.isEmpty(), qPrintable(senza.join(QStringLiteral(", "))));
}

// The screen adapter refuses a change a control cannot take, as it refuses a name the window lacks: each is
// reported (a test failure, an assertion in debug builds) and changes nothing.
void ConsoleWindowTest::aCallThatDoesNotFitTheControlIsReported() {
#ifndef QT_NO_DEBUG
    QSKIP("the report is an assertion in debug builds");
#else
    ConsoleBench b;
    QStringList critici;
    test::FailOnCritical raccogli([&](const QString& m) { critici << m; });
    QtScreen schermo(b.console);
    schermo.progress(ctl::check::n_cla, 5);                         // a label has no progress
    schermo.list_add(ctl::check::elenco, "QZ1AA");                  // a button has no items
    schermo.text(ctl::check::listacall_banda, "QZ1AA");             // a list has no text of its own
    schermo.checked(ctl::check::n_cla, true);                       // a label has no tick
    schermo.background(ctl::check::no_control_time, colours::kRed); // a menu item has no colour
    QCOMPARE(critici.size(), 5);
    QVERIFY(critici[0].contains(QStringLiteral("n_cla")));
    QCOMPARE(b.c<QListWidget>(ctl::check::elenco), nullptr);
    // A call that fits its control is no fault.
    schermo.text(ctl::check::n_cla, "7");
    QCOMPARE(critici.size(), 5);
#endif
}

} // namespace volpe

QTEST_MAIN(volpe::ConsoleWindowTest)
#include "console_window_test.moc"
