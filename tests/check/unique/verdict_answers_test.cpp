// The corrected values of the call and locator verdicts: the suggestion taken without a question, the
// question and its cancel, the six-character loop.
#include "check/run/verdict_answers.h"
#include "check/unique/unique_messages.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

const std::string kPrompt(msg_unici::kCallEsatto);
const std::string kLoc(msg_unici::kLocatoreEsatto);

TEST(VerdictAnswers, SuggestionTakenWithoutAQuestion) {
    ScriptedDialogs d;
    EXPECT_EQ(call_corretto(d, "IQ2ABC", false, kPrompt), "IQ2ABC      ");
    EXPECT_TRUE(d.shown().empty());
}

TEST(VerdictAnswers, AskedWhenToldOrWithoutSuggestionAndStarCancels) {
    ScriptedDialogs d;
    d.expect_input(kPrompt, std::string("iq2abc"));
    EXPECT_EQ(call_corretto(d, "IQ2XYZ", true, kPrompt), "IQ2ABC      ");
    d.expect_input(kPrompt, std::string("IQ2ABCDEFGHIJK"));
    EXPECT_EQ(call_corretto(d, "   ", false, kPrompt), "IQ2ABCDEFGHI") << "the first 12 characters";
    d.expect_input(kPrompt, std::string("*"));
    EXPECT_FALSE(call_corretto(d, "", false, kPrompt));
    d.expect_input(kPrompt, std::nullopt);
    EXPECT_FALSE(call_corretto(d, "", false, kPrompt));
    d.verify();
}

// Notes the text each input box proposes.
struct Proposti : ScriptedDialogs {
    std::optional<std::string> input(const InputBox& box) override {
        proposti.push_back(box.proposed);
        return ScriptedDialogs::input(box);
    }
    std::vector<std::string> proposti;
};

TEST(VerdictAnswers, TheBoxProposesWhatItIsGiven) {
    Proposti d;
    d.expect_input(kPrompt, std::string("IQ2ABC"));
    EXPECT_EQ(call_corretto(d, "", false, kPrompt, "IQ2ABD"), "IQ2ABC      ");
    d.expect_input(kLoc, std::string("JN45AC"));
    EXPECT_EQ(chiedi_locatore(d, kLoc, "JN45AB"), "JN45AC");
    EXPECT_EQ(d.proposti, (std::vector<std::string>{"IQ2ABD", "JN45AB"}));
    d.verify();
}

TEST(VerdictAnswers, LocatorAskedAgainUntilSixCharacters) {
    ScriptedDialogs d;
    d.expect_input(kLoc, std::string("jn45"));
    d.expect_input(kLoc, std::string("JN45ABC"));
    d.expect_input(kLoc, std::string(" jn45ac"));
    EXPECT_EQ(chiedi_locatore(d, kLoc, "JN45AB"), "JN45AC");
    d.expect_input(kLoc, std::string("JN4"));
    d.expect_input(kLoc, std::string("*"));
    EXPECT_FALSE(chiedi_locatore(d, kLoc, "JN45AB"));
    d.verify();
}

TEST(VerdictAnswers, DoubtLocatorFromTheSuggestionsOrAsked) {
    const std::string riga_ac = "JN45AC";
    const std::string riga_ad = "JN45AD";
    const std::string kLoc2(msg_unici::kLocatoreEsatto2);
    Proposti d;
    // Two rows that agree: no question.
    EXPECT_EQ(locatore_corretto_dubbio(d, {riga_ac, riga_ac}, -1), "JN45AC");
    // Two that differ: asked, proposing the selected row's locator.
    d.expect_input(kLoc, std::string("JN45AD"));
    EXPECT_EQ(locatore_corretto_dubbio(d, {riga_ac, riga_ad}, 1), "JN45AD");
    // One row: asked too.
    d.expect_input(kLoc, std::string("*"));
    EXPECT_FALSE(locatore_corretto_dubbio(d, {riga_ac}, 0));
    // None: the second question, six characters and upper case as well.
    d.expect_input(kLoc2, std::string("jn45"));
    d.expect_input(kLoc2, std::string("jn45ae"));
    EXPECT_EQ(locatore_corretto_dubbio(d, {}, -1), "JN45AE");
    d.expect_input(kLoc2, std::nullopt);
    EXPECT_FALSE(locatore_corretto_dubbio(d, {}, -1));
    EXPECT_EQ(d.proposti, (std::vector<std::string>{"JN45AD", "JN45AC", "", "", ""}));
    d.verify();
}

// A row that names no locator (a heading of the look-ups) gives none to take or propose.
TEST(VerdictAnswers, DoubtLocatorOfHeadingsIsAsked) {
    const std::string kLoc2(msg_unici::kLocatoreEsatto2);
    Proposti d;
    d.expect_input(kLoc2, std::string("JN45AE"));
    EXPECT_EQ(locatore_corretto_dubbio(d, {"", ""}, 0), "JN45AE");
    EXPECT_EQ(d.proposti, (std::vector<std::string>{""}));
    d.verify();
}

} // namespace
} // namespace volpe::test
