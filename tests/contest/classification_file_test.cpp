// The classification file: its 123-character header, the 122-character row filing writes, the percentage
// field and the test for a station still to be examined.

#include "common/text.h"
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

CampiRigaArchiviata stazione_esempio() {
    // 100 W, 250 declared QSOs, 15432 km of valid QSOs.
    CampiRigaArchiviata d;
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
    const RigaClassifica c{row};
    namespace k = colonne_cla;
    EXPECT_EQ(c.call(), "IQ2XX       ");
    EXPECT_EQ(c.locatore(), "JN45OL");
    EXPECT_EQ(campo(row, k::kPotenza), " 100 ");
    EXPECT_EQ(c.qso(), "250  ");
    EXPECT_EQ(c.calldx(), "IK2AAA     ");
    EXPECT_EQ(campo(row, k::kQrb), " 15432    ");
    EXPECT_EQ(campo(row, k::kErr), "     ");
    EXPECT_EQ(c.finale(), " 15432    ");
    EXPECT_EQ(c.finale_primi(8), " 15432  ");
    EXPECT_EQ(RigaClassifica{row.substr(0, 108)}.finale_primi(8), " 154") << "a row ending inside the field";
    EXPECT_EQ(campo(row, k::kPercentuale), " 0.0  0 ");
    EXPECT_TRUE(c.fino_al_totale());
    EXPECT_EQ(c.totale(), "     12345");
    EXPECT_EQ(call_di_riga(row), "IQ2XX");
    EXPECT_FALSE(RigaClassifica{row.substr(0, 122)}.fino_al_totale());
}

// Each field the writer lays out is read back from its column by the record: a column moved in one place
// but not the other would show here.
TEST(ClassificationFile, WriterAndColumnsAgree) {
    const CampiRigaArchiviata d = stazione_esempio();
    const std::string row = tracciato_classifica(d);
    ASSERT_EQ(row.size(), kLunghezzaRigaCla);
    namespace k = colonne_cla;
    EXPECT_EQ(campo(row, k::kCall), d.call_log);
    EXPECT_EQ(campo(row, k::kLocatore), d.campo_locatore);
    EXPECT_EQ(campo(row, k::kProvincia), d.campo_provincia);
    EXPECT_EQ(campo(row, k::kAntenna), d.campo_antenna);
    EXPECT_EQ(campo(row, k::kPotenza), d.campo_potenza);
    EXPECT_EQ(campo(row, k::kQso), d.campo_qso);
    EXPECT_EQ(campo(row, k::kAsl), d.campo_asl);
    EXPECT_EQ(campo(row, k::kCalldx.prime(10)), d.campo_calldx);
    EXPECT_EQ(campo(row, k::kQrb), " 15432    ");
    EXPECT_EQ(campo(row, k::kEsito), std::string(10, ' '));
    EXPECT_EQ(campo(row, k::kFinale), " 15432    ");
    EXPECT_EQ(campo(row, k::kPercentuale), campo_percentuale(0));
    EXPECT_EQ(call_di_riga(row), "IQ2XX");
    EXPECT_EQ(qso_di_riga(row), 250);
    EXPECT_EQ(km_dichiarati_di_riga(row), 15432);
    EXPECT_EQ(km_finali_di_riga(row), 15432);
}

// The checked row keeps columns 1-91 and writes the check's figures into the columns the readers take.
TEST(ClassificationFile, CheckedRowIsReadBack) {
    const std::string row = tracciato_classifica(stazione_esempio());
    const std::string checked = riga_classifica_nuova(row, 3, Km(120), 15312.5, 250, true);
    ASSERT_EQ(checked.size(), kLunghezzaRigaCla);
    EXPECT_EQ(checked.substr(0, 64), row.substr(0, 64));
    EXPECT_TRUE(marca_odx(checked));
    EXPECT_TRUE(riga_gia_controllata(checked));
    EXPECT_FALSE(riga_da_esaminare(checked));
    EXPECT_EQ(val(campo(checked, colonne_cla::kErr)), 3);
    EXPECT_EQ(val(campo(checked, colonne_cla::kErrQrb)), 120);
    EXPECT_EQ(km_finali_di_riga(checked), 15312.5);
    // The score takes six columns after the sign: the decimals past them are not read.
    EXPECT_EQ(km_validi_di_riga(checked), 15312);
}

