// A filed log read as the filing read it: for every station of a contest filed through the intake, the lines
// its log gives are, byte for byte, the lines filing wrote for it into somma_qso.slx, the pools, the declared
// duplicates and the three libraries; logs the intake takes with records past their declared count, ERROR
// records, foreign partners and declared duplicates with a short locator among them.
#include "contest/log_archiviato.h"

#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/store_formats.h"
#include "support/generated_contest.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

// The lines of a store of one station, in order: `titolare` gives a line's station (empty for none).
std::map<std::string, std::vector<std::string>>
per_stazione(const fs::path& file, const std::function<std::string(std::string_view)>& titolare) {
    std::map<std::string, std::vector<std::string>> out;
    for (const std::string& l : split_lines(slurp(file)))
        if (const std::string t = titolare(l); !t.empty())
            out[t].push_back(l);
    return out;
}

std::string in_testa(std::string_view l) {
    return l.size() >= 12 ? rtrim(l.substr(0, 12)) : std::string();
}
std::string in_coda(std::string_view l) {
    return l.size() >= 12 ? rtrim(l.substr(l.size() - 12)) : std::string();
}

// What the log of every station of `paths` gives, against what filing wrote.
void ogni_stazione_come_la_scrisse_l_inserimento(const ContestPaths& paths, int attese) {
    int confrontate = 0;
    const StorePaths tot = store_paths(paths, "1A");
    const auto libreria = per_stazione(tot.libreria_totale, in_testa);
    const auto ita_est = per_stazione(tot.libreria_ita_est, in_testa);
    const auto doppi = per_stazione(tot.qso_doppi, in_testa);
    const auto contest = per_stazione(tot.somma_qso_tutti, in_coda);
    for (const std::string_view cat : {"1A", "2A"}) {
        const StorePaths sp = store_paths(paths, cat);
        const auto slx = per_stazione(sp.slx, in_testa);
        const auto pool = per_stazione(sp.somma_qso, in_coda);
        const auto lib = per_stazione(sp.lib_banda, in_testa);
        for (const fs::path& f : list_files(paths.categoria(cat), ".edi")) {
            const std::string byte = slurp(f);
            const auto log = LogArchiviato::leggi(byte);
            ASSERT_TRUE(log.has_value()) << f;
            const std::string call = rtrim(log->call_log());
            SCOPED_TRACE(f.filename().string());
            ++confrontate;
            // The station's own locator, as its pool lines carry it.
            const std::string locatore =
                pool.contains(call)
                    ? pool.at(call).front().substr(pool.at(call).front().size() - kCodaSommaQso, 6)
                    : std::string(6, ' ');
            std::vector<std::string> a_slx, a_pool, a_contest, a_doppi, a_lib, a_tot;
            for (const LogArchiviato::Record& r : log->record()) {
                a_slx.push_back(tracciato_slx(log->call_log(), r.testo));
                if (record_per_pool(r.testo)) {
                    a_pool.push_back(tracciato_somma_qso(r.testo, locatore, log->call_log()));
                    a_contest.push_back(tracciato_somma_qso_tutti(r.testo, cat, locatore, log->call_log()));
                }
                if (record_doppio_dichiarato(r.testo))
                    a_doppi.push_back(tracciato_qso_doppio(log->call_log(), r.testo));
            }
            for (const LogArchiviato::Qso& q : log->qso()) {
                if (auto l = tracciato_lib_banda(log->call_log(), q.per_libreria()))
                    a_lib.push_back(*l);
                if (auto l = tracciato_libreria_totale(log->call_log(), cat, q.per_libreria()))
                    a_tot.push_back(*l);
            }
            const auto della = [&](const std::map<std::string, std::vector<std::string>>& m) {
                const auto it = m.find(call);
                return it == m.end() ? std::vector<std::string>() : it->second;
            };
            const auto della_categoria = [&](const std::map<std::string, std::vector<std::string>>& m) {
                std::vector<std::string> out;
                for (const std::string& l : della(m))
                    if (categoria_di_libreria_totale(l) == cat || categoria_di_pool_tutti(l) == cat)
                        out.push_back(l);
                return out;
            };
            EXPECT_EQ(a_slx, della(slx));
            EXPECT_EQ(a_pool, della(pool));
            EXPECT_EQ(a_contest, della_categoria(contest));
            EXPECT_EQ(a_lib, della(lib));
            EXPECT_EQ(a_tot, della_categoria(libreria));
            EXPECT_EQ(a_tot, della_categoria(ita_est));
            EXPECT_EQ(a_doppi, della(doppi));
        }
    }
    EXPECT_EQ(confrontate, attese);
}

