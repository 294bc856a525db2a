// Every real foreign log goes through a whole intake run, under its own name and under a name the file-name
// rule takes: none crashes or hangs, none is taken in (they are not Italian logs of a recomputed contest),
// and each ends exactly where its outcome says, with nothing lost and no copy left behind.

#include "intake_run_fixture.h"

#include "common/fs_util.h"
#include "common/line_file.h"
#include "support/auto_dialogs.h"
#include "support/real_edi.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

namespace volpe {
namespace {

namespace fs = std::filesystem;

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

// One intake run of a copy of `real` under `name`, in a contest tree of the logs' weekend.
class RealLogRun : public test::IntakeRunFixture {
public:
    RealLogRun(const fs::path& real, const std::string& name)
        : IntakeRunFixture("160507", "160508"), chosen(paths.da_inserire() / name) {
        fs::copy_file(real, chosen);
        test::AutoDialogs lenient;
        lenient.queue_file(chosen.string());
        out = run_with(lenient);
    }

    // Every file of the intake folder and of the reject folders.
    std::vector<fs::path> all_files() const {
        std::vector<fs::path> files;
        for (const fs::path& f : {paths.da_inserire(), paths.x_da_ricontrollare(), paths.x_log_errati(),
                                  paths.x_file_log_doppi()})
            for (const auto& p : list_files(f))
                files.push_back(p);
        return files;
    }

    void expect_where_the_outcome_says() const {
        EXPECT_NE(out.fine, FineIntake::ProntoPerInserimento);
        EXPECT_NE(out.motivo, Motivo::ErroreImprevisto) << "an unexpected error on a real log";
        const auto files = all_files();
        ASSERT_EQ(files.size(), 1u) << "the log is neither lost nor copied";
        switch (out.posto) {
        case PostoLog::Intatto:
            EXPECT_EQ(files[0], chosen);
            break;
        case PostoLog::Rinominato:
            EXPECT_EQ(files[0], out.percorso_log);
            EXPECT_EQ(files[0].parent_path(), chosen.parent_path());
            EXPECT_EQ(files[0].filename().string().rfind(chosen.filename().string() + "-_-", 0), 0u);
            break;
        case PostoLog::Spostato:
            EXPECT_EQ(files[0], out.percorso_log);
            EXPECT_EQ(files[0].parent_path().parent_path(), paths.field_day());
            break;
        case PostoLog::NessunLog:
            ADD_FAILURE() << "the log in hand was lost";
            break;
        }
        EXPECT_TRUE(test::work_files_left(paths).empty());
    }

    fs::path chosen;
    test::RunOutcome out;
};

TEST(RealLogs, UnderTheirOwnNamesTheyStopAtTheControlLogOrTheNameRule) {
    const auto logs = test::real_edi_logs();
    ASSERT_EQ(logs.size(), 60u);
    for (const auto& real : logs) {
        SCOPED_TRACE(real.filename().string());
        const RealLogRun r(real, real.filename().string());
        if (r.out.motivo == Motivo::ControlLog) {
            EXPECT_EQ(r.out.posto, PostoLog::Rinominato);
        } else {
            EXPECT_EQ(r.out.motivo, Motivo::NomeFileErrato);
            EXPECT_EQ(test::slurp(r.chosen), test::slurp(real)) << "a refused name leaves the log untouched";
        }
        r.expect_where_the_outcome_says();
    }
}

TEST(RealLogs, UnderACategoryAndCallNameEachIsRefusedWithAReason) {
    std::map<Motivo, int> reasons;
    for (const auto& real : test::real_edi_logs()) {
        SCOPED_TRACE(real.filename().string());
        const RealLogRun r(real, conforming_name(real.filename().string()));
        EXPECT_TRUE(r.out.fine == FineIntake::Respinto || r.out.fine == FineIntake::CategoriaDaCorreggere)
            << static_cast<int>(r.out.fine);
        r.expect_where_the_outcome_says();
        ++reasons[r.out.motivo];
    }
    EXPECT_GT(reasons.size(), 1u) << "the real logs stop at more than one check";
}

} // namespace
} // namespace volpe
