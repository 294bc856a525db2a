/*
 * Tests the full statistics run, calcola_statistiche, over a locked contest folder. Each case
 * checks the work files the run writes, byte for byte with CRLF endings: distinct calls, distinct
 * locators, squares, fields, all locators and hours. It also checks the figures returned in the
 * result and the outcome when classifications or libraries are missing, the folder is not
 * reserved, or a work file cannot be written. The StatisticsRun fixture adds one small
 * two-category contest used by most cases. Separate tests cover the distance-class boundaries and
 * the window's file deletion.
 */
#include "stats/figure_statistiche.h"

#include "common/line_file.h"

#include "stats/stats_files.h"
#include "stats_fixture.h"
#include "support/scripted_dialogs.h"

#include <filesystem>
#include <optional>

namespace volpe::test {
namespace {

using stats::EsitoStatistica;
namespace sn = stats::names;

class StatisticsRun : public StatsTest {
protected:
    // Two categories: I1ABC and I1ABC/P are two calls, DL1AB and dl1ab two texts, one QSO without a distance.
    void small_contest() {
        library("1A",
                {lib_line("I1ABC", "I1ABC/P", "JN61FV", "100"), lib_line("I1ABC", "DL1AB", "JN45AA", "300"),
                 lib_line("I2XYZ", "I1ABC", "JN46AA", "")});
        library("2A", {lib_line("I1ABC/P", "I2XYZ", "JN45AB", "1099"),
                       lib_line("I1ABC/P", "dl1ab", "JN45AA", "50")});
        // The declared QSO counts 120 and 30 are summed into qso_totale; I2XYZ's blank count adds
        // nothing.
        classification(volpe::names::kClassifica1A,
                       {cla_line("I1ABC", "JN45AA", "120"), cla_line("I2XYZ", "JN45AB", "")});
        classification(volpe::names::kClassifica2A, {cla_line("I1ABC/P", "JN61FV", "30")});
    }
};

TEST_F(StatisticsRun, WritesTheWorkFilesAndTheFiguresOfASmallContest) {
    small_contest();
    ScriptedDialogs dialogs;
    const auto f = stats::calcola_statistiche(paths, dialogs);
    ASSERT_EQ(f.esito, EsitoStatistica::Completa);

    // The 12-character call, blanks to column 14, then the keep mark: a blank, "1" in column 16, a blank.
    EXPECT_EQ(field_day_file(sn::kNoDoppi), "DL1AB          1 \r\n"
                                            "dl1ab          1 \r\n"
                                            "I1ABC          1 \r\n"
                                            "I1ABC/P        1 \r\n"
                                            "I2XYZ          1 \r\n");
    // The five library locators hold four distinct values. Their first four characters give three
    // squares (JN45, JN46, JN61), and their first two give the single field JN.
    EXPECT_EQ(field_day_file(sn::kLocNoDoppi), "JN45AA\r\nJN45AB\r\nJN46AA\r\nJN61FV\r\n");
    EXPECT_EQ(field_day_file(sn::kQuadrati), "JN45\r\nJN46\r\nJN61\r\n");
    EXPECT_EQ(field_day_file(sn::kCampi), "JN\r\n");
    EXPECT_EQ(field_day_file(sn::kTuttiLocatori), field_day_file(sn::kLocNoDoppi));

    // 150 comes from the classifications (120 + 30), not from the library's five lines.
    EXPECT_EQ(f.qso_totale, 150);
    // Each library line loads two entries, the titolare and the worked call: 5 lines × 2 = 10.
    EXPECT_EQ(f.voci_caricate, 10);
    EXPECT_EQ(f.righe_libreria, 5);
    EXPECT_EQ(f.dx, 1099);
    // qrb sums every distance: 100 + 300 + 1099 + 50 = 1549, with the empty field counting as
    // nothing.
    EXPECT_EQ(f.qrb, 1549);
    // The five distinct texts match the five lines of the distinct-call file, case kept apart.
    EXPECT_EQ(f.on_air, 5);
    EXPECT_EQ(f.locatori, 4);
    EXPECT_EQ(f.quadrati, 3);
    EXPECT_EQ(f.campi, 1);
    // Per classe_distanza, 100, 50 and the empty distance (0) fall in class 6, 300 in class 5 and
    // 1099 in class 1.
    EXPECT_EQ(f.classi, (std::array<long long, 7>{0, 1, 0, 0, 0, 1, 3}));
    EXPECT_EQ(f.conteggi.portatili, 1);
    EXPECT_EQ(f.conteggi.altri, 1);        // dl1ab
    EXPECT_EQ(f.griglie.totale_italia, 3); // I1ABC, I1ABC/P, I2XYZ
    EXPECT_EQ(f.griglie.paesi_attivi, 3);  // DL, the others, Italy
    ASSERT_TRUE(f.tempi.has_value());
    EXPECT_EQ(f.tempi->size(), 29u); // title, blank, column titles, 24 hours, rule, totals
    EXPECT_TRUE(dialogs.shown().empty());
}

// The second run leaves every work file equal to the first. So the files are rewritten from
// scratch, not appended to.
TEST_F(StatisticsRun, ASecondRunGivesTheSameFilesAndFigures) {
    small_contest();
    ScriptedDialogs dialogs;
    const auto first = stats::calcola_statistiche(paths, dialogs);
    std::vector<std::string> files;
    for (auto name :
         {sn::kNoDoppi, sn::kLocNoDoppi, sn::kQuadrati, sn::kCampi, sn::kTuttiLocatori, sn::kTempi})
        files.push_back(field_day_file(name));
    const auto second = stats::calcola_statistiche(paths, dialogs);
    std::size_t i = 0;
    for (auto name :
         {sn::kNoDoppi, sn::kLocNoDoppi, sn::kQuadrati, sn::kCampi, sn::kTuttiLocatori, sn::kTempi})
        EXPECT_EQ(field_day_file(name), files[i++]) << name;
    EXPECT_EQ(second.call_nodoppi, first.call_nodoppi);
    EXPECT_EQ(second.qso_totale, first.qso_totale);
    EXPECT_EQ(second.on_air, first.on_air);
    EXPECT_EQ(second.classi, first.classi);
    EXPECT_EQ(second.griglie.estero, first.griglie.estero);
}

// Classes count down from the top. Class 0 is 1100 km and above, then each band's upper bound is
// inclusive: 1099, 900, 700, 500, 300, 100. For example, 101 km lands in 5 and 100 km in 6.
TEST(DistanceClass, EachDistanceFallsInOneClassFromTheTop) {
    struct Caso {
        long long km;
        std::size_t classe;
    };
    for (const Caso& c : {Caso{0, 6}, Caso{100, 6}, Caso{101, 5}, Caso{300, 5}, Caso{301, 4}, Caso{500, 4},
                          Caso{501, 3}, Caso{700, 3}, Caso{701, 2}, Caso{900, 2}, Caso{901, 1}, Caso{1099, 1},
                          Caso{1100, 0}, Caso{5000, 0}})
        EXPECT_EQ(stats::classe_distanza(c.km), c.classe) << c.km << " km";
}

TEST_F(StatisticsRun, QsoTotalComesFromTheClassificationsThatExist) {
    struct Caso {
        bool fissi;
        bool portatili;
        std::optional<long long> totale;
    };
    // The run completes in all four cases. The total is the sum of the classifications present,
    // and with neither file it is nullopt rather than 0.
    for (const Caso& c : {Caso{true, true, 150}, Caso{false, true, 30}, Caso{true, false, 120},
                          Caso{false, false, std::nullopt}}) {
        small_contest();
        if (!c.fissi)
            std::filesystem::remove(paths.in_field_day(volpe::names::kClassifica1A));
        if (!c.portatili)
            std::filesystem::remove(paths.in_field_day(volpe::names::kClassifica2A));
        ScriptedDialogs dialogs;
        const auto f = stats::calcola_statistiche(paths, dialogs);
        EXPECT_EQ(f.esito, EsitoStatistica::Completa);
        EXPECT_EQ(f.qso_totale, c.totale) << c.fissi << c.portatili;
    }
}

TEST_F(StatisticsRun, WithOnlyOneLibraryTheFiguresComeFromItAlone) {
    small_contest();
    // Removing the 2A library drops its 1099 km QSO, so dx falls to 1A's 300. Only 1A's three
    // lines and four distinct texts remain.
    std::filesystem::remove(store_paths(paths, "2A").lib_banda);
    ScriptedDialogs dialogs;
    const auto f = stats::calcola_statistiche(paths, dialogs);
    ASSERT_EQ(f.esito, EsitoStatistica::Completa);
    EXPECT_EQ(f.righe_libreria, 3);
    EXPECT_EQ(f.on_air, 4); // I1ABC, I1ABC/P, DL1AB, I2XYZ
    EXPECT_EQ(f.dx, 300);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(StatisticsRun, WithoutLibrariesOnlyTheQsoTotalIsKnownAndNoWorkFileIsWritten) {
    small_contest();
    std::filesystem::remove(store_paths(paths, "1A").lib_banda);
    std::filesystem::remove(store_paths(paths, "2A").lib_banda);
    ScriptedDialogs dialogs;
    const auto f = stats::calcola_statistiche(paths, dialogs);
    // With no library, the run stops at SenzaLibrerie without any dialog. The classification total
    // is still computed, while the library figures stay empty and no work file appears.
    EXPECT_EQ(f.esito, EsitoStatistica::SenzaLibrerie);
    EXPECT_EQ(f.qso_totale, 150);
    EXPECT_FALSE(f.righe_libreria.has_value());
    EXPECT_FALSE(std::filesystem::exists(paths.in_field_day(sn::kNoDoppi)));
    EXPECT_TRUE(dialogs.shown().empty());
}

// The libraries are as long as the contest: past 16000 lines in all (the call list of an older program held
// 32000 entries) the run still gives every figure and writes the country, locator and square files.
TEST_F(StatisticsRun, LibrariesOfAnyLengthGiveEveryFigureAndWorkFile) {
    struct Caso {
        std::size_t fissi;
        std::size_t portatili;
    };
    // 200 titolari in 1A and 100 in 2A, each working the calls and squares of its line number.
    auto righe = [](std::size_t n, std::string_view prefisso, std::size_t titolari) {
        std::vector<std::string> l;
        for (std::size_t i = 0; i < n; ++i) {
            // The locator cycles through JN40AA..JN49AA by i % 10. So every case yields exactly
            // ten locators and ten squares in one field.
            const std::string locatore = "JN" + std::to_string(40 + i % 10) + "AA";
            // Odd lines work DL plus i % 500, and since 500 is even those suffixes are odd: 250 DL
            // calls. Even lines give 250 I3 calls. Together that is 500 worked calls once n
            // reaches 500.
            l.push_back(lib_line(std::string(prefisso) + std::to_string(i % titolari),
                                 (i % 2 ? "DL" : "I3") + std::to_string(i % 500), locatore, "150"));
        }
        return l;
    };
    // The cases are 16001 lines in one library, 8000 + 8001 split across both, and 65000 in all.
    for (const Caso& c : {Caso{16001, 0}, Caso{8000, 8001}, Caso{40000, 25000}}) {
        library("1A", righe(c.fissi, "I1X", 200));
        library("2A", righe(c.portatili, "I2P", 100));
        ScriptedDialogs dialogs;
        const auto f = stats::calcola_statistiche(paths, dialogs);
        const std::string caso = std::to_string(c.fissi) + " + " + std::to_string(c.portatili);
        ASSERT_EQ(f.esito, EsitoStatistica::Completa) << caso;
        EXPECT_TRUE(dialogs.shown().empty()) << caso;
        const auto linee = static_cast<long long>(c.fissi + c.portatili);
        EXPECT_EQ(f.voci_caricate, 2 * linee) << caso;
        EXPECT_EQ(f.righe_libreria, linee) << caso;
        // Every line says 150 km, so qrb is 150 per line and every line lands in class 5
        // (101..300).
        EXPECT_EQ(f.qrb, 150 * linee) << caso;
        EXPECT_EQ(f.classi[5], linee) << caso;
        // 500 worked calls (250 Italian, 250 German) and the titolari of the categories present.
        const long long titolari = 200 + (c.portatili > 0 ? 100 : 0);
        EXPECT_EQ(f.on_air, 500 + titolari) << caso;
        EXPECT_EQ(f.conteggi.estero[3], 250) << caso; // DL
        // The Italian total is the 250 I3 calls plus every titolare (I1X.. and, when 2A has lines,
        // I2P..).
        EXPECT_EQ(f.griglie.totale_italia, 250 + titolari) << caso;
        EXPECT_EQ(count_lines(field_day_file(sn::kNoDoppi)), static_cast<std::size_t>(500 + titolari))
            << caso;
        EXPECT_EQ(field_day_file(sn::kLocNoDoppi), "JN40AA\r\nJN41AA\r\nJN42AA\r\nJN43AA\r\nJN44AA\r\n"
                                                   "JN45AA\r\nJN46AA\r\nJN47AA\r\nJN48AA\r\nJN49AA\r\n")
            << caso;
        EXPECT_EQ(field_day_file(sn::kQuadrati), "JN40\r\nJN41\r\nJN42\r\nJN43\r\nJN44\r\n"
                                                 "JN45\r\nJN46\r\nJN47\r\nJN48\r\nJN49\r\n")
            << caso;
        EXPECT_EQ(field_day_file(sn::kCampi), "JN\r\n") << caso;
        EXPECT_EQ(field_day_file(sn::kTuttiLocatori), field_day_file(sn::kLocNoDoppi)) << caso;
        ASSERT_TRUE(f.tempi.has_value()) << caso;
    }
}

// The fixture locks only its own folder, so this second folder is unreserved. The run shows
// kNonRiservata, returns NonRiservata and writes nothing there.
TEST_F(StatisticsRun, AFolderNotReservedIsNeitherReadNorWritten) {
    TempDir other;
    const ContestPaths altri(other.path());
    write_crlf(store_paths(altri, "1A").lib_banda, {lib_line("I1ABC", "I2XYZ", "JN45AA", "10")});
    ScriptedDialogs dialogs;
    dialogs.expect_message(std::string(msg_blocco::kNonRiservata));
    const auto f = stats::calcola_statistiche(altri, dialogs);
    dialogs.verify();
    EXPECT_EQ(f.esito, EsitoStatistica::NonRiservata);
    EXPECT_FALSE(std::filesystem::exists(altri.in_field_day(sn::kNoDoppi)));
}

TEST_F(StatisticsRun, AWorkFileThatCannotBeWrittenGivesTheTrapMessageAndLeavesNoFile) {
    small_contest();
    // A folder standing at the name of the distinct-call file: the rename over it fails.
    std::filesystem::create_directories(paths.in_field_day(sn::kNoDoppi) / "x");
    ScriptedDialogs dialogs;
    dialogs.expect_message(ScriptedDialogs::kAny);
    const auto f = stats::calcola_statistiche(paths, dialogs);
    dialogs.verify();
    EXPECT_EQ(f.esito, EsitoStatistica::Errore);
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0].rfind(" errore imprevisto numero: ", 0), 0u) << dialogs.texts()[0];
    EXPECT_NE(dialogs.texts()[0].find(" nella linea : 203     Contatta il fornitore del software"),
              std::string::npos);
    // After the failure, the folder holds only the blocking folder and entries that were there
    // before the run. No other work file is left behind.
    EXPECT_EQ(entries(paths.field_day()),
              (std::vector<std::string>{".volpe_work", "144nodoppi.txt", "1A", "1A Stazioni Fisse 144M.cla",
                                        "2A", "2A Stazioni Portatili 144M.cla"}));
}

// elimina_file_di_lavoro removes only the names in kFileDellaFinestra. The all-locators file and
// the hours files stay.
TEST_F(StatisticsRun, LeavingTheWindowDeletesExactlyItsFourFiles) {
    small_contest();
    ScriptedDialogs dialogs;
    ASSERT_EQ(stats::calcola_statistiche(paths, dialogs).esito, EsitoStatistica::Completa);
    // The decoy starts with the distinct-call file's name, so the deletion must match whole names.
    write_file(paths.in_field_day("144nodoppi.txt.bak"), "decoy");
    stats::elimina_file_di_lavoro(paths);
    for (auto name : stats::kFileDellaFinestra)
        EXPECT_FALSE(std::filesystem::exists(paths.in_field_day(name))) << name;
    for (auto name :
         {sn::kTuttiLocatori, sn::kTempi, sn::kTempiTotali, std::string_view("144nodoppi.txt.bak")})
        EXPECT_TRUE(std::filesystem::exists(paths.in_field_day(name))) << name;
    stats::elimina_file_di_lavoro(paths); // nothing left to delete: no failure
}

} // namespace
} // namespace volpe::test
