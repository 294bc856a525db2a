/*
 * Checks the contest settings: the table of contest days by year and the days it proposes for a
 * year, the rule for a pair of days in yymmdd form, the year rule, and the two settings files,
 * datacontest.dat (days and contest name) and stazione_jolly.dat (the jolly call). The file tests
 * run in a temporary folder; each fixture creates Field_day in SetUp before any file is written.
 * The last test runs each settings write twice. It first counts the write's file operations
 * through a fault injector. It then kills a child at each counted operation and checks that
 * recovery leaves the old content or the new one.
 */
#include "common/errors.h"
#include "contest/contest_settings.h"
#include "contest/ripristino_transazioni.h"
#include "contest/transazione.h"
#include "support/auto_dialogs.h"
#include "support/crash_child.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace volpe {
namespace {

using test::TempDir;

// Only the 2018 and 2020 rows checked here carry real days; the last row holds a placeholder
// ending in "--" in place of the day.
TEST(DateTable, BrughieraDatesByYear) {
    const auto& t = tabella_date_contest();
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t.front().anno, "2018");
    EXPECT_EQ(t.front().inizio, "180729");
    EXPECT_EQ(t.front().fine, "180729");
    EXPECT_EQ(t[2].anno, "2020");
    EXPECT_EQ(t[2].inizio, "200726");
    EXPECT_EQ(t.back().anno, "2025");
    EXPECT_EQ(t.back().inizio, "2507--");
}

TEST(DateTable, EveryRowInItsOrder) {
    // Pins all eight rows in order, so a row added, dropped or swapped shows either as a size
    // mismatch or as a failure tagged with the row's year.
    const std::tuple<const char*, const char*, const char*> righe[] = {
        {"2018", "180729", "180729"}, {"2019", "190728", "190728"}, {"2020", "200726", "200726"},
        {"2021", "2107--", "2107--"}, {"2022", "2207--", "2207--"}, {"2023", "2307--", "2307--"},
        {"2024", "2407--", "2407--"}, {"2025", "2507--", "2507--"},
    };
    const auto& t = tabella_date_contest();
    ASSERT_EQ(t.size(), std::size(righe));
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto& [anno, inizio, fine] = righe[i];
        EXPECT_EQ(t[i].anno, anno) << i;
        EXPECT_EQ(t[i].inizio, inizio) << anno;
        EXPECT_EQ(t[i].fine, fine) << anno;
    }
}

struct ProposalCase {
    const char* anno;
    const char* nome;
    std::optional<std::pair<std::string, std::string>> atteso;
};

