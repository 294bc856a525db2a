// Column layouts of the registration stores: every writer puts each field at its column and every reader
// takes it back from there.

#include "contest/store_formats.h"

#include "common/text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace volpe {
namespace {

const std::string kCall = "IQ2XX       ";
const std::string kRecord = "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;;";

TEST(StoreFormats, QsoStoresPutTitolareAndLocatorAtTheirColumns) {
    EXPECT_EQ(tracciato_slx("IQ2XX", kRecord), kCall + ";" + kRecord);
    EXPECT_EQ(tracciato_somma_qso(kRecord, "JN45OL", "IQ2XX"), kRecord + "JN45OL" + kCall);
    EXPECT_EQ(tracciato_somma_qso_tutti(kRecord, "2A", "JN45OL", "IQ2XX"), kRecord + "2AJN45OL" + kCall);
    EXPECT_EQ(tracciato_qso_doppio("IQ2XX", kRecord), kCall + kRecord);
}

// Each field is taken back through its named column (or, in the pools, counted from the line's end) from
// where its writer laid it.
TEST(StoreFormats, ColumnsTakeBackWhatTheWritersWrote) {
    const std::string slx = tracciato_slx("IQ2XX/P", kRecord);
    EXPECT_EQ(campo(slx, colonne_slx::kCall), "IQ2XX/P     ");
    EXPECT_EQ(campo(slx, colonne_slx::kRecord), kRecord);

    const std::string somma = tracciato_somma_qso(kRecord, "JN45OL", "IQ2XX");
    EXPECT_EQ(record_di_pool(somma, kCodaSommaQso), kRecord);
    EXPECT_EQ(call_di_pool(somma), kCall);

    const std::string tutti = tracciato_somma_qso_tutti(kRecord, "2A", "JN45OL", "IQ2XX");
    EXPECT_EQ(record_di_pool(tutti, kCodaSommaQsoTutti), kRecord);
    EXPECT_EQ(categoria_di_pool_tutti(tutti), "2A");
    EXPECT_EQ(call_di_pool(tutti), kCall);

    const std::string doppio = tracciato_qso_doppio("IQ2XX", kRecord);
    EXPECT_EQ(campo(doppio, colonne_qso_doppio::kCall), kCall);
    EXPECT_EQ(campo(doppio, colonne_qso_doppio::kRecord), kRecord);

    const QsoLibreria qso{"IK2AAA", "JN45AB", 476, "MI"};
    const std::string lib = *tracciato_lib_banda("IQ2XX", qso);
    EXPECT_EQ(campo(lib, colonne_lib_banda::kCall), kCall);
    EXPECT_EQ(campo(lib, colonne_lib_banda::kCallLavorato), "IK2AAA      ");
    EXPECT_EQ(campo(lib, colonne_lib_banda::kLocatore), "JN45AB");
    EXPECT_EQ(campo(lib, colonne_lib_banda::kPunti), " 476 ");
    EXPECT_EQ(km_di_lib_banda(lib), 476);
    EXPECT_EQ(campo(lib, colonne_lib_banda::kScambio), "MI");

    const std::string tot = *tracciato_libreria_totale("IQ2XX", "1A", qso);
    EXPECT_EQ(campo(tot, colonne_libreria_totale::kCallLavorato), "IK2AAA      ");
    EXPECT_EQ(campo(tot, colonne_libreria_totale::kLocatore), "JN45AB");
    EXPECT_EQ(campo(tot, colonne_libreria_totale::kCategoria), "1A");
    EXPECT_EQ(campo(tot, colonne_libreria_totale::kPunti), " 476 ");
    EXPECT_EQ(campo(tot, colonne_libreria_totale::kScambio), "MI");

    const std::string stazione = tracciato_partecipante("IQ2XX", "JN45OL", "1A", "144M", " MI ");
    EXPECT_EQ(campo(stazione, colonne_partecipante::kCall), kCall);
    EXPECT_EQ(campo(stazione, colonne_partecipante::kLocatore), "JN45OL");
    EXPECT_EQ(campo(stazione, colonne_partecipante::kCategoria), "1A");
    EXPECT_EQ(campo(stazione, colonne_partecipante::kBanda), "144M");
    EXPECT_EQ(campo(stazione, colonne_partecipante::kProvincia), "MI");
}

// The pool fields counted from the end: the titolare is the last 12 characters and the contest pool's
// category the first two of the last 20, both taken from the whole line when it is shorter; a duplicate is
// the record ending in ";D" just before the 18-character tail.
TEST(StoreFormats, PoolFieldsCountedFromTheEnd) {
    const std::string record_doppio = "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;;D";
    EXPECT_TRUE(doppio_di_pool(tracciato_somma_qso(record_doppio, "JN45OL", "IQ2XX")));
    EXPECT_FALSE(doppio_di_pool(tracciato_somma_qso(kRecord, "JN45OL", "IQ2XX")));
    // ";D" elsewhere in the line is no mark, nor a line too short to hold a record before its tail.
    EXPECT_FALSE(doppio_di_pool(";D" + tracciato_somma_qso(kRecord, "JN45OL", "IQ2XX")));
    EXPECT_FALSE(doppio_di_pool("D" + std::string("JN45OL") + kCall));
    EXPECT_TRUE(doppio_di_pool(";D" + std::string("JN45OL") + kCall));

    EXPECT_EQ(call_di_pool("IQ2XX"), "IQ2XX");
    EXPECT_EQ(call_di_pool(""), "");
    EXPECT_EQ(categoria_di_pool_tutti("1AJN45OL"), "1A");
    EXPECT_EQ(categoria_di_pool_tutti("x"), "x");
}

// est-tutti_log.qso: the record from column 14, its first 60 characters less the last two; nothing for a line
// of fewer than 15 characters.
TEST(StoreFormats, RecordOfTheForeignLogsLine) {
    const std::string record(70, 'r');
    EXPECT_EQ(record_est_tutti(tracciato_slx("OE3XYZ", record)), std::string(58, 'r'));
    EXPECT_EQ(record_est_tutti(tracciato_slx("OE3XYZ", kRecord)), kRecord.substr(0, kRecord.size() - 2));
    EXPECT_EQ(record_est_tutti(tracciato_slx("OE3XYZ", "ab")), "");
    EXPECT_EQ(record_est_tutti(tracciato_slx("OE3XYZ", "a")), "");
    EXPECT_EQ(record_est_tutti(tracciato_slx("OE3XYZ", "")), "");
}

TEST(StoreFormats, LibraryColumnsAreFixed) {
    // A 7-character worked call is followed by 5 blanks, so the locator always starts at column 25.
    const auto lib = *tracciato_lib_banda("IQ2XX", QsoLibreria{"IK2AAAA", "JN45AB", 0, "MI"});
    EXPECT_EQ(lib, "IQ2XX       IK2AAAA     JN45AB 0   MI");
    EXPECT_EQ(lib.substr(24, 6), "JN45AB");
    const auto tot = *tracciato_libreria_totale("IQ2XX", "2A", QsoLibreria{"OE3XYZ", "JN88DE", 123, "  "});
    EXPECT_EQ(tot, "IQ2XX       OE3XYZ      JN88DE 2A  123   ");
    EXPECT_EQ(tracciato_partecipante("IQ2XX/P", "JN45OL", "2A", "144M", "MI"),
              "IQ2XX/P     JN45OL 2A 144M MI");
}

// The other readers take the fields through the same columns: the record's worked call opens at column 13,
// the pool record is the line less its tail.
TEST(StoreFormats, ColumnsOfTheOtherReaders) {
    EXPECT_EQ(campo(kRecord, colonne_record::kCallLavorato.prime(6)), "IK2AAA");
    EXPECT_EQ(campo(kRecord, colonne_record::kDaOra.prime(4)), "0800");
    const std::string slx = tracciato_slx("IQ2XX", kRecord);
    EXPECT_EQ(campo(slx, colonne_slx::kRecord.dentro(colonne_record::kCallLavorato).prime(6)), "IK2AAA");
    EXPECT_EQ(record_di_pool(tracciato_somma_qso(kRecord, "JN45OL", "IQ2XX"), kCodaSommaQso), kRecord);
    EXPECT_EQ(record_di_pool(tracciato_somma_qso_tutti(kRecord, "2A", "JN45OL", "IQ2XX"), kCodaSommaQsoTutti),
              kRecord);
    EXPECT_EQ(record_di_pool("JN45OL" + kCall, kCodaSommaQso), "");
    const auto tot = *tracciato_libreria_totale("IQ2XX", "2A", QsoLibreria{"OE3XYZ", "JN88DE", 123, "MI"});
    EXPECT_EQ(campo(tot, colonne_libreria_totale::kCategoria), "2A");
    EXPECT_EQ(campo(tot, colonne_libreria_totale::kScambio), "MI");
    const std::string p = tracciato_partecipante("IQ2XX/P", "JN45OL", "2A", "144M", "MI");
    EXPECT_EQ(campo(p, colonne_partecipante::kBanda), "144M");
    EXPECT_EQ(campo(p, colonne_partecipante::kProvincia), "MI");
}

struct PuntiCase {
    const char* testo;
    std::optional<std::string> campo;
    friend void PrintTo(const PuntiCase& c, std::ostream* os) { *os << '"' << c.testo << '"'; }
};

class PointsField : public ::testing::TestWithParam<PuntiCase> {};

TEST_P(PointsField, IsTheNumberWithItsBlankCutToFive) {
    const auto& c = GetParam();
    const auto v = valore_punti(c.testo);
    ASSERT_EQ(v.has_value(), c.campo.has_value()) << c.testo;
    if (v) {
        const auto line = tracciato_lib_banda("IQ2XX", QsoLibreria{"IK2AAA", "JN45AB", *v, "MI"});
        ASSERT_TRUE(line) << c.testo;
        EXPECT_EQ(campo(*line, colonne_lib_banda::kPunti), *c.campo) << c.testo;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PointsField,
                         ::testing::Values(PuntiCase{"123", " 123 "}, PuntiCase{"0", " 0   "},
                                           PuntiCase{"", " 0   "}, PuntiCase{"  ", " 0   "},
                                           PuntiCase{"12345", " 1234"}, PuntiCase{"7", " 7   "},
                                           PuntiCase{"-3", "-3   "}, PuntiCase{"abc", std::nullopt},
                                           PuntiCase{"12a", std::nullopt}));

TEST(StoreFormats, LengthTestsOfTheLibraries) {
    // Without a locator a row reaches the category library only when its points have five digits or more.
    EXPECT_FALSE(tracciato_lib_banda("IQ2XX", QsoLibreria{"IK2AAA", "", 476, "MI"}));
    EXPECT_EQ(tracciato_lib_banda("IQ2XX", QsoLibreria{"IK2AAA", "", 12345, "MI"}),
              "IQ2XX       IK2AAA       1234MI");
    // The total library needs a locator of six characters.
    EXPECT_FALSE(tracciato_libreria_totale("IQ2XX", "1A", QsoLibreria{"IK2AAA", "JN45A", 12345, "MI"}));
    EXPECT_TRUE(tracciato_libreria_totale("IQ2XX", "1A", QsoLibreria{"IK2AAA", "JN45AB", 0, "MI"}));
    // An empty row of the QSO table never reaches a library.
    EXPECT_FALSE(tracciato_lib_banda("IQ2XX", QsoLibreria{}));
    EXPECT_FALSE(tracciato_libreria_totale("IQ2XX", "1A", QsoLibreria{}));
}

// The words that keep a record out of the pools are found eight characters at a time: wherever they stand,
// in either case, next to bytes of every kind, the answer is the word search's.
TEST(StoreFormats, ThePoolsFilterFindsTheWordsWhereverTheyStand) {
    const std::string parole[] = {"ERR",    "err",    "eRr", "DELETET", "deletet",
                                  "DELETE", "ELETET", "ER",  "EE",      "RR"};
    const std::string sfondi[] = {"240706;1403;IQ3GZE;", std::string(40, 'E'), std::string(17, '\xC5'),
                                  std::string(23, ';')};
    for (const std::string& sfondo : sfondi)
        for (const std::string& parola : parole)
            for (std::size_t da = 0; da <= sfondo.size(); ++da) {
                const std::string r = sfondo.substr(0, da) + parola + sfondo.substr(da);
                const bool atteso = !contains_ci(r, "ERR") && !contains_ci(r, "DELETET");
                EXPECT_EQ(record_per_pool(r), atteso) << r;
            }
}

struct FiltroCase {
    std::string record;
    bool nei_giorni;
    bool pool;
    bool doppio;
    friend void PrintTo(const FiltroCase& c, std::ostream* os) { *os << c.record; }
};

class PoolFilter : public ::testing::TestWithParam<FiltroCase> {};

TEST_P(PoolFilter, DecidesWhichStoreTakesTheRecord) {
    const auto& c = GetParam();
    EXPECT_EQ(record_nei_giorni_contest(c.record, "200726", "200727"), c.nei_giorni) << c.record;
    EXPECT_EQ(record_per_pool(c.record), c.pool) << c.record;
    EXPECT_EQ(record_doppio_dichiarato(c.record), c.doppio) << c.record;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PoolFilter,
    ::testing::Values(FiltroCase{"200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;;", true, true, false},
                      FiltroCase{"200727;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;;", true, true, false},
                      FiltroCase{"200728;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;;", false, true, false},
                      FiltroCase{"200726;0800;ERROR;1;59;001;59;001;MI;JN45AB;12;;;;", true, false, false},
                      FiltroCase{"200726;0800;IK2ERR;1;59;001;59;001;MI;JN45AB;12;;;;", true, false, false},
                      FiltroCase{"200726;0800;ik2err;1;59;001;59;001;MI;JN45AB;12;;;;", true, false, false},
                      FiltroCase{"200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;;D", true, true, true},
                      FiltroCase{"200726;0800;DELETET;1;59;001;59;001;MI;JN45AB;12;;;;D", true, false, true},
                      FiltroCase{"200726;0800;ERROR;1;59;001;59;001;MI;JN45AB;12;;;;D", true, false, false},
                      // ";D" counts only in the last five characters.
                      FiltroCase{"200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;D;", true, true, true},
                      FiltroCase{"200726;0800;IK2AAA;;D;001;59;001;MI;JN45AB;12;;;;", true, true, false},
                      // The words are found in any case, also where a longer run of the same letters holds
                      // them, and not when the record ends half-way through one.
                      FiltroCase{"200726;0800;DeLeTeT;1;59;001;59;001;MI;JN45AB;12;;;;D", true, false, true},
                      FiltroCase{"200726;0800;IK2EeRR;1;59;001;59;001;MI;JN45AB;12;;;;D", true, false, false},
                      FiltroCase{"200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;;eR", true, true, false},
                      FiltroCase{"200726;0800;DELETE;1;59;001;59;001;MI;JN45AB;12;;;;", true, true, false}));

TEST(StoreFormats, PathsOfACategory) {
    const ContestPaths paths("/prog");
    const StorePaths sp = store_paths(paths, "2A");
    EXPECT_EQ(sp.slx, std::filesystem::path("/prog/Field_day/2A/2Asomma_qso.slx"));
    EXPECT_EQ(sp.somma_qso, std::filesystem::path("/prog/Field_day/2A/2AIta_somma_qso.qso"));
    EXPECT_EQ(sp.somma_qso_tutti, std::filesystem::path("/prog/Field_day/Ita_somma_qso.qso"));
    EXPECT_EQ(sp.qso_doppi, std::filesystem::path("/prog/Field_day/Ita_qsodoppi.qso"));
    EXPECT_EQ(sp.lib_banda, std::filesystem::path("/prog/Field_day/2A/2AIta_Lib_banda.qso"));
    EXPECT_EQ(sp.libreria_totale, std::filesystem::path("/prog/Field_day/Ita_Libreria_totale.tot"));
    EXPECT_EQ(sp.libreria_ita_est, std::filesystem::path("/prog/Field_day/libreria_ita_est.tot"));
    EXPECT_EQ(sp.partecipanti_ita, std::filesystem::path("/prog/Field_day/Ita_partecipanti.ita"));
    EXPECT_EQ(sp.partecipanti_tot, std::filesystem::path("/prog/Field_day/partecipanti.tot"));
}

// Plain digits, the usual points text, are read as the general number reading reads them.
TEST(PointsField, PlainDigitsReadAsTheNumberReading) {
    const char* texts[] = {"0",
                           "7",
                           " 123 ",
                           "007",
                           "99999",
                           "  12",
                           "1234567",
                           "999999999999999",
                           "1000000000000001",
                           "12345678901234567890"};
    for (const char* t : texts) {
        const auto v = valore_punti(t);
        ASSERT_TRUE(v.has_value()) << t;
        EXPECT_EQ(*v, val(t)) << t;
    }
}

// Points are written as the number formatting writes them, whole numbers and others alike; the library's
// length test counts the whole text of the points (a locator-less row passes from six characters on).
TEST(PointsField, IsWrittenAsTheNumberFormattingWritesIt) {
    const double values[] = {0.0,    -0.0,    1.0,      -1.0,      7.0,      12345.0,       -12345.0,
                             1234.0, 99999.0, 1e14 + 1, -1e14 - 1, 1e15 - 1, -(1e15 - 1),   1e15,
                             1e16,   -1e16,   2.5,      -0.5,      0.25,     123456789.125, 1e-7};
    for (const double v : values) {
        const QsoLibreria qso{"IK2AAA", "", v, "MI"};
        const bool long_enough = 24 + num_text(v).size() >= 30;
        const auto line = tracciato_lib_banda("I1ABC", qso);
        ASSERT_EQ(line.has_value(), long_enough) << v;
        if (line) {
            EXPECT_EQ(*line, fit("I1ABC", 12) + fit("IK2AAA", 12) + fit(num_text(v), 5) + "MI") << v;
        }
    }
}

} // namespace
} // namespace volpe
