#include "stats/hour_report.h"

#include "common/line_file.h"
#include "stats/stats_files.h"
#include "stats_fixture.h"
#include "support/scripted_dialogs.h"

#include <filesystem>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;
namespace sn = stats::names;

// A pool line: the QSO record starts with the date, ";" and the time.
// A report line: the label, then three values at columns 15, 29 and 43, each a blank, its digits and a blank.
std::string zone(std::string_view label, char a, char b, char c) {
    const std::string gap(13, ' ');
    return std::string(label) + std::string(11, ' ') + a + gap + b + gap + c + " ";
}

std::string qso_at(std::string_view hhmm) {
    return "261214;" + std::string(hhmm) + ";IK2XYZ;1;59;001;59;001;;JN45AA;120;;;;";
}

using HourReport = StatsTest;

TEST_F(HourReport, OneFixedAndOnePortableQsoAtSixGiveTheReportByteForByte) {
    pool("1A", {qso_at("0630")});
    pool("2A", {qso_at("0645")});
    ScriptedDialogs dialogs;
    const auto righe = stats::qso_ora(paths, dialogs);
    ASSERT_TRUE(righe.has_value());
    std::string atteso = "Contest Brughiera. Numero qso per ora\r\n"
                         " \r\n"
                         "  ora        fissi        Portatili       totali\r\n"
                         "  06           1             1             2 \r\n";
    for (const char* ora : {"07", "08", "09", "10", "11", "12", "13"})
        atteso += zone("  " + std::string(ora), '0', '0', '0') + "\r\n";
    atteso += std::string(52, '-') + "\r\n";
    atteso += zone(" tot", '1', '1', '2') + "\r\n";
    EXPECT_EQ(field_day_file(sn::kTempi), atteso);
    EXPECT_EQ(field_day_file(sn::kTempiTotali), atteso);
    EXPECT_EQ(join_crlf(*righe), atteso);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(HourCount, CountsEachLineInTheHourOfItsCharactersEightAndNine) {
    struct Caso {
        std::string riga;
        int ora; // -1: counts nowhere
    };
    for (const Caso& c : {Caso{qso_at("0612"), 6}, Caso{qso_at("1405"), 14}, Caso{qso_at("2359"), 23},
                          Caso{qso_at("0000"), 0}, Caso{"261214;0", -1}, Caso{qso_at("2400"), -1},
                          Caso{qso_at("x612"), -1}}) {
        const auto conta = stats::conta_qso_ora(c.riga + "\r\n", "");
        for (int h = 0; h < 24; ++h)
            EXPECT_EQ(conta.fissi[static_cast<std::size_t>(h)], h == c.ora ? 1 : 0)
                << c.riga << " hour " << h;
    }
}

TEST_F(HourReport, HoursOutsideSixToThirteenShowOnlyInTheTotals) {
    pool("1A", {qso_at("1405"), qso_at("2359"), qso_at("0000"), "261214;0"});
    ScriptedDialogs dialogs;
    const auto righe = stats::qso_ora(paths, dialogs);
    ASSERT_TRUE(righe.has_value());
    for (std::size_t i = 3; i < 11; ++i)
        EXPECT_EQ((*righe)[i], zone((*righe)[i].substr(0, 4), '0', '0', '0')) << i;
    EXPECT_EQ((*righe)[12], zone(" tot", '3', '0', '3'));
}

TEST_F(HourReport, MissingPoolsCountZeroWithoutAMessageAndASecondRunIsTheSame) {
    ScriptedDialogs dialogs;
    const auto first = stats::qso_ora(paths, dialogs);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ((*first)[12], zone(" tot", '0', '0', '0'));
    const auto second = stats::qso_ora(paths, dialogs);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(dialogs.shown().empty());
}

// The pools are as long as the contest: past 299000 lines in all (the line buffer of an older program) the
// report is still written.
TEST_F(HourReport, PoolsOfAnyLengthAreCounted) {
    struct Caso {
        std::size_t fissi;
        std::size_t portatili;
    };
    for (const Caso& c : {Caso{299001, 0}, Caso{150000, 150000}}) {
        pool("1A", std::vector<std::string>(c.fissi, "261214;0630"));
        pool("2A", std::vector<std::string>(c.portatili, "261214;0745"));
        ScriptedDialogs dialogs;
        const auto righe = stats::qso_ora(paths, dialogs);
        const std::string caso = std::to_string(c.fissi) + " + " + std::to_string(c.portatili);
        ASSERT_TRUE(righe.has_value()) << caso;
        stats::ConteggioOre attesi;
        attesi.fissi[6] = static_cast<long long>(c.fissi);
        attesi.portatili[7] = static_cast<long long>(c.portatili);
        EXPECT_EQ(*righe, stats::righe_qso_ora(attesi)) << caso;
        EXPECT_TRUE(dialogs.shown().empty()) << caso;
        EXPECT_EQ(read_lines(paths.in_field_day(sn::kTempi)), *righe) << caso;
    }
}

} // namespace
} // namespace volpe::test
