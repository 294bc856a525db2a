// The program's files live in the program folder. A folder of the program - the contest folder, a category
// folder, the intake folder, the work folder, a copies folder, a reject folder, a preparation folder - that
// is replaced, while the program holds the folder, by a symbolic link to a folder elsewhere, by a plain file,
// or by a link to a file: every item that writes is refused with a message naming that folder and the way
// out, and nothing is written, neither in the program folder nor where the link points (the lock, the
// journals and the kept copies included). Start-up names the folder too. Once the folder is put right,
// nothing is left that stops the next start or the next writer. (The intake once wrote the pools through a
// linked contest folder, step 5 the error lists through a linked category folder, the deletion moved a log
// into a linked intake folder, steps 6 and 7 and the deletion put their journals through a linked work
// folder, and a deletion killed there left a journal that the next start refused, stopping every step.)

#include "app/app_state.h"
#include "app/contest_panel.h"
#include "app/contest_tree.h"
#include "app/error_list_copies.h"
#include "app/spreadsheet_config.h"
#include "app/startup_sequence.h"
#include "check/console/errors_fixture.h"
#include "check/run/error_list.h"
#include "check/run/station_messages.h"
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
#include "contest/transazione.h"
#include "export/export_fixture.h"
#include "intake/intake_session.h"
#include "prepare/recompute_pass.h"
#include "prepare/rename_pass.h"
#include "stats/figure_statistiche.h"
#include "stats/hour_report.h"
#include "support/auto_dialogs.h"
#include "support/crash_child.h"
#include "support/run_dato.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;
using Tipo = CartellaFuoriPosto::Tipo;

// What takes the folder's place. The folder itself, with what it holds, is moved to `fuori` first (as a
// person moving it to another disk would), so a write through a link would land among its files.
enum class Guasto { CollegamentoACartella, File, CollegamentoAFile };

struct Caso {
    const char* cartella; // relative to the program folder
    Guasto guasto;
};

std::string nome_caso(const Caso& c) {
    std::string n = c.cartella;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    switch (c.guasto) {
    case Guasto::CollegamentoACartella:
        return n + "_LinkToAFolder";
    case Guasto::File:
        return n + "_File";
    case Guasto::CollegamentoAFile:
        return n + "_LinkToAFile";
    }
    return n;
}

void PrintTo(const Caso& c, std::ostream* os) {
    *os << nome_caso(c);
}

void guasta(const fs::path& cartella, const fs::path& fuori, Guasto g) {
    fs::rename(cartella, fuori / "cartella");
    switch (g) {
    case Guasto::CollegamentoACartella:
        fs::create_directory_symlink(fuori / "cartella", cartella);
        return;
    case Guasto::File:
        write_file(cartella, "a file, not a folder");
        return;
    case Guasto::CollegamentoAFile:
        write_file(fuori / "un file", "a file elsewhere");
        fs::create_symlink(fuori / "un file", cartella);
        return;
    }
}

// What the operator does with the message: the link or the file goes, the folder comes back with what it
// held.
void ripara(const fs::path& cartella, const fs::path& fuori) {
    fs::remove(cartella);
    fs::rename(fuori / "cartella", cartella);
    fs::remove(fuori / "un file");
}

// Every entry under `cartella` (folders and links too), with the bytes of each file: a folder, a lock file or
// a journal made anywhere shows.
std::map<std::string, std::string> ogni_voce(const fs::path& cartella) {
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(cartella); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string nome = fs::relative(it->path(), cartella).string();
        if (it->is_symlink())
            out[nome] = "link to " + fs::read_symlink(it->path()).string();
        else if (it->is_regular_file())
            out[nome] = read_bytes(it->path());
        else
            out[nome] = "folder";
    }
    return out;
}

// A report-number error against `partner`, as the console books it.
Prenotazione prenotazione(std::string_view partner) {
    Prenotazione p;
    p.partner = std::string(partner);
    p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto(partner));
    p.voce = voce_num_ric(partner, "003", "59003", "59004", Km(345));
    p.km = Km(345);
    p.coda_errore = "   19 Contatta il fornitore del software";
    return p;
}

