// The main window's periphery: the exits and the close box, the log viewer reached from the intake, the About
// box, the copies of the error lists and the file-name correction on the intake's panels.
#include "window_bench.h"

#include "app/about_info.h"
#include "app/error_list_copies.h"
#include "app/exit_cleanup.h"
#include "app/log_viewer.h"
#include "app/main_menu.h"
#include "app/ui/volpe_brughi_17_info.h"
#include "common/line_file.h"
#include "contest/transazione.h"
#include "intake/file_name_correction.h"
#include "support/contest_generator.h"
#include "support/edi_builder.h"
#include "support/person_driver.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <utility>
#include <vector>

namespace volpe {

namespace fs = std::filesystem;
using test::WindowBench;

namespace {

// Work files of the program, files of the operator that look like them, and a decoy in the folder the
// program was started from.
struct FileDiUscita {
    explicit FileDiUscita(WindowBench& b) : paths(b.dir.path()) {
        b.stato.cartella_corrente = avvio.path();
        for (const fs::path& f : lavoro())
            test::write_file(f, "work");
        for (const fs::path& f : operatore())
            test::write_file(f, "mine");
    }
    std::vector<fs::path> lavoro() const {
        return {paths.work() / "1A-IQ2XX.ED3", paths.work() / "ordina.tmp"};
    }
    std::vector<fs::path> liste() const {
        return {paths.in_field_day(names::kCallLoggatoNoDoppi), paths.in_field_day(names::kTuttiLocatori)};
    }
    std::vector<fs::path> operatore() const {
        return {avvio / "decoy.ED3", avvio / "decoy.tmp", paths.in_programma("appunti.tmp"),
                paths.da_inserire() / "1A-IQ2XX.ED3"};
    }
    void crea_liste() const {
        for (const fs::path& f : liste())
            test::write_file(f, "list");
    }
    static bool esistono(const std::vector<fs::path>& files) {
        return std::all_of(files.begin(), files.end(), [](const fs::path& f) { return fs::exists(f); });
    }
    static bool nessuno(const std::vector<fs::path>& files) {
        return std::none_of(files.begin(), files.end(), [](const fs::path& f) { return fs::exists(f); });
    }
    test::TempDir avvio;
    ContestPaths paths;
};

// A contest tree with its days and a log waiting in the intake folder.
fs::path prepara(WindowBench& b, const std::string& first_day, const std::string& last_day,
                 const std::string& nome, const std::vector<std::string>& righe) {
    test::make_contest_tree(b.dir.path(), first_day, last_day, "BRUGHIERA");
    test::write_file(b.dir / "Volpe-Brughiera.ini", "");
    const fs::path file = ContestPaths(b.dir.path()).da_inserire() / nome;
    test::write_crlf(file, righe);
    return file;
}

// Starts the program with the default log waiting in the intake folder under `nome` and reads it; the run
// shows one message. Returns the log's path (empty when the program did not start).
fs::path avvia_e_leggi(WindowBench& b, const std::string& nome) {
    const fs::path file = prepara(b, "200726", "200726", nome, test::EdiBuilder().lines());
    if (!b.app.avvia())
        return {};
    b.dialogs.expect_open_file(file.string()).expect_message(test::ScriptedDialogs::kAny);
    if (!b.persona().premi("caricaedi"))
        return {};
    b.dialogs.verify();
    return file;
}

class LauncherFinto : public ProgramLauncher {
public:
    bool start(const fs::path& program) override {
        avviati.push_back(program);
        return true;
    }
    std::vector<fs::path> avviati;
};

QStringList voci(const QListWidget* lista) {
    QStringList out;
    for (int i = 0; i < lista->count(); ++i)
        out << lista->item(i)->text();
    return out;
}

} // namespace

class PeripheryWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void esciAsksAndDeletesOnlyTheWorkFiles();
    void menuExitDeletesTheWorkFolderWithoutAsking();
    void theCloseBoxAsksLikeEsci();
    void everyWayOutRemovesTheJournalSetAside();
    void theViewerShowsTheLastLogAndWalksItsDuplicates();
    void theViewerSaysWhenTheLogHasMoved();
    void theViewerFollowsTheLastLogReadWhenItWasRenamed();
    void theViewerShowsTheClassificationStep6Loaded();
    void aboutBoxTextsAndSystemInformation();
    void errorListCopiesFromTheMenu();
    void aRefusedNameIsCorrectedSavedAndReadAgain();
    void aSavedNameIsNotSavedTwiceButCanBeChangedAgain();
    void escAndEsciCloseTheNamePanels();
    void aRefusedNameLongerThanTheLabelIsCorrectedToo();
};

