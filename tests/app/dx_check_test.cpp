/*
 * Tests controlla_dx, which takes the log's own locator by reference and a contact's locator and
 * returns the distance in km as text, showing dialogs through the scripted dialogs. A valid pair
 * gives a distance, and the same square gives 1. A bad contact locator shows a message and gives
 * "0". A bad own locator throws EndProgram with a closing message.
 */
#include "app/dx_check.h"
#include "common/errors.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

using test::ScriptedDialogs;

TEST(ControllaDx, DistancesOfTheDeclaredLongestContact) {
    // Each case holds the own locator, the contact locator and the expected km. The cases cover
    // lower-case input and both orders giving the same result. They also match six-character
    // squares against eight-character ones.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"JN61FV", "JN45OL", "476"},   {"jn45ol", "jn61fv", "476"}, {"JN45OL", "JN45OL", "1"},
        {"JN45OL", "JN45OM", "5"},     {"JN45OL", "IO91WM", "960"}, {"JN45OL", "JN45OL12", "1"},
        {"JN45OL12", "JN46OL", "111"}, {"jn45ol", "JN45OL", "1"},   {"JN45OL12", "jn45ol12", "1"},
        {"JN45OL12", "JN45OL", "1"},
    };
    for (const auto& [proprio, dx, km] : cases) {
        ScriptedDialogs dialogs;
        // The own locator is copied into a fresh string each round because controlla_dx
        // upper-cases it in place.
        std::string locatore_log = proprio;
        EXPECT_EQ(controlla_dx(locatore_log, dx, dialogs), km) << proprio << " " << dx;
    }
}

TEST(ControllaDx, OwnLocatorIsUpperCasedInPlace) {
    ScriptedDialogs dialogs;
    std::string locatore_log = "jn45ol";
    controlla_dx(locatore_log, "JN45OL", dialogs);
    EXPECT_EQ(locatore_log, "JN45OL");
}

TEST(ControllaDx, InvalidDxLocatorGivesZero) {
    for (const char* dx : {"JN45OY", "JN4", "", "JS45OL"}) {
        ScriptedDialogs dialogs;
        dialogs.expect_message(" LOCATORE ERRATO ");
        std::string locatore_log = "JN45OL";
        EXPECT_EQ(controlla_dx(locatore_log, dx, dialogs), "0") << dx;
    }
}

TEST(ControllaDx, InvalidOwnLocatorEndsTheProgram) {
    for (const char* proprio : {"JN4AOL", "", "JN45"}) {
        ScriptedDialogs dialogs;
        std::string locatore_log = proprio;
        try {
            controlla_dx(locatore_log, "JN45OL", dialogs);
            FAIL() << proprio;
        } catch (const EndProgram& e) {
            EXPECT_EQ(e.message(), " LOCATORE ERRATO     programma terminato - controlla log");
        }
    }
}

} // namespace
} // namespace volpe