TEST(ClassificationFile, OdxMarkSetAndCleared) {
    std::string row = "QZ1AA";
    cancella_marca_odx(row); // too short to hold the mark: left as it is
    EXPECT_EQ(row, "QZ1AA");
    segna_marca_odx(row);
    EXPECT_EQ(row.size(), colonne_cla::kMarcaOdx.inizio);
    EXPECT_TRUE(marca_odx(row));
    cancella_marca_odx(row);
    EXPECT_FALSE(marca_odx(row));
}

// The one test of "checked", and the lengths the two readers add to it.
struct EsitoCase {
    std::size_t lunghezza;
    const char* esito; // written at column 92 (nullptr: the row stays blank there)
    bool controllata;
    bool da_esaminare;
};

class CheckedRow : public ::testing::TestWithParam<EsitoCase> {};

TEST_P(CheckedRow, OneTestOfTheResultColumns) {
    std::string row = tracciato_classifica(stazione_esempio());
    if (GetParam().esito != nullptr)
        row.replace(91, std::string_view(GetParam().esito).size(), GetParam().esito);
    row.resize(GetParam().lunghezza, ' ');
    EXPECT_EQ(riga_gia_controllata(row), GetParam().controllata);
    EXPECT_EQ(riga_da_esaminare(row), GetParam().da_esaminare);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckedRow,
    ::testing::Values(EsitoCase{122, nullptr, false, true}, EsitoCase{122, "    1", true, false},
                      EsitoCase{122, "          ", false, true}, EsitoCase{122, "         7", true, false},
                      EsitoCase{101, nullptr, false, true}, EsitoCase{100, nullptr, false, false},
                      EsitoCase{91, nullptr, false, false}));

// The absent stations' test of an unchecked row reads columns 89-102: the claimed km's last three columns and
// the check result. A filed row passes; a checked one, one cut before column 102, or one whose claimed km
// reach column 89 does not.
TEST(ClassificationFile, BlankFromTheClaimedKmsEndToTheCheckResult) {
    EXPECT_EQ(colonne_cla::kCodaQrbEsito.inizio, 89u);
    EXPECT_EQ(colonne_cla::kCodaQrbEsito.fine(), 102u);
    const std::string row = tracciato_classifica(stazione_esempio());
    EXPECT_TRUE(coda_qrb_esito_in_bianco(row));
    EXPECT_FALSE(coda_qrb_esito_in_bianco(riga_classifica_nuova(row, 0, Km(0), 15432, 250, false)));
    EXPECT_FALSE(coda_qrb_esito_in_bianco(row.substr(0, 101)));
    EXPECT_TRUE(coda_qrb_esito_in_bianco(row.substr(0, 102)));
    std::string lungo = row;
    scrivi_campo(lungo, colonne_cla::kQrb, " 12345678");
    EXPECT_FALSE(coda_qrb_esito_in_bianco(lungo));
}

TEST(ClassificationFile, ScoredRowAndItsTotal) {
    const std::string row = tracciato_classifica(stazione_esempio());
    const std::string scored = riga_con_totale(row, "12", "185184");
    ASSERT_EQ(scored.size(), 132u);
    EXPECT_EQ(scored.substr(0, 120), row.substr(0, 120));
    EXPECT_EQ(campo(scored, colonne_cla::kMoltiplicatore), "12");
    EXPECT_EQ(campo(scored, colonne_cla::kTotale), "    185184");
    EXPECT_EQ(totale_di_riga(scored), 185184);
}

TEST(ClassificationFile, NotExaminedRowBlanksItsResult) {
    const std::string checked =
        riga_classifica_nuova(tracciato_classifica(stazione_esempio()), 2, Km(40), 15392, 250, false);
    const std::string back = riga_non_esaminata(checked);
    EXPECT_TRUE(riga_da_esaminare(back));
    EXPECT_EQ(campo(back, colonne_cla::kQrb.prime(8)), campo(checked, colonne_cla::kQrb.prime(8)));
    EXPECT_EQ(back.substr(104), checked.substr(104));
    EXPECT_EQ(riga_non_esaminata("QZ1AA").size(), 104u);
}