void PeripheryWindowsTest::esciAsksAndDeletesOnlyTheWorkFiles() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    FileDiUscita f(b);
    f.crea_liste();

    b.dialogs.expect_yes_no_cancel(msg::kVuoiUscire, Answer::No);
    QVERIFY(b.persona().premi("esci"));
    QVERIFY(!b.app.terminato());
    QVERIFY(FileDiUscita::esistono(f.lavoro()) && FileDiUscita::esistono(f.liste()));

    b.dialogs.expect_yes_no_cancel(msg::kVuoiUscire, Answer::Yes);
    QVERIFY(b.persona().premi("esci"));
    QVERIFY(b.app.terminato());
    QVERIFY(FileDiUscita::nessuno(f.lavoro()));
    QVERIFY(FileDiUscita::nessuno(f.liste()));
    QVERIFY(FileDiUscita::esistono(f.operatore()));
}

void PeripheryWindowsTest::menuExitDeletesTheWorkFolderWithoutAsking() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    FileDiUscita f(b);
    f.crea_liste();

    QVERIFY(b.persona().menu("exit"));
    QVERIFY(b.app.terminato());
    QVERIFY(FileDiUscita::nessuno(f.lavoro()));
    QVERIFY(FileDiUscita::esistono(f.liste()));
    QVERIFY(FileDiUscita::esistono(f.operatore()));
}

void PeripheryWindowsTest::theCloseBoxAsksLikeEsci() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    FileDiUscita f(b);

    b.dialogs.expect_yes_no_cancel(msg::kVuoiUscire, Answer::Cancel);
    QVERIFY(!b.log()->close());
    QVERIFY(b.log()->isVisible());
    QVERIFY(FileDiUscita::esistono(f.lavoro()));

    b.dialogs.expect_yes_no_cancel(msg::kVuoiUscire, Answer::Yes);
    QVERIFY(b.log()->close());
    QVERIFY(b.app.terminato());
    QVERIFY(FileDiUscita::nessuno(f.lavoro()));
    QVERIFY(FileDiUscita::esistono(f.operatore()));
}

// Start-up makes a change (the copy of the station list), which sets its journal aside: each way out of the
// program - "E&SCI", the menu's "Exit", the close box, a message that ends the program - removes it, as
// nothing it names is left. (A clean exit once left it in the work folder.)
void PeripheryWindowsTest::everyWayOutRemovesTheJournalSetAside() {
    const std::vector<std::pair<const char*, std::function<void(WindowBench&)>>> uscite = {
        {"E&SCI",
         [](WindowBench& b) {
             b.dialogs.expect_yes_no_cancel(msg::kVuoiUscire, Answer::Yes);
             QVERIFY(b.persona().premi("esci"));
         }},
        {"Exit", [](WindowBench& b) { QVERIFY(b.persona().menu("exit")); }},
        {"close box",
         [](WindowBench& b) {
             b.dialogs.expect_yes_no_cancel(msg::kVuoiUscire, Answer::Yes);
             QVERIFY(b.log()->close());
         }},
        {"a message that ends the program",
         [](WindowBench& b) {
             test::write_file(b.dir / "03_Log_Ita_da_inserire/1A-IQ2XX.edi", "x");
             b.dialogs.expect_message(msg_menu::kDaInserireNonVuota);
             QVERIFY(b.persona().menu("Rinomina_ita"));
         }},
    };
    for (const auto& [nome, esci] : uscite) {
        WindowBench b;
        test::write_file(b.dir / "02_Log_Ita_ricalcolati/a.edi", "x");
        QVERIFY(b.app.avvia());
        const fs::path accantonato = temporary_name(percorso_giornale(ContestPaths(b.dir.path())));
        QVERIFY2(fs::exists(accantonato), nome);
        esci(b);
        QVERIFY2(b.app.terminato(), nome);
        b.dialogs.verify();
        QVERIFY2(!fs::exists(accantonato), nome);
    }
}

