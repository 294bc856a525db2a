// What the console shows a committee on a laptop screen (1366 x 768), read as a person reads it: the colours
// of the locator verdict and of the traffic light from the pixels drawn, every caption whole at every stage
// of a contest's check, the province errors at full width, the options that read as options, and no text of
// the station checked before.
#include "app/ui/volpe_window.h"
#include "app/ui/window_bench.h"
#include "check/console/ui/station_rows.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/not_in_log/not_in_log.h"
#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "check/run/station_messages.h"
#include "check/unique/unique_controls.h"
#include "classification/multipliers_controls.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/store_formats.h"
#include "support/auto_dialogs.h"
#include "support/console_on_contest.h"
#include "support/console_walk.h"
#include "support/contest_choice.h"
#include "support/filed_stores.h"
#include "support/generated_contest.h"
#include "support/person_driver.h"

#include <QColor>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <map>
#include <set>

namespace volpe {

namespace c = ctl::check;
using test::WindowBench;

namespace {

// QZ1AA and QZ1BB in the 1A classification, each with an error list of the intake's six lines; QZ1AA logged
// QZ2BB in JN45AB, and the other logs of the library give QZ2BB the locators `altri` (their titolari QZ1BB,
// QZ1CC, ...).
struct VerdettoBench : WindowBench {
    explicit VerdettoBench(const std::vector<std::string>& altri = {"JN45AC"}) {
        QVERIFY(app.avvia());
        test::choose_contest(stato.impostazioni);
        test::scrivi_due_stazioni(stato.paths);
        std::vector<std::string> libreria{test::lib_console("QZ1AA", "QZ2BB", "JN45AB")};
        const char* titolari[] = {"QZ1BB", "QZ1CC", "QZ1DD"};
        for (std::size_t i = 0; i < altri.size(); ++i)
            libreria.push_back(test::lib_console(titolari[i], "QZ2BB", altri[i]));
        test::write_crlf(store_paths(stato.paths, "1A").lib_banda, libreria);
        for (const auto& [call, locatore] : {std::pair{"QZ1AA", "JN45AB"}, std::pair{"QZ1BB", "JN45AC"}})
            test::write_crlf(stato.paths.categoria("1A") / (std::string(call) + " Lista errori.err"),
                             test::intestazione_lista(call, "1A", locatore));
        console = qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
        ReferenceArchives archivi = console->motore().archivi().dati();
        archivi.archivio_caricato = 1;
        archivi.dati_caricati = 1;
        console->motore().archivi().sostituisci_dati(std::move(archivi));
        app.mostra(console);
    }
    // QZ1AA taken from the classification, as the operator clicks its row and starts the check.
    bool prendi_qz1aa(test::PersonDriver& p) {
        if (!p.premi(c::Option1))
            return false;
        dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio("QZ1AA"), Answer::Yes);
        const bool preso = p.seleziona(c::listacall_banda, 1);
        dialogs.verify();
        return preso;
    }
    Volpe_brughi_01_Check* console = nullptr;
};

// The calls a text names: words made of letters and digits (and a "/" suffix) with a digit after the first
// character, locators left out.
std::set<std::string> call_nominati(const QString& testo) {
    static const QRegularExpression call(QStringLiteral("[A-Z0-9]{1,3}[0-9][A-Z0-9]{1,4}(/[A-Z0-9]+)?"));
    static const QRegularExpression locatore(QStringLiteral("^[A-R]{2}[0-9]{2}[A-X]{2}$"));
    std::set<std::string> calls;
    for (auto it = call.globalMatch(testo); it.hasNext();) {
        const QString w = it.next().captured(0);
        if (!locatore.match(w).hasMatch() && w.contains(QRegularExpression(QStringLiteral("[A-Z]"))))
            calls.insert(w.toStdString());
    }
    return calls;
}

} // namespace

class DisplaysWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theLocatorVerdictShowsItsColour_data();
    void theLocatorVerdictShowsItsColour();
    void theTrafficLightIsRedWhileAStationIsInHand();
    void checkProvIsBackAtRestOnceAStationIsSaved();
    void thePercentageTitleReadsWholeAfterASave();
    void visualizzaMax5ReadsAsAnOptionFromTheStart();
    void aContestCheckedShowsEveryTextWholeAndOnlyItsOwnStation();
    void aStationTakenAfterADroppedCheckShowsNothingOfIt();
    void theConsoleOpenedAgainShowsTheClassificationAsStep6WroteIt();
};

void DisplaysWindowTest::theLocatorVerdictShowsItsColour_data() {
    QTest::addColumn<QStringList>("altri");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colore");
    // The other logs agree with QZ1AA's locator once and differ once: the locator holds, in green.
    QTest::newRow("agree") << QStringList{"JN45AC", "JN45AB"} << QStringLiteral("Locator OK")
                           << QColor(0, 255, 0);
    // One log differs: a doubt, in yellow.
    QTest::newRow("tie") << QStringList{"JN45AC"} << QStringLiteral(" ho un DUBBIO !! ")
                         << QColor(255, 255, 0);
    // Two logs differ: the locator is wrong; the caption is blanks, so the red is all a person sees.
    QTest::newRow("against") << QStringList{"JN45AC", "JN45AC"} << QString(10, QLatin1Char(' '))
                             << QColor(255, 0, 0);
}

void DisplaysWindowTest::theLocatorVerdictShowsItsColour() {
    QFETCH(QStringList, altri);
    QFETCH(QString, caption);
    QFETCH(QColor, colore);
    std::vector<std::string> locatori;
    for (const QString& l : altri)
        locatori.push_back(l.toStdString());
    VerdettoBench b(locatori);
    test::PersonDriver p(b.console);
    QVERIFY(b.prendi_qz1aa(p));
    QCOMPARE(p.voci(c::Lista_dubbi).size(), 1);
    QCOMPARE(p.testo(c::infoloc), caption);
    QCOMPARE(p.colore(c::infoloc), colore);
}

// Red from the moment a station is taken until its exchange checks are reached (then green), and red again
// for the next station.
void DisplaysWindowTest::theTrafficLightIsRedWhileAStationIsInHand() {
    VerdettoBench b;
    test::PersonDriver p(b.console);
    QVERIFY(b.prendi_qz1aa(p));
    QCOMPARE(p.colore(c::Picture_semaf), QColor(255, 0, 0));

    // The doubt accepted, the unique calls reviewed, the not-in-log step stopped on its missing library; the
    // operator skips the rest and starts the report check, which lights green and saves the station.
    b.dialogs.expect_message(std::string(msg_not_in_log::kLibreriaMancante));
    QVERIFY(p.premi(c::QSO_ok));
    b.dialogs.verify();
    QCOMPARE(p.colore(c::Picture_semaf), QColor(255, 0, 0));
    QVERIFY(p.premi(c::nasondi));
    b.dialogs.expect_message(std::string(msg_console::kPunteggioAzzerato));
    QVERIFY(p.premi(c::cek_rst));
    b.dialogs.verify();
    QVERIFY(!b.console->motore().in_esame().in_corso());

    // The next station in hand: red again.
    QVERIFY(p.premi(c::prossimo));
    b.dialogs.verify();
    QVERIFY(b.console->motore().in_esame().in_corso());
    QCOMPARE(p.colore(c::Picture_semaf), QColor(255, 0, 0));
}

