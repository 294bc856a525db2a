/*
 * Tests the main menu's guards on an AppState whose contest tree crea_albero builds before each
 * test. The guards cover the warning about waiting recomputed logs, the check that the intake
 * folder is empty, the station list reload and the checks run before the spreadsheet export. Each
 * guard reads the folders as they stand at the call, so a test can change files between calls and
 * see the answer change.
 */
#include "app/contest_tree.h"
#include "app/main_menu.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

using test::ScriptedDialogs;
using test::TempDir;

class MainMenu : public ::testing::Test {
protected:
    void SetUp() override { crea_albero(stato.paths); }
    TempDir dir;
    AppState stato{dir.path()};
    ScriptedDialogs dialogs;
};

TEST_F(MainMenu, RecomputeWarnsOnlyWhileRecomputedLogsWait) {
    // A fresh tree has nothing in the recomputed-logs folder, so no dialog is shown and the result
    // is false.
    EXPECT_FALSE(avviso_ricalcolati(stato, dialogs));
    test::write_file(dir / "02_Log_Ita_ricalcolati/a.edi", "x");
    dialogs.expect_message("La cartella ' Log ricalcolati', NON \xE8 vuota. \r"
                           " elimina i file, altrimenti si mischiano i file nuovi con i vecchi.");
    EXPECT_TRUE(avviso_ricalcolati(stato, dialogs));
    // Confirms the scripted warning was shown before the folder is emptied and checked again.
    dialogs.verify();
    std::filesystem::remove(dir / "02_Log_Ita_ricalcolati/a.edi");
    EXPECT_FALSE(avviso_ricalcolati(stato, dialogs)) << "an emptied folder is not warned about again";
}

TEST_F(MainMenu, RenameEndsTheProgramWhileLogsWaitForTheIntake) {
    test::write_file(dir / "03_Log_Ita_da_inserire/.hidden", "x");
    // Names starting with a dot are ignored. A visible file makes the call return the message text
    // instead of an empty value.
    EXPECT_FALSE(verifica_da_inserire_vuota(stato)) << "a hidden file does not block step 3";
    test::write_file(dir / "03_Log_Ita_da_inserire/1A-IQ2XX.edi", "x");
    EXPECT_EQ(verifica_da_inserire_vuota(stato).value_or(""),
              "La cartella ' 03_Log_Ita_da_inserire', contiene dei file. \r"
              " esci ed eliminali, altrimenti si mischiano i file nuovi e vecchi.");
}

TEST_F(MainMenu, CheckStepReadsTheStationListAgain) {
    // A missing list counts as zero stations and passes, and two lines pass. 10001 lines fail the
    // reload.
    EXPECT_TRUE(ricarica_partecipanti(stato)) << "a missing station list counts 0";
    test::write_crlf(dir / "Field_day/Ita_partecipanti.ita", {"a", "b"});
    EXPECT_TRUE(ricarica_partecipanti(stato));
    test::write_crlf(dir / "Field_day/Ita_partecipanti.ita", std::vector<std::string>(10001, "x"));
    EXPECT_FALSE(ricarica_partecipanti(stato));
}

TEST_F(MainMenu, ExportGuards) {
    stato.impostazioni.nome_contest_scelto = "BRUGHIERA";
    stato.impostazioni.data_inizio_contest = "240728";
    // The name joins the contest name, two blanks, "20" plus the first two digits of the start
    // date, and " con MA.xlsx". For example, 240728 gives 2024.
    EXPECT_EQ(nome_cartella_classifica_ma(stato.impostazioni), "BRUGHIERA  2024 con MA.xlsx");
    test::write_file(dir / "03_Log_Ita_da_inserire/.hidden", "x");
    test::write_file(dir / "03_Log_Ita_da_inserire/old/1A-IQ2XX.edi", "x");
    // Only visible files directly in the intake folder block the export. A dot-file or a file
    // inside a sub-folder does not.
    EXPECT_TRUE(esportazione_consentita(stato, dialogs))
        << "a hidden file or a sub-folder does not block step 7";

    // A ranking file already present under the computed name refuses the export with a message
    // naming it.
    test::write_file(dir / "BRUGHIERA  2024 con MA.xlsx", "x");
    dialogs.expect_message(" Il file della classifica del contest con macroaree, esite gi\xE0.\r"
                           " se vuoi ricreare la classifica, devi eliminare il file attuale.\r \r"
                           " Il file si chiama : BRUGHIERA  2024 con MA.xlsx");
    EXPECT_FALSE(esportazione_consentita(stato, dialogs));

    test::write_file(dir / "03_Log_Ita_da_inserire/1A-IQ2XX.edi", "x");
    test::write_file(dir / "03_Log_Ita_da_inserire/check-IQ2YY.edi", "x");
    const std::string cartella = (dir / "03_Log_Ita_da_inserire").string();
    dialogs.expect_message(" Ci sono dei log da inserire nella directory di carico.\r"
                           " Inserisci e controlla i log prima di esportare la classifica in excel\r \r"
                           " Cartella: " +
                           cartella +
                           "\r    1A-IQ2XX.edi\r    check-IQ2YY.edi\r \r"
                           " Un file che non va inserito (per esempio un log di controllo) va tolto dalla "
                           "cartella.");
    // With both conditions true, only the waiting logs are reported. Each waiting file gets its
    // own indented line after the folder path, in folder-listing order.
    EXPECT_FALSE(esportazione_consentita(stato, dialogs)) << "logs waiting are tested first";
}

// The refusal once named no log, so a log that can never be filed (a check log) stayed unfound. Every file
// waiting is named, in the order of the folder list, up to a limit past which the rest are counted.
TEST_F(MainMenu, ExportRefusalNamesTheLogsWaiting) {
    // Twenty-three files, 1A-IQ10 to 1A-IQ32, exceed the twenty named one by one, so the last
    // three are only counted.
    for (int i = 0; i < 23; ++i)
        test::write_file(dir / "03_Log_Ita_da_inserire" / ("1A-IQ" + std::to_string(10 + i) + ".edi"), "x");
    // kAny accepts any text, so the message is read back from texts() and checked piece by piece.
    dialogs.expect_message(ScriptedDialogs::kAny);
    EXPECT_FALSE(esportazione_consentita(stato, dialogs));
    const std::string m = dialogs.texts().back();
    EXPECT_NE(m.find("\r    1A-IQ10.edi\r    1A-IQ11.edi"), std::string::npos) << m;
    EXPECT_NE(m.find("1A-IQ29.edi"), std::string::npos) << "the twentieth is named";
    EXPECT_EQ(m.find("1A-IQ30.edi"), std::string::npos) << "the twenty-first is counted";
    EXPECT_NE(m.find("\r    ... e altri 3 file"), std::string::npos) << m;
}

TEST_F(MainMenu, ExportBeforeAContestIsChosenProbesThePlaceholderName) {
    // Before a contest is chosen the name is a placeholder and the year part is only "20". No such
    // file exists, so the export is allowed.
    stato.impostazioni.valori_iniziali({2024, 5, 1});
    EXPECT_EQ(nome_cartella_classifica_ma(stato.impostazioni), "scegli nome contest  20 con MA.xlsx");
    EXPECT_TRUE(esportazione_consentita(stato, dialogs));
}

} // namespace
} // namespace volpe
