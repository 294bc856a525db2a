/*
 * Sets up a generated contest in a program folder and reads back the faults the generator planted.
 * write_generated_contest lays out the tree, the lock, the contest data and the logs, and
 * file_generated_contest then runs the batch intake on them. planted_faults indexes the
 * generator's logs by station for each fault kind, and PlantedFaults::time_row uses those maps to
 * classify a time row seen from either side of a QSO.
 */
#include "support/generated_contest.h"

#include "app/contest_tree.h"
#include "common/line_file.h"
#include "support/auto_dialogs.h"
#include "support/edi_builder.h"

#include <utility>

namespace volpe::test {

void write_generated_contest(const ContestPaths& paths, const ContestGenerator& gen) {
    crea_albero(paths);
    crea_marcatore(paths);
    lock_program(paths);
    write_lines_atomic(paths.in_field_day(names::kDataContest), gen.datacontest_lines());
    gen.write(paths.da_inserire());
}

BatchIntake file_generated_contest(const ContestPaths& paths, const ContestGenerator& gen) {
    write_generated_contest(paths, gen);
    AutoDialogs dialogs;
    // The dialogs are a local that lives through the whole intake; the result is returned without
    // being checked.
    return intake_folder(paths, dialogs);
}

ContestPlan ready_plan(std::uint64_t seed, int stations, int qsos_per_log, double fault_share,
                       std::vector<LogFault> faults) {
    // Only the stage is fixed to Ready; every other field comes from the arguments or keeps its
    // default.
    ContestPlan plan;
    plan.seed = seed;
    plan.stations = stations;
    plan.qsos_per_log = qsos_per_log;
    plan.stage = LogStage::Ready;
    plan.fault_share = fault_share;
    plan.faults = std::move(faults);
    return plan;
}

PlantedFaults planted_faults(const ContestGenerator& gen) {
    PlantedFaults p;
    for (const GeneratedLog& l : gen.logs()) {
        // A log whose fault found no partner has an empty check_call, so it adds neither a kind
        // nor an entry.
        if (l.check_call.empty())
            continue;
        p.kinds.insert(l.fault);
        switch (l.fault) {
        case LogFault::QsoNotInPartnerLog:
            p.entries.insert({l.call, "NOT in LOG", l.check_call});
            break;
        case LogFault::WrongLocatorLogged:
            p.entries.insert({l.call, "errore locator", l.check_call});
            break;
        case LogFault::WrongCallLogged:
            p.entries.insert({l.call, "errore call", l.check_call});
            // `l` refers into gen.logs(), so these pointers stay valid only as long as `gen` does.
            p.wrong_call[l.call] = &l;
            break;
        case LogFault::NonEntrantWorked:
            p.entries.insert({l.call, "call   unico", l.check_call});
            p.non_entrant[l.call] = &l;
            break;
        case LogFault::WrongTimeLogged:
            p.entries.insert({l.call, "errore time", l.check_call});
            p.wrong_time[l.call] = &l;
            // A wrong time is indexed twice, by the faulty station and by its partner, so that
            // time_row can recognise the row from either station's check.
            p.mirror[l.check_call] = &l;
            break;
        case LogFault::WrongSerialLogged:
            p.entries.insert({l.call, "errore num ric.", l.check_call});
            break;
        case LogFault::WrongReportLogged:
            // A wrong report books no entry; the test decides its entry from the verdict.
            p.wrong_report[l.call] = &l;
            break;
        case LogFault::WrongProvinceLogged:
            p.entries.insert({l.call, "errore Prov.ric", l.check_call});
            break;
        // Any other kind is still recorded in `kinds` but books no entry.
        default:
            break;
        }
    }
    return p;
}

PlantedFaults::TimeRow PlantedFaults::time_row(const std::string& call, const std::string& partner,
                                               const std::string& ora) const {
    const auto mia = wrong_time.find(call);
    // Planted: `call` logged this partner at the wrong time the generator chose (check_value).
    if (mia != wrong_time.end() && partner == mia->second->check_call && ora == mia->second->check_value)
        return TimeRow::Planted;
    const auto sua = mirror.find(call);
    // Mirror: `call` is the partner of a wrong-time log, and the row names the faulty station at
    // the right time (check_right).
    if (sua != mirror.end() && partner == sua->second->call && ora == sua->second->check_right)
        return TimeRow::Mirror;
    const auto copiata = wrong_call.find(partner);
    // MiscopiedCall: the partner miscopied a call whose right value is `call`, which produces a
    // time row on `call`'s side.
    if (copiata != wrong_call.end() && copiata->second->check_right == call)
        return TimeRow::MiscopiedCall;
    return TimeRow::Unexpected;
}

} // namespace volpe::test
