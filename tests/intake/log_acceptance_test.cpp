// The last checks of an intake run: each refusal with its message and the exact name and folder the log ends
// in, the "sotto ZERO" warning that leaves the log unfiled, and the window set back to reading the next log.

#include "intake/log_acceptance.h"

#include "common/line_file.h"
#include "contest/classification_file.h"
#include "contest/store_formats.h"

#include "support/edi_builder.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::ScriptedDialogs;
using test::TempDir;

class LogAcceptance : public ::testing::Test {
public:
    void SetUp() override {
        test::make_contest_tree(dir.path());
        scrivi_log("1A-IQ2XX.edi");
        d.categoria = "1A";
        d.call_log = "IQ2XX       ";
        d.qso_totali_log = 3;
        d.campo_qso = "3    ";
        d.qso_validi_log = 3;
        d.qso_non_validi_dichiarati = 0;
        v.righe_lavoro = {"200726;0800;IK2AAA;...", "200726;0815;IW1BBB;...", "200726;0930;I4CCC;..."};
        v.contarighe_2 = 3;
    }

    void scrivi_log(const std::string& nome) {
        d.nome_file_log = nome;
        d.percorso_log = test::EdiBuilder().write(paths.da_inserire(), nome);
        bytes = test::slurp(d.percorso_log);
    }

    RisultatoAccettazione accetta() { return accetta_log(paths, d, v, screen, dialogs); }

    // The log lies at `where` with its bytes unchanged, and nowhere else.
    void expect_log_at(const fs::path& where) {
        EXPECT_TRUE(fs::exists(where)) << where;
        if (fs::exists(where)) {
            EXPECT_EQ(test::slurp(where), bytes);
        }
        if (where != d.percorso_log) {
            EXPECT_FALSE(fs::exists(d.percorso_log));
        }
    }

    TempDir dir;
    ContestPaths paths{dir.path()};
    ScriptedDialogs dialogs;
    test::RecordingScreen screen;
    DatiAccettazione d;
    ValidazioneLog v;
    std::string bytes;
};

