/*
 * Tests the spreadsheet settings items. conf_excel asks a yes/no/cancel question showing the
 * current defaults, saves them to Config_excel.cnf, sets the values defaults_per_volpe gives and
 * ends the program. ripr_excel writes the saved values back as the defaults and also ends the
 * program. The fixture takes the program lock and offers ends_program, which runs an item and
 * returns the EndProgram message. The tests read and write the defaults through defaults_writer
 * and salva_defaults_writer.
 */
#include "app/spreadsheet_config.h"
#include "common/errors.h"
#include "contest/contest_paths.h"
#include "support/edi_builder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::ScriptedDialogs;
using test::TempDir;

class SpreadsheetConfigTest : public ::testing::Test {
protected:
    void SetUp() override { test::lock_program(paths); } // the items write only under the folder's lock
    // The saved file sits directly in the program folder.
    fs::path config() const { return dir / "Config_excel.cnf"; }
    // Runs an item that must end the program; returns the closing message.
    template <typename F> std::string ends_program(F&& item) {
        try {
            item();
        } catch (const EndProgram& end) {
            return end.message();
        }
        // Getting here means the item returned normally, which fails a test that expects the
        // program to end.
        ADD_FAILURE() << "the program did not end";
        return {};
    }
    TempDir dir;
    ContestPaths paths{dir.path()};
    SpreadsheetEnvironment ambiente;
    ScriptedDialogs dialogs;
};

TEST_F(SpreadsheetConfigTest, ConfigureSavesTheCurrentDefaultsAndSetsArialEightThreeSheets) {
    // Before any change the question shows the factory defaults, and these are what the file
    // records.
    dialogs.expect_yes_no_cancel(msg::configura_excel_domanda(defaults_di_fabbrica()), Answer::Yes);
    EXPECT_EQ(ends_program([&] { conf_excel(ambiente, paths, dialogs); }), msg::kExcelConfigurato);
    // The file holds three CRLF lines: the sheet count and the font size, each with a leading
    // blank, then the font name. The factory defaults give 3, 11 and Calibri.
    EXPECT_EQ(test::slurp(config()), " 3\r\n 11\r\nCalibri\r\n");
    EXPECT_EQ(defaults_writer(dir.path()), (SpreadsheetDefaults{3, 8.0, "Arial"}));
    EXPECT_EQ(dialogs.shown()[0].title, " configura EXCEL");
}

TEST_F(SpreadsheetConfigTest, QuestionShowsTheValuesWithoutLeadingBlanks) {
    const std::string q = msg::configura_excel_domanda({3, 10.5, "Times New Roman"});
    EXPECT_NE(q.find("\r Fogli di lavoro inclusi = 3\r Grandezza carattere     = 10.5\r"
                     " Carattere in uso attuale= Times New Roman\r P R O C E D O ?"),
              std::string::npos);
}

TEST_F(SpreadsheetConfigTest, DecliningKeepsTheSavedFileAndChangesNothing) {
    for (Answer a : {Answer::No, Answer::Cancel}) {
        ScriptedDialogs d;
        d.expect_yes_no_cancel(ScriptedDialogs::kAny, a);
        conf_excel(ambiente, paths, d);
        EXPECT_EQ(test::slurp(config()), " 3\r\n 11\r\nCalibri\r\n");
        EXPECT_EQ(defaults_writer(dir.path()), defaults_di_fabbrica());
    }
}

TEST_F(SpreadsheetConfigTest, ConfigureTwiceSavesWhatTheFirstSet) {
    dialogs.expect_yes_no_cancel(ScriptedDialogs::kAny, Answer::Yes)
        .expect_yes_no_cancel(msg::configura_excel_domanda(defaults_per_volpe()), Answer::Yes);
    ends_program([&] { conf_excel(ambiente, paths, dialogs); });
    ends_program([&] { conf_excel(ambiente, paths, dialogs); });
    EXPECT_EQ(test::slurp(config()), " 3\r\n 8\r\nArial\r\n");
}

