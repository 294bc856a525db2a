// The whole road on a generated contest, engine side: the received logs go through the recompute pass (step
// 2), the rename pass (step 3) and the intake in turbo mode (step 4). Afterwards every log that came in is
// found exactly once - filed in its category folder, in a reject folder, or left in 03_Log_Ita_da_inserire
// under a name that tells why - and the stores hold exactly what the filed logs bring: each filed station
// once in the station lists, once in its classification, and the QSO pools exactly the records of the filed
// logs that the pool filters keep.

#include "app/contest_tree.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "contest/contest_paths.h"
#include "contest/ripristino_transazioni.h"
#include "contest/transazione.h"
#include "prepare/recompute_pass.h"
#include "prepare/rename_pass.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/crash_child.h"
#include "support/edi_builder.h"
#include "support/road_census.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

class Road : public ::testing::Test {
protected:
    Road() : paths_(dir_.path()) {
        crea_albero(paths_);
        crea_marcatore(paths_);
        test::lock_program(paths_);
    }

    void generate(ContestPlan plan) {
        gen_ = std::make_unique<ContestGenerator>(std::move(plan));
        write_lines_atomic(paths_.in_field_day(names::kDataContest), gen_->datacontest_lines());
        gen_->write(gen_->plan().stage == LogStage::Ready ? paths_.da_inserire() : paths_.da_ricalcolare());
    }

    // Step 2, and leaving its window: the logs recomputed are deleted from 01_Log_da_RICALCOLARE.
    void recompute() {
        AutoDialogs dialogs;
        const auto names = edi_names(paths_.da_ricalcolare());
        const RisultatoRicalcolo out =
            RecomputePass(paths_, dialogs).rinomina_Click(paths_.da_ricalcolare(), names);
        ASSERT_TRUE(out.completed);
        EXPECT_EQ(out.recomputed.size() + out.moved.size(), names.size());
        for (const auto& n : out.recomputed)
            remove_file(paths_.da_ricalcolare() / n);
    }

    // Step 3, and leaving its window: the logs copied are deleted from 02_Log_Ita_ricalcolati.
    void rename() {
        AutoDialogs dialogs;
        const auto names = edi_names(paths_.ricalcolati());
        const RisultatoRinomina out =
            RenamePass(paths_, dialogs).rinomina_Click(paths_.ricalcolati(), names, 0, 0);
        ASSERT_EQ(out.end, RisultatoRinomina::End::Completed);
        EXPECT_EQ(out.copies.size(), names.size());
        for (const auto& n : out.copied_sources)
            remove_file(paths_.ricalcolati() / n);
    }

    BatchIntake intake() {
        AutoDialogs dialogs;
        BatchIntake b = intake_folder(paths_, dialogs);
        EXPECT_FALSE(b.program_ended.has_value()) << b.program_ended.value_or("");
        return b;
    }

    void expect_every_log_accounted_for() {
        const auto problems = logs_not_accounted_for(paths_, *gen_);
        EXPECT_TRUE(problems.empty()) << joined(problems);
    }

    void expect_stores_hold_exactly_the_filed_logs() {
        const auto problems = stores_not_matching_filed_logs(paths_, *gen_);
        EXPECT_TRUE(problems.empty()) << joined(problems);
    }

    int filed_count() const {
        return static_cast<int>(
            std::count_if(gen_->logs().begin(), gen_->logs().end(),
                          [](const GeneratedLog& l) { return l.expected == Outcome::Filed; }));
    }

    TempDir dir_;
    ContestPaths paths_;
    std::unique_ptr<ContestGenerator> gen_;
};

// A clean contest through steps 2 and 3 arrives in the intake folder exactly as the generator writes it
// ready: points recomputed, the marker on the last line, empty lines gone, names "<category>-<call>.edi".
TEST_F(Road, RecomputeAndRenameGiveTheReadyLogsByteForByte) {
    ContestPlan plan;
    plan.seed = 17;
    plan.stations = 40;
    plan.qsos_per_log = 30;
    generate(plan);
    recompute();
    rename();
    plan.stage = LogStage::Ready;
    const ContestGenerator ready(plan);
    EXPECT_EQ(list_files(paths_.da_inserire()).size(), ready.logs().size());
    for (const auto& log : ready.logs())
        EXPECT_EQ(read_bytes(paths_.da_inserire() / log.file_name), join_crlf(log.lines)) << log.file_name;
}

