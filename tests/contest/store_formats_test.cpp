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

TEST(StoreFormats, QsoStoresPutOwnerAndLocatorAtTheirColumns) {
    EXPECT_EQ(tracciato_slx("IQ2XX", kRecord), kCall + ";" + kRecord);
    EXPECT_EQ(tracciato_somma_qso(kRecord, "JN45OL", "IQ2XX"), kRecord + "JN45OL" + kCall);
    EXPECT_EQ(tracciato_somma_qso_tutti(kRecord, "2A", "JN45OL", "IQ2XX"), kRecord + "2AJN45OL" + kCall);
    EXPECT_EQ(tracciato_qso_doppio("IQ2XX", kRecord), kCall + kRecord);
}

TEST(StoreFormats, ReadersTakeBackWhatTheWritersWrote) {
    auto slx = leggi_slx(tracciato_slx("IQ2XX/P", kRecord));
    ASSERT_TRUE(slx);
    EXPECT_EQ(slx->call, "IQ2XX/P");
    EXPECT_EQ(slx->record, kRecord);

    auto somma = leggi_somma_qso(tracciato_somma_qso(kRecord, "JN45OL", "IQ2XX"));
    ASSERT_TRUE(somma);
    EXPECT_EQ(somma->record, kRecord);
    EXPECT_EQ(somma->locatore, "JN45OL");
    EXPECT_EQ(somma->call, "IQ2XX");

    auto tutti = leggi_somma_qso_tutti(tracciato_somma_qso_tutti(kRecord, "2A", "JN45OL", "IQ2XX"));
    ASSERT_TRUE(tutti);
    EXPECT_EQ(tutti->record, kRecord);
    EXPECT_EQ(tutti->categoria, "2A");
    EXPECT_EQ(tutti->locatore, "JN45OL");
    EXPECT_EQ(tutti->call, "IQ2XX");

    auto doppio = leggi_qso_doppio(tracciato_qso_doppio("IQ2XX", kRecord));
    ASSERT_TRUE(doppio);
    EXPECT_EQ(doppio->call, "IQ2XX");
    EXPECT_EQ(doppio->record, kRecord);

    const QsoLibreria qso{"IK2AAA", "JN45AB", 476, "MI"};
    auto lib = leggi_lib_banda(*tracciato_lib_banda("IQ2XX", qso));
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->call, "IQ2XX");
    EXPECT_EQ(lib->call_lavorato, "IK2AAA");
    EXPECT_EQ(lib->locatore, "JN45AB");
    EXPECT_EQ(lib->punti, " 476 ");
    EXPECT_EQ(lib->scambio, "MI");

    auto tot = leggi_libreria_totale(*tracciato_libreria_totale("IQ2XX", "1A", qso));
    ASSERT_TRUE(tot);
    EXPECT_EQ(tot->call_lavorato, "IK2AAA");
    EXPECT_EQ(tot->locatore, "JN45AB");
    EXPECT_EQ(tot->categoria, "1A");
    EXPECT_EQ(tot->punti, " 476 ");
    EXPECT_EQ(tot->scambio, "MI");

    auto stazione = leggi_partecipante(tracciato_partecipante("IQ2XX", "JN45OL", "1A", "144M", " MI "));
    ASSERT_TRUE(stazione);
    EXPECT_EQ(stazione->call, "IQ2XX");
    EXPECT_EQ(stazione->locatore, "JN45OL");
    EXPECT_EQ(stazione->categoria, "1A");
    EXPECT_EQ(stazione->banda, "144M");
    EXPECT_EQ(stazione->provincia, "MI");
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
        EXPECT_EQ(campo_punti(*v), *c.campo) << c.testo;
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

TEST(StoreFormats, StationLineMatchesOnTwelveCharactersExactly) {
    EXPECT_TRUE(riga_della_stazione("IQ2XX       IK2AAA      JN45AB 12  MI", "IQ2XX       "));
    EXPECT_FALSE(riga_della_stazione("IQ2XX/P     IK2AAA      JN45AB 12  MI", "IQ2XX       "));
    EXPECT_FALSE(riga_della_stazione("iq2xx       IK2AAA      JN45AB 12  MI", "IQ2XX       "));
    EXPECT_FALSE(riga_della_stazione("IQ2XX", "IQ2XX       "));
}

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
        EXPECT_EQ(campo_punti(v), fit(num_text(v), 5)) << v;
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
