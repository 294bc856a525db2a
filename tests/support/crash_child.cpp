#include "support/crash_child.h"

#include "common/line_file.h"
#include "contest/program_lock.h"
#include "intake/filing_journal.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace volpe::test {

namespace fs = std::filesystem;

namespace {

constexpr int kFinito = 0;
constexpr int kFallito = 3;

void aggiungi(const fs::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0666);
    if (fd < 0)
        return;
    [[maybe_unused]] const auto n = ::write(fd, bytes.data(), bytes.size());
    ::close(fd);
}

// Half of the write about to happen to `file`, as a kill in the middle of it leaves it.
void meta_scrittura(const ContestPaths& paths, const fs::path& file) {
    if (file == percorso_giornale(paths)) {
        // The journal's temporary file half written (or, at the journal's removal, nothing).
        if (fs::exists(file))
            return;
        aggiungi(temporary_name(file), "volpe giornale 1\nlog\t");
        return;
    }
    if (file.parent_path() == paths.da_inserire()) {
        // The move half done: the log has its second name in the category folder, the first not yet gone.
        const std::string nome = file.filename().string();
        const fs::path destinazione = paths.categoria(nome.substr(0, 2)) / nome;
        ::link(file.c_str(), destinazione.c_str());
        return;
    }
    if (file.string().ends_with(names::kListaErroriSuffix)) {
        aggiungi(temporary_name(file), "==========");
        return;
    }
    // A store line cut short.
    aggiungi(file, "IQ2XX       ;240706;1359;I24");
}

} // namespace

bool run_killed_at(int kill_at, Kill how, const ContestPaths& paths,
                   const std::function<void(const StoreTransaction::WriteHook&)>& work) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        int chiamate = 0;
        const StoreTransaction::WriteHook hook = [&](const fs::path& file) {
            if (++chiamate != kill_at)
                return;
            if (how == Kill::TornWrite)
                meta_scrittura(paths, file);
            ::kill(::getpid(), SIGKILL);
        };
        try {
            work(hook);
        } catch (...) {
            ::_exit(kFallito);
        }
        ::_exit(kFinito);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        throw std::runtime_error("waitpid failed");
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return true;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kFinito)
        return false;
    throw std::runtime_error("the child failed (status " + std::to_string(status) + ")");
}

std::map<std::string, std::string> tree_snapshot(const fs::path& program) {
    std::map<std::string, std::string> out;
    const ContestPaths paths(program);
    const fs::path lock = ProgramLock::file(paths);
    const fs::path messo_da_parte = temporary_name(percorso_giornale(paths));
    for (const auto& e : fs::recursive_directory_iterator(program)) {
        if (!e.is_regular_file() || e.path() == lock || e.path() == messo_da_parte)
            continue;
        out[fs::relative(e.path(), program).string()] = read_bytes(e.path());
    }
    return out;
}

} // namespace volpe::test
