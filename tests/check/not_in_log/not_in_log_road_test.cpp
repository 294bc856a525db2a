// The not-in-log check on a generated contest filed by the batch intake: a log holding a QSO that a station
// of its category does not hold gets exactly that row "NOT in log", with the QSO's distance, and no other
// station of either category gets a row.
#include "check/not_in_log/not_in_log.h"
#include "check/run/station_libraries.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "contest/store_snapshot.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/generated_contest.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace volpe::test {
namespace {

TEST(NotInLogRoad, EveryQsoMissingFromThePartnersLogIsListedAndNothingElse) {
    TempDir dir;
    ContestPaths paths(dir.path());
    ContestPlan plan =
        ready_plan(31, 40, 30, 0.4,
                   {LogFault::QsoNotInPartnerLog, LogFault::WrongCallLogged, LogFault::WrongLocatorLogged});
    const ContestGenerator gen(plan);
    const BatchIntake b = file_generated_contest(paths, gen);
    ASSERT_FALSE(b.program_ended.has_value());
    ASSERT_EQ(b.filed, static_cast<int>(gen.logs().size()));

    // The rows each station's check should list: the QSO its partner's log does not hold.
    std::map<std::string, std::set<std::string>> attese;
    int piantati = 0;
    for (const GeneratedLog& l : gen.logs()) {
        if (l.fault != LogFault::QsoNotInPartnerLog)
            continue;
        ASSERT_FALSE(l.check_call.empty()) << l.tag;
        ++piantati;
        attese[l.call].insert(fit(l.check_call, 12) + fit(l.check_value, 4) + "  NOT in log");
    }
    ASSERT_GT(piantati, 3);

    StoreSnapshot snapshot(paths);
    snapshot.aggiorna();
    snapshot.libreria_ita_est().aggiorna();
    int stazioni = 0;
    for (const std::string& p : snapshot.partecipanti().elenco().righe()) {
        const std::string call = rtrim(mid(p, 1, 12));
        const StationLibraries libs(snapshot, call);
        const std::string locatore = mid(p, 13, 6);
        const std::string categoria = mid(p, 20, 2);
        // The partners' errors hidden, as at start-up: the miswritten calls of other logs add no row.
        const RisultatoNotInLog e = controllo_not_in_log(libs, DatiNotInLog{locatore, categoria, true});
        ASSERT_EQ(e.stato, StatoNotInLog::Eseguito) << call;
        std::set<std::string> trovate;
        for (const RigaNotInLog& r : e.righe) {
            EXPECT_FALSE(r.errore_altrui);
            EXPECT_TRUE(trovate.insert(r.testo()).second) << call << ": " << r.testo();
        }
        EXPECT_EQ(trovate, attese[call]) << call;
        ++stazioni;
    }
    EXPECT_EQ(stazioni, static_cast<int>(gen.logs().size()));
}

} // namespace
} // namespace volpe::test
