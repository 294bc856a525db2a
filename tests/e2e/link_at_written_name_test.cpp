// Every writer refuses a symbolic link at the name it writes. The settings of the spreadsheet (step 7's
// defaults too), the statistics' files, the absent stations' lists and rebuilt logs, the copies of the error
// lists, step 7's workbook and PDF: a link (relative or absolute) standing at the name is told with the file
// and the cause, the link stays a link to where it pointed, and the file it points to is left byte for byte.
// (Eleven of them once replaced the link with a file of their own.) With a regular file there, each writes
// it as before.

#include "app/error_list_copies.h"
#include "app/spreadsheet_config.h"
#include "app/spreadsheet_environment.h"
#include "classification/ricerca_assenti.h"
#include "common/line_file.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "export/export_fixture.h"
#include "stats/figure_statistiche.h"
#include "stats/hour_report.h"
#include "stats/stats_files.h"
#include "stats/stats_fixture.h"
#include "support/auto_dialogs.h"
#include "support/edi_builder.h"
#include "support/odd_entries.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

// The export's spreadsheet environment as the application gives it: the defaults stored for the program
// folder.
class AmbienteDelProgramma : public AmbienteFoglio {
public:
    explicit AmbienteDelProgramma(const fs::path& programma) : excel_(programma) {}
    bool cerca_istanze_excel() override { return false; }
    bool IsExcelRunning() override { return false; }
    int versione_excel_rilevata() override { return SpreadsheetEnvironment::kVersioneWriter; }
    void imposta_predefiniti() override { excel_.imposta_predefiniti_esportazione(); }

private:
    SpreadsheetEnvironment excel_;
};

// A program folder that has run before: both categories' libraries, pools and classifications, the station
// list that holds their stations, a checked station's error list, the saved spreadsheet settings. The stores
// agree with one another, as the program leaves them.
void contest(const ContestPaths& paths) {
    make_contest_tree(paths.programma());
    lock_program(paths);
    std::vector<std::string> partecipanti;
    for (const auto& [cat, prefisso, stazioni] : {std::tuple{"1A", "QZ1", 3}, std::tuple{"2A", "QZ2", 2}}) {
        const std::string titolare = std::string(prefisso) + "1";
        write_crlf(store_paths(paths, cat).lib_banda, {lib_line(titolare, "I1ABC", "JN45AA", "100"),
                                                       lib_line(titolare, "DL1AB", "JN55AB", "300")});
        write_crlf(store_paths(paths, cat).somma_qso, {});
        std::vector<std::string> righe = classifica(prefisso, stazioni);
        for (int i = 1; i <= stazioni; ++i)
            partecipanti.push_back(tracciato_partecipante(fit(std::string(prefisso) + std::to_string(i), 12),
                                                          "JN45AB", cat, "144M", "MI"));
        if (std::string_view(cat) == "1A") {
            // QZ11's row beside its error list, as the check leaves them.
            righe[1] = riga_classifica_con_lista("QZ11", 90000 - 10);
            write_crlf(paths.categoria("1A") / "QZ11 Lista errori.err", lista_errori_classifica("QZ11"));
        }
        write_crlf(
            paths.in_field_day(std::string_view(cat) == "1A" ? names::kClassifica1A : names::kClassifica2A),
            righe);
    }
    write_crlf(store_paths(paths, "1A").partecipanti_ita, partecipanti);
    write_file(paths.in_programma(names::kConfigExcel), " 3\r\n 8\r\nArial\r\n");
}

// Step 7 run to its end, as the operator starts it.
void esporta(const ContestPaths& paths, Dialogs& dialogs) {
    ContestSettings impostazioni;
    impostazioni.nome_contest_scelto = "BRUGHIERA";
    impostazioni.anno_contest = "2024";
    impostazioni.data_inizio_contest = "240727";
    AmbienteDelProgramma ambiente(paths.programma());
    StampantiFisse stampanti{{"Laser", "PDF"}, "Laser"};
    ScrittoreFinto scrittore;
    FixedClock clock{{2024, 7, 28}};
    RecordingScreen screen;
    EsportazioneClassifiche e(paths, impostazioni, "0.3.9", ambiente, stampanti, scrittore, clock, screen,
                              dialogs);
    e.Form_Load();
    e.crea_cla_xls_01_Click();
}

