// The not-in-log stage in the console window offscreen: the check lists the rows, each row colours its
// proposed verdict, "visualizza  i log " shows both logs, the timer blinks the arrow lines, "NOT in log"
// books a row, "NO error" waives the last one and the report check starts.
#include "app/ui/window_bench.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/unique/unique_controls.h"
#include "common/line_file.h"
#include "common/text.h"
#include "common/ui/qt_screen.h"
#include "contest/error_list_path.h"
#include "contest/store_formats.h"
#include "support/person_driver.h"
#include "support/station_row.h"
#include "support/temp_dir.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace volpe {

namespace c = ctl::check;

namespace {

// The controls the not-in-log stage drives in the unique-call frame.
constexpr std::string_view kStadio[] = {
    c::Lista_simili,   c::lista_notlog,         c::NO_in_log, c::no_errore, c::vedi_log2, c::num_unici,
    c::Label_info_not, c::Label_extra_info_not, c::Label22,   c::Line1,     c::Line8,     c::Line9,
};

std::string rec(std::string_view ora, std::string_view call) {
    return "240706;" + std::string(ora) + ";" + std::string(call) + ";1;59;001;59;001;;JN45AA;100;;;;";
}

struct NotInLogBench : test::WindowBench {
    NotInLogBench() {
        QVERIFY(app.avvia());
        const StorePaths p = store_paths(stato.paths, "1A");
        // QZ2ABC worked QZ5XYZ (who logged QZ2ABD) and QZ8CC (who has no trace of the QSO).
        struct Q {
            const char* titolare;
            const char* call;
            const char* locatore;
            double km;
        };
        std::vector<std::string> lib, tot;
        for (const Q& q : {Q{"QZ2ABC", "QZ5XYZ", "JN55CD", 100}, Q{"QZ2ABC", "QZ8CC", "JN55CD", 300},
                           Q{"QZ5XYZ", "QZ2ABD", "JN45AB", 100}, Q{"QZ8CC", "QZ1ZZ", "JN45AB", 50}}) {
            const QsoLibreria l{q.call, q.locatore, q.km, "MI"};
            lib.push_back(*tracciato_lib_banda(fit(q.titolare, 12), l));
            tot.push_back(*tracciato_libreria_totale(fit(q.titolare, 12), "1A", l));
            append_lines(p.somma_qso, {tracciato_somma_qso(rec("1400", q.call), "JN45AA", q.titolare)});
            append_lines(p.somma_qso_tutti,
                         {tracciato_somma_qso_tutti(rec("1400", q.call), "1A", "JN45AA", q.titolare)});
        }
        test::write_crlf(p.lib_banda, lib);
        test::write_crlf(p.libreria_ita_est, tot);
        std::vector<std::string> part;
        for (const char* s : {"QZ2ABC", "QZ5XYZ", "QZ8CC"})
            part.push_back(tracciato_partecipante(fit(s, 12), "JN45AB", "1A", "144M", "MI"));
        test::write_crlf(p.partecipanti_ita, part);
        lista = percorso_lista_errori(stato.paths, "1A", "QZ2ABC");
        test::write_crlf(
            lista, {std::string(77, '='), " Lista errori", " ", " Call: QZ2ABC", std::string(77, '-'), " "});
        console = qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
        console->motore().classifica().scegli(percorso_classifica(stato.paths, "1A")->string());
        // Its check in progress, as the driver's start leaves it.
        console->stazione().run().stazione.prendi(test::riga_da_prendere("QZ2ABC", "JN45AB", 5000), {});
        // The partners' errors shown (hidden at start-up).
        console->motore().check12_Click();
        app.mostra(console);
    }
    template <class W = QWidget> W* w(std::string_view nome) {
        return console->findChild<W*>(QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    }
    QColor sfondo(std::string_view nome) { return w(nome)->property("volpe_sfondo").value<QColor>(); }
    QStringList righe(std::string_view lista_nome) {
        QStringList r;
        auto* l = w<QListWidget>(lista_nome);
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    Volpe_brughi_01_Check* console = nullptr;
    std::filesystem::path lista;
};

} // namespace

class NotInLogWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyStageControlIsInTheWindow();
    void rowsViewBlinkingAndVerdictsUpToTheReportCheck();
};

void NotInLogWindowTest::everyStageControlIsInTheWindow() {
    NotInLogBench b;
    for (std::string_view nome : kStadio)
        QVERIFY2(QtScreen::trova(b.console, nome), std::string(nome).c_str());
}

void NotInLogWindowTest::rowsViewBlinkingAndVerdictsUpToTheReportCheck() {
    NotInLogBench b;
    test::PersonDriver d(b.console);
    // "NOT" is pressed by code only, as the unique-call stage ends.
    b.console->esegui([&] { b.console->motore().comandi().click_pulsante(c::not_); });
    const QStringList simili = b.righe(c::Lista_simili);
    QCOMPARE(simili.size(), 2);
    QCOMPARE(simili[0], QStringLiteral("QZ5XYZ      100   NO errore"));
    QCOMPARE(simili[1], QStringLiteral("QZ8CC       300   NOT in log"));
    QCOMPARE(b.righe(c::lista_notlog).size(), 2);
    QVERIFY(d.visibile(c::Frame_unici));
    // Both verdicts can be given while the rows show.
    QVERIFY(d.raggiungibile(c::NO_in_log));
    QVERIFY(d.raggiungibile(c::no_errore));
    QVERIFY(d.fuori_vista().isEmpty());
    // The first row proposes the waiver in light green; the second the booking in light red.
    QCOMPARE(b.sfondo(c::no_errore), QColor(128, 255, 128));
    QVERIFY(d.seleziona(c::Lista_simili, 1));
    QCOMPARE(b.sfondo(c::NO_in_log), QColor(255, 128, 128));
    QCOMPARE(b.w<QListWidget>(c::lista_notlog)->currentRow(), 1);

    // Both logs, the station's QSO with the partner selected.
    QVERIFY(d.premi(c::vedi_log2));
    QVERIFY(d.visibile(c::Frame_Log_errori_tempo));
    QVERIFY(d.fuori_vista().isEmpty());
    QCOMPARE(b.w<QPushButton>(c::cerca_qso2)->text(),
             QStringLiteral("Cerca il qso di QZ2ABC nel log di QZ8CC"));
    QCOMPARE(b.w<QListWidget>(c::List_log_call_esame)->currentRow(), 1);

    // The blinking of the arrow lines: each tick of the timer shows or hides them.
    b.console->motore().lampeggio().lampeggia_linee();
    const bool prima = b.w(c::Line8)->isVisible();
    QTRY_VERIFY_WITH_TIMEOUT(b.w(c::Line8)->isVisible() != prima, 2000);
    QVERIFY(b.console->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());

    // "NOT in log" books the selected row and stops the blinking.
    QVERIFY(d.premi(c::NO_in_log));
    QVERIFY(!b.console->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    const auto voci = read_lines(b.lista);
    QCOMPARE(voci.size(), std::size_t{7});
    QVERIFY(voci.back().find("QZ8CC       000    NOT in LOG") != std::string::npos);
    QCOMPARE(b.righe(c::Lista_simili), QStringList{QStringLiteral("QZ5XYZ      100   NO errore")});

    // "NO error" waives the last row: the lists empty and the report check starts.
    QVERIFY(d.premi(c::no_errore));
    QVERIFY(b.righe(c::Lista_simili).isEmpty());
    QVERIFY(b.righe(c::lista_notlog).isEmpty());
    QVERIFY(!b.w(c::NO_in_log)->isVisible());
    QCOMPARE(read_lines(b.lista).size(), std::size_t{7});
    // The step to the report check closes the frame that offered it and shows the classification again.
    QVERIFY(b.w(c::Frame_chk_rst)->isHidden());
    QVERIFY(!b.w(c::Frame_Classifica_gene_banda)->isHidden());
}

} // namespace volpe

QTEST_MAIN(volpe::NotInLogWindowTest)
#include "not_in_log_window_test.moc"
