// The main window's side of the intake: the boxes show the values of the log read, with their colours, and
// the buttons and menu items follow the outcome of each run.
#include "window_bench.h"

#include "contest/contest_paths.h"
#include "intake/intake_run.h"
#include "intake/log_acceptance.h"
#include "support/edi_builder.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <vector>

namespace volpe {

using test::EdiBuilder;
using test::WindowBench;

namespace {

QString testo(WindowBench& b, const char* nome) {
    auto* e = b.controllo<QLineEdit>(nome);
    return e ? e->text() : QStringLiteral("<missing>");
}

QColor sfondo(WindowBench& b, const char* nome) {
    QWidget* w = b.controllo(nome);
    return w ? w->property("volpe_sfondo").value<QColor>() : QColor();
}

// A program folder with the contest of 26 July 2020 chosen and `log` waiting in the intake folder.
std::filesystem::path prepara(WindowBench& b, const EdiBuilder& log) {
    test::make_contest_tree(b.dir.path(), "200726", "200726", "BRUGHIERA");
    test::write_file(b.dir / "Volpe-Brughiera.ini", "");
    return log.write(ContestPaths(b.dir.path()).da_inserire());
}

// The texts of `caselle` as a person reads them each time a message opens, one after another.
void leggi_a_ogni_messaggio(WindowBench& b, test::PersonDriver& d, std::vector<const char*> caselle,
                            QStringList& letti) {
    b.dialogs.set_on_prompt([&d, &letti, caselle = std::move(caselle)](const test::Shown& p) {
        if (p.kind == test::PromptKind::Message)
            for (const char* nome : caselle)
                letti << d.testo(nome);
    });
}

// The boxes that name the log in hand: its file, its name and its category.
const std::vector<const char*> kCaselleDelLog = {"Nomedelfile", "ultimo_call", "codicecategoria",
                                                 "descrizione", "Banda"};

} // namespace

class MainWindowIntakeTest : public QObject {
    Q_OBJECT
private slots:
    void aValidatedLogIsShownAndOfferedForFiling();
    void aRefusedLogShowsItsFaultInColour();
    void aNewRunWithdrawsTheFilingAtOnce();
    void theAutomaticModesAreCoupled();
    void theCallQuestionOpensOverTheCallOnLightRed();
    void aRefusalOpensOverTheRefusedLogsValues();
    void aLogTakenAwayMeanwhileIsReportedAndTheNextRunReadsOne();
    void theValuesReadAreSeenWholeOnALaptopScreen();
    void theNextLogsMessageOpensOverNothingOfTheLogBefore();
    void theOpenDialogProposesNoLogMovedSince();
    void aLogRefusedForItsNameInTurboShowsNothingOfTheLogBefore();
    void aLogFiledByHandLeavesNoLogOnShow();
};

void MainWindowIntakeTest::aValidatedLogIsShownAndOfferedForFiling() {
    WindowBench b;
    EdiBuilder log;
    const auto file = prepara(b, log);
    QVERIFY(b.app.avvia());
    QVERIFY(b.stato.impostazioni.date_assegnate == 1);

    b.dialogs.expect_open_file(file.string());
    QVERIFY(b.persona().premi("caricaedi"));
    b.dialogs.verify();

    QCOMPARE(testo(b, "Nomedelfile"), QString::fromStdString(file.string()));
    QCOMPARE(testo(b, "ultimo_call"), QStringLiteral("1A-IQ2XX.edi"));
    QCOMPARE(testo(b, "NomeContest"), QStringLiteral("BRUGHIERA"));
    QCOMPARE(testo(b, "datainizio"), QStringLiteral("200726"));
    QCOMPARE(testo(b, "Callusato"), QStringLiteral("IQ2XX"));
    QCOMPARE(testo(b, "locusato"), QStringLiteral("JN45OL"));
    QCOMPARE(testo(b, "codscambiato"), QStringLiteral("MI"));
    QCOMPARE(testo(b, "categoria"), QStringLiteral("1A"));
    QCOMPARE(testo(b, "frequenza"), QStringLiteral("144 MHz"));
    QCOMPARE(testo(b, "club"), QStringLiteral("ARI Milano"));
    QCOMPARE(testo(b, "citta"), QStringLiteral("Milano"));
    QCOMPARE(testo(b, "potenza"), QStringLiteral("100"));
    QCOMPARE(testo(b, "asl"), QStringLiteral("150"));
    QCOMPARE(testo(b, "qsovalidi"), QStringLiteral("3"));
    QCOMPARE(testo(b, "QRB"), QString::number(log.total_km()));
    QCOMPARE(testo(b, "sommaqrb"), QString::number(log.total_km()));
    QCOMPARE(testo(b, "finale"), QString::number(log.total_km()));
    QCOMPARE(testo(b, "differenza"), QStringLiteral("0"));
    QCOMPARE(testo(b, "doppi"), QStringLiteral("0"));
    QCOMPARE(testo(b, "calldx"), QStringLiteral("IK2AAA"));
    QCOMPARE(testo(b, "Banda"), QStringLiteral("144M"));
    QCOMPARE(testo(b, "codicecategoria"), QStringLiteral("1A"));
    QCOMPARE(testo(b, "descrizione"), QStringLiteral(" Stazioni Fisse "));
    QCOMPARE(b.controllo<QComboBox>("newcate")->currentText(), QStringLiteral("1A"));

    QCOMPARE(sfondo(b, "locusato"), QColor(255, 255, 255));
    QCOMPARE(sfondo(b, "finale"), QColor(255, 255, 255));
    QCOMPARE(b.controllo("finale")->property("volpe_testo").value<QColor>(), QColor(0, 128, 0));
    QCOMPARE(sfondo(b, "caricaedi"), QColor(128, 255, 128));

    QVERIFY(!b.controllo("Marcafile")->isHidden());
    QVERIFY(b.voce("Marcatura")->isEnabled());
    QVERIFY(b.controllo("caricaedi")->isHidden());
    QVERIFY(!b.voce("apri")->isEnabled());
    QVERIFY(!b.voce("Info")->isEnabled());
    QVERIFY(b.controllo("Frame_nomefile")->isHidden());
    QVERIFY(b.controllo("inserimento_fallito")->isHidden());
}

void MainWindowIntakeTest::aRefusedLogShowsItsFaultInColour() {
    WindowBench b;
    EdiBuilder log;
    log.header(4, "PCall=IQXX");
    const auto file = prepara(b, log);
    QVERIFY(b.app.avvia());

    b.dialogs.expect_open_file(file.string());
    b.dialogs.expect_message(test::ScriptedDialogs::kAny);
    QVERIFY(b.persona().premi("caricaedi"));
    b.dialogs.verify();

    QCOMPARE(testo(b, "Callusato"), QStringLiteral("IQXX"));
    QCOMPARE(sfondo(b, "Callusato"), QColor(255, 128, 128));
    QVERIFY(b.controllo("Marcafile")->isHidden());
    QVERIFY(!b.voce("Marcatura")->isEnabled());
    QVERIFY(!b.controllo("caricaedi")->isHidden());
    QVERIFY(std::filesystem::exists(file));
}

void MainWindowIntakeTest::aNewRunWithdrawsTheFilingAtOnce() {
    WindowBench b;
    const auto file = prepara(b, EdiBuilder());
    QVERIFY(b.app.avvia());
    b.dialogs.expect_open_file(file.string());
    QVERIFY(b.persona().premi("caricaedi"));
    QVERIFY(!b.controllo("Marcafile")->isHidden());

    // F7 offers the read button again; a new run withdraws the filing as soon as it starts.
    QVERIFY(b.persona().tasto("Marcafile", Qt::Key_F7));
    b.dialogs.expect_open_file(std::nullopt);
    QVERIFY(b.persona().premi("caricaedi"));
    b.dialogs.verify();
    QVERIFY(b.controllo("Marcafile")->isHidden());
    QVERIFY(!b.voce("Marcatura")->isEnabled());
    QVERIFY(!b.controllo("pulsante_Visualizzalog")->isEnabled());
}

void MainWindowIntakeTest::theAutomaticModesAreCoupled() {
    WindowBench b;
    prepara(b, EdiBuilder());
    QVERIFY(b.app.avvia());
    test::PersonDriver d = b.persona();
    QVERIFY(d.spunta("turbo", true));
    QVERIFY(d.spuntato("turbo") && d.spuntato("ins_auto"));
    QVERIFY(d.spunta("turbo", false));
    QVERIFY(!d.spuntato("turbo") && d.spuntato("ins_auto"));
    QVERIFY(d.spunta("turbo", true));
    QVERIFY(d.spunta("ins_auto", false));
    QVERIFY(!d.spuntato("turbo") && !d.spuntato("ins_auto"));
}

void MainWindowIntakeTest::theCallQuestionOpensOverTheCallOnLightRed() {
    WindowBench b;
    EdiBuilder log;
    log.header(4, "PCall=IQXX");
    const auto file = prepara(b, log);
    QVERIFY(b.app.avvia());
    QList<QPair<QString, QColor>> al_prompt;
    b.dialogs.set_prompt_observer([&] { al_prompt.append({testo(b, "Callusato"), sfondo(b, "Callusato")}); });

    b.dialogs.expect_open_file(file.string());
    b.dialogs.expect_message(" ATTENZIONE il call non ha il numero.\r Esci dal programma e correggi il log "
                             "manualmente.\r Inserimento annullato.");
    QVERIFY(b.persona().premi("caricaedi"));
    b.dialogs.verify();

    QCOMPARE(al_prompt.size(), 2);
    QCOMPARE(al_prompt[1].first, QStringLiteral("IQXX"));
    QCOMPARE(al_prompt[1].second, QColor(255, 128, 128));
}

// Two logs in a row, the second refused: its message opens over its own values.
void MainWindowIntakeTest::aRefusalOpensOverTheRefusedLogsValues() {
    WindowBench b;
    const auto primo = prepara(b, EdiBuilder().call("IQ2AA"));
    QVERIFY(b.app.avvia());
    b.dialogs.expect_open_file(primo.string());
    QVERIFY(b.persona().premi("caricaedi"));
    QVERIFY(!b.controllo("Marcafile")->isHidden());
    QVERIFY(b.persona().tasto("Marcafile", Qt::Key_F7));

    const auto secondo = EdiBuilder().call("IQ3BB").locatore("JN55AB").write(
        ContestPaths(b.dir.path()).da_inserire(), "2A-IQ3BB.edi");
    QStringList al_rifiuto;
    b.dialogs.set_prompt_observer([&] {
        al_rifiuto = {testo(b, "Callusato"), testo(b, "locusato"), testo(b, "Nomedelfile"),
                      testo(b, "ultimo_call")};
    });
    b.dialogs.expect_open_file(secondo.string());
    b.dialogs.expect_message(msg_accettazione::nome_e_categoria("1A", "2A"));
    QVERIFY(b.persona().premi("caricaedi"));
    b.dialogs.verify();

    QCOMPARE(al_rifiuto,
             (QStringList{QStringLiteral("IQ3BB"), QStringLiteral("JN55AB"),
                          QString::fromStdString(secondo.string()), QStringLiteral("2A-IQ3BB.edi")}));
    QVERIFY(b.controllo("Marcafile")->isHidden());
}

// The read button is offered while a log waits; the log taken away meanwhile, the run finds none and says so,
// and the next run, with a log back in the folder, offers it.
void MainWindowIntakeTest::aLogTakenAwayMeanwhileIsReportedAndTheNextRunReadsOne() {
    WindowBench b;
    const auto file = prepara(b, EdiBuilder());
    QVERIFY(b.app.avvia());
    std::filesystem::remove(file);
    b.dialogs.expect_message(msg_intake::kCartellaVuota);
    QVERIFY(b.persona().premi("caricaedi"));
    b.dialogs.verify();

    EdiBuilder().write(ContestPaths(b.dir.path()).da_inserire());
    b.dialogs.expect_open_file(file.string());
    QVERIFY(b.persona().premi("caricaedi"));
    b.dialogs.verify();
}

// On a laptop screen the main window opens large enough for the values of a log read (the contest's name, its
// days, the log's name, call, locator, the category's description and the like) to be seen whole, and within
// the screen.
void MainWindowIntakeTest::theValuesReadAreSeenWholeOnALaptopScreen() {
    WindowBench b;
    EdiBuilder log;
    const auto file = prepara(b, log);
    QVERIFY(b.app.avvia());
    const QRect schermo = b.log()->screen()->availableGeometry();
    QCOMPARE(schermo.size(), QSize(1366, 768));
    QVERIFY(schermo.contains(b.log()->frameGeometry()));
    b.dialogs.expect_open_file(file.string());
    test::PersonDriver p = b.persona();
    QVERIFY(p.premi("caricaedi"));
    b.dialogs.verify();
    QCOMPARE(p.testo("NomeContest"), QStringLiteral("BRUGHIERA"));
    for (const char* nome :
         {"NomeContest",  "datainizio",      "Datafine",   "ultimo_call", "Callusato", "locusato",
          "codscambiato", "categoria",       "frequenza",  "club",        "citta",     "potenza",
          "asl",          "qsovalidi",       "QRB",        "sommaqrb",    "finale",    "calldx",
          "Banda",        "codicecategoria", "descrizione"})
        QVERIFY2(p.testo_intero(nome),
                 qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(nome), p.testo(nome))));
}

