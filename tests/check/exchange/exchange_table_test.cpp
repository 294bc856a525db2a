// The QSO table the report and province checks compare: the serial number's normal form, the columns of a
// row, the rows that hold no QSO and the lines that end the program.
#include "check/exchange/exchange_end.h"
#include "check/exchange/exchange_fixture.h"
#include "check/exchange/fonte_scambi.h"
#include "check/exchange/tabella_scambi.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "contest/store_snapshot.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <tuple>

namespace volpe::test {
namespace {

struct CasoNumero {
    std::string campo;
    std::string atteso;
};

class NumeroNormale : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroNormale, GivesThreeDigitsOrKeepsFive) {
    EXPECT_EQ(numero_normale(GetParam().campo), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi, NumeroNormale,
                         ::testing::Values(CasoNumero{"7", "007"}, CasoNumero{"12", "012"},
                                           CasoNumero{"123", "123"}, CasoNumero{"1234", "234"},
                                           CasoNumero{"12345", "12345"}, CasoNumero{"", "000"},
                                           CasoNumero{"     ", "000"}, CasoNumero{" 12 ", "012"},
                                           CasoNumero{"123456", "12345"}, CasoNumero{"1 2 3 4", "123"}));

// The number of a serial is read from its last three characters, as far as they are digits: a letter or a
// blank ends it, and none gives 0 (so "+1/-1" compares the digits before any stray character).
TEST(ValoreUltimeTre, DigitsOfTheLastThreeUpToTheFirstOther) {
    const std::pair<const char*, int> cases[] = {
        {"599001", 1},  {"599123", 123}, {"12", 12},    {"", 0},    {"5990a1", 0},
        {"59912a", 12}, {"599 12", 0},   {"1234", 234}, {"007", 7},
    };
    for (const auto& [valore, numero] : cases)
        EXPECT_EQ(valore_ultime_tre(valore), numero) << '"' << valore << '"';
}

TEST(TabellaScambi, TakesTheColumnsOfEachRecord) {
    Pool p;
    p.add(Qso{.titolare = "QZ1ABC/P",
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
    EXPECT_EQ(r.titolare, "QZ1ABC/P");
    EXPECT_EQ(r.call, "QZ2XY");
    EXPECT_EQ(r.modo(), "2");
    EXPECT_EQ(r.inviato(), "599007");
    EXPECT_EQ(r.ricevuto(), "57 234");
    EXPECT_EQ(r.numero_ricevuto(), "234");
    EXPECT_EQ(r.scambio(), "CO");
    EXPECT_EQ(r.km, 321);
    EXPECT_TRUE(r.doppio);
    const auto per_titolare = t.per_titolare_con_call("QZ2XY");
    ASSERT_EQ(per_titolare.size(), 1u);
    EXPECT_EQ(t.righe()[per_titolare[0].riga].titolare, "QZ1ABC/P");
    EXPECT_EQ(t.di_titolare(per_titolare, r.id_titolare).size(), 1u);
    EXPECT_TRUE(t.del_titolare("QZ1ABC").empty()) << "the titolare is taken whole, suffix included";
}

TEST(TabellaScambi, AShortLineKeepsItsRowButHoldsNoQso) {
    Pool p;
    p.righe.push_back("12345678901");
    p.add(Qso{.titolare = "QZ1ABC", .call = "QZ2XY"});
    const TabellaScambi t = p.tabella();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_FALSE(t.righe()[0].qso);
    EXPECT_EQ(t.del_titolare("QZ1ABC"), (std::vector<std::size_t>{1}));
    EXPECT_EQ(t.con_call("QZ2XY"), (std::vector<std::size_t>{1}));
    EXPECT_EQ(t.n_modo(""), 0u) << "an empty row takes part in no comparison";
}

TEST(TabellaScambi, ALineThatCannotBeSplitEndsTheProgramNamingIt) {
    Pool p;
    p.add(Qso{.titolare = "QZ1ABC", .call = "QZ2XY"});
    p.righe.push_back("240706;1403;QZ2XY;1;59;001;59    JN45AAQZ9ZZ       ");
    try {
        (void)p.tabella();
        FAIL() << "the table was built";
    } catch (const TabellaNonValida& e) {
        EXPECT_EQ(e.motivo(), TabellaNonValida::Motivo::RecordNonDivisibile);
        EXPECT_EQ(e.righe_pool(), 2u);
        try {
            termina_per_tabella(e, 4);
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
    }
}

// The table has no size limit: more rows and duplicate lines than the older runtime held (299,000 and
// 10,000) build, and the last of each is found.
TEST(TabellaScambi, ATableLargerThanTheOldFixedSizesBuilds) {
    const std::size_t n_righe = 299001, n_doppi = 10001;
    std::vector<std::string> righe(n_righe, riga_pool(Qso{.titolare = "QZ1ABC", .call = "QZ2XY"}));
    righe.back() = riga_pool(Qso{.titolare = "QZ1ABC", .call = "QZ7LAST"});
    std::vector<std::string> doppi(n_doppi, "QZ1ABC      240706;1403;QZ2XY;1;59;001;59;001;MI;;;;;;D");
    doppi.back() = "QZ1ABC      240706;1403;QZ8END;1;59;001;59;001;MI;;;;;;D";
    const std::vector<std::string_view> r(righe.begin(), righe.end());
    const std::vector<std::string_view> d(doppi.begin(), doppi.end());
    const TabellaScambi t(r, d);
    ASSERT_EQ(t.righe().size(), n_righe);
    EXPECT_EQ(t.righe().back().call, "QZ7LAST");
    EXPECT_TRUE(t.in_doppi("QZ1ABC", "QZ8END"));
}

// The rows of one titolare among those of one worked call, by the look-up the checks use: with one entry per
// titolare's place, and (for a call with few rows among many titolari) by halving. Both must give every row
// of that titolare and call, in file order, and nothing else.
TEST(TabellaScambi, EachTitolariRowsOfACallAreFoundWhetherTheTitolariAreFewOrMany) {
    Pool p;
    // 90 titolari: the first three work every call of the first five titolari, in two runs of lines for the
    // first titolare; each other works one of the first five.
    std::vector<std::string> titolari;
    for (int k = 0; k < 90; ++k)
        titolari.push_back("QZ" + std::to_string(k) + "AA");
    for (int giro = 0; giro < 2; ++giro)
        for (int o = 0; o < 3; ++o)
            for (int c = 0; c < 5; ++c)
                if (c != o && (giro == 0 || o == 0))
                    p.add(Qso{
                        .titolare = titolari[o], .call = titolari[c], .num_inviato = std::to_string(giro)});
    for (int o = 3; o < 90; ++o)
        p.add(Qso{.titolare = titolari[o], .call = titolari[o % 5]});
    p.add(Qso{.titolare = titolari[4], .call = "QZ9SOLO"});
    const TabellaScambi t = p.tabella();
    const auto righe = t.righe();
    std::vector<std::string> calls = titolari;
    calls.push_back("QZ9SOLO");
    calls.push_back("NESSUNO");
    for (const std::string& c : calls) {
        const TabellaScambi::VersoCall verso = t.verso_call(c);
        for (const std::string& o : titolari) {
            const auto di = t.del_titolare(o);
            if (di.empty())
                continue;
            const std::uint32_t id = righe[di.front()].id_titolare;
            std::vector<std::size_t> attese;
            for (std::size_t j = 0; j < righe.size(); ++j)
                if (righe[j].qso && righe[j].call == c && righe[j].titolare == o)
                    attese.push_back(j);
            std::vector<std::size_t> trovate;
            for (const TabellaScambi::RigaDi& r : verso.di(id))
                trovate.push_back(r.riga);
            EXPECT_EQ(trovate, attese) << c << " " << o;
        }
    }
}

// Two tables over the same pools: one built from the snapshot (sharing its numbers and indexes), one from the
// lines. Every row, every look-up by titolare and by call and every titolare's place must agree.
void confronta_tabelle(const TabellaScambi& a, const TabellaScambi& b) {
    ASSERT_EQ(a.size(), b.size());
    std::map<std::uint32_t, std::string_view> testo_a, testo_b;
    std::set<std::string_view> testi;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const RigaScambio& x = a.righe()[k];
        const RigaScambio& y = b.righe()[k];
        ASSERT_EQ(x.qso, y.qso) << k;
        if (!x.qso)
            continue;
        EXPECT_EQ(x.titolare, y.titolare);
        EXPECT_EQ(x.call, y.call);
        EXPECT_EQ(x.modo(), y.modo());
        EXPECT_EQ(x.codice_modo, y.codice_modo);
        EXPECT_EQ(x.scambio(), y.scambio());
        EXPECT_EQ(x.inviato(), y.inviato());
        EXPECT_EQ(x.ricevuto(), y.ricevuto());
        EXPECT_EQ(x.km, y.km);
        EXPECT_EQ(x.doppio, y.doppio);
        // One number for one text, in each table.
        for (const auto& [id, testo, mappa] :
             {std::tuple{x.id_titolare, x.titolare, &testo_a}, std::tuple{x.id_call, x.call, &testo_a},
              std::tuple{y.id_titolare, y.titolare, &testo_b}, std::tuple{y.id_call, y.call, &testo_b}}) {
            const auto [it, nuovo] = mappa->try_emplace(id, testo);
            EXPECT_EQ(it->second, testo);
        }
        testi.insert(x.titolare);
        testi.insert(x.call);
    }
    EXPECT_EQ(testo_a.size(), testi.size());
    EXPECT_EQ(testo_b.size(), testi.size());
    testi.insert("NESSUNO");
    for (const std::string_view t : testi) {
        EXPECT_EQ(a.del_titolare(t), b.del_titolare(t)) << t;
        EXPECT_EQ(a.con_call(t), b.con_call(t)) << t;
        const auto pa = a.per_titolare_con_call(t);
        const auto pb = b.per_titolare_con_call(t);
        ASSERT_EQ(pa.size(), pb.size()) << t;
        for (std::size_t i = 0; i < pa.size(); ++i) {
            EXPECT_EQ(pa[i].ordine_titolare, pb[i].ordine_titolare) << t;
            EXPECT_EQ(pa[i].riga, pb[i].riga) << t;
            // The values copied beside each row are the row's.
            const RigaScambio& r = a.righe()[pa[i].riga];
            EXPECT_EQ(pa[i].inviato.vista(), r.inviato()) << t;
            EXPECT_EQ(pa[i].doppio, r.doppio) << t;
            EXPECT_EQ(pa[i].senza_km, r.km == 0) << t;
            EXPECT_EQ(pa[i].codice_modo, r.codice_modo) << t;
        }
        for (std::size_t k = 0; k < a.size(); ++k) {
            if (!a.righe()[k].qso)
                continue;
            const auto da = a.di_titolare(pa, a.righe()[k].id_call);
            const auto db = b.di_titolare(pb, b.righe()[k].id_call);
            ASSERT_EQ(da.size(), db.size()) << t << " " << k;
            for (std::size_t i = 0; i < da.size(); ++i)
                EXPECT_EQ(da[i].riga, db[i].riga);
        }
    }
}

struct CasoPool {
    std::string nome;
    std::vector<std::string> righe_1a;
    std::vector<std::string> righe_2a;
    std::size_t divise_solo_intere = 0; // lines only the whole line splits
};

std::vector<CasoPool> casi_pool() {
    const auto r = [](std::string titolare, std::string call, std::string num = "001", bool doppio = false) {
        return riga_pool(Qso{.titolare = titolare, .call = call, .num_inviato = num, .doppio = doppio});
    };
    // A record with ten ";" before the titolare suffix, the eleventh standing first in the suffix: only the
    // whole line splits.
    const std::string coda_divisa =
        "240706;1403;IK2BBB;1;59;007;59;003;MI;JN45AB;120;N45AA" + fit("IK2AAA", 12);
    return {
        {"TitolariInBlocksAcrossBothPools",
         {r("IK2AAA", "IK2BBB"), r("IK2AAA", "IK2CCC", "12"), "corta", r("IK2BBB", "IK2AAA", "0005", true),
          r("IK2AAA", "I2DDD")},
         {r("IK2CCC", "IK2AAA", ""), r("IK2AAA", "IK2BBB", "7"), r("IK2CCC", "IK2CCC")}},
        {"ALineOnlyTheWholeLineSplits", {r("IK2AAA", "IK2BBB"), coda_divisa}, {r("IK2BBB", "IK2AAA")}, 1},
        {"EmptyPools", {}, {}},
    };
}

class TabellaDaSnapshot : public ::testing::TestWithParam<CasoPool> {};

TEST_P(TabellaDaSnapshot, GivesTheRowsAndIndexesOfTheTableBuiltFromTheLines) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    const auto p1 = store_paths(paths, "1A").somma_qso;
    const auto p2 = store_paths(paths, "2A").somma_qso;
    std::filesystem::create_directories(p1.parent_path());
    std::filesystem::create_directories(p2.parent_path());
    write_lines_atomic(p1, GetParam().righe_1a);
    write_lines_atomic(p2, GetParam().righe_2a);
    StoreSnapshot snapshot(paths);
    FonteScambi fonte;
    fonte.aggiorna(snapshot);
    std::vector<std::string_view> righe;
    for (const RigaPool& p : snapshot.pool().righe())
        righe.push_back(p.riga);
    ASSERT_EQ(righe.size(), GetParam().righe_1a.size() + GetParam().righe_2a.size());
    std::size_t divise_solo_intere = 0;
    for (std::size_t k = 0; k < righe.size(); ++k)
        divise_solo_intere += !snapshot.pool().righe()[k].qso && fonte.tabella().righe()[k].qso;
    EXPECT_EQ(divise_solo_intere, GetParam().divise_solo_intere);
    confronta_tabelle(fonte.tabella(), TabellaScambi(righe, snapshot.doppi().righe()));
    // A copy answers alike.
    const TabellaScambi copia = fonte.tabella();
    confronta_tabelle(copia, TabellaScambi(righe, snapshot.doppi().righe()));
}

INSTANTIATE_TEST_SUITE_P(Casi, TabellaDaSnapshot, ::testing::ValuesIn(casi_pool()),
                         [](const auto& info) { return info.param.nome; });

TEST(TabellaDaSnapshot, ALineThatCannotBeSplitEndsTheProgramAsFromTheLines) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    const auto p1 = store_paths(paths, "1A").somma_qso;
    std::filesystem::create_directories(p1.parent_path());
    const std::string rotta = "240706;1403;IK2BBB;1;59" + std::string(20, ' ');
    write_lines_atomic(p1, {riga_pool(Qso{.titolare = "IK2AAA", .call = "IK2BBB"}), rotta});
    StoreSnapshot snapshot(paths);
    FonteScambi fonte;
    try {
        fonte.aggiorna(snapshot);
        FAIL() << "no TabellaNonValida";
    } catch (const TabellaNonValida& e) {
        EXPECT_EQ(e.motivo(), TabellaNonValida::Motivo::RecordNonDivisibile);
        EXPECT_EQ(e.righe_pool(), 2u);
        EXPECT_EQ(e.ultima_riga(), rotta);
    }
}

} // namespace
} // namespace volpe::test
