// The statistics window: its state when fresh, a run shown in its figures and grids, the mode switches, the
// longest-QSO click, the way to the absent stations and back, and the exit by button and by close box.
#include "app/ui/window_bench.h"
#include "common/text.h"
#include "contest/store_formats.h"
#include "map/map_controls.h"
#include "stats/stats_controls.h"
#include "stats/stats_files.h"
#include "stats/ui/volpe_brughi_09_statistica.h"
#include "support/station_row.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <filesystem>

namespace volpe {

namespace c = ctl::statistica;
namespace fs = std::filesystem;
using test::WindowBench;
using F = VolpeApplication::Finestra;

namespace {

// This uses the same fixed-width library layout as the stats fixture: 12, 12, 6 and 5 characters.
std::string lib_line(std::string_view titolare, std::string_view worked, std::string_view locator,
                     std::string_view km) {
    return fit(titolare, 12) + fit(worked, 12) + fit(locator, 6) + fit(km, 5);
}

// Starts the application through WindowBench and fails the test if start-up ends. It then writes a
// 1A library of two I1ABC QSOs (120 km and 640 km) and a 1A classification declaring 2 QSOs,
// before any window opens.
struct Banco {
    Banco() {
        if (!b.app.avvia())
            QTest::qFail("start-up ended", __FILE__, __LINE__);
        const ContestPaths& p = b.stato.paths;
        test::write_crlf(store_paths(p, "1A").lib_banda, {lib_line("I1ABC", "I2XYZ", "JN45AA", "120"),
                                                          lib_line("I1ABC", "DL1AB", "JN58AA", "640")});
        test::write_crlf(
            p.in_field_day(names::kClassifica1A),
            {"Call  Loc  Pwr  Qso  Aslm ", test::RigaStazione("I1ABC").locatore("JN45AA").qso("2").testo()});
    }
    QWidget* w() { return b.app.frm_statistica(); }
    // Looks up a child of the statistics window by object name. A missing name yields null, and
    // callers dereference it directly.
    template <class W = QWidget> W* ctl(const char* nome) {
        return w()->findChild<W*>(QString::fromLatin1(nome));
    }
    QAction* voce(const char* nome) { return ctl<QAction>(nome); }
    // A menu's enabled state is read through its menuAction, the way the menu bar shows it.
    bool menu_attivo(const char* nome) { return ctl<QMenu>(nome)->menuAction()->isEnabled(); }
    // A person at the statistics window.
    test::PersonDriver qui() { return WindowBench::persona(w()); }
    void premi(const char* nome) { QVERIFY(qui().premi(nome)); }
    // The window opened from the main window's "Statistiche", as the operator opens it.
    void apri() { QVERIFY(b.persona().menu("statistiche")); }
    QString testo(const char* nome) { return ctl<QLabel>(nome)->text(); }

    WindowBench b;
};

} // namespace

class StatisticaWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aFreshWindowHasOnlyTheTextModeAvailable() {
        Banco t;
        t.apri();
        QVERIFY(!t.ctl(c::kMappa)->isEnabled());
        // Disabled on its yellow, "Mappa" reads as every disabled caption: a light grey, never a darker one
        // that reads as live.
        const QColor mappa = t.qui().colore_testo(c::kMappa);
        // A lightness of at least 160 with a saturation under 16 accepts only a light, nearly grey
        // text colour.
        QVERIFY2(mappa.lightness() >= 160 && mappa.hsvSaturation() < 16, qPrintable(mappa.name()));
        QVERIFY(!t.voce(c::kModalita_grafica)->isEnabled());
        QVERIFY(!t.menu_attivo(c::kModografica));
        QVERIFY(t.menu_attivo(c::kModoTesto));
        QVERIFY(t.menu_attivo(c::kModo));
        for (const char* v : {c::kAssenti, c::kQSOORA, c::kEsci})
            QVERIFY(t.voce(v)->isEnabled());
        QVERIFY(!t.ctl(c::kLbl_portatili)->isVisibleTo(t.w()));
        auto* italia = t.ctl<QTableWidget>(c::kGrid_italia);
        // Before a run the grids hold only their captions: 16 Italy rows ending in "Totale", 41
        // foreign rows ending in "altri", and empty value cells.
        QCOMPARE(italia->rowCount(), 16);
        QCOMPARE(italia->item(15, 0)->text(), QStringLiteral("Totale"));
        QCOMPARE(italia->item(1, 1), nullptr);
        auto* estero = t.ctl<QTableWidget>(c::kGrid_estero);
        QCOMPARE(estero->rowCount(), 41);
        QCOMPARE(estero->item(40, 0)->text(), QStringLiteral("altri"));
        QCOMPARE(estero->columnWidth(1), 43);
        QCOMPARE(t.ctl<QTableWidget>(ctl::mappe::kGrid_field)->item(12, 0)->text(), QStringLiteral("Totali"));
    }

