// A batch of filings killed at each operation of its changes in turn (the journal's write, sync and rename,
// every store's append and sync, the error list's new file and rename, the log's move, the folders' syncs,
// the journal set aside), cleanly or half-way through a write; then the recovery start-up runs and the intake
// runs again. At every kill point the tree ends byte for byte as after one clean intake: no QSO line twice,
// no torn line, no station in some stores but not others, every log filed exactly once.

#include "common/line_file.h"
#include "contest/contest_paths.h"
#include "contest/ripristino_transazioni.h"
#include "contest/transazione.h"

#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/crash_child.h"
#include "support/edi_builder.h"
#include "support/generated_contest.h"
#include "support/road_census.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

// Four logs; two carry duplicates, so the filings write the error list and the duplicate store too.
ContestPlan piano() {
    return ready_plan(5, 4, 16, 0.5, {LogFault::BookedDuplicate, LogFault::DeclaredDuplicate});
}

void prepara(const ContestPaths& paths, const ContestGenerator& gen) {
    make_contest_tree(paths.programma());
    write_lines_atomic(paths.in_field_day(names::kDataContest), gen.datacontest_lines());
    gen.write(paths.da_inserire());
}

// The tree after one clean intake, and the number of write points its filings went through.
struct Riferimento {
    std::map<std::string, std::string> albero;
    int operazioni = 0;
};

const Riferimento& riferimento(const ContestGenerator& gen) {
    static const Riferimento r = [&] {
        Riferimento out;
        TempDir dir;
        const ContestPaths paths(dir.path());
        prepara(paths, gen);
        AutoDialogs dialogs;
        out.operazioni = count_operations([&] { intake_folder(paths, dialogs); });
        out.albero = tree_snapshot(dir.path());
        return out;
    }();
    return r;
}

class FilingCrash : public ::testing::TestWithParam<Kill> {};

TEST_P(FilingCrash, EveryKillPointEndsAsOneCleanIntakeAfterRecoveryAndARerun) {
    const ContestGenerator gen(piano());
    const Riferimento& atteso = riferimento(gen);
    ASSERT_GT(atteso.operazioni, 4 * 20) << "every filing goes through its journal, stores, syncs and move";
    int uccisi = 0;
    for (int k = 1;; ++k) {
        SCOPED_TRACE("killed at operation " + std::to_string(k));
        TempDir dir;
        const ContestPaths paths(dir.path());
        prepara(paths, gen);
        const bool ucciso = run_killed_at(k, GetParam(), [&] {
            AutoDialogs dialogs;
            intake_folder(paths, dialogs);
        });
        if (!ucciso) {
            EXPECT_EQ(k, atteso.operazioni + 1) << "the child reached every operation";
            break;
        }
        ++uccisi;

        // What the recovery at start-up says: a change was undone when a journal was left.
        const bool con_giornale = fs::exists(percorso_giornale(paths));
        AutoDialogs dialogs;
        dialogs.keep_prompts(true);
        ASSERT_TRUE(ripristina_e_avvisa(paths, dialogs));
        if (con_giornale) {
            ASSERT_EQ(dialogs.prompts().size(), 1u);
            EXPECT_EQ(dialogs.prompts()[0].text, msg_transazione::kRipristinato);
        } else {
            EXPECT_TRUE(dialogs.prompts().empty());
        }

        AutoDialogs again;
        const BatchIntake b = intake_folder(paths, again);
        EXPECT_FALSE(b.program_ended.has_value());
        const auto albero = tree_snapshot(dir.path());
        EXPECT_EQ(albero, atteso.albero) << snapshot_differences(albero, atteso.albero);
        const auto problemi = logs_not_accounted_for(paths, gen);
        EXPECT_TRUE(problemi.empty()) << joined(problemi);
        const auto archivi = stores_not_matching_filed_logs(paths, gen);
        EXPECT_TRUE(archivi.empty()) << joined(archivi);
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_EQ(uccisi, atteso.operazioni);
}

// Every file's lines, sorted: a log whose filing failed is filed again at the end of the batch, so the
// stores hold the same lines as a clean run, in another order.
std::map<std::string, std::vector<std::string>>
righe_ordinate(const std::map<std::string, std::string>& albero) {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& [file, bytes] : albero) {
        auto righe = split_lines(bytes);
        std::sort(righe.begin(), righe.end());
        out[file] = std::move(righe);
    }
    return out;
}

// A filing failing at each operation of its change (an input/output error): the operator is told, every
// store is as it was, the batch goes on, and the intake run again files the log once.
TEST(FilingFault, AFailureAtEveryOperationLeavesTheStoresWholeAndTheRerunFilesTheLogOnce) {
    const ContestGenerator gen(piano());
    const Riferimento& atteso = riferimento(gen);
    const auto righe_attese = righe_ordinate(atteso.albero);
    for (int k = 1; k <= atteso.operazioni; ++k) {
        SCOPED_TRACE("failing at operation " + std::to_string(k));
        TempDir dir;
        const ContestPaths paths(dir.path());
        prepara(paths, gen);
        {
            const FailingOperation guasto(k, EIO);
            AutoDialogs dialogs;
            dialogs.keep_prompts(true);
            const BatchIntake b = intake_folder(paths, dialogs);
            ASSERT_TRUE(guasto.happened());
            EXPECT_EQ(b.filed, 3) << "one filing failed, the others went on";
            EXPECT_FALSE(fs::exists(percorso_giornale(paths)));
        }
        AutoDialogs again;
        const BatchIntake b = intake_folder(paths, again);
        EXPECT_EQ(b.filed, 1);
        EXPECT_EQ(righe_ordinate(tree_snapshot(dir.path())), righe_attese);
        const auto archivi = stores_not_matching_filed_logs(paths, gen);
        EXPECT_TRUE(archivi.empty()) << joined(archivi);
        const auto problemi = logs_not_accounted_for(paths, gen);
        EXPECT_TRUE(problemi.empty()) << joined(problemi);
        if (::testing::Test::HasFailure())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Intake, FilingCrash, ::testing::Values(Kill::BeforeWrite, Kill::TornWrite),
                         [](const auto& info) {
                             return info.param == Kill::BeforeWrite ? "BeforeTheWrite"
                                                                    : "HalfWayThroughTheWrite";
                         });

} // namespace
} // namespace volpe::test
