#include "stats/hour_report.h"

#include "common/line_file.h"
#include "stats/stats_files.h"
#include "stats_fixture.h"
#include "support/scripted_dialogs.h"

#include <array>
#include <filesystem>
#include <utility>
#include <vector>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;
namespace sn = stats::names;

// A report line: the label, then three values at columns 15, 29 and 43, each a blank, its digits and a blank.
std::string zone(std::string_view label, char a, char b, char c) {
    const std::string gap(13, ' ');
    return std::string(label) + std::string(11, ' ') + a + gap + b + gap + c + " ";
}

// A pool line as filing writes it: the QSO record (its date, ";" and its time first), then the titolare's
// locator and call.
std::string linea_pool(std::string_view record) {
    return tracciato_somma_qso(record, "JN45AA", fit("IK1ABC", 12));
}

std::string qso_at(std::string_view hhmm) {
    return linea_pool("261214;" + std::string(hhmm) + ";IK2XYZ;1;59;001;59;001;;JN45AA;120;;;;");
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
                         "  ora        fissi        Portatili       totali\r\n";
    for (const char* ora :
         {"14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "00", "01", "02", "03", "04", "05"})
        atteso += zone("  " + std::string(ora), '0', '0', '0') + "\r\n";
    atteso += "  06           1             1             2 \r\n";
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

// The contest runs from 14 of the first day to 13 of the second: every hour has its line, in that order, and
// the hour lines add up to the totals.
TEST_F(HourReport, EveryHourOfTheContestHasItsLineInContestOrder) {
    pool("1A", {qso_at("1405"), qso_at("2359"), qso_at("0000"), qso_at("1359"), linea_pool("261214;0")});
    pool("2A", {qso_at("0612"), qso_at("1430")});
    ScriptedDialogs dialogs;
    const auto righe = stats::qso_ora(paths, dialogs);
    ASSERT_TRUE(righe.has_value());
    ASSERT_EQ(righe->size(), 29u);
    const std::vector<std::pair<const char*, std::array<char, 3>>> attese = {{"  14", {'1', '1', '2'}},
                                                                             {"  23", {'1', '0', '1'}},
                                                                             {"  00", {'1', '0', '1'}},
                                                                             {"  06", {'0', '1', '1'}},
                                                                             {"  13", {'1', '0', '1'}}};
    for (std::size_t i = 0; i < 24; ++i) {
        const std::string& riga = (*righe)[3 + i];
        const int ora = (14 + static_cast<int>(i)) % 24;
        EXPECT_EQ(std::stoi(riga.substr(0, 4)), ora) << riga;
        std::array<char, 3> valori = {'0', '0', '0'};
        for (const auto& [etichetta, v] : attese)
            if (riga.starts_with(etichetta))
                valori = v;
        EXPECT_EQ(riga, zone(riga.substr(0, 4), valori[0], valori[1], valori[2])) << riga;
    }
    EXPECT_EQ((*righe)[27], std::string(52, '-'));
    EXPECT_EQ((*righe)[28], zone(" tot", '4', '2', '6'));
}

TEST_F(HourReport, MissingPoolsCountZeroWithoutAMessageAndASecondRunIsTheSame) {
    ScriptedDialogs dialogs;
    const auto first = stats::qso_ora(paths, dialogs);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->back(), zone(" tot", '0', '0', '0'));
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
        pool("1A", std::vector<std::string>(c.fissi, linea_pool("261214;0630")));
        pool("2A", std::vector<std::string>(c.portatili, linea_pool("261214;0745")));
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

namespace volpe::test {
namespace {

// The pools read again after the check are counted only while each is the file the check read: one
// changed, or gone, since the identities were taken gives nothing (the caller then checks them again).
TEST_F(HourReport, PoolsReadAgainAreCountedOnlyWhileTheyAreTheFilesTheCheckRead) {
    pool("1A", {qso_at("0630"), qso_at("0710")});
    pool("2A", {qso_at("0645")});
    const std::vector<fs::path> file = {store_paths(paths, "1A").somma_qso,
                                        store_paths(paths, "2A").somma_qso};
    const auto conta = stats::conta_qso_ora_come_letti(paths, identita_di(file));
    ASSERT_TRUE(conta.has_value());
    EXPECT_EQ(conta->fissi[6] + conta->fissi[7], 2);
    EXPECT_EQ(conta->portatili[6], 1);
    for (const std::size_t cambiato : {std::size_t{0}, std::size_t{1}}) {
        const std::vector<FileIdentity> prima = identita_di(file);
        pool(cambiato == 0 ? "1A" : "2A", {qso_at("0630"), qso_at("0631"), qso_at("0632")});
        EXPECT_FALSE(stats::conta_qso_ora_come_letti(paths, prima).has_value()) << cambiato;
    }
    const std::vector<FileIdentity> prima = identita_di(file);
    fs::remove(file[1]);
    EXPECT_FALSE(stats::conta_qso_ora_come_letti(paths, prima).has_value());
    // A pool missing when the identities were taken, and still missing, counts nothing.
    const auto senza = stats::conta_qso_ora_come_letti(paths, identita_di(file));
    ASSERT_TRUE(senza.has_value());
    EXPECT_EQ(senza->portatili[6], 0);
}

} // namespace
} // namespace volpe::test
