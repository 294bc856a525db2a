// The snapshot's look-ups that the not-in-log check asks per QSO, each against a plain scan of the lines it
// reads: the reverse QSO in the contest library, a text in the station list of a category, and a titolare's
// library lines in one locator. The lines are generated, odd ones included (short, blank titolare, other or
// broken category, blanks around the worked call, every kind of line end), and the contest library is large
// enough to be read in several blocks, its bytes shifted so that the blocks start at every kind of place.
#include "contest/store_snapshot.h"

#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <tuple>
#include <unordered_set>

namespace volpe::test {
namespace {

const std::vector<std::string> kCall{
    "QZ1AA", "QZ2BBB", "QZ3CC/P", "QZ4DDDD/QRP", "QZ5E", "QZ6ABCDEFGHI",          "QZ7F G",
    "qz1aa", "QZ8HH",  "QZ9I",    "QZ0JJJ",      "",     std::string("QZ5E\0", 5)};
const std::vector<std::string> kCategoria{"1A", "2A", "1a", "3C", "  ", "A"};

struct Generatore {
    std::mt19937 rng{20261214};
    std::size_t caso(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); }
    const std::string& call() { return kCall[caso(kCall.size())]; }
    // A worked call as a log may hold it: mostly cut to its column, sometimes with blanks before it.
    std::string colonna_call() {
        const std::string c = call();
        return fit(caso(6) == 0 ? " " + c : c, 12);
    }
    std::string fine_riga() {
        static const char* fini[] = {"\r\n", "\r\n", "\n", "\r"};
        return fini[caso(4)];
    }
};

// One line of the contest library: titolare 1-12, worked call 13-24, locator 25-30, category 32-33, points
// and exchange after; now and then a line cut short, a blank titolare, a category of one character. The
// titolari are many, so that nearly every line is the only one with its titolare, category and worked call.
std::string riga_ita_est(Generatore& g) {
    const std::string titolare =
        g.caso(30) == 0 ? "" : "QZ" + std::to_string(g.caso(3000)) + (g.caso(2) ? "" : "/P");
    std::string riga =
        fit(titolare, 12) + g.colonna_call() + "JN45AB " + kCategoria[g.caso(kCategoria.size())] + " 123  MI";
    switch (g.caso(12)) {
    case 0:
        riga.resize(g.caso(34)); // short: no whole category, or not even a titolare
        break;
    case 1:
        riga.resize(33); // the category is the last thing on the line
        break;
    case 2:
        riga += "     "; // trailing blanks
        break;
    default:
        break;
    }
    return riga;
}

// The reverse QSOs a plain reading of the lines finds: titolare (12 characters), category, worked call
// trimmed.
using Chiave = std::tuple<std::string, std::string, std::string>;

std::string unita(const Chiave& c) {
    return std::get<0>(c) + '\x01' + std::get<1>(c) + '\x01' + std::get<2>(c);
}

std::unordered_set<std::string> chiavi_a_mano(const std::vector<std::string>& righe) {
    std::unordered_set<std::string> chiavi;
    for (const std::string& r : righe)
        if (r.size() >= 33)
            chiavi.insert(unita({r.substr(0, 12), r.substr(31, 2), trim(r.substr(12, 12))}));
    return chiavi;
}

struct Contest {
    Contest() : paths(dir.path()) {
        std::filesystem::create_directories(paths.categoria("1A"));
        std::filesystem::create_directories(paths.categoria("2A"));
    }
    TempDir dir;
    ContestPaths paths;
};

TEST(StoreSnapshotContestLibrary, ReverseQsosAreThoseAPlainReadingFinds) {
    Generatore g;
    std::vector<std::string> righe, fini;
    // Above two megabytes, so that the file is read and indexed in several blocks, each a piece at a time;
    // a few lines far longer than a piece, one longer than a block.
    for (std::size_t byte = 0; byte < 2'200'000;) {
        righe.push_back(riga_ita_est(g));
        if (righe.size() % 15000 == 0)
            righe.back() = fit("QZLONG" + std::to_string(righe.size()), 12) + fit("QZ1AA", 12) + "JN45AB 1A" +
                           std::string(righe.size() == 30000 ? 700'000 : 150'000, 'y');
        fini.push_back(g.fine_riga());
        byte += righe.back().size() + fini.back().size();
    }
    // Each line's own reverse QSO, and for one line in four the same with another category, another call,
    // the call with a blank after it, the titolare cut: the answers come from a plain reading of the lines.
    std::vector<Chiave> domande;
    for (const std::string& r : righe) {
        if (r.size() < 33)
            continue;
        const std::string titolare = r.substr(0, 12), cat = r.substr(31, 2), call = trim(r.substr(12, 12));
        domande.emplace_back(titolare, cat, call);
        if (g.caso(4) != 0)
            continue;
        domande.emplace_back(titolare, kCategoria[g.caso(kCategoria.size())], call);
        domande.emplace_back(titolare, cat, g.call());
        domande.emplace_back(titolare, cat, call + " ");
        domande.emplace_back(rtrim(titolare), cat, call);
    }
    domande.emplace_back(fit("QZ1", 12), "1A", "QZ6ABCDEFGHIJ");
    // What a piece of a long line taken for a line would give.
    domande.emplace_back(std::string(12, 'y'), "yy", std::string(12, 'y'));
    // Asked call by call as a check does, then three hundred in no order, each changing call and category.
    std::shuffle(domande.begin(), domande.end(), g.rng);
    std::vector<Chiave> a_caso(domande.begin(), domande.begin() + 300);
    std::sort(domande.begin(), domande.end(), [](const Chiave& a, const Chiave& b) {
        return std::tie(std::get<2>(a), std::get<1>(a)) < std::tie(std::get<2>(b), std::get<1>(b));
    });
    domande.insert(domande.end(), a_caso.begin(), a_caso.end());

    // The same lines with 0 to 2 characters more at the start of the first: the blocks start elsewhere.
    for (std::size_t spostamento = 0; spostamento < 3; ++spostamento) {
        SCOPED_TRACE(spostamento);
        Contest k;
        std::vector<std::string> scritte = righe;
        scritte[0] += std::string(spostamento, 'x');
        std::string byte;
        for (std::size_t i = 0; i < scritte.size(); ++i)
            byte += scritte[i] + fini[i];
        write_file(store_paths(k.paths, "1A").libreria_ita_est, byte);
        const std::unordered_set<std::string> chiavi = chiavi_a_mano(scritte);
        StoreSnapshot snapshot(k.paths);
        snapshot.libreria_ita_est().aggiorna();
        ASSERT_EQ(snapshot.libreria_ita_est().stato(), ContestLibraryStore::Stato::Letta);
        std::size_t trovate = 0;
        for (const auto& [o, c, w] : domande) {
            const bool atteso = chiavi.count(unita({o, c, w})) != 0;
            trovate += atteso;
            ASSERT_EQ(snapshot.libreria_ita_est().contiene(o, c, w), atteso)
                << "'" << o << "' '" << c << "' '" << w;
        }
        EXPECT_GT(trovate, domande.size() / 5);
    }
}

// A station-list line: call 1-12, locator 13-18, category 20-21, band, province; some short, some long.
std::string riga_partecipante(Generatore& g) {
    std::string riga = fit(g.call(), 12) + "JN45AB " + kCategoria[g.caso(kCategoria.size())] + " 144M " +
                       (g.caso(2) ? "MI" : "ROMA ROMA " + g.call());
    if (g.caso(8) == 0)
        riga.resize(g.caso(riga.size()));
    return riga;
}

TEST(StoreSnapshotStationList, ATextOfACategoryIsFoundWhereAPlainReadingFindsIt) {
    Generatore g;
    std::vector<std::string> righe;
    for (int n = 0; n < 300; ++n)
        righe.push_back(riga_partecipante(g));
    Contest k;
    write_crlf(store_paths(k.paths, "1A").partecipanti_ita, righe);
    StoreSnapshot snapshot(k.paths);
    snapshot.aggiorna();
    // Every 12 characters of every line, each call as its column holds it, and texts of other lengths.
    std::set<std::string> testi{"QZ1AA", "1A", "", "QZ1AA        "};
    for (const std::string& r : righe)
        for (std::size_t j = 0; j + 12 <= r.size(); ++j)
            testi.insert(r.substr(j, 12));
    for (const std::string& c : kCall)
        testi.insert(fit(c, 12));
    for (const std::string& t : testi)
        for (const std::string& c : kCategoria) {
            bool atteso = false;
            for (const std::string& r : righe)
                atteso = atteso || (mid(r, 20, 2) == c && r.find(t) != std::string::npos);
            ASSERT_EQ(snapshot.partecipanti().contiene(t, c), atteso) << "'" << t << "' '" << c << "'";
        }
}

TEST(StoreSnapshotContestLibrary, MissingReverseQsosAreThoseTheTwoQuestionsFind) {
    Generatore g;
    std::vector<std::string> partecipanti, tot;
    for (int n = 0; n < 300; ++n)
        partecipanti.push_back(riga_partecipante(g));
    for (int n = 0; n < 3000; ++n)
        tot.push_back(riga_ita_est(g));
    Contest k;
    write_crlf(store_paths(k.paths, "1A").partecipanti_ita, partecipanti);
    write_crlf(store_paths(k.paths, "1A").libreria_ita_est, tot);
    StoreSnapshot snapshot(k.paths);
    snapshot.aggiorna();
    snapshot.libreria_ita_est().aggiorna();
    // The titolari of the contest library and the station list's calls, as a check asks them, and texts of
    // other lengths.
    std::vector<std::string> testi{"QZ1AA", ""};
    for (const std::string& r : tot)
        testi.push_back(r.substr(0, 12));
    for (const std::string& r : partecipanti)
        testi.push_back(fit(r.substr(0, 12), 12));
    const std::vector<std::string_view> titolari(testi.begin(), testi.end());
    for (const std::string& cat : kCategoria)
        for (const std::string& call : kCall) {
            const std::vector<char> mancanti = snapshot.qso_inversi_mancanti(titolari, cat, call);
            ASSERT_EQ(mancanti.size(), titolari.size());
            for (std::size_t i = 0; i < titolari.size(); ++i)
                ASSERT_EQ(mancanti[i] != 0, !snapshot.libreria_ita_est().contiene(titolari[i], cat, call) &&
                                                snapshot.partecipanti().contiene(titolari[i], cat))
                    << "'" << titolari[i] << "' '" << cat << "' '" << call << "'";
        }
}

TEST(StoreSnapshotLibraries, AnTitolariLinesInALocatorAreThoseAPlainReadingFinds) {
    Generatore g;
    const std::vector<std::string> locatori{"JN45AB", "JN45AA", "jn45ab", "JN45A ", "JM77XX", "      "};
    std::vector<std::string> lib_1a, lib_2a;
    for (int n = 0; n < 2000; ++n)
        (g.caso(2) ? lib_1a : lib_2a)
            .push_back(fit(g.call(), 12) + g.colonna_call() + locatori[g.caso(locatori.size())] + "  123 MI");
    Contest k;
    write_crlf(store_paths(k.paths, "1A").lib_banda, lib_1a);
    write_crlf(store_paths(k.paths, "2A").lib_banda, lib_2a);
    StoreSnapshot snapshot(k.paths);
    snapshot.aggiorna();
    std::vector<std::string> domande = locatori;
    domande.push_back("JN45A");
    domande.push_back("JN45ABC");
    for (const std::string& titolare : kCall)
        for (const std::string& l : domande) {
            std::vector<std::size_t> attese;
            for (std::size_t k2 = 0; k2 < snapshot.librerie().righe().size(); ++k2)
                if (snapshot.librerie().righe()[k2].titolare() == titolare &&
                    snapshot.librerie().righe()[k2].locatore() == l)
                    attese.push_back(k2);
            const auto trovate = snapshot.librerie().del_titolare_nel_locatore(titolare, l);
            EXPECT_EQ(std::vector<std::size_t>(trovate.begin(), trovate.end()), attese)
                << "'" << titolare << "' '" << l << "'";
        }
}

// The total library is the Italian library's lines, then the foreign library's. It is made anew, with its
// index, exactly when one of the two files changed (the other's lines kept as they were), and a foreign
// library that goes away takes its lines with it. A snapshot that kept its first library, or an index of it,
// would miss a log filed since.
TEST(StoreSnapshotTotalLibrary, IsMadeAnewWhenEitherFileChanged) {
    Contest k;
    const std::filesystem::path italiana = store_paths(k.paths, "1A").libreria_totale;
    const std::filesystem::path estera = k.paths.in_field_day("Est-biblioteca.qso");
    StoreSnapshot snapshot(k.paths);
    const ElencoLibreriaTotale& libreria = snapshot.libreria_totale().elenco();
    const auto righe = [&] { return libreria.righe(); };
    snapshot.libreria_totale().aggiorna();
    EXPECT_FALSE(snapshot.libreria_totale().letta());
    EXPECT_TRUE(libreria.empty());

    write_crlf(italiana, {"QZ1AA       QZ2BB       JN45AB 1A"});
    write_crlf(estera, {"DL1XX       QZ1AA       JO31AA"});
    snapshot.libreria_totale().aggiorna();
    EXPECT_TRUE(snapshot.libreria_totale().letta());
    EXPECT_EQ(righe(), (std::vector<std::string>{"QZ1AA       QZ2BB       JN45AB 1A",
                                                 "DL1XX       QZ1AA       JO31AA"}));
    EXPECT_EQ(libreria.n_italiane(), 1u);
    EXPECT_TRUE(libreria.con_estera());
    const int fatte = snapshot.libreria_totale().indicizzazioni();
    const int lette = snapshot.letture();

    snapshot.libreria_totale().aggiorna();
    EXPECT_EQ(snapshot.libreria_totale().indicizzazioni(), fatte) << "nothing changed: nothing is made again";
    EXPECT_EQ(snapshot.letture(), lette);

    std::ofstream(italiana, std::ios::app) << "QZ3CC       QZ2BB       JN45AC 2A\r\n";
    snapshot.libreria_totale().aggiorna();
    EXPECT_EQ(snapshot.libreria_totale().indicizzazioni(), fatte + 1);
    EXPECT_EQ(righe(), (std::vector<std::string>{"QZ1AA       QZ2BB       JN45AB 1A",
                                                 "QZ3CC       QZ2BB       JN45AC 2A",
                                                 "DL1XX       QZ1AA       JO31AA"}));
    EXPECT_EQ(libreria.n_italiane(), 2u);
    EXPECT_EQ(libreria.con_call("QZ2BB"), (std::vector<std::size_t>{0, 1})) << "the index is the new lines'";
    EXPECT_EQ(libreria.contenenti("JO31AA", 0, libreria.size()), (std::vector<std::size_t>{2}));

    std::filesystem::remove(estera);
    snapshot.libreria_totale().aggiorna();
    EXPECT_EQ(righe(), (std::vector<std::string>{"QZ1AA       QZ2BB       JN45AB 1A",
                                                 "QZ3CC       QZ2BB       JN45AC 2A"}));
    EXPECT_FALSE(libreria.con_estera());
    EXPECT_TRUE(libreria.contenenti("JO31AA", 0, libreria.size()).empty());

    std::filesystem::remove(italiana);
    write_crlf(k.paths.in_field_day("ITA_LIBRERIA_TOTALE.TOT"), {"QZ9ZZ       QZ1AA       JN45AB 1A"});
    snapshot.libreria_totale().aggiorna();
    EXPECT_TRUE(snapshot.libreria_totale().letta()) << "the name is found whatever its case";
    EXPECT_EQ(righe(), (std::vector<std::string>{"QZ9ZZ       QZ1AA       JN45AB 1A"}));
}

} // namespace
} // namespace volpe::test
