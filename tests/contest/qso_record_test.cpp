#include "contest/record_qso.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <tuple>

namespace volpe {
namespace {

struct RecordCase {
    const char* name;
    const char* record;
    const char* normalised;
};

class NormalisedRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(NormalisedRecord, IsRewrittenInCanonicalForm) {
    const auto out = normalizza_record_qso(GetParam().record);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, GetParam().normalised);
}

const RecordCase kRecordCases[] = {
    {"LowerCaseAndShortSerials", "100612;0800;qz1abc;1;59;5;59;12;mi;jn45ol;123;;;;",
     "100612;0800;QZ1ABC;1;59;005;59;012;MI;JN45OL;123;;;;"},
    {"BlankAndDigitSerialGetsOneZero", "100612;0800;QZ1ABC;1;59; 5;59;001;MI;JN45OL;123;;;;",
     "100612;0800;QZ1ABC;1;59;0 5;59;001;MI;JN45OL;123;;;;"},
    {"EmptySerialStaysEmpty", "100612;0800;QZ1ABC;1;59;;59;;MI;JN45OL;123;;;;",
     "100612;0800;QZ1ABC;1;59;;59;;MI;JN45OL;123;;;;"},
    {"SevenDigitSerialKeepsFirstFive", "100612;0800;QZ1ABC;1;59;1234567;59;001;MI;JN45OL;123;;;;",
     "100612;0800;QZ1ABC;1;59;12345;59;001;MI;JN45OL;123;;;;"},
    {"ModeKeepsLeadingBlank", "100612;0800;QZ1ABC; 1;59;001;59;001;MI;JN45OL;123;;;;",
     "100612;0800;QZ1ABC; 1;59;001;59;001;MI;JN45OL;123;;;;"},
    {"LongCallKeepsTwelve", "100612;0800;QZ1ABCDEFGHIJ;1;59;001;59;001;MI;JN45OL;123;;;;",
     "100612;0800;QZ1ABCDEFGHI;1;59;001;59;001;MI;JN45OL;123;;;;"},
    {"BlankExchangeBecomesEmpty", "100612;0800;QZ1ABC;1;59;001;59;001;      ;JN45OL;123;;;;",
     "100612;0800;QZ1ABC;1;59;001;59;001;;JN45OL;123;;;;"},
    {"ExchangeCutToSixThenTrimmed", "100612;0800;QZ1ABC;1;59;001;59;001; MI      X;JN45OL;123;;;;",
     "100612;0800;QZ1ABC;1;59;001;59;001;MI;JN45OL;123;;;;"},
    {"NineCharacterLocatorKeepsEight", "100612;0800;QZ1ABC;1;59;001;59;001;MI;jn45ol123;123;;;;",
     "100612;0800;QZ1ABC;1;59;001;59;001;MI;JN45OL12;123;;;;"},
    {"FieldsTrimmedPointsNotCut",
     " 100612 ; 0800 ; qz1abc ;1; 59 ;001; 59 ;001; mi ; jn45ol ;  123456789  ;;;;",
     "100612;0800;QZ1ABC;1;59;001;59;001;MI;JN45OL;123456789;;;;"},
    {"TailKeptAndUpperCased", "100612;0800;QZ1ABC;1;59;001;59;001;MI;JN45OL;123;n; x;;d",
     "100612;0800;QZ1ABC;1;59;001;59;001;MI;JN45OL;123;N; X;;D"},
    {"ThirteenSeparatorsKeepThirteen", "100612;0800;QZ1ABC;1;59;001;59;001;MI;JN45OL;123;; ;",
     "100612;0800;QZ1ABC;1;59;001;59;001;MI;JN45OL;123;; ;"},
};

INSTANTIATE_TEST_SUITE_P(Cases, NormalisedRecord, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QsoRecord, RecordWithFewerThanElevenSeparatorsCannotBeSplit) {
    EXPECT_FALSE(normalizza_record_qso("100612;0800;QZ1ABC;1;59;001;59;001;MI;JN45OL 123").has_value());
    EXPECT_FALSE(dividi_record_qso("100612;0800;QZ1ABC").has_value());
    EXPECT_FALSE(campi_record_qso("").has_value());
}

TEST(QsoRecord, FieldsAndTailOfACompleteRecord) {
    const auto campi = campi_record_qso("a;b;c;d;e;f;g;h;i;j;k;l;m;n;D");
    ASSERT_TRUE(campi.has_value());
    EXPECT_EQ(campi->campo[0], "a");
    EXPECT_EQ(campi->campo[10], "k");
    EXPECT_EQ(campi->coda, ";l;m;n;D");
    // Empty fields, and a record with exactly eleven separators: its tail is the last ";" alone.
    const auto vuoti = campi_record_qso(";;;;;;;;;;k;");
    ASSERT_TRUE(vuoti.has_value());
    EXPECT_EQ(vuoti->campo[0], "");
    EXPECT_EQ(vuoti->campo[10], "k");
    EXPECT_EQ(vuoti->coda, ";");
    EXPECT_FALSE(campi_record_qso(";;;;;;;;;;k").has_value());
}

TEST(QsoRecord, CurrentRecordFieldsHaveTheirFixedWidths) {
    const auto r = dividi_record_qso("100612;0800;QZ1ABC;1;59;001;599;012;MI;JN45OL;476  ;;;;D");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->qso_data, "100612  ");
    EXPECT_EQ(r->qso_ora, "0800    ");
    EXPECT_EQ(r->qso_call, "QZ1ABC      ");
    EXPECT_EQ(r->qso_modo, "1  ");
    EXPECT_EQ(r->qso_rst_inviato, "59 ");
    EXPECT_EQ(r->qso_num_inviato, "001  ");
    EXPECT_EQ(r->qso_rst_ricevuto, "599");
    EXPECT_EQ(r->qso_num_ricevuto, "012  ");
    EXPECT_EQ(r->qso_scambio, "MI    ");
    EXPECT_EQ(r->qso_locatore, "JN45OL  ");
    EXPECT_EQ(r->qso_punti, "476");
    EXPECT_EQ(r->coda, ";;;;D");
    EXPECT_EQ(r->qso_call_trim(), "QZ1ABC");
    EXPECT_EQ(r->qso_locatore_trim(), "JN45OL");
}

