/*
 * Tests the log viewer helpers. righe_log_mostra reads a log's non-empty lines, and elenco_doppi
 * lists the calls a QSO table marks as duplicates. percorri_doppi walks a log's lines for a chosen
 * entry, passing each matching line's index to a callback and asking whether to go on.
 */
#include "app/log_viewer.h"
#include "common/errors.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

using test::ScriptedDialogs;
using test::TempDir;

// Builds a table with rows filled from 1 upward, setting only each row's call and duplicate mark.
TabellaQso tabella(const std::vector<std::pair<std::string, std::string>>& righe) {
    TabellaQso t;
    int i = 1;
    for (const auto& [call, doppio] : righe) {
        t.riga_mut(i).qso_call_tab = call;
        t.riga_mut(i).qso_doppio_tab = doppio;
        ++i;
    }
    return t;
}

TEST(LogViewerLines, EmptyLinesAreLeftOutAndAMissingFileIsNoList) {
    TempDir dir;
    // Both CRLF and bare LF line ends split lines, and empty lines of either kind are dropped.
    test::write_file(dir / "1A-I1ABC.edi", "[REG1TEST;1]\r\n\r\nTName=X\n\n[END;]\r\n");
    EXPECT_EQ(righe_log_mostra(dir / "1A-I1ABC.edi"),
              (std::vector<std::string>{"[REG1TEST;1]", "TName=X", "[END;]"}));
    // A missing file or an empty path gives no value at all, rather than an empty list.
    EXPECT_FALSE(righe_log_mostra(dir / "gone.edi").has_value());
    EXPECT_FALSE(righe_log_mostra("").has_value());
}

TEST(LogViewerDuplicates, NumberedInTableOrder) {
    const auto voci =
        elenco_doppi(tabella({{"I1AAA", "0"}, {"I2BBB", "1"}, {"I1AAA", "0"}, {"IK3CCC", "2"}}));
    EXPECT_EQ(voci, (std::vector<std::string>{"1  I2BBB", "2  IK3CCC"}));
    EXPECT_TRUE(elenco_doppi(tabella({{"I1AAA", "0"}})).empty());
}

TEST(LogViewerDuplicates, AMarkThatIsNotANumberIsATypeMismatch) {
    try {
        // The mark is read as a number, so text such as x raises VolpeError with the type-mismatch
        // number.
        elenco_doppi(tabella({{"I1AAA", "x"}}));
        FAIL() << "no error";
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.number(), errnum::kTypeMismatch);
    }
}

class LogViewerWalk : public ::testing::Test {
protected:
    // The first and last lines are section headers. The three QSO lines at indexes 1 to 3 hold
    // I2BBB, I2BBBX and I2BBB again.
    std::vector<std::string> log1{"[QSORecords;4", "200101;1000;I2BBB;1;59;001;59;001;;JN45AA;10;;;;",
                                  "200101;1010;I2BBBX;1;59;002;59;002;;JN45AA;10;;;;",
                                  "200101;1020;I2BBB;1;59;003;59;003;;JN45AA;10;;;;D", "[END;"};
    std::vector<int> selected;
    std::function<void(int)> select = [this](int i) { selected.push_back(i); };
    ScriptedDialogs dialogs;
};

TEST_F(LogViewerWalk, YesToEveryQuestionVisitsEveryLineHoldingTheCallLongerCallsIncluded) {
    dialogs.expect_yes_no(msg::kQsoValido, Answer::Yes)
        .expect_yes_no(msg::kQsoDoppio, Answer::Yes)
        .expect_yes_no(msg::kQsoDoppio, Answer::Yes);
    // The call is taken from the entry after its number and blanks. A line holding it anywhere
    // matches, so I2BBBX is visited too. The first match asks kQsoValido, each later one asks
    // kQsoDoppio, and the return value counts the lines visited.
    EXPECT_EQ(percorri_doppi(log1, "1  I2BBB", dialogs, select), 3);
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dialogs.shown()[0].title, " QSO VALIDO");
    EXPECT_EQ(dialogs.shown()[1].title, "questo dovrebbe essere il call doppio");
}

TEST_F(LogViewerWalk, NoStopsTheWalk) {
    dialogs.expect_yes_no(msg::kQsoValido, Answer::Yes).expect_yes_no(msg::kQsoDoppio, Answer::No);
    // No to a later question stops the walk after that line has already been selected, giving 2.
    EXPECT_EQ(percorri_doppi(log1, "1  I2BBB", dialogs, select), 2);
    EXPECT_EQ(selected, (std::vector<int>{1, 2}));
}

TEST_F(LogViewerWalk, NothingSelectedOnlyReminds) {
    dialogs.expect_yes_no(msg::kSelezionaQso, Answer::Yes);
    // An empty selection only shows the reminder and visits nothing.
    EXPECT_EQ(percorri_doppi(log1, "", dialogs, select), 0);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(dialogs.shown()[0].title, "Visualizza doppi");
}

TEST_F(LogViewerWalk, NoLineLimit) {
    std::vector<std::string> big(5000, "200101;1000;I5ZZZ;1;59;001;59;001;;JN45AA;10;;;;");
    big.push_back("200101;1000;I2BBB;1;59;001;59;001;;JN45AA;10;;;;");
    dialogs.expect_yes_no(msg::kQsoValido, Answer::Yes);
    // The only match is at index 5000, and the 7 in the entry plays no part in finding it.
    EXPECT_EQ(percorri_doppi(big, "7  I2BBB", dialogs, select), 1);
    EXPECT_EQ(selected, std::vector<int>{5000});
}

} // namespace
} // namespace volpe
