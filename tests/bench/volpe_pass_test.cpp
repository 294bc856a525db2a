// The command-line pass driver on a generated contest with every cross-check fault planted: what `generate`
// records of each planted fault is what `check` prints, row for row, for the not-in-log, unique-call,
// locator, report and province stages; the time check lists both sides of each planted wrong time and no row
// the planted faults do not explain. A recompute or rename that stops prints the reason the program gave.
#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "support/book_writer.h"
#include "support/edi_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace volpe::test {
namespace {

// The standard output of a command and its exit status.
std::pair<std::vector<std::string>, int> esegui(const std::string& comando) {
    std::vector<std::string> righe;
    FILE* p = popen(comando.c_str(), "r");
    if (p == nullptr)
        return {righe, -1};
    std::string riga;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p) != nullptr) {
        riga += buf;
        if (!riga.empty() && riga.back() == '\n') {
            riga.pop_back();
            righe.push_back(riga);
            riga.clear();
        }
    }
    if (!riga.empty())
        righe.push_back(riga);
    return {righe, pclose(p)};
}

std::vector<std::string> parole(const std::string& riga) {
    std::istringstream in(riga);
    std::vector<std::string> w;
    for (std::string s; in >> s;)
        w.push_back(s);
    return w;
}

TEST(VolpePass, CheckPrintsTheRowsOfThePlantedFaultsAndNoOther) {
    TempDir dir;
    const std::string programma = "'" + dir.path().string() + "/programma'";
    const std::string strumento = VOLPE_PASS;
    const auto [generati, g] = esegui(strumento + " generate " + programma + " 40 30 ready 41 0.6 cross");
    ASSERT_EQ(g, 0);
    const auto [archiviati, a] = esegui(strumento + " intake " + programma);
    ASSERT_EQ(a, 0);
    const auto [controllo, c] = esegui(strumento + " check " + programma);
    ASSERT_EQ(c, 0);

    // category, station, partner, km
    using NonInLog = std::tuple<std::string, std::string, std::string, std::string>;
    // station, partner (the partner may be of the other category)
    using Orario = std::pair<std::string, std::string>;
    std::set<NonInLog> non_in_log_piantati;
    std::set<Orario> orari_piantati;
    std::set<Orario> da_call_sbagliata;
    // stage: category, station, what identifies the row
    using Voce = std::tuple<std::string, std::string, std::string>;
    std::map<std::string, std::set<Voce>> attese, stampate;
    std::set<std::string> tipi;
    for (const std::string& r : generati) {
        const auto w = parole(r);
        if (w.size() < 2 || w[0] != "planted")
            continue;
        tipi.insert(w[1]);
        if (w[1] == "not-in-log" && w.size() == 6)
            non_in_log_piantati.insert({w[2], w[3], w[4], w[5]});
        // The row of a wrong time is listed on both sides of the QSO.
        if (w[1] == "time" && w.size() == 8) {
            orari_piantati.insert({w[3], w[4]});
            orari_piantati.insert({w[4], w[3]});
        }
        // A partner that miscopied the station's call in one of two QSOs of a pair may leave the station a
        // row for that QSO, matched with the partner's other one.
        if (w[1] == "call" && w.size() == 6)
            da_call_sbagliata.insert({w[5], w[3]});
        // What each other stage lists: a unique call (miscopied or non-entrant), a locator doubt, a report
        // row of the console (serial numbers) and of the report check (serials and reports), a province row.
        if ((w[1] == "call" || w[1] == "non-entrant") && w.size() == 6)
            attese["unique"].insert({w[2], w[3], w[4]});
        if (w[1] == "locator" && w.size() == 6)
            attese["doubt"].insert({w[2], w[3], w[4] + " " + w[5]});
        if (w[1] == "serial" && w.size() == 7)
            attese["report"].insert({w[2], w[3], w[4]});
        if ((w[1] == "serial" || w[1] == "report") && w.size() == 7)
            attese["row report"].insert({w[2], w[3], w[4]});
        if (w[1] == "province" && w.size() == 7) {
            attese["province"].insert({w[2], w[3], w[4]});
            attese["row province"].insert({w[2], w[3], w[4]});
        }
    }
    EXPECT_EQ(tipi, (std::set<std::string>{"not-in-log", "locator", "call", "non-entrant", "serial", "report",
                                           "province", "time"}));
    ASSERT_GE(non_in_log_piantati.size(), 2u);
    ASSERT_GE(orari_piantati.size(), 4u);

    std::set<NonInLog> non_in_log_stampati;
    std::set<Orario> orari_stampati;
    int righe_non_in_log = 0, righe_orario = 0;
    std::map<std::string, std::size_t> righe;
    for (const std::string& r : controllo) {
        const auto w = parole(r);
        // "not-in-log <category> <station> : <partner in 12><km in 4>  NOT in log"
        if (w.size() >= 4 && w[0] == "not-in-log" && w[3] == ":") {
            const std::string riga = r.substr(r.find(" : ") + 3);
            EXPECT_EQ(mid(riga, 17), "  NOT in log") << r;
            non_in_log_stampati.insert({w[1], w[2], rtrim(mid(riga, 1, 12)), trim(mid(riga, 13, 4))});
            ++righe_non_in_log;
        }
        // "<stage> <category> <station> : <row>", the console's road.
        if (w.size() >= 6 && w[3] == ":" && (w[0] == "unique" || w[0] == "doubt")) {
            stampate[w[0]].insert({w[1], w[2], w[0] == "unique" ? w[5] : w[4] + " " + w[5]});
            ++righe[w[0]];
        }
        // The report and province rows end with the partner and the km.
        if (w.size() >= 6 && w[3] == ":" && (w[0] == "report" || w[0] == "province")) {
            stampate[w[0]].insert({w[1], w[2], w[w.size() - 2]});
            ++righe[w[0]];
        }
        // "row <category> <station> <report|province> <partner> ...", the report and province checks.
        if (w.size() >= 5 && w[0] == "row") {
            stampate["row " + w[3]].insert({w[1], w[2], w[4]});
            ++righe["row " + w[3]];
        }
        // Every station is settled: none is left with rows no stage takes.
        EXPECT_NE(w.empty() ? "" : w[0], "skipped") << r;
        // "time <category> <station> <partner> <QSO number> <km>", the time check of every station.
        if (w.size() == 6 && w[0] == "time" && w[3] != ":") {
            orari_stampati.insert({w[2], w[3]});
            EXPECT_TRUE(orari_piantati.count({w[2], w[3]}) || da_call_sbagliata.count({w[2], w[3]})) << r;
            ++righe_orario;
        }
    }
    EXPECT_EQ(non_in_log_stampati, non_in_log_piantati);
    EXPECT_EQ(righe_non_in_log, static_cast<int>(non_in_log_piantati.size()));
    for (const Orario& o : orari_piantati)
        EXPECT_TRUE(orari_stampati.count(o)) << o.first << " " << o.second;
    EXPECT_EQ(righe_orario, static_cast<int>(orari_stampati.size()));
    for (const char* fase : {"unique", "doubt", "report", "province", "row report", "row province"}) {
        EXPECT_FALSE(attese[fase].empty()) << fase;
        EXPECT_EQ(stampate[fase], attese[fase]) << fase;
        EXPECT_EQ(righe[fase], attese[fase].size()) << fase;
    }
}

