#include "intake_run_fixture.h"

#include "common/line_file.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::EdiBuilder;
using test::IntakeRunFixture;

class IntakeRun_ : public ::testing::Test, public IntakeRunFixture {};

TEST_F(IntakeRun_, AValidLogIsReadyToFileWithEveryValue) {
    EdiBuilder log;
    const IntakeOutcome out = read(log);
    EXPECT_TRUE(dialogs.shown().size() == 1) << dialogs.texts().size();
    ASSERT_EQ(out.fine, FineIntake::ProntoPerInserimento);
    ASSERT_TRUE(out.log);
    EXPECT_EQ(out.log->categoria, "1A");
    EXPECT_EQ(out.log->intestazione.call_log, "IQ2XX       ");
}

} // namespace
} // namespace volpe
