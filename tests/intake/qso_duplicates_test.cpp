/*
 * Tests cerca_doppi and DurataDelLog. cerca_doppi numbers the repeated QSOs of a TabellaQso in
 * place. When its count differs from the declared one, it runs a second pass that books each
 * undeclared repeat and subtracts its distance. Small hand-made tables pin single rules, and a
 * randomised test compares the search, field by field, with a plain every-pair reference kept
 * here. Rows are 1-based throughout, as riga_mut(++i) fills them.
 */
#include "intake/qso_duplicates.h"

#include "common/text.h"
#include "intake/error_list_start.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace volpe {
namespace {

// Only call, mode, ";D" mark and distance are set. The mode defaults to "1  " with its padding
// because modes are compared as whole strings.
struct Row {
    Row(std::string c, std::string m = "1  ", std::string d = "", double km = 100)
        : call(std::move(c)), modo(std::move(m)), marca_d(std::move(d)), qrb(km) {}
    std::string call;
    std::string modo;
    std::string marca_d;
    double qrb;
};

TabellaQso table_of(const std::vector<Row>& rows) {
    TabellaQso t;
    int i = 0;
    for (const auto& r : rows) {
        auto& x = t.riga_mut(++i);
        x.qso_call_tab = r.call;
        x.qso_modo_tab = r.modo;
        x.qso_marca_d_tab = r.marca_d;
        x.qso_qrb_tab = r.qrb;
    }
    return t;
}

std::vector<std::string> numbers_of(const TabellaQso& t) {
    std::vector<std::string> out;
    for (int i = 1; i <= t.size(); ++i)
        out.push_back(t.riga(i).qso_doppio_tab);
    return out;
}

// The expected error-list line for one undeclared repeat: 26 blanks, the fixed text, 4 blanks, the
// call already padded to 12, 11 blanks, then "-" and the distance as the caller formats it, e.g. "
// 157".
std::string booked(const std::string& call12, const std::string& km) {
    return std::string(26, ' ') + "douple no decl" + std::string(4, ' ') + call12 + std::string(11, ' ') +
           "-" + km;
}

TEST(Duplicates, ThreeEqualQsosFlagTheFirstTwo) {
    auto t = table_of({{"IK2AAA", "1  ", "", 156}, {"IK2AAA", "1  ", "", 157}, {"IK2AAA", "1  ", "", 158}});
    const auto declared = cerca_doppi(t, 3, 2, 471);
    // Row 1 matches rows 2 and 3, so its running number reaches 2. The number then restarts: row 2
    // matches row 3 and gets 1, and row 3 has no later match and keeps 0.
    EXPECT_EQ(numbers_of(t), (std::vector<std::string>{"2", "1", "0"}));
    // Two found against two declared ends the search after one pass, books nothing and leaves the
    // total at 471.
    EXPECT_EQ(declared.qso_doppi_rilevati, 2);
    EXPECT_FALSE(declared.seconda_passata);
    EXPECT_TRUE(declared.righe_lista_errori.empty());
    EXPECT_EQ(declared.totale_km_finale, 471);

    // Declared otherwise: QSOs 2 and 3 are booked once each and leave the score.
    const auto undeclared = cerca_doppi(t, 3, 0, 471);
    // Declared 0 differs from the 2 found, so the second pass runs. Row 3, matched by both earlier
    // rows, is booked only once, giving 471 - 157 - 158 = 156 and one list line per booked row
    // plus a closing empty line.
    EXPECT_TRUE(undeclared.seconda_passata);
    EXPECT_EQ(undeclared.qso_doppi_rilevati, 2);
    EXPECT_TRUE(undeclared.doppio_non_dichiarato);
    EXPECT_EQ(undeclared.num_doppi_non_dichiarati, 2);
    EXPECT_EQ(undeclared.totale_km_finale, 471 - 157 - 158);
    EXPECT_EQ(undeclared.righe_lista_errori,
              (std::vector<std::string>{booked("IK2AAA      ", " 157"), booked("IK2AAA      ", " 158"), ""}));
}

TEST(Duplicates, SameCallInAnotherModeIsNoDuplicate) {
    auto t = table_of({{"IK2AAA", "1  "}, {"IK2AAA", "CW "}});
    const auto r = cerca_doppi(t, 2, 0, 200);
    EXPECT_EQ(r.qso_doppi_rilevati, 0);
    EXPECT_FALSE(r.seconda_passata);
}

TEST(Duplicates, DeclaredRepeatIsNotMatchedButFlagsItsOwnRow) {
    // A ";D" row is never the later side of a match, so row 1 stays 0. Being marked, row 2 takes
    // running number 1, which equals the declared count.
    auto t = table_of({{"IK2AAA"}, {"IK2AAA", "1  ", ";D"}});
    const auto r = cerca_doppi(t, 2, 1, 100);
    EXPECT_EQ(numbers_of(t), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(r.qso_doppi_rilevati, 1);
    EXPECT_FALSE(r.seconda_passata);
}

TEST(Duplicates, RunningNumberGrowsOverMarkedRowsAndRestartsAfterARepeatSearch) {
    // Empty and ";D" rows take the next number without restarting it: rows 1 and 2 get 1 and 2,
    // and row 3 matches row 5 and gets 3. The count then restarts, so empty row 4 gets 1, and row
    // 5 has nothing after it.
    auto t = table_of({{""}, {"IK2AAA", "1  ", ";D"}, {"IW1BBB"}, {""}, {"IW1BBB"}});
    const auto r = cerca_doppi(t, 5, 4, 0);
    EXPECT_EQ(numbers_of(t), (std::vector<std::string>{"1", "2", "3", "1", "0"}));
    EXPECT_EQ(r.qso_doppi_rilevati, 4);
}

TEST(Duplicates, ErrorCallsNeverRepeatAndDeletedCallsAreNotBooked) {
    auto t = table_of({{"ERROR"}, {"ERROR"}, {"DELETED"}, {"DELETED"}});
    // Calls holding "ERROR" are never matched as the later row, so the ERROR pair gives no repeat.
    // Every number ends at 0 because the second pass rewrites the table.
    const auto r = cerca_doppi(t, 4, 0, 0);
    // The first pass counts the DELETED repeat; the second leaves it out and books nothing.
    EXPECT_TRUE(r.seconda_passata);
    EXPECT_EQ(r.qso_doppi_rilevati, 0);
    EXPECT_FALSE(r.doppio_non_dichiarato);
    // The list ends with one empty line even when the second pass books nothing.
    EXPECT_EQ(r.righe_lista_errori, std::vector<std::string>{""});
    EXPECT_EQ(numbers_of(t), (std::vector<std::string>{"0", "0", "0", "0"}));
}

// The duplicate rule as first written: every row compared with every later row. The search must give the same
// numbers, the same count and the same bookings in the same order.
struct ReferencePass {
    double detected = 0.0;
    double km = 0.0;
    bool undeclared = false;
    int booked = 0;
    std::vector<std::string> lines;
};

// Numbers t in place by comparing every row i with every later row j. With second set, later rows
// holding "DELETED" are skipped and each matched later row is booked.
ReferencePass reference_pass(TabellaQso& t, int n, bool second, double km) {
    auto holds = [](const std::string& s, const char* part) { return s.find(part) != std::string::npos; };
    ReferencePass out;
    out.km = km;
    for (int i = 1; i <= n; ++i)
        t.riga_mut(i).qso_doppio_tab = "0";
    // Indexed by row from 1. A later row matched by several earlier rows is subtracted and listed
    // once.
    std::vector<bool> done(static_cast<std::size_t>(n) + 1, false);
    int number = 0;
    for (int i = 1; i <= n; ++i) {
        RigaQsoTab& ri = t.riga_mut(i);
        // Empty or ";D" rows skip the restart at the end of the loop, so the running number
        // carries on across them.
        if (ri.qso_call_tab.empty() || ri.qso_marca_d_tab == ";D") {
            ri.qso_doppio_tab = std::to_string(++number);
            continue;
        }
        for (int j = i + 1; j <= n; ++j) {
            const RigaQsoTab& rj = t.riga(j);
            if (ri.qso_modo_tab != rj.qso_modo_tab || ri.qso_call_tab != rj.qso_call_tab ||
                rj.qso_marca_d_tab == ";D" || holds(rj.qso_call_tab, "ERROR"))
                continue;
            if (second && holds(rj.qso_call_tab, "DELETED"))
                continue;
            ri.qso_doppio_tab = std::to_string(++number);
            if (second && !done[static_cast<std::size_t>(j)]) {
                done[static_cast<std::size_t>(j)] = true;
                out.km -= rj.qso_qrb_tab;
                out.undeclared = true;
                ++out.booked;
                out.lines.push_back(tracciato_doppio_non_dichiarato(rj.qso_call_tab, rj.qso_qrb_tab));
            }
        }
        // The running number restarts only after a row that was compared with the later rows.
        number = 0;
    }
    // The count is of rows whose number is above 0, not of bookings.
    for (int i = 1; i <= n; ++i)
        if (val(t.riga(i).qso_doppio_tab) > 0)
            out.detected += 1.0;
    return out;
}

RicercaDoppi reference_search(TabellaQso& t, int n, int declared, double km) {
    RicercaDoppi out;
    const ReferencePass first = reference_pass(t, n, false, km);
    out.qso_doppi_rilevati = first.detected;
    out.totale_km_finale = km;
    // Equal counts return the first-pass numbers and the untouched total. Otherwise the second
    // pass resets every number to "0" and renumbers the table.
    if (first.detected == static_cast<double>(declared))
        return out;
    const ReferencePass second = reference_pass(t, n, true, km);
    out.seconda_passata = true;
    out.qso_doppi_rilevati = second.detected;
    out.totale_km_finale = second.km;
    out.doppio_non_dichiarato = second.undeclared;
    out.num_doppi_non_dichiarati = second.booked;
    out.righe_lista_errori = second.lines;
    // Whenever the second pass runs, the list ends with one empty line.
    out.righe_lista_errori.emplace_back();
    return out;
}

TEST(Duplicates, RandomTablesGiveWhatComparingEveryPairGives) {
    // Few calls and modes, so that repeats, ";D" marks, "ERROR" and "DELETED" rows mix in every table.
    const std::vector<std::string> calls = {"",       "IK2AAA",        "IK2AAA ERROR", "I1DELETED",
                                            "IW3BBB", "ERROR",         "DELETED",      "OE1CCC",
                                            "iw3bbb", "IK2AAA DELETED"};
    const std::vector<std::string> modes = {"1  ", "2  ", ""};
    // A fixed seed makes every round repeatable, and SCOPED_TRACE names the failing one.
    std::mt19937 random(20261214);
    auto pick = [&random](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    for (int round = 0; round < 3000; ++round) {
        // pick(40) yields 0 to 39 rows, so empty tables are included.
        const int rows = static_cast<int>(pick(40));
        std::vector<Row> table;
        for (int i = 0; i < rows; ++i)
            table.push_back(Row(calls[pick(calls.size())], modes[pick(modes.size())],
                                pick(4) == 0 ? ";D" : "",
                                static_cast<double>(pick(1000)) + 0.5 * static_cast<double>(pick(3))));
        // The numbering may walk past the last row (the rows it adds are empty).
        const int n = rows + (pick(8) == 0 ? 2 : 0);
        const int declared = static_cast<int>(pick(6));
        // Distances are whole numbers or halves and the total ends in .25, so every difference is
        // exact in a double and the totals can be compared with ASSERT_EQ.
        const double km = 12345.25;

        // Two copies of one table are needed because both the search and the reference write their
        // numbers into the table they get.
        TabellaQso searched = table_of(table);
        TabellaQso expected_table = table_of(table);
        const RicercaDoppi got = cerca_doppi(searched, n, declared, km);
        const RicercaDoppi expected = reference_search(expected_table, n, declared, km);
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(numbers_of(searched), numbers_of(expected_table));
        ASSERT_EQ(got.qso_doppi_rilevati, expected.qso_doppi_rilevati);
        ASSERT_EQ(got.totale_km_finale, expected.totale_km_finale);
        ASSERT_EQ(got.seconda_passata, expected.seconda_passata);
        ASSERT_EQ(got.doppio_non_dichiarato, expected.doppio_non_dichiarato);
        ASSERT_EQ(got.num_doppi_non_dichiarati, expected.num_doppi_non_dichiarati);
        ASSERT_EQ(got.righe_lista_errori, expected.righe_lista_errori);
    }
}

struct SpanCase {
    std::vector<std::string> times;
    bool ok;
    int minutes;
    const char* text;
};

class Span : public ::testing::TestWithParam<SpanCase> {};

TEST_P(Span, MinutesFromTheFirstToTheLastQso) {
    DurataDelLog d;
    bool ok = true;
    int n = 0;
    // The && stops calling registra after the first time it refuses a time.
    for (const auto& t : GetParam().times)
        ok = ok && d.registra(++n, t);
    EXPECT_EQ(ok, GetParam().ok);
    if (GetParam().ok) {
        EXPECT_EQ(d.minuti(), GetParam().minutes);
        EXPECT_EQ(d.testo(), GetParam().text);
    }
}

// "0800" to "1405" is 6 h 5 min, or 365 minutes. Times that go backwards, as 2359 to 0100 or 2350
// to 0010, are counted across midnight, and the text shows hours and minutes unpadded. "2530" or
// "1275" are refused unless they stand alone as the first time.
INSTANTIATE_TEST_SUITE_P(
    Cases, Span,
    ::testing::Values(SpanCase{{"0800", "1405"}, true, 365, "6 : 5"},
                      SpanCase{{"2300", "2359", "0100"}, true, 120, "2 : 0"},
                      SpanCase{{"2350", "0010"}, true, 20, "0 : 20"}, SpanCase{{"1200"}, true, 0, "0 : 0"},
                      SpanCase{{"2530"}, true, 0, "0 : 0"}, // a lone first time is not read
                      SpanCase{{"2530", "0800"}, false, 0, ""}, SpanCase{{"0800", "1275"}, false, 0, ""}));

} // namespace
} // namespace volpe