// A step that stops: what is put in the generated program folder before it runs, the step, and the reason it
// must print (the program's own message, shown in a box before the step stopped).
struct PassoFermato {
    const char* nome;
    std::function<void(const ContestPaths&)> prepara;
    const char* passo;
    std::string motivo;
};

void PrintTo(const PassoFermato& caso, std::ostream* os) {
    *os << caso.nome;
}

class VolpePassStop : public ::testing::TestWithParam<PassoFermato> {};

// The check before the recompute ends the program with no text of its own after its message: the reason is
// that message, not an empty line.
TEST_P(VolpePassStop, PrintsTheReasonTheProgramGave) {
    const PassoFermato& caso = GetParam();
    TempDir dir;
    const std::string programma = "'" + dir.path().string() + "/programma'";
    const std::string strumento = VOLPE_PASS;
    ASSERT_EQ(esegui(strumento + " generate " + programma + " 2 2 received 1 0").second, 0);
    caso.prepara(ContestPaths(dir.path() / "programma"));
    const auto [righe, esito] = esegui(strumento + " " + caso.passo + " " + programma + " 2>&1");
    EXPECT_NE(esito, 0);
    std::string uscita;
    for (const std::string& r : righe)
        uscita += r + "\n";
    EXPECT_NE(uscita.find(caso.motivo), std::string::npos) << uscita;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VolpePassStop,
    ::testing::Values(
        // The sent number and the locator run together in one field, leaving the locator empty.
        PassoFermato{
            "EmptyPartnerLocator",
            [](const ContestPaths& paths) {
                EdiBuilder()
                    .qsos({EdiQso{"", "0800", "IK2AAA", "1", "59", "", "59", "020 JN45AB", "MI", "", "0",
                                  ";;;"}})
                    .write(paths.da_ricalcolare());
            },
            "recompute",
            "the program ended: Il locatore del QSO n\u00B0 1 nel log di 1A-IQ2XX.edi\n risulta essere "
            "\"\"   probabilmente \u00E8 SBAGLIATO."},
        PassoFermato{
            "WrongOwnLocator",
            [](const ContestPaths& paths) { EdiBuilder().locatore("JN45O").write(paths.da_ricalcolare()); },
            "recompute", "the program ended:  Il Locatore di IQ2XX \u00E8 errato JN45O\n"},
        // A folder stands where a recomputed log goes: the pass stops with the error it reported.
        // The intake folder replaced by a link to a folder elsewhere: named before anything is written.
        PassoFermato{
            "IntakeFolderIsALink",
            [](const ContestPaths& paths) {
                const std::filesystem::path altrove = paths.programma().parent_path() / "altrove";
                std::filesystem::rename(paths.da_inserire(), altrove);
                std::filesystem::create_directory_symlink(altrove, paths.da_inserire());
            },
            "intake",
            "03_Log_Ita_da_inserire\n deve essere una cartella, ma \u00E8 un collegamento a un'altra "
            "posizione."},
        PassoFermato{"FolderInPlaceOfTheOutput",
                     [](const ContestPaths& paths) {
                         const std::string nome = EdiBuilder().file_name();
                         EdiBuilder().write(paths.da_ricalcolare());
                         std::filesystem::create_directory(paths.ricalcolati() / nome);
                     },
                     "recompute",
                     "the pass did not complete:  Errore imprevisto numero: 75 nella linea : 50 Modulo "
                     "ricalcolo log"}),
    [](const ::testing::TestParamInfo<PassoFermato>& info) { return std::string(info.param.nome); });