// A program folder that has run before, held by this process, its console over it: three filed stations of
// 1A with their pool lines, error lists and rows, a log waiting in 01, the contest's days, the spreadsheet's
// settings.
struct Banco : ErrorsFixture {
    Banco() {
        crea_albero(paths);
        crea_marcatore(paths);
        write_crlf(paths.in_field_day(names::kDataContest), {"240601240602", "BRUGHIERA"});
        pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ1BB", "QZ2BB", "1210"}, {"QZ1CC", "QZ2BB", "1220"}});
        scrivi_classifica(cla("1A"), {riga_classifica("QZ1AA", 1, 500), riga_classifica("QZ1BB", 1, 400),
                                      riga_classifica("QZ1CC", 1, 300)});
        for (const char* call : {"QZ1AA", "QZ1BB", "QZ1CC"})
            write_crlf(lista(call), intestazione_intake(call));
        write_crlf(paths.da_ricalcolare() / "a.edi", {"[REG1TEST;1]"});
        write_file(paths.in_programma("Config_excel.cnf"), " 3\r\n 8\r\nArial\r\n");
    }
    std::unique_ptr<classification::Moltiplicatori> moltiplicatori;
};

// The station under check in the console, with its row as its check left it.
void in_esame(Banco& b) {
    b.in_esame("QZ1AA", 1, 500);
}

// Step 6 with the classification of 1A loaded.
void caricata(Banco& b) {
    b.moltiplicatori = std::make_unique<classification::Moltiplicatori>(
        b.paths, classification::ImpostazioniPunteggio{}, b.dialogs);
    b.dialogs.expect_open_file(b.cla("1A").string());
    ASSERT_EQ(b.moltiplicatori->Carica_class_Click(), classification::Moltiplicatori::EsitoCarica::Caricata);
    b.dialogs.verify();
}

// One item that writes, reached as the operator reaches it: `prepara` puts the program where the item is
// reached, before the folder changes; `prima` queues the answers to what the item asks before it may write;
// `scrivi` runs it.
struct Scrittore {
    const char* nome;
    std::function<void(Banco&)> scrivi;
    std::function<void(Banco&)> prepara = {};
    std::function<void(Banco&)> prima = {};
};