TEST(DateTable, ProposedDaysForTheYearOfThePanel) {
    ContestSettings held;
    held.data_inizio_contest = "190728";
    held.data_fine_contest = "190729";
    // The held days 190728 and 190729 are what the cases fall back to. A BRUGHIERA year in the
    // table proposes that row's days, placeholder included (2021). Another name, or the years
    // 2017, 2027 and 2030, propose the held days. 2031 proposes dashes, and a year that is not
    // digits, or is empty, proposes nothing.
    const ProposalCase cases[] = {
        {"2018", "BRUGHIERA", std::pair{"180729", "180729"}},
        {"2020", "BRUGHIERA", std::pair{"200726", "200726"}},
        {"2021", "BRUGHIERA", std::pair{"2107--", "2107--"}},
        {"2018", "ALTRO", std::pair{"190728", "190729"}},
        {"2027", "BRUGHIERA", std::pair{"190728", "190729"}},
        {"2017", "BRUGHIERA", std::pair{"190728", "190729"}},
        {"2030", "BRUGHIERA", std::pair{"190728", "190729"}},
        {"2031", "BRUGHIERA", std::pair{"------", "------"}},
        {"duemila", "BRUGHIERA", std::nullopt},
        {"", "BRUGHIERA", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto p = giorni_proposti(c.anno, c.nome, held);
        // Presence is asserted first, so atteso is dereferenced only when both sides hold a value.
        ASSERT_EQ(p.has_value(), c.atteso.has_value()) << c.anno;
        if (p) {
            EXPECT_EQ(p->inizio, c.atteso->first) << c.anno << " " << c.nome;
            EXPECT_EQ(p->fine, c.atteso->second) << c.anno << " " << c.nome;
        }
    }
}

TEST(ContestDaysRule, DigitsThenEmptyThenRealDatesInOrder) {
    const std::string ok;
    const std::string non_valida = " Data contest non valida ";
    const std::string manca_inizio = " non \xE8 stata assegnata la data di inizio del contest ";
    const std::string manca_fine = " non \xE8 stata assegnata la data di fine contest";
    // The cases fix the order of the checks. Digits come first, so "" with "1807x9" reports an
    // invalid date rather than a missing start. Empty days come next, then the calendar: 240229
    // passes in a leap year, 230229 fails, and month 13, day 00 and a five-digit day also fail.
    // Order comes last: 180730 before 180729 is refused.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"180729", "180729", ok},         {"240727", "240728", ok},
        {"240228", "240229", ok}, // 2024 is a leap year
        {"18O729", "180729", non_valida}, {"180729", "1807-9", non_valida},
        {"", "1807x9", non_valida}, // the digit test comes before the empty test
        {"", "180729", manca_inizio},     {"180729", "", manca_fine},
        {"2107--", "2107--", non_valida}, // a placeholder of the date table
        {"230229", "230301", non_valida}, // 2023 is not a leap year
        {"181329", "181329", non_valida}, {"180700", "180701", non_valida},
        {"18072", "18072", non_valida},   {"180730", "180729", non_valida}, // first day after the last
    };
    // All these days fall in 2018 or later or fail earlier, so both functions must give the same
    // answer; only verifica_giorni_dati also applies the 2018 rule of the next test.
    for (const auto& [inizio, fine, atteso] : cases) {
        EXPECT_EQ(verifica_giorni_contest(inizio, fine).value_or(""), atteso) << inizio << "|" << fine;
        EXPECT_EQ(verifica_giorni_dati(inizio, fine).value_or(""), atteso) << inizio << "|" << fine;
    }
}

// Days that enter the program (typed, or read from the file) must also be of a contest from 2018 on.
TEST(ContestDaysRule, DaysGivenBefore2018AreRefusedWithTheReason) {
    // A 2017 start day is refused even when the end falls in 2018, and the message names that
    // start day; the bad-digit case shows that the day rule's message wins over the 2018 rule.
    const std::tuple<const char*, const char*, std::optional<std::string>> cases[] = {
        {"170730", "170730", msg_contest::giorno_prima_del_2018("170730")},
        {"171231", "180101", msg_contest::giorno_prima_del_2018("171231")},
        {"180101", "180101", std::nullopt},
        {"17O730", "170730", std::string(" Data contest non valida ")}, // the days rule comes first
    };
    for (const auto& [inizio, fine, atteso] : cases) {
        EXPECT_EQ(verifica_giorni_dati(inizio, fine), atteso) << inizio << "|" << fine;
        // The bad-digit case is skipped here because it fails the day rule in both functions;
        // every other pair must pass verifica_giorni_contest although its days fall in 2017.
        if (std::string_view(inizio) != "17O730") {
            EXPECT_EQ(verifica_giorni_contest(inizio, fine), std::nullopt)
                << "held days are not refused again";
        }
    }
}

// The days of the file's first line are its first and its last six characters, as the intake compares them.
TEST(DataContestDays, FirstAndLastSixCharactersOfTheFirstLine) {
    using Giorni = std::pair<std::string, std::string>;
    EXPECT_EQ(giorni_di_datacontest("180616180617"), (Giorni{"180616", "180617"}));
    EXPECT_EQ(giorni_di_datacontest("180616 180617"), (Giorni{"180616", "180617"}));
    // A line shorter than six characters gives its whole text as both days, and an empty line
    // gives two empty days.
    EXPECT_EQ(giorni_di_datacontest("1806"), (Giorni{"1806", "1806"}));
    EXPECT_EQ(giorni_di_datacontest(""), (Giorni{"", ""}));
}

// Settings start from the values for 2024-05-01. dir is declared before paths, so it exists when
// paths is built from dir.path(); members are initialised in declaration order.
class DataContestFile : public ::testing::Test {
protected:
    void SetUp() override {
        impostazioni.valori_iniziali({2024, 5, 1});
        std::filesystem::create_directory(dir / "Field_day");
    }
    std::filesystem::path file() const { return dir / "Field_day/datacontest.dat"; }

