#pragma once
// A deterministic generator of whole contests, for the end-to-end tests and the benchmarks.
//
// From a seed it builds N Italian stations of both categories (real-looking calls beginning with "I",
// locators in the squares JN and JM, province codes of the province table) and a schedule of QSOs over both
// contest days in which every QSO appears in both partners' logs: the same date and time, the serial numbers
// each side sent and received, the reports, the exchanges and the locators all match. A chosen share of the
// logs then gets one fault each, of the kinds the preparation and the intake refuse or book.
//
// Logs are written at one of two stages:
// - `Received`: as they arrive in `01_Log_da_RICALCOLARE`, under the name the station gave them, with the
//   points its own logging program computed, a "[Remarks]" section with an empty line, and no recomputed
//   marker;
// - `Ready`: as they arrive in `03_Log_Ita_da_inserire` after the recompute and rename passes: points are the
//   distances in km of `calcola_qrb`, empty lines are gone, the last line carries the recomputed marker, and
//   the name is "<category>-<call>.edi".
//
// The same seed and plan always give the same bytes. Every log carries one remark line "Log <nnnn> de <call>"
// that tells it apart from every other, wherever later steps move or rename it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace volpe::test {

enum class LogStage { Received, Ready };

enum class LogFault {
    None,
    MissingMode,         // one QSO without mode
    DeclaredDuplicate,   // a repeated QSO marked ";D" and left out of the declared valid QSOs (accepted)
    UndeclaredDuplicate, // a repeated QSO not marked and counted as valid (refused by the count)
    BookedDuplicate, // a repeated QSO not marked plus an ERROR record; the counts agree and the duplicate is
                     // booked in the error list (accepted)
    WrongCount,      // the declared valid QSOs one more than the records
    BadTime,         // one QSO time with the hour written as 24
    NoExchanges,     // no QSO carries the partner's province
    WrongBand,       // PBand=432 MHz
    LongCall,        // Received only: PCall longer than 12 characters
    SecondLog,       // Received only: the station sends a second copy of its log under another name
    BadLocator,      // Ready only: one QSO locator breaking the locator rule
    CategoryNotInName, // Ready only: the header declares the other category than the file name
    BadFileName,       // Ready only: "1A_<call>.edi" instead of "1A-<call>.edi"
    // Accepted by the intake, found by the check (never handed out unless the plan names it): one QSO's
    // locator logged with its last letter wrong, a valid locator the partner never declared.
    WrongLocatorLogged,
    // Accepted by the intake, for the unique-call check: one QSO's call copied with one character wrong, a
    // call no station of the contest has.
    WrongCallLogged,
    // Accepted by the intake, for the report and province checks: one QSO's received serial number logged 2
    // to 9 away from what the partner sent (beyond the +/-1 rule), its received report logged as another
    // report, or its received exchange logged as another valid province code.
    WrongSerialLogged,
    WrongReportLogged,
    WrongProvinceLogged,
    // Accepted by the intake, for the time check: one QSO's time logged 11 to 120 minutes away from the
    // partner's (listed on both sides), and the QSO before it (after it, for the first) exactly 10 minutes
    // away (never listed).
    WrongTimeLogged,
    // Accepted by the intake, for the unique-call check: one more QSO, after the last, with a station that
    // sent no log and that no other log worked, in a locator no station of the contest has.
    NonEntrantWorked,
    // Accepted by the intake, for the not-in-log check: one QSO more, at the end of the log, with a station
    // of the same category that this station did not work and whose log does not hold it.
    QsoNotInPartnerLog,
};

const char* fault_name(LogFault fault);

// Where a log ends after the whole road (Received: steps 2, 3 and 4; Ready: step 4).
enum class Outcome {
    Filed,           // in Field_day/1A or Field_day/2A
    Rejected,        // in a reject folder of Field_day
    LeftForOperator, // still in 03_Log_Ita_da_inserire, its name showing why
};

