// The snapshot's pools and foreign files: lines indexed by titolare in file order, the titolare rules of each
// file, foreign names matched without regard to case, and a file read again only when it changed.
#include "contest/store_snapshot.h"

#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace volpe {
namespace {

void scrivi(const std::filesystem::path& f, const std::vector<std::string>& righe) {
    std::filesystem::create_directories(f.parent_path());
    append_lines(f, righe);
}

std::vector<std::string> righe_di(const PoolIndicizzato& p, std::string_view titolare) {
    std::vector<std::string> v;
    for (std::size_t k : p.del_titolare(titolare))
        v.emplace_back(p.righe()[k]);
    return v;
}

TEST(PoolSnapshot, TitolariInFileOrderForEveryFile) {
    test::TempDir dir;
    ContestPaths paths(dir.path());
    const auto fd = paths.field_day();
    scrivi(fd / "1A" / "1AIta_somma_qso.qso",
           {"240706;1400;QZ2BBB;1;59;001;59;001;;JN45AB;10;;;;JN45AAQZ2AAA      ",
            "240706;1401;QZ2AAA;1;59;001;59;001;;JN45AA;10;;;;JN45ABQZ2BBB      ",
            "240706;1402;QZ2CCC;1;59;002;59;001;;JN45AC;10;;;;JN45AAQZ2AAA      "});
    scrivi(fd / "Ita_somma_qso.qso",
           {"240706;1400;QZ2BBB;1;59;001;59;001;;JN45AB;10;;;;1AJN45AAQZ2AAA      "});
    scrivi(fd / "EST-144-.QSO", {"240706;1400;QZ2AAA;1;59;001;59;001;;JN45AA;10;;;;JO00AAXX1AA       "});
    scrivi(fd / "est-tutti_log.qso", {" XX1AA      ;240706;1400;QZ2AAA;1;59;001;59;001;;JN45AA;10;;;;"});
    scrivi(fd / "Est-partecipanti.qso", {"XX1AA       JO00AA", "XX1AA       JO00BB", "YY2BB       KN11AA"});

    StoreSnapshot s(paths);
    s.aggiorna_ricerche("1A");
    EXPECT_TRUE(s.ricerche().pool_categoria().esiste());
    const auto aaa = righe_di(s.ricerche().pool_categoria(), "QZ2AAA");
    ASSERT_EQ(aaa.size(), 2u);
    EXPECT_NE(aaa[0].find(";1400;"), std::string::npos);
    EXPECT_NE(aaa[1].find(";1402;"), std::string::npos);
    EXPECT_EQ(righe_di(s.ricerche().pool_contest(), "QZ2AAA").size(), 1u);
    EXPECT_TRUE(s.esteri().file_banda().esiste()) << "the band file's name is matched without regard to case";
    EXPECT_EQ(righe_di(s.esteri().file_banda(), "XX1AA").size(), 1u);
    EXPECT_EQ(righe_di(s.esteri().est_tutti_log(), "XX1AA").size(), 1u)
        << "titolare in columns 1-12, blanks around";
    ASSERT_NE(s.esteri().locatore_estero("XX1AA"), nullptr);
    EXPECT_EQ(*s.esteri().locatore_estero("XX1AA"), "JO00BB") << "the later line wins";
    EXPECT_EQ(s.esteri().locatore_estero("ZZ9ZZ"), nullptr);
    EXPECT_FALSE(s.partecipanti().presente());

    const int letture = s.letture();
    s.aggiorna_ricerche("1A");
    EXPECT_EQ(s.letture(), letture) << "nothing changed, nothing read";
    scrivi(fd / "1A" / "1AIta_somma_qso.qso",
           {"240706;1403;QZ2DDD;1;59;003;59;001;;JN45AD;10;;;;JN45AAQZ2AAA      "});
    s.aggiorna_ricerche("1A");
    EXPECT_EQ(s.letture(), letture + 1);
    EXPECT_EQ(righe_di(s.ricerche().pool_categoria(), "QZ2AAA").size(), 3u);

    // The other category has no pool: it counts as empty and missing.
    s.aggiorna_ricerche("2A");
    EXPECT_FALSE(s.ricerche().pool_categoria().esiste());
    EXPECT_TRUE(s.ricerche().pool_categoria().righe().empty());
}

// A foreign file whose name differs in case is found when it appears after the folder was first searched,
// and the snapshot stops reading it when it goes; a folder that did not change is not searched again.
TEST(PoolSnapshot, AForeignFileThatAppearsLaterIsFoundWhateverItsCase) {
    test::TempDir dir;
    ContestPaths paths(dir.path());
    const auto fd = paths.field_day();
    std::filesystem::create_directories(fd);
    StoreSnapshot s(paths);
    s.aggiorna_ricerche("1A");
    EXPECT_FALSE(s.esteri().est_tutti_log().esiste());
    EXPECT_FALSE(s.esteri().file_banda().esiste());
    s.aggiorna_ricerche("1A");
    EXPECT_FALSE(s.esteri().est_tutti_log().esiste());

    scrivi(fd / "EST-TUTTI_LOG.QSO", {" XX1AA      ;240706;1400;QZ2AAA;1;59;001;59;001;;JN45AA;10;;;;"});
    scrivi(fd / "Est-144-.qso", {"240706;1400;QZ2AAA;1;59;001;59;001;;JN45AA;10;;;;JO00AAXX1AA       "});
    s.aggiorna_ricerche("1A");
    EXPECT_EQ(righe_di(s.esteri().est_tutti_log(), "XX1AA").size(), 1u);
    EXPECT_EQ(righe_di(s.esteri().file_banda(), "XX1AA").size(), 1u);

    // Of two names that differ only in case the first by name serves; the exact name wins over both.
    scrivi(fd / "Est-tutti_log.qso", {" YY2BB      ;240706;1400;QZ2AAA;1;59;001;59;001;;JN45AA;10;;;;"});
    s.aggiorna_ricerche("1A");
    EXPECT_EQ(righe_di(s.esteri().est_tutti_log(), "XX1AA").size(), 1u) << "\"EST-…\" sorts before \"Est-…\"";
    scrivi(fd / "est-tutti_log.qso", {" ZZ3CC      ;240706;1400;QZ2AAA;1;59;001;59;001;;JN45AA;10;;;;"});
    s.aggiorna_ricerche("1A");
    EXPECT_EQ(righe_di(s.esteri().est_tutti_log(), "ZZ3CC").size(), 1u);
    EXPECT_TRUE(righe_di(s.esteri().est_tutti_log(), "XX1AA").empty());

    std::filesystem::remove(fd / "est-tutti_log.qso");
    std::filesystem::remove(fd / "Est-tutti_log.qso");
    std::filesystem::remove(fd / "EST-TUTTI_LOG.QSO");
    s.aggiorna_ricerche("1A");
    EXPECT_FALSE(s.esteri().est_tutti_log().esiste());
    EXPECT_TRUE(s.esteri().est_tutti_log().righe().empty());
}

// The category pool the snapshot already holds (read by `aggiorna`) is indexed for the searches from the
// same bytes, not read again; once the file changes, the searches take the new file.
TEST(PoolSnapshot, ACategoryPoolAlreadyHeldIsNotReadAgain) {
    test::TempDir dir;
    ContestPaths paths(dir.path());
    const auto pool = paths.field_day() / "1A" / "1AIta_somma_qso.qso";
    scrivi(pool, {"240706;1400;QZ2BBB;1;59;001;59;001;;JN45AB;10;;;;JN45AAQZ2AAA      "});
    StoreSnapshot s(paths);
    s.aggiorna();
    s.aggiorna_ricerche("1A");
    ASSERT_EQ(s.ricerche().pool_categoria().righe().size(), 1u);
    EXPECT_EQ(s.ricerche().pool_categoria().righe()[0].data(), s.pool().righe()[0].riga.data())
        << "one copy of the bytes";
    scrivi(pool, {"240706;1401;QZ2CCC;1;59;002;59;001;;JN45AC;10;;;;JN45AAQZ2AAA      "});
    s.aggiorna_ricerche("1A");
    EXPECT_EQ(righe_di(s.ricerche().pool_categoria(), "QZ2AAA").size(), 2u);
    EXPECT_EQ(s.pool().righe().size(), 1u) << "the snapshot's own pools change only with `aggiorna`";
}

// Files long enough to be indexed in several blocks at once: every index is the one a single pass over the
// files in order gives (numbers by first appearance, lines in file order, locators counted per call).
TEST(PoolSnapshot, LongFilesIndexAsOnePassOverThemWould) {
    test::TempDir dir;
    const ContestPaths paths(dir.path());
    std::mt19937 caso(7);
    const auto a_caso = [&](std::size_t n) { return static_cast<std::size_t>(caso() % n); };
    std::vector<std::string> call;
    for (int k = 0; k < 400; ++k)
        call.push_back("QZ" + std::to_string(k % 10) + std::string(1, static_cast<char>('A' + k % 26)) +
                       std::string(1, static_cast<char>('A' + k / 26)));
    const std::vector<std::string> locatori{"JN45AB", "jn45ab", "JN45AC", "JN55CD", "Jn45Ab"};
    std::map<std::string, std::vector<std::string>> libreria, pool;
    for (const std::string cat : {"1A", "2A"}) {
        for (std::size_t k = 0; k < 30000;) {
            const std::string& titolare = call[a_caso(call.size())];
            for (std::size_t n = 1 + a_caso(300); n > 0; --n, ++k) {
                const std::string& lavorato = call[a_caso(call.size())];
                if (a_caso(50) == 0) {
                    libreria[cat].push_back(fit(titolare, 12) + "ERROR");
                    pool[cat].push_back("short");
                    continue;
                }
                libreria[cat].push_back(*tracciato_lib_banda(
                    fit(titolare, 12), QsoLibreria{lavorato, locatori[a_caso(locatori.size())], 100, "MI"}));
                pool[cat].push_back("240706;14" + std::to_string(10 + a_caso(50)) + ";" + lavorato + ";" +
                                    (a_caso(3) == 0 ? "2" : "1") + ";59;001;59;001;;JN45AB;10;;;;JN45AA" +
                                    fit(titolare, 12));
            }
        }
        scrivi(store_paths(paths, cat).lib_banda, libreria[cat]);
        scrivi(store_paths(paths, cat).somma_qso, pool[cat]);
    }
    StoreSnapshot s(paths);
    s.aggiorna();

    // The libraries: usable lines by worked call in file order, with their locators counted.
    std::map<std::string, std::vector<std::size_t>> per_call;
    std::map<std::string, std::map<std::string, std::size_t>> esatti, maiuscoli;
    std::size_t n = 0;
    for (const std::string cat : {"1A", "2A"})
        for (const std::string& r : libreria[cat]) {
            if (!riga_libreria_usabile(r))
                continue;
            ASSERT_LT(n, s.librerie().righe().size());
            EXPECT_EQ(s.librerie().righe()[n].riga, r);
            per_call[r.substr(12, 12)].push_back(n);
            ++esatti[r.substr(12, 12)][r.substr(24, 6)];
            ++maiuscoli[r.substr(12, 12)][upper_ascii(r.substr(24, 6))];
            ++n;
        }
    ASSERT_EQ(s.librerie().righe().size(), n);
    for (const auto& [c, righe] : per_call) {
        ASSERT_EQ(s.librerie().con_call(c), righe) << c;
        for (const std::size_t k : righe) {
            const LocatoriDiUnCall* l = s.librerie().righe()[k].locatori_call;
            ASSERT_NE(l, nullptr);
            ASSERT_EQ(l->righe, righe.size());
            std::map<std::string, std::size_t> e, m;
            for (const auto& [loc, q] : l->esatti)
                e[std::string(loc)] += q;
            for (const auto& [loc, q] : l->maiuscoli)
                m[std::string(loc)] += q;
            ASSERT_EQ(e, esatti[c]) << c;
            ASSERT_EQ(m, maiuscoli[c]) << c;
            ASSERT_EQ(l->esatti.size(), esatti[c].size()) << c << ": one entry per locator";
        }
    }

    // The pools: titolari and calls numbered by first appearance (a line's titolare before its call), the
    // lines of each by titolare and by call in file order, and each call's records ordered by titolare.
    std::map<std::string, std::uint32_t> numero;
    std::map<std::string, std::vector<std::size_t>> del_titolare, con_call;
    const auto numera = [&](const std::string& t) {
        return numero.try_emplace(t, static_cast<std::uint32_t>(numero.size())).first->second;
    };
    std::size_t k = 0;
    for (const std::string cat : {"1A", "2A"})
        for (const std::string& r : pool[cat]) {
            const RigaPool& p = s.pool().righe()[k];
            ASSERT_EQ(p.riga, r);
            if (r.size() < 12) {
                EXPECT_FALSE(p.qso);
                ++k;
                continue;
            }
            const std::string titolare = rtrim(r.substr(r.size() - 12));
            const std::string lavorato = r.substr(12, r.find(';', 12) - 12);
            ASSERT_EQ(p.id_titolare, numera(titolare)) << k;
            ASSERT_EQ(p.id_call, numera(lavorato)) << k;
            del_titolare[titolare].push_back(k);
            con_call[lavorato].push_back(k);
            ++k;
        }
    for (const auto& [t, righe] : del_titolare)
        ASSERT_EQ(s.pool().del_titolare(t), righe) << t;
    for (const auto& [t, righe] : con_call) {
        ASSERT_EQ(s.pool().con_call(t), righe) << t;
        std::vector<std::pair<std::uint32_t, std::size_t>> attesi, visti;
        for (const std::size_t j : righe)
            attesi.emplace_back(s.pool().righe()[j].id_titolare, j);
        std::sort(attesi.begin(), attesi.end());
        for (const CategoryPools::QsoDi& q : s.pool().verso(t)) {
            visti.emplace_back(q.id_titolare, q.riga);
            EXPECT_EQ(q.ora_breve, s.pool().righe()[q.riga].ora_breve);
            EXPECT_EQ(q.modo_breve, s.pool().righe()[q.riga].modo_breve);
        }
        ASSERT_EQ(visti, attesi) << t;
    }
}

TEST(PoolSnapshot, LeadingBlankOfAnTitolareNeverMatches) {
    test::TempDir dir;
    ContestPaths paths(dir.path());
    scrivi(paths.field_day() / "Ita_somma_qso.qso",
           {"240706;1400;QZ2BBB;1;59;001;59;001;;JN45AB;10;;;;1AJN45AA QZ2AAA     ", "short"});
    StoreSnapshot s(paths);
    s.aggiorna_ricerche("1A");
    EXPECT_TRUE(s.ricerche().pool_contest().del_titolare("QZ2AAA").empty());
    EXPECT_EQ(s.ricerche().pool_contest().del_titolare(" QZ2AAA").size(), 1u);
    EXPECT_EQ(s.ricerche().pool_contest().del_titolare("short").size(), 1u)
        << "a short line is its own titolare";
}

// The received serial of a pool line as three characters: the last three of the number as it prints, zeros
// in front; a number that is not a plain whole one keeps its printed form's last three characters.
TEST(PoolSnapshot, ReceivedSerialAsThreeCharacters) {
    const struct {
        const char* campo;
        const char* atteso;
    } casi[] = {
        {"001", "001"},
        {"7", "007"},
        {"1234", "234"},
        {"", "000"},
        {"1000", "000"},
        {" 42 ", "042"},
        {"0", "000"},
        {"12.5", "2.5"},
        {"-5", "0-5"},
        {"abc", "000"},
        {"999999999999999", "999"},
        {"9999999999999999", "+16"},
        {"5E2", "500"},
    };
    for (const auto& c : casi) {
        const std::string riga =
            std::string("240706;1400;QZ2BBB;1;59;001;59;") + c.campo + ";;JN45AB;10;;;;JN45AAQZ2AAA      ";
        const RigaPool p = leggi_riga_pool(riga);
        ASSERT_TRUE(p.qso) << c.campo;
        EXPECT_EQ(p.ricevuto_testo(), c.atteso) << "serial \"" << c.campo << "\"";
    }
}

// Two lines' times and modes compare as their texts do, whether short enough to be packed or not.
TEST(PoolSnapshot, TimesAndModesCompareAsTheirTexts) {
    const std::vector<std::string> testi = {"",      "1",       "2",        "11",      "1400",     "1400 ",
                                            "14001", "1400123", "14001234", "1400124", "14001235", "CW",
                                            "cw",    "1234567", "12345678", "abcdefgh"};
    for (const std::string& a : testi)
        for (const std::string& b : testi) {
            // The line is the text alone, both the time and the mode.
            const auto riga = [](const std::string& t) {
                RigaPool r;
                r.riga = t;
                r.campo_ora_ = r.campo_modo = RigaPool::Campo{0, static_cast<std::uint32_t>(t.size())};
                r.n_ora = static_cast<std::uint8_t>(t.size());
                return r;
            };
            RigaPool x = riga(a);
            RigaPool y = riga(b);
            ASSERT_EQ(x.ora(), a);
            ASSERT_EQ(x.modo(), a);
            x.ora_breve = x.modo_breve = testo_breve(a);
            y.ora_breve = y.modo_breve = testo_breve(b);
            EXPECT_EQ(stessa_ora(x, y), a == b) << "\"" << a << "\" \"" << b << "\"";
            EXPECT_EQ(stesso_modo(x, y), a == b) << "\"" << a << "\" \"" << b << "\"";
        }
}

} // namespace
} // namespace volpe
