/*
 * Tests the search for absent stations and the rebuild of their logs. The search counts the
 * Italian calls worked in the 1A and 2A band libraries, compares them with the participant list,
 * and writes the counts and files of calls with no log. The rebuild takes one such call from the
 * two QSO pools, then totals, scores and places it in the 1A classification, and saves or prints
 * it. Each AbsentStations test holds the program lock on a temporary contest folder. The free
 * functions are called directly, then the Assenti window is driven through a recording screen,
 * scripted dialogs and a fixed clock.
 */
#include "classification/ricerca_assenti.h"

#include "classification/absent_controls.h"
#include "classification/assenti.h"
#include "common/clock.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/program_lock.h"
#include "contest/store_formats.h"
#include "support/recording_printer.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"
#include "support/station_row.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <random>

namespace volpe::test {
namespace {

using namespace volpe::classification;
namespace an = volpe::classification::names;

// A band-library line has the titolare, then the worked call, each padded to 12 columns, so a
// 12-character worked call runs straight into the locator with no space between them.
std::string lib_line(std::string_view titolare, std::string_view worked) {
    return fit(titolare, 12) + fit(worked, 12) + "JN45AA  100";
}

// A pool line as filing writes it: the QSO record, then the titolare's locator (`locatore`, as the station
// list gives it) and call.
std::string pool_line(std::string_view titolare, std::string_view worked, std::string_view serial,
                      std::string_view km, std::string_view locatore = "JN54AB") {
    // Field order in the record: date, time, worked call, a fixed report and serial block, the
    // worked station's serial, the locator JN45AA and the distance in km; the other fields stay
    // empty.
    return tracciato_somma_qso("261214;0630;" + std::string(worked) + ";1;59;001;59;" + std::string(serial) +
                                   ";;JN45AA;" + std::string(km) + ";;;;",
                               locatore, fit(titolare, 12));
}

// A fresh temporary folder per test, with the program lock held around it. The last test releases
// the lock itself to check the refusal, and TearDown releases it again.
class AbsentStations : public ::testing::Test {
protected:
    // The lock must be taken here, because salva_log refuses a folder whose lock this program does
    // not hold.
    void SetUp() override { ASSERT_EQ(ProgramLock::acquire(paths).esito, ProgramLock::Esito::Preso); }
    void TearDown() override { ProgramLock::release(paths); }

    // Stations I1AAA (1A), I2BBB and IQ9ABC (2A) sent a log. Worked: I4TEN 10 times over both categories,
    // I3NINE 9 times, IQ9ABC/P once beside IQ9ABC, a lower-case call and a foreign one that do not count.
    void contest() {
        // Only the 1A store path receives the participant file, and it lists both categories'
        // stations; the 2A path holds only a library.
        write_crlf(store_paths(paths, "1A").partecipanti_ita,
                   {fit("I1AAA", 12) + "JN45AA 1A 144M", fit("I2BBB", 12) + "JN45AB 2A 144M",
                    fit("IQ9ABC", 12) + "JM78AA 2A 144M"});
        std::vector<std::string> l1 = {lib_line("I1AAA", "I2BBB"), lib_line("I1AAA", "IQ9ABC/P"),
                                       lib_line("I1AAA", "ik5xyz"), lib_line("I1AAA", "DL1AB")};
        std::vector<std::string> l2 = {lib_line("IQ9ABC", "IQ9ABC") /* worked by itself: still one QSO */};
        for (int i = 0; i < 6; ++i)
            l1.push_back(lib_line("I1AAA", "I4TEN"));
        for (int i = 0; i < 4; ++i)
            l2.push_back(lib_line("IQ9ABC", "I4TEN"));
        for (int i = 0; i < 9; ++i)
            l2.push_back(lib_line("I2BBB", "I3NINE"));
        write_crlf(store_paths(paths, "1A").lib_banda, l1);
        write_crlf(store_paths(paths, "2A").lib_banda, l2);
    }

