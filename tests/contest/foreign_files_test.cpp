// A file looked up whatever the case of its name: the exact name first, else the first name (by name) that
// differs only in case, and a folder's later changes seen whether its listing was kept or not.
#include "contest/foreign_files.h"

#include "common/line_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace volpe {
namespace {

namespace fs = std::filesystem;

void crea(const fs::path& f) {
    append_lines(f, {"x"});
}

// The checks of one folder, run right after its changes (its listing not kept) and, in the second pass,
// after it stood still long enough for the listing to be kept.
void verifica(const fs::path& d) {
    EXPECT_EQ(file_di_riferimento(d, "est-144-.qso"), d / "est-144-.qso") << "nothing there: the name asked";
    crea(d / "EST-144-.QSO");
    EXPECT_EQ(file_di_riferimento(d, "est-144-.qso"), d / "EST-144-.QSO");
    crea(d / "Est-144-.qso");
    EXPECT_EQ(file_di_riferimento(d, "est-144-.qso"), d / "EST-144-.QSO") << "the first by name";
    fs::remove(d / "EST-144-.QSO");
    EXPECT_EQ(file_di_riferimento(d, "est-144-.qso"), d / "Est-144-.qso") << "a removed name is not found";
    crea(d / "est-144-.qso");
    EXPECT_EQ(file_di_riferimento(d, "est-144-.qso"), d / "est-144-.qso") << "the exact name wins";
    fs::remove(d / "est-144-.qso");
    fs::remove(d / "Est-144-.qso");
}

TEST(FileDiRiferimento, ChangesOfTheFolderAreSeenWhetherItsListingWasKeptOrNot) {
    test::TempDir dir;
    const fs::path fresca = dir.path() / "fresca";
    fs::create_directories(fresca);
    verifica(fresca);

    // A folder that stood still for longer than a clock tick's doubt: its listing is kept, and each change is
    // still seen.
    const fs::path ferma = dir.path() / "ferma";
    fs::create_directories(ferma);
    for (int i = 0; i < 50; ++i)
        crea(ferma / ("log" + std::to_string(i) + ".edi"));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(file_di_riferimento(ferma, "LOG7.EDI"), ferma / "log7.edi");
    EXPECT_EQ(file_di_riferimento(ferma, "LOG7.EDI"), ferma / "log7.edi")
        << "found again through the listing";
    verifica(ferma);
    EXPECT_EQ(file_di_riferimento(dir.path() / "assente", "a.edi"), dir.path() / "assente" / "a.edi");
}

} // namespace
} // namespace volpe
