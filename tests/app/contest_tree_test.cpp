/*
 * Checks the contest folder tree: building the work and Field_day folders without touching what
 * already exists, the first-run message and its marker file, the warnings for reject folders that
 * hold files, and the step menu states drawn from which of the three work folders hold visible
 * files. The step table runs each case on a fresh tree, filling folders 01, 02 and 03 with one
 * kind of content each.
 */
#include "app/contest_tree.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::ScriptedDialogs;
using test::TempDir;

// Only Field_day/1A and one file exist at the start: crea_albero adds the rest, leaves the file
// unchanged, and a second call on the full tree changes nothing.
TEST(ContestTree, CreatesEveryFolderAndKeepsWhatExists) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    fs::create_directories(dir / "Field_day/1A");
    test::write_file(dir / "Field_day/1A/IQ2XX Lista errori.err", "keep");
    EXPECT_TRUE(field_day_presente(paths));
    crea_albero(paths);
    EXPECT_EQ(test::entries(dir.path()),
              (std::vector<std::string>{"01_Log_da_RICALCOLARE", "02_Log_Ita_ricalcolati",
                                        "03_Log_Ita_da_inserire", "04 -------------------", "Field_day"}));
    EXPECT_EQ(test::entries(dir / "Field_day"),
              (std::vector<std::string>{"1A", "2A", "X-File_log_doppi", "X-Log da ricontrollare", "X-SWL",
                                        "X-log errati", "Y_Lista errori"}));
    EXPECT_EQ(test::entries(dir / "Field_day/Y_Lista errori"), (std::vector<std::string>{"1A", "2A"}));
    EXPECT_EQ(test::slurp(dir / "Field_day/1A/IQ2XX Lista errori.err"), "keep");
    crea_albero(paths); // a complete tree: nothing happens
}

TEST(ContestTree, AFolderThatCannotBeCreatedIsPassedOver) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    // A plain file takes the name of one folder, so that folder cannot be made; the folders after
    // it, including the ones deep in Field_day, are still created.
    test::write_file(dir / "02_Log_Ita_ricalcolati", "a file in the way");
    crea_albero(paths);
    EXPECT_TRUE(fs::is_directory(dir / "03_Log_Ita_da_inserire"));
    EXPECT_TRUE(fs::is_directory(dir / "Field_day/Y_Lista errori/2A"));
}

TEST(FirstRun, MessageOnlyWithoutFieldDayAndMarker) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    // With false and no marker the message is returned; passing true, or creating the marker file,
    // gives no message.
    const auto prima = regola_prima_esecuzione(paths, false);
    ASSERT_TRUE(prima);
    EXPECT_EQ(*prima, " ATTENZIONE,  questa sembra essere la prima esecuzione del programma. \r"
                      " Se cosi fosse, esci dal programma e : \r     \r"
                      " 1) metti i log degli italiani senza rinominarli nella cartella: \r"
                      "                 01_Log_da_RICALCOLARE\r   \r"
                      " 2) esegui nuovamente il programma.\r   \r"
                      " se non \xE8 la prima volta, allora sono mancanti alcuni file.");
    EXPECT_FALSE(regola_prima_esecuzione(paths, true));
    crea_marcatore(paths);
    EXPECT_FALSE(regola_prima_esecuzione(paths, false));
}

TEST(FirstRun, MarkerKeepsItsContent) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    // An existing marker file is kept together with its content.
    test::write_file(dir / "Volpe-Brughiera.ini", "x");
    crea_marcatore(paths);
    EXPECT_EQ(test::slurp(dir / "Volpe-Brughiera.ini"), "x");
}

TEST(RejectFolders, WarnWhenTheyHoldFiles) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    crea_albero(paths);
    {
        ScriptedDialogs dialogs;
        test::write_file(dir / "Field_day/X-log errati/.hidden", "x");
        // Files whose names start with a dot do not count, so no message is scripted and none may
        // appear.
        avvisi_cartelle_scarti(paths, dialogs); // hidden files do not count: no message
    }
    // Two folders with files give two messages, in this order, and each text is matched exactly.
    test::write_file(dir / "Field_day/X-Log da ricontrollare/a.edi", "x");
    test::write_file(dir / "Field_day/X-log errati/b.edi", "x");
    ScriptedDialogs dialogs;
    dialogs
        .expect_message(
            " La cartella ' Log da ricontrolalre ', contiene file. Verifica.\r"
            " Eliminali se non sono file del Trofeo, se sono log errati correggili \r"
            " e posizionali nella direcoty di competenza.\r \r"
            " se sono file da ricalcolare vanno in '01_Log_da_RICALCOLARE'\r"
            " Se sono file spostati durante l' inserimento log, vanno in '03_Log_Ita_da_inserire'")
        .expect_message("La cartella 'X-log errati', contiene file. Verifica");
    avvisi_cartelle_scarti(paths, dialogs);
}

// The kinds of content a work folder can get; only File counts as a file for the step states.
enum class Content { Empty, File, Hidden, SubfolderOnly };

