#include "classification/log_deletion.h"

#include "classification/score_lines.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/contest_paths.h"
#include "contest/error_list_path.h"
#include "contest/program_lock.h"
#include "contest/store_formats.h"
#include "support/edi_builder.h"
#include "support/filed_stores.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace volpe::test {
namespace {

using namespace volpe::classification;
namespace fs = std::filesystem;

// Every file of the tree with its bytes.
std::map<std::string, std::string> fotografia(const fs::path& radice) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(radice))
        if (e.is_regular_file())
            out[fs::relative(e.path(), radice).string()] = slurp(e.path());
    return out;
}

// One line of a store and whether the deletion of `kCall` must take it away.
struct Linea {
    std::string testo;
    bool va_via;
};

constexpr std::string_view kCall = "IZ1ABC";
constexpr std::string_view kAltro = "IK2XXX";

class LogDeletion : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(paths.field_day());
        lock_program(paths); // the deletion runs only under the folder's lock
    }
    // Every store of a contest where the station (call `call`, category 1A) sits beside IK2XXX of 1A, with
    // the same call filed in 2A too, each store as filing leaves it. Its QSOs: one with IK2XXX, one declared
    // a duplicate, one with a foreign station; IK2XXX's: one with the station, one declared a duplicate; its
    // 2A log's: one QSO and one declared a duplicate, which stays.
    // Lines of other stations, an empty line and the headers stay.
    void contest(std::string_view call = kCall, std::string_view nome_log = "1A-IZ1ABC.edi") {
        fs::create_directories(paths.categoria("1A"));
        fs::create_directories(paths.categoria("2A"));
        fs::create_directories(paths.da_inserire());
        const std::string c(call);
        const std::string altro(kAltro);
        StazioneArchiviata stazione{c, "1A"};
        stazione.record = {record_qso(altro), record_qso("I5B", "0700", "100", true), record_qso("DL1AA")};
        stazione.libreria = {{altro}, {"DL1AA", "JO30AA", 300, "  "}};
        stazione.riga = riga_cla(c, 100);
        StazioneArchiviata vicina{altro, "1A"};
        vicina.record = {record_qso(c), record_qso("I6C", "0800", "100", true)};
        vicina.libreria = {{c}};
        vicina.riga = riga_cla(altro, 200);
        StazioneArchiviata in_2a{c, "2A"};
        in_2a.record = {record_qso("I4AAA"), record_qso("I7Z", "0900", "100", true)};
        in_2a.libreria = {{"I4AAA"}};
        in_2a.riga = riga_cla(c, 300);
        const ArchiviArchiviati archiviati = archivi_di(paths, {stazione, vicina, in_2a});
        lista_errori = percorso_lista_errori(paths, "1A", c);
        for (const auto& [percorso, righe] : archiviati) {
            if (percorso.extension() == ".err") {
                write_crlf(percorso, testi_di(righe));
                continue;
            }
            std::vector<Linea>& linee = negozi[percorso];
            for (const RigaArchiviata& r : righe)
                linee.push_back({r.testo, r.stazione == 0});
        }
        // An empty line of the category library stays.
        negozi[store_paths(paths, "1A").lib_banda].insert(
            negozi[store_paths(paths, "1A").lib_banda].begin() + 1, {"", false});
        negozi[paths.in_field_day("tempi.txt")] = {{"1A  " + fit(c, 12) + "  250  12 ore", true},
                                                   {"2A  " + fit(c, 12) + "  250", false},
                                                   {"1A  " + fit(kAltro, 12) + "  99", false}};
        negozi[fs::path(cla().string() + "_scorta")] = {
            {std::string(intestazione_cla), false}, {riga_cla(kAltro, 200), false}, {riga_cla(c, 100), true}};
        for (const auto& [percorso, linee] : negozi) {
            std::vector<std::string> tutte;
            for (const Linea& l : linee)
                tutte.push_back(l.testo);
            write_crlf(percorso, tutte);
        }
        log = paths.categoria("1A") / std::string(nome_log);
        write_file(log, "[REG1TEST;1]\r\n");
    }
    // The contest made again from nothing in the same folder, under the folder's lock.
    void di_nuovo(std::string_view call = kCall, std::string_view nome_log = "1A-IZ1ABC.edi") {
        ProgramLock::release(paths);
        fs::remove_all(dir.path() / "Field_day");
        fs::remove_all(paths.da_inserire());
        negozi.clear();
        contest(call, nome_log);
        lock_program(paths);
    }
    fs::path cla() { return paths.in_field_day(names::kClassifica1A); }
    bool cancella(std::string_view call = kCall) {
        return cancella_log_da_classifica(paths, voce_classifica(riga_cla(call, 100), 1),
                                          "1A Stazioni Fisse 144M", dialogs);
    }
    void verifica_filtrati() {
        for (const auto& [percorso, linee] : negozi) {
            std::vector<std::string> restano;
            for (const Linea& l : linee)
                if (!l.va_via)
                    restano.push_back(l.testo);
            EXPECT_EQ(slurp(percorso), join_crlf(restano)) << percorso;
        }
    }

    TempDir dir;
    ContestPaths paths{dir.path()};
    ScriptedDialogs dialogs;
    std::map<fs::path, std::vector<Linea>> negozi;
    fs::path lista_errori;
    fs::path log;
};

