/*
 * Tests the contest-duration calculation and the report-row number columns. durata_contest turns a
 * list of "HH:MM" QSO times into hours and minutes. tracciato_tempi lays that result out as one
 * fixed-width line, righe_durata as eight summary rows, and ora_qso formats a four-digit time
 * field. The last test writes the received and transmitted numbers into a report row and reads
 * them back, at columns that shift with the call's length.
 */
#include "check/search/contest_duration.h"
#include "check/search/report_row.h"

#include "common/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace volpe {
namespace {

// Builds n times that are all "12:00" except the first and last, so only the two ends set the
// span. With n of zero the vector stays empty. With n of one, front and back are the same element,
// so the last time wins.
std::vector<std::string> orari(std::string primo, int n, std::string ultimo) {
    std::vector<std::string> v(static_cast<std::size_t>(n), "12:00");
    if (n > 0) {
        v.front() = std::move(primo);
        v.back() = std::move(ultimo);
    }
    return v;
}

TEST(ContestDuration, SpansAndTheLineOfTempi) {
    struct Caso {
        std::vector<std::string> orari;
        int ore, minuti;
        std::string riga;
    };
    // Worked spans: 09:30 to 13:45 is 255 minutes, which gives 4 h 15. A last time earlier than
    // the first wraps past midnight, so 14:00 to 02:30 is 750 minutes, 12 h 30. Equal ends give 24
    // hours with twelve QSOs but nothing with five.
    const std::vector<Caso> casi = {
        {orari("09:30", 3, "13:45"), 4, 15, "1A  QZ2ABC       3    Qso   4  ore   15 minuti"},
        // past midnight: 750 minutes
        {orari("14:00", 2, "02:30"), 12, 30, "1A  QZ2ABC       2    Qso   12 ore   30 minuti"},
        // twelve QSOs, first and last at one time of day: a full 24-hour run
        {orari("14:00", 12, "14:00"), 24, 0, "1A  QZ2ABC       12   Qso   24 ore   0  minuti"},
        // five only: nothing
        {orari("14:00", 5, "14:00"), 0, 0, "1A  QZ2ABC       5    Qso   0  ore   0  minuti"},
        {{}, 0, 0, "1A  QZ2ABC       0    Qso   0  ore   0  minuti"},
    };
    for (const Caso& c : casi) {
        const DurataContest d = durata_contest(c.orari);
        EXPECT_EQ(d.ore, c.ore);
        EXPECT_EQ(d.minuti, c.minuti);
        const std::string riga = tracciato_tempi("1A", "QZ2ABC", d);
        EXPECT_EQ(riga, c.riga);
        // Whatever the counts, every line comes out 46 characters long.
        EXPECT_EQ(riga.size(), 46u);
    }
}

TEST(ContestDuration, ColumnsOfTheLineAndTheCallCut) {
    const DurataContest d = durata_contest(orari("09:30", 3, "13:45"));
    const std::string riga = tracciato_tempi("2A", "QZ2ABCDEFGHIJ", d);
    EXPECT_EQ(riga.substr(0, 4), "2A  ");
    // The call field runs from column 4 for twelve characters. Hours sit at columns 27-29 and
    // minutes at 36-38, right-aligned in three places.
    EXPECT_EQ(riga.substr(4, 12), "QZ2ABCDEFGHI") << "a 13-character call is cut to 12";
    EXPECT_EQ(riga.substr(27, 3), " 4 ");
    EXPECT_EQ(riga.substr(36, 3), " 15");
}

TEST(ContestDuration, SummaryRows) {
    const DurataContest d = durata_contest(orari("09:30", 3, "13:45"));
    const std::vector<std::string> atteso = {
        " il tempo intercorso fra il primo qso e",
        " l'ultimo qso del contest \xE8 stato di: ",
        " ",
        "      4 ore  e  15  minuti",
        " ",
        "      call = QZ2ABC",
        "      primo  qso ore :09:30",
        "      ultimo qso ore :13:45",
    };
    EXPECT_EQ(righe_durata(d, "QZ2ABC"), atteso);
    // With no times the summary keeps all eight rows: zero hours and minutes, and a first-QSO row
    // that ends right after the colon.
    const std::vector<std::string> vuoto = righe_durata(durata_contest({}), "QZ2ABC");
    EXPECT_EQ(vuoto[3], "      0 ore  e  0  minuti");
    EXPECT_EQ(vuoto[6], "      primo  qso ore :");
}

TEST(ContestDuration, TimeFieldAndBadTime) {
    EXPECT_EQ(ora_qso("0930"), "09:30");
    // A time with a non-digit, or an hour of 24, throws VolpeError instead of giving a duration.
    EXPECT_THROW(durata_contest({"09:30", "1x:00"}), VolpeError);
    EXPECT_THROW(durata_contest({"09:30", "24:00"}), VolpeError);
}

TEST(ReportRow, NumberColumnsForCallLengths) {
    struct Caso {
        std::string call;
        std::string ricevuto, trasmesso; // what the reader gives back
    };
    const std::vector<Caso> casi = {
        {"QZ2", "012", "034"}, {"QZ2ABC", "012", "034"}, {"QZ2ABCDEFGH", "", ""}, // 11 characters: no numbers
    };
    // The row starts as "007 " plus the call. The received number lands at call length + 8 and the
    // transmitted one at call length + 17, so a 3-character call puts them at 11 and 20. Writing
    // works for every length, but reading an 11-character call gives empty numbers.
    for (const Caso& c : casi) {
        std::string riga = "007 " + c.call;
        scrivi_numeri_riga_report(riga, c.call.size(), "012", "034");
        EXPECT_EQ(riga.substr(c.call.size() + 8, 3), "012") << c.call;
        EXPECT_EQ(riga.substr(c.call.size() + 17, 3), "034") << c.call;
        const NumeriRigaReport n = numeri_riga_report(riga, c.call.size());
        EXPECT_EQ(n.ricevuto, c.ricevuto) << c.call;
        EXPECT_EQ(n.trasmesso, c.trasmesso) << c.call;
    }
    // A 6-character call reads columns 15-17 and 24-26; a row too short gives what it holds.
    const std::string riga = "001 QZ2ABC    123      456";
    EXPECT_EQ(numeri_riga_report(riga, 6).ricevuto, "123");
    EXPECT_EQ(numeri_riga_report(riga, 6).trasmesso, "456");
    EXPECT_EQ(numeri_riga_report("001 QZ2ABC    1", 6).ricevuto, "1");
    EXPECT_EQ(numeri_riga_report("001 QZ2ABC", 6).trasmesso, "");
}

} // namespace
} // namespace volpe
