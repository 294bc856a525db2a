// The unique-call frame in the console window offscreen: a station's unique calls listed with the first
// detail shown (colours, the probable call and its arrow), then each verdict button; and the locator frame's
// two booking buttons on a doubtful locator.
#include "app/ui/window_bench.h"
#include "check/console/ui/message_strip.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/run/error_list.h"
#include "check/run/station_messages.h"
#include "check/unique/unique_controls.h"
#include "check/unique/unique_messages.h"
#include "common/line_file.h"
#include "common/text.h"
#include "common/ui/qt_screen.h"
#include "contest/classification_file.h"
#include "contest/error_list_entry.h"
#include "contest/error_list_path.h"
#include "contest/store_formats.h"
#include "support/contest_choice.h"
#include "support/person_driver.h"
#include "support/station_row.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace volpe {

using test::WindowBench;

namespace {

std::string riga(std::string_view call) {
    return test::RigaStazione(call)
        .locatore("JN45AB")
        .qso(" 10 ")
        .dichiarati(num_text(500))
        .finale(num_text(500))
        .percentuale(0);
}

struct Qso {
    std::string titolare;
    std::string call;
    std::string locatore = "JN45AB";
};

// The station IQ1AAA of category 1A with its libraries, station list and error list. Every station whose QSOs
// the libraries hold is filed in 1A, in JN45AB: the pools, the station list and the classification (IQ1AAA
// first) hold it.
struct UniqueBench : WindowBench {
    explicit UniqueBench(const std::vector<Qso>& qso) {
        QVERIFY(app.avvia());
        test::choose_contest(stato.impostazioni);
        std::vector<std::string> stazioni = {"IQ1AAA"};
        for (const Qso& q : qso)
            if (std::find(stazioni.begin(), stazioni.end(), q.titolare) == stazioni.end())
                stazioni.push_back(q.titolare);
        std::vector<std::string> righe = {std::string(intestazione_cla)};
        for (const std::string& s : stazioni)
            righe.push_back(riga(s));
        test::write_crlf(*percorso_classifica(stato.paths, "1A"), righe);
        test::write_crlf(lista(), std::vector<std::string>(6, "intestazione"));
        std::vector<std::string> lib, tot, part, pool, tutti;
        int minuto = 0;
        for (const Qso& q : qso) {
            const QsoLibreria l{q.call, q.locatore, 123, "MI"};
            lib.push_back(*tracciato_lib_banda(fit(q.titolare, 12), l));
            tot.push_back(*tracciato_libreria_totale(fit(q.titolare, 12), "1A", l));
            char ora[8];
            std::snprintf(ora, sizeof ora, "12%02d", minuto++ % 60);
            const std::string record = "240601;" + std::string(ora) + ";" + q.call + ";1;59;001;59;001;MI;" +
                                       q.locatore + ";123;;;;";
            pool.push_back(tracciato_somma_qso(record, "JN45AB", fit(q.titolare, 12)));
            tutti.push_back(tracciato_somma_qso_tutti(record, "1A", "JN45AB", fit(q.titolare, 12)));
        }
        // The category and contest pools, which the checks after the unique calls read.
        test::write_crlf(store_paths(stato.paths, "1A").somma_qso, pool);
        test::write_crlf(store_paths(stato.paths, "1A").somma_qso_tutti, tutti);
        for (const std::string& s : stazioni)
            part.push_back(tracciato_partecipante(fit(s, 12), "JN45AB", "1A", "144M", "MI"));
        test::write_crlf(store_paths(stato.paths, "1A").lib_banda, lib);
        test::write_crlf(store_paths(stato.paths, "1A").libreria_ita_est, tot);
        test::write_crlf(store_paths(stato.paths, "1A").libreria_totale, tot);
        test::write_crlf(store_paths(stato.paths, "1A").partecipanti_ita, part);
        console = qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
        ReferenceArchives a = console->motore().archivi().dati();
        a.archivio_caricato = 1;
        a.dati_caricati = 1;
        console->motore().archivi().sostituisci_dati(std::move(a));
        console->motore().snapshot().libreria_totale().aggiorna();
    }
    std::filesystem::path lista() const { return percorso_lista_errori(stato.paths, "1A", "IQ1AAA"); }
    std::vector<std::string> voci() const {
        auto r = read_lines(lista());
        return std::vector<std::string>(r.begin() + 6, r.end());
    }
    void avvia() {
        app.mostra(console);
        console->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(console));
        d = std::make_unique<test::PersonDriver>(console);
        QVERIFY(d->premi(ctl::check::Option1));
        dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio("IQ1AAA"), Answer::Yes);
        QVERIFY(d->seleziona(ctl::check::listacall_banda, 1));
        dialogs.verify();
    }
    std::unique_ptr<test::PersonDriver> d;
    template <class W = QWidget> W* c(std::string_view nome) {
        return console->findChild<W*>(QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    }
    QColor sfondo(std::string_view nome) { return c(nome)->property("volpe_sfondo").value<QColor>(); }
    Volpe_brughi_01_Check* console = nullptr;
};