// A call book the program folder holds is the one `check` uses, whatever the case of its name, and it is left
// as it was: no book of the driver's own is written beside it. The folder's book holds the non-entrants the
// contest works, so the unique-call stage lists none of them ("NON visualizzare i call unici se sono nel
// DataBase." is switched on by a book with records) and lists every miscopied call still.
TEST(VolpePass, CheckKeepsTheCallBookTheFolderHolds) {
    TempDir dir;
    const std::filesystem::path cartella = dir.path() / "programma";
    const std::string programma = "'" + cartella.string() + "'";
    const std::string strumento = VOLPE_PASS;
    const auto [generati, g] = esegui(strumento + " generate " + programma + " 40 30 ready 41 0.6 cross");
    ASSERT_EQ(g, 0);
    ASSERT_EQ(esegui(strumento + " intake " + programma).second, 0);
    // station, call
    std::set<std::pair<std::string, std::string>> non_entranti, copiati;
    std::vector<std::pair<std::string, std::string>> voci;
    for (const std::string& r : generati) {
        const auto w = parole(r);
        if (w.size() == 6 && w[0] == "planted" && w[1] == "non-entrant") {
            non_entranti.insert({w[3], w[4]});
            voci.emplace_back(w[4], w[5]);
        }
        if (w.size() == 6 && w[0] == "planted" && w[1] == "call")
            copiati.insert({w[3], w[4]});
    }
    ASSERT_GE(non_entranti.size(), 2u);
    ASSERT_GE(copiati.size(), 2u);
    const std::filesystem::path book = cartella / "VOLPE_BOOK.BIN";
    scrivi_book(book, voci);
    const std::string prima = slurp(book);

    const auto [controllo, c] = esegui(strumento + " check " + programma);
    ASSERT_EQ(c, 0);
    std::set<std::pair<std::string, std::string>> unici;
    for (const std::string& r : controllo) {
        const auto w = parole(r);
        if (w.size() >= 6 && w[0] == "unique" && w[3] == ":")
            unici.insert({w[2], w[5]});
    }
    for (const auto& n : non_entranti)
        EXPECT_FALSE(unici.count(n)) << n.first << " " << n.second;
    for (const auto& m : copiati)
        EXPECT_TRUE(unici.count(m)) << m.first << " " << m.second;
    EXPECT_EQ(slurp(book), prima);
    std::vector<std::string> libri;
    for (const auto& e : std::filesystem::directory_iterator(cartella))
        if (upper_ascii(e.path().filename().string()) == "VOLPE_BOOK.BIN")
            libri.push_back(e.path().filename().string());
    EXPECT_EQ(libri, std::vector<std::string>{"VOLPE_BOOK.BIN"});
}