    TempDir dir;
    ContestPaths paths{dir.path()};
};

// Traced counts: qso_ita 22 = 1 + 1 + 6 + 1 in 1A plus 1 + 4 + 9 in 2A; ik5xyz and DL1AB are left
// out. Five distinct calls, three of them (I3NINE, I4TEN, IQ9ABC/P) missing from the participants;
// I1AAA is never worked, so only I2BBB and IQ9ABC have a log.
TEST_F(AbsentStations, ListsCountsAndFilesOfASmallContest) {
    contest();
    ScriptedDialogs dialogs;
    const auto r = verifica_assenti(paths, dialogs);
    ASSERT_TRUE(r.has_value());
    // The worked-calls file is in call order, with the count after the padded call, one CRLF line
    // per call.
    EXPECT_EQ(slurp(paths.in_field_day(an::kCallLoggati)), "I2BBB          1\r\n"
                                                           "I3NINE         9\r\n"
                                                           "I4TEN          10\r\n"
                                                           "IQ9ABC         1\r\n"
                                                           "IQ9ABC/P       1\r\n");
    EXPECT_EQ(slurp(paths.in_field_day(an::kCallAssenti)), "I3NINE         9\r\n"
                                                           "I4TEN          10\r\n"
                                                           "IQ9ABC/P       1\r\n");
    // The no-log file orders by count as a number, so 9 comes before 10. Each line is the count
    // right-aligned in 3 columns, six spaces, then the call padded to 12.
    EXPECT_EQ(slurp(paths.in_field_day(an::kCallSenzaLog)), "  1      IQ9ABC/P    \r\n"
                                                            "  9      I3NINE      \r\n"
                                                            " 10      I4TEN       \r\n");
    // The list for the window has the same order as the file but only four spaces between count
    // and call.
    EXPECT_EQ(r->ordinati, (std::vector<std::string>{"  1    IQ9ABC/P    ", "  9    I3NINE      ",
                                                     " 10    I4TEN       "}));
    EXPECT_EQ(r->call_ordinati, (std::vector<std::string>{"IQ9ABC/P", "I3NINE", "I4TEN"}));
    EXPECT_EQ(r->qso_ita, 22);
    EXPECT_EQ(r->call_totali, 5);
    EXPECT_EQ(r->call_assenti, 3);
    EXPECT_EQ(r->call_con_log, 2);
    // 3 of 5 gives "60,0%" and 2 of 5 gives "40,0%", written with a decimal comma.
    EXPECT_EQ(r->perc_assenti, "60,0%");
    EXPECT_EQ(r->perc_con_log, "40,0%");
    EXPECT_TRUE(dialogs.shown().empty());

    // A second search over the same files gives the same library and no-log lists, so running the
    // search again rebuilds its results rather than adding to them.
    const auto again = verifica_assenti(paths, dialogs);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->libreria, r->libreria);
    EXPECT_EQ(again->senza_log, r->senza_log);
}

TEST(Percentuale, OneDecimalWithTheDecimalComma) {
    struct Caso {
        long long parte, totale;
        const char* testo;
    };
    // Rounded to one decimal: 2/3 becomes "66,7%". A zero total gives an empty string instead of
    // dividing.
    for (const Caso& c : {Caso{4, 10, "40,0%"}, Caso{6, 10, "60,0%"}, Caso{1, 3, "33,3%"},
                          Caso{2, 3, "66,7%"}, Caso{0, 5, "0,0%"}, Caso{5, 5, "100,0%"}, Caso{3, 0, ""}})
        EXPECT_EQ(percentuale(c.parte, c.totale), c.testo) << c.parte << "/" << c.totale;
}

// With no participant file and only a foreign call worked, the search still succeeds. All counts
// are zero, percentages are empty, the three files exist but are empty, and no dialog is shown.
TEST_F(AbsentStations, NoItalianCallWorkedGivesZerosEmptyPercentagesAndEmptyFilesWithoutAMessage) {
    write_crlf(store_paths(paths, "1A").lib_banda, {lib_line("I1AAA", "DL1AB")});
    ScriptedDialogs dialogs;
    const auto r = verifica_assenti(paths, dialogs);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->call_totali, 0);
    EXPECT_EQ(r->call_assenti, 0);
    EXPECT_EQ(r->perc_assenti, "");
    EXPECT_EQ(r->perc_con_log, "");
    for (auto name : {an::kCallLoggati, an::kCallAssenti, an::kCallSenzaLog})
        EXPECT_EQ(slurp(paths.in_field_day(name)), "") << name;
    EXPECT_TRUE(dialogs.shown().empty());
}