// Once a station is saved, "check prov" (light green and disabled while its check ran) is back at rest: a
// plain button that says no check is in progress. A disabled coloured button's look is read by
// StageDisplaysWindowTest.
void DisplaysWindowTest::checkProvIsBackAtRestOnceAStationIsSaved() {
    VerdettoBench b;
    test::PersonDriver p(b.console);
    QVERIFY(b.prendi_qz1aa(p));
    b.dialogs.expect_message(std::string(msg_not_in_log::kLibreriaMancante));
    QVERIFY(p.premi(c::QSO_ok));
    b.dialogs.verify();
    QVERIFY(p.premi(c::nasondi));
    b.dialogs.expect_message(std::string(msg_console::kPunteggioAzzerato));
    QVERIFY(p.premi(c::cek_rst));
    b.dialogs.verify();
    QVERIFY(!b.console->motore().in_esame().in_corso());
    QVERIFY(p.raggiungibile(c::Cek_pro));
    QVERIFY2(p.contrasto_testo(c::Cek_pro) >= 3.0, qPrintable(p.colore_testo(c::Cek_pro).name()));
    b.dialogs.expect_message(std::string(msg_stazione::kNessunControllo));
    QVERIFY(p.premi(c::Cek_pro));
    b.dialogs.verify();
}

// The title over the percentage column reads "% unici" before and after the console saves a station, in the
// console's list, in the band classification's and in step 6's: the save writes the header line at 122
// characters, one short of its last title. Once the titles read "% unic" after the first save.
void DisplaysWindowTest::thePercentageTitleReadsWholeAfterASave() {
    VerdettoBench b;
    test::PersonDriver p(b.console);
    const QString titoli = testo_qt(intestazione_cla);
    QVERIFY(titoli.endsWith(QStringLiteral("% unici")));
    QVERIFY(b.prendi_qz1aa(p));
    QCOMPARE(p.voci(c::listacall_banda)[0], titoli);
    b.dialogs.expect_message(std::string(msg_not_in_log::kLibreriaMancante));
    QVERIFY(p.premi(c::QSO_ok));
    QVERIFY(p.premi(c::nasondi));
    b.dialogs.expect_message(std::string(msg_console::kPunteggioAzzerato));
    QVERIFY(p.premi(c::cek_rst));
    b.dialogs.verify();
    QVERIFY(!b.console->motore().in_esame().in_corso());
    const std::vector<std::string> file = read_lines(b.stato.paths.in_field_day(names::kClassifica1A));
    QCOMPARE(file[0].size(), kLunghezzaRigaCla);
    QCOMPARE(p.voci(c::listacall_banda)[0], titoli);

    // The band classification opened from the console.
    QVERIFY(p.premi(c::Solo_Classifica));
    test::PersonDriver banda = p.su(b.app.frm_cla_banda());
    QCOMPARE(banda.voci("visualizza_classifica")[0], titoli);

    // Step 6 on the saved classification.
    QVERIFY(banda.premi("esci_da_cla"));
    QVERIFY(p.premi(c::torna_menu));
    test::PersonDriver principale = p.su(b.app.frm_log());
    QVERIFY(principale.menu("Punteggio_Moltiplicatori"));
    test::PersonDriver passo6 = p.su(b.app.esistente(VolpeApplication::Finestra::Moltiplicatori));
    const std::filesystem::path cla = b.stato.paths.in_field_day(names::kClassifica1A);
    b.dialogs.expect_open_file(cla.string(), b.stato.paths.field_day().string());
    QVERIFY(passo6.premi(ctl::moltiplicatori::kCarica_class));
    b.dialogs.verify();
    QCOMPARE(passo6.voci(ctl::moltiplicatori::kListacall)[0], titoli);
}

void DisplaysWindowTest::visualizzaMax5ReadsAsAnOptionFromTheStart() {
    VerdettoBench b;
    test::PersonDriver p(b.console);
    QVERIFY(p.mostra_spunta(ctl::check::massimo5));
    QVERIFY(!p.spuntato(ctl::check::massimo5));
    QVERIFY(p.menu(ctl::check::massimo5));
    QVERIFY(p.spuntato(ctl::check::massimo5));
    QCOMPARE(b.console->catena().unici().opz_massimo_5(), 1);
    QVERIFY(p.menu(ctl::check::massimo5));
    QVERIFY(!p.spuntato(ctl::check::massimo5));
    QCOMPARE(b.console->catena().unici().opz_massimo_5(), 0);
}