TEST_F(LogDeletion, TakesExactlyTheStationsLinesOutOfEveryStore) {
    contest();
    ASSERT_TRUE(cancella());
    verifica_filtrati();
    EXPECT_FALSE(fs::exists(lista_errori));
    EXPECT_FALSE(fs::exists(log));
    EXPECT_EQ(slurp(paths.da_inserire() / "1A-IZ1ABC.edi"), "[REG1TEST;1]\r\n");
    EXPECT_EQ(slurp(paths.in_field_day("Cancellato.ini")), "1\r\n");
    EXPECT_TRUE(dialogs.shown().empty());
    // No temporary is left behind (the hidden work folder holds only the lock and the last change's journal
    // set aside), and the list reloaded from the file numbers the rows again.
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
        if (e.path() != paths.work() && e.path().parent_path() != paths.work()) {
            EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
        }
    EXPECT_TRUE(work_files_left(paths).empty());
    const auto voci = voci_cla_banda(slurp(cla()));
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(voci[1], riga_cla(kAltro, 200) + "   1");
}

TEST_F(LogDeletion, PortableStation) {
    contest("QZ9ABC/P", "1A-QZ9ABC.edi");
    ASSERT_TRUE(cancella("QZ9ABC/P"));
    verifica_filtrati();
    EXPECT_FALSE(fs::exists(paths.categoria("1A") / "QZ9ABC_P Lista errori.err"));
    EXPECT_TRUE(fs::exists(paths.da_inserire() / "1A-QZ9ABC.edi"));
}

// A log filed under the name step 3 gives its call, even where it differs from the call in case (a rename of
// a lower-case PCall, or the name correction's capitals), is found: it goes back into 03_Log_Ita_da_inserire
// under the name it had, with no message, and leaves the category folder.
TEST_F(LogDeletion, TheLogIsFoundWhateverTheCaseOfItsName) {
    struct Caso {
        std::string call;
        std::string nome_log;
    };
    const std::vector<Caso> casi = {{"IZ1ABC", "1A-iz1abc.edi"},
                                    {"IZ1ABC", "1A-IZ1ABC.EDI"},
                                    {"IZ1ABC", "1a-Iz1AbC.Edi"},
                                    {"QZ9ABC/P", "1A-qz9abc.edi"},
                                    // A short call: its log is named after the call, not after the suffix.
                                    {"IW9U/P", "1A-IW9U.edi"},
                                    {"I3BD/2", "1A-i3bd.edi"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome_log);
        di_nuovo(c.call, c.nome_log);
        write_file(log, "[REG1TEST;1]\r\nPCall=" + c.call + "\r\n");
        ASSERT_TRUE(cancella(c.call));
        EXPECT_TRUE(dialogs.shown().empty());
        verifica_filtrati();
        EXPECT_FALSE(fs::exists(log));
        EXPECT_EQ(slurp(paths.da_inserire() / c.nome_log), "[REG1TEST;1]\r\nPCall=" + c.call + "\r\n");
        EXPECT_EQ(list_files(paths.da_inserire()).size(), 1u);
        EXPECT_EQ(slurp(paths.in_field_day("Cancellato.ini")), "1\r\n");
    }
}

