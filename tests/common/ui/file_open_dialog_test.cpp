// The file-open dialog: a log whose name is not valid UTF-8 is offered and comes back with its exact bytes
// (chosen by OK or by a double click, through the adapter the windows use); the filter keeps the regular,
// non-hidden files whose names match it whatever their case; the proposed name is selected; a name that names
// nothing keeps the dialog open; folders open and close; Cancel gives nothing back.

#include "common/line_file.h"
#include "common/ui/file_open_dialog.h"
#include "common/ui/qt_dialogs.h"
#include "common/ui/qt_paths.h"
#include "support/edi_builder.h"
#include "support/person_driver.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace volpe {

namespace fs = std::filesystem;

namespace {

// The byte above 127 followed by plain letters is not valid UTF-8, so this name comes back intact
// only if the dialog carries its bytes through rather than decoding and re-encoding them.
const std::string kNomeNonUtf8 = "1A-IQ2\xE8XX.edi";
// Pipe-separated pairs of description and pattern; the tests expect three filter entries, the
// first keeping the *.edi files, the second *.ed2 and the third none of the files written here.
const std::string kFiltroLog = "fileedi (*.edi)|*.edi|*.ed2)|*.ed2|*.ed3)|*.ed3";

// The helpers below find the list by its object name "elenco", so they depend on the dialog
// keeping that name.
QListWidget* elenco(FileOpenDialog& d) {
    return d.findChild<QListWidget*>(QStringLiteral("elenco"));
}

// Row texts in list order, so comparing them checks order as well: ".." first, folders with a
// trailing "/", then files.
QStringList voci(FileOpenDialog& d) {
    QStringList out;
    QListWidget* list = elenco(d);
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The row of the list that shows `text`, or -1.
int voce(FileOpenDialog& d, const QString& text) {
    // indexOf gives -1 for a missing text, which clic then refuses through its QVERIFY.
    return static_cast<int>(voci(d).indexOf(text));
}

// A failing QVERIFY returns from this helper only; the failure is still recorded, but the calling
// test goes on.
void clic(FileOpenDialog& d, int riga, bool doppio) {
    test::PersonDriver persona(&d);
    QVERIFY(riga >= 0);
    QVERIFY(doppio ? persona.doppio_clic("elenco", riga) : persona.seleziona("elenco", riga));
}

void ok(FileOpenDialog& d) {
    QVERIFY(test::PersonDriver(&d).premi("ok"));
}

// Runs `drive` on the dialog the adapter opens, once it is shown.
std::optional<std::string> apri_con(const FileOpenBox& box, std::function<void(FileOpenDialog&)> drive) {
    // Set only when the callback reaches a FileOpenDialog, which tells a driven run from one where
    // our dialog never appeared.
    bool driven = false;
    // open_file blocks in the modal dialog's event loop, so the drive has to be queued before the
    // call; a zero timer runs once that loop is running and the dialog is shown.
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        auto* d = qobject_cast<FileOpenDialog*>(shown);
        if (!d) {
            // Another dialog than ours: closed, so that the test fails instead of waiting on it.
            if (auto* other = qobject_cast<QDialog*>(shown))
                other->reject();
            return;
        }
        driven = true;
        drive(*d);
        // A drive that leaves the dialog open, as after a refused name, is closed here so
        // open_file returns instead of hanging.
        if (d->isVisible())
            d->reject();
    });
    QtDialogs dialogs;
    auto chosen = dialogs.open_file(box);
    if (!driven)
        qWarning("the dialog was never shown");
    // When our dialog was never reached the result is a non-empty text, so a test expecting
    // nothing back, as after Cancel, still fails.
    return driven ? chosen : std::optional<std::string>("not shown");
}

} // namespace

class FileOpenDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opensALogWhoseNameIsNotUtf8_data();
    void opensALogWhoseNameIsNotUtf8();
    void listsTheRegularFilesTheFilterMatchesWhateverTheirCase();
    void patternsMatchWithoutRegardToCase_data();
    void patternsMatchWithoutRegardToCase();
    void proposesTheNameAndRefusesOneThatNamesNothing();
    void opensAndLeavesFoldersAndCancelGivesNothing();
};

// Both ways of choosing a row must give the same path.
void FileOpenDialogTest::opensALogWhoseNameIsNotUtf8_data() {
    QTest::addColumn<bool>("doppio");
    QTest::newRow("selected and OK") << false;
    QTest::newRow("double click") << true;
}

