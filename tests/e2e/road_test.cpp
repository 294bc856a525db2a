// The whole road on a generated contest, engine side: the received logs go through the recompute pass (step 2),
// the rename pass (step 3) and the intake in turbo mode (step 4). Afterwards every log that came in is found
// exactly once - filed in its category folder, in a reject folder, or left in 03_Log_Ita_da_inserire under a
// name that tells why - and the stores hold exactly what the filed logs bring: each filed station once in the
// station lists, once in its classification, and the QSO pools exactly the records of the filed logs that the
// pool filters keep.

#include "app/contest_tree.h"
#include "common/categories.h"
#include "common/contest_paths.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "prepare/recompute_pass.h"
#include "prepare/rename_pass.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> edi_names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& p : list_files(folder, ".edi"))
        names.push_back(p.filename().string());
    return names;
}

// Where each generated log is found after the road, by the remark line that tells it apart.
struct Census {
    std::map<std::string, std::vector<fs::path>> where;  // tag -> every file holding it (relative paths)
    int files = 0;                                       // files holding a tag
};

Census take_census(const fs::path& program) {
    Census c;
    for (const auto& e : fs::recursive_directory_iterator(program)) {
        if (!e.is_regular_file())
            continue;
        const auto lines = try_read_lines(e.path());
        if (!lines)
            continue;
        bool counted = false;
        for (const auto& l : *lines) {
            if (l.rfind("Log ", 0) == 0 && l.find(" de ") == 8) {
                c.where[l].push_back(fs::relative(e.path(), program));
                if (!counted)
                    ++c.files;
                counted = true;
            }
            if (l.rfind("[QSORecords", 0) == 0)
                break;
        }
    }
    return c;
}

// The QSO records of a log file: the lines after "[QSORecords" and before "[END".
std::vector<std::string> records_in(const fs::path& log) {
    std::vector<std::string> out;
    bool in = false;
    for (const auto& l : read_lines(log)) {
        if (upper_ascii(l).find("[END") != std::string::npos)
            break;
        if (in && !l.empty())
            out.push_back(l);
        if (l.find("[QSORecords") != std::string::npos)
            in = true;
    }
    return out;
}

std::string header_value(const fs::path& log, std::string_view key) {
    for (const auto& l : read_lines(log))
        if (starts_with_ci(l, key))
            return mid(l, 7);
    return {};
}

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<std::string> lines_or_none(const fs::path& file) { return try_read_lines(file).value_or(std::vector<std::string>{}); }

class Road : public ::testing::Test {
protected:
    Road() : paths_(dir_.path()) {
        crea_albero(paths_);
        crea_marcatore(paths_);
    }

    void generate(ContestSpec spec) {
        gen_ = std::make_unique<ContestGenerator>(std::move(spec));
        write_lines_atomic(paths_.in_field_day(names::kDataContest), gen_->datacontest_lines());
        gen_->write(gen_->spec().stage == LogStage::Ready ? paths_.da_inserire() : paths_.da_ricalcolare());
        logs_in_ = static_cast<int>(gen_->logs().size());
    }

    // Step 2, and leaving its window: the logs recomputed are deleted from 01_Log_da_RICALCOLARE.
    void recompute() {
        AutoDialogs dialogs;
        const auto names = edi_names(paths_.da_ricalcolare());
        const RecomputeOutcome out = RecomputePass(paths_, dialogs).rinomina_Click(paths_.da_ricalcolare(), names);
        ASSERT_TRUE(out.completed);
        EXPECT_EQ(out.recomputed.size() + out.moved.size(), names.size());
        for (const auto& n : out.recomputed)
            remove_file(paths_.da_ricalcolare() / n);
    }

    // Step 3, and leaving its window: the logs copied are deleted from 02_Log_Ita_ricalcolati.
    void rename() {
        AutoDialogs dialogs;
        const auto names = edi_names(paths_.ricalcolati());
        const RenameOutcome out = RenamePass(paths_, dialogs).rinomina_Click(paths_.ricalcolati(), names, 0, 0);
        ASSERT_EQ(out.end, RenameOutcome::End::Completed);
        EXPECT_EQ(out.copies.size(), names.size());
        for (const auto& n : out.copied_sources)
            remove_file(paths_.ricalcolati() / n);
    }