TEST_F(LogAcceptance, ValidLogIsReadyToFile) {
    write_lines_atomic(store_paths(paths, "1A").lib_banda, {"IQ3YY       IK2AAA      JN45AB 12  MI"});
    const auto r = accetta();
    EXPECT_EQ(r.esito, EsitoAccettazione::Pronto);
    EXPECT_EQ(r.righe_caricate, 1);
    EXPECT_EQ(screen.visible_of("Marcafile"), true);
    EXPECT_EQ(screen.enabled_of("Marcatura"), true);
    EXPECT_EQ(screen.focused(), "Marcafile");
    EXPECT_EQ(screen.enabled_of("controlla_locatori"), false);
    EXPECT_EQ(screen.enabled_of("controllo"), false);
    EXPECT_EQ(screen.enabled_of("Utility"), false);
    EXPECT_EQ(screen.text_of("perc_mem"), " 1");
    EXPECT_EQ(screen.caption_of("Lbl_cat"), "1A");
    EXPECT_EQ(screen.enabled_of("pulsante_Visualizzalog"), true);
    expect_log_at(d.percorso_log);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(LogAcceptance, FirstLogOfACategoryIsReadyToFile) {
    const auto r = accetta();
    EXPECT_EQ(r.esito, EsitoAccettazione::Pronto);
    EXPECT_EQ(r.righe_caricate, 0);
    EXPECT_FALSE(screen.text_of("perc_mem"));
}

// One refusal: how it is provoked, the messages it shows and where the log ends.
struct Refusal {
    const char* name;
    std::function<void(LogAcceptance&)> provoke;
    std::vector<std::string> messages;
    std::string folder; // relative to the program folder
    std::string file;
    EsitoAccettazione esito = EsitoAccettazione::Respinto;
    friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
};

class Refusals : public LogAcceptance, public ::testing::WithParamInterface<Refusal> {};

const std::string kSpostato = " il file \xE8 stato spostato nella directory 'X-Log da ricontrollare'";

std::string message_1_for_two_declared() {
    return "                       A T T E N Z I O N E \r"
           " I qso da inserire NON corrispondono al numero di qso dichiarati a log.\r"
           " i qso dichiarati validi sono : 2     , i qso nel log sono :  3\r"
           " \r"
           " Nella riga 'CQSOs=' ci deve essere il numero di qso VALIDI che ci sono nel log.\r"
           " (per validi si intende i qso totali meno i qso ERROR e doppi).\r"
           "  \r"
           " in pratica la riga :\r"
           " [QSORecords;3] e la riga  CQSOs=2;1 devono contene lo stesso numero \r"
           " se non ci sono qso doppi o error.\r"
           "   \r"
           " Il programma ha rilevato 0 qsoerrr e  0 qso doppi\r"
           "  \r"
           " Alla riga 'CQSOs=  deve esserci 3 (qso validi)        CQSOs=3\r"
           " \r"
           " Alla riga '[QSORecords; deve esserci i qso totali. 3]     [QSORecords;3\r"
           " \r"
           " il log non pu\xF2 essere inserito. Correggi";
}

std::string message_2_for_one_duplicate() {
    return "                      A T T E N Z I O N E \r"
           "i qso da inserire NON corrispondono ai qso validi dichiarati nel log\r"
           " i qso validi sono : 3     , i qso nel log sono :  3\r"
           " ma nel log ci sono 1 qso doppio.\r"
           "  \r"
           " Alla riga 'CQSOs=3 devi mettere il n\xB0 di qso VALIDI : 2 qso. \r"
           "  \r"
           " Il log non pu\xF2 essere inserito. Correggi";
}

const Refusal kRefusals[] = {
    {"AlreadyInserted",
     [](LogAcceptance& t) {
         write_lines_atomic(store_paths(t.paths, "1A").lib_banda, {"IQ2XX       IK2AAA      JN45AB 12  MI"});
     },
     {" log gi\xE0 inserito in questa categoria"},
     "Field_day/X-File_log_doppi",
     "1A-IQ2XX.edi"},
    {"NoProvinceCodes",
     [](LogAcceptance& t) { t.v.qso_ita_senza_provincia = 3; },
     {"   In questo log mancano tutti i codici delle province dei corrispondenti.\r"
      "   Non \xE8 possibile inserire il log per i controlli incrociati \r"
      "      il log sar\xE0 spostato nella directory  'X-log errati'"},
     "Field_day/X-log errati",
     "1A-IQ2XX.edi NO codici dei corrispondenti.edi"},
    {"BadTime",
     [](LogAcceptance& t) {
         t.v.err_ora_qso = true;
         t.v.esito = EsitoValidazione::OraNonValida;
         t.v.contarighe_2 = 2;
         t.v.qso_ora = "12O0    ";
     },
     {" Introduzione log interrotta. Controlla manualmente il log", kSpostato},
     "Field_day/X-Log da ricontrollare",
     "1A 1A-IQ2XX.edi-_-Qso 2 Bad time 12O0    .edi"},
    {"CountMessage1",
     [](LogAcceptance& t) {
         t.d.campo_qso = "2    ";
         t.d.qso_validi_log = 2;
         t.d.qso_non_validi_dichiarati = 1;
     },
     {message_1_for_two_declared(), kSpostato},
     "Field_day/X-Log da ricontrollare",
     "1A 1A-IQ2XX.edi-_-numero qso validi errato3.edi"},
    {"CountMessage2",
     [](LogAcceptance& t) { t.v.qso_doppi_rilevati = 1; },
     {message_2_for_one_duplicate(), kSpostato},
     "Field_day/X-Log da ricontrollare",
     "1A 1A-IQ2XX.edi-_-qso validi da correggere.edi"},
    {"NameAndCategoryDiffer",
     [](LogAcceptance& t) { t.scrivi_log("2A-IQ2XX.edi"); },
     {" La categoria DICHIARATA nel file \xE8 diversa da quella indicata nel NOME del file\r"
      " Categoria dichiarata =  [1A] categoria nel nome file = [2A]\r"
      " inserimento annullato esci e correggi."},
     "03_Log_Ita_da_inserire",
     "2A-IQ2XX.edi-_-nome e cat diverse.edi"},
    {"NameAndCategoryDifferWithALibrary",
     [](LogAcceptance& t) {
         write_lines_atomic(store_paths(t.paths, "1A").lib_banda, {"IQ3YY       IK2AAA      JN45AB 12  MI"});
         t.scrivi_log("2a-IQ2XX.edi");
     },
     {" La categoria DICHIARATA nel file \xE8 diversa da quella indicata nel NOME del file\r"
      " Categoria dichiarata =  [1A] categoria nel nome file = [2a]\r"
      " inserimento annullato esci e correggi."},
     "03_Log_Ita_da_inserire",
     "2a-IQ2XX.edi-_-nome e cat diverse.edi"},
    {"WrongLocator",
     [](LogAcceptance& t) {
         t.v.log_respinto = true;
         t.v.esito = EsitoValidazione::Fermata;
         t.v.flag.err_locatore = true;
         t.v.qso_locatore_errato = 2;
     },
     {kSpostato},
     "Field_day/X-Log da ricontrollare",
     "1A 1A-IQ2XX.edi-_-locatore errato num 2.edi"},
    {"GeneralFailureOfTheValidation",
     [](LogAcceptance& t) {
         t.v.validazione_fallita = true;
         t.v.log_con_problemi = true;
         t.v.esito = EsitoValidazione::Fallita;
     },
     {kSpostato},
     "Field_day/X-Log da ricontrollare",
     "1A 1A-IQ2XX.edi-_-log_errato.edi"},
};

TEST_P(Refusals, SaysWhyAndPutsTheLogWhereItBelongs) {
    const Refusal& c = GetParam();
    c.provoke(*this);
    for (const auto& m : c.messages)
        dialogs.expect_message(m);
    const auto r = accetta();
    EXPECT_EQ(r.esito, c.esito);
    const fs::path expected = dir.path() / c.folder / c.file;
    EXPECT_EQ(r.destinazione, expected);
    expect_log_at(expected);
    EXPECT_NE(screen.visible_of("Marcafile"), true);
    EXPECT_EQ(screen.visible_of("caricaedi"), true);

    // Back to idle: nothing stays disabled for the next log.
    torna_a_riposo(paths, screen);
    for (auto menu : {"statistiche", "controllo", "Config_excel", "nome_contest", "Check_vers",
                      "Lista_errori_enti", "Info", "Utility", "apri"})
        EXPECT_EQ(screen.enabled_of(menu), true) << menu;
    EXPECT_EQ(screen.visible_of("Marcafile"), false);
    EXPECT_EQ(screen.enabled_of("Marcatura"), false);
    EXPECT_EQ(screen.focused(), "caricaedi");
}

INSTANTIATE_TEST_SUITE_P(Table, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogAcceptance, SottoZeroWarnsAndLeavesTheLogUnfiled) {
    // [QSORecords;3 with CQSOs=5;1: more valid QSOs declared than records.
    d.qso_non_validi_dichiarati = -2;
    dialogs.expect_message(" Attenzione controlla log.  Qso doppi sotto ZERO. \r"
                           " Non \xE8 possibile, significa che i qso effettivi a log,\r"
                           " sono meno dei qso diciarati sul log. Log manipolato  ");
    const auto r = accetta();
    EXPECT_EQ(r.esito, EsitoAccettazione::NonInseribile);
    EXPECT_EQ(screen.visible_of("Marcafile"), false);
    EXPECT_EQ(screen.visible_of("caricaedi"), true);
    expect_log_at(d.percorso_log);
}

TEST_F(LogAcceptance, CountsIncludeDuplicatesAndErrorRecords) {
    // 5 records: 2 declared valid + 2 duplicates + 1 ERROR record.
    v.righe_lavoro.resize(5, "x");
    d.campo_qso = "2    ";
    v.qso_doppi_rilevati = 2;
    v.num_qso_error = 1;
    EXPECT_EQ(accetta().esito, EsitoAccettazione::Pronto);
}

TEST_F(LogAcceptance, TheCountTheDuplicatesMessageAsksForIsAccepted) {
    // 3 records, 1 duplicate and 1 ERROR record, 3 declared: the message must ask for the one count that
    // passes (1), or following it refuses the log again with the same message.
    v.qso_doppi_rilevati = 1;
    v.num_qso_error = 1;
    dialogs.expect_message("                      A T T E N Z I O N E \r"
                           "i qso da inserire NON corrispondono ai qso validi dichiarati nel log\r"
                           " i qso validi sono : 3     , i qso nel log sono :  3\r"
                           " ma nel log ci sono 1 qso doppio.\r"
                           "  \r"
                           " Alla riga 'CQSOs=3 devi mettere il n\xB0 di qso VALIDI : 1 qso. \r"
                           "  \r"
                           " Il log non pu\xF2 essere inserito. Correggi");
    dialogs.expect_message(kSpostato);
    EXPECT_EQ(accetta().esito, EsitoAccettazione::Respinto);
    // The log as the operator corrected it, as the message said.
    scrivi_log("1A-IQ2XX.edi");
    d.campo_qso = "1    ";
    d.qso_validi_log = 1;
    EXPECT_EQ(accetta().esito, EsitoAccettazione::Pronto);
}

TEST_F(LogAcceptance, BackToIdleEnablesStepFiveOnlyWithAClassification) {
    torna_a_riposo(paths, screen);
    EXPECT_NE(screen.enabled_of("controlla_locatori"), true);
    write_lines_atomic(*percorso_classifica(paths, "2A"), {std::string(intestazione_cla)});
    torna_a_riposo(paths, screen);
    EXPECT_EQ(screen.enabled_of("controlla_locatori"), true);
}

TEST_F(LogAcceptance, ProvinceOfMoreThanTwoCharactersLeavesTheLogWhereItIs) {
    v.esito = EsitoValidazione::ProvinciaNonValida;
    const auto r = accetta();
    EXPECT_EQ(r.esito, EsitoAccettazione::Fermato);
    expect_log_at(d.percorso_log);
}

} // namespace
} // namespace volpe