// A contest with every fault the checks list, walked station by station: at every stage every caption, label
// and box of the console reads whole, the province errors read whole across the list, and the two logs shown
// beside a not-in-log row name no call but the station's own and those of the stations it worked.
void DisplaysWindowTest::aContestCheckedShowsEveryTextWholeAndOnlyItsOwnStation() {
    test::AutoDialogs dialogs;
    dialogs.answer_questions("considerare valido", Answer::Yes);
    dialogs.answer_questions("valido", Answer::Yes);
    const test::ContestPlan plan =
        test::ready_plan(23, 14, 15, 0.7,
                         {test::LogFault::WrongProvinceLogged, test::LogFault::QsoNotInPartnerLog,
                          test::LogFault::WrongCallLogged, test::LogFault::WrongTimeLogged,
                          test::LogFault::WrongSerialLogged, test::LogFault::NonEntrantWorked});
    test::ConsoleOnContest contest(plan);
    QVERIFY(contest.open(dialogs));
    Volpe_brughi_01_Check* console = contest.console;
    test::PersonDriver d(console);
    QCOMPARE(console->screen()->geometry().size(), QSize(1366, 768));
    QVERIFY(d.menu(c::no_control_time));

    // The calls each station's check may name: its own and those of the stations it worked, as logged.
    std::map<std::string, std::set<std::string>> propri;
    const auto& stazioni = contest.gen.stations();
    for (const test::GeneratedLog& l : contest.gen.logs()) {
        std::set<std::string>& calls = propri[l.call];
        calls.insert(l.call);
        for (int q : contest.gen.qsos_of(l.station)) {
            const test::ScheduledQso& s = contest.gen.schedule()[static_cast<std::size_t>(q)];
            calls.insert(stazioni[static_cast<std::size_t>(s.a == l.station ? s.b : s.a)].call);
        }
        for (const std::string& x : {l.check_call, l.check_right})
            if (!x.empty())
                calls.insert(x);
    }

    test::PlantedFaults planted = test::planted_faults(contest.gen);
    test::ConsoleWalk giro(*console, d, planted);
    std::string stazione;
    int viste_province = 0, viste_log = 0, viste_ricerca = 0;
    giro.on_stage = [&](const char* fase) {
        stazione = console->motore().in_esame().call_in_esame();
        QStringList tagliati;
        // The classification's path is as long as the folder the program was put in.
        for (const QString& t : d.testi_tagliati())
            if (!t.startsWith(QLatin1String("bandaesame:")))
                tagliati << t;
        QVERIFY2(tagliati.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2").arg(fase, tagliati.join(QStringLiteral(" | ")))));
        if (std::string_view(fase) == "province row") {
            ++viste_province;
            for (int r = 0; r < d.voci(c::Lista_err_prov).size(); ++r)
                QVERIFY2(d.voce_intera(c::Lista_err_prov, r), qPrintable(d.voci(c::Lista_err_prov)[r]));
        }
        if (std::string_view(fase) == "unique call" && d.raggiungibile(c::Text2)) {
            // Another station's log searched by its call, typed: the two logs shown with the searches that
            // name both stations.
            std::string partner;
            for (const test::GeneratedLog& l : contest.gen.logs())
                if (l.call != stazione && propri[stazione].count(l.call))
                    partner = l.call;
            QVERIFY(!partner.empty());
            QVERIFY(d.scrivi(c::Text2, QString::fromStdString(partner)));
            QVERIFY(d.tasto(c::Text2, Qt::Key_Return));
            QVERIFY(d.visibile(c::Frame_Log_errori_tempo));
            // A QSO of the station's log chosen: the searches offered name the station and that QSO's
            // partner.
            const QStringList esame = d.voci(c::List_log_call_esame);
            if (!esame.isEmpty()) {
                const int riga = d.riga_scelta(c::List_log_call_esame) == 0 && esame.size() > 1 ? 1 : 0;
                QVERIFY(d.seleziona(c::List_log_call_esame, riga));
                if (d.visibile(c::cerca_qso2) &&
                    d.testo(c::cerca_qso2).startsWith(QStringLiteral("Visualizza")))
                    ++viste_ricerca;
            }
            const QStringList tagliati = d.testi_tagliati();
            QVERIFY2(tagliati.isEmpty() || (tagliati.size() == 1 && tagliati[0].startsWith("bandaesame:")),
                     qPrintable(tagliati.join(QStringLiteral(" | "))));
            QVERIFY(d.premi(c::chiudi));
        }
        if (std::string_view(fase) == "not-in-log row" && d.raggiungibile(c::vedi_log2)) {
            // The two logs of the row, then a QSO of the station's log chosen: every text the comparison
            // shows names this station's calls only.
            ++viste_log;
            QVERIFY(d.premi(c::vedi_log2));
            const auto controlla = [&] {
                for (std::string_view n :
                     {c::Label16, c::Label17, c::cerca_qso2, c::cerca_senza_like, c::cerca_qso_rst,
                      c::Messaggio, c::Prob_call_corretto, c::call_scorretto, c::log_calldacercare}) {
                    if (!d.visibile(n))
                        continue;
                    const QString t = d.testo(n);
                    QVERIFY2(d.testo_intero(n), qPrintable(t));
                    for (const std::string& call : call_nominati(t))
                        QVERIFY2(propri[stazione].count(call),
                                 qPrintable(QStringLiteral("%1 checked, %2 shows %3")
                                                .arg(QString::fromStdString(stazione),
                                                     QString::fromLatin1(n.data(), n.size()), t)));
                }
            };
            controlla();
            if (d.visibile(c::List_log_call_esame) && !d.voci(c::List_log_call_esame).isEmpty()) {
                QVERIFY(d.seleziona(c::List_log_call_esame, 0));
                controlla();
            }
            QVERIFY(d.premi(c::chiudi));
        }
    };
    giro.walk();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(giro.visited().size(), contest.gen.logs().size());
    QVERIFY(viste_province > 0);
    QVERIFY(viste_log > 0);
    QVERIFY(viste_ricerca > 0);
}

// Settles the rows of the station in hand, accepting each (a doubt, a time or report row, a unique call, a
// not-in-log row), until `fermati` says the stage in view is the one wanted or the check is over; true when
// it stopped there.
bool fino_a(Volpe_brughi_01_Check& console, test::PersonDriver& d, const std::function<bool()>& fermati) {
    for (int k = 0; k < 60 && !QTest::currentTestFailed(); ++k) {
        if (fermati())
            return true;
        if (!console.motore().in_esame().in_corso())
            return false;
        if (!console.locatori().lista_dubbi().empty()) {
            d.premi(c::QSO_ok);
        } else if (d.visibile(c::Call_unici) && !d.voci(c::Call_unici).isEmpty()) {
            d.premi(c::ok_call_unici);
        } else if (d.visibile(c::Lista_simili) && !d.voci(c::Lista_simili).isEmpty()) {
            if (d.riga_scelta(c::Lista_simili) != 0)
                d.seleziona(c::Lista_simili, 0);
            d.premi(d.raggiungibile(c::no_errore) ? c::no_errore : c::NO_in_log);
        } else if (d.visibile(c::Lista_err_prov) && !d.voci(c::Lista_err_prov).isEmpty()) {
            if (d.riga_scelta(c::Lista_err_prov) != 0)
                d.seleziona(c::Lista_err_prov, 0);
            d.premi(c::convalida_qso_prov);
        } else if (d.visibile(c::Lista_err_orario) && !d.voci(c::Lista_err_orario).isEmpty()) {
            if (d.riga_scelta(c::Lista_err_orario) != 0)
                d.seleziona(c::Lista_err_orario, 0);
            d.premi(c::convalida_qso_time);
        } else {
            return false;
        }
    }
    return false;
}

// A station's check dropped half way (the operator takes the first station still to check with "1°Vuoto"
// and lets the check in hand go): the station taken next shows none of the texts the dropped one showed.
void DisplaysWindowTest::aStationTakenAfterADroppedCheckShowsNothingOfIt() {
    test::AutoDialogs dialogs;
    dialogs.answer_questions("Inizio", Answer::Yes);
    dialogs.answer_questions("Controllo in atto", Answer::Yes);
    dialogs.answer_questions("considerare valido", Answer::Yes);
    dialogs.answer_questions("valido", Answer::Yes);
    const test::ContestPlan plan =
        test::ready_plan(4, 10, 14, 0.8,
                         {test::LogFault::WrongProvinceLogged, test::LogFault::WrongCallLogged,
                          test::LogFault::NonEntrantWorked});
    test::ConsoleOnContest contest(plan);
    QVERIFY(contest.open(dialogs));
    Volpe_brughi_01_Check* console = contest.console;
    test::PersonDriver d(console);
    QVERIFY(d.premi(c::Option1));
    const QStringList righe = d.voci(c::listacall_banda);
    const test::PlantedFaults planted = test::planted_faults(contest.gen);
    const auto fault_di = [&](const QString& riga) {
        const std::string call = rtrim(riga.left(12).toStdString());
        for (const test::GeneratedLog& l : contest.gen.logs())
            if (l.call == call)
                return l.fault;
        return test::LogFault::None;
    };
    // The first station still to check worked a station nobody else worked: its check stops at the unique
    // calls, on the frame that also shows the partner of the row last viewed. A later station logged a wrong
    // province: its check stops at the province row.
    QVERIFY(righe.size() > 2);
    QCOMPARE(fault_di(righe[1]), test::LogFault::NonEntrantWorked);
    int x = -1;
    for (int r = 2; r < righe.size() && x < 0; ++r)
        if (fault_di(righe[r]) == test::LogFault::WrongProvinceLogged)
            x = r;
    QVERIFY(x > 1);

    // The later station taken, its province row viewed: the partner is named beside it.
    QVERIFY(d.seleziona(c::listacall_banda, x));
    QVERIFY(fino_a(*console, d,
                   [&] { return d.visibile(c::Lista_err_prov) && !d.voci(c::Lista_err_prov).isEmpty(); }));
    if (d.riga_scelta(c::Lista_err_prov) != 0)
        QVERIFY(d.seleziona(c::Lista_err_prov, 0));
    QVERIFY(d.premi(c::vis_log));
    QVERIFY(d.testo(c::Label17).contains(QStringLiteral("corrisp")));

    // Dropped for the first station still to check, which stops at its unique call: nothing in its check has
    // named a partner yet, and nothing of the dropped station's is named.
    if (d.visibile(c::chiudi))
        QVERIFY(d.premi(c::chiudi));
    QVERIFY(d.premi(c::primo_dacontrollare));
    QCOMPARE(console->motore().in_esame().call_in_esame(), rtrim(righe[1].left(12).toStdString()));
    QVERIFY(
        fino_a(*console, d, [&] { return d.visibile(c::Call_unici) && !d.voci(c::Call_unici).isEmpty(); }));
    // The unique-call frame as a station's check opens it: titled for the unique calls (the dropped check's
    // not-in-log step had retitled it), with the probable correct call in view.
    QCOMPARE(d.testo(c::Label22), QStringLiteral(" UNICI / ERRATI"));
    QVERIFY(d.visibile(c::Prob_call_corretto));
    QVERIFY(d.visibile(c::cerca_probabile));
    QVERIFY(d.visibile(c::Messaggio));
    QCOMPARE(d.testo(c::Messaggio), QString());
    for (std::string_view n : {c::cerca_qso_rst, c::Label16, c::Label17})
        QVERIFY(!d.visibile(n) ||
                !d.testo(n).contains(QString::fromStdString(rtrim(righe[x].left(12).toStdString()))));
}

// The console left with a classification loaded and no station in hand, step 6 run on the category, the
// console opened again: the list shows the classification as step 6 wrote it (its multipliers and totals, in
// its order), and a station is then taken without a demand to load the classification again. Once the list
// kept the rows of before (no totals, the old places) until a station was taken.
void DisplaysWindowTest::theConsoleOpenedAgainShowsTheClassificationAsStep6WroteIt() {
    namespace m = ctl::moltiplicatori;
    test::AutoDialogs dialogs;
    dialogs.answer_questions("Inizio", Answer::Yes);
    dialogs.keep_prompts(true);
    test::ConsoleOnContest contest(test::ready_plan(4, 8, 10, 0.0, {}));
    QVERIFY(contest.open(dialogs));
    Volpe_brughi_01_Check* console = contest.console;
    test::PersonDriver d(console);
    QVERIFY(d.premi(c::Option1));
    const QStringList prima = d.voci(c::listacall_banda);
    QVERIFY(prima.size() > 2);
    QVERIFY(d.premi(c::torna_menu));

    // Step 6 on 1A: the classification loaded, every station scored with the Down key, sorted and saved.
    const std::filesystem::path cla = contest.paths().in_field_day(names::kClassifica1A);
    test::PersonDriver principale(contest.app->frm_log());
    QVERIFY(principale.menu("Punteggio_Moltiplicatori"));
    QWidget* finestra6 = contest.app->esistente(VolpeApplication::Finestra::Moltiplicatori);
    QVERIFY(finestra6 != nullptr);
    test::PersonDriver passo6 = principale.su(finestra6);
    dialogs.queue_file(cla.string());
    QVERIFY(passo6.premi(m::kCarica_class));
    const int stazioni = static_cast<int>(passo6.voci(m::kListacall).size());
    QCOMPARE(stazioni, prima.size());
    QVERIFY(passo6.seleziona(m::kListacall, 1));
    for (int k = 2; k < stazioni; ++k)
        QVERIFY(passo6.tasto(m::kListacall, Qt::Key_Down));
    QVERIFY(passo6.premi(m::kOrdina_salva_cla));
    QVERIFY(passo6.premi(m::kESCi_moltiplicatori));
    const std::vector<std::string> righe = read_lines(cla);
    QVERIFY(righe.size() > 1 && RigaClassifica{righe[1]}.con_totale());

    // Step 5 again: the list shows the file.
    QVERIFY(principale.menu("controlla_locatori"));
    QVERIFY(console->isVisible());
    const QStringList voci = d.voci(c::listacall_banda);
    QCOMPARE(static_cast<std::size_t>(voci.size()), righe.size());
    for (std::size_t k = 1; k < righe.size(); ++k)
        QCOMPARE(voci[static_cast<int>(k)], testo_qt(voce_classifica(righe[k], static_cast<int>(k))));
    QCOMPARE(d.testo(c::n_cla), QString::number(stazioni - 1));

    // A station taken at once: no demand to load the classification again.
    const auto obblighi = [&] {
        int n = 0;
        for (const test::Prompt& p : dialogs.prompts())
            n += p.text == msg_console::kObbligoRicarica ? 1 : 0;
        return n;
    };
    QVERIFY(d.seleziona(c::listacall_banda, 1));
    QCOMPARE(obblighi(), 0);
    QCOMPARE(console->motore().in_esame().call_in_esame(), call_di_riga(righe[1]));
}

} // namespace volpe

QTEST_MAIN(volpe::DisplaysWindowTest)
#include "displays_window_test.moc"