// Contests past the sizes an older program held (1499 station lines, 50000 library lines) give every absent
// call, in call order and by count. Station S is worked by the filler lines; absent call A (IA + five
// digits) is worked A % 12 + 1 times, so counts of 10 and more follow those of 1 to 9. The stations are split
// between the two categories when both libraries hold lines (the odd ones in 2A), each QSO in its station's
// category library, and each library's lines are shuffled.
TEST_F(AbsentStations, ContestsOfAnySizeListEveryAbsentCallInOrder) {
    struct Caso {
        std::size_t stazioni;
        std::size_t assenti;
        std::size_t righe_1a;
        std::size_t righe_2a;
    };
    for (const Caso& c :
         {Caso{1500, 300, 50001, 0}, Caso{1499, 2000, 25000, 25001}, Caso{3000, 4000, 90000, 30000}}) {
        const std::string caso = std::to_string(c.stazioni) + " stations, " + std::to_string(c.righe_1a) +
                                 " + " + std::to_string(c.righe_2a) + " lines";
        // Pads n to five digits, as in IA00042, so call order is number order; n must stay below
        // 100000.
        auto numerato = [](std::string_view prefisso, std::size_t n) {
            std::string cifre = std::to_string(n);
            return std::string(prefisso) + std::string(5 - cifre.size(), '0') + cifre;
        };
        // True puts a station in 2A: odd stations, and only when the 2A library is to hold lines.
        const auto categoria = [&](std::size_t stazione) { return c.righe_2a > 0 && stazione % 2 == 1; };
        std::vector<std::string> partecipanti;
        std::array<std::vector<std::size_t>, 2> della_categoria;
        for (std::size_t i = 0; i < c.stazioni; ++i) {
            partecipanti.push_back(fit(numerato("I1S", i), 12) + "JN45AA " + (categoria(i) ? "2A" : "1A") +
                                   " 144M");
            della_categoria[categoria(i) ? 1 : 0].push_back(i);
        }
        std::array<std::vector<std::string>, 2> righe;
        // Absent call a gets a % 12 + 1 lines, all from station a % stazioni and in that station's
        // category library. For the first case this is 25 rounds of 1 to 12 = 1950 lines.
        for (std::size_t a = 0; a < c.assenti; ++a)
            for (std::size_t k = 0; k <= a % 12; ++k) {
                const std::size_t titolare = a % c.stazioni;
                righe[categoria(titolare) ? 1 : 0].push_back(
                    lib_line(numerato("I1S", titolare), numerato("IA", a)));
            }
        const std::size_t totale = c.righe_1a + c.righe_2a;
        // Filler lines number more than the stations, so the shared counter below reaches every
        // station once at least, and every participant is worked and counts as having a log.
        ASSERT_LT(righe[0].size() + righe[1].size() + c.stazioni, totale) << caso;
        // The filler lines: every station worked by another of the category whose library holds the line.
        std::size_t lavorata = 0;
        for (std::size_t cat = 0; cat < 2; ++cat) {
            const std::size_t attese = cat == 0 ? c.righe_1a : c.righe_2a;
            const std::vector<std::size_t>& titolari = della_categoria[cat];
            ASSERT_LE(righe[cat].size(), attese) << caso;
            // lavorata keeps counting across both categories, so the worked station s keeps
            // cycling through all stations while the titolari come from one category.
            for (std::size_t j = 0; righe[cat].size() < attese; ++j, ++lavorata) {
                const std::size_t s = lavorata % c.stazioni;
                std::size_t t = titolari[j % titolari.size()];
                // A titolare never works itself: when the pick equals s, the next station of the
                // same category is used.
                if (t == s)
                    t = titolari[(j + 1) % titolari.size()];
                righe[cat].push_back(lib_line(numerato("I1S", t), numerato("I1S", s)));
            }
            // The fixed seed keeps the shuffled order the same on every run, so a failure can be
            // repeated.
            std::shuffle(righe[cat].begin(), righe[cat].end(), std::mt19937(20261214));
        }
        write_crlf(store_paths(paths, "1A").partecipanti_ita, partecipanti);
        write_crlf(store_paths(paths, "1A").lib_banda, righe[0]);
        write_crlf(store_paths(paths, "2A").lib_banda, righe[1]);

        std::vector<std::string> attesi;
        std::vector<std::string> ordinati;
        std::string senza_log;
        // Absent calls come out in call order, each as the call padded to 12, three spaces and its
        // count.
        for (std::size_t a = 0; a < c.assenti; ++a)
            attesi.push_back(fit(numerato("IA", a), 12) + "   " + std::to_string(a % 12 + 1));
        // Count order: for count k the calls are a = k-1, k+11, …, exactly those with a % 12 + 1
        // == k, and within one count they stay in call order.
        for (std::size_t conteggio = 1; conteggio <= 12; ++conteggio)
            for (std::size_t a = conteggio - 1; a < c.assenti; a += 12) {
                const std::string n = fit_right(std::to_string(conteggio), 3);
                ordinati.push_back(n + "    " + fit(numerato("IA", a), 12));
                senza_log += n + "      " + fit(numerato("IA", a), 12) + "\r\n";
            }

        ScriptedDialogs dialogs;
        const auto r = verifica_assenti(paths, dialogs);
        ASSERT_TRUE(r.has_value()) << caso;
        EXPECT_TRUE(dialogs.shown().empty()) << caso;
        EXPECT_EQ(r->qso_ita, static_cast<long long>(totale)) << caso;
        EXPECT_EQ(r->call_totali, static_cast<long long>(c.stazioni + c.assenti)) << caso;
        EXPECT_EQ(r->call_con_log, static_cast<long long>(c.stazioni)) << caso;
        EXPECT_EQ(r->assenti, attesi) << caso;
        EXPECT_EQ(r->ordinati, ordinati) << caso;
        EXPECT_EQ(slurp(paths.in_field_day(an::kCallSenzaLog)), senza_log) << caso;
        EXPECT_EQ(count_lines(slurp(paths.in_field_day(an::kCallLoggati))), c.stazioni + c.assenti) << caso;
    }
}

