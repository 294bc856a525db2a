// The whole check chain through the console window on a laptop screen (1366 x 768), driven only by what an
// operator can see and reach: a generated contest with every kind of fault the checks find planted, filed
// through the intake, with the station list, the libraries and a call book loaded as the program loads them.
// Each fault is booked with the verdict an operator would choose: "Error Locator" for a wrong locator, "Error
// Call" with the probable call for a miscopied call, "Call Unico" for a station nobody else worked, "conf.
// error Time" on the side that logged the wrong time and "convalida il qso" on its mirror, "conf. error RST"
// (with "RST + NUM" ticked) for a wrong serial or report, "conferma errore PROVINCIA" for a wrong province,
// "NOT in log" for a QSO the partner's log lacks and "NO error" where the partner miscopied the call.
// Afterwards every error list holds exactly the bookings, every classification row is checked with the errors
// and the km its bookings imply, and at every stage nothing of the console lies out of sight.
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

#include <fstream>
#include <map>
#include <set>
#include <tuple>

namespace volpe {

namespace c = ctl::check;

namespace {

// The operator's answers: OK to every message, Yes to a doubtful locator taken as valid and to a unique call
// accepted, and the corrected call or locator typed when the booking asks for it.
class Operatore : public test::AutoDialogs {
public:
    Operatore() {
        answer_questions("considerare valido", Answer::Yes);
        answer_questions("valido", Answer::Yes);
    }
    std::optional<std::string> input(const InputBox& box) override {
        test::AutoDialogs::input(box); // recorded like every prompt
        const std::string p = upper_ascii(box.prompt);
        if (p.find("LOCATORE") != std::string::npos && !locatore.empty())
            return locatore;
        if (p.find("CALL") != std::string::npos && !call.empty())
            return call;
        return box.proposed.empty() ? std::nullopt : std::optional<std::string>(box.proposed);
    }
    std::string locatore;
    std::string call;
};

} // namespace

class ConsoleRoadWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyFaultBookedAsAnOperatorWould();
};

