// The statistics and the absent stations on a generated contest: a few stations' logs never arrive, the rest
// are filed, and the figures match counts made here from the generator's schedule.

#include "classification/ricerca_assenti.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "stats/figure_statistiche.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/generated_contest.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace volpe::test {
namespace {

TEST(StatsRoad, FiguresAndAbsentStationsMatchTheSchedule) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    ContestPlan plan;
    plan.stations = 30;
    plan.qsos_per_log = 20;
    plan.stage = LogStage::Ready;
    plan.seed = 7;
    const ContestGenerator gen(plan);
    write_generated_contest(paths, gen);

    // The logs of every fifth station never arrive.
    std::set<int> filed;
    long long declared = 0;
    for (const auto& log : gen.logs()) {
        if (log.station % 5 == 0) {
            std::filesystem::remove(paths.da_inserire() / log.file_name);
            continue;
        }
        filed.insert(log.station);
        declared += log.records;
    }
    AutoDialogs dialogs;
    const BatchIntake b = intake_folder(paths, dialogs);
    ASSERT_FALSE(b.program_ended.has_value());
    ASSERT_EQ(b.filed, static_cast<int>(filed.size()));

    // Expected: one library line per QSO of a filed log; the calls are the filed titolari and their partners.
    std::set<std::string> calls;
    std::set<std::string> locators;
    std::map<std::string, long long> absent;
    long long lines = 0;
    const auto& st = gen.stations();
    for (const auto& q : gen.schedule())
        for (auto [titolare, partner] : {std::pair{q.a, q.b}, std::pair{q.b, q.a}}) {
            if (!filed.contains(titolare))
                continue;
            ++lines;
            calls.insert(st[static_cast<std::size_t>(titolare)].call);
            calls.insert(st[static_cast<std::size_t>(partner)].call);
            locators.insert(st[static_cast<std::size_t>(partner)].locator);
            if (!filed.contains(partner) && st[static_cast<std::size_t>(partner)].call.front() == 'I')
                ++absent[st[static_cast<std::size_t>(partner)].call];
        }

    const auto f = stats::calcola_statistiche(paths, dialogs);
    ASSERT_EQ(f.esito, stats::EsitoStatistica::Completa);
    EXPECT_EQ(f.qso_totale, declared);
    EXPECT_EQ(f.righe_libreria, lines);
    EXPECT_EQ(f.on_air, static_cast<long long>(calls.size()));
    EXPECT_EQ(f.locatori, static_cast<long long>(locators.size()));

    const auto a = classification::verifica_assenti(paths, dialogs);
    ASSERT_TRUE(a.has_value());
    std::map<std::string, long long> listed;
    for (const auto& row : a->assenti)
        listed[trim(row.substr(0, 12))] = static_cast<long long>(val(row.substr(15)));
    EXPECT_EQ(listed, absent);
    EXPECT_FALSE(absent.empty());
}

} // namespace
} // namespace volpe::test