// IQ1AAA worked the clean IQ2BBB, the copied IQ2BBD, the non-entrant IQ4NONE in JN99AA and IQ3CCC, which one
// other log worked.
std::vector<Qso> contest_unici() {
    std::vector<Qso> q{
        {"IQ1AAA", "IQ2BBB"}, {"IQ1AAA", "IQ2BBD"}, {"IQ1AAA", "IQ4NONE", "JN99AA"}, {"IQ1AAA", "IQ3CCC"}};
    for (int i = 0; i < 5; ++i)
        q.push_back({"IQ9O" + std::to_string(i), "IQ2BBB"});
    q.push_back({"IQ9OX", "IQ3CCC"});
    q.push_back({"IQ2BBB", "IQ1AAA"});
    return q;
}

} // namespace

class UniqueWindowTest : public QObject {
    Q_OBJECT
private slots:
    void controlsOfTheUniqueFrameExist();
    void detailAndTheFourVerdicts();
    void aForcedCallAndTheDecidedRowsOutlastVerificaUniciPressedAgain();
    void locatorFrameBookings();
    void aCorrectionToTheLoggedValueBooksNothing_data();
    void aCorrectionToTheLoggedValueBooksNothing();
    void messageStripsTakeThePlacesTheDetailGivesThem();
};

void UniqueWindowTest::controlsOfTheUniqueFrameExist() {
    UniqueBench b({});
    for (std::string_view nome : ctl::check::kUnici)
        QVERIFY2(QtScreen::trova(b.console, nome), std::string(nome).c_str());
}

