// Every writer behind the folder's guard. A program started on a folder it must not write in - the contest
// folder or a folder of the copies of the error lists is a link to another place, or a change of the files
// was left half made and cannot be undone - stops its start-up with no item that writes offered, and every
// item that writes, reached anyway, asks the guard before anything else and writes nothing: not in the
// program folder, not where the link points. (Step 1 and the copies of the error lists once stayed offered
// and wrote through the link, and with a journal pending, as the export did.)

#include "app/app_state.h"
#include "app/contest_panel.h"
#include "app/contest_tree.h"
#include "app/error_list_copies.h"
#include "app/spreadsheet_config.h"
#include "app/startup_sequence.h"
#include "classification/log_deletion.h"
#include "classification/moltiplicatori.h"
#include "classification/ricerca_assenti.h"
#include "common/line_file.h"
#include "common/province_table.h"
#include "contest/cartelle_programma.h"
#include "contest/category_colours.h"
#include "contest/program_lock.h"
#include "contest/reload_flags.h"
#include "contest/ripristino_transazioni.h"
#include "contest/store_formats.h"
#include "contest/transazione.h"
#include "export/export_fixture.h"
#include "intake/intake_session.h"
#include "prepare/recompute_pass.h"
#include "prepare/rename_pass.h"
#include "stats/figure_statistiche.h"
#include "stats/hour_report.h"
#include "support/auto_dialogs.h"
#include "support/crash_child.h"
#include "support/edi_builder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

// What keeps the program from writing, and the message its guard gives.
struct Condizione {
    const char* nome;
    // Puts the folder in that state (`fuori` is the other place a link points to).
    void (*prepara)(const ContestPaths& paths, const fs::path& fuori);
    // The guard's message.
    std::string (*messaggio)(const ContestPaths& paths);
};

void collega(const fs::path& cartella, const fs::path& altrove) {
    fs::create_directories(altrove.parent_path());
    fs::rename(cartella, altrove);
    fs::create_directory_symlink(altrove, cartella);
}

// The guard's message for a journal naming the classification of 1A as a file of its change to remove.
std::string classifica_nominata(const fs::path& giornale, const ContestPaths& p) {
    return msg_transazione::non_ripristinato(
        {{giornale, "il giornale nomina da togliere un file che non \xE8 una copia n\xE9 un file temporaneo "
                    "della modifica: " +
                        p.in_field_day(names::kClassifica1A).string()}});
}

// The guard's message naming a folder of the program that is a link.
std::string collegata(const fs::path& cartella) {
    return msg_cartelle::fuori_posto({cartella, CartellaFuoriPosto::Tipo::Collegamento});
}

const Condizione kCondizioni[] = {
    {"ContestFolderIsALink",
     [](const ContestPaths& p, const fs::path& fuori) { collega(p.field_day(), fuori / "Field_day"); },
     [](const ContestPaths& p) { return collegata(p.field_day()); }},
    {"ErrorListCopiesFolderIsALink",
     [](const ContestPaths& p, const fs::path& fuori) { collega(p.y_lista_errori("1A"), fuori / "1A"); },
     [](const ContestPaths& p) { return collegata(p.y_lista_errori("1A")); }},
    {"ChangeLeftPending",
     [](const ContestPaths& p, const fs::path&) {
         fs::create_directories(percorso_giornale(p).parent_path());
         write_file(percorso_giornale(p), "not a journal\n");
     },
     [](const ContestPaths& p) {
         return msg_transazione::non_ripristinato({{percorso_giornale(p), "giornale non leggibile"}});
     }},
    // A journal left by a change killed in step 7, edited so that it names the classification as the
    // workbook's temporary file.
    {"JournalNamesTheClassificationAsATemporary",
     [](const ContestPaths& p, const fs::path&) {
         fs::create_directories(percorso_giornale(p).parent_path());
         write_file(percorso_giornale(p),
                    "volpe transazione 1\nsostituzione\tBRUGHIERA  2024.xlsx\t0\t0\t0\t5\t1\t"
                    "Field_day/1A Stazioni Fisse 144M.cla\t\nfine\n");
     },
     [](const ContestPaths& p) { return classifica_nominata(percorso_giornale(p), p); }},
    // The journal set aside by the last change that ended, naming the classification as a kept copy left.
    {"SetAsideJournalNamesTheClassificationAsACopy",
     [](const ContestPaths& p, const fs::path&) {
         fs::create_directories(percorso_giornale(p).parent_path());
         write_file(temporary_name(percorso_giornale(p)),
                    "volpe transazione 1\nresto\tField_day/1A Stazioni Fisse 144M.cla\nfine\n");
     },
     [](const ContestPaths& p) { return classifica_nominata(temporary_name(percorso_giornale(p)), p); }},
};

