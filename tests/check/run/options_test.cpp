// The option menus: plain switches, the presence group and its limit, the call-book switch and the time
// switch.
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/console_messages.h"
#include "check/run/error_messages.h"
#include "support/book_writer.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

using namespace ctl::check;

struct CasoInizio {
    std::string_view voce;
    // Pointer to the CheckOptions getter that holds the item's state.
    const CheckOption& (CheckOptions::*opzione)() const;
    // The expected option as {tick, flag}; the two can differ, as for check7, which is unticked
    // but holds flag 1.
    CheckOption atteso;
};

class StartValues : public ::testing::TestWithParam<CasoInizio> {};

// After start-up and the console's load every item shows its tick and holds its flag.
TEST_P(StartValues, TickAndFlagAfterTheLoad) {
    ConsoleFixture f;
    f.console->Form_Load();
    // The getter is called through the member pointer on the loaded console's options.
    EXPECT_EQ((f.console->opzioni().*(GetParam().opzione))(), GetParam().atteso) << GetParam().voce;
    EXPECT_EQ(f.screen.checked_of(GetParam().voce), GetParam().atteso.spuntato) << GetParam().voce;
}

INSTANTIATE_TEST_SUITE_P(Items, StartValues,
                         ::testing::Values(CasoInizio{Check5, &CheckOptions::Check5, {false, 0}},
                                           CasoInizio{check6, &CheckOptions::check6, {true, 1}},
                                           CasoInizio{check7, &CheckOptions::check7, {false, 1}},
                                           CasoInizio{check8, &CheckOptions::check8, {false, 0}},
                                           CasoInizio{check9, &CheckOptions::check9, {true, 1}},
                                           CasoInizio{check10, &CheckOptions::check10, {false, 0}},
                                           CasoInizio{check12, &CheckOptions::check12, {true, 1}},
                                           CasoInizio{NOT_IN_LOG, &CheckOptions::NOT_IN_LOG, {true, 1}},
                                           CasoInizio{NO_piumeno1, &CheckOptions::NO_piumeno1, {true, 1}}));

TEST(Options, FlagsWithoutAnItemAfterTheLoad) {
    ConsoleFixture f;
    f.console->Form_Load();
    EXPECT_EQ(f.console->opzioni().Call_logestero().valore, 1);
    EXPECT_FALSE(f.console->opzioni().assegna_errore_qso());
    EXPECT_EQ(f.console->opzioni().controllo_orario_disattivo(), 1);
    EXPECT_EQ(f.console->spunte().visualizza_messaggi(), false);
    // These items start unticked after the load even though the time-check flag reads 1.
    EXPECT_EQ(f.screen.checked_of(no_control_time), false);
    EXPECT_EQ(f.screen.checked_of(assegna_errore_qso), false);
    // The presence limit starts at 3, the limit of check9, the item ticked at the start.
    EXPECT_EQ(f.console->opzioni().limite_presenze(), 3);
}

struct CasoPresenze {
    std::vector<int> click; // 7, 8, 9, 10 in order
    // Expected ticks for check7 to check10, in that order.
    std::array<bool, 4> spunte;
    std::array<int, 4> flag;
    int limite;
};

class PresenceGroup : public ::testing::TestWithParam<CasoPresenze> {};

TEST_P(PresenceGroup, TicksFlagsAndLimit) {
    ConsoleFixture f;
    f.console->Form_Load();
    // Each number picks a click handler; any number other than 7, 8 or 9 falls to check10.
    for (int c : GetParam().click) {
        switch (c) {
        case 7:
            f.console->check7_Click();
            break;
        case 8:
            f.console->check8_Click();
            break;
        case 9:
            f.console->check9_Click();
            break;
        default:
            f.console->check10_Click();
            break;
        }
    }
    const CheckOptions& opzioni = f.console->opzioni();
    // The getters and item names are in the same order as the case's arrays, so index i checks the
    // same item in all three.
    const CheckOption* o[] = {&opzioni.check7(), &opzioni.check8(), &opzioni.check9(), &opzioni.check10()};
    const std::string_view voci[] = {check7, check8, check9, check10};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(o[i]->spuntato, GetParam().spunte[i]) << voci[i];
        EXPECT_EQ(f.screen.checked_of(voci[i]), GetParam().spunte[i]) << voci[i];
        EXPECT_EQ(o[i]->valore, GetParam().flag[i]) << voci[i];
    }
    EXPECT_EQ(opzioni.limite_presenze(), GetParam().limite);
}

