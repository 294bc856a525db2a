/*
 * Checks that a CartellaDaInserire built once for a folder keeps its con_file answer equal to a
 * fresh cartella_con_file look while the folder changes under it. Each case starts a new temporary
 * folder with its initial files and builds the listing. It then applies the steps one by one,
 * comparing the kept answer with a fresh look at the start and after every step. The steps remove
 * logs in or out of order, add logs to an empty or non-empty folder, leave only a hidden file and
 * a subfolder, and replace a log with a folder of the same name.
 */
#include "intake/cartella_da_inserire.h"

#include "common/fs_util.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace volpe;
using volpe::test::TempDir;
namespace fs = std::filesystem;

namespace {

// The folder changes step by step between the questions of one batch; after every step the kept listing
// must answer as a fresh look at the folder does.
struct Caso {
    const char* nome;
    std::vector<std::string> iniziali; // files in the folder when the batch starts
    // Steps run in order, each given the folder path, with a comparison after each one.
    std::vector<std::function<void(const fs::path&)>> passi;
};

// Removes one file from the folder.
void via(const fs::path& f) {
    fs::remove(f);
}

TEST(CartellaDaInserire, AnswersAsAFreshLookAfterEveryChange) {
    const Caso casi[] = {
        {"logs taken in order",
         {"a.edi", "b.edi", "c.edi"},
         {[](const fs::path& d) { via(d / "a.edi"); }, [](const fs::path& d) { via(d / "b.edi"); },
          [](const fs::path& d) { via(d / "c.edi"); }}},
        {"logs taken out of order",
         {"a.edi", "b.edi", "c.edi"},
         {[](const fs::path& d) { via(d / "c.edi"); }, [](const fs::path& d) { via(d / "a.edi"); },
          [](const fs::path& d) { via(d / "b.edi"); }}},
        {"a log put in after the folder emptied",
         {"a.edi"},
         {[](const fs::path& d) { via(d / "a.edi"); },
          [](const fs::path& d) { test::write_file(d / "z.edi", "x"); }}},
        {"a log put in while others remain, then the others taken",
         {"b.edi"},
         {[](const fs::path& d) { test::write_file(d / "a.edi", "x"); },
          [](const fs::path& d) { via(d / "b.edi"); }, [](const fs::path& d) { via(d / "a.edi"); }}},
        {"only a hidden file and a folder left",
         {"a.edi", ".nascosto"},
         {[](const fs::path& d) { fs::create_directory(d / "sotto"); },
          [](const fs::path& d) { via(d / "a.edi"); }}},
        {"a log replaced by a folder of the same name", {"a.edi"}, {[](const fs::path& d) {
             via(d / "a.edi");
             fs::create_directory(d / "a.edi");
         }}},
        {"an empty folder that gets a log", {}, {[](const fs::path& d) {
             test::write_file(d / "a.edi", "x");
         }}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TempDir dir;
        const fs::path cartella = dir / "03_Log_Ita_da_inserire";
        fs::create_directories(cartella);
        for (const auto& nome : c.iniziali)
            test::write_file(cartella / nome, "x");
        // The listing is built after the initial files are written, so the first comparison checks
        // its starting state.
        CartellaDaInserire elenco(cartella);
        EXPECT_EQ(elenco.con_file(), cartella_con_file(cartella)) << "at the start";
        for (std::size_t k = 0; k < c.passi.size(); ++k) {
            c.passi[k](cartella);
            // The step number in the message counts from 1, matching the case's list of steps.
            EXPECT_EQ(elenco.con_file(), cartella_con_file(cartella)) << "after step " << k + 1;
        }
    }
}

} // namespace
