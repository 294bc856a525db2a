/*
 * Checks the start values of the check options, the presence limit drawn from their flags, the
 * coupled tick and flag of the time check, and the reload warning of ReloadFlags, which fires once
 * per filing.
 */
#include "check/run/check_options.h"
#include "contest/reload_flags.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

// Each option compares as a pair of tick and flag; a fresh CheckOptions holds these values before
// any load.
TEST(CheckOptions, StartValuesOfEveryRun) {
    const CheckOptions o;
    EXPECT_EQ(o.Check5(), (CheckOption{false, 0}));
    EXPECT_EQ(o.check6(), (CheckOption{true, 1}));
    EXPECT_EQ(o.check7(), (CheckOption{false, 1})) << "check7 starts unticked with its flag at 1";
    EXPECT_EQ(o.check8(), (CheckOption{false, 0}));
    EXPECT_EQ(o.check9(), (CheckOption{true, 1}));
    EXPECT_EQ(o.check10(), (CheckOption{false, 0}));
    EXPECT_EQ(o.Call_logestero(), (CheckOption{true, 1}));
    EXPECT_EQ(o.check12(), (CheckOption{true, 1}));
    EXPECT_EQ(o.NO_piumeno1(), (CheckOption{true, 1}));
    EXPECT_EQ(o.NOT_IN_LOG(), (CheckOption{true, 1}));
    EXPECT_FALSE(o.assegna_errore_qso());
    EXPECT_EQ(o.controllo_orario_disattivo(), 0) << "the time check runs until the console's load";
}

TEST(CheckOptions, PresenceLimitTakesTheLastFlagSet) {
    CheckOptions o;
    EXPECT_EQ(o.limite_presenze(), 3) << "check7 and check9 set: check9 wins";
    // The first scegli_presenze(3) moves the limit from 3 to 4 and a second one drops it to 1, so
    // the call switches one option rather than setting it.
    o.scegli_presenze(3);
    EXPECT_EQ(o.limite_presenze(), 4);
    o.scegli_presenze(3);
    EXPECT_EQ(o.limite_presenze(), 1) << "check10 unticked: only check7's flag is left";
}

// The time check is one value: the tick of "no control time" and whether the check runs never disagree
// but where the duplicates are shown (the check runs unticked).
TEST(CheckOptions, TimeCheckTickAndFlagChangeTogether) {
    CheckOptions o;
    // After the load the item is unticked and the flag is 1; each inversion returns the new tick,
    // true bringing the flag to 0 and false bringing it back to 1.
    o.al_caricamento();
    EXPECT_FALSE(o.spunta_no_control_time());
    EXPECT_EQ(o.controllo_orario_disattivo(), 1);
    EXPECT_TRUE(o.inverti_controllo_orario());
    EXPECT_EQ(o.controllo_orario_disattivo(), 0);
    EXPECT_FALSE(o.inverti_controllo_orario());
    EXPECT_EQ(o.controllo_orario_disattivo(), 1);
    // After the duplicates the flag is 0 and the item unticked; the next inversion ticks it and
    // the flag stays 0.
    o.controllo_orario_con_doppi();
    EXPECT_FALSE(o.spunta_no_control_time());
    EXPECT_EQ(o.controllo_orario_disattivo(), 0);
    EXPECT_TRUE(o.inverti_controllo_orario()) << "a click after the duplicates ticks the item";
    EXPECT_EQ(o.controllo_orario_disattivo(), 0);
}

TEST(ReloadFlags, WarnsOnlyAfterAFilingAndALeftConsole) {
    ReloadFlags f;
    // ricarica_dovuta stays false while check_gia_usato is 0; once it is 1 the call returns true,
    // clears log_inserito and sets classifica_da_ricaricare, so a repeat call needs a new
    // log_inserito.
    f.log_inserito = 1;
    EXPECT_FALSE(f.ricarica_dovuta()) << "console never left";
    EXPECT_EQ(f.log_inserito, 1);
    f.check_gia_usato = 1;
    EXPECT_TRUE(f.ricarica_dovuta());
    EXPECT_EQ(f.log_inserito, 0);
    EXPECT_EQ(f.classifica_da_ricaricare, 1);
    EXPECT_FALSE(f.ricarica_dovuta()) << "no second warning without a new filing";
}

} // namespace
} // namespace volpe