// The call field gains nine blanks before the cut to 12: a short call stays short of the column.
TEST(QsoRecord, CallFieldIsPaddedByNineAndCutToTwelve) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "         "},
        {"AB", "AB         "},
        {"ABC", "ABC         "},
        {"QZ1ABC/P", "QZ1ABC/P    "},
        {"QZ1ABCDEFGHIJ", "QZ1ABCDEFGHI"},
        {" Q1", " Q1         "},
    };
    for (const auto& [campo, atteso] : cases)
        EXPECT_EQ(campo_call_qso(campo), atteso) << '"' << campo << '"';
}

// The worked call of a record, or of a pool line that starts with one, is its third field with its blanks;
// a line with fewer than three separators has none.
TEST(QsoRecord, CallIsTheThirdField) {
    const std::pair<const char*, std::optional<std::string_view>> cases[] = {
        {"260614;1200;IK2ABC ;CW;599", "IK2ABC "}, {"260614;1200;;", ""}, {";;I1XYZ;", "I1XYZ"},
        {"260614;1200;IK2ABC", std::nullopt},      {"", std::nullopt},
    };
    for (const auto& [riga, call] : cases)
        EXPECT_EQ(call_del_record(riga), call) << riga;
}

// The pools are keyed by the worked call cut to its 12 columns and without the blanks that end it: a call
// read past its column, or a blank kept, would key a QSO apart from its partner's records.
TEST(QsoRecord, WorkedCallKeyIsCutToItsColumnWithoutTrailingBlanks) {
    const std::pair<const char*, std::string_view> cases[] = {
        {"260614;1200;IK2ABC  ;CW;", "IK2ABC"},
        {"260614;1200;QZ1ABCDEFGHIJ;CW;", "QZ1ABCDEFGHI"},
        {"260614;1200;QZ1ABCDEFG  X;CW;", "QZ1ABCDEFG"},
        {"260614;1200; Q1;CW;", " Q1"},
        {"260614;1200;;CW;", ""},
    };
    for (const auto& [record, call] : cases) {
        const std::string riga = std::string(record) + "59;001;59;001;MI;JN45OL;1;;;;";
        const auto campi = campi_record_vista(riga);
        ASSERT_TRUE(campi) << record;
        EXPECT_EQ(campi->call_lavorato(), call) << record;
    }
}

