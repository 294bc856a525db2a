#pragma once
// The start every road test shares: a generated contest laid out in a fresh program folder, ready for step 4,
// and (when the test keeps every log) filed through the batch intake.

#include "contest/contest_paths.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace volpe::test {

// Makes the folder tree of the program under `paths` with its marker, takes the lock of the folder as
// start-up does, writes `datacontest.dat` with the generator's days and contest name, and writes every
// generated log into 03_Log_Ita_da_inserire. `paths` must name a fresh folder (a TempDir): lock_program
// throws when the lock is already taken.
void write_generated_contest(const ContestPaths& paths, const ContestGenerator& gen);

// write_generated_contest, then every log offered to the batch intake, each question answered No. The result
// is returned unchecked: the caller asserts on it (the program not ended, the number of logs filed).
BatchIntake file_generated_contest(const ContestPaths& paths, const ContestGenerator& gen);

// A plan of logs ready for step 4, with `fault_share` of them carrying the kinds of `faults` in turn.
ContestPlan ready_plan(std::uint64_t seed, int stations, int qsos_per_log, double fault_share,
                       std::vector<LogFault> faults);

// What the faults a generator planted call for, by station.
struct PlantedFaults {
    // An error-list entry: station, entry type, partner.
    using Entry = std::tuple<std::string, std::string, std::string>;
    // The entries the checks book for the faults planted. A wrong report books nothing by itself: its entry
    // depends on the verdict, so it is only listed in `wrong_report`.
    std::set<Entry> entries;
    std::set<LogFault> kinds; // every kind planted at least once
    // The faulty log by the station that logged the fault (`mirror`: by its partner, for a wrong time).
    std::map<std::string, const GeneratedLog*> wrong_time, mirror, wrong_call, non_entrant, wrong_report;

    // What a time row of `call`'s check is, with `partner` as `call` logged it and `ora` the time `call`
    // logged: the planted wrong time itself, its mirror on the partner's side, a row a partner's miscopy of
    // `call` caused, or none of these.
    enum class TimeRow { Planted, Mirror, MiscopiedCall, Unexpected };
    TimeRow time_row(const std::string& call, const std::string& partner, const std::string& ora) const;
};

// The planted faults of `gen`'s logs. A log whose fault found no partner (in a small contest) counts for
// none. The pointers point into `gen`.
PlantedFaults planted_faults(const ContestGenerator& gen);

} // namespace volpe::test
