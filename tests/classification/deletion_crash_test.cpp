// A station's deletion killed, or failing, at each operation of its change (every store rewritten, the error
// list removed, the log moved back, the marker written, each sync, the journal): after recovery and the
// deletion run again, every store, list and classification is byte for byte as after one clean deletion;
// a failure leaves every file as it was and says so.

#include "classification/log_deletion.h"

#include "common/line_file.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"
#include "contest/program_lock.h"
#include "contest/ripristino_transazioni.h"
#include "contest/transazione.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/crash_child.h"
#include "support/edi_builder.h"
#include "support/generated_contest.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

// Three logs filed, with the check's own files beside the stores (durations and the classification's backup).
ContestPlan piano() {
    return ready_plan(9, 3, 12, 0.5, {LogFault::BookedDuplicate});
}

struct Contest {
    TempDir dir;
    ContestPaths paths{dir.path()};
    fs::path cla;
    std::string riga; // the deleted station's row, as the band window lists it

    explicit Contest(const ContestGenerator& gen) {
        make_contest_tree(paths.programma());
        write_lines_atomic(paths.in_field_day(names::kDataContest), gen.datacontest_lines());
        gen.write(paths.da_inserire());
        ProgramLock::acquire(paths);
        AutoDialogs dialogs;
        intake_folder(paths, dialogs);
        for (std::string_view cat : {"1A", "2A"})
            if (const auto c = percorso_classifica(paths, cat); c && fs::exists(*c)) {
                cla = *c;
                break;
            }
        const auto righe = read_lines(cla);
        riga = righe.at(1);
        write_lines_atomic(cla.string() + "_scorta", righe);
        write_lines_atomic(paths.in_field_day("tempi.txt"),
                           {cla.filename().string().substr(0, 2) + "  " + riga.substr(0, 12) +
                            "    12Qso   1  ore   5  minuti"});
    }
    ~Contest() { ProgramLock::release(paths); }

    bool cancella() const {
        AutoDialogs dialogs;
        return classification::cancella_log_da_classifica(paths, riga, cla.filename().string(), dialogs);
    }
};

struct Riferimento {
    std::map<std::string, std::string> prima;
    std::map<std::string, std::string> dopo;
    int operazioni = 0;
};

const Riferimento& riferimento(const ContestGenerator& gen) {
    static const Riferimento r = [&] {
        Riferimento out;
        Contest c(gen);
        out.prima = tree_snapshot(c.dir.path());
        out.operazioni = count_operations([&] {
            if (!c.cancella())
                throw std::runtime_error("the clean deletion failed");
        });
        out.dopo = tree_snapshot(c.dir.path());
        return out;
    }();
    return r;
}

class DeletionKilled : public ::testing::TestWithParam<Kill> {};

TEST_P(DeletionKilled, AtEveryOperationRecoveryAndARerunEndAsOneCleanDeletion) {
    const ContestGenerator gen(piano());
    const Riferimento& r = riferimento(gen);
    ASSERT_NE(r.prima, r.dopo);
    ASSERT_GT(r.operazioni, 20);
    for (int k = 1; k <= r.operazioni; ++k) {
        SCOPED_TRACE("killed at operation " + std::to_string(k));
        Contest c(gen);
        ASSERT_TRUE(run_killed_at(k, GetParam(), [&] { c.cancella(); }));
        AutoDialogs dialogs;
        ASSERT_TRUE(ripristina_e_avvisa(c.paths, dialogs));
        const auto dopo_ripristino = tree_snapshot(c.dir.path());
        ASSERT_TRUE(dopo_ripristino == r.prima || dopo_ripristino == r.dopo)
            << "all or nothing: " << snapshot_differences(dopo_ripristino, r.prima);
        if (dopo_ripristino == r.prima) {
            ASSERT_TRUE(c.cancella()) << "the deletion can be repeated";
        }
        EXPECT_EQ(tree_snapshot(c.dir.path()), r.dopo)
            << snapshot_differences(tree_snapshot(c.dir.path()), r.dopo);
        if (HasFailure())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Deletion, DeletionKilled, ::testing::Values(Kill::BeforeWrite, Kill::TornWrite),
                         [](const auto& info) {
                             return info.param == Kill::BeforeWrite ? "BeforeTheOperation"
                                                                    : "HalfWayThroughAWrite";
                         });

TEST(DeletionFault, AFailureAtEveryOperationChangesNothingSaysSoAndTheRetryDeletes) {
    const ContestGenerator gen(piano());
    const Riferimento& r = riferimento(gen);
    for (int k = 1; k <= r.operazioni; ++k) {
        SCOPED_TRACE("failing at operation " + std::to_string(k));
        Contest c(gen);
        AutoDialogs dialogs;
        dialogs.keep_prompts(true);
        // Only the removal of a copy the change kept fails once it counted: the station is deleted, and the
        // next start leaves the folder as one clean deletion.
        const auto esito = run_failing_at(k, ENOSPC, [&] {
            return classification::cancella_log_da_classifica(c.paths, c.riga, c.cla.filename().string(),
                                                              dialogs);
        });
        const bool contata = check_run_with_a_failure(esito, c.paths, r.dopo);
        if (HasFailure())
            break;
        if (contata)
            continue;
        ASSERT_FALSE(dialogs.prompts().empty());
        const std::string& testo = dialogs.prompts().back().text;
        EXPECT_NE(testo.find(classification::msg_canc::kNonCancellato), std::string::npos) << testo;
        EXPECT_NE(testo.find("disco pieno"), std::string::npos) << testo;
        EXPECT_EQ(tree_snapshot(c.dir.path()), r.prima)
            << snapshot_differences(tree_snapshot(c.dir.path()), r.prima);
        ASSERT_TRUE(c.cancella());
        EXPECT_EQ(tree_snapshot(c.dir.path()), r.dopo);
        if (HasFailure())
            break;
    }
}

} // namespace
} // namespace volpe::test
