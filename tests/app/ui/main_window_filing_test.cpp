// Filing from the main window: the keys of "Leggi file .EDI" and "Inserisci File", automatic filing and the
// turbo loop over the logs of the intake folder, and the check console's category colours after a filing.
#include "window_bench.h"

#include "common/fs_util.h"
#include "contest/category_colours.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "support/edi_builder.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace volpe {

using test::EdiBuilder;
using test::WindowBench;

namespace {

namespace fs = std::filesystem;

// A program folder with the contest of 26 July 2020 chosen and `logs` waiting in the intake folder.
std::vector<fs::path> prepara(WindowBench& b, const std::vector<EdiBuilder>& logs) {
    // The contest tree comes first: the logs are then written into the intake folder that
    // ContestPaths derives from the same program folder.
    test::make_contest_tree(b.dir.path(), "200726", "200726", "BRUGHIERA");
    test::write_file(b.dir / "Volpe-Brughiera.ini", "");
    std::vector<fs::path> files;
    for (const auto& log : logs)
        files.push_back(log.write(ContestPaths(b.dir.path()).da_inserire()));
    // The paths come back in the order of `logs`, so files[i] is the file of logs[i], which the
    // turbo test relies on when it scripts the open dialogs.
    return files;
}

// A log counts as filed only when both hold: it is present in the folder of its own category and
// gone from the intake folder, so a copy left behind is not a filing.
bool archiviato(WindowBench& b, const EdiBuilder& log) {
    const ContestPaths paths(b.dir.path());
    return fs::exists(paths.categoria(log.own_category()) / log.file_name()) &&
           !fs::exists(paths.da_inserire() / log.file_name());
}

// A menu missing from the main window reads as disabled instead of being dereferenced as null.
bool menu_abilitato(WindowBench& b, const char* nome) {
    auto* m = b.log()->findChild<QMenu*>(QString::fromLatin1(nome));
    return m && m->menuAction()->isEnabled();
}

// isHidden looks only at the control's own hidden flag, so the answer does not depend on whether
// the window itself is on screen; a missing control counts as not shown.
bool mostrato(WindowBench& b, const char* nome) {
    QWidget* w = b.controllo(nome);
    return w && !w->isHidden();
}

} // namespace

// Each slot builds its own WindowBench, so no folder, setting or window state passes from one test
// to the next.
class MainWindowFilingTest : public QObject {
    Q_OBJECT
private slots:
    void keyAReadsAndFilesF7ShowsTheReadButton();
    void f5ReadsAndFiles();
    void automaticFilingFilesTheAcceptedLog();
    void turboFilesEveryLogUntilTheDialogIsCancelled();
    void filingColoursTheCategoryStillToExamine();
};

void MainWindowFilingTest::keyAReadsAndFilesF7ShowsTheReadButton() {
    WindowBench b;
    const EdiBuilder log;
    const auto files = prepara(b, {log});
    QVERIFY(b.app.avvia());

    // Another key does nothing; "a" reads like "A".
    QVERIFY(b.persona().tasto("caricaedi", Qt::Key_B));
    b.dialogs.expect_open_file(files[0].string());
    QVERIFY(b.persona().tasto("caricaedi", Qt::Key_A));
    b.dialogs.verify();
    // After a read, the filing button takes the place of the read button.
    QVERIFY(mostrato(b, "Marcafile"));
    QVERIFY(!mostrato(b, "caricaedi"));

    // F7 shows the read button again and files nothing.
    QVERIFY(b.persona().tasto("Marcafile", Qt::Key_F7));
    QVERIFY(mostrato(b, "caricaedi"));
    QVERIFY(mostrato(b, "Marcafile"));
    QVERIFY(!archiviato(b, log));

    // With both buttons shown after F7, A on the filing button files the log read earlier; the
    // read button stays and the filing button goes.
    QVERIFY(b.persona().tasto("Marcafile", Qt::Key_A));
    QVERIFY(archiviato(b, log));
    QVERIFY(!mostrato(b, "Marcafile"));
    QVERIFY(mostrato(b, "caricaedi"));
    QVERIFY(mostrato(b, "Inserimento_OK"));
    QVERIFY(menu_abilitato(b, "controllo"));
}

