#pragma once
// An operator's walk through the check console over a generated contest, driven only through PersonDriver:
// each category chosen in turn, each station taken with "1°Vuoto" and "prossimo", and every row of every
// stage settled with the button its planted fault calls for:
// - a locator doubt: "Error Locator";
// - a time row: "conf. error Time" for the planted wrong time, "convalida il qso" for its mirror on the
//   partner's side and for a row a partner's miscopy of the station's call caused;
// - a unique call: "Error Call" for a planted miscopied call, "Call Unico" for a non-entrant worked;
// - a not-in-log row: "NOT in log" where the partner's log lacks the QSO, "NO error" where the partner
//   miscopied the station's call;
// - a report row: "conf. error RST"; a province row: "conferma errore PROVINCIA".
// Any other row is recorded as unexpected and waived (accepted, or "NO error"), so the walk goes on. A
// station must be left with no check in progress.
//
// A refused action or a failed check fails the running Qt test and stops the walk where it stands: the caller
// returns when QTest::currentTestFailed() after walk().

#include "check/run/qso_della_stazione.h"
#include "support/generated_contest.h"
#include "support/person_driver.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {
class Volpe_brughi_01_Check;
}

namespace volpe::test {

class ConsoleWalk {
public:
    // `planted` names what each row is; it must outlive the walk (a hook may add to its entries meanwhile).
    ConsoleWalk(Volpe_brughi_01_Check& console, PersonDriver& driver, const PlantedFaults& planted);

    // Called at every stage of every station with the stage's name ("station taken", "time row", ...), to
    // check what the console shows there.
    std::function<void(const char* stage)> on_stage;
    // Called as each station is taken, before its rows are settled.
    std::function<void(const std::string& call)> on_station;
    // Called before "Error Locator" books a doubt, with the doubt's row.
    std::function<void(const QsoDellaStazione& doubt)> before_locator_error;
    // Called before "Error Call" books a miscopied call, with the call the partner really has.
    std::function<void(const std::string& right_call)> before_call_error;
    // Each station taken with a click on the first row of the classification still to check, so that its
    // start question is asked (and answered by the dialogs), instead of with "1°Vuoto" and "prossimo".
    bool take_by_click = false;
    // "NO error" stands beside every not-in-log row, reachable (the partners' mistakes are shown); otherwise
    // it may be hidden, but never shown out of reach.
    bool no_error_offered = false;

    // Both categories, every station of each.
    void walk();

    const std::set<std::string>& visited() const { return visited_; }
    // "<call>: <row>" for each row no planted fault explains.
    const std::vector<std::string>& unexpected() const { return unexpected_; }
    // The mirror rows of planted wrong times that were waived.
    int mirrors() const { return mirrors_; }
    // The stations whose miscopied call showed no probable correct call beside it.
    const std::vector<std::string>& without_probable_call() const { return without_probable_call_; }

private:
    void category(std::string_view cat);
    // The next station to check taken, as `take_by_click` says; `first`: the first of the category.
    void take_next(bool first);
    void station();
    void locator_doubts();
    void time_rows(const std::string& call);
    void unique_calls(const std::string& call);
    void not_in_log_rows(const std::string& call);
    void exchange_rows();
    // The first row of a list clicked, as the operator clicks it, unless it is already the chosen one; false
    // when the driver refused.
    bool first_row(std::string_view list);
    void stage(const char* name);

    Volpe_brughi_01_Check& console_;
    PersonDriver& d_;
    const PlantedFaults& planted_;
    std::set<std::string> visited_;
    std::vector<std::string> unexpected_;
    int mirrors_ = 0;
    std::vector<std::string> without_probable_call_;
};

} // namespace volpe::test