TEST(FiledLog, GivesEveryLineTheFilingWroteForItsStation) {
    TempDir t;
    const ContestPaths paths(t.path());
    const ContestGenerator gen(
        ready_plan(23, 14, 40, 1.0,
                   {LogFault::DeclaredDuplicate, LogFault::BookedDuplicate, LogFault::NoExchanges,
                    LogFault::WrongLocatorLogged, LogFault::WrongCallLogged, LogFault::NonEntrantWorked,
                    LogFault::WrongProvinceLogged}));
    const BatchIntake filing = file_generated_contest(paths, gen);
    ASSERT_FALSE(filing.program_ended.has_value());
    ASSERT_GE(filing.filed, 10);
    ogni_stazione_come_la_scrisse_l_inserimento(paths, filing.filed);
}

// A log edited before its filing: what the intake then makes of it is what its log gives.
struct LogCambiato {
    const char* nome;
    std::function<void(std::vector<std::string>& righe)> cambia;
};

// The index of the "[QSORecords" line and of the first record after it.
std::size_t riga_qsorecords(const std::vector<std::string>& r) {
    for (std::size_t k = 0; k < r.size(); ++k)
        if (r[k].starts_with("[QSORecords"))
            return k;
    return r.size();
}

// The valid QSOs the header declares ("CQSOs=<n>;1") set to `n`.
void qso_validi(std::vector<std::string>& r, int n) {
    for (std::string& l : r)
        if (l.starts_with("CQSOs="))
            l = "CQSOs=" + std::to_string(n) + l.substr(l.find(';'));
}

const LogCambiato kCambiati[] = {
    // The section holds two records more than "[QSORecords;N]" (and the valid QSOs) declare: the libraries
    // leave them out.
    {"RecordsPastTheDeclaredCount",
     [](std::vector<std::string>& r) {
         const std::size_t q = riga_qsorecords(r);
         const int n = std::stoi(r[q].substr(12));
         r[q] = "[QSORecords;" + std::to_string(n - 2) + "]";
         qso_validi(r, n - 2);
     }},
    // A record that the station marks as an error, and one with a foreign partner.
    {"AnErrorRecordAndAForeignPartner",
     [](std::vector<std::string>& r) {
         const std::size_t q = riga_qsorecords(r);
         qso_validi(r, std::stoi(r[q].substr(12)) - 1);
         std::string& uno = r[q + 2];
         const std::size_t a = uno.find(';', uno.find(';') + 1) + 1;
         uno.replace(a, uno.find(';', a) - a, "ERROR");
         std::string& due = r[q + 3];
         const std::size_t b = due.find(';', due.find(';') + 1) + 1;
         due.replace(b, due.find(';', b) - b, "OE3XYZ");
     }},
};

class AnEditedLog : public ::testing::TestWithParam<LogCambiato> {};

TEST_P(AnEditedLog, GivesWhatTheIntakeFiledOfIt) {
    TempDir t;
    const ContestPaths paths(t.path());
    const ContestGenerator gen(ready_plan(31, 8, 30, 0.0, {}));
    write_generated_contest(paths, gen);
    const fs::path log = paths.da_inserire() / gen.logs().front().file_name;
    std::vector<std::string> r = split_lines(slurp(log));
    GetParam().cambia(r);
    write_file(log, join_crlf(r) + "\r\n");
    AutoDialogs dialogs;
    dialogs.keep_prompts(true);
    const BatchIntake filing = intake_folder(paths, dialogs);
    ASSERT_FALSE(filing.program_ended.has_value());
    std::string detti;
    for (const Prompt& p : dialogs.prompts())
        detti += p.text + "\n";
    ASSERT_EQ(filing.filed, static_cast<int>(gen.logs().size())) << "the edited log is filed\n" << detti;
    ogni_stazione_come_la_scrisse_l_inserimento(paths, filing.filed);
}

