// The whole chain through the console window offscreen on a small generated contest: each station is taken
// with "1°Vuoto" and "prossimo", and its planted fault (a wrong locator, a wrong time, a QSO missing from the
// partner's log, a wrong serial number, a wrong province) is booked with the window's buttons; the mirror row
// of a wrong time is waived with its button. Afterwards each error list holds exactly its station's planted
// entry and each classification every station once, checked.
#include "app/app_state.h"
#include "app/spreadsheet_environment.h"
#include "app/ui/volpe_application.h"
#include "check/console/controlli_errori.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/unique/unique_controls.h"
#include "common/clock.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/error_list_path.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/book_writer.h"
#include "support/contest_choice.h"
#include "support/contest_generator.h"
#include "support/fail_on_critical.h"
#include "support/generated_contest.h"
#include "support/person_driver.h"
#include "support/temp_dir.h"

#include <QListWidget>
#include <QtTest>

#include <map>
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
    test::TempDir dir;
    AppState stato{dir.path()};
    // The operator's answers: a doubtful locator is taken as valid; every other prompt is answered OK.
    test::AutoDialogs dialogs;
    dialogs.answer_questions("considerare valido", Answer::Yes);
    FixedClock clock{{2024, 7, 10}};
    SpreadsheetEnvironment excel{dir.path()};
    const ContestPaths& paths = stato.paths;

    const test::ContestPlan plan =
        test::ready_plan(7, 12, 15, 0.5,
                         {test::LogFault::QsoNotInPartnerLog, test::LogFault::WrongLocatorLogged,
                          test::LogFault::WrongTimeLogged, test::LogFault::WrongSerialLogged,
                          test::LogFault::WrongProvinceLogged});
    const test::ContestGenerator gen(plan);
    const test::BatchIntake b = test::file_generated_contest(paths, gen);
    QVERIFY(!b.program_ended.has_value());
    QCOMPARE(b.filed, static_cast<int>(gen.logs().size()));
    test::choose_contest(stato.impostazioni, plan);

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
    VolpeApplication app{stato, dialogs, clock, excel};
    QVERIFY(app.avvia());
    auto* console = qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
    QVERIFY(console != nullptr);
    app.mostra(console);
    test::PersonDriver d(console);
    // At every stage the console shows all of what it shows: nothing sticks out of the window or a frame.
    const auto tutto_in_vista = [&](const char* fase) {
        const QStringList fuori = d.fuori_vista();
        QVERIFY2(fuori.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(fase, fuori.join(' '))));
    };
    const auto lista = [&](std::string_view nome) {
        return console->findChild<QListWidget*>(
            QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    };
    // The first row of a list, clicked as the operator clicks it.
    const auto prima_riga = [&](std::string_view nome) {
        if (lista(nome)->currentRow() != 0)
            QVERIFY(d.seleziona(nome, 0));
    };

    // The time check is off when the console opens: the operator turns it on from its menu.
    QVERIFY(d.menu(c::no_control_time));
    QCOMPARE(stato.opzioni.controllo_orario_disattivo, 0);
    tutto_in_vista("opened");

    std::vector<std::string> inattese;
    std::set<std::string> visitate;
    int speculari = 0;
    for (std::string_view cat : {"1A", "2A"}) {
        // The chooser shows until a classification is loaded; "Carica classifica" opens it again.
        if (!d.visibile(c::Frame1))
            QVERIFY(d.premi(c::elenco));
        QVERIFY(d.premi(cat == "1A" ? c::Option1 : c::Option2));
        const int stazioni = static_cast<int>(console->motore().classifica().righe().size()) - 1;
        QVERIFY(stazioni > 0);
        StationDriver& driver = console->stazione();
        ControlliErrori& errori = console->errori();
        QVERIFY(d.premi(c::primo_dacontrollare));
        for (int giro = 0; giro < stazioni; ++giro) {
            const std::string call = console->motore().in_esame().call_in_esame();
            QVERIFY2(visitate.insert(call).second, call.c_str());
            tutto_in_vista("station taken");
            // A doubt is a planted wrong locator: "Error Locator" books it with the locator proposed.
            for (int k = 0; k < 20 && !driver.lista_dubbi().empty(); ++k) {
                tutto_in_vista("locator doubt");
                QVERIFY(d.premi(c::conferma_errore));
            }
            // A time row: the planted wrong time booked, its mirror on the partner's side waived.
            for (int k = 0; k < 20 && !errori.righe_orario().empty(); ++k) {
                const RigaErroreOrario r = errori.righe_orario().front();
                prima_riga(c::Lista_err_orario);
                tutto_in_vista("time row");
                const auto esito = planted.time_row(call, r.partner, r.ora_esame);
                if (esito == test::PlantedFaults::TimeRow::Planted) {
                    QVERIFY(d.premi(c::conf_err_time));
                    continue;
                }
                if (esito == test::PlantedFaults::TimeRow::Mirror)
                    ++speculari;
                else
                    inattese.push_back(call + ": " + r.testo());
                QVERIFY(d.premi(c::convalida_qso_time));
            }
            // A not-in-log row is the planted QSO missing from the partner's log: "NOT in log" books it.
            for (int k = 0; k < 20 && !console->motore().stato().lista_simili.empty(); ++k) {
                const std::string riga = console->motore().stato().lista_simili.front();
                if (riga.find("NOT in log") == std::string::npos)
                    inattese.push_back(call + ": " + riga);
                prima_riga(c::Lista_simili);
                tutto_in_vista("not-in-log row");
                QVERIFY(d.raggiungibile(c::no_errore) || !d.visibile(c::no_errore));
                QVERIFY(d.premi(c::NO_in_log));
            }
            // A report row is a planted wrong serial, a province row a planted wrong province: each booked.
            for (int k = 0; k < 20 && console->motore().stato().controllo_in_corso; ++k) {
                if (lista(c::Lista_err_orario)->count() > 0) {
                    prima_riga(c::Lista_err_orario);
                    tutto_in_vista("report row");
                    QVERIFY(d.premi(c::conf_err_RST));
                } else if (lista(c::Lista_err_prov)->count() > 0) {
                    prima_riga(c::Lista_err_prov);
                    tutto_in_vista("province row");
                    QVERIFY(d.premi(c::conf_err_PRO));
                } else {
                    break;
                }
            }
            QCOMPARE(console->motore().stato().controllo_in_corso, false);
            tutto_in_vista("station saved");
            QVERIFY(d.premi(c::prossimo));
        }
        for (const std::string& r : read_lines(*percorso_classifica(paths, cat)))
            if (!riga_intestazione(r))
                QVERIFY2(riga_gia_controllata(r), r.c_str());
    }
    QCOMPARE(visitate.size(), gen.logs().size());
    QVERIFY2(inattese.empty(), inattese.empty() ? "" : inattese.front().c_str());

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
    QCOMPARE(speculari, static_cast<int>(ora_sbagliata.size()));
}

} // namespace volpe

QTEST_MAIN(volpe::ChainWindowTest)
#include "chain_window_test.moc"
