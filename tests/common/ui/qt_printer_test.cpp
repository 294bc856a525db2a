// The print layer's PDF, written when no printer is installed: whole, or not at all. A disk that fills up
// while it is written leaves the older PDF as it was and no temporary file, and the failure names the PDF
// and the cause; a program folder whose name is not UTF-8 gets its PDF like any other.

#include "common/errors.h"
#include "common/ui/qt_printer.h"
#include "support/full_disk.h"
#include "support/odd_entries.h"
#include "support/temp_dir.h"

#include <QPrinterInfo>
#include <QTest>

#include <cerrno>
#include <filesystem>
#include <string>

namespace volpe {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path> stampa(const fs::path& cartella) {
    QtPrinter s(cartella, "stampa.pdf");
    s.font("Courier New", 10);
    for (int i = 1; i <= 200; ++i)
        s.line("riga " + std::to_string(i) + " della classifica di banda");
    s.new_page();
    s.line("ultima pagina");
    return s.end();
}

bool temporanei(const fs::path& cartella) {
    for (const auto& e : fs::directory_iterator(cartella))
        if (e.path().filename().string().find(".volpe-tmp") != std::string::npos)
            return true;
    return false;
}

} // namespace

class QtPrinterTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer is installed: the document goes to it, not to a PDF");
    }

    void aFullDiskKeepsTheOldPdfAndNamesItAndTheCause_data() {
        QTest::addColumn<int>("spazio");
        QTest::addColumn<int>("errore");
        QTest::addColumn<QByteArray>("causa");
        QTest::newRow("full at the first byte") << 0 << ENOSPC << QByteArray("disco pieno");
        QTest::newRow("full in the middle") << 3000 << ENOSPC << QByteArray("disco pieno");
        QTest::newRow("quota") << 800 << EDQUOT << QByteArray("disco pieno");
        QTest::newRow("i/o error") << 1500 << EIO << QByteArray("errore di lettura o scrittura del disco");
    }
    void aFullDiskKeepsTheOldPdfAndNamesItAndTheCause() {
        QFETCH(int, spazio);
        QFETCH(int, errore);
        QFETCH(QByteArray, causa);
        test::TempDir d;
        test::write_file(d / "stampa.pdf", "il PDF di prima");
        try {
            test::FullDisk disco(static_cast<std::size_t>(spazio), errore);
            stampa(d.path());
            QFAIL("the PDF was reported written");
        } catch (const VolpeError& e) {
            QCOMPARE(e.number(), errnum::kPathFileAccess);
            QCOMPARE(cause_line(e), "\r file: " + (d / "stampa.pdf").string() + " - " + causa.toStdString());
        }
        QCOMPARE(test::slurp(d / "stampa.pdf"), std::string("il PDF di prima"));
        QVERIFY(!temporanei(d.path()));
    }

    void aWholePdfReplacesTheOldOne() {
        test::TempDir d;
        test::write_file(d / "stampa.pdf", "il PDF di prima");
        const auto pdf = stampa(d.path());
        QVERIFY(pdf);
        QCOMPARE(*pdf, d / "stampa.pdf");
        const std::string byte = test::slurp(*pdf);
        QVERIFY(byte.starts_with("%PDF-"));
        QVERIFY(byte.find("%%EOF") != std::string::npos);
        QVERIFY(!temporanei(d.path()));
    }

    // A link at the PDF's name (the print-outs of a classification and of an absent station's log) is refused
    // as every writer refuses it: the PDF and the cause named, the link left pointing where it did, the file
    // it points to untouched. (The PDF once took the link's place.)
    void aLinkAtThePdfsNameIsRefusedAndLeftAsItIs_data() {
        QTest::addColumn<int>("tipo");
        QTest::newRow("relative link") << static_cast<int>(test::OddEntry::RelativeLink);
        QTest::newRow("absolute link") << static_cast<int>(test::OddEntry::AbsoluteLink);
    }
    void aLinkAtThePdfsNameIsRefusedAndLeftAsItIs() {
        QFETCH(int, tipo);
        test::TempDir d;
        test::TempDir altrove;
        const fs::path bersaglio = altrove / "bersaglio.pdf";
        test::write_file(bersaglio, "not the program's");
        test::plant(static_cast<test::OddEntry>(tipo), d / "stampa.pdf", bersaglio);
        const fs::path punta_a = fs::read_symlink(d / "stampa.pdf");
        try {
            stampa(d.path());
            QFAIL("the PDF was reported written");
        } catch (const VolpeError& e) {
            QCOMPARE(e.number(), errnum::kPathFileAccess);
            QCOMPARE(cause_line(e),
                     "\r file: " + (d / "stampa.pdf").string() + " - non \xE8 un file normale");
        }
        QVERIFY(fs::is_symlink(fs::symlink_status(d / "stampa.pdf")));
        QCOMPARE(fs::read_symlink(d / "stampa.pdf"), punta_a);
        QCOMPARE(test::slurp(bersaglio), std::string("not the program's"));
        QVERIFY(!temporanei(d.path()));
    }

    void aFolderWhoseNameIsNotUtf8GetsItsPdf() {
        test::TempDir d;
        const fs::path cartella = d / "Contest \xE9t\xE9";
        fs::create_directories(cartella);
        const auto pdf = stampa(cartella);
        QVERIFY(pdf);
        QVERIFY(test::slurp(*pdf).starts_with("%PDF-"));
    }
};

} // namespace volpe

QTEST_MAIN(volpe::QtPrinterTest)
#include "qt_printer_test.moc"