void UniqueWindowTest::detailAndTheFourVerdicts() {
    UniqueBench b(contest_unici());
    b.avvia();
    auto* unici = b.c<QListWidget>(ctl::check::Call_unici);
    QCOMPARE(unici->count(), 3);
    QCOMPARE(unici->currentRow(), 0);
    QVERIFY(b.c(ctl::check::Frame_unici)->isVisible());
    // The copied call: IQ2BBB proposed with the arrow to the presence list, its row selected, the call error
    // lit and suggested.
    QCOMPARE(b.c<QPushButton>(ctl::check::Prob_call_corretto)->text(), QStringLiteral("IQ2BBB"));
    QCOMPARE(b.c<QLabel>(ctl::check::call_scorretto)->text(), QStringLiteral("IQ2BBD"));
    QVERIFY(b.c(ctl::check::Line2)->isVisible());
    QVERIFY(!b.c(ctl::check::Line5)->isVisible());
    auto* presenze = b.c<QListWidget>(ctl::check::List2_unici);
    QVERIFY(presenze->currentRow() >= 0);
    QVERIFY(presenze->currentItem()->text().contains(QStringLiteral("IQ2BBB")));
    QCOMPARE(b.sfondo(ctl::check::error_call_unici), QColor(255, 0, 0));
    QCOMPARE(b.sfondo(ctl::check::marca_unico), QColor());
    QCOMPARE(QApplication::focusWidget(), b.c(ctl::check::error_call_unici));
    test::PersonDriver& p = *b.d;
    QVERIFY(p.fuori_vista().isEmpty());

    // "Visualizza Log" shows the station's log with the QSO of the unique call selected; "chiudi" closes it.
    QVERIFY(p.premi(ctl::check::log_call));
    QVERIFY(p.visibile(ctl::check::Frame_Log_errori_tempo));
    QVERIFY(!p.voci(ctl::check::List_log_call_esame).isEmpty());
    QVERIFY(b.c<QListWidget>(ctl::check::List_log_call_esame)
                ->currentItem()
                ->text()
                .contains(QStringLiteral("IQ2BBD")));
    QVERIFY(p.fuori_vista().isEmpty());
    QVERIFY(p.premi(ctl::check::chiudi));
    QVERIFY(!p.visibile(ctl::check::Frame_Log_errori_tempo));
    // "verifica UNICI" pressed again names the three calls that wait and changes nothing: the same three
    // calls, the first in view.
    b.dialogs.expect_message(std::string(msg_stazione::kRigheInAttesa) + "3 call unici" +
                             std::string(msg_stazione::kGiaElencate));
    QVERIFY(p.premi(ctl::check::unici));
    b.dialogs.verify();
    QCOMPARE(unici->count(), 3);
    QCOMPARE(unici->currentRow(), 0);
    QCOMPARE(p.testo(ctl::check::Prob_call_corretto), QStringLiteral("IQ2BBB"));

    // Accepting it is asked (nothing was suggested); No keeps the entry.
    b.dialogs.expect_yes_no(std::string(msg_unici::kValido), Answer::No);
    QVERIFY(p.premi(ctl::check::ok_call_unici));
    b.dialogs.verify();
    QCOMPARE(unici->count(), 3);

    // The call error takes the proposal without a question.
    QVERIFY(p.premi(ctl::check::error_call_unici));
    b.dialogs.verify();
    QCOMPARE(b.voci().size(), std::size_t{1});
    QCOMPARE(QString::fromLatin1(b.voci()[0].substr(56, 12)), QStringLiteral("IQ2BBB     -"));
    QCOMPARE(unici->count(), 2);
    // The non-entrant: nobody in its locator, the unique mark suggested on yellow.
    QCOMPARE(b.sfondo(ctl::check::marca_unico), QColor(255, 255, 0));
    QVERIFY(p.testo(ctl::check::messaggio_unici).startsWith(QStringLiteral("Nessuno ha collegato")));

    // A locator error asked, "*" leaves everything as it was.
    b.dialogs.expect_input(std::string(msg_unici::kLocatoreEsatto), std::string("*"));
    QVERIFY(p.premi(ctl::check::Errore_locatore));
    b.dialogs.verify();
    QCOMPARE(b.voci().size(), std::size_t{1});
    QCOMPARE(unici->count(), 2);

    QVERIFY(p.premi(ctl::check::marca_unico));
    b.dialogs.verify();
    QCOMPARE(b.voci().size(), std::size_t{2});
    QCOMPARE(QString::fromLatin1(b.voci()[1].substr(26, 18)), QStringLiteral("call   unico      "));
    QCOMPARE(unici->count(), 1);
    QCOMPARE(b.c<QLineEdit>(ctl::check::unici_call)->text(), QStringLiteral("1"));

    // IQ3CCC is among the calls of its locator: the acceptance is suggested in green, asked nothing, and the
    // last verdict ends the stage.
    QCOMPARE(b.sfondo(ctl::check::ok_call_unici), QColor(0, 255, 0));
    QVERIFY(p.premi(ctl::check::ok_call_unici));
    b.dialogs.verify();
    QCOMPARE(unici->count(), 0);
    // The chain goes on through the not-in-log and exchange checks, which find nothing, to the score
    // confirmation: the two entries closed by the score block.
    QCOMPARE(b.voci().size(), std::size_t{7});
    QVERIFY(b.voci().back().find("FINAL SCORE") != std::string::npos);
    QVERIFY(!b.c(ctl::check::Frame_unici)->isVisible());
}

