/*
 * Tests copia_liste_errori. It first refuses if the intake folder holds any visible file.
 * Otherwise it asks one yes/no/cancel question naming the copy folders, then copies the visible
 * list files of categories 1A and 2A into each category's copy folder. It reports through message
 * dialogs. The result carries an Esito of Done, Refused or Declined, plus the paths copied and the
 * paths that failed. The fixture builds both categories' source and copy folders and the intake
 * folder, then takes the program lock.
 */
#include "app/error_list_copies.h"
#include "support/edi_builder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::ScriptedDialogs;
using test::TempDir;

class ErrorListCopiesTest : public ::testing::Test {
protected:
    // Only codes 1A and 2A are set up, and the question text checked below names exactly these two
    // copy folders.
    ErrorListCopiesTest() : paths(dir.path()) {
        for (const char* code : {"1A", "2A"}) {
            fs::create_directories(paths.categoria(code));
            fs::create_directories(paths.y_lista_errori(code));
        }
        fs::create_directories(paths.da_inserire());
        test::lock_program(paths); // the copies are written only under the folder's lock
    }
    TempDir dir;
    ContestPaths paths;
    ScriptedDialogs dialogs;
};

// The question names the real folders of the copies, whole, not an abbreviation of them.
TEST_F(ErrorListCopiesTest, QuestionTextNamesTheRealFoldersWithFixedBlankLines) {
    // The question is built from the paths alone, so each test can script the exact text
    // copia_liste_errori must show.
    const std::string q = msg::copia_file_error_domanda(paths);
    // Lines in the question are separated by carriage returns. A run of 45 blanks between two of
    // them makes a blank line of fixed width, and each folder line is padded with 41 blanks.
    EXPECT_NE(q.find("\r" + std::string(45, ' ') + "\r"), std::string::npos);
    for (const char* code : {"1A", "2A"})
        EXPECT_NE(q.find("\r " + paths.y_lista_errori(code).string() + "\r" + std::string(41, ' ') + "\r"),
                  std::string::npos)
            << code;
    EXPECT_EQ(q.find('\\'), std::string::npos);
    // The closing message must end in 41 dashes, the same width as the padding after each folder
    // line.
    EXPECT_EQ(std::string(msg::kOperazioneConclusa).substr(std::string(msg::kOperazioneConclusa).size() - 41),
              std::string(41, '-'));
}

TEST_F(ErrorListCopiesTest, OnlyTheSecondCategoryHoldsListsTheyAreCopied) {
    test::write_file(paths.categoria("2A") / "IQ2XYZ Lista errori.err", "errori 2A\r\n");
    test::write_file(paths.categoria("2A") / "IK2AAA Lista errori.err", "altri\r\n");
    // The script lists the dialogs in the order copia_liste_errori must show them: the question
    // answered Yes, then the closing message.
    dialogs.expect_yes_no_cancel(msg::copia_file_error_domanda(paths), Answer::Yes)
        .expect_message(msg::kOperazioneConclusa);

    const auto r = copia_liste_errori(paths, dialogs);

    EXPECT_EQ(r.esito, ErrorListCopies::Esito::Done);
    // Two lists in 2A give two copies, and 1A's copy folder stays empty because nothing was placed
    // in 1A.
    EXPECT_EQ(r.copied.size(), 2u);
    EXPECT_EQ(test::slurp(paths.y_lista_errori("2A") / "IQ2XYZ Lista errori.err"), "errori 2A\r\n");
    EXPECT_TRUE(test::entries(paths.y_lista_errori("1A")).empty());
    // The first dialog shown is the question, so its title is the copy title.
    EXPECT_EQ(dialogs.shown()[0].title, msg::kCopiaFileErrorTitolo);
}

TEST_F(ErrorListCopiesTest, AnEarlierCopyIsReplacedAndAHiddenListSkipped) {
    test::write_file(paths.categoria("1A") / "I1ABC Lista errori.err", "nuova\r\n");
    // A name starting with a dot counts as hidden and is not copied. note.txt is not a list
    // either, so only one copy is made.
    test::write_file(paths.categoria("1A") / ".I1OLD Lista errori.err", "nascosta\r\n");
    test::write_file(paths.categoria("1A") / "note.txt", "non una lista\r\n");
    // An older copy with the same name already stands in the destination. It is overwritten, not
    // kept beside the new one.
    test::write_file(paths.y_lista_errori("1A") / "I1ABC Lista errori.err", "vecchia copia\r\n");
    dialogs.expect_yes_no_cancel(msg::copia_file_error_domanda(paths), Answer::Yes)
        .expect_message(msg::kOperazioneConclusa);

    const auto r = copia_liste_errori(paths, dialogs);

    ASSERT_EQ(r.copied.size(), 1u);
    EXPECT_EQ(test::slurp(paths.y_lista_errori("1A") / "I1ABC Lista errori.err"), "nuova\r\n");
    EXPECT_EQ(test::entries(paths.y_lista_errori("1A")), std::vector<std::string>{"I1ABC Lista errori.err"});
}