// Adds the QSO pools of the two categories, from which an absent station's log is rebuilt.
class RebuiltLog : public AbsentStations {
protected:
    // QZ9ABC is worked three times, once in 1A and twice in 2A. QZ9ABC/P is worked once, by I2BBB,
    // and counts as a different station.
    void pools() {
        write_crlf(store_paths(paths, "1A").somma_qso,
                   {pool_line("I1AAA", "QZ9ABC", "9", "100"), pool_line("I2BBB", "QZ9ABC/P", "080", "700")});
        write_crlf(store_paths(paths, "2A").somma_qso,
                   {pool_line("I3CCC/P", "QZ9ABC", "057", "200"), pool_line("I4DDD", "QZ9ABC", "10", "250")});
    }
};

// Rows in text order, so serial 10 lists before 9; QZ9ABC/P is another station; a line too short to hold a
// QSO is passed over.
TEST_F(RebuiltLog, RowsTotalsAverageAndScoreOfTheAbsentStation) {
    pools();
    const auto log = ricostruisci_log("QZ9ABC", slurp(store_paths(paths, "1A").somma_qso) + "short line\r\n",
                                      slurp(store_paths(paths, "2A").somma_qso));
    EXPECT_EQ(log.call, "QZ9ABC");
    EXPECT_EQ(log.righe, (std::vector<std::string>{"057  144 ita  I3CCC/P     QZ9ABC      JN45AA     200",
                                                   "10  144 ita  I4DDD       QZ9ABC      JN45AA     250",
                                                   "9  144 ita  I1AAA       QZ9ABC      JN45AA     100"}));
    EXPECT_EQ(log.qso, 3);
    EXPECT_EQ(log.km, 550);
    // km 100 + 200 + 250 = 550 over 3 QSOs gives a mean of 183.
    EXPECT_EQ(log.media, 183);
    // The highest serial is 057, which counts as 57.
    EXPECT_EQ(log.progressivo, 57);
    // Score = serial 57 × mean 183 = 10431.
    EXPECT_EQ(log.punteggio, 10431);
}

// Only the last three digits of the serial are kept, both as the number and as the row's opening
// text: 1234 becomes 234.
TEST(RebuiltLogSerial, AFourDigitSerialKeepsItsLastThree) {
    const auto log = ricostruisci_log("QZ9ABC", pool_line("I1AAA", "QZ9ABC", "1234", "100"), "");
    EXPECT_EQ(log.progressivo, 234);
    EXPECT_EQ(log.righe.at(0).substr(0, 4), "234 ");
}

// A 1A classification row of `call` in JN45AA: checked (its errors and km lost at 92-104) or not, with its
// final score at 105-114.
std::string cla_row(bool controllata, long long punti, std::string_view call = "I1XYZ") {
    // RigaStazione builds a classification row column by column. The declared and final points are
    // the same value, and only a checked row gets the errors and km-lost text.
    RigaStazione r(call);
    r.locatore("JN45AA").dichiarati(num_text(static_cast<double>(punti)));
    if (controllata)
        r.esito(" 3    120");
    return r.finale(num_text(static_cast<double>(punti))).percentuale(0);
}

