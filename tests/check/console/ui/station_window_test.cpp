// The per-station chain in the console window offscreen: load a category, click a station, answer the start
// question, settle its doubt, and take the next station with "prossimo".
#include "app/ui/window_bench.h"
#include "check/console/ui/station_rows.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/not_in_log/not_in_log.h"
#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "check/run/station_messages.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/store_formats.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/book_writer.h"
#include "support/checks_stand_in.h"
#include "support/contest_choice.h"
#include "support/contest_generator.h"
#include "support/generated_contest.h"
#include "support/person_driver.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <map>
#include <set>

namespace volpe {

using test::WindowBench;

namespace {

struct StationBench : WindowBench {
    StationBench() {
        QVERIFY(app.avvia());
        test::choose_contest(stato.impostazioni);
        test::scrivi_due_stazioni(stato.paths);
        for (std::string_view call : {"QZ1AA", "QZ1BB"}) {
            std::vector<std::string> righe;
            for (int i = 1; i <= 6; ++i)
                righe.push_back("riga " + std::to_string(i));
            righe.push_back("errore di un controllo non salvato");
            test::write_crlf(stato.paths.categoria("1A") / (std::string(call) + " Lista errori.err"), righe);
        }
        console = qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
        ReferenceArchives archivi = console->motore().archivi().dati();
        archivi.archivio_caricato = 1;
        archivi.dati_caricati = 1;
        console->motore().archivi().sostituisci_dati(std::move(archivi));
    }
    template <class W = QWidget> W* c(std::string_view nome) {
        return console->findChild<W*>(QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    }
    Volpe_brughi_01_Check* console = nullptr;
};

} // namespace

class StationWindowTest : public QObject {
    Q_OBJECT
private slots:
    void clickStationSettleDoubtThenNext();
    void everyStationOfAGeneratedContest();
    void uniqueFrameLookupButtonReachesItsHandler();
};

void StationWindowTest::everyStationOfAGeneratedContest() {
    WindowBench b;
    // Locator faults only: the console's whole chain runs after the doubts, and with no other fault each
    // station goes through it to its save.
    const test::ContestPlan plan = test::ready_plan(31, 30, 25, 0.3, {test::LogFault::WrongLocatorLogged});
    const test::ContestGenerator gen(plan);
    // The program's call book of the entrants, there at start-up as a committee's would be.
    std::vector<std::pair<std::string, std::string>> book;
    for (const test::Station& st : gen.stations())
        book.emplace_back(st.call, st.locator);
    test::scrivi_book(b.stato.paths.in_programma(names::kVolpeBook), book);
    QVERIFY(b.app.avvia());
    write_lines_atomic(b.stato.paths.in_field_day(names::kDataContest), gen.datacontest_lines());
    gen.write(b.stato.paths.da_inserire());
    test::AutoDialogs intake;
    QVERIFY(!test::intake_folder(b.stato.paths, intake).program_ended);
    test::choose_contest(b.stato.impostazioni, plan);
    std::map<std::string, std::set<std::string>> attesi;
    for (const test::GeneratedLog& l : gen.logs())
        if (l.expected == test::Outcome::Filed && l.fault == test::LogFault::WrongLocatorLogged)
            attesi[l.call].insert(l.check_call + " " + l.check_locator);

    QVERIFY(attesi.size() >= 3);
    auto* console = qobject_cast<Volpe_brughi_01_Check*>(b.app.frm_check());
    b.app.mostra(console);
    test::PersonDriver p(console);
    std::map<std::string, std::set<std::string>> trovati;
    for (std::string_view cat : {"1A", "2A"}) {
        if (!p.visibile(ctl::check::Frame1))
            QVERIFY(p.premi(ctl::check::elenco));
        QVERIFY(p.premi(cat == "1A" ? ctl::check::Option1 : ctl::check::Option2));
        const int stazioni = static_cast<int>(console->motore().classifica().righe().size()) - 1;
        QVERIFY(stazioni > 0);
        const LocatorChecks& d = console->locatori();
        QVERIFY(p.premi(ctl::check::primo_dacontrollare));
        for (int giro = 0; giro < stazioni; ++giro) {
            const std::string call = console->motore().in_esame().call_in_esame();
            for (const QsoDellaStazione& r : d.lista_dubbi().righe())
                trovati[call].insert(r.call_lavorato() + " " + r.locatore);
            while (!d.lista_dubbi().empty()) {
                if (d.locatore_dubbio() == 1)
                    b.dialogs.expect_yes_no(std::string(msg_stazione::kConsideraValido), Answer::Yes);
                QVERIFY(p.premi(ctl::check::QSO_ok));
                b.dialogs.verify();
            }
            QCOMPARE(console->motore().in_esame().in_corso(), false);
            if (giro + 1 == stazioni)
                b.dialogs.expect_message(std::string(msg_stazione::kCategoriaCompletata));
            QVERIFY(p.premi(ctl::check::prossimo));
            b.dialogs.verify();
        }
        for (const std::string& r : read_lines(*percorso_classifica(b.stato.paths, cat)))
            if (!riga_intestazione(r))
                QVERIFY(riga_gia_controllata(r));
    }
    QVERIFY(trovati == attesi);
}

void StationWindowTest::clickStationSettleDoubtThenNext() {
    StationBench b;
    b.app.mostra(b.console);
    test::PersonDriver p(b.console);
    QVERIFY(p.premi(ctl::check::Option1));
    auto* classifica = b.c<QListWidget>(ctl::check::listacall_banda);
    QCOMPARE(p.voci(ctl::check::listacall_banda).size(), 3);

    b.dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio("QZ1AA"), Answer::Yes);
    QVERIFY(p.seleziona(ctl::check::listacall_banda, 1));
    b.dialogs.verify();
    QCOMPARE(b.console->motore().in_esame().call_in_esame(), std::string("QZ1AA"));
    auto* dubbi = b.c<QListWidget>(ctl::check::Lista_dubbi);
    QCOMPARE(dubbi->count(), 1);
    QCOMPARE(p.testo(ctl::check::infoloc), QStringLiteral(" ho un DUBBIO !! "));
    QCOMPARE(b.c<QListWidget>(ctl::check::Lista_locatori)->count(), 1);
    QVERIFY(!classifica->isEnabled());
    // "ric Call" lists the call-book rows that end like the worked call, below the vote's rows.
    ReferenceArchives archivi = b.console->motore().archivi().dati();
    archivi.archivio_call = {"QZ2BB/P     JN45AA", "QZ9XYZ      JN45CC"};
    b.console->motore().archivi().sostituisci_dati(std::move(archivi));
    QVERIFY(p.premi(ctl::check::Tutti_call));
    QCOMPARE(b.c<QListWidget>(ctl::check::Lista_locatori)->count(), 2);
    QCOMPARE(b.c<QListWidget>(ctl::check::Lista_locatori)->item(1)->text(),
             QStringLiteral("            QZ2BB/P     JN45AA"));
    // The error list was cut back to what the intake wrote.
    QCOMPARE(read_lines(b.stato.paths.categoria("1A") / "QZ1AA Lista errori.err").size(), std::size_t{6});