void FileOpenDialogTest::opensALogWhoseNameIsNotUtf8() {
    QFETCH(bool, doppio);
    test::TempDir dir;
    const fs::path log = test::EdiBuilder().call("IQ2XX").write(dir.path(), kNomeNonUtf8);
    const std::string bytes = read_bytes(log);
    // A second log in the same folder, so the click has to land on the right row.
    test::write_file(dir / "1A-IQ2AA.edi", "another log");

    const auto chosen =
        apri_con(FileOpenBox{dir.path().string(), kFiltroLog, "", ""}, [&](FileOpenDialog& d) {
            clic(d, voce(d, path_to_qt(kNomeNonUtf8)), doppio);
            if (!doppio)
                ok(d);
        });
    QVERIFY(chosen);
    // Comparing as byte arrays checks the exact bytes of the returned path, with no decoding on
    // either side.
    QCOMPARE(QByteArray::fromStdString(*chosen), QByteArray::fromStdString((dir / kNomeNonUtf8).string()));
    // Reading the file through the returned path shows that the path names the log on disk.
    QCOMPARE(read_bytes(*chosen), bytes);
}

void FileOpenDialogTest::listsTheRegularFilesTheFilterMatchesWhateverTheirCase() {
    test::TempDir dir;
    // Only a.edi and B.EDI match *.edi, whatever their case; c.Ed2 matches the second filter only,
    // while d.txt, the hidden file and the name without extension match none.
    for (const char* name : {"a.edi", "B.EDI", "c.Ed2", "d.txt", ".nascosto.edi", "senza_estensione"})
        test::write_file(dir / name, "x");
    test::write_file(dir / kNomeNonUtf8, "x");
    // A folder, a symlink and a fifo all carry the .edi suffix: only the folder is listed, as
    // "sotto.edi/", since links and fifos are not regular files.
    fs::create_directory(dir / "sotto.edi");
    fs::create_symlink(dir / "a.edi", dir / "collegamento.edi");
    QCOMPARE(::mkfifo((dir / "tubo.edi").c_str(), 0600), 0);

    FileOpenDialog d(FileOpenBox{dir.path().string(), kFiltroLog, "", ""});
    d.show();
    test::PersonDriver persona(&d);
    auto* filtro = d.findChild<QComboBox*>(QStringLiteral("filtro"));
    QStringList filtri;
    for (int i = 0; i < filtro->count(); ++i)
        filtri << filtro->itemText(i);
    QCOMPARE(filtri.join(QStringLiteral(";;")), QtDialogs::to_qt_filter(kFiltroLog));
    // Names sort without regard to case: "1A-..." before "a.edi" before "B.EDI", whereas byte
    // order would put 'B' (0x42) ahead of 'a' (0x61).
    const QStringList edi{QStringLiteral(".."), QStringLiteral("sotto.edi/"), path_to_qt(kNomeNonUtf8),
                          QStringLiteral("a.edi"), QStringLiteral("B.EDI")};
    QCOMPARE(voci(d), edi);
    QVERIFY(persona.scegli("filtro", filtro->itemText(1)));
    QCOMPARE(voci(d),
             (QStringList{QStringLiteral(".."), QStringLiteral("sotto.edi/"), QStringLiteral("c.Ed2")}));
    QVERIFY(persona.scegli("filtro", filtro->itemText(2)));
    QCOMPARE(voci(d), (QStringList{QStringLiteral(".."), QStringLiteral("sotto.edi/")}));

    // Without a filter every regular, non-hidden file is offered.
    FileOpenDialog tutti(FileOpenBox{dir.path().string(), "", "", ""});
    // With no filter: six regular, non-hidden files plus ".." and "sotto.edi/" make 8; the hidden
    // file, the link and the fifo are still left out.
    QCOMPARE(voci(tutti).size(), 8);
}