void PeripheryWindowsTest::theViewerShowsTheLastLogAndWalksItsDuplicates() {
    test::ContestPlan plan;
    plan.stations = 6;
    plan.qsos_per_log = 12;
    plan.fault_share = 1.0;
    plan.faults = {test::LogFault::DeclaredDuplicate};
    plan.stage = test::LogStage::Ready;
    const test::ContestGenerator contest(plan);
    const test::GeneratedLog& log = contest.logs().front();

    WindowBench b;
    const fs::path file = prepara(b, plan.first_day, plan.last_day, log.file_name, log.lines);
    QVERIFY(b.app.avvia());
    auto* visualizza = b.controllo<QPushButton>("pulsante_Visualizzalog");
    QVERIFY(visualizza->isHidden());

    b.dialogs.expect_open_file(file.string());
    QVERIFY(b.persona().premi("caricaedi"));
    b.dialogs.verify();
    QVERIFY(visualizza->isEnabled());
    QVERIFY(!visualizza->isHidden());

    QVERIFY(b.persona().premi("pulsante_Visualizzalog"));
    VolpeWindow* viewer = b.app.esistente(VolpeApplication::Finestra::MostraLog);
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY(!b.log()->isVisible());
    auto* log1 = viewer->findChild<QListWidget*>("log1");
    auto* doppi = viewer->findChild<QListWidget*>("Listadoppi");
    QCOMPARE(viewer->findChild<QLineEdit*>("Text1")->text(), QString::fromStdString(file.string()));

    const auto righe = read_lines(file);
    QCOMPARE(log1->count(), static_cast<int>(righe.size()));
    QCOMPARE(doppi->count(), 1);
    const std::string call = call_di_voce(testo_volpe(doppi->item(0)->text()));
    QVERIFY(doppi->item(0)->text().startsWith(QStringLiteral("1  ")));
    std::vector<int> con_call;
    for (std::size_t i = 0; i < righe.size(); ++i)
        if (righe[i].find(call) != std::string::npos)
            con_call.push_back(static_cast<int>(i));
    QVERIFY(con_call.size() >= 2);

    // Yes to the first line, No to the second: the walk stops on the second.
    b.dialogs.expect_yes_no(msg::kQsoValido, Answer::Yes).expect_yes_no(msg::kQsoDoppio, Answer::No);
    QVERIFY(b.persona(viewer).seleziona("Listadoppi", 0));
    b.dialogs.verify();
    QCOMPARE(log1->currentRow(), con_call[1]);

    // The row let go with Ctrl: nothing chosen, only the reminder.
    b.dialogs.expect_yes_no(msg::kSelezionaQso, Answer::Yes);
    QVERIFY(b.persona(viewer).seleziona("Listadoppi", 0, Qt::ControlModifier));
    b.dialogs.verify();

    // The close box leaves like "&Exit" and never refuses to close.
    QVERIFY(viewer->close());
    QVERIFY(b.log()->isVisible());
    QVERIFY(b.persona().premi("pulsante_Visualizzalog"));
    QVERIFY(viewer->isVisible());

    // Back to the main window; the viewer stays loaded and shows nothing until asked again.
    QVERIFY(b.persona(viewer).premi("torna_menu"));
    QVERIFY(b.log()->isVisible());
    QVERIFY(!viewer->isVisible());
    QVERIFY(b.persona().premi("pulsante_Visualizzalog"));
    QCOMPARE(b.app.esistente(VolpeApplication::Finestra::MostraLog), viewer);
    QCOMPARE(log1->count(), 0);
    QVERIFY(b.persona(viewer).premi("vedi"));
    QCOMPARE(log1->count(), static_cast<int>(righe.size()));
    QCOMPARE(voci(doppi).size(), 1);
}

void PeripheryWindowsTest::theViewerSaysWhenTheLogHasMoved() {
    WindowBench b;
    const test::EdiBuilder log;
    const fs::path file = prepara(b, "200726", "200726", log.file_name(), log.lines());
    QVERIFY(b.app.avvia());
    b.dialogs.expect_open_file(file.string());
    QVERIFY(b.persona().premi("caricaedi"));
    b.dialogs.verify();

    fs::rename(file, b.dir / "altrove.edi");
    b.dialogs.expect_message(msg::kFileSpostato);
    QVERIFY(b.persona().premi("pulsante_Visualizzalog"));
    b.dialogs.verify();
    VolpeWindow* viewer = b.app.esistente(VolpeApplication::Finestra::MostraLog);
    QCOMPARE(viewer->findChild<QListWidget*>("log1")->count(), 0);
    QCOMPARE(viewer->findChild<QLineEdit*>("Text1")->text(), QStringLiteral("Nome File"));
}