INSTANTIATE_TEST_SUITE_P(Logs, AnEditedLog, ::testing::ValuesIn(kCambiati),
                         [](const ::testing::TestParamInfo<LogCambiato>& i) {
                             return std::string(i.param.nome);
                         });

// The library line compared in place is the line made: for every form a QSO line can take, a line equal to
// the one made is found equal, and one that differs in any column is found different.
TEST(FiledLogLibraryLine, ComparedInPlaceIsTheLineMade) {
    const std::string righe[] = {
        "240706;1403;IQ3GZE/P;2;589;001;579;001;GR;JN72DA;323;;N;;", // the usual form
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72DA;0;;N;;",     // no distance
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72DA;0323;;N;;",  // a leading zero
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72DA;12345;;N;;", // five digits, cut
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72DA;32.5;;N;;",  // a fraction
        "240706;1403;iq3gze;2;589;001;579;001;gr;jn72da;323;;N;;",   // lower case
        "240706;1403;OE3XYZ;2;589;001;579;001;W;JN88AA;560;;N;;",    // a foreign partner: no exchange
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72;3;;N;;D",      // a short locator, short points: none
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72;323;;N;;D",    // a short locator: a line all the same
        "240706;1403;ERROR;2;589;001;579;001;;;;;;;",                // an error record: a short line, none
        "240706;1403;IQ3GZEABCDEFGH;2;589;001;579;001;GR;JN72DA;323;;N;;", // a call past 12 columns
        "240706;1403;IQ3GZE;2;589;001;579;001; GR ;JN72DAXY;323 ;;N;;",    // blanks around, an eight-letter
                                                                           // locator
        "240706;1403;IQ3GZE;2;589;001;579;001;gr;JN72DA;323;;N;;",         // only the exchange in lower case
        "240706;1403;iQ3GZE;2;589;001;579;001;GR;JN72DA;323;;N;;",         // a lower-case first letter
        "240706;1403;OE3XYZ;2;589;001;579;001;w;jn88aa;560;;N;;",          // lower case, a foreign partner
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72Da;323;;N;;",         // one lower-case letter, locator
        "240706;1403;IQ3GZEABC;2;589;001;579;001;GR;JN72DA;323;;N;;",      // a call of nine characters
        "240706;1403;IQ3GZEAB;2;589;001;579;001;GR;JN72DA;323;;N;;",       // a call of eight characters
        "240706;1403;IQ3GZEABCDEF;2;589;001;579;001;GR;JN72DA;323;;N;;",   // a call of twelve characters
        "240706;1403;IQ3GZEABCDEf;2;589;001;579;001;GR;JN72DA;323;;N;;",   // ... its twelfth in lower case
        "240706;1403;IQ3G ZE ;2;589;001;579;001;GR;JN72DA;323;;N;;",       // blanks inside and after a call
        "240706;1403;;2;589;001;579;001;GR;JN72DA;323;;N;;",               // no call
        "240706;1403;I;2;589;001;579;001;;JN72DA;323;;N;;",                // "I" alone, no exchange
        "240706;1403;IQ3GZE;2;589;001;579;001;GROSSETO-X;JN72DA;323;;N;;", // an exchange past eight
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72DA;0;;N;;",           // no points
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72DA; 323;;N;;",        // a blank before the points
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72DA;9999;;N;;",        // four digits
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72DA;1e3;;N;;",         // an exponent
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;J;3999;",                 // a one-letter locator, no tail
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72DA;323;",             // eleven ";" and nothing after
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72DA;323",              // ten ";": no QSO
        "240706;1403;IQ3GZE;2;589;001;579;001;GR\t;JN72DA;323;;N;;",       // a tabulation in the exchange
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72DA;323\t;;N;;",       // ... after the points
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72DA;323;;N;;\tnote",   // ... in the tail
        "240706;1403;IQ3GZE;2;589;001;579;001;GR;JN72DA;323;;N;;\xE9",     // a byte past ASCII
        "240706;1403;IQ3GZ\xE9;2;589;001;579;001;GR;JN72DA;323;;N;;",      // ... in the call
    };
    std::string maiuscolo, fatta, fatta_qui;
    for (const std::string& r : righe)
        // Each row also for a station call in lower case, which the line holds as it is.
        for (const std::string& call : {std::string("IK2ABC      "), std::string("ik2abc      ")}) {
            SCOPED_TRACE(r + " " + call);
            riga_libreria_del_log(r, call, maiuscolo, fatta);
            const std::string attesa = fatta;
            if (attesa.empty()) {
                EXPECT_EQ(confronta_riga_libreria("", call, r, maiuscolo, fatta_qui),
                          RigaLibreriaDelLog::Nessuna);
                continue;
            }
            EXPECT_EQ(confronta_riga_libreria(attesa, call, r, maiuscolo, fatta_qui),
                      RigaLibreriaDelLog::Uguale);
            EXPECT_EQ(confronta_riga_libreria("", call, r, maiuscolo, fatta_qui),
                      RigaLibreriaDelLog::Diversa);
            for (std::size_t i = 0; i < attesa.size(); ++i) {
                std::string altra = attesa;
                altra[i] = altra[i] == 'Z' ? 'Y' : 'Z';
                EXPECT_EQ(confronta_riga_libreria(altra, call, r, maiuscolo, fatta_qui),
                          RigaLibreriaDelLog::Diversa)
                    << i;
                // A letter of the line in the other case is another line too.
                altra = attesa;
                altra[i] = static_cast<char>(altra[i] ^ 0x20);
                if (std::isalpha(static_cast<unsigned char>(attesa[i]))) {
                    EXPECT_EQ(confronta_riga_libreria(altra, call, r, maiuscolo, fatta_qui),
                              RigaLibreriaDelLog::Diversa)
                        << i;
                }
            }
            EXPECT_EQ(confronta_riga_libreria(attesa + " ", call, r, maiuscolo, fatta_qui),
                      RigaLibreriaDelLog::Diversa);
        }
}

