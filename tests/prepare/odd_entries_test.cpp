// Steps 2 and 3 take only regular files: a symbolic link (relative or absolute) to a log outside the program
// folder, a FIFO or a folder named like a log is refused with its message and left where it is, the other
// logs are worked on as usual, and the file outside stays byte-identical.

#include "common/fs_util.h"
#include "contest/contest_paths.h"
#include "prepare/recompute_pass.h"
#include "prepare/rename_pass.h"
#include "support/edi_builder.h"
#include "support/odd_entries.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

using test::EdiBuilder;
using test::OddEntry;
using test::ScriptedDialogs;
using test::TempDir;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr const char* kRefused =
    " il file b.edi non \xE8 un file normale (collegamento, cartella o file speciale):\r"
    " non viene elaborato e resta dove si trova";

class OddLogInAPass : public ::testing::TestWithParam<OddEntry> {
protected:
    void SetUp() override {
        test::make_contest_tree(tmp.path() / "program");
        // A log that would pass every check, outside the program folder.
        EdiBuilder().call("IQ9OUT").end_line("[END; Rossi]").write(tmp.path(), "outside.edi");
        outside_bytes = test::slurp(outside());
    }
    fs::path outside() const { return tmp.path() / "outside.edi"; }
    // A good log "a.edi" and the odd entry "b.edi" in `folder`; returns what the window would list there,
    // with "b.edi" added as if it had been a regular file when the list was made.
    Names fill(const fs::path& folder) {
        EdiBuilder().call("IQ2AAA").end_line("[END; Rossi]").write(folder, "a.edi");
        test::plant(GetParam(), folder / "b.edi", outside());
        Names listed;
        for (const auto& f : list_files(folder, ".edi"))
            listed.push_back(f.filename().string());
        EXPECT_EQ(listed, Names{"a.edi"}) << "the window lists regular files only";
        listed.push_back("b.edi");
        return listed;
    }
    void expect_left_alone(const fs::path& folder) {
        EXPECT_TRUE(test::still_there(GetParam(), folder / "b.edi"));
        EXPECT_EQ(test::slurp(outside()), outside_bytes);
    }

    TempDir tmp;
    ContestPaths paths{tmp.path() / "program"};
    ScriptedDialogs dialogs;
    std::string outside_bytes;
};

TEST_P(OddLogInAPass, Step2RecomputesOnlyTheRegularLog) {
    const Names listed = fill(paths.da_ricalcolare());
    dialogs.expect_message(kRefused).expect_message(" finito");
    RecomputePass pass(paths, dialogs);
    const RisultatoRicalcolo outcome = pass.rinomina_Click(paths.da_ricalcolare(), listed);
    dialogs.verify();
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.recomputed, Names{"a.edi"});
    EXPECT_EQ(test::entries(paths.ricalcolati()), Names{"a.edi"});
    expect_left_alone(paths.da_ricalcolare());
}

TEST_P(OddLogInAPass, Step3CopiesOnlyTheRegularLog) {
    const Names listed = fill(paths.ricalcolati());
    dialogs.expect_message(kRefused);
    RenamePass pass(paths, dialogs);
    const RisultatoRinomina outcome = pass.rinomina_Click(paths.ricalcolati(), listed, 0, 0);
    dialogs.verify();
    EXPECT_EQ(outcome.end, RisultatoRinomina::End::Completed);
    EXPECT_EQ(outcome.copies, Names{"1A-IQ2AAA.edi"});
    EXPECT_EQ(outcome.copied_sources, Names{"a.edi"});
    EXPECT_EQ(test::entries(paths.da_inserire()), Names{"1A-IQ2AAA.edi"});
    expect_left_alone(paths.ricalcolati());
}

// An entry planted at the temporary name of a rewrite (step 2 writes each recomputed log through one, step 3
// rewrites a log's line ends through one) is never written through: the rewrite takes a fresh name.
TEST_P(OddLogInAPass, Step2WritesNothingThroughTheTemporaryName) {
    EdiBuilder().call("IQ2AAA").end_line("[END; Rossi]").write(paths.da_ricalcolare(), "a.edi");
    const fs::path tmp = paths.ricalcolati() / ".a.edi.volpe-tmp";
    test::plant(GetParam(), tmp, outside());
    dialogs.expect_message(" finito");
    RecomputePass pass(paths, dialogs);
    EXPECT_TRUE(pass.rinomina_Click(paths.da_ricalcolare(), {"a.edi"}).completed);
    dialogs.verify();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(paths.ricalcolati() / "a.edi")));
    EXPECT_TRUE(test::still_there(GetParam(), tmp));
    EXPECT_EQ(test::slurp(outside()), outside_bytes);
}

TEST_P(OddLogInAPass, Step3WritesNothingThroughTheTemporaryName) {
    // A log with LF line ends, which step 3 rewrites with CRLF.
    std::string lf;
    for (const auto& line : EdiBuilder().call("IQ2AAA").lines())
        lf += line + "\n";
    test::write_file(paths.ricalcolati() / "a.edi", lf);
    const fs::path tmp = paths.ricalcolati() / ".a.edi.volpe-tmp";
    test::plant(GetParam(), tmp, outside());
    RenamePass pass(paths, dialogs);
    const RisultatoRinomina outcome = pass.rinomina_Click(paths.ricalcolati(), {"a.edi"}, 0, 0);
    dialogs.verify();
    EXPECT_EQ(outcome.copies, Names{"1A-IQ2AAA.edi"});
    EXPECT_NE(test::slurp(paths.ricalcolati() / "a.edi").find("\r\n"), std::string::npos);
    EXPECT_TRUE(test::still_there(GetParam(), tmp));
    EXPECT_EQ(test::slurp(outside()), outside_bytes);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddLogInAPass, ::testing::ValuesIn(test::all_odd_entries()),
                         [](const auto& info) { return test::name_of(info.param); });

} // namespace
} // namespace volpe
