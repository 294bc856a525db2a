/*
 * Runs a piece of work under the mechanism's fault hook in one of two ways: in a forked child that
 * SIGKILLs itself at a chosen file operation, or in this process with one operation made to fail
 * or merely counted. Each helper installs its hook through set_fault_injector. The in-process
 * helpers put back the hook they replaced. The child never restores anything, because it ends with
 * _exit. After a run, recovery is started through ripristina_transazioni, and the tree is compared
 * as a map from relative path to bytes built by tree_snapshot.
 */
#include "support/crash_child.h"

#include "common/line_file.h"
#include "contest/program_lock.h"
#include "contest/ripristino_transazioni.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace volpe::test {

namespace fs = std::filesystem;

namespace {

// Exit codes of the child: 0 when `work` returned, 3 when it threw. The parent tells these apart
// from a death by SIGKILL.
constexpr int kFinito = 0;
constexpr int kFallito = 3;
// Page size of the torn-write model used by meta_scrittura.
constexpr off_t kPagina = 4096;

// Part of the write about to happen to `file`, as a kill in the middle of it leaves it: a write stops only at
// a page boundary of the file (nothing when the bytes end before the next one). A hidden temporary or journal
// of the mechanism, never trusted before it is whole, keeps its first half.
void meta_scrittura(const fs::path& file, std::string_view dati) {
    // O_APPEND puts the partial bytes after those already there. Without O_CREAT a missing file
    // cannot be opened, and neither can a link (O_NOFOLLOW); then nothing is written and the kill
    // still follows.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW);
    if (fd < 0)
        return;
    struct stat st {};
    ::fstat(fd, &st);
    // A hidden file keeps half the bytes, rounded down: 10 of a 21-byte write.
    std::size_t quanti = dati.size() / 2;
    if (!file.filename().string().starts_with(".")) {
        // Worked example: at size 5000 the boundary is 8192, so a 4000-byte write keeps 3192
        // bytes, while a 100-byte write stays inside the page and keeps 0. A file of exactly 4096
        // bytes has its boundary at 8192, not 4096.
        const off_t confine = (st.st_size / kPagina + 1) * kPagina;
        quanti = confine - st.st_size < static_cast<off_t>(dati.size()) ? confine - st.st_size : 0;
    }
    // The count written is ignored, because the process is killed right after.
    [[maybe_unused]] const auto n = ::write(fd, dati.data(), quanti);
    ::close(fd);
}

} // namespace

bool run_killed_when(const std::function<bool(FileOperation, const fs::path&)>& when, Kill how,
                     const std::function<void()>& work) {
    // Flushing before fork keeps buffered stdio output from being written twice, once by each
    // process.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // This hook exists only in the child's memory, so the parent's hook is untouched. `when`
        // and `how` are captured by reference, which holds because this frame stays alive until
        // the child ends.
        set_fault_injector([&](FileOperation op, const fs::path& file, std::string_view dati) {
            if (!when(op, file))
                return 0;
            if (how == Kill::TornWrite && op == FileOperation::Write)
                meta_scrittura(file, dati);
            ::kill(::getpid(), SIGKILL);
            // Reached only if the kill did not stop the process; returning 0 lets the operation go
            // on.
            return 0;
        });
        // _exit ends the child at once, without atexit handlers or static destructors, so nothing
        // it inherited from the parent, such as gtest state, runs its cleanup there.
        try {
            work();
        } catch (...) {
            ::_exit(kFallito);
        }
        ::_exit(kFinito);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        throw std::runtime_error("waitpid failed");
    // Death by SIGKILL means the chosen operation was reached (true); exit 0 means it never was
    // (false). Exit 3 (work threw), any other code or any other signal throws with the raw status.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return true;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kFinito)
        return false;
    throw std::runtime_error("the child failed (status " + std::to_string(status) + ")");
}

bool run_killed_at(int kill_at, Kill how, const std::function<void()>& work) {
    // The counter is copied into the child by the fork, so each run counts from 1 afresh. A
    // kill_at of 0 or below never matches, and the run returns false once `work` ends.
    int chiamate = 0;
    return run_killed_when([&](FileOperation, const fs::path&) { return ++chiamate == kill_at; }, how, work);
}

int count_operations(const std::function<void()>& work) {
    int n = 0;
    // The counting hook returns 0, so no operation fails. The replaced hook is put back whether
    // `work` returns or throws.
    FaultInjector prima = set_fault_injector([&n](FileOperation, const fs::path&, std::string_view) {
        ++n;
        return 0;
    });
    try {
        work();
    } catch (...) {
        set_fault_injector(std::move(prima));
        throw;
    }
    set_fault_injector(std::move(prima));
    return n;
}

