// "RST + NUM" set before the first station is taken. The tick box lives in the locator frame, which shows
// only once a station's check is under way; a station with no locator doubt and no time row runs its whole
// chain the moment it is taken, so the box comes too late for it. The console offers the option in "Opzioni
// di controllo" from the moment it opens: set there after the classification is loaded, the first station's
// wrong report is listed and booked; left off, the same station lists nothing and its check ends.
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/run/stazione_in_esame.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/error_list_entry.h"
#include "contest/error_list_path.h"
#include "support/auto_dialogs.h"
#include "support/book_writer.h"
#include "support/console_on_contest.h"
#include "support/fail_on_critical.h"
#include "support/generated_contest.h"
#include "support/person_driver.h"

#include <QtTest>

namespace volpe {

namespace c = ctl::check;
using test::LogFault;

namespace {

// A contest whose faulty stations each logged one partner's report wrong (559 for 579, 57 for 59...), and
// nothing else: no doubt, no unique call, no missing QSO.
test::ContestPlan piano() {
    return test::ready_plan(23, 8, 12, 0.5, {LogFault::WrongReportLogged});
}

const test::GeneratedLog* stazione_con_rapporto_errato(const test::ContestGenerator& gen) {
    for (const test::GeneratedLog& l : gen.logs())
        if (l.fault == LogFault::WrongReportLogged && !l.check_call.empty())
            return &l;
    return nullptr;
}

// The report check's entries for the station's wrong report (its partner `check_call`) in its error list.
int voci_numero_per(const ContestPaths& paths, const test::GeneratedLog& log) {
    int n = 0;
    const auto lista = percorso_lista_errori(paths, log.categoria, log.call);
    for (const std::string& l : read_lines(lista))
        if (trim(tipo_di_voce(l)) == trim(tipo_errore::kNumRic) && l.size() >= 19 &&
            rtrim(l.substr(7, 12)) == log.check_call)
            ++n;
    return n;
}

} // namespace

class RstNumWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theOptionSetBeforeTheFirstStationCountsForIt_data();
    void theOptionSetBeforeTheFirstStationCountsForIt();
};

void RstNumWindowTest::theOptionSetBeforeTheFirstStationCountsForIt_data() {
    QTest::addColumn<bool>("dal_menu");
    QTest::newRow("set from the menu") << true;
    QTest::newRow("left off") << false;
}

void RstNumWindowTest::theOptionSetBeforeTheFirstStationCountsForIt() {
    QFETCH(bool, dal_menu);
    test::FailOnCritical critical_messages_fail;
    test::ConsoleOnContest contest(piano());
    const test::GeneratedLog* log = stazione_con_rapporto_errato(contest.gen);
    QVERIFY2(log != nullptr, "no station with a wrong report");
    test::scrivi_book_partecipanti(contest.paths());
    test::AutoDialogs dialogs;
    dialogs.default_answer(Answer::Yes);
    QVERIFY(contest.open(dialogs));
    test::PersonDriver d(contest.console);

    // The classification of the station's category loaded: no station is taken yet, and the tick box is out
    // of reach with its frame.
    if (!d.visibile(c::Frame1))
        QVERIFY(d.premi(c::elenco));
    QVERIFY(d.premi(log->categoria == "1A" ? c::Option1 : c::Option2));
    QVERIFY(!d.raggiungibile(c::Check_RST_NUM));
    QVERIFY(d.mostra_spunta(c::menu_RST_NUM));
    if (dal_menu)
        QVERIFY(d.menu(c::menu_RST_NUM));

    // The station taken: its chain runs at once up to the report check.
    const QStringList righe = d.voci(c::listacall_banda);
    int k = 0;
    while (k < righe.size() && !righe[k].startsWith(QString::fromStdString(fit(log->call, 12))))
        ++k;
    QVERIFY2(k < righe.size(), log->call.c_str());
    QVERIFY(d.seleziona(c::listacall_banda, k));

    if (!dal_menu) {
        // Only the serial numbers compared: nothing listed, the check ended with nothing booked.
        QVERIFY(!contest.console->motore().in_esame().in_corso());
        QVERIFY(d.visibile(c::Controllo_terminato));
        QCOMPARE(voci_numero_per(contest.paths(), *log), 0);
        return;
    }
    // The box shows with its frame, ticked as the menu set it, and the wrong report waits for its verdict.
    QVERIFY(contest.console->motore().in_esame().in_corso());
    QVERIFY(d.spuntato(c::Check_RST_NUM));
    const QStringList rapporti = d.voci(c::Lista_err_orario);
    QCOMPARE(rapporti.size(), 1);
    QVERIFY2(rapporti[0].contains(QString::fromStdString(log->check_value)) &&
                 rapporti[0].contains(QString::fromStdString(log->check_right)) &&
                 rapporti[0].contains(QString::fromStdString(log->check_call)),
             qPrintable(rapporti[0]));
    if (d.riga_scelta(c::Lista_err_orario) != 0)
        QVERIFY(d.seleziona(c::Lista_err_orario, 0));
    QVERIFY(d.premi(c::conf_err_RST));
    QCOMPARE(voci_numero_per(contest.paths(), *log), 1);
}

} // namespace volpe

QTEST_MAIN(volpe::RstNumWindowTest)
#include "rst_num_window_test.moc"
