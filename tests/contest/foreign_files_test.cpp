// A file looked up whatever the case of its name: the exact name first, else the first name (by name) that
// differs only in case, and a folder's later changes seen whether its listing was kept or not.
#include "contest/foreign_files.h"

#include "common/line_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <thread>
#include <vector>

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

// Several names of one folder looked up at once: each found as alone, whether the folder's listing is kept
// (it stood still) or taken afresh (it just changed).
class PiuNomi : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        cartella_ = dir_.path() / "Field_day";
        fs::create_directories(cartella_);
        for (const char* f : {"esatto.qso", "ALTRO.QSO", "DOPPIO.QSO", "Doppio.qso"})
            crea(cartella_ / f);
        if (GetParam())
            std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    }

    test::TempDir dir_;
    fs::path cartella_;
};

struct CasoNome {
    std::string_view chiesto;
    std::string_view trovato;
    const char* perche;
};

constexpr std::array<CasoNome, 6> kCasi{{
    {"esatto.qso", "esatto.qso", "present exactly"},
    {"ESATTO.QSO", "esatto.qso", "present in other case"},
    {"altro.qso", "ALTRO.QSO", "present in other case"},
    {"assente.qso", "assente.qso", "absent: the name asked"},
    {"doppio.qso", "DOPPIO.QSO", "two entries differing only by case: the first by name"},
    {"Doppio.qso", "Doppio.qso", "the exact name wins over the first by name"},
}};

TEST_P(PiuNomi, EachNameIsFoundAsItIsAlone) {
    std::vector<std::string_view> chiesti;
    for (const CasoNome& c : kCasi)
        chiesti.push_back(c.chiesto);
    // Twice: the second look finds the same through the listing kept (when the folder stood still).
    for (int volta = 0; volta < 2; ++volta) {
        const std::vector<fs::path> trovati = file_di_riferimento(cartella_, chiesti);
        ASSERT_EQ(trovati.size(), kCasi.size());
        for (std::size_t i = 0; i < kCasi.size(); ++i) {
            EXPECT_EQ(trovati[i], cartella_ / kCasi[i].trovato)
                << kCasi[i].chiesto << ": " << kCasi[i].perche;
            EXPECT_EQ(file_di_riferimento(cartella_, kCasi[i].chiesto), trovati[i]) << kCasi[i].chiesto;
        }
    }
}

TEST_P(PiuNomi, ANameAddedAfterALookIsFoundByTheNext) {
    const std::array<std::string_view, 3> chiesti{"assente.qso", "nuovo.qso", "altro.qso"};
    EXPECT_EQ(file_di_riferimento(cartella_, chiesti),
              (std::vector{cartella_ / "assente.qso", cartella_ / "nuovo.qso", cartella_ / "ALTRO.QSO"}));
    crea(cartella_ / "NUOVO.qso");
    EXPECT_EQ(file_di_riferimento(cartella_, chiesti),
              (std::vector{cartella_ / "assente.qso", cartella_ / "NUOVO.qso", cartella_ / "ALTRO.QSO"}));
    fs::remove(cartella_ / "ALTRO.QSO");
    EXPECT_EQ(file_di_riferimento(cartella_, chiesti),
              (std::vector{cartella_ / "assente.qso", cartella_ / "NUOVO.qso", cartella_ / "altro.qso"}))
        << "a removed name is not found";
}

INSTANTIATE_TEST_SUITE_P(FileDiRiferimento, PiuNomi, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ListingKept" : "FolderJustChanged"; });

TEST(FileDiRiferimento, AFolderThatCannotBeListedGivesEveryNameAsAsked) {
    test::TempDir dir;
    crea(dir.path() / "un_file");
    const std::array<std::string_view, 2> chiesti{"a.qso", "B.QSO"};
    for (const fs::path& cartella : {dir.path() / "assente", dir.path() / "un_file"})
        EXPECT_EQ(file_di_riferimento(cartella, chiesti),
                  (std::vector{cartella / "a.qso", cartella / "B.QSO"}))
            << cartella;
}

} // namespace
} // namespace volpe