void conf_excel_voce(const ContestPaths& paths, Dialogs& dialogs) {
    SpreadsheetEnvironment ambiente(paths.programma());
    try {
        conf_excel(ambiente, paths, dialogs);
    } catch (const EndProgram&) {
    }
}

void ripr_excel_voce(const ContestPaths& paths, Dialogs& dialogs) {
    SpreadsheetEnvironment ambiente(paths.programma());
    try {
        ripr_excel(ambiente, paths, dialogs);
    } catch (const EndProgram&) {
    }
}

void statistiche(const ContestPaths& paths, Dialogs& dialogs) {
    stats::calcola_statistiche(paths, dialogs);
}

void log_assente(const ContestPaths& paths, Dialogs& dialogs) {
    classification::LogRicostruito log;
    log.call = "QZ9AB";
    log.righe = {"a QSO"};
    classification::salva_log(paths, log, "BRUGHIERA", dialogs);
}

// The refusal every writer tells through the error trap: the file and the cause under the message.
std::string rifiuto_del_trap(const fs::path& file) {
    return "\r file: " + file.string() + " - non \xE8 un file normale";
}

// One file a writer writes, reached as the operator reaches it.
struct Scrittura {
    const char* nome;
    fs::path (*file)(const ContestPaths&);
    void (*scrivi)(const ContestPaths&, Dialogs&);
    // What the writer's message says of the file it could not write.
    std::string (*rifiuto)(const fs::path& file) = rifiuto_del_trap;
};

void PrintTo(const Scrittura& s, std::ostream* os) {
    *os << s.nome;
}

fs::path in_field_day(const ContestPaths& p, std::string_view nome) {
    return p.in_field_day(nome);
}

const Scrittura kScritture[] = {
    {"ConfiguraExcel_ConfigExcel", [](const ContestPaths& p) { return p.in_programma(names::kConfigExcel); },
     conf_excel_voce},
    {"ConfiguraExcel_DefaultsFoglio",
     [](const ContestPaths& p) { return p.in_programma(names::kDefaultsFoglio); }, conf_excel_voce},
    {"RipristinaExcel_DefaultsFoglio",
     [](const ContestPaths& p) { return p.in_programma(names::kDefaultsFoglio); }, ripr_excel_voce},
    {"Esporta_DefaultsFoglio", [](const ContestPaths& p) { return p.in_programma(names::kDefaultsFoglio); },
     esporta},
    {"Esporta_Cartella", [](const ContestPaths& p) { return p.in_programma("BRUGHIERA  2024.xlsx"); },
     esporta},
    {"Esporta_Pdf", [](const ContestPaths& p) { return p.in_programma("Fiel day Brughieria 2024 .pdf"); },
     esporta},
    {"Statistiche_NoDoppi", [](const ContestPaths& p) { return in_field_day(p, stats::names::kNoDoppi); },
     statistiche},
    {"Statistiche_LocNoDoppi",
     [](const ContestPaths& p) { return in_field_day(p, stats::names::kLocNoDoppi); }, statistiche},
    {"Statistiche_Quadrati", [](const ContestPaths& p) { return in_field_day(p, stats::names::kQuadrati); },
     statistiche},
    {"Statistiche_Campi", [](const ContestPaths& p) { return in_field_day(p, stats::names::kCampi); },
     statistiche},
    {"Statistiche_TuttiLocatori",
     [](const ContestPaths& p) { return in_field_day(p, stats::names::kTuttiLocatori); }, statistiche},
    {"Statistiche_Tempi", [](const ContestPaths& p) { return in_field_day(p, stats::names::kTempi); },
     statistiche},
    {"QsoPerOra_TempiTotali",
     [](const ContestPaths& p) { return in_field_day(p, stats::names::kTempiTotali); },
     [](const ContestPaths& p, Dialogs& d) { stats::qso_ora(p, d); }},
    {"Assenti_CallLoggati",
     [](const ContestPaths& p) { return in_field_day(p, classification::names::kCallLoggati); },
     [](const ContestPaths& p, Dialogs& d) { classification::verifica_assenti(p, d); }},
    {"Assenti_CallAssenti",
     [](const ContestPaths& p) { return in_field_day(p, classification::names::kCallAssenti); },
     [](const ContestPaths& p, Dialogs& d) { classification::verifica_assenti(p, d); }},
    {"Assenti_CallSenzaLog",
     [](const ContestPaths& p) { return in_field_day(p, classification::names::kCallSenzaLog); },
     [](const ContestPaths& p, Dialogs& d) { classification::verifica_assenti(p, d); }},
    {"LogAssente_Log",
     [](const ContestPaths& p) {
         return p.in_programma("QZ9AB" + std::string(classification::names::kSuffissoLog));
     },
     log_assente},
    {"LogAssente_Prn", [](const ContestPaths& p) { return p.in_programma(classification::names::kLogPrn); },
     log_assente},
    {"ListeErrori_Copia",
     [](const ContestPaths& p) { return p.y_lista_errori("1A") / "QZ11 Lista errori.err"; },
     [](const ContestPaths& p, Dialogs& d) { copia_liste_errori(p, d); },
     [](const fs::path& file) {
         return std::string(msg::kCopiaNonRiuscita) + "\r " + file.filename().string();
     }},
};

