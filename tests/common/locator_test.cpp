#include "common/locator.h"

#include <gtest/gtest.h>

#include <string>

namespace volpe {
namespace {

struct DistanceCase {
    const char* own;
    const char* partner;
    int km;
};

class WorkedDistance : public ::testing::TestWithParam<DistanceCase> {};

// The committee publishes these numbers: every worked value, the +0.6 rounding and the 1 km for the same
// locator must hold.
TEST_P(WorkedDistance, MatchesTheWorkedValue) {
    const auto& c = GetParam();
    EXPECT_EQ(qrb_between(c.own, c.partner), c.km) << c.own << " -> " << c.partner;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorkedDistance,
    ::testing::Values(DistanceCase{"JN61FV", "JN45OL", 476}, DistanceCase{"JN45OL", "JN61FV", 476},
                      DistanceCase{"AA00AA", "AA00AB", 5}, DistanceCase{"JN45OL", "JN45PL", 7},
                      DistanceCase{"JN45OL", "JN46OL", 111}, DistanceCase{"JN45OL", "JN55OL", 156},
                      DistanceCase{"JN45OL", "IO91WM", 960}, DistanceCase{"AA00AA", "RR99XX", 20000},
                      DistanceCase{"JN45OL", "JN45OL", 1}, DistanceCase{"JN45OL", "JN45OM", 5},
                      DistanceCase{"jn45ol", "JN61FV", 476}),
    [](const auto& info) { return std::string(info.param.own) + "_" + info.param.partner; });

TEST(LocatorRule, ValidAndInvalidLocators) {
    const std::pair<const char*, bool> cases[] = {
        {"JN45OL", true},  {"JN45OS", true},  {"JN45OX", true},   {"RR99XX", true},   {"AA00AA", true},
        {"JN45OY", false}, {"JS45OL", false}, {"JN4AOL", false},  {"JN45O", false},   {"", false},
        {"SN45OL", false}, {"JN45ol", false}, {"JN45OL12", true}, {"J N45OL", false},
    };
    for (const auto& [loc, valid] : cases)
        EXPECT_EQ(locatore_valido(loc), valid) << loc;
}

TEST(LocatorRule, CentreOfSubsquare) {
    const auto p = locatore_in_coordinate("JN45OL");
    EXPECT_NEAR(p.longitude / kGradiRad, 8.0 + 14.0 / 12.0 + 1.0 / 24.0, 1e-12);
    EXPECT_NEAR(p.latitude / kGradiRad, 45.0 + 11.0 / 24.0 + 1.0 / 48.0, 1e-12);
}

// A longer text whose first six characters are those of the own locator is the same place: 1 km, never a
// failure of the arc formula.
TEST(LocatorDistance, SameFirstSixCharactersIsOneKm) {
    EXPECT_EQ(qrb_between("JN45OL", "JN45OL12"), 1);
    const auto a = locatore_in_coordinate("JN45OL");
    EXPECT_EQ(calcola_qrb("JN45OL", a, "JN45OL12", a), 1);
}

TEST(LocatorDistance, InvalidLocatorGivesNoDistance) {
    EXPECT_FALSE(qrb_between("JN45OL", "JN45OY").has_value());
    EXPECT_FALSE(qrb_between("XX00", "JN45OL").has_value());
}

TEST(LocatorDistance, AntipodesDoNotFail) {
    // The cosine reaches -1: clamped, the distance is half the circumference.
    const LocatorPosition a{0.0, 0.0};
    const LocatorPosition b{kPiGreco, 0.0};
    EXPECT_EQ(calcola_qrb("AA00AA", a, "BB00AA", b), 20005);
}

} // namespace
} // namespace volpe