// With "Assegna errore a qso" ticked, the call given in its box (IQ2BBB) is listed last among the unique
// calls. The first call marked "Call Unico", "verifica UNICI" pressed again at every step names the calls
// that wait and changes nothing: the marked call does not come back, the forced call stays listed until its
// verdict. Once the press ran the check afresh: the marked call came back undecided (a second mark gave its
// QSO a second entry) and the forced call went without a verdict. Each QSO ends with one entry, and the score
// takes the km of the forced call's locator error once.
void UniqueWindowTest::aForcedCallAndTheDecidedRowsOutlastVerificaUniciPressedAgain() {
    UniqueBench b(contest_unici());
    b.app.mostra(b.console);
    test::PersonDriver d = b.persona(b.console);
    QVERIFY(d.menu(ctl::check::assegna_errore_qso));
    QVERIFY(d.premi(ctl::check::Option1));
    b.dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio("IQ1AAA"), Answer::Yes);
    b.dialogs.expect_input(std::string(msg_unici::kCallForzato), std::string("IQ2BBB"));
    QVERIFY(d.seleziona(ctl::check::listacall_banda, 1));
    b.dialogs.verify();
    QStringList righe = d.voci(ctl::check::Call_unici);
    QCOMPARE(righe.size(), 4);
    QVERIFY(righe.back().contains(QStringLiteral("IQ2BBB")));
    const auto di_nuovo = [&](const char* attesa) {
        b.dialogs.expect_message(std::string(msg_stazione::kRigheInAttesa) + attesa +
                                 std::string(msg_stazione::kGiaElencate));
        const int scelta = d.riga_scelta(ctl::check::Call_unici);
        const std::vector<std::string> voci = b.voci();
        QVERIFY(d.premi(ctl::check::unici));
        b.dialogs.verify();
        QCOMPARE(d.voci(ctl::check::Call_unici), righe);
        QCOMPARE(d.riga_scelta(ctl::check::Call_unici), scelta);
        QCOMPARE(b.voci(), voci);
    };
    di_nuovo("4 call unici");
    // The first call, IQ2BBD, marked as a unique call.
    QVERIFY(d.seleziona(ctl::check::Call_unici, 0));
    QVERIFY(d.premi(ctl::check::marca_unico));
    b.dialogs.verify();
    righe.removeFirst();
    QCOMPARE(d.voci(ctl::check::Call_unici), righe);
    di_nuovo("3 call unici");
    // The forced call's locator booked as wrong.
    QVERIFY(d.seleziona(ctl::check::Call_unici, static_cast<int>(righe.size()) - 1));
    b.dialogs.expect_input(std::string(msg_unici::kLocatoreEsatto), std::string("JN45AC"));
    QVERIFY(d.premi(ctl::check::Errore_locatore));
    b.dialogs.verify();
    righe.removeLast();
    QCOMPARE(d.voci(ctl::check::Call_unici), righe);
    di_nuovo("2 call unici");
    // The non-entrant marked, IQ3CCC accepted: the chain goes on to the score confirmation.
    QVERIFY(d.seleziona(ctl::check::Call_unici, 0));
    QVERIFY(righe.front().contains(QStringLiteral("IQ4NONE")));
    QVERIFY(d.premi(ctl::check::marca_unico));
    b.dialogs.verify();
    righe.removeFirst();
    di_nuovo("1 call unico");
    QVERIFY(d.premi(ctl::check::ok_call_unici));
    b.dialogs.verify();
    std::vector<std::string> voci = b.voci();
    QVERIFY(!voci.empty() && voci.back().find("FINAL SCORE") != std::string::npos);
    voci.resize(3);
    const auto voce = [](std::string_view v) {
        return QString::fromLatin1(std::string(partner_di_voce(v)) + "|" + std::string(tipo_di_voce(v)));
    };
    QCOMPARE(voce(voci[0]), QStringLiteral("IQ2BBD      |call   unico      "));
    QCOMPARE(voce(voci[1]), QStringLiteral("IQ2BBB      |errore locator    "));
    QCOMPARE(voce(voci[2]), QStringLiteral("IQ4NONE     |call   unico      "));
    const auto k = b.console->motore().classifica().riga_di_call("IQ1AAA");
    QVERIFY(k.has_value());
    QCOMPARE(km_finali_di_riga(b.console->motore().classifica().righe()[*k]), 500.0 - 123.0);
}

