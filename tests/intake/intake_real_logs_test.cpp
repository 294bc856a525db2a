// Every real foreign log goes through a whole intake run, under its own name and under a name the file-name
// rule takes: none crashes or hangs, none is taken in (they are not Italian logs of a recomputed contest), and
// each ends exactly where its outcome says, with nothing lost and no copy left behind.

#include "intake_run_fixture.h"

#include "common/fs_util.h"
#include "common/line_file.h"
#include "support/auto_dialogs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

namespace volpe {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> real_logs() {
    return list_files(VOLPE_REAL_EDI_DIR, ".edi");
}

// "log-YO5KDX_P_145.edi" -> "1A-YO5KDXP.edi": the category prefix and the call without its band.
std::string conforming_name(const std::string& file) {
    std::string call = file.substr(file.find('-') + 1);
    call = call.substr(0, call.rfind('_'));
    std::string clean;
    for (char c : call)
        if (std::isalnum(static_cast<unsigned char>(c)))
            clean += c;
    return "1A-" + clean + ".edi";
}

struct Lettura {
    IntakeOutcome out;
    fs::path chosen;
};

class RealLogs : public ::testing::Test {
protected:
    Lettura read(const fs::path& real, const std::string& name) {
        test::make_contest_tree(tmp.path(), "160507", "160508", "BRUGHIERA");
        const ContestPaths paths(tmp.path());
        const fs::path chosen = paths.da_inserire() / name;
        fs::copy_file(real, chosen, fs::copy_options::overwrite_existing);
        test::AutoDialogs dialogs;
        dialogs.queue_file(chosen.string());
        ContestSettings imp;
        imp.nome_contest_scelto = "BRUGHIERA";
        imp.anno_contest = "2016";
        imp.data_inizio_contest = imp.data_inizio_digitata = "160507";
        imp.data_fine_contest = imp.data_fine_digitata = "160508";
        imp.date_assegnate = 1;
        ProvinceTable province;
        province.elenco_province_click();
        std::string nuovo;
        IntakeRun run(IntakeEnvironment{paths, dialogs, imp, province, nuovo});
        return Lettura{run.esegui(), chosen};
    }

    // Every file of the intake folder and of the reject folders.
    std::vector<fs::path> all_files() const {
        const ContestPaths paths(tmp.path());
        std::vector<fs::path> out;
        for (const fs::path& f : {paths.da_inserire(), paths.x_da_ricontrollare(), paths.x_log_errati(),
                                  paths.x_file_log_doppi()})
            for (const auto& p : list_files(f))
                out.push_back(p);
        return out;
    }

    void expect_where_the_outcome_says(const Lettura& r) {
        const ContestPaths paths(tmp.path());
        EXPECT_NE(r.out.fine, FineIntake::ProntoPerInserimento);
        EXPECT_NE(r.out.motivo, Motivo::ErroreImprevisto) << "an unexpected error on a real log";
        const auto files = all_files();
        ASSERT_EQ(files.size(), 1u) << "the log is neither lost nor copied";
        switch (r.out.posto) {
        case PostoLog::Intatto:
            EXPECT_EQ(files[0], r.chosen);
            break;
        case PostoLog::Rinominato:
            EXPECT_EQ(files[0], r.out.percorso_log);
            EXPECT_EQ(files[0].parent_path(), r.chosen.parent_path());
            EXPECT_EQ(files[0].filename().string().rfind(r.chosen.filename().string() + "-_-", 0), 0u);
            break;
        case PostoLog::Spostato:
            EXPECT_EQ(files[0], r.out.percorso_log);
            EXPECT_EQ(files[0].parent_path().parent_path(), paths.field_day());
            break;
        case PostoLog::NessunLog:
            ADD_FAILURE() << "the log in hand was lost";
            break;
        }
        EXPECT_FALSE(fs::exists(paths.work()) && !fs::is_empty(paths.work()));
    }

    test::TempDir tmp;
};

TEST_F(RealLogs, UnderTheirOwnNamesTheyStopAtTheControlLogOrTheNameRule) {
    const auto logs = real_logs();
    ASSERT_EQ(logs.size(), 60u);
    for (const auto& real : logs) {
        SCOPED_TRACE(real.filename().string());
        for (const auto& p : all_files())
            fs::remove(p);
        const Lettura r = read(real, real.filename().string());
        if (r.out.motivo == Motivo::ControlLog) {
            EXPECT_EQ(r.out.posto, PostoLog::Rinominato);
        } else {
            EXPECT_EQ(r.out.motivo, Motivo::NomeFileErrato);
            EXPECT_EQ(test::slurp(r.chosen), test::slurp(real)) << "a refused name leaves the log untouched";
        }
        expect_where_the_outcome_says(r);
    }
}

TEST_F(RealLogs, UnderACategoryAndCallNameEachIsRefusedWithAReason) {
    std::map<Motivo, int> reasons;
    for (const auto& real : real_logs()) {
        SCOPED_TRACE(real.filename().string());
        for (const auto& p : all_files())
            fs::remove(p);
        const Lettura r = read(real, conforming_name(real.filename().string()));
        EXPECT_TRUE(r.out.fine == FineIntake::Respinto || r.out.fine == FineIntake::CategoriaDaCorreggere)
            << static_cast<int>(r.out.fine);
        expect_where_the_outcome_says(r);
        ++reasons[r.out.motivo];
    }
    EXPECT_GT(reasons.size(), 1u) << "the real logs stop at more than one check";
}

} // namespace
} // namespace volpe
