// The whole chain through the console window offscreen on a small generated contest: each station is taken
// with "1°Vuoto" and "prossimo", and its planted fault (a wrong locator, a wrong time, a QSO missing from the
// partner's log, a wrong serial number, a wrong province) is booked with the window's buttons; the mirror row
// of a wrong time is waived with its button. Afterwards each error list holds exactly its station's planted
// entry and each classification every station once, checked.
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/error_list_path.h"
#include "support/auto_dialogs.h"
#include "support/book_writer.h"
#include "support/console_on_contest.h"
#include "support/console_walk.h"
#include "support/contest_generator.h"
#include "support/fail_on_critical.h"
#include "support/generated_contest.h"
#include "support/person_driver.h"

#include <QtTest>

#include <set>
#include <tuple>

namespace volpe {

namespace c = ctl::check;

class ChainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyPlantedFaultBookedThroughTheWindow();
};

void ChainWindowTest::everyPlantedFaultBookedThroughTheWindow() {
    test::FailOnCritical critical_messages_fail;
    // The operator's answers: a doubtful locator is taken as valid; every other prompt is answered OK.
    test::AutoDialogs dialogs;
    dialogs.answer_questions("considerare valido", Answer::Yes);
    const test::ContestPlan plan =
        test::ready_plan(7, 12, 15, 0.5,
                         {test::LogFault::QsoNotInPartnerLog, test::LogFault::WrongLocatorLogged,
                          test::LogFault::WrongTimeLogged, test::LogFault::WrongSerialLogged,
                          test::LogFault::WrongProvinceLogged});
    test::ConsoleOnContest contest(plan);
    const ContestPaths& paths = contest.paths();
    const test::ContestGenerator& gen = contest.gen;

    // What the planted faults are, by station. In a small contest a station may find no partner to plant its
    // fault on: it then has none.
    const test::PlantedFaults planted = test::planted_faults(gen);
    using Voce = test::PlantedFaults::Entry; // station, type of the entry booked, partner
    const std::set<Voce>& attese = planted.entries;
    const auto& ora_sbagliata = planted.wrong_time;
    QCOMPARE(planted.kinds.size(), std::size_t{5}); // every kind planted at least once

    // The program's call book of the entrants, there at start-up; the console loads it with the station list
    // and the libraries when the first station needs them.
    test::scrivi_book_partecipanti(paths);
    QVERIFY(contest.open(dialogs));
    Volpe_brughi_01_Check* console = contest.console;
    test::PersonDriver d(console);
    // At every stage the console shows all of what it shows: nothing sticks out of the window or a frame.
    const auto tutto_in_vista = [&](const char* fase) {
        const QStringList fuori = d.fuori_vista();
        QVERIFY2(fuori.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(fase, fuori.join(' '))));
    };
    // The time check is off when the console opens: the operator turns it on from its menu.
    QVERIFY(d.menu(c::no_control_time));
    QCOMPARE(console->motore().opzioni().controllo_orario_disattivo(), 0);
    tutto_in_vista("opened");

    // Each station walked as an operator would; a wrong locator is booked with the locator proposed.
    test::ConsoleWalk giro(*console, d, planted);
    giro.on_stage = tutto_in_vista;
    giro.walk();
    if (QTest::currentTestFailed())
        return;
    for (std::string_view cat : {"1A", "2A"})
        for (const std::string& r : read_lines(*percorso_classifica(paths, cat)))
            if (!riga_intestazione(r))
                QVERIFY2(riga_gia_controllata(r), r.c_str());
    QCOMPARE(giro.visited().size(), gen.logs().size());
    QVERIFY2(giro.unexpected().empty(), giro.unexpected().empty() ? "" : giro.unexpected().front().c_str());

    std::set<Voce> trovate;
    for (const test::GeneratedLog& l : gen.logs())
        for (const std::string& e : read_lines(percorso_lista_errori(paths, l.categoria, l.call))) {
            const std::string tipo = trim(mid(e, 27, 18));
            if (tipo == "errore locator" || tipo == "errore time" || tipo == "NOT in LOG" ||
                tipo == "errore num ric." || tipo == "errore Prov.ric")
                trovate.insert({l.call, tipo, trim(mid(e, 8, 12))});
        }
    for (const Voce& v : attese)
        QVERIFY2(trovate.count(v), (std::get<0>(v) + " " + std::get<1>(v)).c_str());
    QVERIFY(trovate == attese);
    QCOMPARE(giro.mirrors(), static_cast<int>(ora_sbagliata.size()));
}

} // namespace volpe

QTEST_MAIN(volpe::ChainWindowTest)
#include "chain_window_test.moc"
