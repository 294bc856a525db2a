#include "intake/qso_duplicates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace volpe {
namespace {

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

std::string booked(const std::string& call12, const std::string& km) {
    return std::string(26, ' ') + "douple no decl" + std::string(4, ' ') + call12 + std::string(11, ' ') + "-" + km;
}

TEST(Duplicates, ThreeEqualQsosFlagTheFirstTwo) {
    auto t = table_of({{"IK2AAA", "1  ", "", 156}, {"IK2AAA", "1  ", "", 157}, {"IK2AAA", "1  ", "", 158}});
    const auto declared = cerca_doppi(t, 3, 2, 471);
    EXPECT_EQ(numbers_of(t), (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_EQ(declared.qso_doppi_rilevati, 2);
    EXPECT_FALSE(declared.seconda_passata);
    EXPECT_TRUE(declared.righe_lista_errori.empty());
    EXPECT_EQ(declared.totale_km_finale, 471);

    // Declared otherwise: QSOs 2 and 3 are booked once each and leave the score.
    const auto undeclared = cerca_doppi(t, 3, 0, 471);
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
    auto t = table_of({{"IK2AAA"}, {"IK2AAA", "1  ", ";D"}});
    const auto r = cerca_doppi(t, 2, 1, 100);
    EXPECT_EQ(numbers_of(t), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(r.qso_doppi_rilevati, 1);
    EXPECT_FALSE(r.seconda_passata);
}

TEST(Duplicates, RunningNumberGrowsOverMarkedRowsAndRestartsAfterARepeatSearch) {
    auto t = table_of({{""}, {"IK2AAA", "1  ", ";D"}, {"IW1BBB"}, {""}, {"IW1BBB"}});
    const auto r = cerca_doppi(t, 5, 4, 0);
    EXPECT_EQ(numbers_of(t), (std::vector<std::string>{"1", "2", "3", "1", "0"}));
    EXPECT_EQ(r.qso_doppi_rilevati, 4);
}

TEST(Duplicates, ErrorCallsNeverRepeatAndDeletedCallsAreNotBooked) {
    auto t = table_of({{"ERROR"}, {"ERROR"}, {"DELETED"}, {"DELETED"}});
    const auto r = cerca_doppi(t, 4, 0, 0);
    // The first pass counts the DELETED repeat; the second leaves it out and books nothing.
    EXPECT_TRUE(r.seconda_passata);
    EXPECT_EQ(r.qso_doppi_rilevati, 0);
    EXPECT_FALSE(r.doppio_non_dichiarato);
    EXPECT_EQ(r.righe_lista_errori, std::vector<std::string>{""});
    EXPECT_EQ(numbers_of(t), (std::vector<std::string>{"0", "0", "0", "0"}));
}

struct SpanCase {
    std::vector<std::string> times;
    bool ok;
    int minutes;
    const char* text;
};

class Span : public ::testing::TestWithParam<SpanCase> {};

TEST_P(Span, MinutesFromTheFirstToTheLastQso) {
    DurataContest d;
    bool ok = true;
    int n = 0;
    for (const auto& t : GetParam().times)
        ok = ok && d.registra(++n, t);
    EXPECT_EQ(ok, GetParam().ok);
    if (GetParam().ok) {
        EXPECT_EQ(d.minuti(), GetParam().minutes);
        EXPECT_EQ(d.testo(), GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Span,
                         ::testing::Values(SpanCase{{"0800", "1405"}, true, 365, "6 : 5"},
                                           SpanCase{{"2300", "2359", "0100"}, true, 120, "2 : 0"},
                                           SpanCase{{"2350", "0010"}, true, 20, "0 : 20"},
                                           SpanCase{{"1200"}, true, 0, "0 : 0"},
                                           SpanCase{{"2530"}, true, 0, "0 : 0"},  // a lone first time is not read
                                           SpanCase{{"2530", "0800"}, false, 0, ""},
                                           SpanCase{{"0800", "1275"}, false, 0, ""}));

} // namespace
} // namespace volpe
