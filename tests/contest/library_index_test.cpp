/*
 * Checks that IndiceLibrerie::leggi, called again and again on one file while it grows, is cut
 * back, replaced or removed, answers as a fresh whole read by try_read_lines would. That means the
 * same presence, the same line count and the same contiene_stazione answer for each 12-character
 * call. Each test keeps one index across all its readings, so whatever the index carries between
 * calls meets every change made in between.
 */
#include "contest/indice_librerie.h"

#include "common/line_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace volpe {
namespace {

namespace fs = std::filesystem;

// Binary append mode writes "\r" and "\n" untranslated, so a line end can be split across two
// appends.
void append(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << bytes;
}

// What reading the whole file says: its line count and whether a line starts with the 12-character call.
void expect_as_whole_read(IndiceLibrerie& index, const fs::path& file,
                          const std::vector<std::string>& calls) {
    const auto whole = try_read_lines(file);
    const auto got = index.leggi(file);
    // Presence must agree before anything else is compared; a missing path must give no value from
    // either read.
    ASSERT_EQ(got.has_value(), whole.has_value());
    if (!whole)
        return;
    EXPECT_EQ(got->righe(), static_cast<int>(whole->size()));
    for (const auto& call : calls) {
        bool titolare = false;
        for (const auto& line : *whole)
            titolare = titolare || line.substr(0, std::min<std::size_t>(12, line.size())) == call;
        EXPECT_EQ(got->contiene_stazione(call), titolare) << call;
    }
}

TEST(LibraryIndex, MissingFileIsNoLibrary) {
    test::TempDir dir;
    IndiceLibrerie index;
    EXPECT_FALSE(index.leggi(dir / "1AIta_Lib_banda.qso").has_value());
    fs::create_directory(dir / "cartella");
    EXPECT_FALSE(index.leggi(dir / "cartella").has_value());
}

// A line end split between two readings (CR now, LF later), a last line completed later, a file cut back, a
// file replaced with one of the same size: each reading answers as a reading of the whole file.
TEST(LibraryIndex, EachReadingAnswersAsTheWholeFile) {
    test::TempDir dir;
    const fs::path file = dir / "2AIta_Lib_banda.qso";
    const std::vector<std::string> calls = {"IK2AAA      ", "IW3BBB      ", "I1CCC       "};
    IndiceLibrerie index;
    // The first reading ends on a lone CR whose LF arrives only with the next append.
    append(file, "IK2AAA      IZ1XXX      JN45AA 123 MI\r");
    expect_as_whole_read(index, file, calls);
    append(file, "\nIW3BB");
    expect_as_whole_read(index, file, calls);
    append(file, "B      IK2AAA      JN45AA 10  VR");
    expect_as_whole_read(index, file, calls);
    append(file, "\n\r\nshort\r\r");
    expect_as_whole_read(index, file, calls);
    // Cutting to 20 bytes leaves part of the first line, with no line end.
    fs::resize_file(file, 20);
    expect_as_whole_read(index, file, calls);
    append(file, std::string(100, 'x') + "\r\n");
    expect_as_whole_read(index, file, calls);
    // Replaced by another file of the same length through a rename.
    const std::string same_length = "I1CCC       " + std::string(fs::file_size(file) - 14, 'y') + "\r\n";
    std::ofstream(dir / "nuovo", std::ios::binary) << same_length;
    fs::rename(dir / "nuovo", file);
    expect_as_whole_read(index, file, calls);
    fs::remove(file);
    expect_as_whole_read(index, file, calls);
    append(file, "IK2AAA      ");
    expect_as_whole_read(index, file, calls);
}

TEST(LibraryIndex, RandomAppendsCutsAndReplacementsGiveTheWholeReading) {
    test::TempDir dir;
    const fs::path file = dir / "1AIta_Lib_banda.qso";
    // "IK2AAA IW3BB" only appears when random pieces join, e.g. "IK2AAA", " ", "IW3BBB      ".
    const std::vector<std::string> calls = {"IK2AAA      ", "IW3BBB      ", "IK2AAA IW3BB"};
    const std::vector<std::string> pieces = {"IK2AAA      ", "IW3BBB      ", "\r", "\n", "\r\n", " ",
                                             "JN45AA 12 MI", "IK2AAA"};
    // The fixed seed replays the same 600 steps on each run, so a failing step can be traced
    // again.
    std::mt19937 random(1214);
    auto pick = [&random](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    IndiceLibrerie index;
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        std::string bytes;
        for (std::size_t k = pick(12); k > 0; --k)
            bytes += pieces[pick(pieces.size())];
        // Of 20 values, 0 cuts to a length of 0..size, 1 replaces through a rename, 2 removes, and
        // 3 to 19 append.
        const std::size_t what = pick(20);
        std::error_code ec;
        if (what == 0 && fs::exists(file)) {
            fs::resize_file(file, pick(static_cast<std::size_t>(fs::file_size(file)) + 1));
        } else if (what == 1) {
            std::ofstream(dir / "nuovo", std::ios::binary) << bytes;
            fs::rename(dir / "nuovo", file);
        } else if (what == 2) {
            // The error code keeps removing an absent file from throwing.
            fs::remove(file, ec);
        } else {
            append(file, bytes);
        }
        expect_as_whole_read(index, file, calls);
    }
}

} // namespace
} // namespace volpe