// Automatic filing keeps the values of the log filed on show; the next log taken empties them, so its
// refusal does not open beside the score, the declared points and the category of the log before.
void MainWindowIntakeTest::theNextLogsMessageOpensOverNothingOfTheLogBefore() {
    WindowBench b;
    const auto primo = prepara(b, EdiBuilder().call("IQ2AA"));
    const auto secondo =
        EdiBuilder().call("IQ3BB").provincia("ZZ").write(ContestPaths(b.dir.path()).da_inserire());
    QVERIFY(b.app.avvia());
    test::PersonDriver d = b.persona();
    QVERIFY(d.spunta("ins_auto", true));
    b.dialogs.expect_open_file(primo.string());
    QVERIFY(d.premi("caricaedi"));
    b.dialogs.verify();
    QVERIFY(!std::filesystem::exists(primo));
    const std::vector<const char*> kCaselle = {"sommaqrb", "finale", "QRB_X1", "Lbl_cat", "qrbkm"};
    for (const char* nome : kCaselle)
        QVERIFY2(!d.testo(nome).isEmpty(), nome);

    QStringList al_messaggio;
    leggi_a_ogni_messaggio(b, d, kCaselle, al_messaggio);
    b.dialogs.expect_open_file(secondo.string());
    b.dialogs.expect_message(test::ScriptedDialogs::kAny);
    QVERIFY(d.premi("caricaedi"));
    b.dialogs.verify();
    QCOMPARE(al_messaggio, (QStringList{QString(), QString(), QString(), QString(), QString()}));
}