// The place is the 1-based position of the first row scoring below the score. A tie does not count
// as below: 10431 over 10431, 5000 gives 2. With no lower row the place is the row count: 10431
// under 20000, 15000 gives "2 su 2". The header row is not counted.
TEST(Posizione, ThePlaceOfTheTheoreticalScoreIn1a) {
    struct Caso {
        std::optional<std::vector<long long>> punti; // nullopt: no classification
        bool controllate;
        long long punteggio;
        const char* posizione;
        ColorePosizione colore;
        bool messaggio;
    };
    using C = ColorePosizione;
    // The colour does not follow from the place alone: both "2 su 2" cases have the same place,
    // yet one is green and the other plain. A zero score gives an empty place, and unchecked,
    // empty or absent classifications give "no applic.".
    const std::vector<Caso> casi = {
        {std::vector<long long>{5000}, true, 10431, "1 su 1", C::Verde, false},
        {std::vector<long long>{20000, 15000, 12000, 5000}, true, 10431, "4 su 4", C::Giallo, false},
        {std::vector<long long>{20000, 15000, 12000, 11000, 10500, 5000}, true, 10431, "6 su 6", C::Finestra,
         false},
        {std::vector<long long>{10431, 5000}, true, 10431, "2 su 2", C::Verde, false},
        {std::vector<long long>{20000, 15000}, true, 10431, "2 su 2", C::Finestra, false},
        {std::vector<long long>{20000}, true, 0, "", C::Finestra, false},
        {std::vector<long long>{20000, 100}, false, 10431, "no applic.", C::Finestra, true},
        {std::vector<long long>{20000, 100}, false, 0, "no applic.", C::Finestra, false},
        {std::vector<long long>{}, true, 10431, "no applic.", C::Finestra, false},
        {std::nullopt, true, 10431, "no applic.", C::Finestra, false},
    };
    for (const Caso& c : casi) {
        std::optional<std::vector<std::string>> cla;
        if (c.punti) {
            // The first line stands for the header and is never read as a station row.
            cla = std::vector<std::string>{"Call  Loc  Pwr  Qso  Aslm "};
            for (long long p : *c.punti)
                cla->push_back(cla_row(c.controllate, p));
        }
        LogRicostruito log;
        log.punteggio = c.punteggio;
        // posiziona fills only the place, its colour and the flag for the unchecked message,
        // starting from a log whose score is already set.
        posiziona(log, cla);
        EXPECT_EQ(log.posizione, c.posizione) << c.punteggio << " over " << (cla ? cla->size() : 0);
        EXPECT_EQ(log.colore, c.colore) << c.posizione;
        EXPECT_EQ(log.messaggio_non_controllata, c.messaggio) << c.posizione;
    }
}

// rebuild reads both pools and the 1A classification from disk. With an unchecked classification,
// the message comes up only for QZ9ABC, whose score is above zero.
TEST_F(RebuiltLog, UncheckedClassificationShowsItsMessageOnlyForAScoreAboveZero) {
    pools();
    write_crlf(paths.in_field_day(volpe::names::kClassifica1A),
               {std::string(intestazione_cla), cla_row(false, 900)});
    ScriptedDialogs dialogs;
    dialogs.expect_message(std::string(kMsgNonControllata));
    const auto log = rebuild(paths, "QZ9ABC", dialogs);
    dialogs.verify();
    ASSERT_TRUE(log.has_value());
    EXPECT_EQ(log->posizione, "no applic.");

    // A call with no QSOs has score 0, so it shows no message, and all_consumed proves the single
    // expected message was used once.
    const auto nessuno = rebuild(paths, "IZ0NONE", dialogs);
    ASSERT_TRUE(nessuno.has_value());
    EXPECT_TRUE(nessuno->righe.empty());
    EXPECT_EQ(nessuno->posizione, "no applic.");
    EXPECT_TRUE(dialogs.all_consumed());
}