void PeripheryWindowsTest::theViewerFollowsTheLastLogReadWhenItWasRenamed() {
    // The name says 2A, the header 1A: the run renames the log in place and leaves "&Visualizza log" offered.
    WindowBench b;
    const fs::path file = avvia_e_leggi(b, "2A-IQ2XX.edi");
    QVERIFY(!file.empty());
    QVERIFY(!fs::exists(file));
    auto* visualizza = b.controllo<QPushButton>("pulsante_Visualizzalog");
    QVERIFY(visualizza->isEnabled() && !visualizza->isHidden());

    b.dialogs.expect_message(msg::kFileSpostato);
    QVERIFY(b.persona().premi("pulsante_Visualizzalog"));
    b.dialogs.verify();
    VolpeWindow* viewer = b.app.esistente(VolpeApplication::Finestra::MostraLog);
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(viewer->findChild<QListWidget*>("log1")->count(), 0);
}

// A classification loaded in step 6 is what "&Visualizza log" shows next, without the duplicates of the last
// log read; the viewer once went on showing the last intake log.
void PeripheryWindowsTest::theViewerShowsTheClassificationStep6Loaded() {
    WindowBench b;
    const test::EdiBuilder log;
    const fs::path letto = prepara(b, "200726", "200726", log.file_name(), log.lines());
    QVERIFY(b.app.avvia());
    test::PersonDriver principale(b.log());
    b.dialogs.expect_open_file(letto.string());
    QVERIFY(principale.premi("caricaedi"));
    QVERIFY(principale.premi("Marcafile")); // filed
    QVERIFY(b.dialogs.all_consumed());
    const ContestPaths& p = b.stato.paths;
    // The classification as the filing wrote it: its header and the filed station's row.
    const fs::path cla = p.in_field_day(names::kClassifica1A);
    const std::vector<std::string> righe = read_lines(cla);
    QCOMPARE(righe.size(), std::size_t{2});

    QVERIFY(principale.menu("Punteggio_Moltiplicatori"));
    test::PersonDriver passo6 = principale.su(b.app.esistente(VolpeApplication::Finestra::Moltiplicatori));
    b.dialogs.expect_open_file(cla.string(), p.field_day().string());
    QVERIFY(passo6.premi("Carica_class"));
    QVERIFY(passo6.premi("ESCi_moltiplicatori"));
    QVERIFY(b.log()->isVisible());

    QVERIFY(principale.premi("pulsante_Visualizzalog"));
    test::PersonDriver viewer = principale.su(b.app.esistente(VolpeApplication::Finestra::MostraLog));
    QCOMPARE(viewer.testo("Text1"), QString::fromStdString(cla.string()));
    QCOMPARE(viewer.voci("log1"),
             (QStringList{QString::fromLatin1(righe[0].data(), static_cast<int>(righe[0].size())),
                          QString::fromLatin1(righe[1].data(), static_cast<int>(righe[1].size()))}));
    QVERIFY(viewer.voci("Listadoppi").isEmpty());
}

void PeripheryWindowsTest::aboutBoxTextsAndSystemInformation() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    QVERIFY(b.persona().menu("Info"));
    auto* info = qobject_cast<Volpe_brughi_17_info*>(b.app.esistente(VolpeApplication::Finestra::Info));
    QVERIFY(info && info->isVisible());
    QVERIFY(b.log()->isVisible());
    QCOMPARE(info->windowTitle(), QStringLiteral("Informazioni su V.O.L.P.E."));
    QCOMPARE(info->findChild<QLabel*>("lblTitle")->text(), QStringLiteral("V.O.L.P.E."));
    QCOMPARE(info->findChild<QLabel*>("Label_info")->text(),
             QStringLiteral(" V.O.L.P.E. Brughiera VHF - 16 Agosto 2020 -  Ver. 0.3.9"));
    QCOMPARE(info->findChild<QLabel*>("lblVersion")->text(), QStringLiteral("Vers. in uso 0.3.9"));
    QCOMPARE(info->findChild<QLabel*>("lblDescription")->text(), QStringLiteral("Only for manager"));
    QVERIFY(info->findChild<QPlainTextEdit*>()->toPlainText().contains(QStringLiteral("garanzia")));
    QCOMPARE(info->findChild<QPushButton*>("cmdOK")->toolTip(), QStringLiteral("Clikka per chiudere"));

    // "Inf&o" again while open: the same box, its version set again.
    info->findChild<QLabel*>("lblVersion")->clear();
    QVERIFY(b.persona().menu("Info"));
    QCOMPARE(b.app.esistente(VolpeApplication::Finestra::Info), info);
    QCOMPARE(info->findChild<QLabel*>("lblVersion")->text(), QStringLiteral("Vers. in uso 0.3.9"));

    LauncherFinto launcher;
    info->imposta_avviatore(&launcher);
    test::TempDir vuota;
    info->imposta_path(vuota.path().string());
    b.dialogs.expect_message(std::string(about::kNonDisponibile));
    QVERIFY(b.persona(info).premi("cmdSysInfo"));
    b.dialogs.verify();
    QVERIFY(launcher.avviati.empty());

    test::TempDir bin;
    test::write_file(bin / "hardinfo", "#!/bin/sh\n");
    fs::permissions(bin / "hardinfo", fs::perms::owner_all);
    info->imposta_path(bin.path().string());
    QVERIFY(b.persona(info).premi("cmdSysInfo"));
    QCOMPARE(launcher.avviati, std::vector<fs::path>{bin / "hardinfo"});

    QVERIFY(b.persona(info).premi("cmdOK"));
    QVERIFY(!b.app.esistente(VolpeApplication::Finestra::Info));

    // The close box unloads it too, and accepts: an open About box never holds up the end of the program.
    QVERIFY(b.persona().menu("Info"));
    QVERIFY(b.app.esistente(VolpeApplication::Finestra::Info)->close());
    QVERIFY(!b.app.esistente(VolpeApplication::Finestra::Info));
}

