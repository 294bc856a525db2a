// The progress bars of the time, report and province checks: each takes the number of pool rows as its
// maximum before it moves, the outer bar shows i - 1 once the station's row i (counted from 1) is done and
// ends where the last row leaves it, the inner bar shows the row of each partner record met, and both are
// hidden at the end.
#include "check/console/errors_fixture.h"
#include "check/exchange/exchange_console_fixture.h"
#include "check/run/comparison_progress.h"
#include "check/run/error_controls.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

using namespace ctl::check;
using K = ControlChange::Kind;

// Whether every value of `barra` came after its maximum and lies within it.
::testing::AssertionResult valori_dopo_il_massimo(const RecordingScreen& screen, std::string_view barra) {
    std::optional<int> massimo;
    for (const ControlChange& c : screen.changes()) {
        if (c.control != barra)
            continue;
        if (c.kind == K::ProgressMaximum)
            massimo = c.number;
        if (c.kind == K::Progress && (!massimo || c.number < 0 || c.number > *massimo))
            return ::testing::AssertionFailure() << barra << " took " << c.number << " outside its maximum";
    }
    return ::testing::AssertionSuccess();
}

TEST(ProgressBars, TheTimeCheckCountsThePoolRowsOnBar1) {
    ErrorsFixture f;
    // Rows 1 to 6 of the pools; the station owns rows 2 and 5.
    f.pool("1A", {{"QZ2BB", "QZ1AA", "1200"},
                  {"QZ1AA", "QZ2BB", "1200"},
                  {"QZ3CC", "QZ2BB", "1300"},
                  {"QZ3CC", "QZ1AA", "1400"},
                  {"QZ1AA", "QZ3CC", "1430"},
                  {"QZ2BB", "QZ3CC", "1300"}});
    f.in_esame("QZ1AA");
    StationRun r = f.run();
    f.controlli->control_time_Click(r);
    EXPECT_EQ(f.screen.progress_maximum_of(ctl::errori::Bar1), 6);
    EXPECT_EQ(f.screen.progress_values(ctl::errori::Bar1), (std::vector<int>{1, 4, 5}));
    EXPECT_TRUE(valori_dopo_il_massimo(f.screen, ctl::errori::Bar1));
    EXPECT_EQ(f.screen.visible_of(ctl::errori::Bar1), false);
}

TEST(ProgressBars, TheReportAndProvinceChecksMoveBothBars) {
    ScambiFixture f;
    // Rows 1 to 4: the station owns rows 1 and 2, its partners' records of them are rows 3 and 4. With the
    // report ticked QZ2XY's record differs (57 sent, 59 received) and QZ3ZZ/P's does not; QZ3ZZ/P's exchange
    // differs from its province (CO), QZ2XY's does not.
    f.stores(due_qso("001", "VA"), kLista);
    f.scambi.Check_RST_NUM_Click(true);
    StationRun r = f.run();
    f.scambi.cek_rst_Click(r);
    EXPECT_EQ(f.screen.progress_maximum_of(ctl::errori::Bar1), 4);
    EXPECT_EQ(f.screen.progress_maximum_of(BarI), 4);
    EXPECT_EQ(f.screen.progress_values(ctl::errori::Bar1), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(f.screen.progress_values(BarI), std::vector<int>{3});
    EXPECT_TRUE(valori_dopo_il_massimo(f.screen, ctl::errori::Bar1));
    EXPECT_TRUE(valori_dopo_il_massimo(f.screen, BarI));
    EXPECT_EQ(f.screen.visible_of(ctl::errori::Bar1), false);
    EXPECT_EQ(f.screen.visible_of(BarI), false);

    f.screen.clear();
    f.scambi.Cek_pro_Click(r);
    EXPECT_EQ(f.screen.progress_maximum_of(ctl::errori::Bar1), 4);
    EXPECT_EQ(f.screen.progress_maximum_of(BarI), 4);
    EXPECT_EQ(f.screen.progress_values(ctl::errori::Bar1), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(f.screen.progress_values(BarI), std::vector<int>{4});
    EXPECT_EQ(f.screen.visible_of(BarI), false);
}

// The bars on a screen of their own: the moves a comparison tells become the values the bars show.
TEST(ProgressBars, TheBarsOfAComparison) {
    RecordingScreen screen;
    {
        BarreConfronto barre(screen, "Bar1", "BarI", 10);
        barre.partner(6);
        barre.riga_fatta(2);
        barre.partner(8);
        barre.partner(9);
        barre.riga_fatta(4);
        barre.fine();
    }
    EXPECT_EQ(screen.progress_maximum_of("Bar1"), 10);
    EXPECT_EQ(screen.progress_maximum_of("BarI"), 10);
    EXPECT_EQ(screen.progress_values("Bar1"), (std::vector<int>{2, 4, 9}));
    EXPECT_EQ(screen.progress_values("BarI"), (std::vector<int>{7, 9, 10}));

    RecordingScreen vuoto;
    BarreConfronto nessuna_riga(vuoto, "Bar1", {}, 0);
    nessuna_riga.fine();
    EXPECT_EQ(vuoto.progress_maximum_of("Bar1"), 0);
    EXPECT_TRUE(vuoto.progress_values("Bar1").empty());
    EXPECT_FALSE(vuoto.progress_maximum_of("BarI"));
}

} // namespace
} // namespace volpe::test
