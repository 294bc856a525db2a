// The folder rules of the preparation windows and the deletion on leaving after a completed pass.

#include "contest/contest_paths.h"
#include "prepare/pass_folders.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Checks the folder rules of the preparation passes: which folders the recompute refuses, which
// refusal the rename gives for each program folder, and that leaving after a completed pass
// deletes only the listed files that lie in the expected folder.
TEST(PassFolders, RecomputeRefusesTheProgramsOwnFolders) {
    const ContestPaths p("/prog");
    EXPECT_FALSE(cartella_vietata_ricalcolo(p.da_ricalcolare()));
    EXPECT_FALSE(cartella_vietata_ricalcolo("/home/op/logs"));
    for (const fs::path& f : {p.field_day(), p.categoria("2A"), p.da_inserire(), p.ricalcolati(),
                              p.in_programma("06_Log_est_libreria")})
        EXPECT_TRUE(cartella_vietata_ricalcolo(f)) << f;
    // Letter case as it stands.
    EXPECT_FALSE(cartella_vietata_ricalcolo("/prog/field_day"));
}

TEST(PassFolders, RenameRefusalsInTheirOrder) {
    const ContestPaths p("/prog");
    EXPECT_EQ(rifiuto_rinomina(p.ricalcolati()), RifiutoRinomina::Nessuno);
    EXPECT_EQ(rifiuto_rinomina(p.categoria("1A")), RifiutoRinomina::FileContest);
    EXPECT_EQ(rifiuto_rinomina(p.da_inserire()), RifiutoRinomina::SeStessi);
    EXPECT_EQ(rifiuto_rinomina(p.in_programma("06_Log_est_libreria")), RifiutoRinomina::FileEsteri);
    // A folder named like the insertion folder but inside field_day counts as a contest folder,
    // not as the folder itself.
    EXPECT_EQ(rifiuto_rinomina(p.field_day() / "03_Log_Ita_da_inserire"), RifiutoRinomina::FileContest);
}

TEST(PassFolders, LeavingDeletesOnlyWhatThePassProcessedInTheExpectedFolder) {
    TempDir tmp;
    const fs::path folder = tmp / "02";
    for (const char* name : {"a.edi", "b.edi", "late.edi"})
        test::write_file(folder / name, "x");
    test::write_file(tmp / "outside.edi", "x");
    // The list holds a path leading out of the folder and a file that no longer exists; neither is
    // deleted.
    const PassoCompletato passo{folder, {"a.edi", "b.edi", "../outside.edi", "gone.edi"}};

    // A different expected folder deletes nothing.
    EXPECT_TRUE(elimina_elaborati(passo, tmp / "other").empty());
    EXPECT_EQ(test::entries(folder), (std::vector<std::string>{"a.edi", "b.edi", "late.edi"}));

    // "./" in the expected path still matches, and late.edi, never processed, stays.
    EXPECT_EQ(elimina_elaborati(passo, tmp / "." / "02"), (std::vector<std::string>{"a.edi", "b.edi"}));
    EXPECT_EQ(test::entries(folder), std::vector<std::string>{"late.edi"});
    EXPECT_TRUE(fs::exists(tmp / "outside.edi"));
}

} // namespace
} // namespace volpe
