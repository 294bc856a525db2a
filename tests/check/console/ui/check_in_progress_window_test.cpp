// The console window offscreen, driven as an operator drives it: the archive window opened before the first
// station does not stop the checks from loading the station list and the libraries, a station's check in
// progress is dropped only after the operator says so, and a portable station is named by its call with "/"
// while its files keep the "_" of their names.
#include "app/ui/window_bench.h"
#include "check/console/error_checks.h"
#include "check/console/ui/station_rows.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/run/error_controls.h"
#include "check/run/error_messages.h"
#include "check/run/station_messages.h"
#include "check/run/stazione_in_esame.h"
#include "common/call_rule.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"
#include "support/book_writer.h"
#include "support/contest_choice.h"
#include "support/person_driver.h"

#include <QtTest>

namespace volpe {

using test::PersonDriver;
using test::WindowBench;

namespace c = ctl::check;

namespace {

const std::vector<std::string> kIntake = {"riga 1", "riga 2", "riga 3", "riga 4", "riga 5", "riga 6"};

// Two stations of 1A, `primo` (QZ1AA unless named) and QZ1BB; the first one's one QSO is a locator doubt, so
// its check waits for the operator. The call books, the station list and the Italian library are where a
// committee puts them.
struct ConsoleBench : WindowBench {
    explicit ConsoleBench(std::string primo_call = "QZ1AA") : primo(std::move(primo_call)) {
        test::scrivi_book(stato.paths.in_programma(names::kVolpeBook), {{primo, "JN45AB"}});
        test::scrivi_book(stato.paths.in_programma(names::kVolpeBrughiBook), {{"QZ9ED", "JN33AA"}});
        QVERIFY(app.avvia());
        test::choose_contest(stato.impostazioni);
        test::scrivi_due_stazioni(stato.paths, primo);
        for (std::string_view call : {std::string_view(primo), std::string_view("QZ1BB")})
            test::write_crlf(lista(call), kIntake);
        test::write_crlf(store_paths(stato.paths, "1A").partecipanti_ita,
                         {tracciato_partecipante(fit(primo, 12), "JN45AB", "1A", "144", "MI"),
                          tracciato_partecipante(fit("QZ1BB", 12), "JN45AC", "1A", "144", "MI")});
        test::write_crlf(
            store_paths(stato.paths, "1A").libreria_totale,
            {test::tot_console(primo, "QZ2BB", "JN45AB"), test::tot_console("QZ1BB", "QZ2BB", "JN45AC")});
        console = qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
        app.mostra(console);
    }
    // The station's error list, named as the intake names it ("/" written "_").
    std::filesystem::path lista(std::string_view call) const {
        return stato.paths.categoria("1A") / (call_in_file_name(call) + " Lista errori.err");
    }
    // Category 1A loaded and the first station's check started from its row: its QSO, found in the libraries
    // under its call, is the one locator doubt.
    void inizia_primo(PersonDriver& d) {
        QVERIFY(d.premi(c::Option1));
        dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio(primo), Answer::Yes);
        QVERIFY(d.seleziona(c::listacall_banda, 1));
        dialogs.verify();
        QCOMPARE(console->motore().in_esame().call_in_esame(), primo);
        QVERIFY(d.visibile(c::Lista_dubbi));
        QCOMPARE(d.voci(c::Lista_dubbi).size(), 1);
    }
    std::string primo;
    Volpe_brughi_01_Check* console = nullptr;
};

std::string domanda_abbandono(std::string_view call) {
    return std::string(msg_stazione::kAbbandonaControllo1) + std::string(call) +
           std::string(msg_stazione::kAbbandonaControllo2);
}

} // namespace

class CheckInProgressWindowTest : public QObject {
    Q_OBJECT
private slots:
    void archiveWindowFirstThenAStationLoadsTheStationList();
    void firstEmptyDuringACheckAsks_data();
    void firstEmptyDuringACheckAsks();
    void portableStationNamedByItsCallFilesByTheirNames();
};

