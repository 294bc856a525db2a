// The corrected values of the call and locator verdicts: the suggestion taken without a question, the
// question and its cancel, the answers refused (no call, no valid locator) and asked again.
#include "check/run/verdict_answers.h"
#include "check/run/verdict_messages.h"
#include "check/unique/unique_messages.h"
#include "common/text.h"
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

std::string locatore_rifiutato(std::string_view risposta) {
    return " '" + std::string(risposta) + "'" + std::string(msg_verdetti::kNonLocatoreValido);
}

std::string call_rifiutato(std::string_view risposta) {
    return " '" + std::string(risposta) + "'" + std::string(msg_verdetti::kNonCallValido);
}

// A locator answer that is not a six-character Maidenhead locator ("jn64 a" once booked "JN64 A") is refused
// with a message that names it, and asked again.
TEST(VerdictAnswers, LocatorAskedAgainUntilAValidLocator) {
    struct Caso {
        const char* risposta;
        const char* rifiutata; // as the message names it
    };
    const Caso rifiutate[] = {
        {"jn45", "JN45"},     {"JN45ABC", "JN45ABC"}, {"jn64 a", "JN64 A"}, {"SN45AB", "SN45AB"},
        {"JNA5AB", "JNA5AB"}, {"JN45AY", "JN45AY"},   {"JN4", "JN4"},       {"  ", ""}};
    for (const Caso& c : rifiutate) {
        ScriptedDialogs d;
        d.expect_input(kLoc, std::string(c.risposta));
        if (std::string_view(c.rifiutata).empty()) {
            EXPECT_FALSE(chiedi_locatore(d, kLoc, "JN45AB")) << "blanks alone cancel";
        } else {
            d.expect_message(locatore_rifiutato(c.rifiutata));
            d.expect_input(kLoc, std::string(" jn45ac"));
            EXPECT_EQ(chiedi_locatore(d, kLoc, "JN45AB"), "JN45AC") << c.risposta;
        }
        d.verify();
    }
    ScriptedDialogs d;
    d.expect_input(kLoc, std::string("RR99XX"));
    EXPECT_EQ(chiedi_locatore(d, kLoc, ""), "RR99XX") << "the last letters of each pair";
    d.expect_input(kLoc, std::string("JN4"));
    d.expect_message(locatore_rifiutato("JN4"));
    d.expect_input(kLoc, std::string("*"));
    EXPECT_FALSE(chiedi_locatore(d, kLoc, "JN45AB"));
    d.verify();
}

// A call answer that is no call ("ik1 omc/p" once booked "IK1 OMC/P") is refused with a message and asked
// again; a call is taken trimmed and in upper case.
TEST(VerdictAnswers, CallAskedAgainUntilACall) {
    for (const char* rifiutata : {"ik1 omc/p", "../x y", "IK1-ABC", "IKABC", "12345", "/"}) {
        ScriptedDialogs d;
        d.expect_input(kPrompt, std::string(rifiutata));
        d.expect_message(call_rifiutato(upper_ascii(rifiutata)));
        d.expect_input(kPrompt, std::string("  ik1omc/p "));
        EXPECT_EQ(call_corretto(d, "", true, kPrompt), "IK1OMC/P    ") << rifiutata;
        d.verify();
    }
    ScriptedDialogs d;
    d.expect_input(kPrompt, std::string("ik1 omc"));
    d.expect_message(call_rifiutato("IK1 OMC"));
    d.expect_input(kPrompt, std::nullopt);
    EXPECT_FALSE(call_corretto(d, "", true, kPrompt)) << "a cancel after a refusal books nothing";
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
    // None: the second question, a valid locator and upper case as well.
    d.expect_input(kLoc2, std::string("jn45"));
    d.expect_message(locatore_rifiutato("JN45"));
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