// The fields are split eight characters at a time: for records of every length, with their ";" at every
// place, each field is the text between two ";" and the tail the text from the eleventh on.
TEST(QsoRecord, TheFieldsAreTheTextsBetweenTheSeparators) {
    for (std::size_t lunghezza = 0; lunghezza <= 40; ++lunghezza)
        for (std::size_t passo = 1; passo <= 5; ++passo) {
            std::string r(lunghezza, 'x');
            for (std::size_t i = passo - 1; i < lunghezza; i += passo)
                r[i] = ';';
            std::vector<std::string_view> attesi;
            std::size_t da = 0;
            for (std::size_t i = 0; i < r.size() && attesi.size() < 11; ++i)
                if (r[i] == ';') {
                    attesi.push_back(std::string_view(r).substr(da, i - da));
                    da = i + 1;
                }
            const auto campi = campi_record_vista(r);
            ASSERT_EQ(campi.has_value(), attesi.size() == 11) << r;
            if (!campi)
                continue;
            for (std::size_t k = 0; k < 11; ++k)
                EXPECT_EQ(campi->campo[k], attesi[k]) << r << " " << k;
            EXPECT_EQ(campi->coda, std::string_view(r).substr(da - 1)) << r;
        }
}

// A field starts just after the separator before it; a record with fewer separators has no such field.
TEST(QsoRecord, WhereAFieldStarts) {
    const std::tuple<const char*, int, std::optional<std::size_t>> cases[] = {
        {"260614;1200;IK2ABC;CW;599;001;599;007;MI", 1, 0},
        {"260614;1200;IK2ABC;CW;599;001;599;007;MI", 3, 12},
        {"260614;1200;IK2ABC;CW;599;001;599;007;MI", 8, 34},
        {"260614;1200;IK2ABC;CW;599;001;599;007", 9, std::nullopt},
        {"a;b;c;d;e;f;g;", 8, 14},
        {"", 2, std::nullopt},
    };
    for (const auto& [record, n, inizio] : cases)
        EXPECT_EQ(inizio_campo_record(record, n), inizio) << record << " field " << n;
}

// The time of a QSO: two fields of one or two digits (blanks around them ignored), hours 0-23 and minutes
// 0-59; anything else is no time of day.
TEST(QsoRecord, TimeOfDayInMinutes) {
    const std::pair<const char*, int> cases[] = {
        {"1200", 720}, {"0000", 0}, {"2359", 1439}, {"2400", -1}, {"1260", -1},
        {"12a5", -1},  {"", -1},    {" 905", 545},  {"9 5", 545}, {"+105", -1},
    };
    for (const auto& [ora, minuti] : cases)
        EXPECT_EQ(minuti_ora_qso(ora), minuti) << '"' << ora << '"';
}

TEST(QsoRecord, DuplicateMarkIsTheLastTwoCharacters) {
    EXPECT_TRUE(record_marcato_doppio("100612;0800;QZ1ABC;1;59;001;59;001;MI;JN45OL;123;;;;D"));
    EXPECT_FALSE(record_marcato_doppio("100612;0800;QZ1ABC;1;59;001;59;001;MI;JN45OL;123;;;;D "));
    EXPECT_FALSE(record_marcato_doppio("100612;0800;QZ1ABC;1;59;001;59;001;MI;JN45OL;123;;;;"));
}

TEST(QsoRecord, SerialFillCountsEveryCharacter) {
    EXPECT_EQ(riempi_progressivo("5"), "005");
    EXPECT_EQ(riempi_progressivo("12"), "012");
    EXPECT_EQ(riempi_progressivo(" 5"), "0 5");
    EXPECT_EQ(riempi_progressivo(""), "");
    EXPECT_EQ(riempi_progressivo("123"), "123");
}

} // namespace
} // namespace volpe
