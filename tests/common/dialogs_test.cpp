/*
 * ScriptedDialogs queues expected prompts through chained expect_* calls and consumes them in
 * order as message, yes_no and ask are called, recording every prompt text.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

using test::ScriptedDialogs;

TEST(ScriptedDialogs, AnswersInOrderAndRecords) {
    ScriptedDialogs d;
    d.expect_message(" ciao ").expect_yes_no("Continuo?", Answer::No).expect_input("Data?", "230701");
    d.message(" ciao ");
    EXPECT_EQ(d.yes_no("Continuo?"), Answer::No);
    EXPECT_EQ(d.ask("Data?"), "230701");
    EXPECT_TRUE(d.all_consumed());
    EXPECT_EQ(d.texts(), (std::vector<std::string>{" ciao ", "Continuo?", "Data?"}));
}

TEST(ScriptedDialogs, UnexpectedPromptIsAFailureAnsweredSafely) {
    std::vector<std::string> failures;
    ScriptedDialogs d;
    d.set_failure_handler([&](const std::string& m) { failures.push_back(m); });
    // With nothing queued, the prompt counts as a failure and is answered Cancel.
    EXPECT_EQ(d.yes_no_cancel("Sicuro?"), Answer::Cancel);
    d.expect_message("A");
    d.message("B");
    EXPECT_EQ(failures.size(), 2u);
    // The expected "A" was never consumed, so verify reports a third failure.
    d.verify();
    EXPECT_EQ(failures.size(), 3u);
}

} // namespace
} // namespace volpe