// The ticks are the limit in effect, whatever the clicks: exactly one item ticked, the one whose limit the
// check uses (once "9", "8", "7" left "ZERO presenze" ticked while the check used limit 2).
INSTANTIATE_TEST_SUITE_P(
    Clicks, PresenceGroup,
    ::testing::Values(CasoPresenze{{}, {false, false, true, false}, {1, 0, 1, 0}, 3},
                      CasoPresenze{{10, 10}, {true, false, false, false}, {1, 0, 0, 0}, 1},
                      CasoPresenze{{8}, {false, true, false, false}, {1, 1, 0, 0}, 2},
                      CasoPresenze{{10}, {false, false, false, true}, {1, 0, 0, 1}, 4},
                      CasoPresenze{{9}, {true, false, false, false}, {1, 0, 0, 0}, 1},
                      CasoPresenze{{7}, {true, false, false, false}, {1, 0, 0, 0}, 1},
                      CasoPresenze{{8, 7, 7}, {true, false, false, false}, {1, 0, 0, 0}, 1},
                      CasoPresenze{{9, 8, 7}, {true, false, false, false}, {1, 0, 0, 0}, 1},
                      CasoPresenze{{9, 8}, {false, true, false, false}, {1, 1, 0, 0}, 2},
                      CasoPresenze{{7, 10, 8}, {false, true, false, false}, {1, 1, 0, 0}, 2}));

struct CasoInterruttore {
    // Pointer to the console's click handler for the item.
    void (CheckConsole::*click)();
    std::string_view voce;
    const CheckOption& (CheckOptions::*opzione)() const;
    // The tick right after construction; this test does not call Form_Load.
    bool spuntato_all_inizio;
};

class PlainSwitch : public ::testing::TestWithParam<CasoInterruttore> {};