    BatchIntake intake() {
        AutoDialogs dialogs;
        BatchIntake b = intake_folder(paths_, dialogs);
        EXPECT_FALSE(b.program_ended.has_value()) << b.program_ended.value_or("");
        return b;
    }

    // Every generated log is found exactly once, where its fault says it ends.
    void expect_every_log_accounted_for() {
        const Census c = take_census(paths_.programma());
        EXPECT_EQ(c.files, logs_in_) << "files out differ from logs in";
        for (const auto& log : gen_->logs()) {
            SCOPED_TRACE(log.tag + " (" + fault_name(log.fault) + ", " + log.file_name + ")");
            const auto it = c.where.find(log.tag);
            ASSERT_NE(it, c.where.end()) << "the log is lost";
            ASSERT_EQ(it->second.size(), 1u) << "the log is there more than once: " << it->second[0] << ", "
                                             << it->second[1];
            const fs::path& at = it->second.front();
            const std::string top = at.begin()->string();
            const std::string second = std::next(at.begin()) != at.end() ? std::next(at.begin())->string() : "";
            switch (log.expected) {
            case Outcome::Filed:
                EXPECT_EQ(top, std::string(names::kFieldDay)) << at;
                EXPECT_EQ(second, log.categoria) << at;
                break;
            case Outcome::Rejected:
                EXPECT_EQ(top, std::string(names::kFieldDay)) << at;
                EXPECT_EQ(second.rfind("X-", 0), 0u) << at;
                break;
            case Outcome::LeftForOperator: {
                EXPECT_EQ(top, std::string(names::kDaInserire)) << at;
                const std::string name = at.filename().string();
                // The name tells the operator why: a "00" code or a reason from the rename pass, the intake's
                // "-_-" reason, or a name the file-name rule refuses.
                const bool says_why = name.rfind("00-", 0) == 0 || name.find("Log_non_valido") != std::string::npos ||
                                      name.find("-_-") != std::string::npos || name.substr(0, 3) != log.categoria + "-";
                EXPECT_TRUE(says_why) << name;
                break;
            }
            }
        }
        EXPECT_TRUE(list_files(paths_.work()).empty()) << "work files left behind";
    }

    std::vector<const GeneratedLog*> filed_logs() const {
        std::vector<const GeneratedLog*> out;
        for (const auto& log : gen_->logs())
            if (log.expected == Outcome::Filed)
                out.push_back(&log);
        return out;
    }

    // The filed log file of a generated log; nullopt when it is not found (the census reports that).
    std::optional<fs::path> filed_file(const Census& c, const GeneratedLog& log) const {
        const auto it = c.where.find(log.tag);
        if (it == c.where.end())
            return std::nullopt;
        return paths_.programma() / it->second.front();
    }

    void expect_stores_hold_exactly_the_filed_logs() {
        const auto filed = filed_logs();
        const std::string d1 = gen_->spec().first_day, d2 = gen_->spec().last_day;
        std::map<std::string, std::vector<std::string>> pool, library_calls, cla_calls;
        std::vector<std::string> contest_pool, stations;
        const Census census = take_census(paths_.programma());
        for (const GeneratedLog* log : filed) {
            const auto found = filed_file(census, *log);
            if (!found)
                continue;
            const fs::path& file = *found;
            std::string call = upper_ascii(header_value(file, "PCall="));
            std::replace(call.begin(), call.end(), '-', '/');
            const std::string call12 = fit(call, 12);
            const std::string loc6 = cut(upper_ascii(header_value(file, "PWWLo=")), 6);
            stations.push_back(call12);
            cla_calls[log->categoria].push_back(call12);
            library_calls[log->categoria].push_back(call12);
            for (const auto& r : records_in(file)) {
                const std::string day = left(r, 6);
                if (day != d1 && day != d2)
                    continue;
                if (upper_ascii(r).find("ERR") != std::string::npos || upper_ascii(r).find("DELETET") != std::string::npos)
                    continue;
                pool[log->categoria].push_back(r + loc6 + call12);
                contest_pool.push_back(r + log->categoria + loc6 + call12);
            }
        }
        const fs::path fd = paths_.field_day();
        for (const std::string cat : {"1A", "2A"}) {
            SCOPED_TRACE("category " + cat);
            EXPECT_EQ(sorted(lines_or_none(fd / cat / (cat + "Ita_somma_qso.qso"))), sorted(pool[cat]))
                << "the category pool holds other QSOs than the filed logs give";
            const auto cla = lines_or_none(fd / *classification_file_name(cat));
            std::vector<std::string> rows;
            for (std::size_t i = 1; i < cla.size(); ++i)
                rows.push_back(left(cla[i], 12));
            EXPECT_EQ(sorted(rows), sorted(cla_calls[cat])) << "each filed station once in its classification";
            std::set<std::string> owners;
            for (const auto& l : lines_or_none(fd / cat / (cat + "Ita_Lib_banda.qso")))
                owners.insert(left(l, 12));
            EXPECT_EQ(owners, std::set<std::string>(library_calls[cat].begin(), library_calls[cat].end()));
        }
        EXPECT_EQ(sorted(lines_or_none(fd / "Ita_somma_qso.qso")), sorted(contest_pool));
        for (const char* list : {"Ita_partecipanti.ita", "partecipanti.tot"}) {
            std::vector<std::string> calls;
            for (const auto& l : lines_or_none(fd / list))
                calls.push_back(left(l, 12));
            EXPECT_EQ(sorted(calls), sorted(stations)) << list << ": each filed station exactly once";
        }
    }