// Received logs go through steps 2, 3 and 4; ready logs through step 4 alone, with the faults only the intake
// can meet (a bad QSO locator, a category that differs from the name, a bad file name).
class RoadStage : public Road, public ::testing::WithParamInterface<LogStage> {};

TEST_P(RoadStage, EveryLogIsAccountedForAndTheStoresHoldExactlyTheFiledOnes) {
    ContestPlan plan;
    plan.seed = GetParam() == LogStage::Received ? 2024 : 7;
    plan.stations = 40;
    plan.qsos_per_log = 30;
    plan.fault_share = 0.4;
    plan.stage = GetParam();
    generate(plan);
    if (GetParam() == LogStage::Received) {
        recompute();
        rename();
    }
    const BatchIntake b = intake();
    EXPECT_EQ(b.filed, filed_count());
    expect_every_log_accounted_for();
    expect_stores_hold_exactly_the_filed_logs();
}

INSTANTIATE_TEST_SUITE_P(Stages, RoadStage, ::testing::Values(LogStage::Received, LogStage::Ready),
                         [](const auto& info) {
                             return info.param == LogStage::Received ? "Received" : "Ready";
                         });

// Reading the intake folder a second time files nothing twice: every log already filed is gone from it, and
// what stayed there is refused again.
TEST_F(Road, ASecondIntakeOverTheSameFolderFilesNothingTwice) {
    ContestPlan plan;
    plan.seed = 9;
    plan.stations = 16;
    plan.qsos_per_log = 12;
    plan.fault_share = 0.5;
    plan.stage = LogStage::Ready;
    generate(plan);
    intake();
    const BatchIntake again = intake();
    EXPECT_EQ(again.filed, 0);
    expect_every_log_accounted_for();
    expect_stores_hold_exactly_the_filed_logs();
}

// A batch killed at a random write of its filings (a few seeded points, cleanly or half-way through the
// write), then started again as the program starts: the filing cut short is undone and the intake files it
// once, and every log is accounted for as after one clean batch.
class RoadKilled : public Road, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(RoadKilled, ABatchKilledAtARandomWriteAndRunAgainHoldsTheCensus) {
    ContestPlan plan;
    plan.seed = 7;
    plan.stations = 24;
    plan.qsos_per_log = 20;
    plan.fault_share = 0.4;
    plan.stage = LogStage::Ready;
    // The write points of one clean batch of this contest.
    int scritture = 0;
    {
        TempDir other;
        const ContestPaths p(other.path());
        make_contest_tree(other.path());
        const ContestGenerator gen(plan);
        write_lines_atomic(p.in_field_day(names::kDataContest), gen.datacontest_lines());
        gen.write(p.da_inserire());
        AutoDialogs dialogs;
        scritture = count_operations([&] { intake_folder(p, dialogs); });
    }
    ASSERT_GT(scritture, 0);
    std::mt19937 rng(GetParam());
    const int k = std::uniform_int_distribution<int>(1, scritture)(rng);
    const Kill how = GetParam() % 2 == 0 ? Kill::BeforeWrite : Kill::TornWrite;
    SCOPED_TRACE("seed " + std::to_string(GetParam()) + ", killed at write " + std::to_string(k) + " of " +
                 std::to_string(scritture));

    generate(plan);
    ASSERT_TRUE(run_killed_at(k, how, [&] {
        AutoDialogs dialogs;
        intake_folder(paths_, dialogs);
    }));
    AutoDialogs dialogs;
    ASSERT_TRUE(ripristina_e_avvisa(paths_, dialogs));
    intake();
    expect_every_log_accounted_for();
    expect_stores_hold_exactly_the_filed_logs();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoadKilled, ::testing::Values(11u, 24u, 37u, 58u));

} // namespace
} // namespace volpe::test