AutoDialogs operatore() {
    AutoDialogs d;
    d.keep_prompts(true).default_answer(Answer::Yes);
    return d;
}

std::vector<std::string> messaggi(const AutoDialogs& d) {
    std::vector<std::string> out;
    for (const Prompt& p : d.prompts())
        if (p.kind == Prompt::Kind::Message)
            out.push_back(p.text);
    return out;
}

class LinkAtWrittenName : public ::testing::TestWithParam<std::tuple<Scrittura, OddEntry>> {};

TEST_P(LinkAtWrittenName, IsRefusedToldAndLeftAsItIs) {
    const auto& [s, link] = GetParam();
    TempDir programma;
    TempDir altrove;
    const ContestPaths paths(programma.path());
    contest(paths);
    const fs::path file = s.file(paths);
    fs::create_directories(file.parent_path());
    const fs::path bersaglio = altrove / "bersaglio";
    write_file(bersaglio, "not the program's\r\n");
    fs::remove(file);
    plant(link, file, bersaglio);
    const fs::path punta_a = fs::read_symlink(file);

    AutoDialogs dialogs = operatore();
    s.scrivi(paths, dialogs);
    const std::vector<std::string> detti = messaggi(dialogs);
    const std::string rifiuto = s.rifiuto(file);
    EXPECT_EQ(std::count_if(detti.begin(), detti.end(),
                            [&](const std::string& m) { return m.find(rifiuto) != std::string::npos; }),
              1)
        << "the refusal, told once, names the file and the cause: " << rifiuto;
    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(file))) << "the link stays";
    EXPECT_EQ(fs::read_symlink(file), punta_a) << "pointing where it pointed";
    EXPECT_EQ(slurp(bersaglio), "not the program's\r\n");
    EXPECT_EQ(entries(altrove.path()), std::vector<std::string>{"bersaglio"});
}

class RegularFileAtWrittenName : public ::testing::TestWithParam<Scrittura> {};

TEST_P(RegularFileAtWrittenName, IsWrittenAnew) {
    const Scrittura& s = GetParam();
    TempDir programma;
    const ContestPaths paths(programma.path());
    contest(paths);
    const fs::path file = s.file(paths);
    fs::create_directories(file.parent_path());
    if (!fs::exists(file))
        write_file(file, "an older content\r\n");
    const std::string prima = slurp(file);
    AutoDialogs dialogs = operatore();
    s.scrivi(paths, dialogs);
    for (const std::string& m : messaggi(dialogs))
        EXPECT_EQ(m.find("non \xE8 un file normale"), std::string::npos) << m;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_NE(slurp(file), prima) << "written anew";
}

INSTANTIATE_TEST_SUITE_P(Writers, RegularFileAtWrittenName, ::testing::ValuesIn(kScritture),
                         [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(Writers, LinkAtWrittenName,
                         ::testing::Combine(::testing::ValuesIn(kScritture),
                                            ::testing::Values(OddEntry::RelativeLink,
                                                              OddEntry::AbsoluteLink)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nome) + "_" +
                                    name_of(std::get<1>(info.param));
                         });

} // namespace
} // namespace volpe::test