void UniqueWindowTest::locatorFrameBookings() {
    // IQ1AAA logged IQ6FFF in JN45AB and IQ5EEE in JN45AB; three other logs have each in JN45AC.
    std::vector<Qso> q{{"IQ1AAA", "IQ6FFF"}, {"IQ1AAA", "IQ5EEE"}};
    for (int i = 0; i < 3; ++i) {
        q.push_back({"IQ9O" + std::to_string(i), "IQ6FFF", "JN45AC"});
        q.push_back({"IQ9O" + std::to_string(i), "IQ5EEE", "JN45AC"});
    }
    q.push_back({"IQ2BBB", "IQ1AAA"});
    UniqueBench b(q);
    b.avvia();
    auto* dubbi = b.c<QListWidget>(ctl::check::Lista_dubbi);
    QCOMPARE(dubbi->count(), 2);
    // A call error with no suggestion selected: the logged call proposed, the answer booked.
    test::PersonDriver& p = *b.d;
    // The look-ups of the doubt are at hand beside it.
    for (std::string_view nome : {ctl::check::vedi_locator, ctl::check::Locatore_in_log_arrivato,
                                  ctl::check::log_uguali, ctl::check::log_diverso})
        QVERIFY2(p.visibile(nome), std::string(nome).c_str());
    QVERIFY(p.raggiungibile(ctl::check::vedi_locator));
    QVERIFY(p.fuori_vista().isEmpty());
    b.dialogs.expect_input(std::string(msg_unici::kCallEsattoCorretto), std::string("IQ6FFE"));
    QVERIFY(p.premi(ctl::check::errore_call));
    b.dialogs.verify();
    QCOMPARE(b.voci().size(), std::size_t{1});
    QCOMPARE(QString::fromLatin1(b.voci()[0].substr(26, 18)), QStringLiteral("errore call       "));
    QCOMPARE(dubbi->count(), 1);
    // The locator error takes the locator the other logs agree on; the last doubt starts the unique calls.
    QVERIFY(p.premi(ctl::check::conferma_errore));
    b.dialogs.verify();
    QVERIFY(b.voci().size() >= 2);
    QCOMPARE(QString::fromLatin1(b.voci()[1].substr(44, 24)), QStringLiteral("JN45AB      JN45AC     -"));
    QCOMPARE(dubbi->count(), 0);
    // With no unique call, no missing QSO and no report or province row, the chain ends in the score
    // confirmation: the two entries closed by the score block.
    QCOMPARE(b.voci().size(), std::size_t{7});
    QVERIFY(b.voci().back().find("FINAL SCORE") != std::string::npos);
    // The unique calls ran and found none.
    QCOMPARE(b.c<QListWidget>(ctl::check::Call_unici)->count(), 0);
}

