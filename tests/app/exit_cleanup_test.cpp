#include "app/exit_cleanup.h"
#include "common/line_file.h"
#include "contest/program_lock.h"
#include "contest/transazione.h"
#include "support/edi_builder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// A program folder with work files, operator files that look like work files, and a separate start folder
// holding a decoy: only the program's own work files may go.
class ExitCleanupTest : public ::testing::Test {
protected:
    ExitCleanupTest() : paths(program.path()) {
        test::write_file(paths.work() / "1A-I1ABC.ED3", "work");
        test::write_file(paths.work() / "sort.tmp", "work");
        test::write_file(paths.in_field_day("call_loggato_nodooppi.txt"), "list");
        test::write_file(paths.in_field_day("1k3_fld.fld"), "x");
        test::write_file(paths.in_field_day("Tuttilocatori.txt"), "list");
        // Look-alikes that belong to the operator.
        test::write_file(paths.in_programma("appunti.tmp"), "mine");
        test::write_file(paths.in_field_day("classifica.tmp"), "mine");
        test::write_file(paths.da_inserire() / "1A-I1XYZ.ED3", "mine");
        test::write_file(start / "decoy.ED3", "start folder");
        test::write_file(start / "decoy.tmp", "start folder");
        test::lock_program(paths);
    }
    std::vector<std::string> survivors() const {
        std::vector<std::string> out;
        for (const auto& p : {paths.in_programma("appunti.tmp"), paths.in_field_day("classifica.tmp"),
                              paths.da_inserire() / "1A-I1XYZ.ED3", start / "decoy.ED3", start / "decoy.tmp"})
            if (fs::exists(p))
                out.push_back(p.filename().string());
        return out;
    }
    TempDir program;
    TempDir start_dir;
    fs::path start = start_dir.path();
    ContestPaths paths;
};

TEST_F(ExitCleanupTest, EsciDeletesTheWorkFolderFilesAndTheNamedListsOnly) {
    const auto deleted = pulisci_file_di_lavoro(paths, ExitKind::Esci);
    EXPECT_EQ(deleted, (std::vector<fs::path>{paths.work() / "1A-I1ABC.ED3", paths.work() / "sort.tmp",
                                              paths.in_field_day("call_loggato_nodooppi.txt"),
                                              paths.in_field_day("1k3_fld.fld"),
                                              paths.in_field_day("Tuttilocatori.txt")}));
    EXPECT_TRUE(test::work_files_left(paths).empty());
    EXPECT_EQ(survivors().size(), 5u);
}

TEST_F(ExitCleanupTest, MenuExitKeepsTheNamedLists) {
    const auto deleted = pulisci_file_di_lavoro(paths, ExitKind::MenuExit);
    EXPECT_EQ(deleted, (std::vector<fs::path>{paths.work() / "1A-I1ABC.ED3", paths.work() / "sort.tmp"}));
    EXPECT_TRUE(fs::exists(paths.in_field_day("Tuttilocatori.txt")));
    EXPECT_TRUE(fs::exists(paths.in_field_day("call_loggato_nodooppi.txt")));
    EXPECT_EQ(survivors().size(), 5u);
}

// The lock file stays while the program runs (a deleted one would let a third program in), and the journal
// of a filing that could not be undone stays for the next start-up.
TEST_F(ExitCleanupTest, TheLockFileAndAnUnfinishedFilingsJournalStay) {
    test::write_file(percorso_giornale(paths), "journal");
    for (const auto kind : {ExitKind::Esci, ExitKind::MenuExit}) {
        pulisci_file_di_lavoro(paths, kind);
        EXPECT_EQ(test::entries(paths.work()),
                  (std::vector<std::string>{std::string(names::kLockFile),
                                            std::string(names::kGiornaleTransazione)}));
        EXPECT_TRUE(ProgramLock::held(paths));
    }
}

// The journals the last changes set aside stay as well: the next start-up removes what they name that a
// change could not remove, or, for one naming to remove a file that is not its change's, stops every step as
// this run did (the exit once deleted it, and the next run wrote freely).
TEST_F(ExitCleanupTest, TheJournalsSetAsideStayForTheNextStartUp) {
    const fs::path accantonato = temporary_name(percorso_giornale(paths));
    const fs::path sessione = temporary_name(paths.work() / std::string(names::kGiornaleSessione));
    test::write_file(accantonato, "journal set aside");
    test::write_file(sessione, "session journal set aside");
    for (const auto kind : {ExitKind::Esci, ExitKind::MenuExit}) {
        pulisci_file_di_lavoro(paths, kind);
        EXPECT_EQ(test::entries(paths.work()),
                  (std::vector<std::string>{accantonato.filename().string(), sessione.filename().string(),
                                            std::string(names::kLockFile)}));
    }
}

// A program that does not hold the folder (another one does) deletes none of its work files.
TEST_F(ExitCleanupTest, AProgramThatDoesNotHoldTheFolderDeletesNothing) {
    ProgramLock::release(paths);
    for (const auto kind : {ExitKind::Esci, ExitKind::MenuExit}) {
        EXPECT_TRUE(pulisci_file_di_lavoro(paths, kind).empty());
        EXPECT_EQ(test::entries(paths.work()).size(), 3u) << "two work files and the lock file";
        EXPECT_TRUE(fs::exists(paths.in_field_day("Tuttilocatori.txt")));
    }
}

TEST_F(ExitCleanupTest, NoWorkFilesAnywhereIsNormal) {
    TempDir empty;
    ContestPaths bare(empty.path());
    EXPECT_TRUE(pulisci_file_di_lavoro(bare, ExitKind::Esci).empty());
}

TEST(ExitQuestion, OnlyYesConfirms) {
    for (auto [answer, expected] :
         {std::pair{Answer::Yes, true}, {Answer::No, false}, {Answer::Cancel, false}}) {
        test::ScriptedDialogs d;
        d.expect_yes_no_cancel(msg::kVuoiUscire, answer);
        EXPECT_EQ(conferma_uscita(d), expected);
        EXPECT_EQ(d.shown()[0].title, " FINE PROGRAMMA");
    }
}

} // namespace
} // namespace volpe
