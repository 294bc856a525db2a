// The classification file: its 123-character header, the 122-character row filing writes, the percentage
// field and the test for a station still to be examined.

#include "contest/classification_file.h"

#include <gtest/gtest.h>

#include <ostream>

namespace volpe {
namespace {

TEST(ClassificationFile, HeaderTitlesSitAtTheirColumns) {
    const std::string h(intestazione_cla);
    ASSERT_EQ(h.size(), 123u);
    const std::pair<const char*, std::size_t> titoli[] = {
        {"Call", 3},  {"Locator", 14}, {"Prov", 22},    {"Antenna", 28}, {"Pwr", 48},
        {"Qso ", 53}, {"Aslm", 58},    {"Qso DX", 66},  {"DX ", 77},     {"QRB", 84},
        {"Err ", 93}, {"ErrQRB", 98},  {"Finale", 106}, {"% unici", 117}};
    std::size_t da = 0;
    for (const auto& [titolo, colonna] : titoli) {
        da = h.find(titolo, da);
        EXPECT_EQ(da + 1, colonna) << titolo;
        da += std::string_view(titolo).size();
    }
    EXPECT_EQ(h.find(kMarcaIntestazioneCla) + 1, kColonnaMarcaIntestazioneCla.inizio);
    EXPECT_EQ(h.substr(91, 10), " Err  ErrQ");
}

DatiRigaClassifica stazione_esempio() {
    // 100 W, 250 declared QSOs, 15432 km of valid QSOs.
    DatiRigaClassifica d;
    d.call_log = "IQ2XX       ";
    d.campo_locatore = "JN45OL";
    d.campo_provincia = "MI   ";
    d.campo_antenna = "9 el. Yagi          ";
    d.campo_potenza = " 100 ";
    d.campo_qso = "250  ";
    d.campo_asl = "150     ";
    d.campo_calldx = "IK2AAA    ";
    d.campo_qrbdx = "385  ";
    d.campo_qrb = " 15432    ";
    return d;
}

TEST(ClassificationFile, RowOfAFiledStationAtItsColumns) {
    const std::string row = tracciato_classifica(stazione_esempio());
    ASSERT_EQ(row.size(), kLunghezzaRigaCla);
    EXPECT_EQ(row.substr(0, 12), "IQ2XX       ");
    EXPECT_EQ(row[12], ' ');
    EXPECT_EQ(row.substr(13, 6), "JN45OL");
    EXPECT_EQ(row.substr(19, 2), "  ");
    EXPECT_EQ(row.substr(21, 5), "MI   ");
    EXPECT_EQ(row.substr(26, 20), "9 el. Yagi          ");
    EXPECT_EQ(row[46], ' ');                  // column 47
    EXPECT_EQ(row.substr(47, 3), "100");      // 48-50
    EXPECT_EQ(row.substr(52, 3), "250");      // 53-55
    EXPECT_EQ(row.substr(57, 8), "150     "); // 58-65
    EXPECT_EQ(row.substr(65, 10), "IK2AAA    ");
    EXPECT_EQ(row.substr(76, 5), "385  ");
    EXPECT_EQ(row[81], ' ');               // column 82
    EXPECT_EQ(row.substr(82, 5), "15432"); // 83-87
    EXPECT_EQ(row.substr(91, 13), std::string(13, ' '));
    EXPECT_EQ(row.substr(105, 5), "15432"); // 106-110
    EXPECT_EQ(row.substr(114, 8), " 0.0  0 ");
    EXPECT_TRUE(riga_da_esaminare(row));
}

TEST(ClassificationFile, LocatorColumnsHoldTheFirstSixCharactersOfTheOwnLocator) {
    auto d = stazione_esempio();
    d.campo_locatore = "JN45OL12"; // an eight-character PWWLo: the row keeps its columns
    const std::string row = tracciato_classifica(d);
    EXPECT_EQ(row.size(), kLunghezzaRigaCla);
    EXPECT_EQ(row.substr(13, 8), "JN45OL  ");
}

TEST(ClassificationFile, ShorterFieldsShiftWithinPartB) {
    auto d = stazione_esempio();
    d.campo_qso = "0"; // a declared count of 0 is written as 1
    std::string row = tracciato_classifica(d);
    EXPECT_EQ(row.size(), kLunghezzaRigaCla);
    EXPECT_EQ(row.substr(46, 35), (" 100  1150     IK2AAA     385  " + std::string(35, ' ')).substr(0, 35));
    EXPECT_EQ(row.substr(81, 10), " 15432    ");
}

struct PercentualeCase {
    double x;
    const char* campo;
    friend void PrintTo(const PercentualeCase& c, std::ostream* os) { *os << c.x; }
};

class PercentageField : public ::testing::TestWithParam<PercentualeCase> {};

TEST_P(PercentageField, PlacesTheValueByItsSize) {
    EXPECT_EQ(campo_percentuale(GetParam().x), GetParam().campo) << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(Table, PercentageField,
                         ::testing::Values(PercentualeCase{0, " 0.0  0 "}, PercentualeCase{5.5, " 5.5  0 "},
                                           PercentualeCase{7, " 7.0  0 "}, PercentualeCase{12.25, "12.2  0 "},
                                           PercentualeCase{150, "150   0 "}));

TEST(ClassificationFile, StationStillToExamine) {
    const std::string fresca = tracciato_classifica(stazione_esempio());
    EXPECT_TRUE(riga_da_esaminare(fresca));
    std::string esaminata = fresca;
    esaminata.replace(91, 5, "    2");
    EXPECT_FALSE(riga_da_esaminare(esaminata));
    // A row shorter than 101 characters never counts as unexamined.
    EXPECT_FALSE(riga_da_esaminare(fresca.substr(0, 100)));
}

TEST(ClassificationFile, ReaderTakesTheColumns) {
    std::string row = tracciato_classifica(stazione_esempio());
    row += "     12345"; // what the multipliers window would add past column 122
    const RigaClassifica c = leggi_riga_classifica(row);
    EXPECT_EQ(c.call, "IQ2XX");
    EXPECT_EQ(c.locatore, "JN45OL");
    EXPECT_EQ(c.potenza, " 100 ");
    EXPECT_EQ(c.qso, "250  ");
    EXPECT_EQ(c.calldx, "IK2AAA     ");
    EXPECT_EQ(c.qrb, " 15432    ");
    EXPECT_EQ(c.err, "     ");
    EXPECT_EQ(c.finale, " 15432    ");
    EXPECT_EQ(c.percentuale, " 0.0  0 ");
    EXPECT_EQ(c.totale, "     12345");
}

TEST(ClassificationFile, FileNamesOfTheCategories) {
    const ContestPaths paths("/prog");
    EXPECT_EQ(percorso_classifica(paths, "1A"),
              std::filesystem::path("/prog/Field_day/1A Stazioni Fisse 144M.cla"));
    EXPECT_EQ(percorso_classifica(paths, "2A"),
              std::filesystem::path("/prog/Field_day/2A Stazioni Portatili 144M.cla"));
    EXPECT_FALSE(percorso_classifica(paths, "00"));
}

} // namespace
} // namespace volpe