    void aRunShowsTheFiguresGridsAndHoursAndOpensTheMap() {
        Banco t;
        t.apri();
        t.premi(c::kCalcola_qso);
        // The QSO figure 2 is the classification's declared count. On air 3 counts I1ABC, I2XYZ
        // and DL1AB, and the two locators are JN45AA and JN58AA.
        QCOMPARE(t.testo(c::kQso_144_tot), QStringLiteral("2"));
        QCOMPARE(t.testo(c::kOnair_144_tot), QStringLiteral("3"));
        QCOMPARE(t.testo(c::kDx_144_tot), QStringLiteral("640"));
        QCOMPARE(t.testo(c::kLoc_onair_144_tot), QStringLiteral("2"));
        // The 120 km and 640 km QSOs put one in kCinset and one in kCentre, leaving kPiunov at 0.
        QCOMPARE(t.testo(c::kPiunov), QStringLiteral("0"));
        QCOMPARE(t.testo(c::kCinset), QStringLiteral("1"));
        QCOMPARE(t.testo(c::kCentre), QStringLiteral("1"));
        QCOMPARE(t.ctl<QTableWidget>(c::kGrid_estero)->item(3, 1)->text(), QStringLiteral(" 3"));
        // There are 29 hour lines, the same count the run test checks for the tempi list.
        QCOMPARE(t.ctl<QListWidget>(c::kLista_tempi)->count(), 29);
        QVERIFY(t.ctl(c::kMappa)->isEnabled());
        QVERIFY(t.voce(c::kModalita_grafica)->isEnabled());
        QVERIFY(t.ctl(c::kLbl_portatili)->isVisibleTo(t.w()));
        QVERIFY(!t.qui().visibile(c::kPicture2)); // the busy sign is gone
    }

    // Only the Testo button brings QSOORA back. The map button and either mode menu entry leave it
    // disabled.
    void modeSwitchesByMenuAndByButton() {
        Banco t;
        t.apri();
        t.premi(c::kCalcola_qso);
        t.premi(c::kMappa);
        QVERIFY(t.ctl(c::kFrame_grafica)->isVisible());
        QVERIFY(!t.ctl(c::kFrame_testo)->isVisible());
        QVERIFY(t.menu_attivo(c::kModografica));
        QVERIFY(!t.menu_attivo(c::kModoTesto));
        QVERIFY(!t.voce(c::kQSOORA)->isEnabled());
        QVERIFY(t.qui().menu(c::kModalita_testo));
        QVERIFY(t.ctl(c::kFrame_testo)->isVisible());
        QVERIFY(!t.voce(c::kQSOORA)->isEnabled()); // only the "Testo" button brings "tempi" back
        QVERIFY(t.qui().menu(c::kModalita_grafica));
        QVERIFY(t.ctl(c::kFrame_grafica)->isVisible());
        QVERIFY(!t.voce(c::kQSOORA)->isEnabled());
        t.premi(c::kTesto);
        QVERIFY(t.ctl(c::kFrame_testo)->isVisible());
        QVERIFY(!t.menu_attivo(c::kModografica));
        QVERIFY(t.voce(c::kQSOORA)->isEnabled());
    }

    void theLongestQsoLabelIsYellowDuringItsMessageAndWhiteAfter() {
        Banco t;
        t.apri();
        auto* dx = t.ctl<QLabel>(c::kDx_144_tot);
        // Before a run the label is empty and a click does nothing (an unexpected message fails the test).
        QVERIFY(t.qui().clic(c::kDx_144_tot));
        // The label's colour is kept in the "volpe_sfondo" property. It is invalid until a click
        // has coloured it.
        const auto colore = [dx] { return dx->property("volpe_sfondo").value<QColor>(); };
        QVERIFY(!colore().isValid());
        t.premi(c::kCalcola_qso);
        QColor colore_durante;
        // The observer runs as the message opens, so it catches the colour used during the prompt.
        t.b.dialogs.set_prompt_observer([&] { colore_durante = colore(); });
        t.b.dialogs.expect_message(
            " Il proprietario del DX in 144 Mhz \xE8  I1ABC  JN45AA  che ha collegato  DL1AB "
            "nel locator JN58AA  qrb =  640");
        QVERIFY(t.qui().clic(c::kDx_144_tot));
        t.b.dialogs.verify();
        QCOMPARE(colore_durante, QColor(255, 255, 0));
        QCOMPARE(colore(), QColor(255, 255, 255));
    }

    // The absent-stations window hides this one rather than destroying it, so the figures and hour
    // list survive the round trip.
    void theAbsentWindowAndBackKeepTheFigures() {
        Banco t;
        t.apri();
        t.premi(c::kCalcola_qso);
        QVERIFY(t.qui().menu(c::kAssenti));
        QVERIFY(!t.w()->isVisible());
        QVERIFY(t.b.app.frm_assenti()->isVisible());
        QVERIFY(WindowBench::persona(t.b.app.frm_assenti()).premi("usci"));
        QVERIFY(t.w()->isVisible());
        QCOMPARE(t.testo(c::kQso_144_tot), QStringLiteral("2"));
        QCOMPARE(t.ctl<QListWidget>(c::kLista_tempi)->count(), 29);
    }

    void exitAndCloseBoxDeleteExactlyTheFourFilesAndBringTheMainWindowBack() {
        // Both exits, the Usci button and the close box, are run on a fresh bench. Each must leave
        // the same files and bring back the main log window.
        for (bool per_chiusura : {false, true}) {
            Banco t;
            t.apri();
            t.premi(c::kCalcola_qso);
            const ContestPaths& p = t.b.stato.paths;
            test::write_file(p.in_field_day("144nodoppi.txt.old"), "decoy");
            if (per_chiusura)
                t.w()->close();
            else
                t.premi(c::kUsci);
            for (auto nome : stats::kFileDellaFinestra)
                QVERIFY(!fs::exists(p.in_field_day(nome)));
            QVERIFY(fs::exists(p.in_field_day(stats::names::kTuttiLocatori)));
            QVERIFY(fs::exists(p.in_field_day("144nodoppi.txt.old")));
            QVERIFY(t.b.log()->isVisible());
            // After exit the statistics window may be destroyed or merely hidden; either passes.
            QVERIFY(t.b.app.esistente(F::Statistica) == nullptr ||
                    !t.b.app.esistente(F::Statistica)->isVisible());
        }
    }
};

} // namespace volpe

QTEST_MAIN(volpe::StatisticaWindowTest)
#include "statistica_window_test.moc"
