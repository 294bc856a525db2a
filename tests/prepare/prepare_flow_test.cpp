// Italian logs as the stations send them, from 01_Log_da_RICALCOLARE through the recompute pass (step 2) and
// the rename pass (step 3): each arrives in 03_Log_Ita_da_inserire under its category and call, marked as
// recomputed, and the intake takes it.

#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/province_table.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/contest_settings.h"
#include "contest/program_lock.h"
#include "contest/store_formats.h"
#include "intake/intake_run.h"
#include "intake/intake_session.h"
#include "prepare/recompute_pass.h"
#include "prepare/rename_pass.h"
#include "support/crash_child.h"
#include "support/edi_builder.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace volpe {
namespace {

using test::EdiBuilder;
using test::EdiQso;
namespace fs = std::filesystem;

// A log as sent: points from the station's own program (wrong here, the recompute pass rewrites them), its
// own end line.
EdiBuilder as_sent(EdiBuilder log) {
    return log
        .qsos({
            EdiQso{"", "0800", "IK2AAA", "1", "59", "", "59", "001", "MI", "JN45AB", "1", ";;;"},
            EdiQso{"", "0815", "IW1BBB", "1", "59", "", "59", "012", "TO", "JN35TC", "1", ";;;"},
            EdiQso{"", "0930", "I4CCC", "1", "59", "", "59", "007", "BO", "JN54MM", "1", ";;;"},
        })
        .end_line("[END; Rossi]");
}

// The settings of step 1 for a one-day contest on 26 July 2020, its dates assigned.
ContestSettings brughiera_26_luglio_2020() {
    ContestSettings impostazioni;
    impostazioni.nome_contest_scelto = "BRUGHIERA";
    impostazioni.anno_contest = "2020";
    impostazioni.data_inizio_contest = impostazioni.data_inizio_digitata = "200726";
    impostazioni.data_fine_contest = impostazioni.data_fine_digitata = "200726";
    impostazioni.date_assegnate = 1;
    return impostazioni;
}

TEST(PrepareFlow, LogsGoFromTheIncomingFolderToTheIntake) {
    test::TempDir tmp;
    test::make_contest_tree(tmp.path(), "200726", "200726");
    const ContestPaths paths(tmp.path());
    as_sent(EdiBuilder()).write(paths.da_ricalcolare(), "mario.edi");
    as_sent(EdiBuilder().call("IQ3YY/P").categoria("2A").locatore("JN55OL"))
        .write(paths.da_ricalcolare(), "IQ3YY.EDI");
    as_sent(EdiBuilder().call("IK4ZZZ").categoria("FISSO").locatore("JN54AA").banda("145.500 MHz"))
        .write(paths.da_ricalcolare(), "log ik4zzz.edi");

    test::ScriptedDialogs dialogs;
    dialogs.expect_message(" finito");
    RecomputePass recompute(paths, dialogs);
    const RisultatoRicalcolo step2 =
        recompute.rinomina_Click(paths.da_ricalcolare(), {"IQ3YY.EDI", "log ik4zzz.edi", "mario.edi"});
    ASSERT_TRUE(step2.completed);

    std::vector<std::string> recomputed;
    for (const auto& f : list_files(paths.ricalcolati(), ".edi"))
        recomputed.push_back(f.filename().string());
    ASSERT_EQ(recomputed.size(), 3u);
    RenamePass rename(paths, dialogs);
    const RisultatoRinomina step3 = rename.rinomina_Click(paths.ricalcolati(), recomputed, 0, 0);
    ASSERT_EQ(step3.end, RisultatoRinomina::End::Completed);
    EXPECT_TRUE(step3.problems.empty());

    const std::vector<std::string> expected = {"1A-IK4ZZZ.edi", "1A-IQ2XX.edi", "2A-IQ3YY.edi"};
    EXPECT_EQ(test::entries(paths.da_inserire()), expected);

    ContestSettings impostazioni = brughiera_26_luglio_2020();
    ProvinceTable province;
    province.elenco_province_click();
    for (const auto& name : expected) {
        SCOPED_TRACE(name);
        const fs::path log = paths.da_inserire() / name;
        const auto lines = read_lines(log);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().find("recalculated for Volpe"), 6u);
        EXPECT_EQ(lines.back(), "[END; recalculated for Volpe][END; Rossi]");
        // Every QSO now scores its distance.
        for (std::size_t i = lines.size() - 4; i + 1 < lines.size(); ++i)
            EXPECT_FALSE(lines[i].ends_with(";1;;;;")) << lines[i];

        dialogs.expect_open_file(log.string());
        std::string nuovo_nome_file;
        Screen& screen = NoWindow::screen();
        IntakeRun run(IntakeEnvironment{paths, dialogs, screen, impostazioni, province, nuovo_nome_file});
        const RisultatoInserimento outcome = run.esegui();
        dialogs.verify();
        EXPECT_EQ(outcome.fine, FineIntake::ProntoPerInserimento);
        EXPECT_EQ(outcome.motivo, Motivo::Nessuno);
    }
}

// Stations of one category whose calls carry a prefix or a suffix, and the names their copies must get.
struct CasoFlusso {
    const char* nome;
    std::string categoria;
    std::vector<std::string> call;
    std::vector<std::string> copie;
};
void PrintTo(const CasoFlusso& c, std::ostream* os) {
    *os << c.nome;
}

class CallsWithASuffix : public ::testing::TestWithParam<CasoFlusso> {};

