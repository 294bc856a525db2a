/*
 * Tests the longest-QSO lookup over a temporary contest folder. Category libraries and
 * classification files are written first. Then the exact Italian message is checked, whether it
 * comes from cerca_qso_piu_lungo with messaggio_dx, from mostra_qso_piu_lungo, or from a click on
 * the Statistica window's figure.
 */
#include "stats/longest_qso.h"

#include "stats/statistica.h"
#include "stats/stats_controls.h"
#include "stats_fixture.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"

#include <filesystem>

namespace volpe::test {
namespace {

using LongestQso = StatsTest;

// Two 640 km QSOs tie: I1ABC–OE3XY in 1A and I4ZZZ/P–F5AB in 2A. The expected message names the 1A
// one, with the titolare's locator JN45AA taken from the 1A classification.
TEST_F(LongestQso, ATieAcrossTheCategoriesNamesThe1aQsoWithTheTitolariLocator) {
    library("1A", {lib_line("I1ABC", "DL1AB", "JN58AA", "80"), lib_line("I1ABC", "OE3XY", "JN88AA", "640")});
    library("2A", {lib_line("I4ZZZ/P", "F5AB", "JN03AA", "640")});
    classification(volpe::names::kClassifica1A, {cla_line("I1ABC", "JN45AA", "10")});
    classification(volpe::names::kClassifica2A, {cla_line("I4ZZZ/P", "JN54AA", "10")});
    ScriptedDialogs dialogs;
    dialogs.expect_message(
        " Il proprietario del DX in 144 Mhz \xE8  I1ABC  JN45AA  che ha collegato  OE3XY nel "
        "locator JN88AA  qrb =  640");
    EXPECT_TRUE(stats::mostra_qso_piu_lungo(paths, dialogs));
    dialogs.verify();
}

// The window's figure is clickable once a run has shown it: yellow while its message is open, white after.
TEST_F(LongestQso, TheFigureIsYellowWhileItsMessageIsOpenAndWhiteAfter) {
    namespace c = ctl::statistica;
    library("1A", {lib_line("I1ABC", "DL1AB", "JN58AA", "640")});
    classification(volpe::names::kClassifica1A, {cla_line("I1ABC", "JN45AA", "10")});
    ScriptedDialogs dialogs;
    RecordingScreen screen;
    screen.watch(dialogs);
    // The window draws through the RecordingScreen, and the screen watches the dialogs. So the
    // screen can keep a snapshot of itself at each prompt.
    stats::Statistica w(paths, screen, dialogs);
    w.dx_144_tot_Click(); // before a run: no message, no colour
    EXPECT_FALSE(screen.background_of(c::kDx_144_tot));
    // The run must come before the second click, because only a shown figure makes the click open
    // the message.
    w.calcola_qso_Click();
    EXPECT_EQ(screen.text_of(c::kDx_144_tot), "640");
    EXPECT_EQ(screen.visible_of(c::kPicture2), false) << "the busy sign goes when the run is complete";
    dialogs.expect_message(
        " Il proprietario del DX in 144 Mhz \xE8  I1ABC  JN45AA  che ha collegato  DL1AB nel "
        "locator JN58AA  qrb =  640");
    w.dx_144_tot_Click();
    dialogs.verify();
    // at_prompt(0) is the screen as it stood while the single message was open. Yellow there and
    // white now shows the colour changes both before and after the prompt.
    ASSERT_EQ(screen.prompts(), 1u);
    EXPECT_EQ(screen.at_prompt(0).background_of(c::kDx_144_tot), colours::kYellow);
    EXPECT_EQ(screen.background_of(c::kDx_144_tot), colours::kWhite);
}

// I4ZZZ has a row in both classifications, and the 2A row's JN54QQ is the one reported over 1A's
// JN54AA.
TEST_F(LongestQso, ALaterClassificationRowGivesTheLocatorAndAnTitolareInNeitherHasNone) {
    library("2A", {lib_line("I4ZZZ", "F5AB", "JN03AA", "700")});
    classification(volpe::names::kClassifica1A, {cla_line("I4ZZZ", "JN54AA", "1")});
    classification(volpe::names::kClassifica2A, {cla_line("I4ZZZ", "JN54QQ", "1")});
    EXPECT_EQ(stats::cerca_qso_piu_lungo(paths).locatore_titolare, "JN54QQ");

    // With both classifications gone, no titolare locator can be found, so its slot in the message
    // is left empty between the call and "che ha collegato".
    std::filesystem::remove(paths.in_field_day(volpe::names::kClassifica1A));
    std::filesystem::remove(paths.in_field_day(volpe::names::kClassifica2A));
    EXPECT_EQ(stats::messaggio_dx(stats::cerca_qso_piu_lungo(paths)),
              " Il proprietario del DX in 144 Mhz \xE8  I4ZZZ    che ha collegato  F5AB nel locator JN03AA  "
              "qrb =  700");
}

// With no library at all, the message still opens with empty calls and locator and qrb 0, and the
// call reports true.
TEST_F(LongestQso, BothLibrariesMissingGiveEmptyCallsAndDistanceZero) {
    ScriptedDialogs dialogs;
    dialogs.expect_message(
        " Il proprietario del DX in 144 Mhz \xE8      che ha collegato   nel locator   qrb =  0");
    EXPECT_TRUE(stats::mostra_qso_piu_lungo(paths, dialogs));
    dialogs.verify();
}

} // namespace
} // namespace volpe::test
