// The searches in the console window offscreen: a call typed in `Text2` with Enter shows the two logs side
// by side, a click on a QSO shows the partner's log, "Non è lui ?" lists the log again with the locator
// search, and "chiudi" closes the two logs.
#include "app/ui/window_bench.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "common/line_file.h"
#include "common/text.h"
#include "common/ui/qt_screen.h"
#include "contest/store_formats.h"
#include "support/person_driver.h"
#include "support/station_row.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace volpe {

namespace c = ctl::check;

namespace {

std::string rec(std::string_view ora, std::string_view call) {
    return "240706;" + std::string(ora) + ";" + std::string(call) + ";1;59;001;59;001;;JN45AA;100;;;;";
}

struct SearchBench : test::WindowBench {
    SearchBench() {
        QVERIFY(app.avvia());
        const StorePaths p = store_paths(stato.paths, "1A");
        for (const auto& [titolare, ora, call] :
             std::vector<std::tuple<std::string, std::string, std::string>>{
                 {"QZ2ABC", "1400", "QZ5XYZ"},
                 {"QZ2ABC", "1401", "QZ7OTH"},
                 {"QZ5XYZ", "1400", "QZ2ABC"},
                 {"QZ5XYZ", "1402", "QZ8NEW"},
             }) {
            append_lines(p.somma_qso, {tracciato_somma_qso(rec(ora, call), "JN45AA", titolare)});
            append_lines(p.somma_qso_tutti,
                         {tracciato_somma_qso_tutti(rec(ora, call), "1A", "JN45AA", titolare)});
        }
        touch_file(stato.paths.in_field_day("est-144-.qso"));
        console = qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
        console->motore().classifica().scegli(percorso_classifica(stato.paths, "1A")->string());
        console->stazione().run().stazione.prendi(test::riga_da_prendere("QZ2ABC", "JN45AA"), {});
        app.mostra(console);
    }
    template <class W = QWidget> W* w(std::string_view nome) {
        return console->findChild<W*>(QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    }
    QStringList righe(std::string_view lista) {
        QStringList r;
        auto* l = w<QListWidget>(lista);
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    Volpe_brughi_01_Check* console = nullptr;
};

} // namespace

class SearchWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everySearchControlIsInTheWindow();
    void typedCallClickNoneLuiAndClose();
};

void SearchWindowTest::everySearchControlIsInTheWindow() {
    SearchBench b;
    for (std::string_view nome : c::kRicerca)
        QVERIFY2(QtScreen::trova(b.console, nome), std::string(nome).c_str());
}

void SearchWindowTest::typedCallClickNoneLuiAndClose() {
    SearchBench b;
    // The unique-call frame, as the unique-call stage shows it, holds the box of the typed call.
    b.console->schermo().visible(c::Frame_unici, true);
    test::PersonDriver d(b.console);
    QVERIFY(d.scrivi(c::Text2, QStringLiteral("qz5xyz")));
    QCOMPARE(d.testo(c::Text2), QStringLiteral("QZ5XYZ"));
    QVERIFY(d.tasto(c::Text2, Qt::Key_Return));
    QCOMPARE(d.testo(c::log_calldacercare), QStringLiteral("cerca  sul log di QZ5XYZ"));
    QVERIFY(d.visibile(c::Frame_Log_errori_tempo));
    // The log under exam (every QSO: no unique call selected) and the partner's QSO with its verdict.
    const QStringList esame = b.righe(c::List_log_call_esame);
    QCOMPARE(esame.size(), 7);
    QVERIFY(esame[0].startsWith(QStringLiteral("QZ2ABC   240706;1400;QZ5XYZ;")));
    QCOMPARE(esame[4], QStringLiteral(" il call dichiarato da QZ2ABC si trova nel log di QZ5XYZ"));
    const QStringList corrisp = b.righe(c::List_log_corrispondente);
    QVERIFY(corrisp[0].startsWith(QStringLiteral("QZ5XYZ 240706;1400;QZ2ABC;")));

    // A click on the first QSO shows the partner's whole log, its QSO with the station selected.
    QVERIFY(d.seleziona(c::List_log_call_esame, 0));
    const QStringList partner = b.righe(c::List_log_corrispondente);
    QCOMPARE(partner.size(), 2);
    QCOMPARE(b.w<QListWidget>(c::List_log_corrispondente)->currentRow(), 0);
    QCOMPARE(d.testo(c::Label17), QStringLiteral(" log di:QZ5XYZ"));

    // The search by numbers enables "Non è lui ?", which lists the log again and searches by locator.
    QVERIFY(d.premi(c::cerca_qso_rst));
    QVERIFY(d.raggiungibile(c::Nonelui));
    QCOMPARE(b.righe(c::List_log_corrispondente).size(), 1);
    QVERIFY(b.righe(c::List_log_corrispondente)[0].contains(QStringLiteral(" (0 err.) QZ2ABC")));
    QVERIFY(d.premi(c::Nonelui));
    QCOMPARE(b.righe(c::List_log_call_esame).size(), 2);
    QCOMPARE(b.w<QListWidget>(c::List_log_call_esame)->currentRow(), 0);
    QVERIFY(!d.visibile(c::Nonelui));
    const QStringList locatore = b.righe(c::List_log_corrispondente);
    QCOMPARE(locatore.size(), 4); // the three pool lines holding JN45AA and QZ5XYZ, then the blank row
    QCOMPARE(locatore.last(), QStringLiteral(" "));

    QVERIFY(d.fuori_vista().isEmpty());
    QVERIFY(d.premi(c::chiudi));
    QVERIFY(!d.visibile(c::Frame_Log_errori_tempo));
}

} // namespace volpe

QTEST_MAIN(volpe::SearchWindowTest)
#include "search_window_test.moc"