    TempDir dir_;
    ContestPaths paths_;
    std::unique_ptr<ContestGenerator> gen_;
    int logs_in_ = 0;
};

// A clean contest through steps 2 and 3 arrives in the intake folder exactly as the generator writes it ready:
// points recomputed, the marker on the last line, empty lines gone, names "<category>-<call>.edi".
TEST_F(Road, RecomputeAndRenameGiveTheReadyLogsByteForByte) {
    ContestSpec spec;
    spec.seed = 17;
    spec.stations = 40;
    spec.qsos_per_log = 30;
    generate(spec);
    recompute();
    rename();
    spec.stage = LogStage::Ready;
    const ContestGenerator ready(spec);
    EXPECT_EQ(list_files(paths_.da_inserire()).size(), ready.logs().size());
    for (const auto& log : ready.logs())
        EXPECT_EQ(read_bytes(paths_.da_inserire() / log.file_name), join_crlf(log.lines)) << log.file_name;
}

TEST_F(Road, EveryReceivedLogIsAccountedForAndTheStoresHoldExactlyTheFiledOnes) {
    ContestSpec spec;
    spec.seed = 2024;
    spec.stations = 40;
    spec.qsos_per_log = 30;
    spec.fault_share = 0.35;
    generate(spec);
    recompute();
    rename();
    const BatchIntake b = intake();
    EXPECT_EQ(b.filed, static_cast<int>(filed_logs().size()));
    expect_every_log_accounted_for();
    expect_stores_hold_exactly_the_filed_logs();
}

// The intake alone on logs that arrive ready, with the faults only the intake can meet (a bad QSO locator, a
// category that differs from the name, a bad file name).
TEST_F(Road, EveryReadyLogIsAccountedForAndTheStoresHoldExactlyTheFiledOnes) {
    ContestSpec spec;
    spec.seed = 7;
    spec.stations = 40;
    spec.qsos_per_log = 30;
    spec.fault_share = 0.4;
    spec.stage = LogStage::Ready;
    generate(spec);
    const BatchIntake b = intake();
    EXPECT_EQ(b.filed, static_cast<int>(filed_logs().size()));
    expect_every_log_accounted_for();
    expect_stores_hold_exactly_the_filed_logs();
}

// Reading the intake folder a second time files nothing twice: every log already filed is gone from it, and
// what stayed there is refused again.
TEST_F(Road, ASecondIntakeOverTheSameFolderFilesNothingTwice) {
    ContestSpec spec;
    spec.seed = 9;
    spec.stations = 16;
    spec.qsos_per_log = 12;
    spec.fault_share = 0.5;
    spec.stage = LogStage::Ready;
    generate(spec);
    intake();
    const BatchIntake again = intake();
    EXPECT_EQ(again.filed, 0);
    expect_every_log_accounted_for();
    expect_stores_hold_exactly_the_filed_logs();
}

} // namespace
} // namespace volpe::test