const std::vector<Scrittore>& scrittori() {
    static const std::vector<Scrittore> v = {
        {"1) Data e anno del contest",
         [](Banco& b) {
             ContestSettings imp;
             imp.valori_iniziali({2024, 7, 1});
             scegli_contest(imp, "2024");
             EXPECT_EQ(chiedi_e_scrivi_giorni(imp, "2024", b.dialogs, b.paths), EsitoGiorni::NonRiservata);
         }},
        {"2) Ricalcola log a 1 punto a KM",
         [](Banco& b) {
             EXPECT_FALSE(RecomputePass(b.paths, b.dialogs)
                              .rinomina_Click(b.paths.da_ricalcolare(), {"a.edi"})
                              .completed);
         }},
        {"3) Rinomina i file dei log",
         [](Banco& b) { RenamePass(b.paths, b.dialogs).rinomina_Click(b.paths.ricalcolati(), {}, 0, 0); }},
        {"4) Leggere e Inserire i log",
         [](Banco& b) {
             ContestSettings imp;
             imp.valori_iniziali({2024, 7, 1});
             ProvinceTable province;
             province.elenco_province_click();
             CategoryColours colori;
             ReloadFlags flags;
             IntakeSession(b.paths, b.dialogs, NoWindow::screen(), imp, province, colori, flags)
                 .caricaedi_Click({});
         }},
        {"5) Errore prenotato nella lista",
         [](Banco& b) {
             StationRun run = b.run();
             EXPECT_EQ(prenota_errore(run, prenotazione("QZ2BB")), EsitoPrenotazione::Fallita);
         },
         in_esame},
        {"5) Conferma del punteggio", [](Banco& b) { b.controlli->aggiorna_punt_class_Click(dato(b.run())); },
         in_esame},
        {"5) Controllo abbandonato", [](Banco& b) { EXPECT_FALSE(b.driver->lascia_controllo_in_atto()); },
         in_esame,
         [](Banco& b) {
             b.dialogs.expect_yes_no(std::string(msg_stazione::kAbbandonaControllo1) + "QZ1AA" +
                                         std::string(msg_stazione::kAbbandonaControllo2),
                                     Answer::Yes);
         }},
        {"5) Salva e ordina la classifica", [](Banco& b) { b.console->ordina_Click(); },
         [](Banco& b) {
             in_esame(b);
             b.console->classifica().segna_da_salvare();
         }},
        {"6) Moltiplicatori: Carica classifica",
         [](Banco& b) {
             classification::Moltiplicatori m(b.paths, {}, b.dialogs);
             EXPECT_EQ(m.Carica_class_Click(), classification::Moltiplicatori::EsitoCarica::Fallito);
         },
         {},
         [](Banco& b) { b.dialogs.expect_open_file(b.cla("1A").string()); }},
        {"6) Moltiplicatori: punteggio di una stazione",
         [](Banco& b) { b.moltiplicatori->listacall_Click(1, {}); }, caricata},
        {"6) Moltiplicatori: Ordina e salva",
         [](Banco& b) { EXPECT_FALSE(b.moltiplicatori->Ordina_salva_cla_Click({})); }, caricata},
        {"6) Moltiplicatori: Cambia Jolly",
         [](Banco& b) {
             classification::Moltiplicatori m(b.paths, {}, b.dialogs);
             EXPECT_EQ(m.cambia_call_jolly("IQ3JOL"), std::nullopt);
         }},
        {"7) Esporta Classifica in Excel",
         [](Banco& b) {
             ContestSettings contest;
             contest.nome_contest_scelto = "BRUGHIERA";
             contest.anno_contest = "2024";
             contest.data_inizio_contest = "240601";
             AmbienteFinto ambiente;
             StampantiFisse stampanti{{"Laser"}, "Laser"};
             ScrittoreFinto scrittore;
             FixedClock clock{{2024, 6, 2}};
             EsportazioneClassifiche e(b.paths, contest, "0.3.9", ambiente, stampanti, scrittore, clock,
                                       NoWindow::screen(), b.dialogs);
             e.Form_Load();
             e.crea_cla_xls_01_Click();
             EXPECT_TRUE(scrittore.scritti.empty());
         },
         {},
         [](Banco& b) {
             // The rows have no step-6 total yet: the export asks first (when it can read them), and is told
             // to go on.
             if (fs::is_regular_file(b.cla("1A")))
                 b.dialogs.expect_yes_no(ScriptedDialogs::kAny, Answer::Yes);
         }},
        {"Cancella log",
         [](Banco& b) {
             EXPECT_FALSE(classification::cancella_log_da_classifica(
                 b.paths, riga_classifica("QZ1AA", 1, 500), names::kClassifica1A, b.dialogs));
         }},
        {"Statistiche", [](Banco& b) { stats::calcola_statistiche(b.paths, b.dialogs); }},
        {"Statistiche: QSO per ora", [](Banco& b) { stats::qso_ora(b.paths, b.dialogs); }},
        {"Statistiche: stazioni assenti",
         [](Banco& b) { classification::verifica_assenti(b.paths, b.dialogs); }},
        {"Statistiche: log di una stazione assente",
         [](Banco& b) {
             classification::LogRicostruito log;
             log.call = "QZ2BB";
             log.righe = {"a QSO"};
             EXPECT_FALSE(classification::salva_log(b.paths, log, "BRUGHIERA", b.dialogs));
         }},
        {"File errori > Lista errori",
         [](Banco& b) {
             EXPECT_EQ(copia_liste_errori(b.paths, b.dialogs).esito, ErrorListCopies::Esito::Refused);
         }},
        {"Configura excel x Volpe",
         [](Banco& b) {
             SpreadsheetEnvironment ambiente(b.paths.programma());
             conf_excel(ambiente, b.paths, b.dialogs);
         }},
        {"Ripristina configurazione Excel",
         [](Banco& b) {
             SpreadsheetEnvironment ambiente(b.paths.programma());
             ripr_excel(ambiente, b.paths, b.dialogs);
         }},
    };
    return v;
}

class ProgramFolder : public ::testing::TestWithParam<Caso> {};

