// The QSO table the report and province checks compare: the serial number's normal form, the columns of a
// row, the rows that hold no QSO and the lines that end the program.
#include "check/errors/exchange_end.h"
#include "check/errors/exchange_table.h"
#include "common/errors.h"
#include "exchange_fixture.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

// One case for numero_normale: the serial field as it stands in a record, and the form expected
// back.
struct CasoNumero {
    std::string campo;
    std::string atteso;
};

class NumeroNormale : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroNormale, GivesThreeDigitsOrKeepsFive) {
    EXPECT_EQ(numero_normale(GetParam().campo), GetParam().atteso);
}

// The cases fix the rules: short serials are left-padded with zeros ("7" → "007"), empty or blank
// input gives "000", surrounding spaces are trimmed (" 12 " → "012"), four digits keep the last
// three ("1234" → "234"), five are kept, and six are cut to the first five ("123456" → "12345").
INSTANTIATE_TEST_SUITE_P(Casi, NumeroNormale,
                         ::testing::Values(CasoNumero{"7", "007"}, CasoNumero{"12", "012"},
                                           CasoNumero{"123", "123"}, CasoNumero{"1234", "234"},
                                           CasoNumero{"12345", "12345"}, CasoNumero{"", "000"},
                                           CasoNumero{"     ", "000"}, CasoNumero{" 12 ", "012"},
                                           CasoNumero{"123456", "12345"}, CasoNumero{"1 2 3 4", "123"}));

// A single QSO with every column filled, so each field of its row can be checked against its
// source.
TEST(TabellaScambi, TakesTheColumnsOfEachRecord) {
    Pool p;
    p.add(Qso{.owner = "QZ1ABC/P",
              .call = "QZ2XY",
              .modo = "2",
              .rst_inviato = "599",
              .num_inviato = "7",
              .rst_ricevuto = "57",
              .num_ricevuto = "1234",
              .scambio = " CO ",
              .km = "321",
              .doppio = true});
    const TabellaScambi t = p.tabella();
    ASSERT_EQ(t.size(), 1u);
    const RigaScambio& r = t.righe()[0];
    EXPECT_TRUE(r.qso);
    EXPECT_EQ(r.owner, "QZ1ABC/P");
    EXPECT_EQ(r.call, "QZ2XY");
    EXPECT_EQ(r.modo, "2");
    // The sent and received columns join the report and the normalised serial, so "599" with "7"
    // gives "599007", and "57" with "1234" gives "57 234".
    EXPECT_EQ(r.inviato, "599007");
    EXPECT_EQ(r.ricevuto, "57 234");
    EXPECT_EQ(r.numero_ricevuto(), "234");
    EXPECT_EQ(r.scambio, "CO");
    EXPECT_EQ(r.km, 321);
    EXPECT_TRUE(r.doppio);
    // per_titolare_con_call returns entries whose riga field indexes righe(); di_titolare then
    // narrows those entries to one owner id.
    const auto per_titolare = t.per_titolare_con_call("QZ2XY");
    ASSERT_EQ(per_titolare.size(), 1u);
    EXPECT_EQ(t.righe()[per_titolare[0].riga].owner, "QZ1ABC/P");
    EXPECT_EQ(t.di_titolare(per_titolare, r.id_owner).size(), 1u);
    // The lookup compares the whole owner, so "QZ1ABC" does not find the row of "QZ1ABC/P".
    EXPECT_TRUE(t.del_titolare("QZ1ABC").empty()) << "the owner is taken whole, suffix included";
}

// The 11-character line still takes row 0 but holds no QSO, so the QSO added after it sits at row
// 1 and the lookups return 1.
TEST(TabellaScambi, AShortLineKeepsItsRowButHoldsNoQso) {
    Pool p;
    p.righe.push_back("12345678901");
    p.add(Qso{.owner = "QZ1ABC", .call = "QZ2XY"});
    const TabellaScambi t = p.tabella();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_FALSE(t.righe()[0].qso);
    EXPECT_EQ(t.del_titolare("QZ1ABC"), (std::vector<std::size_t>{1}));
    EXPECT_EQ(t.con_call("QZ2XY"), (std::vector<std::size_t>{1}));
    EXPECT_EQ(t.n_modo(""), 0u) << "an empty row takes part in no comparison";
}

TEST(TabellaScambi, ALineThatCannotBeSplitEndsTheProgramNamingIt) {
    Pool p;
    p.add(Qso{.owner = "QZ1ABC", .call = "QZ2XY"});
    // The second pool line stops short of its fields, so the table cannot be built and the error
    // counts 2 pool lines.
    p.righe.push_back("240706;1403;QZ2XY;1;59;001;59    JN45AAQZ9ZZ       ");
    try {
        (void)p.tabella();
        FAIL() << "the table was built";
    } catch (const TabellaNonValida& e) {
        EXPECT_EQ(e.motivo(), TabellaNonValida::Motivo::RecordNonDivisibile);
        EXPECT_EQ(e.righe_pool(), 2u);
        ScriptedDialogs d;
        try {
            termina_per_tabella(d, e, ControlloScambi::Rapporto, 4);
            FAIL() << "the program went on";
        } catch (const EndProgram& fine) {
            EXPECT_EQ(
                fine.message(),
                " errore imprevisto numero: 5 nella linea : 4\r cek_rst - 7 - Contatta il fornitore G= 2\r"
                " PV1=7 PV2=12 PV3=18 PV4=20 PV5=23\r qso che da errore \xE8 " +
                    p.righe[1] +
                    "\r Programma terminato. correggi il qso nel log che da errore\r cerca nel log di "
                    "QZ9ZZ       ");
        }
        d.verify();
    }
}

TEST(TabellaScambi, ATablePastItsSizeShowsTheLineThenEndsWithTheSizeMessage) {
    // kMaxRigheDoppi + 1 duplicate rows, passed as the second table source, are one more than the
    // table holds, so the error is TroppiDoppi.
    std::vector<std::string> doppi(kMaxRigheDoppi + 1,
                                   "QZ1ABC      240706;1403;QZ2XY;1;59;001;59;001;MI;;;;;;D");
    std::vector<std::string_view> d(doppi.begin(), doppi.end());
    try {
        TabellaScambi({}, d);
        FAIL() << "the table was built";
    } catch (const TabellaNonValida& e) {
        EXPECT_EQ(e.motivo(), TabellaNonValida::Motivo::TroppiDoppi);
        ScriptedDialogs dialogs;
        // For the province check the message built for module err 9, row 3 is shown first, and
        // only then does EndProgram carry the size message.
        dialogs.expect_message(messaggio_tabella_non_valida(e, 9, 3));
        try {
            termina_per_tabella(dialogs, e, ControlloScambi::Provincia, 3);
            FAIL();
        } catch (const EndProgram& fine) {
            EXPECT_EQ(fine.message(),
                      " Errore non gestibile.( variabile sotto dimensionata)\r       il programma "
                      "sar\xE0 terminato. \r Modulo chk_prov err 9  riga 3");
        }
        dialogs.verify();
    }
}

} // namespace
} // namespace volpe::test
