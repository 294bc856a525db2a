/*
 * Tests calcola_stazione, which scores one station from its classification row, its QSO lines in
 * the category pool and its error list, under the ticked boxes of OpzioniPunteggio and the
 * settings of ImpostazioniPunteggio. The local helper calcola builds the row with riga_cla and
 * hands the pool over as views. A worked example checks every field of the result, and two
 * parameterised tables check one rule per case through a verify function or expected values.
 * Further tests cover QSO order, a missing list, failure numbers, the two-column multiplier,
 * thousands formatting and header rows. Failures are matched by their VolpeError number.
 */
#include "classification/station_score.h"

#include "classification/score_lines.h"
#include "common/errors.h"
#include "common/province_table.h"
#include "common/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace volpe::test {
namespace {

using namespace volpe::classification;

// The views point into `righe`, so the vector must outlive them; calcola keeps the pool alive for
// the whole call.
std::vector<std::string_view> viste(const std::vector<std::string>& righe) {
    return {righe.begin(), righe.end()};
}

// The default `errori` is a present but empty list, while std::nullopt stands for a missing one
// that throws kFileNotFound once it is looked at. `valido` is written into the row as both the
// claimed and the final km.
RisultatoStazione calcola(std::string_view call, double valido, const std::vector<std::string>& pool,
                          std::optional<std::vector<std::string>> errori = std::vector<std::string>{},
                          OpzioniPunteggio opzioni = {}, ImpostazioniPunteggio imp = {}) {
    return calcola_stazione(riga_cla(call, valido), viste(pool), errori, opzioni, imp);
}

// The worked score: FR, RM and MI give 3; the FR station of area 0 adds 150 km; the jolly station worked
// twice in SSB adds both distances but counts once.
TEST(StationScore, WorkedScore) {
    // Trace: valid km 12345, plus the 150 FR bonus, plus the jolly's 200 + 210 = 410, gives 560
    // extra and 12905. FR, RM and MI make a multiplier of 3, so 12905 × 3 = 38715. The jolly
    // counts once, under the province of its first QSO.
    const std::vector<std::string> pool = {linea_pool("IZ1ABC", "IZ0AAA", "FR", "150"),
                                           linea_pool("IZ1ABC", "QZ3JOL", "RM", "200"),
                                           linea_pool("IZ1ABC", "QZ3JOL", "MI", "210")};
    const RisultatoStazione r = calcola("IZ1ABC", 12345, pool);
    EXPECT_EQ(r.call, "IZ1ABC");
    // The km text groups thousands with a point.
    EXPECT_EQ(r.qrb_valido_testo, "12.345");
    EXPECT_EQ(r.province, 3);
    EXPECT_EQ(r.lista_prov2, "FR-RM-MI-");
    EXPECT_EQ(r.tot_molt, "3");
    EXPECT_EQ(r.call_fr, 1);
    EXPECT_EQ(r.lista_prov_fr, "[ FR iz0aaa ssb]  -  ");
    EXPECT_EQ(r.qrb_fr, "       150             -     ");
    EXPECT_EQ(r.qrb_agg_fr, 150);
    EXPECT_EQ(r.jolly, 1);
    EXPECT_EQ(r.lista_jolly, "[ RM qz3jol ssb]  -  ");
    EXPECT_EQ(r.qrb_jolly, 410);
    EXPECT_EQ(r.totale_aggiuntivo, 560);
    EXPECT_EQ(r.totale_qrb_valido, 12905);
    EXPECT_EQ(r.moltiplicatore, 3);
    EXPECT_EQ(r.totale, 38715);
    EXPECT_EQ(r.extra_totale, "38.715");
    EXPECT_FALSE(r.messaggio);
    // The new row keeps the first 120 characters of the 122-character input. It then writes the
    // multiplier left-aligned in two columns and the total right-aligned in ten, for 132 in all;
    // `evidenzia` is the input row unchanged.
    ASSERT_EQ(r.nuova_riga.size(), 132u);
    EXPECT_EQ(r.nuova_riga.substr(0, 120), riga_cla("IZ1ABC", 12345).substr(0, 120));
    EXPECT_EQ(r.nuova_riga.substr(120, 2), "3 ");
    EXPECT_EQ(r.nuova_riga.substr(122), "     38715");
    EXPECT_EQ(r.evidenzia, riga_cla("IZ1ABC", 12345));
}

// One table row. The four booleans of `opzioni` are, as the cases use them, the province box
// first, the jolly box third and the error-list box fourth. `call` and `jolly` default, and only
// AnotherJollyCall sets them.
struct Caso {
    const char* nome;
    std::vector<std::string> pool;
    std::optional<std::vector<std::string>> errori;
    OpzioniPunteggio opzioni;
    std::function<void(const RisultatoStazione&)> verifica;
    std::string call = "IZ1ABC";
    std::string jolly = "QZ3JOL";
};

class StationScoreCases : public ::testing::TestWithParam<Caso> {};

// Every case runs with 1000 valid km, with the case's jolly call in the settings.
TEST_P(StationScoreCases, Computes) {
    const Caso& c = GetParam();
    ImpostazioniPunteggio imp;
    imp.call_jolly = c.jolly;
    c.verifica(calcola(c.call, 1000, c.pool, c.errori, c.opzioni, imp));
}

// A list that is present and empty, unlike std::nullopt, which means the list file is missing.
const std::vector<std::string> kNessunErrore;

// A multiplier of 1 shows "0 :)" and the message; the total is then the valid km plus the bonus.
void senza_moltiplicatori(const RisultatoStazione& r) {
    // The tail reads "1" plus a space for the multiplier, then 1000 padded to ten columns.
    EXPECT_EQ(r.tot_molt, "0 :)");
    EXPECT_TRUE(r.messaggio);
    EXPECT_EQ(r.moltiplicatore, 1);
    EXPECT_EQ(r.nuova_riga.substr(120), "1       1000");
}

// Each case is named after `nome` by the final lambda, so a failure names the rule it breaks.
INSTANTIATE_TEST_SUITE_P(
    Table, StationScoreCases,
    ::testing::Values(
        Caso{"NoQso", {}, kNessunErrore, {}, senza_moltiplicatori},
        Caso{"NoExchange",
             {linea_pool("IZ1ABC", "IK2AAA", "", "100"), linea_pool("IZ1ABC", "IK2BBB", "      ", "100")},
             kNessunErrore,
             {},
             senza_moltiplicatori},
        // A missing error list is not looked for when nothing needs it.
        Caso{"NoExchangeNoList",
             {linea_pool("IZ1ABC", "IK2AAA", "", "100")},
             std::nullopt,
             {true, true, false, true},
             senza_moltiplicatori},
        // An error entry against the first QSO of a province takes that QSO away, not the province: the
        // later valid QSO carries the multiplier.
        Caso{"ProvinceKeptByALaterValidQso",
             {linea_pool("IZ1ABC", "IK2AAA", "MI", "100"), linea_pool("IZ1ABC", "IK2BBB", "MI", "100"),
              linea_pool("IZ1ABC", "IK0CCC", "RM", "100")},
             std::vector<std::string>{voce_errore("IK2AAA", "locatore", "  10")},
             {},
             [](const RisultatoStazione& r) {
                 // MI survives through IK2BBB, and the total is 1000 × 2. The 10 km of the entry
                 // is not taken from the total, because the valid km comes from the row.
                 EXPECT_EQ(r.province, 2);
                 EXPECT_EQ(r.lista_prov2, "MI-RM-");
                 EXPECT_EQ(r.errore_province, "");
                 EXPECT_EQ(r.totale, 2000);
             }},
        Caso{"UniqueCallEntryTakesNothing",
             {linea_pool("IZ1ABC", "IK2AAA", "MI", "100")},
             std::vector<std::string>{voce_errore("IK2AAA", "call   unico", "   0")},
             {},
             [](const RisultatoStazione& r) {
                 // An entry typed "call   unico" removes no QSO.
                 EXPECT_EQ(r.province, 1);
                 EXPECT_EQ(r.errore_province, "");
             }},
        Caso{"ErrorEntryIgnoredWithTheBoxUnticked",
             {linea_pool("IZ1ABC", "IK2AAA", "MI", "100")},
             std::vector<std::string>{voce_errore("IK2AAA", "locatore", "  10")},
             {true, true, true, false},
             [](const RisultatoStazione& r) { EXPECT_EQ(r.province, 1); }},
        Caso{"CodeOutsideTheTable",
             {linea_pool("IZ1ABC", "DL1AAA", "DL", "100"), linea_pool("IZ1ABC", "IK2AAA", "mi", "100"),
              linea_pool("IZ1ABC", "IK2BBB", "CO", "100")},
             kNessunErrore,
             {},
             [](const RisultatoStazione& r) {
                 // DL is not in the province table, and lowercase "mi" is not matched, so only CO
                 // counts.
                 EXPECT_EQ(r.province, 1);
                 EXPECT_EQ(r.lista_prov2, "CO-");
             }},
        Caso{"BonusProvinceNeedsAreaZero",
             {linea_pool("IZ1ABC", "IZ0XXX/P", "FR", "120"), linea_pool("IZ1ABC", "IK1XXX", "FR", "300"),
              linea_pool("IZ1ABC", "I0ABC", "RM", "50")},
             kNessunErrore,
             {},
             [](const RisultatoStazione& r) {
                 // Only IZ0XXX/P gives the bonus. IK1XXX works FR from area 1, and I0ABC works RM.
                 // FR and RM make 2, so (1000 + 120) × 2.
                 EXPECT_EQ(r.call_fr, 1);
                 EXPECT_EQ(r.lista_prov_fr, "[ FR iz0xxx/p ssb]  -  ");
                 EXPECT_EQ(r.qrb_agg_fr, 120);
                 EXPECT_EQ(r.totale, (1000 + 120) * 2);
             }},
        Caso{"BonusProvinceLostToAnErrorEntry",
             {linea_pool("IZ1ABC", "IZ0XXX", "FR", "120")},
             std::vector<std::string>{voce_errore("IZ0XXX", "rapporto", "  12")},
             {},
             [](const RisultatoStazione& r) {
                 // The bonus QSO's only line is hit by an entry, so neither the bonus count nor
                 // its km remains.
                 EXPECT_EQ(r.call_fr, 0);
                 EXPECT_EQ(r.qrb_agg_fr, 0);
             }},
        Caso{"JollyWithSuffixAddsAndIsNeverMerged",
             {linea_pool("IZ1ABC", "QZ3JOL", "VA", "200"), linea_pool("IZ1ABC", "QZ3JOL/P", "VA", "210"),
              linea_pool("IZ1ABC", "QZ3JOL", "VA", "220", "2", "599")},
             kNessunErrore,
             {},
             [](const RisultatoStazione& r) {
                 // Calls with a suffix and QSOs in another mode are listed separately; mode "2"
                 // shows as cw. The km add up: 200 + 210 + 220 = 630.
                 EXPECT_EQ(r.jolly, 3);
                 EXPECT_EQ(r.lista_jolly,
                           "[ VA qz3jol ssb]  -  [ VA qz3jol/p ssb]  -  [ VA qz3jol cw ]  -  ");
                 EXPECT_EQ(r.km_jolly, 630);
             }},
        Caso{"JollyErrorKmFromATimeEntry",
             {linea_pool("IZ1ABC", "QZ3JOL", "VA", "200")},
             std::vector<std::string>{voce_errore("QZ3JOL", "orario", " 200", "012"),
                                      voce_errore("QZ3JOL", "call   unico", " 999")},
             {},
             [](const RisultatoStazione& r) {
                 // The time entry supplies the jolly's 200 error km, while the "call   unico"
                 // entry's 999 is ignored. No jolly km remains, so nothing is added.
                 EXPECT_EQ(r.km_errore_jolly, 200);
                 EXPECT_EQ(r.qrb_jolly, 0);
                 EXPECT_EQ(r.totale_aggiuntivo, 0);
                 EXPECT_EQ(r.lbl_jol, "qso 012 QZ3JOL  200Qrb error  -  ");
             }},
        // The time entry as the console writes it: "-" in column 67, the km from column 68.
        Caso{"JollyErrorKmOfARealTimeEntryReadWhole",
             {linea_pool("IZ1ABC", "QZ3JOL", "VA", "235")},
             std::vector<std::string>{
                 "  1    QZ3JOL      012    errore time       1200        1250  *50 -235 "},
             {},
             [](const RisultatoStazione& r) {
                 // The km of 235 is read in full starting at the column after the "-". The label
                 // therefore shows "235 " where the built entry gave " 200".
                 EXPECT_EQ(r.km_errore_jolly, 235);
                 EXPECT_EQ(r.qrb_jolly, 0);
                 EXPECT_EQ(r.lbl_jol, "qso 012 QZ3JOL 235 Qrb error  -  ");
             }},
        Caso{"AnotherJollyCall",
             {linea_pool("IZ1ABC", "QZ3JOL", "VA", "200"), linea_pool("IZ1ABC", "IQ5JJJ", "VA", "300")},
             kNessunErrore,
             {},
             [](const RisultatoStazione& r) {
                 // With IQ5JJJ set as jolly, QZ3JOL is an ordinary call and only the 300 km QSO
                 // counts.
                 EXPECT_EQ(r.jolly, 1);
                 EXPECT_EQ(r.km_jolly, 300);
             },
             "IZ1ABC",
             "IQ5JJJ"},
        Caso{"BoxesUntickedCountNothing",
             {linea_pool("IZ1ABC", "IZ0AAA", "FR", "150"), linea_pool("IZ1ABC", "QZ3JOL", "RM", "200")},
             std::nullopt,
             {false, false, false, true},
             [](const RisultatoStazione& r) {
                 // With the province and jolly boxes unticked, the missing list is never read. The
                 // total is the bare 1000 km, and the multiplier shows "0 :)".
                 EXPECT_EQ(r.province, 0);
                 EXPECT_EQ(r.call_fr, 0);
                 EXPECT_EQ(r.jolly, 0);
                 EXPECT_EQ(r.totale, 1000);
                 EXPECT_EQ(r.tot_molt, "0 :)");
             }}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// A province worked several times, some of its QSOs taken away by the error list: it counts when one of its
// QSOs is valid, wherever that QSO stands, and is lost (and named once) only when every one is taken away.
struct CasoProvincia {
    const char* nome;
    // Flat pairs of worked call and exchange; a trailing odd entry is dropped by the loop below.
    std::vector<std::string> pool; // worked call and exchange, in pool order
    std::vector<std::string> errori;
    bool check_errore;
    int province;
    std::string lista_prov2;
    // Each lost province code is preceded by a space, for example " CR MI".
    std::string errore_province;
    // Gives gtest the case name when it prints a failing parameter.
    friend void PrintTo(const CasoProvincia& c, std::ostream* os) { *os << c.nome; }
};

class ProvinceWithErroneousQsos : public ::testing::TestWithParam<CasoProvincia> {};

TEST_P(ProvinceWithErroneousQsos, CountsTheProvinceOfAnyValidQso) {
    const CasoProvincia& c = GetParam();
    std::vector<std::string> pool;
    // `i + 1 < size` keeps the loop inside the vector when the count is odd.
    for (std::size_t i = 0; i + 1 < c.pool.size(); i += 2)
        pool.push_back(linea_pool("IW3LWV", c.pool[i], c.pool[i + 1], "100"));
    OpzioniPunteggio o;
    o.errore = c.check_errore;
    const RisultatoStazione r = calcola("IW3LWV", 1000, pool, c.errori, o);
    EXPECT_EQ(r.province, c.province);
    EXPECT_EQ(r.lista_prov2, c.lista_prov2);
    EXPECT_EQ(r.errore_province, c.errore_province);
    // The multiplier is never below 1, so a station that loses every province still shows 1 in the
    // two columns.
    EXPECT_EQ(r.moltiplicatore, std::max(c.province, 1));
    EXPECT_EQ(r.nuova_riga.substr(120, 2), fit(std::to_string(std::max(c.province, 1)), 2));
}

// A call error against IQ1VKA alone.
const std::vector<std::string> kCallSbagliata = {voce_errore("IQ1VKA", "call", "  90")};

INSTANTIATE_TEST_SUITE_P(
    Table, ProvinceWithErroneousQsos,
    ::testing::Values(
        CasoProvincia{"ErroneousFirst",
                      {"IQ1VKA", "CR", "IK2AAA", "MI", "IQ1VKR", "CR"},
                      kCallSbagliata,
                      true,
                      2,
                      "MI-CR-",
                      ""},
        CasoProvincia{"ErroneousLast",
                      {"IQ1VKR", "CR", "IK2AAA", "MI", "IQ1VKA", "CR"},
                      kCallSbagliata,
                      true,
                      2,
                      "CR-MI-",
                      ""},
        CasoProvincia{"ErroneousInTheMiddle",
                      {"IQ1VKB", "CR", "IQ1VKA", "CR", "IQ1VKR", "CR"},
                      kCallSbagliata,
                      true,
                      1,
                      "CR-",
                      ""},
        CasoProvincia{"EveryQsoOfTheProvinceErroneous",
                      {"IQ1VKA", "CR", "IK2AAA", "MI", "IQ1VKR", "CR", "IK2BBB", "MI"},
                      {voce_errore("IQ1VKA", "call", "  90"), voce_errore("IQ1VKR", "locatore", "  12"),
                       voce_errore("IK2BBB", "rapporto", "  80")},
                      true,
                      1,
                      "MI-",
                      " CR"},
        CasoProvincia{
            "UniqueCallEntryTakesNothing",
            {"IQ1VKA", "CR", "IQ1VKR", "CR"},
            {voce_errore("IQ1VKA", "call   unico", "   0"), voce_errore("IQ1VKR", "call   unico", "   0")},
            true,
            1,
            "CR-",
            ""},
        CasoProvincia{"CheckErroreUnticked",
                      {"IQ1VKA", "CR", "IQ1VKR", "CR"},
                      {voce_errore("IQ1VKA", "call", "  90"), voce_errore("IQ1VKR", "call", "  90")},
                      false,
                      1,
                      "CR-",
                      ""},
        CasoProvincia{"EveryProvinceLost",
                      {"IQ1VKA", "CR", "IQ1VKR", "MI"},
                      {voce_errore("IQ1VKA", "call", "  90"), voce_errore("IQ1VKR", "call", "  90")},
                      true,
                      0,
                      "",
                      " CR MI"}),
    [](const ::testing::TestParamInfo<CasoProvincia>& info) { return std::string(info.param.nome); });

// The multiplier, the lost provinces and the total do not depend on the order of the QSOs in the pool.
TEST(StationScore, ProvincesDoNotDependOnTheOrderOfTheQsos) {
    // Five lines give 5! = 120 orders. CR keeps IQ1VKR and RM keeps IK0CCC, while MI loses both of
    // its QSOs, so the expected result is 2 provinces, " MI" lost and 1000 × 2.
    std::vector<std::string> pool = {
        linea_pool("IW3LWV", "IQ1VKA", "CR", "100"), linea_pool("IW3LWV", "IQ1VKR", "CR", "110"),
        linea_pool("IW3LWV", "IK2AAA", "MI", "120"), linea_pool("IW3LWV", "IK2BBB", "MI", "130"),
        linea_pool("IW3LWV", "IK0CCC", "RM", "140")};
    const std::vector<std::string> errori = {voce_errore("IQ1VKA", "call", " 100"),
                                             voce_errore("IK2AAA", "locatore", " 120"),
                                             voce_errore("IK2BBB", "orario", " 130")};
    // next_permutation stops once it reaches the last order, so the pool must start sorted for all
    // 120 orders to be visited.
    std::sort(pool.begin(), pool.end());
    int ordini = 0;
    do {
        const RisultatoStazione r = calcola("IW3LWV", 1000, pool, errori);
        EXPECT_EQ(r.province, 2) << ordini;
        EXPECT_EQ(r.errore_province, " MI") << ordini;
        EXPECT_EQ(r.totale, 2000) << ordini;
        ++ordini;
    } while (std::next_permutation(pool.begin(), pool.end()));
    // Confirms that every order ran.
    EXPECT_EQ(ordini, 120);
}

// Each part that looks at the error list fails on a missing one while the box is ticked: the jolly part at
// every run, the province part when it has QSOs to check.
TEST(StationScore, MissingErrorListFailsOnlyWhenLookedAt) {
    const std::vector<std::string> pool = {linea_pool("IZ1ABC", "IK2AAA", "MI", "100")};
    // Each set has the error box ticked and at least one part that reads the list: everything
    // ticked, the jolly box alone, and the province box alone with a QSO to check.
    for (const OpzioniPunteggio o :
         {OpzioniPunteggio{true, true, true, true}, OpzioniPunteggio{false, false, true, true},
          OpzioniPunteggio{true, false, false, true}}) {
        try {
            calcola("IZ1ABC", 1000, pool, std::nullopt, o);
            ADD_FAILURE() << "a missing list was not reported";
        } catch (const VolpeError& e) {
            EXPECT_EQ(e.number(), errnum::kFileNotFound);
        }
    }
    // With the error box unticked, no part reads the list.
    EXPECT_NO_THROW(calcola("IZ1ABC", 1000, pool, std::nullopt, {true, true, true, false}));
    // There is no QSO to check and the jolly box is unticked, so nothing asks for the list.
    EXPECT_NO_THROW(calcola("IZ1ABC", 1000, {}, std::nullopt, {true, true, false, true}));
}

TEST(StationScore, FailuresKeepTheirNumbers) {
    // One line over kMaxQsoStazione must fail with kSubscript.
    std::vector<std::string> troppi(kMaxQsoStazione + 1, linea_pool("IZ1ABC", "IK2AAA", "MI", "1"));
    try {
        calcola("IZ1ABC", 1000, troppi);
        ADD_FAILURE();
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.number(), errnum::kSubscript);
    }
    try {
        // A km field that is not a number fails with kTypeMismatch.
        calcola("IZ1ABC", 1000, {linea_pool("IZ1ABC", "IZ0AAA", "FR", "1x5")});
        ADD_FAILURE();
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.number(), errnum::kTypeMismatch);
    }
}

// More than 99 provinces cannot be written in the two columns of the multiplier.
TEST(StationScore, MultiplierAbove99IsAnOverflow) {
    std::vector<std::string> pool;
    // Fills the table, then works every non-empty code once with a distinct call, giving more than
    // 99 provinces.
    ProvinceTable t;
    t.elenco_province_click();
    for (int i = 1; i <= ProvinceTable::kRows; ++i)
        if (!t.code(i).empty())
            pool.push_back(linea_pool("IZ1ABC", "IK2A" + std::to_string(i), t.code(i), "10"));
    ASSERT_GT(pool.size(), 99u);
    try {
        calcola("IZ1ABC", 1000, pool);
        ADD_FAILURE();
    } catch (const MoltiplicatoreFuoriMisura& e) {
        EXPECT_EQ(e.number(), errnum::kOverflow);
        // The station and its multiplier, for the message that names them; no row was made.
        EXPECT_EQ(e.risultato().call, "IZ1ABC");
        EXPECT_EQ(e.risultato().moltiplicatore, static_cast<int>(pool.size()));
        EXPECT_EQ(e.risultato().province, static_cast<int>(pool.size()));
        EXPECT_EQ(e.risultato().nuova_riga, "");
        EXPECT_EQ(e.risultato().extra_totale, "");
    }
    // Exactly 99 provinces still fit the two columns.
    pool.resize(99);
    EXPECT_EQ(calcola("IZ1ABC", 1000, pool).nuova_riga.substr(120, 2), "99");
}

TEST(StationScore, ThousandsWithAPointWhateverTheLocale) {
    // Zero gives an empty string rather than "0", and a negative value keeps its sign ahead of the
    // groups.
    EXPECT_EQ(formato_migliaia(0), "");
    EXPECT_EQ(formato_migliaia(999), "999");
    EXPECT_EQ(formato_migliaia(1000), "1.000");
    EXPECT_EQ(formato_migliaia(1234567), "1.234.567");
    EXPECT_EQ(formato_migliaia(-12345), "-12.345");
}

TEST(StationScore, HeaderRowIsRecognised) {
    // A header line is recognised, and an ordinary station row is not.
    EXPECT_TRUE(riga_intestazione("  Call       Locator Prov  Antenna             Pwr  Qso  Aslm    Qso DX"));
    EXPECT_FALSE(riga_intestazione(riga_cla("IZ1ABC", 1)));
}

} // namespace
} // namespace volpe::test