// The default member initializers have already created happened_, operation_ and file_ when this
// body runs, so the hook holds live shared pointers to them and to the counter. Only the
// fail_at-th call fails; later calls go on normally, and happened stays true.
FailingOperation::FailingOperation(int fail_at, int error) {
    auto n = std::make_shared<int>(0);
    previous_ = set_fault_injector([=, happened = happened_, operation = operation_,
                                    file = file_](FileOperation op, const fs::path& f, std::string_view) {
        if (++*n != fail_at)
            return 0;
        *happened = true;
        *operation = op;
        *file = f;
        return error;
    });
}

// Every matching operation fails, and each one overwrites operation and file, so they name the
// last failure.
FailingOperation::FailingOperation(std::function<bool(FileOperation, const fs::path&)> when, int error) {
    previous_ = set_fault_injector([=, happened = happened_, operation = operation_,
                                    file = file_](FileOperation op, const fs::path& f, std::string_view) {
        if (!when(op, f))
            return 0;
        *happened = true;
        *operation = op;
        *file = f;
        return error;
    });
}

// Puts back the hook that was installed when this object was made.
FailingOperation::~FailingOperation() {
    set_fault_injector(std::move(previous_));
}

bool failed_after_the_change_counted(const FailingOperation& failure) {
    const std::string name = failure.file().filename().string();
    return failure.happened() && failure.operation() == FileOperation::Removal &&
           (nome_di_copia(name) || is_temporary_name(name));
}

RunWithAFailure run_failing_at(int fail_at, int error, const std::function<bool()>& work) {
    // The failure lives until the return, so its fields are read while its hook is still
    // installed. Its destructor restores the previous hook at the return.
    const FailingOperation failure(fail_at, error);
    RunWithAFailure out;
    out.result = work();
    out.happened = failure.happened();
    out.after_counting = failed_after_the_change_counted(failure);
    return out;
}

bool check_run_with_a_failure(const RunWithAFailure& run, const ContestPaths& paths,
                              const std::map<std::string, std::string>& after) {
    EXPECT_TRUE(run.happened);
    // A failure before the change counted: `work` must report it, and no snapshot is checked.
    if (!run.after_counting) {
        EXPECT_FALSE(run.result) << "the failure is reported";
        return false;
    }
    EXPECT_TRUE(run.result) << "the change went through";
    // The optional is compared with the map, so a nullopt (the start had something to undo or to
    // tell) never equals `after`.
    EXPECT_EQ(snapshot_after_the_next_start(paths), after);
    return true;
}

std::optional<std::map<std::string, std::string>> snapshot_after_the_next_start(const ContestPaths& paths) {
    // Any outcome but Nessuno means the start found something to undo or to report.
    if (ripristina_transazioni(paths).esito != RipristinoTransazioni::Esito::Nessuno)
        return std::nullopt;
    return tree_snapshot(paths.programma());
}

std::map<std::string, std::string> tree_snapshot(const fs::path& program) {
    std::map<std::string, std::string> out;
    const ContestPaths paths(program);
    // The lock file and the two set-aside journals are left out of the snapshot.
    const fs::path lock = ProgramLock::file(paths);
    const fs::path fatto = temporary_name(percorso_giornale(paths));
    const fs::path sessione_fatta = temporary_name(paths.work() / std::string(names::kGiornaleSessione));
    // Directories add no entry, so an empty folder leaves no trace. With default options, links to
    // folders are not followed.
    for (const auto& e : fs::recursive_directory_iterator(program)) {
        if (e.path() == lock || e.path() == fatto || e.path() == sessione_fatta)
            continue;
        const std::string nome = fs::relative(e.path(), program).string();
        // The link test comes first because is_regular_file follows a link. A link to a file is
        // therefore recorded by its target, not its bytes.
        if (e.is_symlink())
            out[nome] = "link to " + fs::read_symlink(e.path()).string();
        else if (e.is_regular_file())
            out[nome] = read_bytes(e.path());
    }
    return out;
}

std::string snapshot_differences(const std::map<std::string, std::string>& got,
                                 const std::map<std::string, std::string>& expected) {
    std::string out;
    // Both maps are sorted by path. Lines come out in that order, first "extra"/"differs" from
    // got, then "missing". Equal snapshots give an empty string.
    for (const auto& [file, bytes] : got) {
        const auto it = expected.find(file);
        if (it == expected.end())
            out += "extra: " + file + "\n";
        else if (it->second != bytes)
            out += "differs: " + file + "\n";
    }
    for (const auto& [file, bytes] : expected)
        if (!got.contains(file))
            out += "missing: " + file + "\n";
    return out;
}

} // namespace volpe::test