TEST_F(SpreadsheetConfigTest, RestoreBringsBackTheSavedDefaultsAndKeepsTheFile) {
    salva_defaults_writer(dir.path(), {5, 9.5, "Verdana"});
    dialogs.expect_yes_no_cancel(ScriptedDialogs::kAny, Answer::Yes);
    ends_program([&] { conf_excel(ambiente, paths, dialogs); });
    // A size of 9.5 is written as 9.5, while a whole size such as 8 is written without a decimal
    // part.
    EXPECT_EQ(test::slurp(config()), " 5\r\n 9.5\r\nVerdana\r\n");

    EXPECT_EQ(ends_program([&] { ripr_excel(ambiente, paths, dialogs); }), msg::kExcelRipristinato);
    EXPECT_EQ(defaults_writer(dir.path()), (SpreadsheetDefaults{5, 9.5, "Verdana"}));
    // Restoring leaves the saved file in place, so the same values can be restored again.
    EXPECT_TRUE(fs::exists(config()));
}

TEST_F(SpreadsheetConfigTest, RestoreWithoutASavedFileSaysSo) {
    dialogs.expect_message(msg::kNessunaConfigurazione);
    ripr_excel(ambiente, paths, dialogs);
    EXPECT_EQ(defaults_writer(dir.path()), defaults_di_fabbrica());
}

TEST_F(SpreadsheetConfigTest, RestoreOfABadFileIsTheUnexpectedErrorAndRestoresNothing) {
    struct Case {
        const char* bytes;
        int number;
    };
    // An extra line gives the subscript error, while a non-numeric count or a missing line gives
    // type mismatch. Each is shown as the unexpected-error message with the file path added, and
    // the defaults stay unchanged.
    for (const Case& c : {Case{" 3\r\n 8\r\nArial\r\nextra\r\n", errnum::kSubscript},
                          Case{"tre\r\n 8\r\nArial\r\n", errnum::kTypeMismatch},
                          Case{" 3\r\n 8\r\n", errnum::kTypeMismatch}}) {
        test::write_file(config(), c.bytes);
        ScriptedDialogs d;
        d.expect_message(errore_imprevisto(c.number, 2, "  29 Contatta il fornitore del software") +
                         "\r file: " + config().string() + " - file non leggibile");
        ripr_excel(ambiente, paths, d);
        EXPECT_EQ(defaults_writer(dir.path()), defaults_di_fabbrica()) << c.bytes;
    }
}

TEST(SpreadsheetConfigFile, BlanksAroundNumbersAreIgnored) {
    // Blanks around the numbers are trimmed on reading. Writing puts one leading blank before each
    // number and none before the name.
    EXPECT_EQ(leggi_righe_config_excel({"  3 ", " 10.5  ", "Arial"}),
              (SpreadsheetDefaults{3, 10.5, "Arial"}));
    EXPECT_EQ(righe_config_excel({3, 10.5, "Arial"}), (std::vector<std::string>{" 3", " 10.5", "Arial"}));
}

TEST(SpreadsheetConfigFile, TheEnvironmentReadsTheStoredDefaults) {
    TempDir dir;
    ScriptedDialogs dialogs;
    SpreadsheetEnvironment prima(dir.path());
    // The stored values are read once versione_excel is called. With nothing saved, they are the
    // factory defaults.
    prima.versione_excel(dialogs);
    EXPECT_EQ(prima.excel_carattere(), defaults_di_fabbrica().excel_carattere);

    salva_defaults_writer(dir.path(), defaults_per_volpe());
    SpreadsheetEnvironment dopo(dir.path());
    dopo.versione_excel(dialogs);
    EXPECT_EQ(dopo.excel_fogli(), 3);
    EXPECT_EQ(dopo.excel_dim_carattere(), 8.0);
    EXPECT_EQ(dopo.excel_carattere(), "Arial");
}

TEST(SpreadsheetConfigFile, NoProgramFolderMeansFactoryDefaults) {
    // An empty program folder path gives the factory defaults without reading any file.
    EXPECT_EQ(defaults_writer({}), defaults_di_fabbrica());
}

} // namespace
} // namespace volpe
