// `leggiclass`: the check console's category buttons are red while their classification holds a station to
// examine, light cyan when it holds none, and keep their colour when the file is missing or empty.

#include "contest/category_colours.h"
#include "contest/classification_file.h"

#include "support/station_row.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <ostream>

namespace volpe {
namespace {

using test::TempDir;
using test::write_crlf;

std::string riga(bool esaminata) {
    CampiRigaArchiviata d;
    d.call_log = "IQ2XX";
    d.campo_locatore = "JN45OL";
    d.campo_qso = "12";
    d.campo_qrb = " 1092";
    auto r = test::RigaStazione::archiviata(d);
    if (esaminata)
        r.esito("    2     120");
    return r;
}

enum class File { Missing, Empty, AllExamined, OnePending };

void scrivi(const ContestPaths& paths, const std::string& cat, File f) {
    const auto file = *percorso_classifica(paths, cat);
    switch (f) {
    case File::Missing:
        break;
    case File::Empty:
        write_crlf(file, {});
        break;
    case File::AllExamined:
        write_crlf(file, {std::string(intestazione_cla), riga(true), riga(true)});
        break;
    case File::OnePending:
        write_crlf(file, {std::string(intestazione_cla), riga(true), riga(false)});
        break;
    }
}

struct ColoursCase {
    File f1a;
    File f2a;
    std::optional<Rgb> option1;
    std::optional<Rgb> option2;
    bool la_info;
    friend void PrintTo(const ColoursCase& c, std::ostream* os) {
        *os << static_cast<int>(c.f1a) << "/" << static_cast<int>(c.f2a);
    }
};

class Leggiclass : public ::testing::TestWithParam<ColoursCase> {};

TEST_P(Leggiclass, ColoursEachCategoryFromItsFile) {
    const auto& c = GetParam();
    TempDir dir;
    const ContestPaths paths(dir.path());
    std::filesystem::create_directories(paths.field_day());
    scrivi(paths, "1A", c.f1a);
    scrivi(paths, "2A", c.f2a);
    CategoryColours colours;
    colours.leggiclass(paths);
    EXPECT_EQ(colours.colour("1A"), c.option1);
    EXPECT_EQ(colours.colour("2A"), c.option2);
    EXPECT_EQ(colours.la_info_visible(), c.la_info);
}

constexpr auto kRed = kRossoCategoriaDaEsaminare;
constexpr auto kCyan = kCianoCategoriaEsaminata;

INSTANTIATE_TEST_SUITE_P(
    Table, Leggiclass,
    ::testing::Values(ColoursCase{File::AllExamined, File::OnePending, kCyan, kRed, true},
                      ColoursCase{File::OnePending, File::Missing, kRed, std::nullopt, true},
                      ColoursCase{File::AllExamined, File::AllExamined, kCyan, kCyan, false},
                      ColoursCase{File::Missing, File::Empty, std::nullopt, std::nullopt, false},
                      ColoursCase{File::OnePending, File::OnePending, kRed, kRed, true}));

TEST(Leggiclass, HeaderAloneIsNotAPendingStationAndColoursFollowTheFiles) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    std::filesystem::create_directories(paths.field_day());
    CategoryColours colours;
    scrivi(paths, "1A", File::OnePending);
    colours.leggiclass(paths);
    EXPECT_EQ(colours.colour("1A"), kRed);
    // Once every station is examined the next pass turns the button back to light cyan.
    scrivi(paths, "1A", File::AllExamined);
    colours.hide_la_info();
    colours.leggiclass(paths);
    EXPECT_EQ(colours.colour("1A"), kCyan);
    EXPECT_FALSE(colours.la_info_visible());
    write_crlf(*percorso_classifica(paths, "1A"), {std::string(intestazione_cla)});
    colours.leggiclass(paths);
    EXPECT_EQ(colours.colour("1A"), kCyan);
    // An empty file is no verdict on the category: the button keeps the colour it had, red included.
    scrivi(paths, "1A", File::OnePending);
    colours.leggiclass(paths);
    scrivi(paths, "1A", File::Empty);
    colours.leggiclass(paths);
    EXPECT_EQ(colours.colour("1A"), kRed);
}

// The file is read only as far as it needs: whatever the line ends, and wherever the first row still to
// examine lies, the colour is the one a reading of the whole file gives.
TEST(Leggiclass, LineEndsAndFarRowsGiveTheColourOfTheWholeFile) {
    struct Case {
        std::string bytes;
        bool red;
    };
    const std::string header(intestazione_cla);
    std::string many_examined;
    for (int i = 0; i < 400; ++i)
        many_examined += riga(true) + "\r\n";
    const Case cases[] = {
        {header + "\r" + riga(false), true}, // lone CR, last line without a line end
        {header + "\n" + riga(true) + "\n" + riga(false) + "\n", true}, // LF only
        {riga(false) + "\r\n", false},                                  // the first line is the header
        {header + "\r\n" + many_examined + riga(false) + "\r\n", true}, // past the first blocks
        {header + "\r\n" + many_examined, false},
        {header + "\r\r\n\n", false}, // empty lines
    };
    for (const auto& c : cases) {
        TempDir dir;
        const ContestPaths paths(dir.path());
        std::filesystem::create_directories(paths.field_day());
        test::write_file(*percorso_classifica(paths, "2A"), c.bytes);
        CategoryColours colours;
        colours.leggiclass(paths);
        EXPECT_EQ(colours.colour("2A"), c.red ? kRed : kCyan) << c.bytes.size();
        EXPECT_EQ(colours.la_info_visible(), c.red);
    }
}

} // namespace
} // namespace volpe
