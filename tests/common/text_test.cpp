#include "common/cp1252.h"
#include "common/text.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

TEST(NumberText, LeadingBlankAndNoLeadingZero) {
    const std::pair<double, const char*> cases[] = {
        {476, " 476"},
        {-3, "-3"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {0, " 0"},
        {1.25, " 1.25"},
        {123456789012345.0, " 123456789012345"},
        {1e16, " 1E+16"},
        {0.1 + 0.2, " .3"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(num_text(v), text) << v;
    EXPECT_EQ(num_plain(476), "476");
    EXPECT_EQ(num_text_single(2.0f / 3.0f), " .6666667");
}

TEST(Val, NumericPrefix) {
    const std::pair<const char*, double> cases[] = {
        {"123", 123},
        {"  42abc", 42},
        {"abc", 0},
        {"", 0},
        {"-7", -7},
        {"1 2 3", 123},
        {"3.5.1", 3.5},
        {"1E3", 1000},
        {"12E", 12},
        {"+8", 8},
        {".5", 0.5},
        // Whole numbers, and texts that only start like one.
        {"007", 7},
        {" 12\t3 ", 123},
        {"476  ;;;D", 476},
        {"12d", 12},
        {"2D2", 200},
        {"4-5", 4},
        {"12 .5", 12.5},
        {"0000000000000000001", 1},
        {"1234567890123456789", 1234567890123456789.0},
    };
    for (const auto& [s, v] : cases)
        EXPECT_DOUBLE_EQ(val(s), v) << s;
}

TEST(FixedColumns, FitPadCutMid) {
    EXPECT_EQ(fit("AB", 4), "AB  ");
    EXPECT_EQ(fit("ABCDEF", 4), "ABCD");
    EXPECT_EQ(fit_right("7", 3), "  7");
    EXPECT_EQ(pad("ABCDEF", 4), "ABCDEF");
    EXPECT_EQ(mid("ABCDEF", 2, 3), "BCD");
    EXPECT_EQ(mid("ABCDEF", 5), "EF");
    EXPECT_EQ(mid("ABC", 9, 2), "");
    EXPECT_EQ(right("ABCDEF", 2), "EF");
    EXPECT_EQ(instr("[END; x", "END"), 2u);
    EXPECT_EQ(instr("abc", "z"), 0u);
    EXPECT_EQ(trim("  a b  "), "a b");
    for (const char* t : {"", " ", "  a b  ", "a", " \ta\t ", "ab  "}) {
        EXPECT_EQ(trim_view(t), trim(t)) << '"' << t << '"';
        EXPECT_EQ(rtrim_view(t), rtrim(t)) << '"' << t << '"';
    }
    EXPECT_EQ(upper_ascii("jn45ol\xe8"), "JN45OL\xe8");
}

TEST(FixedColumns, PrintZones) {
    PrintLine line;
    line.add("ABC").next_zone().add("D").next_zone().add_number(5);
    EXPECT_EQ(line.text(), "ABC           D              5 ");
    PrintLine empty;
    empty.next_zone().add("X");
    EXPECT_EQ(empty.text(), std::string(14, ' ') + "X");
}

TEST(Cp1252, RoundTripsAndMapsTheHighBlock) {
    EXPECT_EQ(cp1252_to_utf8("caff\xe8"), "caff\xc3\xa8");
    EXPECT_EQ(cp1252_to_utf8("\x80"), "\xe2\x82\xac");
    EXPECT_EQ(utf8_to_cp1252("caff\xc3\xa8 \xe2\x82\xac"), "caff\xe8 \x80");
}

} // namespace
} // namespace volpe
