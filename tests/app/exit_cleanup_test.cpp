#include "app/exit_cleanup.h"
#include "common/line_file.h"
#include "contest/program_lock.h"
#include "contest/ripristino_transazioni.h"
#include "contest/transazione.h"
#include "support/crash_child.h"
#include "support/edi_builder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// The journals the last changes set aside go with the work files once nothing they name is left: one set
// aside by a change that ended (a clean run always leaves one), one whose kept copy a kill left (removed
// first), one that cannot be read (it names nothing). Those the next start-up still needs stay: one refused
// for naming to remove a file that is not its change's, or a path outside the folder, stops every step of the
// next run as it did this one's (the exit once deleted such a journal, and the next run wrote freely); one
// naming a kept copy that cannot be removed keeps it named.
TEST_F(ExitCleanupTest, AJournalSetAsideGoesOnlyOnceNothingItNamesIsLeft) {
    struct Caso {
        const char* nome;
        bool sessione;
        std::string riga; // the journal's one entry, or empty: set aside by a real change
        bool tolto;
    };
    const Caso casi[] = {
        {"set aside by a change that ended", false, "", true},
        {"naming a kept copy a kill left", false, "resto\tField_day/.a.txt.volpe-undo", true},
        {"a session's, naming its kept copy left", true, "resto\tField_day/.volpe_work/.a.txt.volpe-undo",
         true},
        {"unreadable", false, "not a journal", true},
        {"naming the classification as a leftover", false, "resto\tField_day/1A Stazioni Fisse 144M.cla",
         false},
        {"a session's, naming the classification", true, "resto\tField_day/1A Stazioni Fisse 144M.cla",
         false},
        {"naming a path outside the folder", false, "resto\t../.a.txt.volpe-undo", false},
        {"naming a kept copy that cannot be removed", false, "resto\tField_day/.b.txt.volpe-undo", false},
    };
    for (const auto kind : {ExitKind::Esci, ExitKind::MenuExit})
        for (const Caso& caso : casi) {
            SCOPED_TRACE(caso.nome);
            TempDir altra;
            ContestPaths p(altra.path());
            test::lock_program(p);
            test::write_file(p.in_field_day("1A Stazioni Fisse 144M.cla"), "the classification\r\n");
            test::write_file(p.in_field_day(".a.txt.volpe-undo"), "kept\r\n");
            test::write_file(p.work() / ".a.txt.volpe-undo", "kept\r\n");
            // A folder at a kept copy's name: it cannot be removed as a file.
            test::write_file(p.in_field_day(".b.txt.volpe-undo") / "inside", "x");
            const fs::path giornale =
                caso.sessione ? p.work() / std::string(names::kGiornaleSessione) : percorso_giornale(p);
            const fs::path accantonato = temporary_name(giornale);
            if (caso.riga.empty())
                sostituisci_file(p, p.in_field_day("a.txt"), "a\r\n");
            else
                test::write_file(accantonato, caso.riga == "not a journal"
                                                  ? caso.riga
                                                  : "volpe transazione 1\n" + caso.riga + "\nfine\n");
            ASSERT_TRUE(fs::exists(accantonato));
            const std::vector<fs::path> tolti = pulisci_file_di_lavoro(p, kind);
            EXPECT_EQ(fs::exists(accantonato), !caso.tolto);
            EXPECT_EQ(std::find(tolti.begin(), tolti.end(), accantonato) != tolti.end(), caso.tolto);
            EXPECT_EQ(test::slurp(p.in_field_day("1A Stazioni Fisse 144M.cla")), "the classification\r\n");
            if (caso.tolto && caso.riga.starts_with("resto\t")) {
                EXPECT_FALSE(fs::exists(p.programma() / caso.riga.substr(6)))
                    << "the kept copy it named went first";
            }
            EXPECT_TRUE(fs::exists(p.in_field_day(".b.txt.volpe-undo") / "inside"));
            EXPECT_TRUE(ProgramLock::held(p));
            ProgramLock::release(p);
        }
}

// Every other way the program ends removes them as well, and only while this process holds the folder.
TEST_F(ExitCleanupTest, AnEndingMessageRemovesTheJournalsSetAsideOnlyWhenTheFolderIsHeld) {
    sostituisci_file(paths, paths.in_field_day("a.txt"), "a\r\n");
    const fs::path accantonato = temporary_name(percorso_giornale(paths));
    ASSERT_TRUE(fs::exists(accantonato));
    ProgramLock::release(paths);
    EXPECT_TRUE(togli_giornali_in_uscita(paths).empty());
    EXPECT_TRUE(fs::exists(accantonato));
    test::lock_program(paths);
    EXPECT_EQ(togli_giornali_in_uscita(paths), std::vector<fs::path>{accantonato});
    EXPECT_FALSE(fs::exists(accantonato));
    EXPECT_EQ(test::slurp(paths.in_field_day("a.txt")), "a\r\n");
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

// The contest folder or the work folder replaced by a link to the folder moved elsewhere: the exit deletes
// nothing through it, though the lock file it reaches there is the one this process holds.
TEST_F(ExitCleanupTest, NothingIsDeletedThroughAFolderThatIsALink) {
    for (const fs::path& cartella : {paths.field_day(), paths.work()}) {
        SCOPED_TRACE(cartella.string());
        TempDir fuori;
        sostituisci_file(paths, paths.in_programma("a.txt"), "a\r\n");
        fs::rename(cartella, fuori / "spostata");
        fs::create_directory_symlink(fuori / "spostata", cartella);
        const auto prima = test::tree_snapshot(fuori.path());
        for (const auto kind : {ExitKind::Esci, ExitKind::MenuExit})
            EXPECT_TRUE(pulisci_file_di_lavoro(paths, kind).empty());
        EXPECT_TRUE(togli_giornali_in_uscita(paths).empty());
        EXPECT_EQ(test::tree_snapshot(fuori.path()), prima);
        fs::remove(cartella);
        fs::rename(fuori / "spostata", cartella);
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
