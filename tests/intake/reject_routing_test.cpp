// The reject routing: the reason chosen by the first reject flag in the order of priority, the target folder
// and name of a routed log, and the window left ready for the next log.

#include "intake/reject_routing.h"

#include "common/errors.h"
#include "common/line_file.h"
#include "contest/contest_paths.h"
#include "support/edi_builder.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace volpe {
namespace {

namespace fs = std::filesystem;

struct CasoFlag {
    const char* nome;
    std::function<void(FlagScarto&)> imposta;
    std::string suffisso;
};

// gtest prints a failing parameter through PrintTo; printing only the name keeps the std::function
// out of the output.
void PrintTo(const CasoFlag& c, std::ostream* os) {
    *os << c.nome;
}

// Each instance runs once per CasoFlag row below, named after its nome field.
class SuffissoScarto : public ::testing::TestWithParam<CasoFlag> {};

// QSO line 57 in hand, wrong locator on QSO 12.
TEST_P(SuffissoScarto, TheFirstFlagSetNamesTheReason) {
    // A freshly built FlagScarto, which the NoFlag row leaves untouched, so that row expects the
    // default reason.
    FlagScarto flag;
    // The setter is null in the NoFlag row, so it is checked before the call.
    if (GetParam().imposta)
        GetParam().imposta(flag);
    // The expected suffixes show 57 going into the missing-QSO, count, character and tabulation
    // reasons and 12 only into the locator reason.
    EXPECT_EQ(suffisso_scarto(flag, 57, 12), GetParam().suffisso);
}

// Most rows set two flags, so only the higher one may name the reason: err_manca_qso with
// err_tabulazione must give "manca qso num 57", not the tabulation suffix. The count row expects
// no blank before 57.
INSTANTIATE_TEST_SUITE_P(
    Routing, SuffissoScarto,
    ::testing::Values(CasoFlag{"NoFlag", nullptr, "-_-log_errato.edi"},
                      CasoFlag{"MissingSectionLine", [](FlagScarto& f) { f.err_manca_riga_qsorecord = true; },
                               "-_-manca riga qso record.edi"},
                      CasoFlag{"MissingSectionLineBeforeWrongLocator",
                               [](FlagScarto& f) { f.err_manca_riga_qsorecord = f.err_locatore = true; },
                               "-_-manca riga qso record.edi"},
                      CasoFlag{"SerialNumbersNotContinuous",
                               [](FlagScarto& f) { f.err_manca_qso = f.err_tabulazione = true; },
                               "-_-manca qso num 57.edi"},
                      CasoFlag{"WrongLocatorNamesItsQso",
                               [](FlagScarto& f) { f.err_locatore = f.err_qso_validi = true; },
                               "-_-locatore errato num 12.edi"},
                      CasoFlag{"ValidQsosToCorrect",
                               [](FlagScarto& f) { f.err_qso_validi = f.err_numero_qso_validi = true; },
                               "-_-qso validi da correggere.edi"},
                      CasoFlag{"NumberOfValidQsosWithoutBlank",
                               [](FlagScarto& f) { f.err_numero_qso_validi = f.err_carattere = true; },
                               "-_-numero qso validi errato57.edi"},
                      CasoFlag{"CharacterNotAllowed",
                               [](FlagScarto& f) { f.err_carattere = f.err_tabulazione = true; },
                               "-_-carattere non ammesso nel qso 57.edi"},
                      CasoFlag{"Tabulation", [](FlagScarto& f) { f.err_tabulazione = true; },
                               "-_-Tabulazioni nei qso non ammesso 57.edi"}),
    [](const ::testing::TestParamInfo<CasoFlag>& i) { return std::string(i.param.nome); });

TEST(RejectRouting, MovesTheLogUnderItsCategoryNameAndReasonAndTellsTheOperator) {
    test::TempDir tmp;
    test::make_contest_tree(tmp.path());
    const ContestPaths paths(tmp.path());
    // The name starts with the category 2A, which the routed name repeats in front of it.
    const fs::path log = paths.da_inserire() / "2A-QX1ABC.edi";
    write_lines_atomic(log, {"[REG1TEST;1]"});

    test::ScriptedDialogs dialogs;
    dialogs.expect_message(" il file \xE8 stato spostato nella directory 'X-Log da ricontrollare'");
    test::RecordingScreen screen;
    LogDaInstradare da_instradare{log, "2A", {}, 57, 0};
    da_instradare.flag.err_manca_qso = true;
    // The returned path is where the log now is.
    const fs::path dove = instrada_log_respinto(paths, da_instradare, screen, dialogs);
    // Fails the test if the scripted message was not shown.
    dialogs.verify();

    // Traced: "2A" + " " + "2A-QX1ABC.edi" + "-_-manca qso num 57.edi", inside the folder for logs
    // to recheck.
    EXPECT_EQ(dove, paths.x_da_ricontrollare() / "2A 2A-QX1ABC.edi-_-manca qso num 57.edi");
    EXPECT_TRUE(fs::exists(dove));
    EXPECT_FALSE(fs::exists(log));
    // Together, these checks leave the window ready for the next log: caricaedi shown and focused,
    // the marking and failure panels hidden, and the update and view-log buttons disabled.
    EXPECT_EQ(screen.visible_of("Marcafile"), false);
    EXPECT_EQ(screen.visible_of("caricaedi"), true);
    EXPECT_EQ(screen.focused(), "caricaedi");
    EXPECT_EQ(screen.enabled_of("Aggiorna"), false);
    EXPECT_EQ(screen.enabled_of("pulsante_Visualizzalog"), false);
    EXPECT_EQ(screen.visible_of("inserimento_fallito"), false);
}

// The routing tells the operator that the log was moved only when it was: a failed move says where the log
// still is, and the routing returns the log's own path.
TEST(RejectRouting, AFailedMoveSaysWhereTheLogIs) {
    test::TempDir tmp;
    test::make_contest_tree(tmp.path());
    const ContestPaths paths(tmp.path());
    const fs::path log = paths.da_inserire() / "2A-QX1ABC.edi";
    write_lines_atomic(log, {"[REG1TEST;1]"});
    // Removing the target folder and writing a plain file in its place makes the move fail because
    // a part of the path is not a folder.
    fs::remove_all(paths.x_da_ricontrollare());
    test::write_file(paths.x_da_ricontrollare(), "not a folder");

    test::ScriptedDialogs dialogs;
    // The message joins the log's unchanged path, a carriage return, the target that failed and
    // the cause text.
    dialogs.expect_message(" il file NON \xE8 stato spostato, si trova ancora in " + log.string() +
                           "\r file: " + paths.x_da_ricontrollare().string() +
                           " - una parte del percorso non \xE8 una cartella");
    test::RecordingScreen screen;
    // The flags are left empty, so the default reason is used, but the move fails before any
    // rename.
    const fs::path dove =
        instrada_log_respinto(paths, LogDaInstradare{log, "2A", {}, 57, 0}, screen, dialogs);
    dialogs.verify();
    // On failure the routing returns the log's own path, not a target.
    EXPECT_EQ(dove, log);
    // The log keeps its content, so nothing was half moved.
    EXPECT_EQ(read_lines(log), std::vector<std::string>{"[REG1TEST;1]"});
}

TEST(RejectRouting, AFailedMoveNamesTheCauseWhenItIsKnown) {
    // The path given to the error is the one the message names after "file:", and DiskFull is the
    // cause it spells out.
    const VolpeError e(errnum::kPathFileAccess, "x", "/campo/X-Log da ricontrollare/a.edi",
                       ErrorCause::DiskFull);
    // Called directly with a built error, so no failing disk is needed.
    EXPECT_EQ(
        messaggio_non_spostato("/campo/03_Log_Ita_da_inserire/a.edi", e),
        " il file NON \xE8 stato spostato, si trova ancora in /campo/03_Log_Ita_da_inserire/a.edi\r file: "
        "/campo/X-Log da ricontrollare/a.edi - disco pieno");
}

} // namespace
} // namespace volpe