TEST_P(PlainSwitch, EachClickTogglesTickAndFlag) {
    ConsoleFixture f;
    const auto& c = GetParam();
    const CheckOption& o = (f.console->opzioni().*(c.opzione))();
    EXPECT_EQ(o.spuntato, c.spuntato_all_inizio);
    ((*f.console).*(c.click))();
    EXPECT_EQ(o.spuntato, !c.spuntato_all_inizio);
    // The flag follows the tick: 1 when ticked, 0 when not.
    EXPECT_EQ(o.valore, c.spuntato_all_inizio ? 0 : 1);
    EXPECT_EQ(f.screen.checked_of(c.voce), !c.spuntato_all_inizio);
    ((*f.console).*(c.click))();
    EXPECT_EQ(o.spuntato, c.spuntato_all_inizio);
    EXPECT_EQ(o.valore, c.spuntato_all_inizio ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Items, PlainSwitch,
    ::testing::Values(
        CasoInterruttore{&CheckConsole::check6_Click, check6, &CheckOptions::check6, true},
        CasoInterruttore{&CheckConsole::check12_Click, check12, &CheckOptions::check12, true},
        CasoInterruttore{&CheckConsole::NOT_IN_LOG_Click, NOT_IN_LOG, &CheckOptions::NOT_IN_LOG, true},
        CasoInterruttore{&CheckConsole::NO_piumeno1_Click, NO_piumeno1, &CheckOptions::NO_piumeno1, true}));

TEST(Options, FlagOnlySwitches) {
    ConsoleFixture f;
    f.console->Form_Load();
    // This item has a flag and a tick but no CheckOption value, so the getter returns a plain
    // bool.
    f.console->assegna_errore_qso_Click();
    EXPECT_TRUE(f.console->opzioni().assegna_errore_qso());
    EXPECT_EQ(f.screen.checked_of(assegna_errore_qso), true);
    // vis_mess toggles the message setting each click and ends unticked after two.
    f.console->vis_mess_Click();
    EXPECT_EQ(f.console->spunte().visualizza_messaggi(), true);
    f.console->vis_mess_Click();
    EXPECT_EQ(f.console->spunte().visualizza_messaggi(), false);
    EXPECT_EQ(f.screen.checked_of(vis_mess), false);
}

TEST(Options, Check5NeedsALoadedCallBook) {
    ConsoleFixture f;
    f.dialogs.expect_message(std::string(msg_console::kCheck5Impossibile));
    // With no call book loaded the click is refused with a message and Check5 stays {false, 0}.
    f.console->Check5_Click();
    f.dialogs.verify();
    EXPECT_EQ(f.console->opzioni().Check5(), (CheckOption{false, 0}));
    EXPECT_EQ(f.screen.checked_of(Check5), false);

    // A one-record call book is written; loading the archives then warns about the two other
    // missing files.
    write_file(f.paths.in_programma("Volpe_book.bin"), record_book("QZ1AA", "JN45AB", "xx"));
    f.dialogs.expect_message(std::string(msg_console::kPartecipantiAssente));
    f.dialogs.expect_message(std::string(msg_console::kLibreriaAssente));
    f.console->archivi().carica_archivi();
    f.dialogs.verify();
    // Loading the book switches Check5 on by itself; after that each click toggles it.
    EXPECT_EQ(f.console->opzioni().Check5(), (CheckOption{true, 1}));
    f.console->Check5_Click();
    EXPECT_EQ(f.console->opzioni().Check5(), (CheckOption{false, 0}));
    f.console->Check5_Click();
    EXPECT_EQ(f.console->opzioni().Check5(), (CheckOption{true, 1}));
    EXPECT_EQ(f.screen.checked_of(Check5), true);
}

TEST(Options, TimeSwitchLabelAndMessages) {
    // Each pass uses a fresh console, first with messages off and then on; with them on, each
    // toggle shows its message in order.
    for (int messaggi : {0, 1}) {
        ConsoleFixture f;
        f.console->Form_Load();
        if (messaggi == 1) {
            f.console->vis_mess_Click();
            f.dialogs.expect_message(std::string(msg_console::kOrarioAttivo));
            f.dialogs.expect_message(std::string(msg_console::kOrarioDisattivo));
        }
        f.console->no_control_time_Click();
        // The first click turns the time check on: flag 0, item ticked, green label.
        EXPECT_EQ(f.console->opzioni().controllo_orario_disattivo(), 0);
        EXPECT_EQ(f.screen.words_of(Label_control_time), " Controllo orario ATTIVO");
        EXPECT_EQ(f.screen.background_of(Label_control_time), colours::kGreen);
        EXPECT_EQ(f.screen.checked_of(no_control_time), true);
        f.console->no_control_time_Click();
        // The second click turns it off again: flag 1, red label.
        EXPECT_EQ(f.console->opzioni().controllo_orario_disattivo(), 1);
        EXPECT_EQ(f.screen.words_of(Label_control_time), " Check time DISATTIVATO");
        EXPECT_EQ(f.screen.background_of(Label_control_time), colours::kRed);
        f.dialogs.verify();
    }
}

// The declared duplicates shown run the time check with "no control time" unticked, and its label says so; a
// click on the item then ticks it and the check goes on. The tick follows the one value the check reads.
TEST(Options, DuplicatesShownRunTheTimeCheckUnticked) {
    ConsoleFixture f;
    f.console->Form_Load();
    // Showing the declared duplicates sets the flag to 0 while the item stays unticked, with the
    // duplicates label in red.
    f.console->controllo_orario_con_doppi();
    EXPECT_EQ(f.console->opzioni().controllo_orario_disattivo(), 0);
    EXPECT_EQ(f.screen.checked_of(no_control_time), false);
    EXPECT_EQ(f.screen.words_of(Label_control_time), std::string(msg_errori::kDuplicatiAttivi));
    EXPECT_EQ(f.screen.background_of(Label_control_time), colours::kRed);
    // The first click only ticks the item and the flag stays 0; the second unticks it and sets the
    // flag to 1.
    f.console->no_control_time_Click();
    EXPECT_EQ(f.screen.checked_of(no_control_time), true);
    EXPECT_EQ(f.console->opzioni().controllo_orario_disattivo(), 0);
    f.console->no_control_time_Click();
    EXPECT_EQ(f.screen.checked_of(no_control_time), false);
    EXPECT_EQ(f.console->opzioni().controllo_orario_disattivo(), 1);
}

} // namespace
} // namespace volpe::test
