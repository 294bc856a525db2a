#include "check/run/check_options.h"
#include "contest/reload_flags.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

TEST(CheckOptions, StartValuesOfEveryRun) {
    CheckOptions o;
    o.check8 = {true, 1};
    o.Check5 = {true, 1};
    o.imposta_valori_iniziali();
    EXPECT_EQ(o.Check5, (CheckOption{false, 0}));
    EXPECT_EQ(o.check6, (CheckOption{true, 1}));
    EXPECT_EQ(o.check7, (CheckOption{false, 1})) << "check7 starts unticked with its flag at 1";
    EXPECT_EQ(o.check8, (CheckOption{false, 0}));
    EXPECT_EQ(o.check9, (CheckOption{true, 1}));
    EXPECT_EQ(o.check10, (CheckOption{false, 0}));
    EXPECT_EQ(o.Call_logestero, (CheckOption{true, 1}));
    EXPECT_EQ(o.check12, (CheckOption{true, 1}));
    EXPECT_EQ(o.NO_piumeno1, (CheckOption{true, 1}));
    EXPECT_EQ(o.NOT_IN_LOG, (CheckOption{true, 1}));
}

TEST(CheckOptions, PresenceLimitTakesTheLastFlagSet) {
    CheckOptions o;
    o.imposta_valori_iniziali();
    EXPECT_EQ(o.limite_presenze(), 3) << "check7 and check9 set: check9 wins";
    o.check10.valore = 1;
    EXPECT_EQ(o.limite_presenze(), 4);
    o.check9.valore = o.check10.valore = 0;
    EXPECT_EQ(o.limite_presenze(), 1);
}

TEST(ReloadFlags, WarnsOnlyAfterAFilingAndALeftConsole) {
    ReloadFlags f;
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