// A station that logged two QSOs with one partner (SSB and CW) that its partner's log lacks has its second
// "NOT in log" refused (one entry per partner and type): `check` waives that row, as an operator takes the
// QSO as valid after the refusal, and goes on to take every station of the contest.
TEST(VolpePass, CheckWalksEveryStationWhenABookingIsRefused) {
    TempDir dir;
    const std::filesystem::path cartella = dir.path() / "programma";
    const std::string programma = "'" + cartella.string() + "'";
    const std::string strumento = VOLPE_PASS;
    ASSERT_EQ(esegui(strumento + " generate " + programma + " 12 10 ready 7").second, 0);
    // Two logs of 1A beside the generated ones, on the generated contest's days: IQ2AAX worked IQ2BBX twice,
    // IQ2BBX's log holds neither QSO.
    const std::filesystem::path da_inserire = cartella / "03_Log_Ita_da_inserire";
    EdiQso ssb;
    ssb.call = "IQ2BBX";
    ssb.ora = "1500";
    ssb.locatore = "JN45NN";
    EdiQso cw = ssb;
    cw.ora = "1530";
    cw.modo = "2";
    cw.num_ricevuto = "002";
    EdiBuilder().call("IQ2AAX").giorni("240706", "240707").qsos({ssb, cw}).write(da_inserire);
    EdiBuilder()
        .call("IQ2BBX")
        .locatore("JN45NN")
        .giorni("240706", "240707")
        .standard_qsos(2)
        .write(da_inserire);
    const auto [archiviati, a] = esegui(strumento + " intake " + programma);
    ASSERT_EQ(a, 0);

    const auto [controllo, c] = esegui(strumento + " check " + programma);
    ASSERT_EQ(c, 0);
    int prenotati = 0, rinunciati = 0;
    std::string conteggi;
    for (const std::string& r : controllo) {
        const auto w = parole(r);
        if (w.size() >= 4 && w[0] == "not-in-log" && w[2] == "IQ2AAX")
            ++prenotati;
        if (w.size() >= 5 && w[0] == "waived" && w[1] == "not-in-log" && w[3] == "IQ2AAX")
            ++rinunciati;
        if (r.starts_with("stations "))
            conteggi = r;
    }
    EXPECT_EQ(prenotati, 2);
    EXPECT_EQ(rinunciati, 1);
    // "stations <n>, QSOs ..., stations taken by the console <n>"
    const auto w = parole(conteggi);
    ASSERT_GE(w.size(), 2u);
    const std::string stazioni = w[1].substr(0, w[1].find(','));
    EXPECT_EQ(stazioni, "14") << conteggi;
    EXPECT_EQ(w.back(), stazioni) << conteggi;
}

