// A batch of filings killed at each of its writes in turn (the journal, every store, the error list, the move
// of the log, the journal's removal), cleanly or half-way through the write; then the recovery start-up runs
// and the intake runs again. At every kill point the tree ends byte for byte as after one clean intake: no
// QSO line twice, no torn line, no station in some stores but not others, every log filed exactly once.

#include "common/line_file.h"
#include "contest/contest_paths.h"
#include "intake/filing_journal.h"

#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/crash_child.h"
#include "support/edi_builder.h"
#include "support/road_census.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

// Four logs; two carry duplicates, so the filings write the error list and the duplicate store too.
ContestPlan piano() {
    ContestPlan plan;
    plan.seed = 5;
    plan.stations = 4;
    plan.qsos_per_log = 16;
    plan.stage = LogStage::Ready;
    plan.fault_share = 0.5;
    plan.faults = {LogFault::BookedDuplicate, LogFault::DeclaredDuplicate};
    return plan;
}

void prepara(const ContestPaths& paths, const ContestGenerator& gen) {
    make_contest_tree(paths.programma());
    write_lines_atomic(paths.in_field_day(names::kDataContest), gen.datacontest_lines());
    gen.write(paths.da_inserire());
}

// The tree after one clean intake, and the number of write points its filings went through.
struct Riferimento {
    std::map<std::string, std::string> albero;
    int scritture = 0;
};

const Riferimento& riferimento(const ContestGenerator& gen) {
    static const Riferimento r = [&] {
        Riferimento out;
        TempDir dir;
        const ContestPaths paths(dir.path());
        prepara(paths, gen);
        AutoDialogs dialogs;
        intake_folder(paths, dialogs, [&](const fs::path&) { ++out.scritture; });
        out.albero = tree_snapshot(dir.path());
        return out;
    }();
    return r;
}

class FilingCrash : public ::testing::TestWithParam<Kill> {};

TEST_P(FilingCrash, EveryKillPointEndsAsOneCleanIntakeAfterRecoveryAndARerun) {
    const ContestGenerator gen(piano());
    const Riferimento& atteso = riferimento(gen);
    ASSERT_GT(atteso.scritture, 4 * 12) << "every filing goes through its journal, stores and move";
    int uccisi = 0;
    for (int k = 1;; ++k) {
        SCOPED_TRACE("killed at write " + std::to_string(k));
        TempDir dir;
        const ContestPaths paths(dir.path());
        prepara(paths, gen);
        const bool ucciso = run_killed_at(k, GetParam(), paths, [&](const StoreTransaction::WriteHook& hook) {
            AutoDialogs dialogs;
            intake_folder(paths, dialogs, hook);
        });
        if (!ucciso) {
            EXPECT_EQ(k, atteso.scritture + 1) << "the child reached every write point";
            break;
        }
        ++uccisi;

        // What the recovery at start-up says: the log the journal names, when a journal was left.
        std::optional<GiornaleArchiviazione> giornale;
        if (const auto bytes = try_read_bytes(percorso_giornale(paths)))
            giornale = decodifica_giornale(*bytes);
        AutoDialogs dialogs;
        dialogs.keep_prompts(true);
        ASSERT_TRUE(ripristina_e_avvisa(paths, dialogs));
        if (giornale) {
            ASSERT_EQ(dialogs.prompts().size(), 1u);
            EXPECT_EQ(dialogs.prompts()[0].text, msg_giornale::ripristinato(giornale->log_origine));
        } else {
            EXPECT_TRUE(dialogs.prompts().empty());
        }

        AutoDialogs again;
        const BatchIntake b = intake_folder(paths, again);
        EXPECT_FALSE(b.program_ended.has_value());
        const auto albero = tree_snapshot(dir.path());
        EXPECT_EQ(albero, atteso.albero);
        if (albero != atteso.albero) {
            for (const auto& [file, bytes] : albero) {
                const auto it = atteso.albero.find(file);
                if (it == atteso.albero.end() || it->second != bytes)
                    ADD_FAILURE() << "differs: " << file;
            }
            for (const auto& [file, bytes] : atteso.albero)
                if (!albero.contains(file))
                    ADD_FAILURE() << "missing: " << file;
        }
        const auto problemi = logs_not_accounted_for(paths, gen);
        EXPECT_TRUE(problemi.empty()) << joined(problemi);
        const auto archivi = stores_not_matching_filed_logs(paths, gen);
        EXPECT_TRUE(archivi.empty()) << joined(archivi);
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_EQ(uccisi, atteso.scritture);
}

INSTANTIATE_TEST_SUITE_P(Intake, FilingCrash, ::testing::Values(Kill::BeforeWrite, Kill::TornWrite),
                         [](const auto& info) {
                             return info.param == Kill::BeforeWrite ? "BeforeTheWrite"
                                                                    : "HalfWayThroughTheWrite";
                         });

} // namespace
} // namespace volpe::test