    TempDir dir;
    ContestPaths paths{dir.path()};
    ContestSettings impostazioni;
};

// With no file nothing is read or reported: the year comes from the start date, the name stays the
// start placeholder, no contest is chosen and date_assegnate stays 0.
TEST_F(DataContestFile, MissingLeavesTheStartValues) {
    const auto r = carica_datacontest(file(), impostazioni);
    EXPECT_FALSE(r.presente);
    EXPECT_FALSE(r.avviso);
    EXPECT_EQ(impostazioni.anno_contest, "2024");
    EXPECT_EQ(impostazioni.nome_contest_scelto, "scegli nome contest");
    EXPECT_FALSE(impostazioni.contest_scelto());
    EXPECT_EQ(impostazioni.date_assegnate, 0);
}

// The name is upper-cased; the held and the typed days both take the file's days, and the year
// follows them (180729 gives 2018); date_assegnate becomes 1.
TEST_F(DataContestFile, ValidDaysAreHeldWithYearAndName) {
    test::write_crlf(file(), {"180729180730", "brughiera"});
    const auto r = carica_datacontest(file(), impostazioni);
    EXPECT_TRUE(r.presente);
    EXPECT_FALSE(r.avviso);
    EXPECT_EQ(impostazioni.data_inizio_contest, "180729");
    EXPECT_EQ(impostazioni.data_fine_contest, "180730");
    EXPECT_EQ(impostazioni.data_inizio_digitata, "180729");
    EXPECT_EQ(impostazioni.data_fine_digitata, "180730");
    EXPECT_EQ(impostazioni.anno_contest, "2018");
    EXPECT_EQ(impostazioni.nome_contest_scelto, "BRUGHIERA");
    EXPECT_EQ(impostazioni.date_assegnate, 1);
}

TEST_F(DataContestFile, HeldDaysComeFromTheFileNotFromTheDateTable) {
    // 2021 has a placeholder row in the table: the file's real days stay the held days.
    test::write_crlf(file(), {"210725210725", "BRUGHIERA"});
    carica_datacontest(file(), impostazioni);
    EXPECT_EQ(impostazioni.anno_contest, "2021");
    EXPECT_EQ(impostazioni.data_inizio_contest, "210725");
    EXPECT_EQ(impostazioni.data_fine_contest, "210725");
}

TEST_F(DataContestFile, DaysFailingTheRuleStayUnsetWithTheirMessage) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"18A729180729", "BRUGHIERA"}, " Data contest non valida "},
        {{"2107--2107--", "BRUGHIERA"}, " Data contest non valida "},
        {{"180730180729", "BRUGHIERA"}, " Data contest non valida "},
        {{"", "BRUGHIERA"}, " non \xE8 stata assegnata la data di inizio del contest "},
        {{"170730170730", "BRUGHIERA"}, msg_contest::giorno_prima_del_2018("170730")},
    };
    // Each case starts from fresh settings so none inherits the last one's state. The name on line
    // two is still taken, while the days stay empty, date_assegnate stays 0 and the year keeps its
    // start value 2024.
    for (const auto& [righe, messaggio] : cases) {
        ContestSettings s;
        s.valori_iniziali({2024, 5, 1});
        test::write_crlf(file(), righe);
        const auto r = carica_datacontest(file(), s);
        EXPECT_EQ(r.avviso.value_or(""), messaggio) << righe[0];
        EXPECT_EQ(s.data_inizio_contest, "");
        EXPECT_EQ(s.data_fine_contest, "");
        EXPECT_EQ(s.date_assegnate, 0) << "days that fail the rule are never held";
        EXPECT_EQ(s.anno_contest, "2024");
        EXPECT_EQ(s.nome_contest_scelto, "BRUGHIERA");
    }
}

