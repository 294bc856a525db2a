// Step 2's box for a ":" or "." it corrects, as the operator reads it: the text holds the record as read and
// as corrected, each whole, and the message box shows each on one line. A QSO record holds no blank, and the
// box once broke it after a ";" where it ran past the box's width, so the corrected record read as two halves
// whose first looked unchanged.

#include "common/ui/qt_dialogs.h"
#include "contest/contest_paths.h"
#include "prepare/recompute_pass.h"
#include "support/edi_builder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <string>

namespace volpe {

namespace {

// A record of a portable station with a three-digit score: the line that holds it is wider than the box's
// usual width.
const std::string kLetto = "200726;0800;IK2AAA/P;1;59;001;59;012;MI;JN45PL;190;;;;N:1";
const std::string kCorretto = "200726;0800;IK2AAA/P;1;59;001;59;012;MI;JN45PL;190;;;;N;1";

// The text of the box the pass shows for kLetto, as the scripted dialogs received it.
std::string testo_della_correzione() {
    test::TempDir tmp;
    test::make_contest_tree(tmp.path());
    const ContestPaths paths(tmp.path());
    test::EdiBuilder()
        .qsos({})
        .end_line("[END; Rossi]")
        .mutate([](auto& l) { l.insert(l.end() - 1, kLetto); })
        .write(paths.da_ricalcolare(), "log.edi");
    test::ScriptedDialogs dialogs;
    QStringList fallimenti;
    dialogs.set_failure_handler(
        [&fallimenti](const std::string& f) { fallimenti << QString::fromStdString(f); });
    dialogs.expect_message(test::ScriptedDialogs::kAny);
    dialogs.expect_message(" finito");
    if (!RecomputePass(paths, dialogs).rinomina_Click(paths.da_ricalcolare(), {"log.edi"}).completed)
        return {};
    dialogs.verify();
    if (!fallimenti.isEmpty())
        return {};
    return dialogs.shown().front().text;
}

// The label's text without the joiners that keep a run of characters together.
QString come_si_legge(const QString& s) {
    QString out = s;
    out.remove(QChar(0x2060));
    return out;
}

} // namespace

class CorrectionBoxTest : public QObject {
    Q_OBJECT
private slots:
    void theCorrectedRecordIsShownWhole();
};

void CorrectionBoxTest::theCorrectedRecordIsShownWhole() {
    const std::string testo = testo_della_correzione();
    QVERIFY(testo.ends_with("\r  \r qso corretto  = " + kCorretto));
    QVERIFY(testo.find("\r qso originale = " + kLetto + "\r") != std::string::npos);

    QString mostrato;
    bool su_una_riga = true;
    int larghezza = 0;
    int larghezza_record = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            mostrato = label->text();
            larghezza = label->contentsRect().width();
            larghezza_record = label->fontMetrics().horizontalAdvance(QString::fromStdString(kCorretto));
            // The characters a person reads (all but the joiners) and where each stands in the label's text.
            QString letto;
            QList<qsizetype> posto;
            for (qsizetype i = 0; i < mostrato.size(); ++i)
                if (mostrato[i] != QChar(0x2060)) {
                    letto += mostrato[i];
                    posto << i;
                }
            // No place inside either record where the box may break the line.
            for (const std::string& record : {kLetto, kCorretto}) {
                const qsizetype k = letto.indexOf(QString::fromStdString(record));
                if (k < 0) {
                    su_una_riga = false;
                    continue;
                }
                QTextBoundaryFinder righe(QTextBoundaryFinder::Line, mostrato);
                for (qsizetype p = posto[k] + 1; p <= posto[k + static_cast<qsizetype>(record.size()) - 1];
                     ++p) {
                    righe.setPosition(p);
                    if (righe.isAtBoundary() &&
                        (righe.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity))
                        su_una_riga = false;
                }
            }
        }
        box->accept();
    });
    QtDialogs dialogs;
    dialogs.message(testo);

    QCOMPARE(come_si_legge(mostrato), QtDialogs::to_display(testo));
    QVERIFY2(su_una_riga, "the box may break a record inside it");
    QVERIFY(larghezza >= larghezza_record);
}

} // namespace volpe

QTEST_MAIN(volpe::CorrectionBoxTest)
#include "correction_box_test.moc"
