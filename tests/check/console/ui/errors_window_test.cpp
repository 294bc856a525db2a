// The time check in the console window offscreen: switched on, its rows listed, a row clicked and booked,
// the other waived with the duration summary after it, the rebuilt row in red, and a skipped station saved.
#include "app/ui/window_bench.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/not_in_log/not_in_log.h"
#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "check/run/error_controls.h"
#include "check/run/station_messages.h"
#include "common/line_file.h"
#include "common/text.h"
#include "common/ui/qt_screen.h"
#include "contest/classification_file.h"
#include "contest/store_formats.h"
#include "support/contest_choice.h"
#include "support/person_driver.h"
#include "support/station_row.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace volpe {

using test::WindowBench;

namespace {

std::string riga(std::string_view call, int dichiarati) {
    return test::RigaStazione(call)
        .locatore("JN45AB")
        .qso(" 10 ")
        .dichiarati(num_text(dichiarati))
        .finale(num_text(dichiarati))
        .percentuale(0);
}

std::string record(std::string_view call, std::string_view ora, int km, std::string_view ricevuto) {
    return "240601;" + std::string(ora) + ";" + std::string(call) + ";1;59;001;59;" + std::string(ricevuto) +
           ";MI;JN45AB;" + std::to_string(km) + ";;;;";
}

std::string pool(std::string_view titolare, std::string_view call, std::string_view ora, int km,
                 std::string_view ricevuto) {
    return tracciato_somma_qso(record(call, ora, km, ricevuto), "JN45AB", fit(titolare, 12));
}

// The same QSO as the contest pool holds it (the partner's log the time view shows).
std::string pool_tutti(std::string_view titolare, std::string_view call, std::string_view ora, int km,
                       std::string_view ricevuto) {
    return tracciato_somma_qso_tutti(record(call, ora, km, ricevuto), "1A", "JN45AB", fit(titolare, 12));
}

// QZ1AA's QSOs with QZ2BB and QZ3CC both logged 30 minutes later by the partners.
struct ErrorsBench : WindowBench {
    ErrorsBench() {
        QVERIFY(app.avvia());
        test::choose_contest(stato.impostazioni);
        test::write_crlf(*percorso_classifica(stato.paths, "1A"),
                         {std::string(intestazione_cla), riga("QZ1AA", 12345), riga("QZ2BB", 500)});
        for (std::string_view call : {"QZ1AA", "QZ2BB"}) {
            std::vector<std::string> righe;
            for (int i = 1; i <= 6; ++i)
                righe.push_back("riga " + std::to_string(i));
            test::write_crlf(stato.paths.categoria("1A") / (std::string(call) + " Lista errori.err"), righe);
        }
        // Each partner received QZ1AA's serial of that QSO, the number of the QSO in QZ1AA's log; QZ1AA
        // received what each partner sent, so the report check lists nothing.
        test::write_crlf(
            store_paths(stato.paths, "1A").somma_qso,
            {pool("QZ1AA", "QZ2BB", "1200", 345, "001"), pool("QZ1AA", "QZ3CC", "1300", 200, "001"),
             pool("QZ2BB", "QZ1AA", "1230", 345, "001"), pool("QZ3CC", "QZ1AA", "1330", 200, "002")});
        test::write_crlf(store_paths(stato.paths, "1A").somma_qso_tutti,
                         {pool_tutti("QZ1AA", "QZ2BB", "1200", 345, "001"),
                          pool_tutti("QZ1AA", "QZ3CC", "1300", 200, "001"),
                          pool_tutti("QZ2BB", "QZ1AA", "1230", 345, "001"),
                          pool_tutti("QZ3CC", "QZ1AA", "1330", 200, "002")});
        console = qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
        ReferenceArchives archivi = console->motore().archivi().dati();
        archivi.archivio_caricato = 1;
        archivi.dati_caricati = 1;
        console->motore().archivi().sostituisci_dati(std::move(archivi));
    }
    // The time check switched on from the menu, 1A loaded and QZ1AA taken for its check: its two time rows
    // listed.
    bool prendi_qz1aa(test::PersonDriver& p) {
        if (!p.menu(ctl::check::no_control_time))
            return false;
        dialogs.verify();
        if (!p.premi(ctl::check::Option1))
            return false;
        dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio("QZ1AA"), Answer::Yes);
        if (!p.seleziona(ctl::check::listacall_banda, 1))
            return false;
        dialogs.verify();
        return true;
    }
    template <class W = QWidget> W* c(std::string_view nome) {
        return console->findChild<W*>(QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    }
    Volpe_brughi_01_Check* console = nullptr;
};

} // namespace

class ErrorsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void controlsOfTheErrorChecksExist();
    void timeRowsBookedAndWaived();
    void skippedStationIsSavedOnce();
};

void ErrorsWindowTest::controlsOfTheErrorChecksExist() {
    ErrorsBench b;
    for (std::string_view nome : ctl::errori::kTutti)
        QVERIFY2(QtScreen::trova(b.console, nome), std::string(nome).c_str());
}

void ErrorsWindowTest::timeRowsBookedAndWaived() {
    ErrorsBench b;
    b.app.mostra(b.console);
    test::PersonDriver p(b.console);
    QVERIFY(b.prendi_qz1aa(p));

    auto* orario = b.c<QListWidget>(ctl::check::Lista_err_orario);
    QCOMPARE(orario->count(), 2);
    QCOMPARE(p.testo(ctl::errori::n_errori_time), QStringLiteral("2"));
    QVERIFY(!p.raggiungibile(ctl::check::conf_err_time));

    // A row clicked enables its buttons; booking it writes the entry and shows the row rebuilt in red.
    QVERIFY(p.seleziona(ctl::check::Lista_err_orario, 0));
    QVERIFY(p.premi(ctl::check::conf_err_time));
    b.dialogs.verify();
    const auto lista = read_lines(b.stato.paths.categoria("1A") / "QZ1AA Lista errori.err");
    QCOMPARE(lista.size(), std::size_t{7});
    QCOMPARE(QString::fromLatin1(lista[6].substr(7, 12)), QStringLiteral("QZ2BB       "));
    QCOMPARE(orario->count(), 1);
    QCOMPARE(orario->currentRow(), 0);
    auto* riga_nuova = b.c<QLabel>(ctl::check::evidenzia);
    QCOMPARE(riga_nuova->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(riga_nuova->text().mid(91, 13), QStringLiteral(" 1    345    "));
    QCOMPARE(p.testo(ctl::check::QRB_ufficiale_finale), QStringLiteral("12000"));

    // The other waived: the summary takes the list, then the unique calls; this contest has no libraries, so
    // the not-in-log check after them says which file is missing and the chain stops there.
    b.dialogs.expect_message(std::string(msg_not_in_log::kFileVuoto));
    QVERIFY(p.premi(ctl::check::convalida_qso_time));
    b.dialogs.verify();
    // The duration line goes in with the score confirmation that closes the check, not reached here.
    QVERIFY(!std::filesystem::exists(b.stato.paths.in_field_day("tempi.txt")));
    QCOMPARE(read_lines(b.stato.paths.categoria("1A") / "QZ1AA Lista errori.err").size(), std::size_t{7});
}

void ErrorsWindowTest::skippedStationIsSavedOnce() {
    ErrorsBench b;
    b.app.mostra(b.console);
    test::PersonDriver p(b.console);
    QVERIFY(b.prendi_qz1aa(p));
    // One time row booked, the other waived; the not-in-log step cannot run, and the operator skips it with
    // "SALTA", then goes on with "check n°": the score confirmation saves the station as not checked.
    QVERIFY(p.seleziona(ctl::check::Lista_err_orario, 0));
    QVERIFY(p.premi(ctl::check::conf_err_time));
    b.dialogs.expect_message(std::string(msg_not_in_log::kFileVuoto));
    QVERIFY(p.premi(ctl::check::convalida_qso_time));
    b.dialogs.verify();
    QVERIFY(p.premi(ctl::check::nasondi));
    b.dialogs.expect_message(std::string(msg_console::kPunteggioAzzerato));
    QVERIFY(p.premi(ctl::check::cek_rst));
    b.dialogs.verify();
    // Another confirmation, if the operator can ask for one, saves nothing twice.
    if (p.raggiungibile(ctl::check::aggiorna_punt_class)) {
        b.dialogs.expect_message(b.dialogs.kAny);
        QVERIFY(p.premi(ctl::check::aggiorna_punt_class));
    }
    const auto salvata = read_lines(*percorso_classifica(b.stato.paths, "1A"));
    QCOMPARE(salvata.size(), std::size_t{3});
    int qz1aa = 0;
    for (const std::string& r : salvata)
        if (r.starts_with("QZ1AA")) {
            ++qz1aa;
            QCOMPARE(QString::fromLatin1(r.substr(89, 15)), QString(15, QLatin1Char(' ')));
        }
    QCOMPARE(qz1aa, 1);
    const auto lista = read_lines(b.stato.paths.categoria("1A") / "QZ1AA Lista errori.err");
    QCOMPARE(lista.size(), std::size_t{12});
}

} // namespace volpe

QTEST_MAIN(volpe::ErrorsWindowTest)
#include "errors_window_test.moc"