struct ContestPlan {
    std::uint64_t seed = 1;
    int stations = 40;
    int qsos_per_log = 30;    // the aim; a station may end one or two short
    double fault_share = 0.0; // share of the logs that get one fault
    LogStage stage = LogStage::Received;
    // Fault kinds handed out in turn to the faulty logs; empty: every kind that the stage allows.
    std::vector<LogFault> faults;
    std::string first_day = "240706"; // YYMMDD
    std::string last_day = "240707";
    std::string contest_name = "BRUGHIERA";
    // Data for every rule of the score: station 0 takes this call (the jolly station; none when empty), and
    // the next `fr_stations` stations the bonus province "FR" with a "0" as the digit of their calls.
    std::string jolly_call;
    int fr_stations = 0;
};

struct Station {
    std::string call;      // as the partners log it ("IK2ABC", "IZ3XYZ/P")
    std::string categoria; // "1A" or "2A"
    std::string locator;   // six characters, JN.. or JM..
    std::string province;  // two-letter code
};

// One QSO of the schedule, seen from both sides.
struct ScheduledQso {
    int minute = 0;         // minutes from 14:00 UTC of the first day
    int a = 0, b = 0;       // station indices
    int mode = 1;           // 1 SSB, 2 CW
    std::string rst_a_to_b; // report a sent (b received)
    std::string rst_b_to_a;
    int nr_a = 0, nr_b = 0; // serial numbers a and b sent (their line numbers)
};

struct GeneratedLog {
    int station = 0;       // index into stations()
    std::string call;      // PCall as the log holds it
    std::string categoria; // category of the station
    std::string file_name; // the name written
    std::string tag;       // "Log <nnnn> de <call>", the remark line
    LogFault fault = LogFault::None;
    Outcome expected = Outcome::Filed;
    int records = 0; // QSO records written
    // WrongLocatorLogged: the worked call and the wrong locator of the faulty QSO; WrongCallLogged: the call
    // as logged and the locator of that QSO; NonEntrantWorked: the non-entrant's call and locator.
    std::string check_call;
    std::string check_locator;
    // WrongSerialLogged, WrongReportLogged, WrongProvinceLogged: the partner's call is `check_call`, the
    // value as logged `check_value` and the value the partner sent or declared `check_right`.
    // WrongTimeLogged: the partner `check_call`, the time as logged `check_value`, the partner's
    // `check_right`, the QSO's serial as the partner logged it `check_numero`, its km `check_km`.
    // WrongCallLogged: `check_right` is the call the partner really has.
    // QsoNotInPartnerLog: the partner whose log lacks the QSO is `check_call` (its locator `check_locator`),
    // and the QSO's distance in km `check_value`.
    std::string check_value;
    std::string check_right;
    std::string check_numero;
    int check_km = 0;
    std::vector<std::string> lines;
};

class ContestGenerator {
public:
    explicit ContestGenerator(ContestPlan plan);

    const ContestPlan& plan() const { return plan_; }
    const std::vector<Station>& stations() const { return stations_; }
    const std::vector<ScheduledQso>& schedule() const { return schedule_; }
    // Schedule indices of one station's QSOs in log order.
    const std::vector<int>& qsos_of(int station) const {
        return per_station_[static_cast<std::size_t>(station)];
    }

    // Every log of the contest (a SecondLog fault adds one log), in station order.
    const std::vector<GeneratedLog>& logs() const { return logs_; }

    // Writes every log into `folder` (created when missing), CRLF line ends.
    void write(const std::filesystem::path& folder) const;

    // The contest settings file (`datacontest.dat`) for these days and this name.
    std::vector<std::string> datacontest_lines() const;

    // The QSO date and time ("240706", "1403") of a schedule minute.
    std::string date_of(int minute) const;
    static std::string time_of(int minute);

private:
    void make_stations();
    void make_schedule();
    void make_logs();
    GeneratedLog make_log(int station, LogFault fault, int number) const;

    ContestPlan plan_;
    std::vector<Station> stations_;
    std::vector<ScheduledQso> schedule_;
    std::vector<std::vector<int>> per_station_;
    std::vector<GeneratedLog> logs_;
};

// The fault kinds a stage allows, in the order they are handed out.
std::vector<LogFault> faults_for(LogStage stage);
// The outcome of one fault at one stage.
Outcome expected_outcome(LogFault fault, LogStage stage);

} // namespace volpe::test
