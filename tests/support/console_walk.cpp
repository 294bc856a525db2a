/*
 * Walks the check console category by category. walk() calls category() for 1A then 2A; category()
 * loads that classification, takes the first station, then calls station() once per station.
 * station() settles its stages in a fixed order: locator doubts, time rows, unique calls,
 * not-in-log rows, then report and province rows. It then requires the station to be saved and
 * takes the next. Each stage loop reads the head row, picks a button from planted_, and presses
 * it. It ends when the list empties, after kMaxRows rounds, or on the first failure. Rows no
 * planted fault explains go to unexpected_.
 */
#include "support/console_walk.h"

#include "check/console/error_checks.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "common/text.h"
#include "contest/classification_file.h"

#include <QtTest>

#include <algorithm>

namespace volpe::test {

namespace c = ctl::check;

namespace {

// Rows of one kind are settled one at a time; a stage that never empties stops after this many.
constexpr int kMaxRows = 20;

bool failed() {
    return QTest::currentTestFailed();
}

} // namespace

ConsoleWalk::ConsoleWalk(Volpe_brughi_01_Check& console, PersonDriver& driver, const PlantedFaults& planted)
    : console_(console), d_(driver), planted_(planted) {}

void ConsoleWalk::stage(const char* name) {
    if (on_stage)
        on_stage(name);
}

// Succeeds without a click when row 0 is already the chosen row, so a chosen row is never clicked
// again. Otherwise it returns whether the driver accepted the selection.
bool ConsoleWalk::first_row(std::string_view list) {
    return d_.riga_scelta(list) == 0 || d_.seleziona(list, 0);
}

// Stops between categories as soon as anything has failed the running test, so 2A is never walked
// after a failure in 1A.
void ConsoleWalk::walk() {
    for (std::string_view cat : {"1A", "2A"}) {
        category(cat);
        if (failed())
            return;
    }
}

void ConsoleWalk::category(std::string_view cat) {
    // The chooser shows until a classification is loaded; "Carica classifica" opens it again.
    if (!d_.visibile(c::Frame1))
        QVERIFY(d_.premi(c::elenco));
    // Option1 loads the 1A classification and Option2 the 2A one.
    QVERIFY(d_.premi(cat == "1A" ? c::Option1 : c::Option2));
    // One station per classification row but one: 6 rows give 5 station() calls. The click search
    // in take_next likewise starts at row 1, and a category with no stations fails the test.
    const int stations = static_cast<int>(console_.motore().classifica().righe().size()) - 1;
    QVERIFY(stations > 0);
    // Only the first station is taken here; every later one is taken at the end of the station()
    // before it.
    take_next(true);
    for (int n = 0; n < stations && !failed(); ++n)
        station();
}

void ConsoleWalk::take_next(bool first) {
    if (!take_by_click) {
        QVERIFY(d_.premi(first ? c::primo_dacontrollare : c::prossimo));
        return;
    }
    // The first row a person reads as still to check (its result columns blank).
    const QStringList rows = d_.voci(c::listacall_banda);
    // Row 0 is skipped. When no row reads as still to check, k reaches rows.size() and nothing is
    // clicked.
    int k = 1;
    while (k < rows.size() && !riga_da_esaminare(rows[k].toStdString()))
        ++k;
    if (k < rows.size())
        QVERIFY(d_.seleziona(c::listacall_banda, k));
}

void ConsoleWalk::station() {
    const std::string call = console_.motore().in_esame().call_in_esame();
    // A call taken twice fails the test with that call as the message, which stops a walk that
    // would otherwise revisit one station.
    QVERIFY2(visited_.insert(call).second, call.c_str());
    stage("station taken");
    if (on_station)
        on_station(call);
    // Each stage runs only while nothing has failed, so a failed stage leaves the later stages of
    // this station untouched.
    if (!failed())
        locator_doubts();
    if (!failed())
        time_rows(call);
    if (!failed())
        unique_calls(call);
    if (!failed())
        not_in_log_rows(call);
    if (!failed())
        exchange_rows();
    if (failed())
        return;
    // After the last stage the engine must hold no check in progress, meaning the station was
    // saved, before the next station is taken.
    QVERIFY2(!console_.motore().in_esame().in_corso(), call.c_str());
    stage("station saved");
    take_next(false);
}

void ConsoleWalk::locator_doubts() {
    const LocatorChecks& locatori = console_.locatori();
    // The doubt list is read again each round, and each press is expected to remove its head. A
    // list that never shrinks stops after kMaxRows presses.
    for (int k = 0; k < kMaxRows && !locatori.lista_dubbi().empty() && !failed(); ++k) {
        stage("locator doubt");
        QVERIFY(d_.raggiungibile(c::vedi_locator));
        if (before_locator_error)
            before_locator_error(locatori.lista_dubbi().front());
        QVERIFY(d_.premi(c::conferma_errore));
    }
}

void ConsoleWalk::time_rows(const std::string& call) {
    ErrorChecks& errori = console_.errori();
    for (int k = 0; k < kMaxRows && !errori.righe_orario().empty() && !failed(); ++k) {
        // The head row is copied because the presses below may change the list it comes from.
        const RigaErroreOrario r = errori.righe_orario().front();
        QVERIFY(first_row(c::Lista_err_orario));
        stage("time row");
        // The row is classified by this station, its partner and the examined time. The answer
        // decides between confirming the error and validating the QSO.
        const auto row = planted_.time_row(call, r.partner, r.ora_esame);
        if (row == PlantedFaults::TimeRow::Planted) {
            QVERIFY(d_.premi(c::conf_err_time));
            continue;
        }
        if (row == PlantedFaults::TimeRow::Mirror)
            ++mirrors_;
        else if (row == PlantedFaults::TimeRow::Unexpected)
            unexpected_.push_back(call + ": " + r.testo());
        // The mirror of a wrong time, or a partner who miscopied this station's call: not this station's
        // error.
        QVERIFY(d_.premi(c::convalida_qso_time));
    }
}

void ConsoleWalk::unique_calls(const std::string& call) {
    // Runs while the unique-calls list is shown and not empty.
    for (int k = 0;
         k < kMaxRows && d_.visibile(c::Call_unici) && !d_.voci(c::Call_unici).isEmpty() && !failed(); ++k) {
        stage("unique call");
        // A hook that failed may have left the list out of sight: nothing more is read of it.
        if (failed())
            return;
        // With no chosen row (riga_scelta below 0), row 0 is read.
        const int chosen = std::max(0, d_.riga_scelta(c::Call_unici));
        // The unique call is the 12 characters mid takes from position 13 of the row text,
        // trailing spaces trimmed.
        const std::string unique = rtrim(mid(d_.voci(c::Call_unici)[chosen].toStdString(), 13, 12));
        const auto miscopied = planted_.wrong_call.find(call);
        const auto non_entrant = planted_.non_entrant.find(call);
        // A planted miscopy matches when the shown call is the one the generator wrote into the
        // log. The probable call shown beside it must be the original call; when none is shown,
        // the station is recorded instead.
        if (miscopied != planted_.wrong_call.end() && unique == miscopied->second->check_call) {
            // The probable correct call is shown beside it.
            if (!d_.visibile(c::Prob_call_corretto))
                without_probable_call_.push_back(call);
            else
                QCOMPARE(d_.testo(c::Prob_call_corretto).trimmed().toStdString(),
                         miscopied->second->check_right);
            if (before_call_error)
                before_call_error(miscopied->second->check_right);
            QVERIFY(d_.premi(c::error_call_unici));
        } else if (non_entrant != planted_.non_entrant.end() && unique == non_entrant->second->check_call) {
            QVERIFY(d_.premi(c::marca_unico));
        } else {
            // A unique call nothing explains is recorded and accepted, so the walk goes on.
            unexpected_.push_back(call + ": unique " + unique);
            QVERIFY(d_.premi(c::ok_call_unici));
        }
    }
}

void ConsoleWalk::not_in_log_rows(const std::string& call) {
    const ListaSimili& rows = console_.stazione().lista_simili();
    for (int k = 0; k < kMaxRows && !rows.empty() && !failed(); ++k) {
        // Only not-in-log rows may head the list at this point; a similar-call row there fails the
        // test.
        const auto* in_testa = std::get_if<RigaNotInLog>(&rows.righe().front());
        QVERIFY2(in_testa != nullptr, "a similar call is left where the not-in-log rows stand");
        const RigaNotInLog row = *in_testa;
        QVERIFY(first_row(c::Lista_simili));
        stage("not-in-log row");
        if (no_error_offered)
            QVERIFY(d_.raggiungibile(c::no_errore));
        else
            QVERIFY(d_.raggiungibile(c::no_errore) || !d_.visibile(c::no_errore));
        // A row the partner's side did not cause is booked as the partner's log lacking the QSO.
        if (!row.errore_altrui) {
            QVERIFY(d_.premi(c::NO_in_log));
            continue;
        }
        // A partner's error is explained only when the partner is a planted miscopier whose right
        // call is this station. Any other such row is recorded as unexpected but still waived with
        // "NO error".
        const auto p = planted_.wrong_call.find(rtrim(row.partner));
        if (p == planted_.wrong_call.end() || p->second->check_right != call)
            unexpected_.push_back(call + ": " + row.testo());
        QVERIFY(d_.premi(c::no_errore));
    }
}

void ConsoleWalk::exchange_rows() {
    // Report rows are read from the same list as time rows, and province rows only once that list
    // is empty or hidden. With neither showing, the loop ends even if the station is still in
    // progress.
    for (int k = 0; k < kMaxRows && console_.motore().in_esame().in_corso() && !failed(); ++k) {
        if (d_.visibile(c::Lista_err_orario) && !d_.voci(c::Lista_err_orario).isEmpty()) {
            QVERIFY(first_row(c::Lista_err_orario));
            stage("report row");
            QVERIFY(d_.premi(c::conf_err_RST));
        } else if (d_.visibile(c::Lista_err_prov) && !d_.voci(c::Lista_err_prov).isEmpty()) {
            QVERIFY(first_row(c::Lista_err_prov));
            stage("province row");
            QVERIFY(d_.premi(c::conf_err_PRO));
        } else {
            break;
        }
    }
}

} // namespace volpe::test
