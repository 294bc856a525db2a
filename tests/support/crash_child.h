#pragma once
// Crash tests of the filing: a forked child runs a piece of work whose filings call a write hook before each
// of their writes, and the child is killed (SIGKILL) at the n-th call, either cleanly before that write or
// after leaving half of it on disk (a torn store line, a half-written temporary file, the log linked into its
// category folder but not yet unlinked from the intake folder). The parent then checks what recovery makes
// of the tree.

#include "contest/contest_paths.h"
#include "intake/store_filer.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace volpe::test {

enum class Kill {
    BeforeWrite, // killed just before the write
    TornWrite,   // killed half-way through it
};

// Runs `work` in a child process, handing it a hook that kills the child at its `kill_at`-th call (1 is the
// first). True when the child was killed there; false when it ended without reaching that call. Throws when
// the child failed otherwise.
bool run_killed_at(int kill_at, Kill how, const ContestPaths& paths,
                   const std::function<void(const StoreTransaction::WriteHook&)>& work);

// Every regular file under `program` (relative path -> bytes), but the lock file of the work folder and the
// last filing's journal set aside under its temporary name (it names the folder, so two folders differ).
std::map<std::string, std::string> tree_snapshot(const std::filesystem::path& program);

} // namespace volpe::test