TEST(FiledLog, IsNoneForBytesTheIntakeCouldNotHaveFiled) {
    const std::string testa = "[REG1TEST;1]\r\nTName=X\r\nTDate=20240706;20240707\r\nPCall=ik2abc-p\r\n";
    const std::string qso = "240706;1403;IQ3GZE/P;2;589;001;579;001;GR;JN72DA;323;;N;;\r\n";
    struct Caso {
        const char* nome;
        std::string byte;
        bool log;
    };
    const Caso casi[] = {
        {"ALog", testa + "[QSORecords;1]\r\n" + qso + "[END; recalculated for Volpe]\r\n", true},
        {"NoEndLine", testa + "[QSORecords;1]\r\n" + qso, false},
        {"NoQsoRecordsLine", testa + qso + "[END; x]\r\n", false},
        {"NoPCallFourth", "[REG1TEST;1]\r\nTName=X\r\n" + qso + "[END; x]\r\n", false},
        {"Binary", std::string("\x01\x02\x03\x00\xFF", 5), false},
        {"Empty", "", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto log = LogArchiviato::leggi(c.byte);
        ASSERT_EQ(log.has_value(), c.log);
        if (!log)
            continue;
        // The call as the stores write it: upper case, "-" written "/", 12 columns.
        EXPECT_EQ(log->call_log(), "IK2ABC/P    ");
        ASSERT_EQ(log->record().size(), 1u);
        EXPECT_EQ(log->record().front().riga, 6u);
        ASSERT_EQ(log->qso().size(), 1u);
        EXPECT_EQ(log->qso().front().call, "IQ3GZE/P");
        EXPECT_EQ(log->qso().front().locatore, "JN72DA");
        EXPECT_EQ(log->qso().front().scambio, "GR");
        EXPECT_EQ(log->qso().front().punti, 323.0);
    }
}

} // namespace
} // namespace volpe::test
