// The look at the program's folders: once every folder was found real and the folders holding them have not
// changed for a while, the next looks stand on that one, and any folder replaced since (by a link to a
// folder, by a file, by a link to a file; a missing one made a link; the contest folder itself) is named at
// the very next look, however soon after the change.

#include "contest/cartelle_programma.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string_view>
#include <thread>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using Tipo = CartellaFuoriPosto::Tipo;

void crea_albero(const ContestPaths& paths) {
    for (const fs::path& c : cartelle_del_programma(paths))
        fs::create_directories(c);
}

// The folders left alone long enough for their time stamps to tell the next change apart.
void lascia_stare() {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
}

enum class Guasto { CollegamentoACartella, File, CollegamentoAFile };

void guasta(const fs::path& cartella, const fs::path& fuori, Guasto g) {
    if (fs::exists(fs::symlink_status(cartella)))
        fs::rename(cartella, fuori / "spostata");
    switch (g) {
    case Guasto::CollegamentoACartella:
        fs::create_directory_symlink(fuori, cartella);
        break;
    case Guasto::File:
        std::ofstream(cartella) << "x";
        break;
    case Guasto::CollegamentoAFile: {
        const fs::path file = fuori / "un_file";
        std::ofstream(file) << "x";
        fs::create_symlink(file, cartella);
        break;
    }
    }
}

TEST(CartelleProgramma, ALookStandsOnTheLastWhileNoFolderHoldingThemChanged) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    crea_albero(paths);
    lascia_stare();
    ASSERT_FALSE(cartella_fuori_posto(paths));
    const std::uint64_t prima = sguardi_completi();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(cartella_fuori_posto(paths));
    EXPECT_EQ(sguardi_completi(), prima);
    // A file written into a folder of the program changes nothing of what holds them.
    std::ofstream(paths.categoria("1A") / "a.edi") << "x";
    EXPECT_FALSE(cartella_fuori_posto(paths));
    EXPECT_EQ(sguardi_completi(), prima);
}

TEST(CartelleProgramma, AFolderReplacedRightAfterALookIsNamedAtTheNext) {
    const char* const cartelle[] = {"Field_day/1A",          "Field_day/Y_Lista errori/2A",
                                    "Field_day/.volpe_work", "Field_day/Y_Lista errori",
                                    "01_Log_da_RICALCOLARE", "Field_day"};
    for (const char* nome : cartelle)
        for (const Guasto g : {Guasto::CollegamentoACartella, Guasto::File, Guasto::CollegamentoAFile})
            for (const bool mancante : {false, true}) {
                if (mancante && std::string_view(nome) == "Field_day")
                    continue;
                SCOPED_TRACE(std::string(nome) + " " + std::to_string(static_cast<int>(g)) +
                             (mancante ? " (missing at the look)" : ""));
                TempDir dir;
                TempDir fuori;
                const ContestPaths paths(dir.path());
                crea_albero(paths);
                const fs::path cartella = dir / nome;
                if (mancante)
                    fs::remove_all(cartella);
                lascia_stare();
                ASSERT_FALSE(cartella_fuori_posto(paths));
                ASSERT_FALSE(cartella_fuori_posto(paths));
                guasta(cartella, fuori.path(), g);
                const auto c = cartella_fuori_posto(paths);
                ASSERT_TRUE(c.has_value());
                EXPECT_EQ(c->cartella, cartella);
                EXPECT_EQ(c->tipo, g == Guasto::File ? Tipo::NonCartella : Tipo::Collegamento);
            }
}

} // namespace
} // namespace volpe