    // Accepting the last doubt hands on to the later checks: no unique call, then the not-in-log check, which
    // misses the contest library and stops the chain with its message; the skip ends the station as not
    // checked.
    b.dialogs.expect_message(std::string(msg_not_in_log::kLibreriaMancante));
    QVERIFY(p.premi(ctl::check::QSO_ok));
    b.dialogs.verify();
    QCOMPARE(b.console->motore().in_esame().in_corso(), true);
    // The operator skips the rest with "SALTA" and goes on with "check n°": the score confirmation saves the
    // station as not checked, and says so.
    QVERIFY(p.premi(ctl::check::nasondi));
    b.dialogs.expect_message(std::string(msg_console::kPunteggioAzzerato));
    QVERIFY(p.premi(ctl::check::cek_rst));
    b.dialogs.verify();
    QCOMPARE(dubbi->count(), 0);
    QCOMPARE(b.console->motore().in_esame().in_corso(), false);
    QVERIFY(classifica->isEnabled());
    QVERIFY(p.visibile(ctl::check::prossimo));

    // "prossimo" asks nothing and takes the first station not checked: QZ1AA again, its doubt open.
    QVERIFY(p.premi(ctl::check::prossimo));
    b.dialogs.verify();
    QCOMPARE(b.console->motore().in_esame().call_in_esame(), std::string("QZ1AA"));
    QCOMPARE(dubbi->count(), 1);
    QCOMPARE(b.console->motore().in_esame().in_corso(), true);
}

// The unique-call frame's web look-up button runs the look-up of the selected call: a call that fails the
// call rule opens nothing and says why.
void StationWindowTest::uniqueFrameLookupButtonReachesItsHandler() {
    StationBench b;
    b.app.mostra(b.console);
    test::PersonDriver p(b.console);
    // QZ1AA's doubt accepted: the unique-call frame opens, and the not-in-log step stops on its missing
    // library.
    QVERIFY(p.premi(ctl::check::Option1));
    b.dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio("QZ1AA"), Answer::Yes);
    QVERIFY(p.seleziona(ctl::check::listacall_banda, 1));
    b.dialogs.expect_message(std::string(msg_not_in_log::kLibreriaMancante));
    QVERIFY(p.premi(ctl::check::QSO_ok));
    b.dialogs.verify();
    QCOMPARE(p.testo(ctl::check::internet), QStringLiteral("cerca su QRZ"));
    // A call that fails the call rule, as a stage could have chosen it.
    const test::StadioConCall stadio("QZ2B&x=1");
    b.console->motore().proponi_call(stadio);
    b.dialogs.expect_message(std::string(msg_stazione::kCallNonCercabile));
    QVERIFY(p.premi(ctl::check::internet));
    b.dialogs.verify();
}

} // namespace volpe

QTEST_MAIN(volpe::StationWindowTest)
#include "station_window_test.moc"