void MainWindowFilingTest::f5ReadsAndFiles() {
    WindowBench b;
    const EdiBuilder log;
    const auto files = prepara(b, {log});
    QVERIFY(b.app.avvia());

    b.dialogs.expect_open_file(files[0].string());
    QVERIFY(b.persona().tasto("caricaedi", Qt::Key_F5));
    b.dialogs.verify();
    QVERIFY(mostrato(b, "Marcafile"));
    // F5 works on both buttons: it reads on caricaedi and files on Marcafile.
    QVERIFY(b.persona().tasto("Marcafile", Qt::Key_F5));
    QVERIFY(archiviato(b, log));
    const ContestPaths paths(b.dir.path());
    // Filing also writes the band store of the log's category, which is 1A for the default
    // builder.
    QVERIFY(fs::exists(store_paths(paths, "1A").lib_banda));
    QCOMPARE(b.controllo<QLineEdit>("all_qso")->text(), QStringLiteral("3"));
}

void MainWindowFilingTest::automaticFilingFilesTheAcceptedLog() {
    WindowBench b;
    const EdiBuilder log;
    const auto files = prepara(b, {log});
    QVERIFY(b.app.avvia());
    // With automatic filing ticked, one press of caricaedi both reads and files, so the filing
    // button is never offered.
    QVERIFY(b.persona().spunta("ins_auto", true));

    b.dialogs.expect_open_file(files[0].string());
    QVERIFY(b.persona().premi("caricaedi"));
    b.dialogs.verify();
    QVERIFY(archiviato(b, log));
    QVERIFY(mostrato(b, "Inserimento_OK"));
    QVERIFY(mostrato(b, "insautomatico"));
    QVERIFY(!mostrato(b, "Marcafile"));
    // The boxes keep the values of the filed log.
    QCOMPARE(b.controllo<QLineEdit>("Callusato")->text(), QStringLiteral("IQ2XX"));
}

void MainWindowFilingTest::turboFilesEveryLogUntilTheDialogIsCancelled() {
    WindowBench b;
    // IQ2CC is of category 2A, so archiviato looks for it in the 2A folder through own_category.
    const std::vector<EdiBuilder> logs = {EdiBuilder().call("IQ2AA"), EdiBuilder().call("IQ2BB"),
                                          EdiBuilder().call("IQ2CC").categoria("2A"),
                                          EdiBuilder().call("IQ2DD")};
    const auto files = prepara(b, logs);
    QVERIFY(b.app.avvia());
    QVERIFY(b.persona().spunta("turbo", true));
    // Ticking turbo ticks automatic filing as well.
    QVERIFY(b.controllo<QAbstractButton>("ins_auto")->isChecked());

    // The first three dialogs are answered with files and the fourth is cancelled (nullopt), which
    // ends the loop, so the fourth log is never opened and stays in the intake folder.
    for (int i = 0; i < 3; ++i)
        b.dialogs.expect_open_file(files[static_cast<std::size_t>(i)].string());
    b.dialogs.expect_open_file(std::nullopt);
    // A single press drives the whole loop: the dialog reopens after each filed log.
    QVERIFY(b.persona().premi("caricaedi"));
    b.dialogs.verify();

    for (int i = 0; i < 3; ++i)
        QVERIFY(archiviato(b, logs[static_cast<std::size_t>(i)]));
    QVERIFY(fs::exists(files[3]));
    QVERIFY(!mostrato(b, "Marcafile"));
    QVERIFY(mostrato(b, "caricaedi"));
    QVERIFY(menu_abilitato(b, "controllo"));
    QVERIFY(b.voce("apri")->isEnabled());
    // 9 is three filed logs of 3 QSOs each, the count one default log gives in f5ReadsAndFiles;
    // the log left unopened adds nothing.
    QCOMPARE(b.controllo<QLineEdit>("all_qso")->text(), QStringLiteral("9"));
}

void MainWindowFilingTest::filingColoursTheCategoryStillToExamine() {
    WindowBench b;
    const auto files = prepara(b, {EdiBuilder().categoria("2A")});
    QVERIFY(b.app.avvia());
    QVERIFY(b.persona().spunta("ins_auto", true));
    b.dialogs.expect_open_file(files[0].string());
    QVERIFY(b.persona().premi("caricaedi"));
    b.dialogs.verify();
    // The filed log's category, 2A, takes the colour of a category still to examine, while 1A,
    // which has no log filed, has no colour.
    QCOMPARE(b.stato.colori_categoria.colour("2A"), std::optional<Rgb>(kRossoCategoriaDaEsaminare));
    QVERIFY(!b.stato.colori_categoria.colour("1A"));
    QVERIFY(b.stato.colori_categoria.la_info_visible());
    QCOMPARE(b.stato.ricarica.log_inserito, 1);
}

} // namespace volpe

// QTEST_MAIN supplies main(), which creates the application object and runs each private slot as a
// test, in declaration order.
QTEST_MAIN(volpe::MainWindowFilingTest)
#include "main_window_filing_test.moc"
