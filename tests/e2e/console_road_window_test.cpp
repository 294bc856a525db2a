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
#include "support/book_writer.h"
#include "support/contest_choice.h"
#include "support/contest_generator.h"
#include "support/fail_on_critical.h"
#include "support/generated_contest.h"
#include "support/person_driver.h"
#include "support/temp_dir.h"

#include <QListWidget>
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
    test::TempDir dir;
    AppState stato{dir.path()};
    Operatore dialogs;
    FixedClock clock{{2024, 7, 10}};
    SpreadsheetEnvironment excel{dir.path()};
    const ContestPaths& paths = stato.paths;

    const test::ContestPlan plan =
        test::ready_plan(11, 16, 15, 0.6,
                         {test::LogFault::QsoNotInPartnerLog, test::LogFault::WrongLocatorLogged,
                          test::LogFault::WrongCallLogged, test::LogFault::NonEntrantWorked,
                          test::LogFault::WrongSerialLogged, test::LogFault::WrongReportLogged,
                          test::LogFault::WrongProvinceLogged, test::LogFault::WrongTimeLogged});
    const test::ContestGenerator gen(plan);
    const test::BatchIntake filing = test::file_generated_contest(paths, gen);
    QVERIFY(!filing.program_ended.has_value());
    QCOMPARE(filing.filed, static_cast<int>(gen.logs().size()));
    test::choose_contest(stato.impostazioni, plan);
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
    auto& call_sbagliata = planted.wrong_call;
    auto& non_iscritto = planted.non_entrant;
    auto& rapporto = planted.wrong_report;
    QCOMPARE(planted.kinds.size(), plan.faults.size()); // every kind planted at least once

    VolpeApplication app{stato, dialogs, clock, excel};
    QVERIFY(app.avvia());
    auto* console = qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
    QVERIFY(console != nullptr);
    app.mostra(console);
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
    const auto righe = [&](std::string_view lista) { return d.voci(lista); };
    const auto lista = [&](std::string_view nome) {
        return console->findChild<QListWidget*>(
            QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    };
    const auto prima_riga = [&](std::string_view nome) {
        if (lista(nome)->currentRow() != 0)
            QVERIFY(d.seleziona(nome, 0));
    };

    // The time check on, and the partners' mistakes shown, from the option menus.
    QVERIFY(d.menu(c::no_control_time));
    QVERIFY(d.menu("check12"));
    QCOMPARE(stato.opzioni.check12.valore, 0);
    tutto_in_vista("opened");

    std::vector<std::string> inattese;
    std::set<std::string> visitate;
    int speculari = 0;
    bool rst_num = false;
    std::vector<std::string> senza_probabile;
    for (std::string_view cat : {"1A", "2A"}) {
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
            // "RST + NUM" is ticked as soon as the operator can reach it; a wrong report is found from then
            // on.
            if (!rst_num && d.raggiungibile(c::Check_RST_NUM)) {
                QVERIFY(d.spunta(c::Check_RST_NUM, true));
                rst_num = true;
            }
            if (rst_num && rapporto.count(call))
                attese.insert({call, "errore num ric.", rapporto[call]->check_call});

            // A doubt is a planted wrong locator: "Error Locator", with the partner's own locator typed when
            // asked.
            for (int k = 0; k < 20 && !driver.lista_dubbi().empty(); ++k) {
                tutto_in_vista("locator doubt");
                QVERIFY(d.raggiungibile(c::vedi_locator));
                dialogs.locatore = locatore_di[rtrim(mid(driver.lista_dubbi().front(), 13, 12))];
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
                else if (esito == test::PlantedFaults::TimeRow::Unexpected)
                    inattese.push_back(call + ": " + r.testo());
                // The mirror of a wrong time, or a partner who miscopied this station's call: not this
                // station's error.
                QVERIFY(d.premi(c::convalida_qso_time));
            }
            // A unique call: the miscopied call booked with the probable call, the station nobody else worked
            // marked unique, any other accepted.
            for (int k = 0; k < 20 && d.visibile(c::Call_unici) && !righe(c::Call_unici).isEmpty(); ++k) {
                tutto_in_vista("unique call");
                const int scelta = std::max(0, lista(c::Call_unici)->currentRow());
                const std::string unico = rtrim(mid(righe(c::Call_unici)[scelta].toStdString(), 13, 12));
                const auto sbagliata = call_sbagliata.find(call);
                const auto fuori = non_iscritto.find(call);
                if (sbagliata != call_sbagliata.end() && unico == sbagliata->second->check_call) {
                    // The probable correct call is shown beside it, for every station.
                    if (!d.visibile(c::Prob_call_corretto))
                        senza_probabile.push_back(call);
                    else
                        QCOMPARE(d.testo(c::Prob_call_corretto).trimmed().toStdString(),
                                 sbagliata->second->check_right);
                    dialogs.call = sbagliata->second->check_right;
                    QVERIFY(d.premi(c::error_call_unici));
                } else if (fuori != non_iscritto.end() && unico == fuori->second->check_call) {
                    QVERIFY(d.premi(c::marca_unico));
                } else {
                    inattese.push_back(call + ": unique " + unico);
                    QVERIFY(d.premi(c::ok_call_unici));
                }
            }
            // A not-in-log row: "NOT in log" where the partner's log lacks the QSO, "NO error" where the
            // partner miscopied this station's call.
            for (int k = 0; k < 20 && !console->motore().stato().lista_simili.empty(); ++k) {
                const std::string riga = console->motore().stato().lista_simili.front();
                prima_riga(c::Lista_simili);
                tutto_in_vista("not-in-log row");
                QVERIFY(d.raggiungibile(c::no_errore));
                if (riga.find("NOT in log") != std::string::npos) {
                    QVERIFY(d.premi(c::NO_in_log));
                } else {
                    const std::string partner = rtrim(riga.substr(0, 12));
                    const auto p = call_sbagliata.find(partner);
                    if (p == call_sbagliata.end() || p->second->check_right != call)
                        inattese.push_back(call + ": " + riga);
                    QVERIFY(d.premi(c::no_errore));
                }
            }
            // A report row is a planted wrong serial or report, a province row a planted wrong province.
            for (int k = 0; k < 20 && console->motore().stato().controllo_in_corso == 1; ++k) {
                if (d.visibile(c::Lista_err_orario) && !righe(c::Lista_err_orario).isEmpty()) {
                    prima_riga(c::Lista_err_orario);
                    tutto_in_vista("report row");
                    QVERIFY(d.premi(c::conf_err_RST));
                } else if (d.visibile(c::Lista_err_prov) && !righe(c::Lista_err_prov).isEmpty()) {
                    prima_riga(c::Lista_err_prov);
                    tutto_in_vista("province row");
                    QVERIFY(d.premi(c::conf_err_PRO));
                } else {
                    break;
                }
            }
            QVERIFY2(console->motore().stato().controllo_in_corso == 0, call.c_str());
            tutto_in_vista("station saved");
            QVERIFY(d.premi(c::prossimo));
        }
    }
    QVERIFY(rst_num);
    QCOMPARE(visitate.size(), gen.logs().size());
    QVERIFY2(inattese.empty(), inattese.empty() ? "" : inattese.front().c_str());
    QCOMPARE(speculari, static_cast<int>(ora_sbagliata.size()));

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
                        km += static_cast<long>(val(mid(e, 69, 8))); // the QSO's km, from column 69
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
    QVERIFY2(senza_probabile.empty(), senza_probabile.empty() ? "" : senza_probabile.front().c_str());
}

} // namespace volpe

QTEST_MAIN(volpe::ConsoleRoadWindowTest)
#include "console_road_window_test.moc"