void PeripheryWindowsTest::errorListCopiesFromTheMenu() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    const ContestPaths paths(b.dir.path());
    test::write_file(paths.categoria("1A") / "IQ2XX Lista errori.err", "lista\r\n");
    b.dialogs.expect_yes_no_cancel(msg::copia_file_error_domanda(paths), Answer::Yes)
        .expect_message(msg::kOperazioneConclusa);
    QVERIFY(b.persona().menu("Lista_errori_enti"));
    b.dialogs.verify();
    QVERIFY(fs::exists(paths.y_lista_errori("1A") / "IQ2XX Lista errori.err"));
}

void PeripheryWindowsTest::aRefusedNameIsCorrectedSavedAndReadAgain() {
    WindowBench b;
    const test::EdiBuilder log;
    const fs::path file = prepara(b, "200726", "200726", "1A-IQ2XX_p.edi", log.lines());
    QVERIFY(b.app.avvia());
    b.dialogs.expect_open_file(file.string()).expect_message(test::ScriptedDialogs::kAny);
    QVERIFY(b.persona().premi("caricaedi"));
    b.dialogs.verify();
    QVERIFY(!b.controllo("Frame_nomefile")->isHidden());

    QVERIFY(b.persona().premi("categoria_non_conforme"));
    QVERIFY(!b.controllo("Frame_assegnacat")->isHidden());
    auto* box = b.controllo<QLineEdit>("rinomina_file");
    QCOMPARE(box->text(), QStringLiteral("1A-IQ2XX.EDI"));

    // Typed text turns upper case; Enter takes the name and offers "salva file".
    QVERIFY(b.persona().scrivi("rinomina_file", QStringLiteral("2a-iq2xx.ed")));
    QCOMPARE(box->text(), QStringLiteral("2A-IQ2XX.ED"));
    QVERIFY(b.persona().tasto("rinomina_file", Qt::Key_Return));
    QVERIFY(!b.controllo("Frame_ricarica")->isHidden());
    QCOMPARE(b.controllo<QLabel>("file_rinominato")->text(), QStringLiteral("2A-IQ2XX.ED"));
    QVERIFY(b.log()->windowTitle().endsWith(QStringLiteral("   - contest  BRUGHIERA")));

    // The last character typed after Enter counts: the name saved is the one in the box.
    QVERIFY(b.persona().tasto("rinomina_file", Qt::Key_I));
    QVERIFY(b.persona().premi("ok_salva"));
    const fs::path nuovo = file.parent_path() / "2A-IQ2XX.EDI";
    QVERIFY(fs::exists(nuovo));
    QVERIFY(!fs::exists(file));
    const auto righe = read_lines(nuovo);
    QVERIFY(std::find(righe.begin(), righe.end(), "PSect=2A") != righe.end());
    QVERIFY(!b.controllo("ricarica_file")->isHidden());
    QVERIFY(!b.controllo("caricaedi")->isHidden());

    // Read again: the panels close and the intake takes the renamed log.
    b.dialogs.expect_open_file(nuovo.string());
    QVERIFY(b.persona().premi("ricarica_file"));
    b.dialogs.verify();
    for (const char* frame : {"Frame_nomefile", "Frame_assegnacat", "Frame_ricarica"})
        QVERIFY2(b.controllo(frame)->isHidden(), frame);
    QVERIFY(!b.controllo("Marcafile")->isHidden());
    QCOMPARE(b.controllo<QLineEdit>("codicecategoria")->text(), QStringLiteral("2A"));
}