// Pools past 299000 lines together and a classification past 2000 lines (sizes an older program held):
// the rebuild finds the QSOs among the other lines and places the score among every station.
// The window's engine: the search fills the three lists and the counts; a click on a call of the right-hand
// list resets the band grid, then shows the rebuilt log, its figures, its place in green and the seconds
// taken.
TEST_F(RebuiltLog, TheWindowShowsTheSearchAndTheRebuiltLogWithItsPlace) {
    namespace c = ctl::assenti;
    // The pools give I4TEN serials 9 and 080 with 100 and 700 km: 2 QSOs, 800 km, mean 400, score
    // 80 × 400 = 32000. That is above the single row's 1 point, so the place is "1 su 1".
    contest();
    write_crlf(store_paths(paths, "1A").somma_qso, {pool_line("I1AAA", "I4TEN", "9", "100", "JN45AA")});
    write_crlf(store_paths(paths, "2A").somma_qso, {pool_line("I2BBB", "I4TEN", "080", "700", "JN45AB")});
    write_crlf(paths.in_field_day(volpe::names::kClassifica1A),
               {std::string(intestazione_cla), cla_row(true, 1, "I1AAA")});
    ScriptedDialogs dialogs;
    RecordingScreen screen;
    // The clock gives 10:00:00, then 10:00:02, so the rebuild shows 2 seconds taken.
    const FixedClock orologio({2026, 12, 14}, {{10, 0, 0, 0}, {10, 0, 2, 0}});
    Assenti w(paths, orologio, screen, dialogs);
    // Index 0 of an empty list is ignored and leaves the screen untouched.
    w.Lista_ord_assenti_Click(0); // before a search the list is empty: nothing happens
    EXPECT_TRUE(screen.changes().empty());

    w.Verifica_assenti_Click();
    const auto ordinati = screen.items_of(c::kLista_ord_assenti);
    ASSERT_EQ(ordinati.size(), 3u);
    ASSERT_EQ(ordinati[2], " 10    I4TEN       ");
    EXPECT_EQ(screen.text_of(c::kNo_log), "3");
    EXPECT_FALSE(screen.items_of(c::kList_libreria).empty());

    screen.clear();
    // Index 2 is I4TEN, last in count order after IQ9ABC/P and I3NINE.
    w.Lista_ord_assenti_Click(2);
    EXPECT_TRUE(dialogs.shown().empty());
    // Row 4 of the band grid is never filled by a 144 MHz rebuild, so its 0 shows the grid was
    // reset before the figures were written.
    EXPECT_EQ(screen.text_of(c::kGriglia[4][c::kColQso]), "0") << "every band row starts again from 0";
    EXPECT_EQ(screen.text_of(c::kLabel_call), "I4TEN");
    EXPECT_EQ(screen.items_of(c::kLog_assente).size(), 2u);
    EXPECT_EQ(screen.text_of(c::kGriglia[0][c::kColQso]), "2");
    EXPECT_EQ(screen.text_of(c::kGriglia[0][c::kColKm]), "800");
    EXPECT_EQ(screen.text_of(c::kGriglia[0][c::kColPosizione]), "1 su 1");
    EXPECT_EQ(screen.background_of(c::kGriglia[0][c::kColPosizione]), colours::kGreen);
    EXPECT_EQ(screen.text_of(c::kTempo), "2");
    EXPECT_EQ(screen.visible_of(c::kLabel_secondi), true);
    EXPECT_EQ(screen.enabled_of(c::kStampa_log_assente), true);
}