// Unlike a missing file, an empty one reports the missing start day and sets the name to empty
// instead of keeping the start placeholder.
TEST_F(DataContestFile, EmptyFileLeavesTheDaysUnsetAndNamesNoContest) {
    test::write_file(file(), "");
    const auto r = carica_datacontest(file(), impostazioni);
    EXPECT_EQ(r.avviso.value_or(""), " non \xE8 stata assegnata la data di inizio del contest ");
    EXPECT_EQ(impostazioni.date_assegnate, 0);
    EXPECT_EQ(impostazioni.nome_contest_scelto, "");
}

// A file of three lines throws VolpeError number 9. FAIL after the call catches the case where
// nothing is thrown, and the days must not count as assigned.
TEST_F(DataContestFile, AThirdLineIsAnUnexpectedError) {
    test::write_crlf(file(), {"180729180729", "BRUGHIERA", "X"});
    try {
        carica_datacontest(file(), impostazioni);
        FAIL() << "no error";
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_EQ(impostazioni.date_assegnate, 0);
}

// The old three lines are replaced, not added to: the file holds exactly two CRLF lines, with the
// two days joined without a separator.
TEST_F(DataContestFile, WrittenWholeWithCrlf) {
    test::write_crlf(file(), {"old", "old", "old"});
    scrivi_datacontest(paths, "180729", "180730", "BRUGHIERA");
    EXPECT_EQ(test::slurp(file()), "180729180730\r\nBRUGHIERA\r\n");
}

// The year rule every step shares: one message that names the year and says why it is refused.
TEST(ContestYearRule, YearsAndLastDaysBefore2018AreRefusedWithTheReason) {
    // The year is checked first: a 2017 year is reported even when its last day is also in 2017. A
    // valid year with a 2017 last day reports the day, and an empty last day only tests the year.
    const std::tuple<const char*, const char*, std::optional<std::string>> cases[] = {
        {"2018", "180101", std::nullopt},
        {"2024", "240728", std::nullopt},
        {"2024", "", std::nullopt}, // no last day: not a matter of the year
        {"2017", "240728", msg_contest::anno_prima_del_2018("2017")},
        {"2017", "170730", msg_contest::anno_prima_del_2018("2017")}, // the year is said first
        {"2024", "171231", msg_contest::giorno_prima_del_2018("171231")},
    };
    for (const auto& [anno, fine, atteso] : cases)
        EXPECT_EQ(verifica_anno_contest(anno, fine), atteso) << anno << "|" << fine;
    // Each message carries its reason: the refused year and "dal 2018", or for a day the year it
    // falls in (170730 gives "anno 2017").
    EXPECT_NE(msg_contest::anno_prima_del_2018("2017").find("2017"), std::string::npos);
    EXPECT_NE(msg_contest::anno_prima_del_2018("2017").find("dal 2018"), std::string::npos);
    EXPECT_NE(msg_contest::giorno_prima_del_2018("170730").find("anno 2017"), std::string::npos);
}

TEST(JollyCall, TypedCallsAreTrimmedUpperCasedAndCheckedByTheCallRule) {
    // Typed text is trimmed and upper-cased. Letters, digits and "/" up to twelve characters pass;
    // inner blanks, dots, backslashes, a thirteenth character and empty or blank input are
    // refused.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"IQ3JOL", "IQ3JOL"},
        {"  iq3jol ", "IQ3JOL"},
        {"IQ3JOL/P", "IQ3JOL/P"},
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL"},
        {"", std::nullopt},    // an empty call would be found in every worked call
        {"   ", std::nullopt}, //
        {"IQ3 JOL", std::nullopt},
        {"IQ3JOL.", std::nullopt},
        {"..\\X", std::nullopt},
        {"ABCDEFGHIJKLM", std::nullopt}, // wider than the call columns of the stores
    };
    for (const auto& [digitato, atteso] : cases)
        EXPECT_EQ(call_jolly_ammesso(digitato), atteso) << "[" << digitato << "]";
}

// Unlike DataContestFile this fixture sets no start values; the default settings hold the jolly
// call QZ3JOL, as the tests below rely on.
class JollyFile : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(dir / "Field_day"); }
    std::filesystem::path file() const { return dir / "Field_day/stazione_jolly.dat"; }
    TempDir dir;
    ContestPaths paths{dir.path()};
    ContestSettings impostazioni;
};