TEST_P(ProgramFolder, EveryWriterIsRefusedNamingItAndNothingIsWrittenAnywhere) {
    const Caso& caso = GetParam();
    for (const Scrittore& s : scrittori()) {
        SCOPED_TRACE(s.nome);
        Banco b;
        TempDir fuori;
        if (s.prepara)
            s.prepara(b);
        if (HasFailure())
            return;
        const fs::path cartella = b.paths.programma() / caso.cartella;
        guasta(cartella, fuori.path(), caso.guasto);
        const CartellaFuoriPosto atteso{cartella,
                                        caso.guasto == Guasto::File ? Tipo::NonCartella : Tipo::Collegamento};
        const auto dentro = ogni_voce(b.paths.programma());
        const auto altrove = ogni_voce(fuori.path());

        // What the item asks before it may write, then the guard's message naming the folder, and nothing
        // else. An unexpected prompt stops the item there.
        struct PromptInatteso {};
        b.dialogs.set_failure_handler([](const std::string& m) {
            ADD_FAILURE() << m;
            throw PromptInatteso{};
        });
        if (s.prima)
            s.prima(b);
        b.dialogs.expect_message(msg_cartelle::fuori_posto(atteso));
        try {
            s.scrivi(b);
        } catch (const PromptInatteso&) {
        }
        b.dialogs.set_failure_handler([](const std::string& m) { ADD_FAILURE() << m; });
        b.dialogs.verify();
        EXPECT_EQ(ogni_voce(b.paths.programma()), dentro) << "nothing written in the program folder";
        EXPECT_EQ(ogni_voce(fuori.path()), altrove) << "nothing written where the link points";

        // Put right, the folder is the program's again: nothing to undo, the guard lets a writer in.
        ripara(cartella, fuori.path());
        EXPECT_EQ(ripristina_transazioni(b.paths).esito, RipristinoTransazioni::Esito::Nessuno);
        ScriptedDialogs dopo;
        EXPECT_TRUE(cartella_riservata(b.paths, dopo));
        dopo.verify();
        if (HasFailure())
            return;
    }
}

// Start-up names the folder and offers no item that writes (the work folder a plain file: the lock cannot be
// made there, and the program ends naming it); it writes nothing; once the folder is put right the next start
// runs to its end.
TEST_P(ProgramFolder, StartUpNamesItWritesNothingAndStartsAgainOncePutRight) {
    const Caso& caso = GetParam();
    Banco b;
    TempDir fuori;
    const fs::path cartella = b.paths.programma() / caso.cartella;
    guasta(cartella, fuori.path(), caso.guasto);
    const auto dentro = ogni_voce(b.paths.programma());
    const auto altrove = ogni_voce(fuori.path());

    AppState stato{b.paths.programma()};
    AutoDialogs avvio;
    avvio.keep_prompts(true);
    FixedClock clock{{2024, 6, 2}};
    SpreadsheetEnvironment excel;
    const RisultatoAvvio r = StartupSequence(stato, avvio, clock, excel).run();
    std::string detto = r.messaggio;
    for (const Prompt& p : avvio.prompts())
        detto += p.text;
    EXPECT_NE(detto.find(cartella.string()), std::string::npos) << detto;
    if (caso.cartella == std::string("Field_day/.volpe_work") && caso.guasto == Guasto::File) {
        EXPECT_EQ(r.fine, StartupEnd::EndProgram);
    } else {
        EXPECT_EQ(r.fine, StartupEnd::Stopped);
        const StepMenuStates& m = r.finestra.menu;
        for (const MenuItemState* voce :
             {&m.nome_contest, &m.restore_1KM, &m.Rinomina_ita, &m.Inserire_log, &m.controlla_locatori,
              &m.Punteggio_Moltiplicatori, &m.rep_cla, &m.Lista_errori_enti})
            EXPECT_FALSE(voce->abilitato);
        EXPECT_FALSE(m.caricaedi_visibile);
    }
    EXPECT_EQ(ogni_voce(b.paths.programma()), dentro);
    EXPECT_EQ(ogni_voce(fuori.path()), altrove);

    ripara(cartella, fuori.path());
    AppState di_nuovo{b.paths.programma()};
    AutoDialogs seconda;
    EXPECT_EQ(StartupSequence(di_nuovo, seconda, clock, excel).run().fine, StartupEnd::Completed);
}