// After a save the refused name is gone: "salva file" waits for another name, and a name typed then renames
// the log just saved.
void PeripheryWindowsTest::aSavedNameIsNotSavedTwiceButCanBeChangedAgain() {
    WindowBench b;
    const fs::path file = avvia_e_leggi(b, "1A-IQ2XX_p.edi");
    QVERIFY(!file.empty());
    QVERIFY(b.persona().premi("categoria_non_conforme"));
    // A name typed and taken with Enter offers "salva file", which saves it.
    const auto salva_come = [&](const QString& nome) {
        return b.persona().scrivi("rinomina_file", nome) &&
               b.persona().tasto("rinomina_file", Qt::Key_Return) && b.controllo("ok_salva")->isEnabled() &&
               b.persona().premi("ok_salva");
    };
    QVERIFY(salva_come(QStringLiteral("2A-IQ2XX.EDI")));
    const fs::path primo = file.parent_path() / "2A-IQ2XX.EDI";
    QVERIFY(fs::exists(primo));
    QVERIFY(!b.controllo("ok_salva")->isEnabled());

    QVERIFY(salva_come(QStringLiteral("1A-IQ2XX.EDI")));
    b.dialogs.verify();
    const fs::path secondo = file.parent_path() / "1A-IQ2XX.EDI";
    QVERIFY(fs::exists(secondo));
    QVERIFY(!fs::exists(primo));
    QVERIFY(!fs::exists(file));
    const auto righe = read_lines(secondo);
    QVERIFY(std::find(righe.begin(), righe.end(), "PSect=1A") != righe.end());
    QVERIFY(!b.controllo("ok_salva")->isEnabled());
}

void PeripheryWindowsTest::escAndEsciCloseTheNamePanels() {
    WindowBench b;
    const test::EdiBuilder log;
    const fs::path file = prepara(b, "200726", "200726", "1A-IQ2XX_p.edi", log.lines());
    QVERIFY(b.app.avvia());
    for (int giro = 0; giro < 2; ++giro) {
        b.dialogs.expect_open_file(file.string()).expect_message(test::ScriptedDialogs::kAny);
        QVERIFY(b.persona().premi("caricaedi"));
        b.dialogs.verify();
        QVERIFY(b.persona().premi("categoria_non_conforme"));
        if (giro == 0)
            QVERIFY(b.persona().tasto("rinomina_file", Qt::Key_Escape));
        else
            QVERIFY(b.persona().clic("Label74"));
        QVERIFY(b.controllo("Frame_nomefile")->isHidden());
        QVERIFY(b.controllo("Frame_assegnacat")->isHidden());
        QVERIFY(fs::exists(file));
    }
}

// The panel's label shows only 35 characters of a refused name; the proposal and the save work on the whole
// name of the file the run refused.
void PeripheryWindowsTest::aRefusedNameLongerThanTheLabelIsCorrectedToo() {
    WindowBench b;
    const std::string lungo = "1A-IQ2XX_portatile_della_brughiera.edi.edi";
    QVERIFY(lungo.size() > 35);
    const fs::path file = avvia_e_leggi(b, lungo);
    QVERIFY(!file.empty());
    QVERIFY(!b.controllo("Frame_nomefile")->isHidden());

    QVERIFY(b.persona().premi("categoria_non_conforme"));
    auto* box = b.controllo<QLineEdit>("rinomina_file");
    QCOMPARE(box->text(), QStringLiteral("1A-IQ2XX_portatile_della_brughiera.edi"));
    QVERIFY(b.persona().scrivi("rinomina_file", QStringLiteral("1A-IQ2XX.EDI")));
    QVERIFY(b.persona().premi("Command1"));
    QVERIFY(b.persona().premi("ok_salva"));
    b.dialogs.verify();
    const fs::path nuovo = file.parent_path() / "1A-IQ2XX.EDI";
    QVERIFY(fs::exists(nuovo));
    QVERIFY(!fs::exists(file));
    QCOMPARE(read_lines(nuovo), test::EdiBuilder().lines());
}

} // namespace volpe

QTEST_MAIN(volpe::PeripheryWindowsTest)
#include "periphery_windows_test.moc"
