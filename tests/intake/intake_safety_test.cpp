// Step 4 takes only a regular file, and says a refused log was moved only once it has been: a log that is a
// link (to a log outside the program folder), a FIFO or a folder is refused and left where it is; a move that
// fails says where the log still is.

#include "intake/header_keys.h"
#include "intake_run_fixture.h"
#include "support/odd_entries.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::EdiBuilder;
using test::IntakeRunFixture;
using test::OddEntry;
using test::ScriptedDialogs;
using test::TempDir;

class OddLogChosen : public ::testing::Test,
                     public IntakeRunFixture,
                     public ::testing::WithParamInterface<OddEntry> {};

TEST_P(OddLogChosen, IsRefusedAndLeftWhereItIs) {
    TempDir elsewhere;
    const fs::path outside = EdiBuilder().write(elsewhere.path(), "1A-IQ2XX.edi");
    const std::string outside_bytes = test::slurp(outside);
    const fs::path chosen = paths.da_inserire() / "1A-IQ2XX.edi";
    test::plant(GetParam(), chosen, outside);
    // Alone in the intake folder, the entry is no log to take in.
    dialogs.expect_message(" Attenzione, nella cartella del programma,\r (03_Log_Ita_da_inserire), NON ci "
                           "sono log da inserire.");
    EXPECT_EQ(run().motivo, Motivo::CartellaVuota);
    // Beside a regular log, the operator may choose it in the open dialog.
    put(EdiBuilder().call("IQ3YY"), "1A-IQ3YY.edi");
    choose(chosen);
    dialogs.expect_message(" il file 1A-IQ2XX.edi non \xE8 un file normale (collegamento, cartella o file "
                           "speciale):\r non viene elaborato e resta dove si trova");
    const RisultatoInserimento out = run();
    dialogs.verify();
    EXPECT_EQ(out.fine, FineIntake::Respinto);
    EXPECT_EQ(out.motivo, Motivo::NonFileNormale);
    EXPECT_EQ(out.posto, PostoLog::Intatto);
    EXPECT_TRUE(test::still_there(GetParam(), chosen));
    EXPECT_EQ(test::slurp(outside), outside_bytes);
    for (const fs::path& reject :
         {paths.x_da_ricontrollare(), paths.x_log_errati(), paths.x_file_log_doppi()})
        EXPECT_TRUE(test::entries(reject).empty()) << reject;
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddLogChosen, ::testing::ValuesIn(test::all_odd_entries()),
                         [](const auto& info) { return test::name_of(info.param); });

// Records, at each message, whether the chosen log was still in the intake folder.
class DialogsWatchingTheLog : public ScriptedDialogs {
public:
    explicit DialogsWatchingTheLog(fs::path log) : log_(std::move(log)) {}
    Answer show(const MessageBox& box) override {
        present_at_message.push_back(fs::exists(log_));
        return ScriptedDialogs::show(box);
    }
    std::vector<bool> present_at_message;

private:
    fs::path log_;
};

struct MoveCase {
    const char* name;
    std::function<void(EdiBuilder&)> mutation;
    std::function<fs::path(const ContestPaths&)> reject_folder;
    std::vector<std::string> first_messages; // the messages before the one about the move
    std::string moved_message;               // shown once the log is in the reject folder
    std::string failure_start;               // what the message says before the log's place, on failure
};
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusalMove : public ::testing::Test,
                    public IntakeRunFixture,
                    public ::testing::WithParamInterface<MoveCase> {};

TEST_P(RefusalMove, SaysTheLogWasMovedOnlyOnceItHasBeen) {
    const MoveCase& c = GetParam();
    EdiBuilder log;
    c.mutation(log);
    const fs::path file = put(log);
    DialogsWatchingTheLog watching(file);
    watching.expect_open_file(file.string());
    for (const auto& m : c.first_messages)
        watching.expect_message(m);
    watching.expect_message(c.moved_message);
    const RisultatoInserimento out = run_with(watching);
    watching.verify();
    EXPECT_EQ(out.posto, PostoLog::Spostato);
    ASSERT_FALSE(watching.present_at_message.empty());
    EXPECT_FALSE(watching.present_at_message.back()) << "the message came before the move";
    EXPECT_EQ(out.percorso_log.parent_path(), c.reject_folder(paths));
    EXPECT_TRUE(fs::exists(out.percorso_log));
}

TEST_P(RefusalMove, AFailedMoveSaysWhereTheLogIs) {
    const MoveCase& c = GetParam();
    EdiBuilder log;
    c.mutation(log);
    const fs::path file = put(log);
    const std::string bytes = test::slurp(file);
    // The reject folder missing (a plain file at its name is a folder of the program out of place, which
    // the folder's guard refuses before the intake reads anything): the move cannot be made.
    const fs::path reject = c.reject_folder(paths);
    fs::remove_all(reject);
    choose(file);
    for (const auto& m : c.first_messages)
        dialogs.expect_message(m);
    dialogs.expect_message(c.failure_start + " il file NON \xE8 stato spostato, si trova ancora in " +
                           file.string() + "\r file: " + reject.string() + " - file o cartella inesistente");
    const RisultatoInserimento out = run();
    dialogs.verify();
    EXPECT_EQ(out.posto, PostoLog::Intatto);
    EXPECT_EQ(out.percorso_log, file);
    EXPECT_EQ(test::slurp(file), bytes);
    EXPECT_FALSE(fs::exists(reject));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalMove,
    ::testing::Values(MoveCase{"BadTitle",
                               [](EdiBuilder& b) { b.header(37, "CODX=IK2AAA;JN45AB;12"); },
                               [](const ContestPaths& p) { return p.x_da_ricontrollare(); },
                               {ScriptedDialogs::kAny},
                               kMessaggioTitoloErrato,
                               kLetturaInterrotta},
                      MoveCase{"NoMode",
                               [](EdiBuilder& b) {
                                   b.mutate([](auto& l) {
                                       l[39] = "200726;0815;IW1BBB;;59;002;59;012;TO;JN35TC;107;;;;";
                                   });
                               },
                               [](const ContestPaths& p) { return p.x_log_errati(); },
                               {ScriptedDialogs::kAny, ScriptedDialogs::kAny},
                               msg_intake::kSpostatoLogErrati,
                               ""}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace volpe
