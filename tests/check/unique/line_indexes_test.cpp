// The indexes behind the detail of a unique call: what they find for a locator, a call or a text inside a
// call is exactly what a walk over every line finds, in the same order, with the station's own lines left
// out.
#include "check/run/station_libraries.h"
#include "check/unique/unique_call_lookups.h"
#include "check/unique/unique_calls_check.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "contest/store_snapshot.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace volpe {
namespace {

// Worked calls and locators as the fields hold them, blanks and case included.
const std::vector<std::string> kCall = {"IK2ABC", "IK2ABC/P", "I2ABC",  " IK2ABC", "IK2AB",
                                        "AB",     "IQ1AAA",   "OE3XYZ", "IK2ABCD", "ik2abc"};
const std::vector<std::string> kLocatori = {"JN45AB", "jn45ab", "JN45", "JN45AC", "", "JN45AB"};
const std::vector<std::string> kTitolari = {"IQ1AAA", "IK2BBB", "IW3CCC", "I4DDD", "IQ1AAA"};

// A library line laid out column by column (the writers refuse a short locator; a log can still hold one).
std::string riga(std::string_view titolare, std::string_view call, std::string_view loc,
                 std::string_view coda) {
    return fit(titolare, 12) + fit(call, 12) + fit(loc, 6) + "  100" + std::string(coda);
}

std::vector<std::string> righe(std::size_t n, std::size_t passo) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(riga(kTitolari[i % kTitolari.size()], kCall[(i * passo) % kCall.size()],
                           kLocatori[(i * 3) % kLocatori.size()], " MI"));
    return out;
}

std::vector<std::string> testi(const std::vector<const RigaLibreria*>& v) {
    std::vector<std::string> out;
    for (const RigaLibreria* r : v)
        out.emplace_back(r->riga);
    return out;
}

TEST(LineIndexes, TheOtherLogsLinesAreFoundAsAWalkFindsThem) {
    test::TempDir dir;
    ContestPaths paths(dir.path());
    std::filesystem::create_directories(paths.categoria("1A"));
    std::filesystem::create_directories(paths.categoria("2A"));
    append_lines(store_paths(paths, "1A").lib_banda, righe(70, 7));
    append_lines(store_paths(paths, "2A").lib_banda, righe(40, 3));
    StoreSnapshot snapshot(paths);
    snapshot.aggiorna();
    const StationLibraries libs(snapshot, "IQ1AAA");
    const AltreRighe altre = altre_righe(libs);
    ASSERT_LT(altre.size(), snapshot.librerie().righe().size())
        << "the station has lines of its own to leave out";

    for (const std::string loc : {"JN45AB", "jn45ab", "JN45", "JN45  ", "", "JN45AC", "KN12CD"}) {
        std::vector<const RigaLibreria*> atteso;
        for (const RigaLibreria* r : altre)
            if (rtrim_view(r->locatore()) == loc)
                atteso.push_back(r);
        EXPECT_EQ(testi(altre.nel_locatore(loc)), testi(atteso)) << "locator '" << loc << "'";
    }
    for (const std::string call : {"IK2ABC", "IK2ABC/P", "AB", "ik2abc", "IQ1AAA", "", "ZZ9ZZZ"}) {
        std::size_t atteso = 0;
        for (const RigaLibreria* r : altre)
            atteso += trim_view(r->call()) == call ? 1 : 0;
        EXPECT_EQ(altre.presenze(call), atteso) << "call '" << call << "'";
    }
    for (const std::string testo : {"IK2ABC", "ABC", "AB", "A", "", "/P", " IK", "2AB", "ZZZ", "IK2ABC/P"})
        for (const std::size_t quante : {std::size_t{1}, std::size_t{5}, std::size_t{1000}}) {
            std::vector<const RigaLibreria*> atteso;
            for (const RigaLibreria* r : altre)
                if (atteso.size() < quante && rtrim_view(r->call()).find(testo) != std::string_view::npos)
                    atteso.push_back(r);
            EXPECT_EQ(testi(altre.contenenti(testo, quante)), testi(atteso))
                << "text '" << testo << "', at most " << quante;
        }
}

TEST(LineIndexes, TheTotalLibraryIsSearchedAsAWalkSearchesIt) {
    // Locators in their column and elsewhere in the line, in either case, cut short, and lines too short to
    // hold a worked call; once as they are, and repeated into a library long enough to be indexed in
    // several blocks at once.
    std::vector<std::string> base;
    for (std::size_t i = 0; i < 60; ++i) {
        std::string coda = " 1A " + std::string(i % 4 == 0 ? "59 001 JN45AB" : i % 4 == 1 ? "kn12cd" : "");
        if (i % 5 == 0)
            coda += "    ";
        base.push_back(riga(kTitolari[i % kTitolari.size()], kCall[(i * 3) % kCall.size()],
                            kLocatori[i % kLocatori.size()], coda));
    }
    base.insert(base.begin() + 7, "IK2ABC");
    base.insert(base.begin() + 9, "");
    base.push_back(fit("IK2BBB", 12) + fit("IK2ABC", 12) + "JN45  ");
    for (const std::size_t copie : {1, 600}) {
        SCOPED_TRACE(std::to_string(copie) + " copies");
        std::vector<std::string> libreria;
        for (std::size_t c = 0; c < copie; ++c)
            libreria.insert(libreria.end(), base.begin(), base.end());
        const ElencoLibreriaTotale indice(libreria);

        const std::vector<std::pair<std::size_t, std::size_t>> tratti = {
            {0, libreria.size()}, {2, 9},   {9, libreria.size()}, {0, 0},
            {30, 10'000},         {40, 20}, {8000, 30'000}};
        for (const std::string testo :
             {"JN45AB", "jn45ab", "JN45AC", "KN12CD", "kn12cd", "JN45  ", "JN45", "IK2ABC", "", "ZZ99ZZ"})
            for (const auto& [da, a] : tratti) {
                std::vector<std::size_t> atteso;
                for (std::size_t k = da; k < std::min(a, libreria.size()); ++k)
                    if (rtrim_view(libreria[k]).find(testo) != std::string_view::npos)
                        atteso.push_back(k);
                EXPECT_EQ(indice.contenenti(testo, da, a), atteso)
                    << "'" << testo << "' in " << da << "-" << a;
            }
        for (const std::string call : {"IK2ABC", " IK2ABC", "AB", "ik2abc", "", "ZZ9ZZZ"}) {
            std::vector<std::size_t> atteso;
            for (std::size_t k = 0; k < libreria.size(); ++k)
                if (rtrim_view(campo(libreria[k], colonne_libreria_totale::kCallLavorato)) == call)
                    atteso.push_back(k);
            EXPECT_EQ(indice.con_call(call), atteso) << "call '" << call << "'";
        }
    }
}

} // namespace
} // namespace volpe