void ConsoleRoadWindowTest::everyFaultBookedAsAnOperatorWould() {
    test::FailOnCritical critical_messages_fail;
    Operatore dialogs;
    const test::ContestPlan plan =
        test::ready_plan(11, 16, 15, 0.6,
                         {test::LogFault::QsoNotInPartnerLog, test::LogFault::WrongLocatorLogged,
                          test::LogFault::WrongCallLogged, test::LogFault::NonEntrantWorked,
                          test::LogFault::WrongSerialLogged, test::LogFault::WrongReportLogged,
                          test::LogFault::WrongProvinceLogged, test::LogFault::WrongTimeLogged});
    test::ConsoleOnContest contest(plan);
    const ContestPaths& paths = contest.paths();
    const test::ContestGenerator& gen = contest.gen;
    // The general call book beside the program: every station of the contest with its locator.
    {
        std::ofstream book(paths.in_programma("Volpe_book.bin"), std::ios::binary);
        for (const test::Station& s : gen.stations())
            book << test::record_book(s.call, s.locator);
    }
    std::map<std::string, std::string> locatore_di;
    for (const test::Station& s : gen.stations())
        locatore_di[s.call] = s.locator;

    // What the planted faults are, by station.
    test::PlantedFaults planted = test::planted_faults(gen);
    using Voce = test::PlantedFaults::Entry; // station, entry type, partner
    std::set<Voce>& attese = planted.entries;
    auto& ora_sbagliata = planted.wrong_time;
    auto& rapporto = planted.wrong_report;
    QCOMPARE(planted.kinds.size(), plan.faults.size()); // every kind planted at least once

    QVERIFY(contest.open(dialogs));
    Volpe_brughi_01_Check* console = contest.console;
    test::PersonDriver d(console);
    QCOMPARE(console->screen()->geometry().size(), QSize(1366, 768));
    // At every stage the console shows all of what it shows: nothing sticks out of the window or a frame.
    // And it keeps its place: the window and each frame stand where they stood the first time they showed.
    std::map<QString, QRect> posti;
    const auto tutto_in_vista = [&](const char* fase) {
        const QStringList fuori = d.fuori_vista();
        QVERIFY2(fuori.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(fase, fuori.join(' '))));
        QVERIFY2(console->frameGeometry().bottom() < 768, fase);
        for (QWidget* w :
             {static_cast<QWidget*>(console), console->findChild<QWidget*>("Frame_Classifica_gene_banda"),
              console->findChild<QWidget*>("Frame_Controllo_locatori"),
              console->findChild<QWidget*>("Frame_unici"), console->findChild<QWidget*>("torna_menu")}) {
            if (!w->isVisible())
                continue;
            const QRect posto(w->mapTo(console, QPoint(0, 0)), w->size());
            const auto [primo, nuovo] = posti.emplace(w->objectName(), posto);
            QVERIFY2(nuovo || primo->second == posto,
                     qPrintable(QStringLiteral("%1: %2 moved").arg(fase, w->objectName())));
        }
    };
    // The time check on, and the partners' mistakes shown, from the option menus.
    QVERIFY(d.menu(c::no_control_time));
    QVERIFY(d.menu("check12"));
    QCOMPARE(console->motore().opzioni().check12().valore, 0);
    tutto_in_vista("opened");

    test::ConsoleWalk giro(*console, d, planted);
    giro.on_stage = tutto_in_vista;
    giro.no_error_offered = true;
    // "RST + NUM" is ticked as soon as the operator can reach it; a wrong report is found from then on.
    bool rst_num = false;
    giro.on_station = [&](const std::string& call) {
        if (!rst_num && d.raggiungibile(c::Check_RST_NUM)) {
            QVERIFY(d.spunta(c::Check_RST_NUM, true));
            rst_num = true;
        }
        if (rst_num && rapporto.count(call))
            attese.insert({call, "errore num ric.", rapporto[call]->check_call});
    };
    // The partner's own locator typed for a wrong locator, the probable call for a miscopied call.
    giro.before_locator_error = [&](const QsoDellaStazione& dubbio) {
        dialogs.locatore = locatore_di[dubbio.call_lavorato()];
    };
    giro.before_call_error = [&](const std::string& corretta) { dialogs.call = corretta; };
    giro.walk();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(rst_num);
    QCOMPARE(giro.visited().size(), gen.logs().size());
    QVERIFY2(giro.unexpected().empty(), giro.unexpected().empty() ? "" : giro.unexpected().front().c_str());
    QCOMPARE(giro.mirrors(), static_cast<int>(ora_sbagliata.size()));

    // Every error list holds exactly the bookings; every classification row is checked with the errors and
    // the km its list implies.
    std::set<Voce> trovate;
    for (std::string_view cat : {"1A", "2A"}) {
        for (const std::string& r : read_lines(*percorso_classifica(paths, cat))) {
            if (riga_intestazione(r))
                continue;
            QVERIFY2(riga_gia_controllata(r), r.c_str());
            const std::string call = rtrim(r.substr(0, 12));
            int errori = 0;
            long km = 0;
            for (const std::string& e : read_lines(percorso_lista_errori(paths, std::string(cat), call))) {
                const std::string tipo = trim(mid(e, 27, 18));
                if (tipo == "errore locator" || tipo == "errore call" || tipo == "call   unico" ||
                    tipo == "errore time" || tipo == "NOT in LOG" || tipo == "errore num ric." ||
                    tipo == "errore Prov.ric") {
                    trovate.insert({call, tipo, trim(mid(e, 8, 12))});
                    if (tipo != "call   unico") {
                        ++errori;
                        // The QSO's km, from column 69 (68 in a time entry).
                        km += static_cast<long>(val(mid(e, tipo == "errore time" ? 68 : 69, 8)));
                    }
                }
            }
            QCOMPARE(static_cast<int>(val(mid(r, 92, 5))), errori);
            QCOMPARE(static_cast<long>(val(mid(r, 97, 8))), km);
            QCOMPARE(static_cast<long>(val(mid(r, 105, 10))), static_cast<long>(val(mid(r, 82, 10))) - km);
        }
    }
    for (const Voce& v : attese)
        QVERIFY2(trovate.count(v), (std::get<0>(v) + " " + std::get<1>(v) + " " + std::get<2>(v)).c_str());
    QVERIFY(trovate == attese);
    // The not-in-log step of one station hides the probable correct call: the score confirmation shows it
    // again for the next.
    const auto& senza_probabile = giro.without_probable_call();
    QVERIFY2(senza_probabile.empty(), senza_probabile.empty() ? "" : senza_probabile.front().c_str());
}

} // namespace volpe

QTEST_MAIN(volpe::ConsoleRoadWindowTest)
#include "console_road_window_test.moc"