// A call that fills its whole 12-character column is rebuilt under that whole call: a click gives the call of
// the row, not the columns of its text where the call's last character falls outside.
TEST_F(RebuiltLog, AnAbsentCallOfTwelveCharactersIsRebuiltWhole) {
    namespace c = ctl::assenti;
    // Exactly 12 characters, so the call fills its whole column with nothing after it.
    const std::string dodici = "IQ2ABCDEF/P1";
    ASSERT_EQ(dodici.size(), 12u);
    write_crlf(store_paths(paths, "1A").partecipanti_ita, {fit("I1AAA", 12) + "JN45AA 1A 144M"});
    write_crlf(store_paths(paths, "1A").lib_banda,
               {lib_line("I1AAA", dodici), lib_line("I1AAA", "IQ2ABCDEF/P")});
    write_crlf(store_paths(paths, "1A").somma_qso, {pool_line("I1AAA", dodici, "7", "300", "JN45AA"),
                                                    pool_line("I1AAA", "IQ2ABCDEF/P", "9", "100", "JN45AA")});
    ScriptedDialogs dialogs;
    RecordingScreen screen;
    const FixedClock orologio({2026, 12, 14}, {{10, 0, 0, 0}, {10, 0, 1, 0}});
    Assenti w(paths, orologio, screen, dialogs);
    w.Verifica_assenti_Click();
    const auto ordinati = screen.items_of(c::kLista_ord_assenti);
    // Both calls have count 1, so call order decides, and the shorter call comes first.
    ASSERT_EQ(ordinati, (std::vector<std::string>{"  1    IQ2ABCDEF/P ", "  1    IQ2ABCDEF/P1"}));

    // The click must give the full 12-character call, whose row has no space before the locator,
    // and not the /P call without its final character.
    w.Lista_ord_assenti_Click(1);
    EXPECT_EQ(screen.text_of(c::kLabel_call), dodici);
    EXPECT_EQ(screen.items_of(c::kLog_assente),
              (std::vector<std::string>{"7  144 ita  I1AAA       IQ2ABCDEF/P1JN45AA     300"}));
    w.Lista_ord_assenti_Click(0);
    EXPECT_EQ(screen.text_of(c::kLabel_call), "IQ2ABCDEF/P");
    EXPECT_EQ(screen.items_of(c::kLog_assente),
              (std::vector<std::string>{"9  144 ita  I1AAA       IQ2ABCDEF/P JN45AA     100"}));
}

// 200000 filler QSOs over 5000 other QZ calls come first. The 1A pool gets the QZ9ABC QSO at its
// end; the 2A pool takes the first 100000 fillers, with one QSO in the middle and one at the end.
// That makes 300003 lines in all.
TEST_F(RebuiltLog, LongPoolsAndALongClassificationAreRebuiltAndPlaced) {
    std::vector<std::string> altre;
    for (std::size_t i = 0; i < 200000; ++i)
        altre.push_back(pool_line("I1AAA", "QZ" + std::to_string(i % 5000), "001", "10"));
    std::vector<std::string> pool_1a = altre;
    pool_1a.push_back(pool_line("I1AAA", "QZ9ABC", "9", "100"));
    std::vector<std::string> pool_2a(altre.begin(), altre.begin() + 100000);
    pool_2a.insert(pool_2a.begin() + 50000, pool_line("I3CCC/P", "QZ9ABC", "057", "200"));
    pool_2a.push_back(pool_line("I4DDD", "QZ9ABC", "10", "250"));
    write_crlf(store_paths(paths, "1A").somma_qso, pool_1a);
    write_crlf(store_paths(paths, "2A").somma_qso, pool_2a);
    // Station i (1 to 2500) scores 30000 - 8 i: the first below 10431 is station 2447.
    std::vector<std::string> cla = {std::string(intestazione_cla)};
    // These rows are 2500 checked 1A stations, in falling score order.
    for (long long i = 1; i <= 2500; ++i)
        cla.push_back(cla_row(true, 30000 - 8 * i, "I1X" + std::to_string(i)));
    write_crlf(paths.in_field_day(volpe::names::kClassifica1A), cla);
    ScriptedDialogs dialogs;
    const auto log = rebuild(paths, "QZ9ABC", dialogs);
    ASSERT_TRUE(log.has_value());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(log->qso, 3);
    EXPECT_EQ(log->punteggio, 10431);
    EXPECT_EQ(log->posizione, "2447 su 2500");
    EXPECT_EQ(log->colore, ColorePosizione::Finestra);
}

