// The contest duration (duration.h): spans, the summary rows and the tempi.txt line; and the report row's
// number columns.
#include "check/run/report_row.h"
#include "check/search/search_fixture.h"
#include "check/time/duration.h"

#include "common/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace volpe::test {
namespace {

// The station's QSOs at these times (first, `n` - 2 at noon, last) in the 1A pool, and its duration.
RisultatoDurata durata_di(SearchFixture& f, const std::string& primo, int n, const std::string& ultimo) {
    for (int k = 0; k < n; ++k) {
        const std::string ora = k == 0 ? primo : k == n - 1 ? ultimo : "1200";
        f.qso("QZ2ABC", record(ora, "QZ7OTH"));
        f.qso("QZ7OTH", record(ora, "QZ2ABC"));
    }
    f.driver->snapshot().aggiorna();
    return durata_contest(f.driver->snapshot(), "1A", "QZ2ABC");
}

TEST(ContestDuration, SpansAndTheLineOfTempi) {
    struct Caso {
        std::string primo;
        int n;
        std::string ultimo;
        int ore, minuti;
        std::string riga;
    };
    const std::vector<Caso> casi = {
        {"0930", 3, "1345", 4, 15, "1A  QZ2ABC       3    Qso   4  ore   15 minuti"},
        // past midnight: 750 minutes
        {"1400", 2, "0230", 12, 30, "1A  QZ2ABC       2    Qso   12 ore   30 minuti"},
        // twelve QSOs, first and last at one time of day: a full 24-hour run
        {"1400", 12, "1400", 24, 0, "1A  QZ2ABC       12   Qso   24 ore   0  minuti"},
        // five only: nothing
        {"1400", 5, "1400", 0, 0, "1A  QZ2ABC       5    Qso   0  ore   0  minuti"},
    };
    for (const Caso& c : casi) {
        SearchFixture f;
        const RisultatoDurata r = durata_di(f, c.primo, c.n, c.ultimo);
        EXPECT_EQ(r.esito, EsitoDurata::Calcolata);
        EXPECT_EQ(r.durata.ore, c.ore);
        EXPECT_EQ(r.durata.minuti, c.minuti);
        const std::string riga =
            tracciato_tempi("1A", "QZ2ABC", r.durata.n_qso, r.durata.ore, r.durata.minuti);
        EXPECT_EQ(riga, c.riga);
        EXPECT_EQ(riga.size(), 46u);
    }
    SearchFixture f;
    f.qso("QZ7OTH", record("1000", "QZ2ABC"));
    f.driver->snapshot().aggiorna();
    EXPECT_EQ(durata_contest(f.driver->snapshot(), "1A", "QZ2ABC").esito, EsitoDurata::NessunQso);
    EXPECT_EQ(tracciato_tempi("1A", "QZ2ABC", 0, 0, 0), "1A  QZ2ABC       0    Qso   0  ore   0  minuti");
}

TEST(ContestDuration, ColumnsOfTheLineAndTheCallCut) {
    const std::string riga = tracciato_tempi("2A", "QZ2ABCDEFGHIJ", 3, 4, 15);
    EXPECT_EQ(riga.substr(0, 4), "2A  ");
    EXPECT_EQ(riga.substr(4, 12), "QZ2ABCDEFGHI") << "a 13-character call is cut to 12";
    EXPECT_EQ(riga.substr(27, 3), " 4 ");
    EXPECT_EQ(riga.substr(36, 3), " 15");
    // The station a line belongs to, read back as the one-line-per-station rewrite reads it.
    EXPECT_EQ(stazione_di_tempi(riga), std::pair(std::string_view("2A"), std::string_view("QZ2ABCDEFGHI")));
    EXPECT_EQ(stazione_di_tempi(tracciato_tempi("1A", "QZ2AB", 1, 0, 1)),
              std::pair(std::string_view("1A"), std::string_view("QZ2AB")));
    EXPECT_EQ(stazione_di_tempi("1A"), std::pair(std::string_view("1A"), std::string_view()));
}

TEST(ContestDuration, SummaryRowsAndTheFileLineByteForByte) {
    SearchFixture f;
    std::vector<std::string> righe;
    f.qso("QZ2ABC", record("0930", "QZ7OTH"));
    f.qso("QZ2OTH", record("1000", "QZ2ABC"));
    f.qso("QZ2ABC", record("1345", "QZ5XYZ"));
    f.driver->snapshot().aggiorna();
    const RisultatoDurata r = calcola_durata_contest(f.paths, f.driver->snapshot(), "1A", "QZ2ABC", righe);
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
    EXPECT_EQ(righe, atteso);
    EXPECT_EQ(r.durata.n_qso, 2);
    const auto tempi = f.paths.field_day() / "tempi.txt";
    EXPECT_EQ(read_bytes(tempi), "1A  QZ2ABC       2    Qso   4  ore   15 minuti\r\n");
    // A second check of the station (or one run again after an interruption) replaces its line: one line
    // per station, another station's line kept.
    calcola_durata_contest(f.paths, f.driver->snapshot(), "1A", "QZ2OTH", righe);
    calcola_durata_contest(f.paths, f.driver->snapshot(), "1A", "QZ2ABC", righe);
    const auto linee = read_lines(tempi);
    ASSERT_EQ(linee.size(), 2u);
    EXPECT_EQ(linee[0].substr(0, 16), "1A  QZ2OTH      ");
    EXPECT_EQ(linee[1], "1A  QZ2ABC       2    Qso   4  ore   15 minuti");
    // A file whose last line has no end (edited by hand) does not glue the next station's line to it.
    write_bytes_atomic(tempi, "2A  QZ2XYZ       1    Qso   0  ore   0  minuti");
    calcola_durata_contest(f.paths, f.driver->snapshot(), "1A", "QZ2ABC", righe);
    EXPECT_EQ(read_bytes(tempi), "2A  QZ2XYZ       1    Qso   0  ore   0  minuti\r\n"
                                 "1A  QZ2ABC       2    Qso   4  ore   15 minuti\r\n");
}

TEST(ContestDuration, TimeFieldAndBadTime) {
    EXPECT_EQ(ora_con_due_punti("0930"), "09:30");
    EXPECT_EQ(minuti_del_giorno("09:30"), 570);
    EXPECT_FALSE(minuti_del_giorno("1x:00").has_value());
    EXPECT_FALSE(minuti_del_giorno("24:00").has_value());
    SearchFixture f;
    EXPECT_EQ(durata_di(f, "0930", 3, "1x45").esito, EsitoDurata::OraNonValida);
}

TEST(ReportRow, NumberColumnsForCallLengths) {
    struct Caso {
        std::string call;
        std::string ricevuto, trasmesso; // what the reader gives back
    };
    const std::vector<Caso> casi = {
        {"QZ2", "012", "034"}, {"QZ2ABC", "012", "034"}, {"QZ2ABCDEFGH", "", ""}, // 11 characters: no numbers
    };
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
} // namespace volpe::test