// Each missing file gives its message in order; a store the deletion needs, or a copy the filing writes with
// the others, stops it with every file as it was, the others let it complete.
TEST_F(LogDeletion, MissingFiles) {
    const std::string log_assente =
        "              attenzione il file NON esiste.\r         NON \xE8 stato trovato il log del call in "
        "esame.\r"
        "                         oppure\r il nome del file non corrisponde al nome del call proprietario";
    struct Caso {
        std::string nome; // the file taken away, relative to Field_day
        std::vector<std::string> messaggi;
        bool completa;
    };
    const std::string fd = paths.field_day().string() + "/";
    const std::vector<Caso> casi = {
        {"1A/1A-IZ1ABC.edi", {log_assente, log_assente}, true},
        {"1A Stazioni Fisse 144M.cla",
         {" Il file della classifica \xE8 assente. Attenzione \r il file \xE8 stato spostato o rinominato, "
          "il "
          "proseguo del controllo pu\xF2 risultare falsato\r \xE8 opportuno controllare. il file \xE8 "
          "fondamentale per il programma\r il file mancante era in :" +
          fd + "1A Stazioni Fisse 144M.cla"},
         false},
        // A copy the filing writes with the others is named by the check of the stores: nothing is deleted.
        {"Ita_partecipanti.ita", {ScriptedDialogs::kAny}, false},
        {"1A/1AIta_Lib_banda.qso", {ScriptedDialogs::kAny}, false},
        {"1A/1AIta_somma_qso.qso", {ScriptedDialogs::kAny}, false},
        {"1A/1Asomma_qso.slx", {ScriptedDialogs::kAny}, false},
        {"1A/IZ1ABC Lista errori.err", {" il file degli errori non esiste"}, true},
        {"Ita_somma_qso.qso", {ScriptedDialogs::kAny}, false},
        {"Ita_Libreria_totale.tot", {ScriptedDialogs::kAny}, false},
        {"tempi.txt",
         {"                il file dei tempi contest \xE8 assente.  \r     il file \xE8 stato spostato o "
          "rinominato, \xE8 opportuno controllare.\r SE NON HAI ANCORA CORRETTO NESSUN LOG , CIO' E' "
          "NORMALE.\r"
          "     il file viene creato dopo la correzzione del primo log."},
         true},
        {"libreria_ita_est.tot", {ScriptedDialogs::kAny}, false},
        {"partecipanti.tot", {ScriptedDialogs::kAny}, true},
        {"Ita_qsodoppi.qso", {ScriptedDialogs::kAny}, false},
        {"1A Stazioni Fisse 144M.cla_scorta",
         {" Il file della classifica di scorta \xE8 assente. \r ATTENZIONE, se non \xE8 stato effettuato "
          "nessun "
          "controllo \xE8 normale\r che non ci sia, altrimenti verifica perch\xE8 \xE8 assente.\r il file "
          "mancante era in :\r  " +
          fd + "1A Stazioni Fisse 144M.cla_scorta"},
         true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        di_nuovo();
        ASSERT_TRUE(fs::remove(paths.field_day() / c.nome));
        const auto prima = fotografia(dir.path());
        for (const std::string& m : c.messaggi)
            dialogs.expect_message(m);
        EXPECT_EQ(cancella(), c.completa);
        dialogs.verify();
        if (c.completa) {
            EXPECT_EQ(slurp(paths.in_field_day("Cancellato.ini")), "1\r\n");
        } else {
            EXPECT_EQ(fotografia(dir.path()), prima);
        }
    }
}

// The contest pool gone while the logs filed with it are there: the check of the stores names it, and nothing
// is deleted.
TEST_F(LogDeletion, ContestPoolMissingIsNamedAndNothingIsDeleted) {
    contest();
    fs::remove(store_paths(paths, "1A").somma_qso_tutti);
    const auto prima = fotografia(dir.path());
    dialogs.expect_message(ScriptedDialogs::kAny);
    EXPECT_FALSE(cancella());
    EXPECT_EQ(dialogs.texts().back().rfind(" Il file\r " + store_paths(paths, "1A").somma_qso_tutti.string() +
                                               "\r il file non c'\xE8",
                                           0),
              0u)
        << dialogs.texts().back();
    EXPECT_EQ(fotografia(dir.path()), prima);
}

TEST_F(LogDeletion, RefusalsChangeNothing) {
    contest();
    const auto prima = fotografia(dir.path());
    dialogs.expect_message(std::string(msg_canc::kCategoriaNonValida));
    EXPECT_FALSE(cancella_log_da_classifica(paths, riga_cla(kCall, 1), "3A Altro", dialogs));
    dialogs.expect_message(std::string(msg_canc::kCallNonAmmesso));
    EXPECT_FALSE(cancella_log_da_classifica(paths, riga_cla("../X", 1), "1A Stazioni Fisse 144M", dialogs));
    EXPECT_EQ(fotografia(dir.path()), prima);
}

// A store too long to hold stops the deletion after the others were filtered: nothing is renamed and no
// temporary stays. (The classification's backup, the last store filtered, is no copy of another store.)
TEST_F(LogDeletion, AFailureWhileFilteringChangesNothing) {
    contest();
    std::vector<std::string> scorta(kMaxRigheStore, riga_cla(kAltro, 200));
    scorta.front() = std::string(intestazione_cla);
    write_crlf(fs::path(cla().string() + "_scorta"), scorta);
    const auto prima = fotografia(dir.path());
    dialogs.expect_message(ScriptedDialogs::kAny);
    EXPECT_FALSE(cancella());
    EXPECT_EQ(dialogs.texts().back().rfind(" errore imprevisto numero: 9 nella linea : 14", 0), 0u);
    EXPECT_EQ(fotografia(dir.path()), prima);
}

} // namespace
} // namespace volpe::test
