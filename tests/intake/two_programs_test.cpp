// Two programs on one folder: while a first program holds the folder, a second start is refused with its
// message and writes nothing, and an intake of this process (which does not hold the folder) writes nothing
// either; once the first program ends or is killed, the next start files the logs.

#include "contest/program_lock.h"

#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/crash_child.h"
#include "support/edi_builder.h"
#include "support/road_census.h"
#include "support/temp_dir.h"

#include "common/line_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

// A program started with pipes on its standard input and output.
class Programma {
public:
    Programma(const fs::path& program, bool wait) {
        int in[2];
        int out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t azioni;
        posix_spawn_file_actions_init(&azioni);
        posix_spawn_file_actions_adddup2(&azioni, in[0], 0);
        posix_spawn_file_actions_adddup2(&azioni, out[1], 1);
        posix_spawn_file_actions_addclose(&azioni, in[1]);
        posix_spawn_file_actions_addclose(&azioni, out[0]);
        std::string tool = VOLPE_PROGRAM_TOOL;
        std::string cartella = program.string();
        std::string attesa = "--wait";
        char* argv[] = {tool.data(), cartella.data(), wait ? attesa.data() : nullptr, nullptr};
        if (posix_spawn(&pid_, tool.c_str(), &azioni, nullptr, argv, environ) != 0)
            throw std::runtime_error("spawn " + tool);
        posix_spawn_file_actions_destroy(&azioni);
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~Programma() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(in_);
        ::close(out_);
    }

    // One line of its output, without the line end ("" at the end of the output).
    std::string riga() {
        std::string line;
        char c = 0;
        while (::read(out_, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }
    void continua() { [[maybe_unused]] const auto n = ::write(in_, "\n", 1); }
    void uccidi() { ::kill(pid_, SIGKILL); }
    // Its exit code; -1 when a signal ended it.
    int fine() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

enum class FineDelPrimo { Finisce, Ucciso };

class TwoPrograms : public ::testing::TestWithParam<FineDelPrimo> {};

TEST_P(TwoPrograms, TheSecondIsRefusedUntilTheFirstEndsOrIsKilled) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    ContestPlan plan;
    plan.seed = 3;
    plan.stations = 6;
    plan.qsos_per_log = 12;
    plan.stage = LogStage::Ready;
    const ContestGenerator gen(plan);
    make_contest_tree(dir.path());
    write_lines_atomic(paths.in_field_day(names::kDataContest), gen.datacontest_lines());
    gen.write(paths.da_inserire());
    ProgramLock::release(paths); // the test process stands aside: the two programs are children

    Programma primo(dir.path(), true);
    ASSERT_EQ(primo.riga(), "started");
    const auto prima = tree_snapshot(dir.path());

    Programma secondo(dir.path(), false);
    EXPECT_EQ(secondo.riga(), msg_blocco::kInUso);
    EXPECT_EQ(secondo.fine(), 3);
    EXPECT_EQ(tree_snapshot(dir.path()), prima) << "the second start writes nothing";

    // This process does not hold the folder either: its intake is refused before anything is read.
    AutoDialogs dialogs;
    dialogs.keep_prompts(true);
    const BatchIntake b = intake_folder(paths, dialogs);
    EXPECT_EQ(b.filed, 0);
    ASSERT_FALSE(dialogs.prompts().empty());
    EXPECT_EQ(dialogs.prompts().front().text, msg_blocco::kNonRiservata);
    EXPECT_EQ(tree_snapshot(dir.path()), prima);

    int archiviati_dal_primo = 0;
    if (GetParam() == FineDelPrimo::Finisce) {
        primo.continua();
        EXPECT_EQ(primo.riga(), "filed " + std::to_string(gen.logs().size()));
        EXPECT_EQ(primo.fine(), 0);
        archiviati_dal_primo = static_cast<int>(gen.logs().size());
    } else {
        primo.uccidi();
        EXPECT_EQ(primo.fine(), -1);
    }

    Programma terzo(dir.path(), false);
    EXPECT_EQ(terzo.riga(), "filed " + std::to_string(gen.logs().size() - archiviati_dal_primo));
    EXPECT_EQ(terzo.fine(), 0);
    const auto problemi = logs_not_accounted_for(paths, gen);
    EXPECT_TRUE(problemi.empty()) << joined(problemi);
    const auto archivi = stores_not_matching_filed_logs(paths, gen);
    EXPECT_TRUE(archivi.empty()) << joined(archivi);
}

INSTANTIATE_TEST_SUITE_P(Lock, TwoPrograms, ::testing::Values(FineDelPrimo::Finisce, FineDelPrimo::Ucciso),
                         [](const auto& info) {
                             return info.param == FineDelPrimo::Finisce ? "FirstEnds" : "FirstKilled";
                         });

} // namespace
} // namespace volpe::test