void UniqueWindowTest::aCorrectionToTheLoggedValueBooksNothing_data() {
    QTest::addColumn<bool>("unici");          // the unique-call frame (else the locator frame)
    QTest::addColumn<QString>("pulsante");    // the booking pressed
    QTest::addColumn<QString>("domanda");     // the prompt of the corrected value, empty when none is asked
    QTest::addColumn<QString>("risposta");    // the operator's answer
    QTest::addColumn<QString>("parola_tipo"); // what the booking corrects
    QTest::addColumn<QString>("valore");      // the value logged, and given as correct
    // A doubt where the other logs agree with the logged locator: "Error Locator" takes their locator.
    QTest::newRow("locator frame Error Locator") << false << QString::fromLatin1(ctl::check::conferma_errore)
                                                 << QString() << QString() << "errore locator"
                                                 << "JN45AB";
    // The logged call proposed by the question and confirmed.
    QTest::newRow("locator frame Errore Call")
        << false << QString::fromLatin1(ctl::check::errore_call)
        << QString::fromLatin1(msg_unici::kCallEsattoCorretto) << "IQ6FFF"
        << "errore call"
        << "IQ6FFF";
    // A unique call with nothing suggested: the logged call, or its logged locator, typed as the right one.
    QTest::newRow("unique Error Call") << true << QString::fromLatin1(ctl::check::error_call_unici)
                                       << QString::fromLatin1(msg_unici::kCallEsatto) << "IQ4NONE"
                                       << "errore call"
                                       << "IQ4NONE";
    QTest::newRow("unique Error Locator") << true << QString::fromLatin1(ctl::check::Errore_locatore)
                                          << QString::fromLatin1(msg_unici::kLocatoreEsatto) << "JN99AA"
                                          << "errore locator"
                                          << "JN99AA";
}

// A call or locator booking whose corrected value is the one logged deducts for no error: it is refused with
// its message, nothing is written, the row stays to be decided and the classification has nothing to save.
void UniqueWindowTest::aCorrectionToTheLoggedValueBooksNothing() {
    QFETCH(bool, unici);
    QFETCH(QString, pulsante);
    QFETCH(QString, domanda);
    QFETCH(QString, risposta);
    QFETCH(QString, parola_tipo);
    QFETCH(QString, valore);
    // The unique calls of `contest_unici`; or IQ1AAA's IQ6FFF in JN45AB, as two other logs have it and one
    // has it in JN45AC: a doubt on which the locator is right.
    std::vector<Qso> q = contest_unici();
    if (!unici) {
        q = {{"IQ1AAA", "IQ6FFF"}, {"IQ9O0", "IQ6FFF"}, {"IQ9O1", "IQ6FFF"}, {"IQ9O2", "IQ6FFF", "JN45AC"}};
        q.push_back({"IQ2BBB", "IQ1AAA"});
    }
    UniqueBench b(q);
    b.avvia();
    test::PersonDriver& p = *b.d;
    const std::string_view lista = unici ? ctl::check::Call_unici : ctl::check::Lista_dubbi;
    const QStringList righe = p.voci(lista);
    int k = 0;
    while (k < righe.size() && !righe[k].contains(valore) && !righe[k].contains(QStringLiteral("IQ4NONE")))
        ++k;
    QVERIFY(k < righe.size());
    QVERIFY(p.seleziona(lista, k));
    b.dialogs.verify();
    if (!domanda.isEmpty())
        b.dialogs.expect_input(domanda.toStdString(), risposta.toStdString());
    b.dialogs.expect_message(messaggio_corretto_uguale(parola_tipo.toStdString(), valore.toStdString()));
    QVERIFY(p.premi(pulsante.toStdString()));
    b.dialogs.verify();
    QVERIFY(b.voci().empty());
    QCOMPARE(p.voci(lista), righe);
    QVERIFY(!b.console->motore().classifica().da_salvare());
}

