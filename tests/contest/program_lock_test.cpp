// The lock of a program folder: it makes only what it needs, one process holds it, another is refused at
// once until the holder ends or is killed, and a lock file removed under it is no longer taken for held.

#include "contest/program_lock.h"

#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::entries;
using test::TempDir;

// Acquiring the lock in an empty folder creates the Field_day folder, the .volpe_work folder
// inside it and the .volpe.lock file inside that, and nothing else at any level.
TEST(ProgramLock, MakesOnlyTheWorkFolderAndItsLockFile) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    ASSERT_EQ(ProgramLock::acquire(paths).esito, ProgramLock::Esito::Preso);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Field_day"});
    EXPECT_EQ(entries(paths.field_day()), std::vector<std::string>{".volpe_work"});
    EXPECT_EQ(entries(paths.work()), std::vector<std::string>{".volpe.lock"});
    ProgramLock::release(paths);
}

// A second acquire by the holder still returns Preso. After release, held is false again, and
// cartella_riservata reports the folder as not reserved by showing the kNonRiservata message that
// ScriptedDialogs expects.
TEST(ProgramLock, ThisProcessTakesItAgainAtNoCostUntilItReleasesIt) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    EXPECT_FALSE(ProgramLock::held(paths));
    ASSERT_EQ(ProgramLock::acquire(paths).esito, ProgramLock::Esito::Preso);
    ASSERT_EQ(ProgramLock::acquire(paths).esito, ProgramLock::Esito::Preso);
    EXPECT_TRUE(ProgramLock::held(paths));
    ProgramLock::release(paths);
    EXPECT_FALSE(ProgramLock::held(paths));
    test::ScriptedDialogs dialogs;
    dialogs.expect_message(std::string(msg_blocco::kNonRiservata));
    EXPECT_FALSE(cartella_riservata(paths, dialogs));
}

// Removing the folders makes held false even though release was never called. An empty file
// written at the same path is not the file this process locked, so held stays false until a new
// acquire.
TEST(ProgramLock, ALockFileRemovedAndMadeAnewIsNotTheOneHeld) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    ASSERT_EQ(ProgramLock::acquire(paths).esito, ProgramLock::Esito::Preso);
    fs::remove_all(paths.field_day());
    EXPECT_FALSE(ProgramLock::held(paths));
    test::write_file(ProgramLock::file(paths), "");
    EXPECT_FALSE(ProgramLock::held(paths));
    ASSERT_EQ(ProgramLock::acquire(paths).esito, ProgramLock::Esito::Preso);
    EXPECT_TRUE(ProgramLock::held(paths));
    ProgramLock::release(paths);
}

// A plain file at the Field_day path stops the work folder from being made. The cause must name
// the work folder's path, and nothing is held.
TEST(ProgramLock, AWorkFolderThatCannotBeMadeIsAnError) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    test::write_file(paths.field_day(), "not a folder");
    const auto presa = ProgramLock::acquire(paths);
    EXPECT_EQ(presa.esito, ProgramLock::Esito::Errore);
    EXPECT_NE(presa.causa.find(paths.work().string()), std::string::npos);
    EXPECT_FALSE(ProgramLock::held(paths));
}

// A contest folder or work folder that is a link to a folder elsewhere: the lock file is not made through it
// (a second program would then lock a file of another place), nothing is made where it points, and the
// error names the link.
TEST(ProgramLock, AContestOrWorkFolderThatIsALinkIsAnErrorAndNothingIsMadeThroughIt) {
    // The first pass makes the contest folder itself the link. The second makes the work folder
    // the link, so parent_path creates a real Field_day first for the link to sit in.
    for (const char* nome : {"Field_day", "Field_day/.volpe_work"}) {
        SCOPED_TRACE(nome);
        TempDir dir;
        TempDir fuori;
        const ContestPaths paths(dir.path());
        fs::create_directories((dir / nome).parent_path());
        fs::create_directory_symlink(fuori.path(), dir / nome);
        const auto presa = ProgramLock::acquire(paths);
        EXPECT_EQ(presa.esito, ProgramLock::Esito::Errore);
        EXPECT_EQ(presa.causa,
                  (dir / nome).string() + " - la cartella \xE8 un collegamento a un'altra posizione");
        EXPECT_TRUE(fs::is_empty(fuori.path()));
        EXPECT_FALSE(ProgramLock::held(paths));
    }
}

enum class Fine { Esce, Ucciso };

class ProgramLockHolder : public ::testing::TestWithParam<Fine> {};

TEST_P(ProgramLockHolder, AnotherProcessIsRefusedUntilTheHolderEndsOrIsKilled) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    // The child reports its acquire result on pronto. It then stays alive, still holding the lock,
    // until a read on fine returns.
    int pronto[2];
    int fine[2];
    ASSERT_EQ(::pipe(pronto), 0);
    ASSERT_EQ(::pipe(fine), 0);
    // Flushing stdio before fork stops output still buffered from being written once by each
    // process.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fine[1]);
        // The child has already closed its copy of fine's write end, so its read returns as soon
        // as the parent closes fine[1]. It writes '1' only when it got Preso.
        const bool preso = ProgramLock::acquire(paths).esito == ProgramLock::Esito::Preso;
        [[maybe_unused]] auto n = ::write(pronto[1], preso ? "1" : "0", 1);
        char c = 0;
        // _exit ends the child without running atexit handlers or the test framework's teardown.
        n = ::read(fine[0], &c, 1);
        ::_exit(0);
    }
    ::close(fine[0]);
    char c = 0;
    // Waiting for '1' makes sure the child holds the lock before the parent tries.
    ASSERT_EQ(::read(pronto[0], &c, 1), 1);
    ASSERT_EQ(c, '1');

    // While the child holds the lock, the parent gets InUso at once, without waiting.
    EXPECT_EQ(ProgramLock::acquire(paths).esito, ProgramLock::Esito::InUso);
    EXPECT_FALSE(ProgramLock::held(paths));

    // Closing the last write end lets the child's read return 0 so it exits normally; SIGKILL ends
    // it while it still holds the lock.
    if (GetParam() == Fine::Esce)
        ::close(fine[1]);
    else
        ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_EQ(WIFSIGNALED(status), GetParam() == Fine::Ucciso);
    // In the kill case fine[1] is still open and is closed here.
    if (GetParam() == Fine::Ucciso)
        ::close(fine[1]);
    ::close(pronto[0]);
    ::close(pronto[1]);

    // However the holder ended, the lock is free again for this process.
    EXPECT_EQ(ProgramLock::acquire(paths).esito, ProgramLock::Esito::Preso);
    ProgramLock::release(paths);
}

INSTANTIATE_TEST_SUITE_P(Holder, ProgramLockHolder, ::testing::Values(Fine::Esce, Fine::Ucciso),
                         [](const auto& info) { return info.param == Fine::Esce ? "Ends" : "IsKilled"; });

} // namespace
} // namespace volpe
