/*
 * Tests the category correction of a log in hand: `aggiorna_categoria_log` rewrites the log's
 * PSect and PBand lines, drops its empty lines and updates the window, while `scegli_categoria`
 * picks the category, description and band and `righe_con_categoria` rewrites the lines. Each case
 * writes a CRLF log into a temporary folder, records what reaches the window through
 * `RecordingScreen` and checks the messages against the ones scripted in `ScriptedDialogs`. A
 * missing path, an empty one or a write that fails must leave the log's bytes and the window
 * unchanged, and no extra file may be left in the folder.
 */
#include "common/errors.h"
#include "common/line_file.h"
#include "intake/category_correction.h"
#include "support/full_disk.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::RecordingScreen;
using test::ScriptedDialogs;
using test::TempDir;

// Two empty lines, plus PSect and PBand values the correction must replace.
const std::vector<std::string> kHeader = {"[REG1TEST;1]", "TName=BRUGHIERA", "", "PCall=I1ABC",
                                          "PSect=MULTI",  "PBand=145 MHz",   "", "[QSORecords;0",
                                          "[END;"};

TEST(CategoryCorrection, PortableExampleRewritesSectionAndBandAndDropsEmptyLines) {
    TempDir dir;
    const fs::path log = dir / "2A-I1ABC.edi";
    test::write_crlf(log, kHeader);
    ScriptedDialogs dialogs;
    RecordingScreen s;

    // The new category is passed with spaces around it; the result and the file carry it as "2A".
    const auto fatto = aggiorna_categoria_log(log, " 2A ", "", "", s, dialogs);

    ASSERT_TRUE(fatto);
    EXPECT_EQ(fatto->categoria, "2A");
    EXPECT_EQ(fatto->descr_categoria, " Stazioni Portatili ");
    EXPECT_EQ(fatto->banda, "144M");
    EXPECT_EQ(s.text_of("codicecategoria"), "2A");
    EXPECT_EQ(s.text_of("categoria"), "2A");
    EXPECT_EQ(s.text_of("frequenza"), "144M");
    EXPECT_EQ(s.background_of("codicecategoria"), colours::kWhite);
    EXPECT_EQ(s.background_of("Label60"), colours::kGreen);
    EXPECT_EQ(s.background_of("club"), colours::kGreen);
    EXPECT_EQ(s.text_of("nome_sez"), "");
    EXPECT_EQ(s.visible_of("caricaedi"), true);
    EXPECT_EQ(s.visible_of("Marcafile"), false);
    EXPECT_EQ(s.enabled_of("Marcatura"), false);
    EXPECT_EQ(s.focused(), "caricaedi");
    // The empty lines are gone, PSect and PBand are replaced where they stood, the other lines
    // keep their order, and every line ends in CRLF.
    EXPECT_EQ(test::slurp(log), "[REG1TEST;1]\r\nTName=BRUGHIERA\r\nPCall=I1ABC\r\nPSect=2A\r\nPBand=144M\r\n"
                                "[QSORecords;0\r\n[END;\r\n");
}

TEST(CategoryCorrection, ChoiceTable) {
    struct Case {
        const char* newcate;
        const char* categoria;
        const char* descr;
        const char* banda;
    };
    for (const Case& c :
         {Case{"1A", "1A", " Stazioni Fisse ", "144M"}, Case{"2A", "2A", " Stazioni Portatili ", "144M"},
          Case{"  3A ", "3A", "old descr", "432"}}) {
        const auto s = scegli_categoria(c.newcate, "432", "old descr");
        EXPECT_EQ(s.categoria, c.categoria);
        EXPECT_EQ(s.descr_categoria, c.descr);
        EXPECT_EQ(s.banda, c.banda);
    }
}

TEST(CategoryCorrection, KeysMatchInAnyCaseAndOtherLinesStay) {
    // Both "psect=fisso" and "PSECT=QRP" become "PSect=1A", so the key matches whatever its case;
    // PWWLo stays as it was.
    const auto out = righe_con_categoria(
        {"psect=fisso", "PSECT=QRP", "XPBAND=1", "PWWLo=JN45AA", "PBand=144"}, "1A", "144M");
    EXPECT_EQ(out,
              (std::vector<std::string>{"PSect=1A", "PSect=1A", "PBand=144M", "PWWLo=JN45AA", "PBand=144M"}));
    const std::vector<std::string> senza_vuote = {"a", "PSect=2A", "b"};
    // With no empty line in the input, there is one output line for each input line.
    EXPECT_EQ(righe_con_categoria(senza_vuote, "2A", "144M").size(), senza_vuote.size());
}

TEST(CategoryCorrection, NoLogInHandEndsSilently) {
    ScriptedDialogs dialogs;
    RecordingScreen screen;
    // An empty path shows no dialog and changes nothing on the screen.
    EXPECT_FALSE(aggiorna_categoria_log("", "1A", "", "", screen, dialogs));
    // A bare name is never taken as a file of the folder the program was started from.
    EXPECT_FALSE(aggiorna_categoria_log("1A-I1ABC.edi", "1A", "", "", screen, dialogs));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(screen.changes().empty());
}

TEST(CategoryCorrection, AFailedRewriteIsReportedAndLeavesTheLogAsItWas) {
    TempDir dir;
    ScriptedDialogs dialogs;
    RecordingScreen screen;
    // A log that does not exist gets the message, and the attempt creates no file.
    dialogs.expect_message(msg::kCategoriaNonAggiornata);
    EXPECT_FALSE(aggiorna_categoria_log(dir / "gone.edi", "1A", "", "", screen, dialogs));
    EXPECT_FALSE(fs::exists(dir / "gone.edi"));

    // A log whose rewrite cannot be written (the disk fills up half-way through it): the message names the
    // log and the cause, the log keeps its bytes and no temporary file is left beside it.
    const fs::path log = dir / "1A-I1ABC.edi";
    test::write_crlf(log, kHeader);
    const std::string before = test::slurp(log);
    ScriptedDialogs d2;
    d2.expect_message(msg::kCategoriaNonAggiornata + ("\r file: " + log.string() + " - ") +
                      cause_text(ErrorCause::DiskFull));
    {
        // The full disk lasts only for this block, so the log is read back with normal writing
        // restored.
        const test::FullDisk full(10);
        EXPECT_FALSE(aggiorna_categoria_log(log, "1A", "", "", screen, d2));
    }
    EXPECT_EQ(test::slurp(log), before);
    // Only the log is in the folder: the rewrite left no temporary file beside it.
    EXPECT_EQ(test::entries(dir.path()), std::vector<std::string>{"1A-I1ABC.edi"});
    EXPECT_TRUE(screen.changes().empty())
        << "a correction that did not take effect changes nothing on the window";
}

} // namespace
} // namespace volpe
