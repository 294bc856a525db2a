// Replays every input the fuzzers ever found troublesome (tests/data/fuzz/<target>/) and the seed logs
// through the same bodies the fuzzers run: each must now pass without a crash and with every invariant
// holding.

#include "common/fs_util.h"
#include "fuzz/fuzz_bodies.h"

#include "support/contest_generator.h"
#include "support/real_edi.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace volpe::fuzz {
namespace {

namespace fs = std::filesystem;

std::string run(Body body, const std::string& bytes) {
    return body(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(FuzzRegression, StoredFindingsPass) {
    const fs::path root = VOLPE_FUZZ_FINDINGS_DIR;
    int replayed = 0;
    for (const auto& t : targets()) {
        for (const auto& finding : list_files(root / std::string(t.name))) {
            EXPECT_EQ(run(t.body, test::slurp(finding)), "") << t.name << ": " << finding.filename();
            ++replayed;
        }
    }
    RecordProperty("replayed", replayed);
}

// The whole contest, faults included, passes every body: the bodies themselves hold for valid input.
TEST(FuzzRegression, GeneratedLogsPass) {
    for (test::LogStage stage : {test::LogStage::Received, test::LogStage::Ready}) {
        test::ContestPlan plan;
        plan.stations = 24;
        plan.qsos_per_log = 10;
        plan.fault_share = 0.5;
        plan.stage = stage;
        const test::ContestGenerator gen(plan);
        for (const auto& log : gen.logs()) {
            std::string bytes;
            for (const auto& l : log.lines)
                bytes += l + "\r\n";
            for (const auto& t : targets()) {
                if (t.name != "qso_record") {
                    EXPECT_EQ(run(t.body, bytes), "") << t.name << ": " << log.file_name;
                }
            }
            for (const auto& l : log.lines)
                EXPECT_EQ(run(&fuzz_qso_record, l), "") << l;
        }
    }
}

TEST(FuzzRegression, RealLogsPass) {
    int read = 0;
    for (const auto& log : test::real_edi_logs()) {
        const std::string bytes = test::slurp(log);
        for (const auto& t : targets())
            EXPECT_EQ(run(t.body, bytes), "") << t.name << ": " << log.filename();
        ++read;
    }
    EXPECT_GT(read, 50);
}

} // namespace
} // namespace volpe::fuzz
