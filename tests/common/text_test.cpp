#include "common/cp1252.h"
#include "common/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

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

// The text a box shows keeps the zero before a fraction, unlike a file field.
TEST(NumberText, SignificantDigitsWithLeadingZero) {
    const std::tuple<double, int, const char*> cases[] = {
        {0.9375, 15, "0.9375"}, {-0.5, 15, "-0.5"},  {0, 7, "0"},         {2.0 / 3.0, 7, "0.6666667"},
        {476, 15, "476"},       {1e20, 15, "1E+20"}, {12.345, 3, "12.3"},
    };
    for (const auto& [v, digits, text] : cases)
        EXPECT_EQ(num_digits(v, digits), text) << v;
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

// A short number is digits only, 1 to the width asked: a blank, a sign, a letter or one digit too many makes
// it no number (-1), never a smaller number read from its start.
TEST(NumeroCorto, DigitsOnlyUpToTheWidth) {
    struct Case {
        const char* testo;
        std::size_t max_cifre;
        int valore;
    };
    const Case cases[] = {
        {"599", 3, 599},        {"007", 3, 7},   {"0", 3, 0},
        {"12", 2, 12},          {"9", 2, 9},     {"", 3, -1},
        {"1234", 3, -1},        {"123", 2, -1},  {" 12", 3, -1},
        {"12 ", 3, -1},         {"+12", 3, -1},  {"-1", 3, -1},
        {"1a2", 3, -1},         {"\xB2", 3, -1}, {"999999999", 12, 999999999},
        {"1234567890", 12, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(short_number(c.testo, c.max_cifre), c.valore) << '"' << c.testo << '"' << c.max_cifre;
}

TEST(FixedColumns, FitPadCutMid) {
    EXPECT_EQ(fit("AB", 4), "AB  ");
    EXPECT_EQ(fit("ABCDEF", 4), "ABCD");
    EXPECT_EQ(fit("AB", 0), "");
    std::string line = "X;";
    append_fit(line, "ABCDEF", 4);
    append_fit(line, "AB", 3);
    EXPECT_EQ(line, "X;ABCDAB ");
    EXPECT_EQ(fit_right("7", 3), "  7");
    EXPECT_EQ(pad("ABCDEF", 4), "ABCDEF");
    EXPECT_EQ(mid("ABCDEF", 2, 3), "BCD");
    EXPECT_EQ(mid("ABCDEF", 5), "EF");
    EXPECT_EQ(mid("ABC", 9, 2), "");
    EXPECT_EQ(right("ABCDEF", 2), "EF");
    EXPECT_EQ(instr("[END; x", "END"), 2u);
    EXPECT_EQ(instr("abc", "z"), 0u);
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(without_blanks(" I 2 A\tB "), "I2A\tB");
    for (const char* t : {"", " ", "  a b  ", "a", " \ta\t ", "ab  "}) {
        EXPECT_EQ(trim_view(t), trim(t)) << '"' << t << '"';
        EXPECT_EQ(rtrim_view(t), rtrim(t)) << '"' << t << '"';
    }
    EXPECT_EQ(upper_ascii("jn45ol\xe8"), "JN45OL\xe8");
}

// Upper-casing touches the ASCII letters only: "\xe8" and "\xff" are letters of Windows-1252 that a
// locale-aware upper-casing would change, "`" and "{" sit next to 'a' and 'z'.
TEST(AsciiCase, OnlyAsciiLettersChange) {
    EXPECT_EQ(upper_ascii("az`{AZ\xe8\xff"), "AZ`{AZ\xe8\xff");
    EXPECT_EQ(lower_ascii("AZ@[az\xc8"), "az@[az\xc8");
    std::string buffer = "pwwlo=jn45\xe8";
    upper_ascii_in_place(buffer);
    EXPECT_EQ(buffer, "PWWLO=JN45\xe8");
}

// Letters and digits are ASCII only: an accented letter of Windows-1252, a blank or a "/" is neither.
TEST(AsciiClass, LettersAndDigits) {
    for (char c : std::string_view("azAZ"))
        EXPECT_TRUE(is_ascii_letter(c)) << c;
    for (char c : std::string_view("09"))
        EXPECT_TRUE(is_ascii_digit(c)) << c;
    for (char c : std::string_view("@[`{/ _\xe8\xc8\xff"))
        EXPECT_FALSE(is_ascii_letter(c)) << c;
    for (char c : std::string_view("/:aZ \xb9\xb2"))
        EXPECT_FALSE(is_ascii_digit(c)) << c;
    EXPECT_FALSE(is_ascii_letter('5'));
    EXPECT_FALSE(is_ascii_digit('A'));
}

// `contains_ci` finds an upper-case needle whatever the case of the text, and nothing else.
TEST(AsciiCase, ContieneMaiuscolo) {
    struct Case {
        std::string_view text;
        std::string_view needle;
        bool found;
    };
    const Case cases[] = {
        {"PWWLO=JN45OL", "PWWLO", true},
        {"pwwlo=jn45ol", "PWWLO", true},
        {"xPwWlO", "PWWLO", true},
        {"PWWL", "PWWLO", false},
        {"PWWLX PWWLO", "PWWLO", true},
        {"ppwwlo", "PWWLO", true},
        {"[end;", "[END", true},
        {"[EN", "[END", false},
        {"x;error;", "ERR", true},
        {"DELETET", "DELETED", false},
        {"anything", "", true},
        {"", "", true},
        {"\xe8RR", "ERR", false},
        {"ab", "AB", true},
        {"aB", "AB", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(contains_ci(c.text, c.needle), c.found) << c.text << " / " << c.needle;
        EXPECT_EQ(contains(upper_ascii(c.text), c.needle), c.found) << c.text << " / " << c.needle;
    }
    EXPECT_TRUE(contains("a;D", ";D"));
    EXPECT_FALSE(contains("a;d", ";D"));
}

TEST(AsciiCase, NameOrderWithoutRegardToCase) {
    struct Case {
        std::string_view a;
        std::string_view b;
        bool less;
    };
    const Case cases[] = {
        {"alfa", "Zeta", true},  {"Zeta", "alfa", false},    {"A_B", "AZB", true}, {"a", "ab", true},
        {"AB", "a", false},      {"A", "a", true},           {"a", "A", false},    {"a", "a", false},
        {"I1_X", "i1abc", true}, {"x.edi", "X_2.edi", true}, {"\xe8", "z", false}, {"", "a", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(less_ci(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST(AsciiCase, SortCiGivesTheOrderOfLessCi) {
    const std::vector<std::string> texts = {
        "Zeta", "alfa", "A_B", "AZB", "ab", "a", "AB", "A", "a", "I1_X", "i1abc", "\xe8", "", "I1ABC       ",
        "I1ABC/P     ", "i1ABC", "  9    X", " 10    X", "IK2", "ik2",
        // the first eight characters alike, the order decided after them
        "I1ABCDEFz", "i1abcdefY", "I1ABCDEF", "i1abcdef", "I1ABCDEF   10", "I1ABCDEF    9",
        // a NUL inside the first eight beside a shorter text
        std::string("ab\0", 3), std::string("ab\0c", 4), "ab\x01", "\xe8\xe8\xe8\xe8\xe8\xe8\xe8\xe8",
        "\xe8\xe8\xe8\xe8\xe8\xe8\xe8\xe8"
        "A",
        "\xe8\xe8\xe8\xe8\xe8\xe8\xe8\xe8"
        "a"};
    std::vector<std::string> expected = texts;
    std::stable_sort(expected.begin(), expected.end(), less_ci);
    std::vector<std::string> sorted = texts;
    sort_ci(sorted);
    EXPECT_EQ(sorted, expected);
    std::vector<std::string_view> views(texts.begin(), texts.end());
    sort_ci(views);
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), expected);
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
    // A path in the system's 8-bit encoding keeps its bytes, so a message names the folder as it is.
    EXPECT_EQ(utf8_to_cp1252("/campo/Contest \xe9t\xe9/a.pdf"), "/campo/Contest \xe9t\xe9/a.pdf");
    EXPECT_EQ(utf8_to_cp1252("\xe9"), "\xe9");
    EXPECT_EQ(utf8_to_cp1252("\xf0\x9f\x93\xbb x"), "? x");
    EXPECT_EQ(utf8_to_cp1252("\xe2\x82"), "\xe2\x82");
}

} // namespace
} // namespace volpe