// SubfolderOnly puts the file one level down, in old/, so the folder itself holds only a folder.
void fill(const fs::path& folder, Content c) {
    switch (c) {
    case Content::Empty:
        break;
    case Content::File:
        test::write_file(folder / "IQ2XX.edi", "x");
        break;
    case Content::Hidden:
        test::write_file(folder / ".IQ2XX.edi", "x");
        break;
    case Content::SubfolderOnly:
        test::write_file(folder / "old/IQ2XX.edi", "x");
        break;
    }
}

// One table row: what folders 01, 02 and 03 hold, then the expected states of the three step
// items.
struct StepRow {
    Content c01, c02, c03;
    MenuItemState restore_1KM, Rinomina_ita, Inserire_log;
};

// The first member is the enabled flag (abilitato) and the second the tick: kTicked is ticked and
// disabled, kDisabled neither, kEnabled enabled and unticked.
constexpr MenuItemState kTicked{false, true};
constexpr MenuItemState kDisabled{false, false};
constexpr MenuItemState kEnabled{true, false};

class StepMenuTable : public ::testing::TestWithParam<StepRow> {};

TEST_P(StepMenuTable, StatesFollowWhatTheWorkFoldersHold) {
    const StepRow& row = GetParam();
    TempDir dir;
    const ContestPaths paths(dir.path());
    crea_albero(paths);
    fill(paths.da_ricalcolare(), row.c01);
    fill(paths.ricalcolati(), row.c02);
    fill(paths.da_inserire(), row.c03);
    StepMenuStates stati;
    CartellePiene piene;
    // No end message comes back in any row, since 01 and 02 never both hold files here.
    EXPECT_FALSE(imposta_stati_passi(paths, stati, piene));
    EXPECT_EQ(stati.restore_1KM, row.restore_1KM);
    EXPECT_EQ(stati.Rinomina_ita, row.Rinomina_ita);
    EXPECT_EQ(stati.Inserire_log, row.Inserire_log);
    EXPECT_EQ(stati.controlla_locatori, kEnabled) << "step 5 is not decided here";
}

// Reading the rows: the restore item is enabled while 01 holds a file and ticked otherwise.
// Renaming is enabled when 02 holds one, otherwise disabled when 01 or 03 does, and ticked when
// none do. Inserting is enabled when 03 holds one and ticked otherwise. For example, a file in 01
// with 02 and 03 empty gives enabled, disabled, ticked.
INSTANTIATE_TEST_SUITE_P(
    Rows, StepMenuTable,
    ::testing::Values(
        StepRow{Content::Empty, Content::Empty, Content::Empty, kTicked, kTicked, kTicked},
        StepRow{Content::Empty, Content::Empty, Content::File, kTicked, kDisabled, kEnabled},
        StepRow{Content::Empty, Content::File, Content::Empty, kTicked, kEnabled, kTicked},
        StepRow{Content::Empty, Content::File, Content::File, kTicked, kEnabled, kEnabled},
        StepRow{Content::File, Content::Empty, Content::Empty, kEnabled, kDisabled, kTicked},
        StepRow{Content::File, Content::Empty, Content::File, kEnabled, kDisabled, kEnabled},
        // Hidden files and sub-folders do not count.
        StepRow{Content::Hidden, Content::SubfolderOnly, Content::Hidden, kTicked, kTicked, kTicked},
        StepRow{Content::SubfolderOnly, Content::Hidden, Content::File, kTicked, kDisabled, kEnabled}));

TEST(StepMenuTable, FilesInBothPreparationFoldersEndTheProgram) {
    // The end message comes whatever folder 03 holds, empty or not.
    for (Content c03 : {Content::Empty, Content::File}) {
        TempDir dir;
        const ContestPaths paths(dir.path());
        crea_albero(paths);
        fill(paths.da_ricalcolare(), Content::File);
        fill(paths.ricalcolati(), Content::File);
        fill(paths.da_inserire(), c03);
        StepMenuStates stati;
        CartellePiene piene;
        const auto fine = imposta_stati_passi(paths, stati, piene);
        ASSERT_TRUE(fine);
        EXPECT_EQ(*fine, "            Attenzione ci sono dei file nella cartella :\r"
                         " 01_Log_da_RICALCOLARE e, nella cartella 02_Log_Ita_ricalcolati\r"
                         "            Questa condizione non \xE8 normale. \r"
                         "            Una delle directory deve essere vuota.");
    }
}

TEST(StepMenuTable, StepsDisabledBeforeStayDisabled) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    crea_albero(paths);
    fill(paths.da_ricalcolare(), Content::File);
    StepMenuStates stati;
    stati.restore_1KM.abilitato = false; // a new contest folder
    stati.Rinomina_ita.abilitato = false;
    CartellePiene piene;
    // Items disabled before the call stay disabled even with a file in 01, but 01 is still
    // recorded as full in piene.
    imposta_stati_passi(paths, stati, piene);
    EXPECT_EQ(stati.restore_1KM, kDisabled);
    EXPECT_EQ(piene.cartella_01_piena, 1);
}

} // namespace
} // namespace volpe