// A short call is named after its call, not after its suffix ("2", "P" or the area "IT9" is no call): each
// station gets a name of its own, which the intake takes (it holds the call's digit), and is filed under it,
// as a longer call with a suffix is.
TEST_P(CallsWithASuffix, EachStationIsNamedAfterItsCallAndFiled) {
    const CasoFlusso& c = GetParam();
    test::TempDir tmp;
    test::make_contest_tree(tmp.path(), "200726", "200726");
    const ContestPaths paths(tmp.path());
    std::vector<std::string> sorgenti;
    for (const std::string& call : c.call) {
        sorgenti.push_back("log" + std::to_string(sorgenti.size()) + ".edi");
        EdiBuilder().call(call).categoria(c.categoria).write(paths.ricalcolati(), sorgenti.back());
    }

    test::ScriptedDialogs dialogs;
    RenamePass rename(paths, dialogs);
    const RisultatoRinomina step3 = rename.rinomina_Click(paths.ricalcolati(), sorgenti, 0, 0);
    ASSERT_EQ(step3.end, RisultatoRinomina::End::Completed);
    EXPECT_EQ(step3.copies, c.copie);
    EXPECT_TRUE(step3.problems.empty());
    EXPECT_EQ(step3.doppi, 0);

    ContestSettings impostazioni = brughiera_26_luglio_2020();
    ProvinceTable province;
    province.elenco_province_click();
    CategoryColours colours;
    ReloadFlags flags;
    IntakeSession session(paths, dialogs, NoWindow::screen(), impostazioni, province, colours, flags);
    for (const auto& name : c.copie) {
        SCOPED_TRACE(name);
        dialogs.expect_open_file((paths.da_inserire() / name).string());
        const RisultatoClick click = session.caricaedi_Click({.ins_auto = true, .turbo = false});
        dialogs.verify();
        EXPECT_EQ(click.inseriti, 1);
        EXPECT_TRUE(fs::exists(paths.categoria(c.categoria) / name));
    }
    EXPECT_FALSE(cartella_con_file(paths.da_inserire()));
    // Every station is in the category's station list.
    const auto partecipanti = read_lines(store_paths(paths, c.categoria).partecipanti_ita);
    for (const std::string& call : c.call)
        EXPECT_EQ(std::ranges::count_if(partecipanti,
                                        [&](const std::string& l) { return l.starts_with(fit(call, 12)); }),
                  1)
            << call;
}

INSTANTIATE_TEST_SUITE_P(PrepareFlow, CallsWithASuffix,
                         ::testing::Values(CasoFlusso{"ShortPortableCalls",
                                                      "2A",
                                                      {"IW9U/P", "IN3PLW/P", "I1AB/P"},
                                                      {"2A-IW9U.edi", "2A-IN3PLW.edi", "2A-I1AB.edi"}},
                                           CasoFlusso{"ShortCallsWithADigitSuffix",
                                                      "1A",
                                                      {"I3BD/2", "I5XY/2", "IW9U/6"},
                                                      {"1A-I3BD.edi", "1A-I5XY.edi", "1A-IW9U.edi"}},
                                           // Two stations with the one area suffix stay apart.
                                           CasoFlusso{"ShortCallsWithAnAreaSuffix",
                                                      "1A",
                                                      {"I3BD/IT9", "I5XY/IT9", "IW9U/IS0"},
                                                      {"1A-I3BD.edi", "1A-I5XY.edi", "1A-IW9U.edi"}},
                                           CasoFlusso{"CallsWithAnAreaOnEitherSide",
                                                      "2A",
                                                      {"IT9/I3BD", "IK1ABC/IM0", "IS0/IW9U"},
                                                      {"2A-I3BD.edi", "2A-IK1ABC.edi", "2A-IW9U.edi"}},
                                           // Two "/": the area goes wherever it stands, and so does the
                                           // suffix.
                                           CasoFlusso{"CallsWithAnAreaAndASuffix",
                                                      "2A",
                                                      {"IT9/IK2ABE/P", "I4AB/IT9/P", "IS0/IW9U/6"},
                                                      {"2A-IK2ABE.edi", "2A-I4AB.edi", "2A-IW9U.edi"}}),
                         [](const ::testing::TestParamInfo<CasoFlusso>& info) {
                             return std::string(info.param.nome);
                         });

// Both passes write into the contest tree: in a process that does not hold the folder they say so and write
// nothing.
TEST(PassesUnderTheLock, WriteNothingWhenThisProcessDoesNotHoldTheFolder) {
    test::TempDir dir;
    test::make_contest_tree(dir.path());
    const ContestPaths paths(dir.path());
    test::EdiBuilder().call("IQ2XX").write(paths.da_ricalcolare(), "IQ2XX.edi");
    test::EdiBuilder().call("IQ3YY").write(paths.ricalcolati(), "IQ3YY.edi");
    ProgramLock::release(paths);
    const auto prima = test::tree_snapshot(dir.path());

    test::ScriptedDialogs dialogs;
    dialogs.expect_message(std::string(msg_blocco::kNonRiservata));
    EXPECT_FALSE(
        RecomputePass(paths, dialogs).rinomina_Click(paths.da_ricalcolare(), {"IQ2XX.edi"}).completed);
    dialogs.expect_message(std::string(msg_blocco::kNonRiservata));
    EXPECT_EQ(RenamePass(paths, dialogs).rinomina_Click(paths.ricalcolati(), {"IQ3YY.edi"}, 0, 0).end,
              RisultatoRinomina::End::Refused);
    EXPECT_EQ(test::tree_snapshot(dir.path()), prima);
}

} // namespace
} // namespace volpe
