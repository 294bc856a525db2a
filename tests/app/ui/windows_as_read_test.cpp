// The windows as a person reads them: no design-time text left in a box, grid labels and counts shown whole,
// the folders named as they are, the years of step 1 in order, and Qt's own buttons in Italian.
#include "app/ui/window_bench.h"
#include "classification/absent_controls.h"
#include "classification/multipliers_controls.h"
#include "common/text.h"
#include "common/ui/qt_dialogs.h"
#include "contest/main_window_controls.h"
#include "contest/store_formats.h"
#include "prepare/rin_file_controls.h"
#include "stats/country_classifier.h"
#include "stats/stats_controls.h"
#include "support/person_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace volpe {

using test::PersonDriver;
using test::WindowBench;
using F = VolpeApplication::Finestra;

// Each private slot is a test function that QTest runs, and boxesHoldNoDesignText_data supplies
// the rows for boxesHoldNoDesignText.
class WindowsAsReadTest : public QObject {
    Q_OBJECT
private slots:
    void boxesHoldNoDesignText_data();
    void boxesHoldNoDesignText();
    void countryGridsShowTheirLabelsAndCountsWhole();
    void theYearsOfStepOneAreInOrder();
    void theRenameWindowNamesTheRealFolderOfTheCopies();
    void qtsOwnButtonsSpeakItalian();
};

// Boxes whose text the program sets later: empty until then, not the words they were drawn with.
void WindowsAsReadTest::boxesHoldNoDesignText_data() {
    // The two columns are read back by name with QFETCH; the window goes through the table as an
    // int and is cast back to F.
    QTest::addColumn<int>("finestra");
    QTest::addColumn<QString>("casella");
    // Each row pairs a window with one of its boxes, and the row name shows up in any failure
    // message.
    auto riga = [](const char* nome, F f, const char* casella) {
        QTest::newRow(nome) << static_cast<int>(f) << QString::fromLatin1(casella);
    };
    riga("province list", F::Moltiplicatori, ctl::moltiplicatori::kLista_prov2);
    riga("Frosinone calls", F::Moltiplicatori, ctl::moltiplicatori::kLista_prov_FR);
    riga("library lines", F::Statistica, ctl::statistica::kText1);
    riga("QSOs with Italian calls", F::Assenti, ctl::assenti::kQsofraita);
    riga("Italian calls", F::Assenti, ctl::assenti::kCall_T);
    riga("calls with a log", F::Assenti, ctl::assenti::kCall_log);
    riga("calls without a log", F::Assenti, ctl::assenti::kNo_log);
}

void WindowsAsReadTest::boxesHoldNoDesignText() {
    QFETCH(int, finestra);
    QFETCH(QString, casella);
    WindowBench b;
    // The program is started before the window is fetched from the application and shown.
    QVERIFY(b.app.avvia());
    VolpeWindow* w = b.app.finestra(static_cast<F>(finestra));
    b.app.mostra(w);
    PersonDriver d(w);
    // An empty box reads as an empty string, which QCOMPARE counts as equal to a null QString.
    QCOMPARE(d.testo(casella.toStdString()), QString());
}

// Every label of both grids, and every count after a run, is seen whole (once "ON A", "Tot. Este" and
// "Portatili(" were all that showed).
void WindowsAsReadTest::countryGridsShowTheirLabelsAndCountsWhole() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    const ContestPaths& p = b.stato.paths;
    std::vector<std::string> libreria;
    // Odd i gives a DL partner and even i an IK partner, so 1500 lines hold 750 DL QSOs: the count
    // checked later in row 9. Each line is a 12-wide call, a 12-wide partner, a locator and a
    // 5-wide field.
    for (int i = 0; i < 1500; ++i)
        libreria.push_back(fit("I1ABC", 12) + fit((i % 2 ? "DL" : "IK") + std::to_string(i), 12) + "JN45AA" +
                           fit("100", 5));
    // Written to the 1A store before the window opens, so the run has data to count.
    test::write_crlf(store_paths(p, "1A").lib_banda, libreria);
    b.app.mostra(F::Statistica);
    PersonDriver d(b.app.frm_statistica());
    // The text a person sees in a cell must match its full text, in columns 0 and 1 of every row,
    // so any label or count that is cut short fails.
    auto tutte_intere = [&d](const char* griglia) {
        for (int r = 0; r < d.righe(griglia); ++r)
            for (int c = 0; c < 2; ++c)
                QCOMPARE(d.cella_vista(griglia, r, c), d.cella(griglia, r, c));
    };
    QCOMPARE(d.cella(ctl::statistica::kGrid_estero, 4, 0), QStringLiteral("Portatili(*)"));
    tutte_intere(ctl::statistica::kGrid_estero);
    tutte_intere(ctl::statistica::kGrid_italia);
    // The run fills the counts, so the grids are checked again afterwards.
    QVERIFY(d.premi(ctl::statistica::kCalcola_qso));
    QCOMPARE(d.cella(ctl::statistica::kGrid_estero, 9, 1), QStringLiteral("750")); // DL
    tutte_intere(ctl::statistica::kGrid_estero);
    tutte_intere(ctl::statistica::kGrid_italia);
}

void WindowsAsReadTest::theYearsOfStepOneAreInOrder() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    PersonDriver d(b.log());
    // The step-1 menu item opens the window that holds Combo_anno.
    QVERIFY(d.menu(ctl::frm_log::kMenuNomeContest));
    QStringList anni;
    // 2018 to 2030 inclusive makes 13 years in ascending order, so a missing, extra or misplaced
    // year fails.
    for (int anno = 2018; anno <= 2030; ++anno)
        anni << QString::number(anno);
    QCOMPARE(d.voci("Combo_anno"), anni);
}

void WindowsAsReadTest::theRenameWindowNamesTheRealFolderOfTheCopies() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    b.app.mostra(F::RinFile);
    PersonDriver d(b.app.finestra(F::RinFile));
    const QString testo = d.testo(ctl::rin_file::kLabel10);
    // The label must be "Directory" plus five spaces followed by the real intake folder path.
    QCOMPARE(testo,
             QStringLiteral("Directory     ") + QString::fromStdString(b.stato.paths.da_inserire().string()));
}

// The program's Yes/No/Cancel box, as the operator meets it.
void WindowsAsReadTest::qtsOwnButtonsSpeakItalian() {
    WindowBench b;
    QStringList pulsanti;
    // A zero-delay timer fires once the modal box's event loop is running. It collects the box's
    // own button texts, then clicks Cancel so that yes_no_cancel returns.
    QTimer::singleShot(0, [&pulsanti] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no modal box, nothing is collected and the comparison below fails.
        if (!box)
            return;
        for (QMessageBox::StandardButton s : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            if (QAbstractButton* p = box->button(s))
                pulsanti << p->text();
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    QtDialogs dialogs;
    QCOMPARE(dialogs.yes_no_cancel(" PROCEDO  ? "), Answer::Cancel);
    QCOMPARE(pulsanti,
             (QStringList{QStringLiteral("&S\u00ec"), QStringLiteral("&No"), QStringLiteral("Annulla")}));
}

} // namespace volpe

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(volpe::WindowsAsReadTest)
#include "windows_as_read_test.moc"