TEST_F(ErrorListCopiesTest, RefusedWhileLogsWaitToBeTakenIn) {
    test::write_file(paths.categoria("1A") / "I1ABC Lista errori.err", "x");
    // A visible file in the intake folder makes the call refuse before any question, showing only
    // kLogDaInserire.
    test::write_file(paths.da_inserire() / "1A-I1XYZ.edi", "x");
    dialogs.expect_message(msg::kLogDaInserire);

    EXPECT_EQ(copia_liste_errori(paths, dialogs).esito, ErrorListCopies::Esito::Refused);
    EXPECT_TRUE(test::entries(paths.y_lista_errori("1A")).empty());
}

TEST_F(ErrorListCopiesTest, AHiddenFileInTheIntakeFolderDoesNotRefuse) {
    // A dot-file in the intake folder does not trigger the refusal. With no list to copy, the run
    // shows kNessunFileErr and still ends as Done.
    test::write_file(paths.da_inserire() / ".keep", "x");
    dialogs.expect_yes_no_cancel(msg::copia_file_error_domanda(paths), Answer::Yes)
        .expect_message(msg::kNessunFileErr);
    EXPECT_EQ(copia_liste_errori(paths, dialogs).esito, ErrorListCopies::Esito::Done);
}

TEST_F(ErrorListCopiesTest, NothingToCopyGivesTheOpssMessage) {
    dialogs.expect_yes_no_cancel(msg::copia_file_error_domanda(paths), Answer::Yes)
        .expect_message(msg::kNessunFileErr);
    const auto r = copia_liste_errori(paths, dialogs);
    EXPECT_TRUE(r.copied.empty());
    EXPECT_TRUE(r.failed.empty());
}

TEST_F(ErrorListCopiesTest, AnsweringNoOrCancelCopiesNothing) {
    test::write_file(paths.categoria("1A") / "I1ABC Lista errori.err", "x");
    // Both No and Cancel give Declined, with no further dialog scripted after the question.
    for (Answer a : {Answer::No, Answer::Cancel}) {
        ScriptedDialogs d;
        d.expect_yes_no_cancel(msg::copia_file_error_domanda(paths), a);
        EXPECT_EQ(copia_liste_errori(paths, d).esito, ErrorListCopies::Esito::Declined);
    }
    EXPECT_TRUE(test::entries(paths.y_lista_errori("1A")).empty());
}

TEST_F(ErrorListCopiesTest, AFailedCopyIsReportedAndNotCounted) {
    test::write_file(paths.categoria("1A") / "I1ABC Lista errori.err", "buona\r\n");
    test::write_file(paths.categoria("2A") / "IQ2XYZ Lista errori.err", "x");
    // A folder stands at the name of the 2A copy: that copy cannot be written. (A plain file at the copy
    // folder's name is a folder of the program out of place: the guard refuses the whole item.)
    fs::create_directories(paths.y_lista_errori("2A") / "IQ2XYZ Lista errori.err");
    // The failure message is kCopiaNonRiuscita, a carriage return, a blank and the file name. The
    // closing message still follows because the 1A copy succeeded.
    dialogs.expect_yes_no_cancel(msg::copia_file_error_domanda(paths), Answer::Yes)
        .expect_message(std::string(msg::kCopiaNonRiuscita) + "\r IQ2XYZ Lista errori.err")
        .expect_message(msg::kOperazioneConclusa);

    const auto r = copia_liste_errori(paths, dialogs);

    EXPECT_EQ(r.copied.size(), 1u);
    ASSERT_EQ(r.failed.size(), 1u);
    EXPECT_EQ(r.failed[0].filename(), "IQ2XYZ Lista errori.err");
}

TEST_F(ErrorListCopiesTest, EveryCopyFailingDoesNotClaimThereWereNoLists) {
    test::write_file(paths.categoria("2A") / "IQ2XYZ Lista errori.err", "x");
    fs::create_directories(paths.y_lista_errori("2A") / "IQ2XYZ Lista errori.err");
    // kNessunFileErr is not scripted here, because lists existed even though none could be copied.
    dialogs.expect_yes_no_cancel(msg::copia_file_error_domanda(paths), Answer::Yes)
        .expect_message(std::string(msg::kCopiaNonRiuscita) + "\r IQ2XYZ Lista errori.err");
    EXPECT_TRUE(copia_liste_errori(paths, dialogs).copied.empty());
}

} // namespace
} // namespace volpe