void FileOpenDialogTest::patternsMatchWithoutRegardToCase_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<bool>("match");
    QTest::newRow("same case") << QByteArray("1A-IQ2XX.edi") << QByteArray("*.edi") << true;
    QTest::newRow("upper name") << QByteArray("1A-IQ2XX.EDI") << QByteArray("*.edi") << true;
    QTest::newRow("upper pattern") << QByteArray("x.cla") << QByteArray("*.CLA") << true;
    QTest::newRow("longer extension") << QByteArray("x.edix") << QByteArray("*.edi") << false;
    QTest::newRow("extension inside") << QByteArray("x.edi.bak") << QByteArray("*.edi") << false;
    // A byte above 127 in the name does not stop the pattern from matching.
    QTest::newRow("byte above 127") << QByteArray("\xE8.edi") << QByteArray("*.edi") << true;
    QTest::newRow("no extension, all") << QByteArray("senza") << QByteArray("*.*") << true;
    QTest::newRow("question mark") << QByteArray("x.ed3") << QByteArray("*.ed?") << true;
    // The pattern's star matches the literal star in the name as any other run of characters.
    QTest::newRow("star in the name") << QByteArray("a*b.edi") << QByteArray("a*.edi") << true;
    QTest::newRow("prefix") << QByteArray("1A-x.edi") << QByteArray("2A*") << false;
}

void FileOpenDialogTest::patternsMatchWithoutRegardToCase() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, pattern);
    QFETCH(bool, match);
    QCOMPARE(FileOpenDialog::matches(name.toStdString(), {pattern.toStdString()}), match);
}

void FileOpenDialogTest::proposesTheNameAndRefusesOneThatNamesNothing() {
    test::TempDir dir;
    test::write_file(dir / "1A-IQ2AA.edi", "a");
    test::write_file(dir / kNomeNonUtf8, "b");

    // The proposed name is selected on showing, and OK takes it with no click on the list.
    FileOpenDialog proposto(FileOpenBox{dir.path().string(), kFiltroLog, kNomeNonUtf8, "Apri il log"});
    proposto.show();
    QCOMPARE(proposto.windowTitle(), QStringLiteral("Apri il log"));
    QCOMPARE(elenco(proposto)->currentItem()->text(), path_to_qt(kNomeNonUtf8));
    ok(proposto);
    QCOMPARE(proposto.result(), int(QDialog::Accepted));
    QCOMPARE(*proposto.chosen(), (dir / kNomeNonUtf8).string());

    FileOpenDialog assente(FileOpenBox{dir.path().string(), kFiltroLog, "1A-NESSUNO.edi", ""});
    assente.show();
    ok(assente);
    // A proposed name that names nothing keeps the dialog open, chooses nothing and names the
    // missing file in the warning label.
    QVERIFY(assente.isVisible());
    QVERIFY(!assente.chosen());
    QVERIFY(
        assente.findChild<QLabel*>(QStringLiteral("avviso"))->text().contains(QStringLiteral("1A-NESSUNO")));
    // A name typed in full, in another folder, is taken as it stands.
    QVERIFY(test::PersonDriver(&assente).scrivi("nome", path_to_qt((dir / "1A-IQ2AA.edi").string())));
    ok(assente);
    QCOMPARE(*assente.chosen(), (dir / "1A-IQ2AA.edi").string());
}

void FileOpenDialogTest::opensAndLeavesFoldersAndCancelGivesNothing() {
    test::TempDir dir;
    fs::create_directories(dir / "Field_day" / "1A");
    test::write_file(dir / "Field_day" / "1A" / "1A Stazioni Fisse 144M.cla", "c");

    FileOpenDialog d(FileOpenBox{(dir / "Field_day").string(), "file_cla (*.cla)|*.cla", "", ""});
    d.show();
    // A double click on a folder row opens it and ".." goes back; neither counts as a choice, so
    // the dialog stays visible.
    clic(d, voce(d, QStringLiteral("1A/")), true);
    QCOMPARE(d.folder(), dir / "Field_day" / "1A");
    QCOMPARE(voci(d), (QStringList{QStringLiteral(".."), QStringLiteral("1A Stazioni Fisse 144M.cla")}));
    clic(d, voce(d, QStringLiteral("..")), true);
    QCOMPARE(d.folder(), dir / "Field_day");
    QVERIFY(d.isVisible());

    const auto annullato =
        apri_con(FileOpenBox{dir.path().string(), kFiltroLog, "", ""},
                 [](FileOpenDialog& a) { QVERIFY(test::PersonDriver(&a).premi("annulla")); });
    // Cancel gives back nothing at all, not an empty path.
    QVERIFY(!annullato);
}

} // namespace volpe

// QTEST_MAIN creates the QApplication the widgets need and then runs each private slot as a test.
QTEST_MAIN(volpe::FileOpenDialogTest)
#include "file_open_dialog_test.moc"
