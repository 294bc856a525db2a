// The snapshot's pools and foreign files: lines indexed by owner in file order, the owner rules of each
// file, foreign names matched without regard to case, and a file read again only when it changed.
#include "check/console/store_snapshot.h"

#include "common/line_file.h"
#include "contest/contest_paths.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace volpe {
namespace {

void scrivi(const std::filesystem::path& f, const std::vector<std::string>& righe) {
    std::filesystem::create_directories(f.parent_path());
    append_lines(f, righe);
}

std::vector<std::string> righe_di(const PoolIndicizzato& p, std::string_view owner) {
    std::vector<std::string> v;
    for (std::size_t k : p.del_titolare(owner))
        v.emplace_back(p.righe()[k]);
    return v;
}

TEST(PoolSnapshot, OwnersInFileOrderForEveryFile) {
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
    EXPECT_TRUE(s.pool_categoria().esiste());
    const auto aaa = righe_di(s.pool_categoria(), "QZ2AAA");
    ASSERT_EQ(aaa.size(), 2u);
    EXPECT_NE(aaa[0].find(";1400;"), std::string::npos);
    EXPECT_NE(aaa[1].find(";1402;"), std::string::npos);
    EXPECT_EQ(righe_di(s.pool_contest(), "QZ2AAA").size(), 1u);
    EXPECT_TRUE(s.file_banda().esiste()) << "the band file's name is matched without regard to case";
    EXPECT_EQ(righe_di(s.file_banda(), "XX1AA").size(), 1u);
    EXPECT_EQ(righe_di(s.est_tutti_log(), "XX1AA").size(), 1u) << "owner in columns 1-12, blanks around";
    ASSERT_NE(s.locatore_estero("XX1AA"), nullptr);
    EXPECT_EQ(*s.locatore_estero("XX1AA"), "JO00BB") << "the later line wins";
    EXPECT_EQ(s.locatore_estero("ZZ9ZZ"), nullptr);
    EXPECT_FALSE(s.partecipanti_presente());

    const int letture = s.letture();
    s.aggiorna_ricerche("1A");
    EXPECT_EQ(s.letture(), letture) << "nothing changed, nothing read";
    scrivi(fd / "1A" / "1AIta_somma_qso.qso",
           {"240706;1403;QZ2DDD;1;59;003;59;001;;JN45AD;10;;;;JN45AAQZ2AAA      "});
    s.aggiorna_ricerche("1A");
    EXPECT_EQ(s.letture(), letture + 1);
    EXPECT_EQ(righe_di(s.pool_categoria(), "QZ2AAA").size(), 3u);

    // The other category has no pool: it counts as empty and missing.
    s.aggiorna_ricerche("2A");
    EXPECT_FALSE(s.pool_categoria().esiste());
    EXPECT_TRUE(s.pool_categoria().righe().empty());
}

TEST(PoolSnapshot, LeadingBlankOfAnOwnerNeverMatches) {
    test::TempDir dir;
    ContestPaths paths(dir.path());
    scrivi(paths.field_day() / "Ita_somma_qso.qso",
           {"240706;1400;QZ2BBB;1;59;001;59;001;;JN45AB;10;;;;1AJN45AA QZ2AAA     ", "short"});
    StoreSnapshot s(paths);
    s.aggiorna_ricerche("1A");
    EXPECT_TRUE(s.pool_contest().del_titolare("QZ2AAA").empty());
    EXPECT_EQ(s.pool_contest().del_titolare(" QZ2AAA").size(), 1u);
    EXPECT_EQ(s.pool_contest().del_titolare("short").size(), 1u) << "a short line is its own owner";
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
            RigaPool x;
            RigaPool y;
            x.ora = x.modo = a;
            y.ora = y.modo = b;
            x.ora_breve = x.modo_breve = testo_breve(a);
            y.ora_breve = y.modo_breve = testo_breve(b);
            EXPECT_EQ(stessa_ora(x, y), a == b) << "\"" << a << "\" \"" << b << "\"";
            EXPECT_EQ(stesso_modo(x, y), a == b) << "\"" << a << "\" \"" << b << "\"";
        }
}

} // namespace
} // namespace volpe