// A program folder that has run before, with a filed station of 1A: its row, its error list, its stores.
void contest(const ContestPaths& paths) {
    crea_albero(paths);
    crea_marcatore(paths);
    write_crlf(paths.in_field_day(names::kDataContest), {"240727240728", "BRUGHIERA"});
    write_crlf(paths.in_field_day(names::kClassifica1A),
               {std::string(intestazione_cla), riga_classifica_con_lista("QZ1AA", 90000)});
    write_crlf(paths.categoria("1A") / "QZ1AA Lista errori.err", lista_errori_classifica("QZ1AA"));
    write_crlf(store_paths(paths, "1A").somma_qso,
               {tracciato_somma_qso(record_qso("QZ2BB"), "JN45AB", fit("QZ1AA", 12))});
    write_crlf(paths.da_ricalcolare() / "a.edi", {"[REG1TEST;1]"});
}

// One item that writes, reached as a person reaches it: `scrivi` runs the item; `prima`, when given, queues
// the answers to what the item asks before it may write (a file chosen).
struct Scrittore {
    const char* nome;
    std::function<void(const ContestPaths&, ScriptedDialogs&)> scrivi;
    std::function<void(const ContestPaths&, ScriptedDialogs&)> prima = {};
};

const std::vector<Scrittore>& scrittori() {
    static const std::vector<Scrittore> v = {
        {"1) Data e anno del contest",
         [](const ContestPaths& p, ScriptedDialogs& d) {
             ContestSettings imp;
             imp.valori_iniziali({2024, 7, 1});
             scegli_contest(imp, "2024");
             EXPECT_EQ(chiedi_e_scrivi_giorni(imp, "2024", d, p), EsitoGiorni::NonRiservata);
         }},
        {"2) Ricalcola log a 1 punto a KM",
         [](const ContestPaths& p, ScriptedDialogs& d) {
             EXPECT_FALSE(RecomputePass(p, d).rinomina_Click(p.da_ricalcolare(), {"a.edi"}).completed);
         }},
        {"3) Rinomina i file dei log",
         [](const ContestPaths& p, ScriptedDialogs& d) {
             RenamePass(p, d).rinomina_Click(p.ricalcolati(), {}, 0, 0);
         }},
        {"4) Leggere e Inserire i log",
         [](const ContestPaths& p, ScriptedDialogs& d) {
             ContestSettings imp;
             imp.valori_iniziali({2024, 7, 1});
             ProvinceTable province;
             province.elenco_province_click();
             CategoryColours colori;
             ReloadFlags flags;
             IntakeSession(p, d, NoWindow::screen(), imp, province, colori, flags).caricaedi_Click({});
         }},
        {"6) Moltiplicatori: Carica classifica",
         [](const ContestPaths& p, ScriptedDialogs& d) {
             classification::Moltiplicatori m(p, {}, d);
             EXPECT_EQ(m.Carica_class_Click(), classification::Moltiplicatori::EsitoCarica::Fallito);
         },
         [](const ContestPaths& p, ScriptedDialogs& d) {
             d.expect_open_file(p.in_field_day(names::kClassifica1A).string());
         }},
        {"6) Moltiplicatori: Cambia Jolly",
         [](const ContestPaths& p, ScriptedDialogs& d) {
             classification::Moltiplicatori m(p, {}, d);
             EXPECT_EQ(m.cambia_call_jolly("IQ3JOL"), std::nullopt);
         }},
        {"7) Esporta Classifica in Excel",
         [](const ContestPaths& p, ScriptedDialogs& d) {
             ContestSettings contest;
             contest.nome_contest_scelto = "BRUGHIERA";
             contest.anno_contest = "2024";
             contest.data_inizio_contest = "240727";
             AmbienteFinto ambiente;
             StampantiFisse stampanti{{"Laser"}, "Laser"};
             ScrittoreFinto scrittore;
             FixedClock clock{{2024, 7, 28}};
             EsportazioneClassifiche e(p, contest, "0.3.9", ambiente, stampanti, scrittore, clock,
                                       NoWindow::screen(), d);
             e.Form_Load();
             e.crea_cla_xls_01_Click();
             EXPECT_EQ(ambiente.predefiniti, 0) << "the workbook's defaults are not stored";
             EXPECT_TRUE(scrittore.scritti.empty());
         }},
        {"Statistiche", [](const ContestPaths& p, ScriptedDialogs& d) { stats::calcola_statistiche(p, d); }},
        {"Statistiche: QSO per ora", [](const ContestPaths& p, ScriptedDialogs& d) { stats::qso_ora(p, d); }},
        {"Statistiche: stazioni assenti",
         [](const ContestPaths& p, ScriptedDialogs& d) { classification::verifica_assenti(p, d); }},
        {"Statistiche: log di una stazione assente",
         [](const ContestPaths& p, ScriptedDialogs& d) {
             classification::LogRicostruito log;
             log.call = "QZ2BB";
             log.righe = {"a QSO"};
             EXPECT_FALSE(classification::salva_log(p, log, "BRUGHIERA", d));
         }},
        {"Cancella log",
         [](const ContestPaths& p, ScriptedDialogs& d) {
             EXPECT_FALSE(classification::cancella_log_da_classifica(p, riga_classifica("QZ1AA", 90000),
                                                                     names::kClassifica1A, d));
         }},
        {"File errori > Lista errori",
         [](const ContestPaths& p, ScriptedDialogs& d) {
             EXPECT_EQ(copia_liste_errori(p, d).esito, ErrorListCopies::Esito::Refused);
         }},
        {"Configura excel x Volpe",
         [](const ContestPaths& p, ScriptedDialogs& d) {
             SpreadsheetEnvironment ambiente(p.programma());
             conf_excel(ambiente, p, d);
         }},
        {"Ripristina configurazione Excel",
         [](const ContestPaths& p, ScriptedDialogs& d) {
             SpreadsheetEnvironment ambiente(p.programma());
             ripr_excel(ambiente, p, d);
         }},
    };
    return v;
}

