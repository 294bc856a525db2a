/*
 * Tests ProvinceTable. The table stays empty until elenco_province_click fills rows 1 to kRows
 * with two-letter province codes and name rows in a fixed order, leaving row 0 empty. code and
 * name_row read one row. find returns the row whose code equals the given text exactly, or 0 when
 * none does. Running the fill a second time leaves the same table.
 */
#include "common/province_table.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace volpe {
namespace {

TEST(ProvinceTable, EmptyBeforeTheFirstCall) {
    ProvinceTable t;
    // Rows run from 0 to kRows inclusive, so code accepts both row 0 and row kRows.
    for (int row = 0; row <= ProvinceTable::kRows; ++row)
        EXPECT_EQ(t.code(row), "") << row;
    EXPECT_EQ(t.find("MI"), 0);
}

TEST(ProvinceTable, HundredTenRowsInTheirFixedOrder) {
    ProvinceTable t;
    t.elenco_province_click();
    EXPECT_EQ(t.code(0), "");
    // Sample rows spread across the range, with row 97 holding the empty code.
    const std::pair<int, const char*> rows[] = {{1, "AG"},  {10, "BT"},  {30, "KR"},  {44, "SP"}, {45, "AQ"},
                                                {59, "MB"}, {86, "SA"},  {87, "VS"},  {96, "TO"}, {97, ""},
                                                {98, "TP"}, {105, "VB"}, {109, "VI"}, {110, "VT"}};
    for (const auto& [row, code] : rows)
        EXPECT_EQ(t.code(row), code) << row;

    std::set<std::string> codes;
    // Row 97 is skipped because its code is empty. The other 109 rows must each hold two
    // characters, and a set of 109 distinct entries shows that no code repeats.
    for (int row = 1; row <= ProvinceTable::kRows; ++row) {
        if (row == 97)
            continue;
        EXPECT_EQ(t.code(row).size(), 2u) << row;
        codes.insert(t.code(row));
    }
    EXPECT_EQ(codes.size(), 109u) << "a code appears twice";
}

TEST(ProvinceTable, EveryRowHoldsItsCodeInTheFixedOrder) {
    // Rows 1 to 110, ten to a line; row 97 (Ogliastra) holds the empty code.
    const std::array<const char*, ProvinceTable::kRows> codici{
        "AG", "AL", "AN", "AO", "AR", "AP", "AT", "AV", "BA", "BT", // 1-10
        "BL", "BN", "BG", "BI", "BO", "BZ", "BS", "BR", "CA", "CL", // 11-20
        "CB", "CI", "CE", "CT", "CZ", "CH", "CO", "CS", "CR", "KR", // 21-30
        "CN", "EN", "FM", "FE", "FI", "FG", "FC", "FR", "GE", "GO", // 31-40
        "GR", "IM", "IS", "SP", "AQ", "LT", "LE", "LC", "LI", "LO", // 41-50
        "LU", "MC", "MN", "MS", "MT", "ME", "MI", "MO", "MB", "NA", // 51-60
        "NO", "NU", "OT", "OR", "PD", "PA", "PR", "PV", "PG", "PU", // 61-70
        "PE", "PC", "PI", "PT", "PN", "PZ", "PO", "RG", "RA", "RC", // 71-80
        "RE", "RI", "RN", "RM", "RO", "SA", "VS", "SS", "SV", "SI", // 81-90
        "SR", "SO", "TA", "TE", "TR", "TO", "",   "TP", "TN", "TV", // 91-100
        "TS", "UD", "VA", "VE", "VB", "VC", "VR", "VV", "VI", "VT", // 101-110
    };
    ProvinceTable t;
    t.elenco_province_click();
    for (int row = 1; row <= ProvinceTable::kRows; ++row)
        EXPECT_EQ(t.code(row), codici[static_cast<std::size_t>(row - 1)]) << "row " << row;
}

TEST(ProvinceTable, LookupsCompareExactText) {
    ProvinceTable t;
    t.elenco_province_click();
    EXPECT_EQ(t.find("OG"), 0) << "Ogliastra has no code";
    // Because row 97's code is empty, find on empty text returns 97 rather than 0.
    EXPECT_EQ(t.find(""), 97) << "the empty exchange matches Ogliastra's empty code";
    EXPECT_EQ(t.find("MI"), 57);
    // Matching is case-sensitive and does not trim blanks, so "mi" and "MI " both give 0.
    EXPECT_EQ(t.find("mi"), 0);
    EXPECT_EQ(t.find("MI "), 0);
}

TEST(ProvinceTable, NameRowsHoldCodeTwoBlanksAndName) {
    ProvinceTable t;
    t.elenco_province_click();
    // Each name row is 25 characters: the code, two blanks and the name padded with blanks to 21.
    // Monza e della Brianza fills the 21 characters, so it gets no padding.
    EXPECT_EQ(t.name_row(57), "MI  Milano               ");
    EXPECT_EQ(t.name_row(37), "FC  Forl\xEC-Cesena         ");
    EXPECT_EQ(t.name_row(59), "MB  Monza e della Brianza");
}

TEST(ProvinceTable, ASecondCallLeavesTheTableAsTheFirst) {
    ProvinceTable once;
    once.elenco_province_click();
    ProvinceTable twice;
    twice.elenco_province_click();
    twice.elenco_province_click();
    // Comparing codes and name rows on every row, row 0 included, shows the second fill replaces
    // the first rather than adding to it.
    for (int row = 0; row <= ProvinceTable::kRows; ++row) {
        EXPECT_EQ(once.code(row), twice.code(row));
        EXPECT_EQ(once.name_row(row), twice.name_row(row));
    }
}

} // namespace
} // namespace volpe