void CheckInProgressWindowTest::archiveWindowFirstThenAStationLoadsTheStationList() {
    ConsoleBench b;
    PersonDriver d(b.console);
    // "Visualizza Archivio Call" before any station: the edition book is read and shown.
    QVERIFY(d.menu(c::Vis_archivio));
    const ReferenceArchives& a = b.console->motore().archivi().dati();
    QVERIFY(a.archivio_caricato);
    QVERIFY(b.console->motore().snapshot().partecipanti().elenco().empty());
    b.inizia_primo(d);
    // The station's check loaded the station list and the library all the same, and kept the book shown.
    QVERIFY(a.dati_caricati);
    QCOMPARE(b.console->motore().snapshot().partecipanti().elenco().size(), std::size_t{2});
    QCOMPARE(b.console->motore().snapshot().libreria_totale().elenco().size(), std::size_t{2});
    QCOMPARE(a.archivio_call.righe(), std::vector<std::string>{"QZ9ED       JN33AA"});
}

void CheckInProgressWindowTest::firstEmptyDuringACheckAsks_data() {
    QTest::addColumn<bool>("lascia");
    QTest::newRow("No keeps the check") << false;
    QTest::newRow("Yes cuts the list back") << true;
}

void CheckInProgressWindowTest::firstEmptyDuringACheckAsks() {
    QFETCH(bool, lascia);
    ConsoleBench b;
    PersonDriver d(b.console);
    b.inizia_primo(d);
    append_lines(b.lista("QZ1AA"), {"entry booked"});
    b.dialogs.expect_yes_no(domanda_abbandono("QZ1AA"), lascia ? Answer::Yes : Answer::No);
    QVERIFY(d.premi(c::primo_dacontrollare));
    b.dialogs.verify();
    // Either way QZ1AA is under check with its doubt: kept, or (its row still unchecked) the first station
    // to check again, started afresh.
    QCOMPARE(b.console->motore().in_esame().call_in_esame(), std::string("QZ1AA"));
    QCOMPARE(b.console->motore().in_esame().in_corso(), true);
    QCOMPARE(d.voci(c::Lista_dubbi).size(), 1);
    QVERIFY(!riga_gia_controllata(b.console->motore().classifica().righe()[1]));
    // What the dropped check booked is gone; a kept check keeps it.
    std::vector<std::string> attese = kIntake;
    if (!lascia)
        attese.push_back("entry booked");
    QCOMPARE(read_lines(b.lista("QZ1AA")), attese);
}

void CheckInProgressWindowTest::portableStationNamedByItsCallFilesByTheirNames() {
    ConsoleBench b("QZ1AA/P");
    PersonDriver d(b.console);
    // Its doubt came from the library lines held under QZ1AA/P.
    b.inizia_primo(d);
    QCOMPARE(d.testo(c::Labelcall), QStringLiteral("QZ1AA/P"));
    const std::filesystem::path lista = b.stato.paths.categoria("1A") / "QZ1AA_P Lista errori.err";
    append_lines(lista, {"entry booked"});
    // The station's error list is the "_" file.
    QVERIFY(d.premi(c::vis_err));
    QCOMPARE(d.voci(c::List_errori).size(), static_cast<int>(kIntake.size()) + 1);
    QCOMPARE(d.voci(c::List_errori).back(), QStringLiteral("entry booked"));
    // Both questions name the station as its row does.
    b.dialogs.expect_yes_no(domanda_abbandono("QZ1AA/P"), Answer::No);
    QVERIFY(d.premi(c::primo_dacontrollare));
    b.dialogs.expect_yes_no(std::string(msg_errori::kAzzeraDomanda1) + "QZ1AA/P" +
                                std::string(msg_errori::kAzzeraDomanda2),
                            Answer::Yes);
    QVERIFY(d.menu(ctl::errori::Azzera_punteggio));
    b.dialogs.verify();
    // The reset cut that list back to what the intake wrote and closed it with the score block; no other
    // file or folder was made from the call.
    std::vector<std::string> attese = kIntake;
    for (std::string& r : blocco_punteggio_finale(500, 500))
        attese.push_back(std::move(r));
    QCOMPARE(read_lines(lista), attese);
    QVERIFY(!std::filesystem::exists(b.stato.paths.categoria("1A") / "QZ1AA"));
    // A new load lets the station go: the reset has no station to name.
    QVERIFY(d.premi(c::elenco));
    QVERIFY(d.premi(c::Option1));
    b.dialogs.expect_message(std::string(msg_errori::kAzzeraNessunaStazione));
    QVERIFY(d.menu(ctl::errori::Azzera_punteggio));
    b.dialogs.verify();
    QCOMPARE(read_lines(lista), attese);
}

} // namespace volpe

QTEST_MAIN(volpe::CheckInProgressWindowTest)
#include "check_in_progress_window_test.moc"