// The message strip grows upwards to two lines for a portable call whose base call is an entrant, and goes
// back to one line for the next call; the blinking warning about a call of many digits stands where the
// detail puts it. Each strip is read where a person sees it in the unique-call frame, in pixels of the screen
// the console is laid out for (15 window units to a pixel), inside the frame and off the verdict buttons.
void UniqueWindowTest::messageStripsTakeThePlacesTheDetailGivesThem() {
    UniqueBench b({{"IQ1AAA", "IQ2BBB/P"}, {"IQ1AAA", "IQ1000"}, {"IQ2BBB", "IQ1AAA"}});
    b.app.mostra(b.console);
    test::PersonDriver d = b.persona(b.console);
    QVERIFY(d.premi(ctl::check::Option1));
    b.dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio("IQ1AAA"), Answer::Yes);
    QVERIFY(d.seleziona(ctl::check::listacall_banda, 1));
    b.dialogs.verify();
    const QStringList unici = d.voci(ctl::check::Call_unici);
    QCOMPARE(unici.size(), 2);
    const std::string_view frame = ctl::check::Frame_unici;
    const QRect cornice = b.c(frame)->rect();
    // Where the strips stood for each call, the first time and the second time round.
    QRect alto, basso, avviso;
    for (int giro = 0; giro < 2; ++giro)
        for (int r = 0; r < unici.size(); ++r) {
            QVERIFY(d.seleziona(ctl::check::Call_unici, r));
            const QRect striscia = d.posto(ctl::check::messaggio_unici, frame);
            QVERIFY(cornice.contains(striscia));
            if (unici[r].contains(QStringLiteral("IQ2BBB/P"))) {
                QVERIFY(d.testo(ctl::check::messaggio_unici).startsWith(QStringLiteral("Partecipante:")));
                QVERIFY(!d.visibile(ctl::check::troppi_numeri));
                // Top 4600, Width 4815, Height 600.
                QCOMPARE(striscia.size(), QSize(321, 40));
                if (giro == 1)
                    QCOMPARE(striscia, alto);
                alto = striscia;
            } else {
                // Top 4800, Height 350, the whole warning drawn within it.
                QCOMPARE(striscia.size(), QSize(321, 23));
                const QString testo = d.testo(ctl::check::messaggio_unici);
                QVERIFY(testo.contains(QStringLiteral("lettera 'O'")));
                auto* s = b.c<StrisciaMessaggio>(ctl::check::messaggio_unici);
                QVERIFY(QFontMetrics(s->carattere_del_testo()).horizontalAdvance(testo) < striscia.width());
                if (giro == 1)
                    QCOMPARE(striscia, basso);
                basso = striscia;
                const QRect troppi = d.posto(ctl::check::troppi_numeri, frame);
                QVERIFY(cornice.contains(troppi));
                // Left 5280, Width 4815, Height 285, 10 points.
                QCOMPARE(troppi.size(), QSize(321, 19));
                QCOMPARE(b.c(ctl::check::troppi_numeri)->font().pointSize(), 10);
                // It blinks on yellow.
                QTRY_VERIFY(b.c(ctl::check::troppi_numeri)->property("volpe_spento").toBool());
                QVERIFY(b.c(ctl::check::troppi_numeri)->styleSheet().contains(QStringLiteral("#ffff00")));
                if (giro == 1)
                    QCOMPARE(troppi, avviso);
                avviso = troppi;
            }
            // The verdicts stay at hand, and nothing the frame shows is cut.
            for (std::string_view v : {ctl::check::error_call_unici, ctl::check::ok_call_unici,
                                       ctl::check::Errore_locatore, ctl::check::marca_unico}) {
                QVERIFY2(d.raggiungibile(v), std::string(v).c_str());
                QVERIFY(!d.posto(v, frame).intersects(striscia));
            }
            QVERIFY(!d.posto(ctl::check::Lista_simili, frame).intersects(striscia));
            QVERIFY(d.fuori_vista().isEmpty());
        }
    // The strip grown upwards: 200 units (13 pixels) higher, on the same Left.
    QCOMPARE(alto.left(), basso.left());
    QCOMPARE(alto.top(), basso.top() - 13);
    // The warning's Left 5280 against the strip's Left 5160: 120 units (8 pixels) to its right, above it.
    QCOMPARE(avviso.left(), basso.left() + 8);
    QVERIFY(avviso.bottom() < alto.top());
}

} // namespace volpe

QTEST_MAIN(volpe::UniqueWindowTest)
#include "unique_window_test.moc"
