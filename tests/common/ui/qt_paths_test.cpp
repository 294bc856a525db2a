// Paths between the file system and Qt: a log whose name is not valid UTF-8 (a byte above 127 written by a
// system using another code page) keeps its exact bytes through the Qt side, so it can be opened.

#include "common/line_file.h"
#include "common/ui/qt_paths.h"
#include "prepare/ui/folder_lists.h"
#include "support/temp_dir.h"

#include <QFile>
#include <QTest>

#include <string>

namespace volpe {

class QtPathsTest : public QObject {
    Q_OBJECT
private slots:
    void everyNameComesBackAsItsBytes_data();
    void everyNameComesBackAsItsBytes();
    void opensALogWhoseNameIsNotUtf8();
};

void QtPathsTest::everyNameComesBackAsItsBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("ascii") << QByteArray("/campo/1A-IQ2XX.edi") << true;
    QTest::newRow("utf8 accent") << QByteArray("/campo/1A-IQ2\xC3\xA8.edi") << true;
    QTest::newRow("utf8 four bytes") << QByteArray("/campo/\xF0\x9F\x93\xBB.edi") << true;
    QTest::newRow("windows-1252 accent") << QByteArray("/campo/1A-IQ2\xE8XX.edi") << false;
    QTest::newRow("mixed") << QByteArray("/c\xC3\xA8mpo/a\xE8\xC3\xA8\xFF.edi") << false;
    QTest::newRow("lone continuation") << QByteArray("/campo/\x80.edi") << false;
    QTest::newRow("cut sequence") << QByteArray("/campo/\xE2\x82.edi") << false;
    QTest::newRow("cut at the end") << QByteArray("/campo/a\xE2\x82") << false;
    QTest::newRow("overlong slash") << QByteArray("/campo/\xC0\xAF.edi") << false;
    QTest::newRow("encoded surrogate") << QByteArray("/campo/\xED\xA0\x80.edi") << false;
    QTest::newRow("beyond unicode") << QByteArray("/campo/\xF4\x90\x80\x80.edi") << false;
}

void QtPathsTest::everyNameComesBackAsItsBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const std::string name = bytes.toStdString();
    const QString shown = path_to_qt(name);
    QCOMPARE(path_from_qt(shown), name);
    if (utf8) {
        // A valid name goes through the file system's own encoding.
        QCOMPARE(shown, QFile::decodeName(bytes));
        QCOMPARE(QByteArray::fromStdString(path_from_qt(shown)), QFile::encodeName(shown));
    } else {
        // The plain conversion loses the name: the file could not be found again through it.
        QVERIFY(QFile::encodeName(QFile::decodeName(bytes)) != bytes);
    }
}

void QtPathsTest::opensALogWhoseNameIsNotUtf8() {
    test::TempDir dir;
    const std::string name = "1A-IQ2\xE8XX.edi";
    const std::string log = "[REG1TEST;1]\r\nPCall=IQ2XX\r\n";
    test::write_file(dir / name, log);

    // The log list of steps 2 and 3 shows it and keeps its name's bytes.
    FileListBox list(".edi");
    list.setPath(dir.path());
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.names(), std::vector<std::string>{name});

    // The open dialog starts in the folder with the name proposed, and gives back the path as shown: the
    // path the engine receives is the one on disk, and the log opens.
    const QString start = path_to_qt(dir.path().string()) + QLatin1Char('/') + path_to_qt(name);
    QCOMPARE(list.item(0)->text(), path_to_qt(name));
    const std::string chosen = path_from_qt(start);
    QCOMPARE(chosen, (dir / name).string());
    QCOMPARE(read_bytes(chosen), log);
}

} // namespace volpe

QTEST_MAIN(volpe::QtPathsTest)
#include "qt_paths_test.moc"
