#pragma once
// Kill and fault tests of the changes of several files (transazione.h): every write, rename, link, removal,
// cut and sync that a change makes first calls the mechanism's test hook; these helpers count those calls,
// stop a forked child with SIGKILL at the n-th (cleanly before it, or half-way through a write as a kill
// leaves it: an append cut at a page boundary, a new file half written), or make the n-th fail in this
// process. The caller then checks what recovery and a re-run make of the tree.

#include "contest/contest_paths.h"
#include "contest/transazione.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace volpe::test {

enum class Kill {
    BeforeWrite, // killed just before the operation
    TornWrite,   // killed half-way through it (a write only; any other operation is killed before)
};

// Runs `work` in a child process that is killed at the `kill_at`-th operation of the mechanism (1 is the
// first). True when the child was killed there; false when it ended without reaching it. Throws when the
// child failed otherwise.
bool run_killed_at(int kill_at, Kill how, const std::function<void()>& work);

// As run_killed_at, killed at the first operation for which `when` is true.
bool run_killed_when(const std::function<bool(FileOperation, const std::filesystem::path&)>& when, Kill how,
                     const std::function<void()>& work);

// The operations `work` makes, counted in this process.
int count_operations(const std::function<void()>& work);

// While it lives, the `fail_at`-th operation of the mechanism fails with `error` (changing nothing).
class FailingOperation {
public:
    explicit FailingOperation(int fail_at, int error = EIO);
    // Every operation for which `when` is true fails.
    explicit FailingOperation(std::function<bool(FileOperation, const std::filesystem::path&)> when,
                              int error = EIO);
    ~FailingOperation();
    FailingOperation(const FailingOperation&) = delete;
    FailingOperation& operator=(const FailingOperation&) = delete;
    // True once the failure was made.
    bool happened() const { return *happened_; }
    // The operation that failed and its file.
    FileOperation operation() const { return *operation_; }
    const std::filesystem::path& file() const { return *file_; }

private:
    std::shared_ptr<bool> happened_ = std::make_shared<bool>(false);
    std::shared_ptr<FileOperation> operation_ = std::make_shared<FileOperation>(FileOperation::Write);
    std::shared_ptr<std::filesystem::path> file_ = std::make_shared<std::filesystem::path>();
    FaultInjector previous_;
};

// True when the failure made was the removal of a copy a change keeps of an old content, or of a temporary
// it writes beside its file: a change removes those once it counted, so the change went through, and what the
// failure left goes at the next start or with the next change.
bool failed_after_the_change_counted(const FailingOperation& failure);

// `work` run while the `fail_at`-th operation of the mechanism fails with `error`.
struct RunWithAFailure {
    bool result = false;         // what `work` returned
    bool happened = false;       // the failure was made
    bool after_counting = false; // it came once the change counted (failed_after_the_change_counted)
};
RunWithAFailure run_failing_at(int fail_at, int error, const std::function<bool()>& work);
// Checks such a run (as test failures): the failure was made; when it came once the change counted, `work`
// reported success and the next start leaves the folder of `paths` as `after`; otherwise `work` reported the
// failure. Returns whether the change counted.
bool check_run_with_a_failure(const RunWithAFailure& run, const ContestPaths& paths,
                              const std::map<std::string, std::string>& after);

// What the next start makes of the folder of `paths` after such a failure: it finds nothing to undo and tells
// nothing, and removes what the change left; returns the folder as tree_snapshot gives it then, or nullopt
// when the start had anything to undo or to tell.
std::optional<std::map<std::string, std::string>> snapshot_after_the_next_start(const ContestPaths& paths);

// Every regular file under `program` (relative path -> bytes; a link -> "link to <target>"), but the lock
// file of the work folder and the journals set aside after their change ended (they name the folder's files,
// and are rewritten by every change).
std::map<std::string, std::string> tree_snapshot(const std::filesystem::path& program);

// The files of two snapshots that differ, one line each ("differs: ", "missing: ", "extra: ").
std::string snapshot_differences(const std::map<std::string, std::string>& got,
                                 const std::map<std::string, std::string>& expected);

} // namespace volpe::test