TEST_F(JollyFile, MissingKeepsTheDefault) {
    EXPECT_EQ(carica_call_jolly(file(), impostazioni), std::nullopt);
    EXPECT_EQ(impostazioni.call_jolly, "QZ3JOL");
}

// The call is written as one CRLF line; reading it back reports nothing and replaces the default.
TEST_F(JollyFile, WrittenAndReadBack) {
    scrivi_call_jolly(paths, "IQ3JOL");
    EXPECT_EQ(test::slurp(file()), "IQ3JOL\r\n");
    EXPECT_EQ(carica_call_jolly(file(), impostazioni), std::nullopt);
    EXPECT_EQ(impostazioni.call_jolly, "IQ3JOL");
}

TEST_F(JollyFile, ACallThatFailsTheRuleIsNotTakenAndSaidSo) {
    // Each literal is copied into a std::string. A call with a blank, a bare line end and an empty
    // file each return a message naming the call kept in use, and the default stays.
    for (const std::string contenuto : {"IQ3 JOL\r\n", "\r\n", ""}) {
        test::write_file(file(), contenuto);
        ContestSettings s;
        const auto avviso = carica_call_jolly(file(), s);
        ASSERT_TRUE(avviso) << contenuto;
        EXPECT_NE(avviso->find("QZ3JOL"), std::string::npos) << "the message names the call in use";
        EXPECT_EQ(s.call_jolly, "QZ3JOL");
    }
}

// The two settings files are replaced as changes of their own: synced, file and folder, before they count,
// so that a power cut or a kill at any point leaves the old content or the new one, never a file missing or
// half written. (They were once replaced by a bare rename, nothing synced.)
TEST(SettingsFiles, ReplacedDurablyAndWholeWhereverTheProgramIsKilled) {
    // scrivi is a plain function pointer; the captureless lambdas in casi convert to it.
    struct Caso {
        const char* file;
        void (*scrivi)(const ContestPaths&);
        const char* nuovo;
    };
    const Caso casi[] = {
        {"Field_day/datacontest.dat",
         [](const ContestPaths& p) { scrivi_datacontest(p, "240727", "240728", "BRUGHIERA"); },
         "240727240728\r\nBRUGHIERA\r\n"},
        {"Field_day/stazione_jolly.dat", [](const ContestPaths& p) { scrivi_call_jolly(p, "IQ3JOL"); },
         "IQ3JOL\r\n"},
    };
    // Two passes per file. The first lets every operation through, since the injector returns 0,
    // and counts operations and syncs. The second kills a child at each operation k from 1 to that
    // count with a torn write, recovers, and accepts only the old or the new content.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        const std::string vecchio = "old\r\n";
        int operazioni = 0;
        int sincronie = 0;
        {
            TempDir dir;
            const ContestPaths paths(dir.path());
            test::write_file(dir / c.file, vecchio);
            // The previous injector is kept and put back right after the write, so the counting
            // applies to this write alone.
            const FaultInjector prima =
                set_fault_injector([&](FileOperation op, const std::filesystem::path&, std::string_view) {
                    ++operazioni;
                    sincronie += op == FileOperation::Sync;
                    return 0;
                });
            c.scrivi(paths);
            set_fault_injector(prima);
            EXPECT_EQ(test::slurp(dir / c.file), c.nuovo);
        }
        // At least two syncs are expected: one for the new content and one for the folder that
        // names it.
        EXPECT_GE(sincronie, 2) << "the new content and the folder's name are synced";
        for (int k = 1; k <= operazioni; ++k) {
            SCOPED_TRACE("killed at operation " + std::to_string(k));
            TempDir dir;
            const ContestPaths paths(dir.path());
            test::write_file(dir / c.file, vecchio);
            ASSERT_TRUE(test::run_killed_at(k, test::Kill::TornWrite, [&] { c.scrivi(paths); }));
            test::AutoDialogs dialogs;
            // Recovery runs with dialogs answered automatically and must succeed before the file
            // is read.
            ASSERT_TRUE(ripristina_e_avvisa(paths, dialogs));
            const std::string ora = test::slurp(dir / c.file);
            EXPECT_TRUE(ora == vecchio || ora == c.nuovo) << ora;
        }
    }
}

} // namespace
} // namespace volpe
