#include "common/province_table.h"

#include <gtest/gtest.h>

#include <set>

namespace volpe {
namespace {

TEST(ProvinceTable, EmptyBeforeTheFirstCall) {
    ProvinceTable t;
    for (int row = 0; row <= ProvinceTable::kRighe; ++row)
        EXPECT_EQ(t.sigla(row), "") << row;
    EXPECT_EQ(t.trova("MI"), 0);
}

TEST(ProvinceTable, HundredTenRowsInTheirFixedOrder) {
    ProvinceTable t;
    t.elenco_province_click();
    EXPECT_EQ(t.sigla(0), "");
    const std::pair<int, const char*> rows[] = {{1, "AG"},  {10, "BT"}, {30, "KR"},  {44, "SP"},  {45, "AQ"},
                                                {59, "MB"}, {86, "SA"}, {87, "VS"},  {96, "TO"},  {97, ""},
                                                {98, "TP"}, {105, "VB"}, {109, "VI"}, {110, "VT"}};
    for (const auto& [row, code] : rows)
        EXPECT_EQ(t.sigla(row), code) << row;

    std::set<std::string> codes;
    for (int row = 1; row <= ProvinceTable::kRighe; ++row) {
        if (row == 97)
            continue;
        EXPECT_EQ(t.sigla(row).size(), 2u) << row;
        codes.insert(t.sigla(row));
    }
    EXPECT_EQ(codes.size(), 109u) << "a code appears twice";
}

TEST(ProvinceTable, LookupsCompareExactText) {
    ProvinceTable t;
    t.elenco_province_click();
    EXPECT_EQ(t.trova("OG"), 0) << "Ogliastra has no code";
    EXPECT_EQ(t.trova(""), 97) << "the empty exchange matches Ogliastra's empty code";
    EXPECT_EQ(t.trova("MI"), 57);
    EXPECT_EQ(t.trova("mi"), 0);
    EXPECT_EQ(t.trova("MI "), 0);
}

TEST(ProvinceTable, NameRowsHoldCodeTwoBlanksAndName) {
    ProvinceTable t;
    t.elenco_province_click();
    EXPECT_EQ(t.riga_nome(57), "MI  Milano               ");
    EXPECT_EQ(t.riga_nome(37), "FC  Forl\xEC-Cesena         ");
    EXPECT_EQ(t.riga_nome(59), "MB  Monza e della Brianza");
}

TEST(ProvinceTable, ASecondCallLeavesTheTableAsTheFirst) {
    ProvinceTable once;
    once.elenco_province_click();
    ProvinceTable twice;
    twice.elenco_province_click();
    twice.elenco_province_click();
    for (int row = 0; row <= ProvinceTable::kRighe; ++row) {
        EXPECT_EQ(once.sigla(row), twice.sigla(row));
        EXPECT_EQ(once.riga_nome(row), twice.riga_nome(row));
    }
}

} // namespace
} // namespace volpe