// `export` on a filed contest that step 6 has not scored: the program asks whether to export rows without a
// step-6 total, the driver answers No, and the run says what was asked and that nothing was written, instead
// of ending with a bare exit status.
TEST(VolpePass, ExportDeclinedSaysWhatTheProgramAskedAndThatNothingWasWritten) {
    TempDir dir;
    const std::filesystem::path cartella = dir.path() / "programma";
    const std::string programma = "'" + cartella.string() + "'";
    const std::string strumento = VOLPE_PASS;
    ASSERT_EQ(esegui(strumento + " generate " + programma + " 6 4 ready 5 0").second, 0);
    ASSERT_EQ(esegui(strumento + " intake " + programma).second, 0);
    std::map<std::string, std::string> prima;
    for (const auto& e : std::filesystem::recursive_directory_iterator(cartella))
        if (e.is_regular_file() && e.path().filename() != ".volpe.lock")
            prima[e.path().string()] = slurp(e.path());

    const auto [uscita, esito] = esegui(strumento + " export " + programma + " 2>&1");
    EXPECT_NE(esito, 0);
    std::string testo;
    for (const std::string& r : uscita)
        testo += r + "\n";
    EXPECT_NE(testo.find("asked:  Classifica 1A: "), std::string::npos) << testo;
    EXPECT_NE(testo.find("senza il totale del punto 6"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Vuoi esportare comunque ?\nanswered: No\n"), std::string::npos) << testo;
    EXPECT_NE(testo.find("the export was declined: nothing was written"), std::string::npos) << testo;
    std::map<std::string, std::string> dopo;
    for (const auto& e : std::filesystem::recursive_directory_iterator(cartella))
        if (e.is_regular_file() && e.path().filename() != ".volpe.lock")
            dopo[e.path().string()] = slurp(e.path());
    EXPECT_EQ(dopo, prima);
}

// `delete` deletes a station as the menu does: a station of 1A whose log was filed under a lower-case name is
// taken out of the classification and the station list, and its log goes back to 03_Log_Ita_da_inserire
// under the name it had. A call the classification does not hold deletes nothing.
TEST(VolpePass, DeleteTakesAStationOutAsTheMenuDoes) {
    TempDir dir;
    const std::filesystem::path cartella = dir.path() / "programma";
    const ContestPaths paths(cartella);
    const std::string programma = "'" + cartella.string() + "'";
    const std::string strumento = VOLPE_PASS;
    ASSERT_EQ(esegui(strumento + " generate " + programma + " 8 6 ready 3 0").second, 0);
    ASSERT_EQ(esegui(strumento + " intake " + programma).second, 0);
    const std::filesystem::path cla = paths.in_field_day("1A Stazioni Fisse 144M.cla");
    const auto righe = read_lines(cla);
    ASSERT_GE(righe.size(), 3u);
    const std::string call = rtrim(mid(righe[1], 1, 12));
    const std::string minuscolo = "1A-" + lower_ascii(call) + ".edi";
    ASSERT_TRUE(std::filesystem::exists(paths.categoria("1A") / ("1A-" + call + ".edi")));
    std::filesystem::rename(paths.categoria("1A") / ("1A-" + call + ".edi"),
                            paths.categoria("1A") / minuscolo);
    const std::string log = slurp(paths.categoria("1A") / minuscolo);

    const auto [uscita, esito] = esegui(strumento + " delete " + programma + " 1A " + call + " 2>&1");
    ASSERT_EQ(esito, 0);
    EXPECT_NE(std::find(uscita.begin(), uscita.end(), "deleted " + call + " (1A)"), uscita.end());
    EXPECT_NE(std::find(uscita.begin(), uscita.end(), "log back in 03_Log_Ita_da_inserire: " + minuscolo),
              uscita.end());
    for (const std::string& r : uscita)
        EXPECT_EQ(r.find("NON esiste"), std::string::npos) << r;
    EXPECT_EQ(slurp(paths.da_inserire() / minuscolo), log);
    EXPECT_FALSE(std::filesystem::exists(paths.categoria("1A") / minuscolo));
    for (const std::string& r : read_lines(cla))
        EXPECT_NE(rtrim(mid(r, 1, 12)), call);
    for (const std::string& r : read_lines(paths.in_field_day("Ita_partecipanti.ita")))
        EXPECT_NE(rtrim(mid(r, 1, 12)), call);
    EXPECT_EQ(slurp(paths.in_field_day("Cancellato.ini")), "1\r\n");

    const auto [altra, fallita] = esegui(strumento + " delete " + programma + " 1A " + call + " 2>&1");
    EXPECT_NE(fallita, 0);
    EXPECT_EQ(read_lines(cla).size(), righe.size() - 1);
}

} // namespace
} // namespace volpe::test