// A change of the files killed half-way (of a deletion's kind: the classification rewritten, the station's
// error list removed, its log moved back into 03_Log_Ita_da_inserire), and its category folder then moved
// elsewhere and replaced by a link (or a file): start-up and every writer name the folder and touch nothing,
// neither the files left in the program folder nor those moved; once the folder is put right, the change is
// undone at the next look and the next step writes. (A journal met through a link once stopped every step
// until someone edited the folder by hand.)
TEST(ProgramFolderAfterAKill, AChangeLeftHalfMadeIsUndoneOnceTheFolderIsPutRight) {
    const auto cambia = [](const Banco& b) {
        Transazione t(b.paths);
        t.sostituisci(b.cla("1A"), std::string(intestazione_cla) + "\r\n");
        t.rimuovi(b.lista("QZ1AA"));
        t.sposta(b.paths.categoria("1A") / "1A-QZ1AA.edi", b.paths.da_inserire() / "1A-QZ1AA.edi");
        t.esegui();
    };
    int operazioni = 0;
    {
        Banco b;
        write_file(b.paths.categoria("1A") / "1A-QZ1AA.edi", "the log\r\n");
        operazioni = count_operations([&] { cambia(b); });
    }
    ASSERT_GE(operazioni, 6);
    for (const Guasto g : {Guasto::CollegamentoACartella, Guasto::File, Guasto::CollegamentoAFile}) {
        SCOPED_TRACE(nome_caso({"Field_day/1A", g}));
        Banco b;
        TempDir fuori;
        write_file(b.paths.categoria("1A") / "1A-QZ1AA.edi", "the log\r\n");
        const auto prima = tree_snapshot(b.paths.programma());
        ASSERT_TRUE(run_killed_at(operazioni / 2, Kill::BeforeWrite, [&] { cambia(b); }));
        ASSERT_TRUE(fs::exists(percorso_giornale(b.paths)));
        const fs::path cartella = b.paths.categoria("1A");
        guasta(cartella, fuori.path(), g);
        const auto dentro = ogni_voce(b.paths.programma());
        const auto altrove = ogni_voce(fuori.path());

        b.dialogs.expect_message(msg_cartelle::fuori_posto(
            {cartella, g == Guasto::File ? Tipo::NonCartella : Tipo::Collegamento}));
        EXPECT_FALSE(cartella_riservata(b.paths, b.dialogs));
        b.dialogs.verify();
        AppState stato{b.paths.programma()};
        AutoDialogs avvio;
        FixedClock clock{{2024, 6, 2}};
        SpreadsheetEnvironment excel;
        EXPECT_EQ(StartupSequence(stato, avvio, clock, excel).run().fine, StartupEnd::Stopped);
        EXPECT_EQ(ogni_voce(b.paths.programma()), dentro);
        EXPECT_EQ(ogni_voce(fuori.path()), altrove);

        ripara(cartella, fuori.path());
        b.dialogs.expect_message(std::string(msg_transazione::kRipristinato));
        EXPECT_TRUE(cartella_riservata(b.paths, b.dialogs));
        b.dialogs.verify();
        EXPECT_EQ(tree_snapshot(b.paths.programma()), prima)
            << snapshot_differences(tree_snapshot(b.paths.programma()), prima);
        EXPECT_NO_THROW(cambia(b));
        EXPECT_EQ(read_bytes(b.paths.da_inserire() / "1A-QZ1AA.edi"), "the log\r\n");
    }
}

std::vector<Caso> casi() {
    std::vector<Caso> out;
    for (const char* c : {"Field_day", "Field_day/1A", "Field_day/2A", "03_Log_Ita_da_inserire",
                          "Field_day/.volpe_work", "Field_day/Y_Lista errori/1A", "Field_day/X-log errati",
                          "01_Log_da_RICALCOLARE", "02_Log_Ita_ricalcolati"})
        for (const Guasto g : {Guasto::CollegamentoACartella, Guasto::File, Guasto::CollegamentoAFile})
            out.push_back({c, g});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Folders, ProgramFolder, ::testing::ValuesIn(casi()),
                         [](const auto& info) { return nome_caso(info.param); });

} // namespace
} // namespace volpe::test