TEST(LineColumns, FieldWrittenAndTakenAtItsColumn) {
    std::string r = "ABC";
    scrivi_campo(r, Colonna{5, 4}, "123456");
    EXPECT_EQ(r, "ABC 1234");
    scrivi_campo(r, Colonna{2, 3}, "x");
    EXPECT_EQ(r, "Ax  1234");
    EXPECT_EQ(campo(r, Colonna{7, 10}), "34");
    EXPECT_EQ(campo(r, Colonna{9, 2}), "");
    EXPECT_EQ(campo(r, Colonna{6}), "234");
}

TEST(ClassificationFile, FileNamesOfTheCategories) {
    const ContestPaths paths("/prog");
    EXPECT_EQ(percorso_classifica(paths, "1A"),
              std::filesystem::path("/prog/Field_day/1A Stazioni Fisse 144M.cla"));
    EXPECT_EQ(percorso_classifica(paths, "2A"),
              std::filesystem::path("/prog/Field_day/2A Stazioni Portatili 144M.cla"));
    EXPECT_FALSE(percorso_classifica(paths, "00"));
}

// The titles of a scored row (the multipliers window's list) stand each over the values of its column, in an
// entry as step 6's save leaves it (a checked station, scored, with its place): the characters of each title
// and of its value share a column, and the titles stand apart from one another. The titles once started where
// a proportional font put them: "Finale" over the total and "%", "Molt" and "TOTALE" over nothing.
TEST(ClassificationRowTitles, EachTitleStandsOverItsColumn) {
    CampiRigaArchiviata d;
    d.call_log = fit("IZ3JUK", 12);
    d.campo_locatore = "JM76WU";
    d.campo_provincia = fit("OR", 5);
    d.campo_antenna = fit("4 x 12 el", 20);
    d.campo_potenza = fit(" 100", 5);
    d.campo_qso = fit(" 40", 5);
    d.campo_asl = fit(" 929", 8);
    d.campo_calldx = fit("IR3IEI", 10);
    d.campo_qrbdx = fit(" 1179", 5);
    d.campo_qrb = fit(" 29384", 10);
    const std::string controllata =
        riga_classifica_nuova(tracciato_classifica(d), 3, Km(120), 29264, 40, false);
    const std::string voce = riga_con_totale(controllata, "23", "673072") + "  1";
    namespace k = colonne_cla;
    const std::pair<std::string_view, Colonna> colonne[] = {
        {"Call", k::kCall},
        {"Locatore", k::kLocatore},
        {"Prov", k::kProvincia},
        {"Antenna", k::kAntenna},
        {"Pwr", k::kPotenza},
        {"Qso", k::kQso},
        {"Aslm", k::kAsl},
        {"Qso DX", k::kCalldx},
        {"Qrb DX", k::kQrbdx},
        {"Qrb", k::kQrb},
        {"err", k::kErr},
        {"errQRB", k::kErrQrb},
        {"Finale", k::kFinale},
        {"%", k::kPercentuale.prime(6)},
        {"Molt", k::kMoltiplicatore},
        {"TOTALE", k::kTotale},
    };
    const std::string titoli = titoli_riga_con_totale();
    EXPECT_EQ(titoli.size(), kLunghezzaRigaConTotale);
    std::size_t da = 0;
    for (const auto& [titolo, colonna] : colonne) {
        SCOPED_TRACE(std::string(titolo));
        const std::size_t t = titoli.find(titolo, da);
        ASSERT_NE(t, std::string::npos);
        EXPECT_TRUE(t == 0 || titoli[t - 1] == ' ');
        EXPECT_TRUE(t + titolo.size() == titoli.size() || titoli[t + titolo.size()] == ' ');
        da = t + titolo.size();
        const std::string_view campo_voce = campo(voce, colonna);
        const std::size_t inizio = colonna.inizio - 1 + campo_voce.find_first_not_of(' ');
        const std::size_t fine = colonna.inizio - 1 + campo_voce.find_last_not_of(' ') + 1;
        ASSERT_LT(inizio, fine) << "no value in " << voce;
        EXPECT_TRUE(t < fine && inizio < t + titolo.size())
            << titoli.substr(t, titolo.size()) << " at " << t + 1 << ", its value '"
            << voce.substr(inizio, fine - inizio) << "' at " << inizio + 1;
    }
}

} // namespace
} // namespace volpe