// The open dialog proposes the log of the previous run only while that log still lies in the intake folder:
// a log moved into a reject folder is not proposed ("File non trovato"), a refused log left in place is.
void MainWindowIntakeTest::theOpenDialogProposesNoLogMovedSince() {
    WindowBench b;
    EdiBuilder salto;
    salto.mutate([](std::vector<std::string>& righe) {
        // The second QSO sent number 5: a gap in the serial numbers, and the log is moved.
        for (std::string& r : righe)
            if (const auto k = r.find(";59;002;"); k != std::string::npos)
                r.replace(k, 8, ";59;005;");
    });
    const auto spostato = prepara(b, salto);
    const ContestPaths paths(b.dir.path());
    const auto intatto =
        EdiBuilder().call("IQ4CC").header(4, "PCall=IQCC").write(paths.da_inserire(), "1A-IQ4CC.edi");
    QVERIFY(b.app.avvia());
    test::PersonDriver d = b.persona();

    b.dialogs.expect_open_file(spostato.string());
    for (int k = 0; k < 3; ++k)
        b.dialogs.expect_message(test::ScriptedDialogs::kAny);
    QVERIFY(d.premi("caricaedi"));
    b.dialogs.verify();
    QVERIFY(!std::filesystem::exists(spostato));

    b.dialogs.expect_open_file(intatto.string());
    b.dialogs.expect_message(test::ScriptedDialogs::kAny);
    QVERIFY(d.premi("caricaedi"));
    b.dialogs.verify();
    QVERIFY(std::filesystem::exists(intatto));

    b.dialogs.expect_open_file(std::nullopt);
    QVERIFY(d.premi("caricaedi"));
    b.dialogs.verify();

    std::vector<std::string> proposti;
    for (const test::Shown& p : b.dialogs.shown())
        if (p.kind == test::PromptKind::OpenFile)
            proposti.push_back(p.proposed);
    QCOMPARE(proposti, (std::vector<std::string>{"", "", intatto.string()}));
}

