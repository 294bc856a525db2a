// The walk past the lines of a store and its copy that agree byte for byte: whatever the damage in the copy
// and wherever it falls (inside a line, on a line end, at the edge of a piece the copy is read in), it stops
// at the pair of lines a line-by-line comparison stops at, and the copy's lines after it are the ones its
// bytes hold; so too when the first store is itself read a piece at a time.
#include "contest/coerenza_righe.h"

#include "common/line_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace volpe::coerenza {
namespace {

std::string call_di(int stazione) {
    std::string c = "I" + std::to_string(stazione + 1) + "ABC";
    c.resize(kLarghezzaCall, ' ');
    return c;
}

// A record of varying length, with a station's own locator and a worked call.
std::string record_di(int i) {
    return "2024061" + std::to_string(i % 10) + ";1" + std::string(static_cast<std::size_t>(i % 5 + 3), 'A') +
           ";59;" + std::to_string(i * 7);
}

struct CoppiaDiTipi {
    const char* nome;
    Tipo tx;
    Tipo tw;
    // Line `i` of station `s` in the first store, and in the copy.
    std::function<std::string(int s, int i)> x;
    std::function<std::string(int s, int i)> w;
};

const CoppiaDiTipi kCoppie[] = {
    {"PoolAndSlx", Tipo::Pool, Tipo::Slx,
     [](int s, int i) { return record_di(i) + "JN45A" + char('A' + s) + call_di(s); },
     [](int s, int i) { return call_di(s) + ";" + record_di(i); }},
    {"PoolAndContestPool", Tipo::Pool, Tipo::PoolContest,
     [](int s, int i) { return record_di(i) + "JN45A" + char('A' + s) + call_di(s); },
     [](int s, int i) { return record_di(i) + "1A" + "JN45A" + char('A' + s) + call_di(s); }},
    {"LibraryAndContestLibrary", Tipo::Libreria, Tipo::Totale,
     [](int s, int i) {
         return call_di(s) + call_di(i + 10) + "JN5" + std::to_string(i % 10) + "AB" + "   " +
                std::to_string(100 + i) + " 59" + std::string(static_cast<std::size_t>(i % 3), 'x');
     },
     [](int s, int i) {
         return call_di(s) + call_di(i + 10) + "JN5" + std::to_string(i % 10) + "AB" + " 1A " + "   " +
                std::to_string(100 + i) + " 59" + std::string(static_cast<std::size_t>(i % 3), 'x');
     }},
};

void PrintTo(const CoppiaDiTipi& c, std::ostream* os) {
    *os << c.nome;
}

// The pairs a line-by-line comparison passes from the pair (0, 0) on: the same station as line 0 in `x`
// and the same bytes where the layouts share them.
std::pair<std::size_t, std::size_t> riga_per_riga(Tipo tx, const std::vector<std::string_view>& x, Tipo tw,
                                                  const std::vector<std::string_view>& w) {
    std::size_t kx = 0, kw = 0;
    while (kx + 1 < x.size() && kw + 1 < w.size() && stesso_titolare(tx, x[kx + 1], x[0]) &&
           stesse_righe(tx, x[kx + 1], 0, tw, w[kw + 1])) {
        ++kx;
        ++kw;
    }
    return {kx, kw};
}

class CoppieUguali : public ::testing::TestWithParam<CoppiaDiTipi> {};

TEST_P(CoppieUguali, StopWhereALineByLineComparisonStopsWhereverTheDamageFalls) {
    const CoppiaDiTipi& coppia = GetParam();
    // Two stations' lines, each kind of line end, the copy's last line without one.
    std::string testo_x;
    std::string testo_w;
    const char* const fini[] = {"\r\n", "\n", "\r"};
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 6; ++i) {
            testo_x += coppia.x(s, i) + "\r\n";
            testo_w += coppia.w(s, i) + (s == 1 && i == 5 ? "" : fini[(s * 6 + i) % 3]);
        }
    const std::vector<std::string_view> righe_x = split_line_views(testo_x);
    ASSERT_TRUE(stesse_righe(coppia.tx, righe_x[1], 0, coppia.tw, coppia.w(0, 1))) << coppia.nome;

    // Every byte of the copy changed to another, to a line end or taken away.
    std::vector<std::string> copie{testo_w};
    for (std::size_t p = 0; p < testo_w.size(); ++p) {
        for (const char c : {'Q', '\n', '\r'})
            if (testo_w[p] != c)
                copie.push_back(std::string(testo_w).replace(p, 1, 1, c));
        copie.push_back(std::string(testo_w).erase(p, 1));
    }
    test::TempDir dir;
    const auto file_x = dir / "primo.txt";
    test::write_file(file_x, testo_x);
    const auto file = dir / "copia.txt";
    for (const std::string& copia : copie) {
        test::write_file(file, copia);
        const std::vector<std::string_view> righe_w = split_line_views(copia);
        const auto attese = riga_per_riga(coppia.tx, righe_x, coppia.tw, righe_w);
        // The first store held whole, or itself read a piece at a time (0: whole) beside a copy read in
        // pieces of another size.
        for (const std::size_t pezzo_x : {0U, 3U, 61U})
            for (const std::size_t pezzo : {1U, 2U, 7U, 16U, 61U, 4096U}) {
                if (pezzo_x != 0 && pezzo != 7 && pezzo != 4096)
                    continue;
                ArchivioQso x;
                x.tipo = coppia.tx;
                x.categoria_file = 0;
                x.file = file_x;
                if (pezzo_x == 0)
                    x.righe = righe_x;
                else
                    x.a_pezzi = std::make_unique<LinesInPieces>(file_x, pezzo_x);
                ASSERT_TRUE(x.ha_riga(0));
                ArchivioQso w;
                w.tipo = coppia.tw;
                w.file = file;
                w.a_pezzi = std::make_unique<LinesInPieces>(file, pezzo);
                if (!w.ha_riga(0))
                    continue;
                std::size_t kx = 0, kw = 0;
                coppie_uguali(x, kx, w, kw, 0);
                const std::string caso = std::string(coppia.nome) + ", pieces of " + std::to_string(pezzo_x) +
                                         " and " + std::to_string(pezzo) + ", copy:\n" + copia;
                ASSERT_EQ(std::make_pair(kx, kw), attese) << caso;
                // Both stores' lines after the walk, as their bytes hold them.
                for (std::size_t k = kw + 1; k <= righe_w.size(); ++k) {
                    ASSERT_EQ(w.ha_riga(k), k < righe_w.size()) << caso << "\nline " << k;
                    if (k < righe_w.size()) {
                        ASSERT_EQ(w.riga(k), righe_w[k]) << caso << "\nline " << k;
                    }
                }
                for (std::size_t k = kx + 1; k <= righe_x.size(); ++k) {
                    ASSERT_EQ(x.ha_riga(k), k < righe_x.size()) << caso << "\nfirst store's line " << k;
                    if (k < righe_x.size()) {
                        ASSERT_EQ(x.riga(k), righe_x[k]) << caso << "\nfirst store's line " << k;
                    }
                }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(EachLayout, CoppieUguali, ::testing::ValuesIn(kCoppie),
                         [](const ::testing::TestParamInfo<CoppiaDiTipi>& i) {
                             return std::string(i.param.nome);
                         });

} // namespace
} // namespace volpe::coerenza