class FolderGuard : public ::testing::TestWithParam<Condizione> {};

TEST_P(FolderGuard, StartUpOffersNoWritingItemAndEveryWriterAsksTheGuardAndWritesNothing) {
    const Condizione& c = GetParam();
    TempDir programma;
    TempDir fuori;
    const ContestPaths paths(programma.path());
    contest(paths);
    write_file(paths.in_programma("Config_excel.cnf"), " 3\r\n 8\r\nArial\r\n");
    c.prepara(paths, fuori.path());

    AppState stato{programma.path()};
    AutoDialogs avvio;
    FixedClock clock{{2024, 7, 28}};
    SpreadsheetEnvironment excel;
    const RisultatoAvvio r = StartupSequence(stato, avvio, clock, excel).run();
    ASSERT_EQ(r.fine, StartupEnd::Stopped);
    const StepMenuStates& m = r.finestra.menu;
    for (const MenuItemState* voce :
         {&m.nome_contest, &m.restore_1KM, &m.Rinomina_ita, &m.Inserire_log, &m.controlla_locatori,
          &m.Punteggio_Moltiplicatori, &m.rep_cla, &m.Lista_errori_enti})
        EXPECT_FALSE(voce->abilitato);
    EXPECT_FALSE(m.caricaedi_visibile);

    for (const Scrittore& s : scrittori()) {
        SCOPED_TRACE(s.nome);
        const auto dentro = tree_snapshot(programma.path());
        const auto altrove = tree_snapshot(fuori.path());
        ScriptedDialogs d;
        // What the item asks before it may write, then the guard's message, and nothing else: no question of
        // the item's after the guard, no message of a failed write. An unexpected prompt stops the item there
        // (a box it would ask again and again must not hold the test).
        struct PromptInatteso {};
        d.set_failure_handler([](const std::string& m) {
            ADD_FAILURE() << m;
            throw PromptInatteso{};
        });
        if (s.prima)
            s.prima(paths, d);
        d.expect_message(c.messaggio(paths));
        try {
            s.scrivi(paths, d);
        } catch (const PromptInatteso&) {
        }
        d.set_failure_handler([](const std::string& m) { ADD_FAILURE() << m; });
        d.verify();
        EXPECT_EQ(tree_snapshot(programma.path()), dentro)
            << snapshot_differences(tree_snapshot(programma.path()), dentro);
        EXPECT_EQ(tree_snapshot(fuori.path()), altrove)
            << snapshot_differences(tree_snapshot(fuori.path()), altrove);
    }
}

INSTANTIATE_TEST_SUITE_P(Conditions, FolderGuard, ::testing::ValuesIn(kCondizioni),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace volpe::test