// QZ9ABC/P scores 12 × 150 = 1800, above the only row's 900.
TEST_F(RebuiltLog, SavingWritesBothFilesInTheProgramFolder) {
    write_crlf(store_paths(paths, "1A").somma_qso, {pool_line("I1AAA", "QZ9ABC/P", "12", "150")});
    write_crlf(paths.in_field_day(volpe::names::kClassifica1A),
               {std::string(intestazione_cla), cla_row(true, 900)});
    ScriptedDialogs dialogs;
    const auto log = rebuild(paths, "QZ9ABC/P", dialogs);
    ASSERT_TRUE(log.has_value());
    EXPECT_EQ(log->posizione, "1 su 1");
    ASSERT_TRUE(salva_log(paths, *log, "BRUGHIERA", dialogs));
    const std::string riga = "12  144 ita  I1AAA       QZ9ABC/P    JN45AA     150";
    // The file name swaps the call's slash for an underscore. The file holds the contest and call
    // header, column titles, the rows between two lines of 65 dashes, then the score and place.
    EXPECT_EQ(slurp(paths.in_programma("QZ9ABC_P log assente.txt")),
              " Contest BRUGHIERA\r\n"
              " Log ricostruito di QZ9ABC/P\r\n"
              "\r\n"
              "prog  freq   call colleg. call missing locat      qrb\r\n" +
                  std::string(65, '-') + "\r\n" + riga + "\r\n" + std::string(65, '-') +
                  "\r\n Punteggio teorico 1800 Posizione teorica 1 su 1\r\n");
    // The second file holds only the rebuilt rows.
    EXPECT_EQ(slurp(paths.in_programma(an::kLogPrn)), riga + "\r\n");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RebuiltLog, ThePrintedDocumentAndWhereItWent) {
    LogRicostruito log;
    log.call = "QZ9ABC/P";
    log.righe = {"12  144 ita  I1AAA       QZ9ABC/P    JN45AA     150"};
    log.punteggio = 1800;
    log.posizione = "1 su 1";
    // The fake printer records each printed line as font and size, then the text, and it sends the
    // output to the PDF path given here.
    FintaStampante stampante;
    stampante.pdf = paths.in_programma(an::kLogPdf);
    ScriptedDialogs dialogs;
    // Printing to a PDF ends with a message that names the file.
    dialogs.expect_message(std::string(kMsgStampaPdf) + paths.in_programma(an::kLogPdf).string());
    EXPECT_TRUE(salva_e_stampa(paths, log, "BRUGHIERA", stampante, dialogs));
    dialogs.verify();
    const std::string trattini(65, '-');
    EXPECT_EQ(
        stampante.documento,
        (std::vector<std::string>{
            "courier New 12|Log ricostruito di QZ9ABC/P", "courier New 12|BRUGHIERA",
            "courier New 12|" + trattini, "courier New 10|" + log.righe[0], "courier New 10|" + trattini,
            "courier New 10| punteggio teorico in 144 mhz = 1800   posizione teorica 1 su 1"}));
    EXPECT_TRUE(stampante.finito);
    // Printing also saves the text file.
    EXPECT_TRUE(std::filesystem::exists(paths.in_programma("QZ9ABC_P log assente.txt")));

    // A printer that fails makes salva_e_stampa show the unexpected-error message and return
    // false.
    FintaStampante guasta;
    guasta.fallisce = true;
    dialogs.expect_message(" errore imprevisto numero: 75 nella linea : 0" + std::string(kCodaRicostruzione) +
                           "\r file: log assente.pdf - disco pieno");
    EXPECT_FALSE(salva_e_stampa(paths, log, "BRUGHIERA", guasta, dialogs));
    dialogs.verify();
}

// A call whose slashes would leave a path outside the folder after swapping is refused with a
// message, and nothing is written.
TEST_F(RebuiltLog, ACallThatCannotNameAFileIsRefusedAndAnEmptyLogIsNotSaved) {
    LogRicostruito log;
    log.call = "QZ9/../X";
    log.righe = {"1  144 ita  I1AAA       QZ9/../X    JN45AA     150"};
    ScriptedDialogs dialogs;
    dialogs.expect_message(std::string(kMsgCallNonValido));
    EXPECT_FALSE(salva_log(paths, log, "BRUGHIERA", dialogs));
    dialogs.verify();
    // An empty log is not saved and shows no message, since no message is expected here, and the
    // program folder still holds only Field_day.
    log.righe.clear();
    log.call = "QZ9ABC";
    EXPECT_FALSE(salva_log(paths, log, "BRUGHIERA", dialogs));
    EXPECT_EQ(entries(paths.programma()), (std::vector<std::string>{"Field_day"}));

    // A folder this program does not hold is not written either.
    log.righe = {"1  144 ita  I1AAA       QZ9ABC      JN45AA     150"};
    // Without the lock the folder no longer belongs to this program, so salva_log shows the
    // reserve message and writes nothing.
    ProgramLock::release(paths);
    dialogs.expect_message(std::string(msg_blocco::kNonRiservata));
    EXPECT_FALSE(salva_log(paths, log, "BRUGHIERA", dialogs));
    dialogs.verify();
    EXPECT_EQ(entries(paths.programma()), (std::vector<std::string>{"Field_day"}));
}

} // namespace
} // namespace volpe::test