// In turbo mode a log is filed and the next one refused for its file name: the boxes that name the log show
// nothing of the log filed before, at the refusal's message and after it. "Log" and "Codice" once kept
// showing 1A-I2MYJ.edi and 1A beside the panel of the refused name.
void MainWindowIntakeTest::aLogRefusedForItsNameInTurboShowsNothingOfTheLogBefore() {
    WindowBench b;
    const ContestPaths paths(b.dir.path());
    const auto primo = prepara(b, EdiBuilder().call("I2MYJ"));
    QCOMPARE(QString::fromStdString(primo.filename().string()), QStringLiteral("1A-I2MYJ.edi"));
    const auto secondo = EdiBuilder().call("IQ3BB").write(paths.da_inserire(), "1A-IQ3BB_2.edi");
    QVERIFY(b.app.avvia());
    test::PersonDriver d = b.persona();
    QVERIFY(d.spunta("turbo", true));

    QStringList al_messaggio;
    leggi_a_ogni_messaggio(b, d, kCaselleDelLog, al_messaggio);
    b.dialogs.expect_open_file(primo.string());
    b.dialogs.expect_open_file(secondo.string());
    b.dialogs.expect_message(test::ScriptedDialogs::kAny);
    QVERIFY(d.premi("caricaedi"));
    b.dialogs.verify();
    QVERIFY(!std::filesystem::exists(primo));
    QVERIFY(std::filesystem::exists(secondo));

    QCOMPARE(al_messaggio, QStringList(kCaselleDelLog.size(), QString()));
    for (const char* nome : kCaselleDelLog)
        QVERIFY2(d.testo(nome).isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(nome, d.testo(nome))));
    QCOMPARE(d.testo("nome_file_scelto"), QStringLiteral("1A-IQ3BB_2.edi"));
}

// A log filed with "Inserisci File" leaves no log in hand: the boxes that named it are emptied with its
// values.
void MainWindowIntakeTest::aLogFiledByHandLeavesNoLogOnShow() {
    WindowBench b;
    const auto file = prepara(b, EdiBuilder().call("I2MYJ"));
    QVERIFY(b.app.avvia());
    test::PersonDriver d = b.persona();
    b.dialogs.expect_open_file(file.string());
    QVERIFY(d.premi("caricaedi"));
    QCOMPARE(d.testo("ultimo_call"), QStringLiteral("1A-I2MYJ.edi"));
    QCOMPARE(d.testo("codicecategoria"), QStringLiteral("1A"));
    QVERIFY(d.premi("Marcafile"));
    b.dialogs.verify();
    QVERIFY(!std::filesystem::exists(file));
    for (const char* nome : kCaselleDelLog)
        QVERIFY2(d.testo(nome).isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(nome, d.testo(nome))));
    QVERIFY(!b.controllo("Inserimento_OK")->isHidden());
}

} // namespace volpe

QTEST_MAIN(volpe::MainWindowIntakeTest)
#include "main_window_intake_test.moc"
