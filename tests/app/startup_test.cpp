/*
 * Drives StartupSequence end to end over temporary program folders and checks how each start ends:
 * EndProgram hands a message to the window layer, Stopped follows a dialog, and Completed returns
 * the window state. The Startup fixture shares one AppState, ScriptedDialogs, FixedClock and
 * SpreadsheetEnvironment built over a fresh TempDir, and avvia runs a new StartupSequence on them.
 * Tests that need a second start or another folder build their own AppState and sequence. A forked
 * child plays another program holding the lock, and a killed child leaves a change half done, so
 * lock-taking and undoing can be checked across processes.
 */
#include "app/contest_tree.h"
#include "app/leftover_temporaries.h"
#include "app/startup_sequence.h"
#include "common/errors.h"
#include "contest/program_lock.h"
#include "contest/ripristino_transazioni.h"
#include "contest/station_list.h"
#include "contest/transazione.h"
#include "support/crash_child.h"
#include "support/odd_entries.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::ScriptedDialogs;
using test::TempDir;

// The first member is abilitato, as the loop in the third-line test reads it. In these constants a
// ticked item is never enabled.
constexpr MenuItemState kTicked{false, true};
constexpr MenuItemState kDisabled{false, false};
constexpr MenuItemState kEnabled{true, false};

// Tests append the contest name and a year. A valid contest file gives the four-digit year;
// without one, only 20 follows the name.
const std::string kTitolo = "V O L P E  VHF - by Zefiro  versione 0.3.9   - Contest  ";

// Each test gets a new empty program folder, and avvia can be called twice on the same state.
class Startup : public ::testing::Test {
protected:
    RisultatoAvvio avvia() {
        StartupSequence seq(stato, dialogs, clock, excel);
        return seq.run();
    }
    // A program folder that has run before: its contest folder exists, the marker is created at the end.
    void gia_usato() { fs::create_directory(dir / "Field_day"); }
    // Tests expect the marker after a completed start and never after the first-run ending or a
    // stop at steps 9, 12 or 19.
    bool marcatore() const { return fs::exists(dir / "Volpe-Brughiera.ini"); }

    TempDir dir;
    // Declared after dir because members are built in declaration order and stato needs dir's
    // path.
    AppState stato{dir.path()};
    ScriptedDialogs dialogs;
    // Its year, 2024, is what start-up puts in the year box and in anno_contest when no contest
    // file gives one.
    FixedClock clock{{2024, 5, 1}};
    SpreadsheetEnvironment excel;
};

TEST_F(Startup, EmptyProgramFolderCreatesTheTreeAndEndsWithTheFirstRunMessage) {
    const auto r = avvia();
    EXPECT_EQ(r.fine, StartupEnd::EndProgram);
    // Step 7 is the first-run check. The tree made before it stays, though the start ends here
    // without the marker.
    EXPECT_EQ(r.passo, 7);
    EXPECT_EQ(
        r.messaggio.rfind(" ATTENZIONE,  questa sembra essere la prima esecuzione del programma. \r", 0), 0u);
    EXPECT_TRUE(fs::is_directory(dir / "Field_day/Y_Lista errori/2A"));
    EXPECT_TRUE(fs::is_directory(dir / "04 -------------------"));
    EXPECT_FALSE(marcatore());
    EXPECT_TRUE(dialogs.shown().empty()) << "the window layer shows the ending message";
}

// The first start made the tree, so the second finds Field_day, runs through step 20 and writes
// the marker.
TEST_F(Startup, SecondStartRunsToTheEndAndCreatesTheMarker) {
    ASSERT_EQ(avvia().fine, StartupEnd::EndProgram);
    // Saved so the check below can show run never changes the current folder.
    const fs::path cwd = fs::current_path();
    // A fresh AppState, as after a restart, over the same folder.
    AppState secondo{dir.path()};
    StartupSequence seq(secondo, dialogs, clock, excel);
    const auto r = seq.run();
    EXPECT_EQ(r.fine, StartupEnd::Completed);
    EXPECT_EQ(r.passo, 20);
    EXPECT_TRUE(r.field_day_presente);
    EXPECT_TRUE(marcatore());
    EXPECT_EQ(fs::current_path(), cwd) << "start-up never changes the current folder";

    // Expected states with no logs anywhere: restore, rename and insert are ticked, locator checks
    // are disabled for lack of a classification, and scores and reports are enabled.
    EXPECT_EQ(r.finestra.menu.restore_1KM, kTicked);
    EXPECT_EQ(r.finestra.menu.Rinomina_ita, kTicked);
    EXPECT_EQ(r.finestra.menu.Inserire_log, kTicked);
    EXPECT_EQ(r.finestra.menu.controlla_locatori, kDisabled) << "no classification yet";
    EXPECT_EQ(r.finestra.menu.Punteggio_Moltiplicatori, kEnabled);
    EXPECT_EQ(r.finestra.menu.rep_cla, kEnabled);
    EXPECT_FALSE(r.finestra.menu.caricaedi_visibile);

    // No contest file yet, so the default name is followed by the bare 20.
    EXPECT_EQ(r.finestra.titolo, kTitolo + "scegli nome contest  20");
    EXPECT_EQ(r.finestra.caption_lbl_ver, " Versione 0.3.9");
    EXPECT_EQ(r.finestra.combo_anno, "2024");
    EXPECT_FALSE(r.finestra.all_qso);
    EXPECT_EQ(secondo.versione.titolo_versione, " V.O.L.P.E. Brughiera VHF - 16 Agosto 2020 -  Ver. 0.3.9");
    EXPECT_EQ(secondo.impostazioni.anno_contest, "2024");
    EXPECT_EQ(secondo.impostazioni.nome_contest_scelto, "scegli nome contest");
    EXPECT_EQ(secondo.tabella_province.code(57), "MI");
    // There is no call book file, so it is reported absent and not present.
    EXPECT_EQ(secondo.book.archivio_assente, 1);
    EXPECT_EQ(secondo.book.book_presente, 0);
    EXPECT_EQ(test::slurp(dir / "Field_day/partecipanti.tot"), "") << "written empty without a station list";
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Startup, MarkerWithoutFieldDayRecreatesTheTreeAndKeepsSteps2And3Disabled) {
    test::write_file(dir / "Volpe-Brughiera.ini", "");
    // A log in folder 01 alone does not enable restore when the contest folder is made during this
    // start.
    test::write_file(dir / "01_Log_da_RICALCOLARE/IQ2XX.edi", "x");
    const auto r = avvia();
    EXPECT_EQ(r.fine, StartupEnd::Completed);
    // field_day_presente reports whether the contest folder existed before this start, not whether
    // it exists after.
    EXPECT_FALSE(r.field_day_presente);
    EXPECT_TRUE(fs::is_directory(dir / "Field_day/1A"));
    EXPECT_EQ(r.finestra.menu.restore_1KM, kDisabled) << "01 holds files, but the contest folder was new";
    EXPECT_EQ(r.finestra.menu.Rinomina_ita, kDisabled);
    EXPECT_EQ(r.finestra.menu.Inserire_log, kTicked);
}

TEST_F(Startup, AContestFolderThatCannotBeCreatedIsNamedAndNoStepIsOffered) {
    // A file stands where Field_day should be: the other folders are still created, the file is left as it
    // is, and start-up stops there naming it instead of completing with steps that could not work.
    test::write_file(dir / "Volpe-Brughiera.ini", "");
    test::write_file(dir / "Field_day", "not a folder");
    test::write_file(dir / "03_Log_Ita_da_inserire/1A-IQ2XX.edi", "x");
    // The only dialog scripted is the one naming the file that blocks Field_day.
    dialogs.expect_message(msg_albero::non_cartella(dir / "Field_day"));
    const auto r = avvia();
    dialogs.verify();
    EXPECT_EQ(r.fine, StartupEnd::Stopped);
    // Start-up stops at step 6, where the tree is made, so the first-run check at 7 is never
    // reached.
    EXPECT_EQ(r.passo, 6);
    EXPECT_EQ(test::slurp(dir / "Field_day"), "not a folder");
    EXPECT_TRUE(fs::is_directory(dir / "02_Log_Ita_ricalcolati"));
    // The waiting log in 03 is not offered, because the contest folder it would go to does not
    // exist.
    EXPECT_EQ(r.finestra.menu.Inserire_log, kDisabled);
    EXPECT_FALSE(r.finestra.menu.caricaedi_visibile);
}

// Every path under the program folder, folders too, with the bytes of each file.
std::map<std::string, std::string> ogni_voce(const fs::path& program) {
    std::map<std::string, std::string> out;
    // The iterator does not descend through links to folders, so a linked folder is one entry and
    // its target is not read.
    for (const auto& e : fs::recursive_directory_iterator(program))
        out[fs::relative(e.path(), program).string()] =
            e.is_regular_file() ? test::slurp(e.path()) : "<folder>";
    return out;
}

// Another program holds the folder: a child process that takes the lock and keeps it until told to end.
class AltroProgramma {
public:
    // pronto_ carries the child's one-byte report to the parent; fine_ lets the parent tell the
    // child to end by closing its write end.
    explicit AltroProgramma(const ContestPaths& paths) {
        if (::pipe(pronto_) != 0 || ::pipe(fine_) != 0)
            throw std::runtime_error("pipe");
        // Flushing before fork keeps buffered output from being written by both processes.
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fine_[1]);
            const bool preso = ProgramLock::acquire(paths).esito == ProgramLock::Esito::Preso;
            // Reports whether the lock was taken: 1 if so, 0 if not.
            [[maybe_unused]] auto n = ::write(pronto_[1], preso ? "1" : "0", 1);
            char c = 0;
            // Blocks holding the lock until the parent's destructor closes fine_[1].
            n = ::read(fine_[0], &c, 1);
            ::_exit(0);
        }
        ::close(fine_[0]);
        char c = 0;
        // Waits for the report, so the lock is already held when the constructor returns; preso_
        // is true only for exactly the byte 1.
        preso_ = ::read(pronto_[0], &c, 1) == 1 && c == '1';
    }
    // Closing the write end wakes the child, and waitpid waits until it has exited.
    ~AltroProgramma() {
        ::close(fine_[1]);
        ::waitpid(pid_, nullptr, 0);
        ::close(pronto_[0]);
        ::close(pronto_[1]);
    }
    bool preso() const { return preso_; }

private:
    pid_t pid_ = -1;
    int pronto_[2] = {-1, -1};
    int fine_[2] = {-1, -1};
    bool preso_ = false;
};

TEST_F(Startup, ASecondProgramOnTheFolderEndsAtOnceWithoutWritingAnything) {
    // Runs once on a new folder and once on one used before, with a marker and a waiting log.
    for (const bool gia_usata : {false, true}) {
        SCOPED_TRACE(gia_usata ? "used before" : "new folder");
        TempDir altra;
        if (gia_usata) {
            fs::create_directory(altra / "Field_day");
            test::write_file(altra / "Volpe-Brughiera.ini", "");
            test::write_file(altra / "03_Log_Ita_da_inserire/1A-IQ2XX.edi", "x");
        }
        const ContestPaths paths(altra.path());
        // Declared after altra, so it is destroyed first and the child has ended before the folder
        // is removed.
        const AltroProgramma altro(paths);
        ASSERT_TRUE(altro.preso());
        const auto prima = ogni_voce(altra.path());
        AppState secondo{altra.path()};
        const auto r = StartupSequence(secondo, dialogs, clock, excel).run();
        EXPECT_EQ(r.fine, StartupEnd::EndProgram);
        // The second start ends with the in-use text rather than a dialog.
        EXPECT_EQ(r.messaggio, msg_blocco::kInUso);
        EXPECT_TRUE(dialogs.shown().empty()) << "the window layer shows the ending message";
        // Not a file or folder was created, changed or removed in the held folder.
        EXPECT_EQ(ogni_voce(altra.path()), prima);
        // held is false while the child still holds the lock, so it reports only this process's
        // hold.
        EXPECT_FALSE(ProgramLock::held(paths));
    }
}

TEST_F(Startup, TakesTheLockBeforeAnythingElseAndSeesTheContestFolderAsItWas) {
    const auto r = avvia();
    // The lock stays taken after run returns.
    EXPECT_TRUE(ProgramLock::held(stato.paths));
    EXPECT_FALSE(r.field_day_presente) << "the lock file's folder does not count as a contest folder";
    EXPECT_EQ(r.passo, 7) << "so the first-run rule still ends the first start";
}

// A log moved into 1A and a store appended to by one change, killed just before it counted.
struct MezzoCambiamento {
    fs::path log, spostato, store;
    explicit MezzoCambiamento(const ContestPaths& paths)
        : log(paths.da_inserire() / "1A-IQ2XX.edi"), spostato(paths.categoria("1A") / "1A-IQ2XX.edi"),
          store(paths.categoria("1A") / "1Asomma_qso.slx") {
        // The transaction needs the category folder, the insertion folder and the work folder to
        // exist.
        fs::create_directories(paths.categoria("1A"));
        fs::create_directories(paths.da_inserire());
        fs::create_directories(paths.work());
        test::write_file(log, "the log\r\n");
        test::write_file(store, "old\r\n");
        // The changing process is killed at the rename involving the journal. By then the store
        // was appended to and the log moved, as the check below confirms for the move.
        const bool ucciso = test::run_killed_when(
            [&](FileOperation op, const fs::path& file) {
                return op == FileOperation::Rename && file == percorso_giornale(paths);
            },
            test::Kill::BeforeWrite,
            [&] {
                Transazione t(paths);
                t.aggiungi(store, "new\r\n");
                t.sposta(log, spostato);
                t.esegui();
            });
        EXPECT_TRUE(ucciso && fs::exists(spostato));
    }
};

TEST_F(Startup, AChangeLeftHalfDoneIsUndoneAndTheOperatorTold) {
    gia_usato();
    const ContestPaths& paths = stato.paths;
    const MezzoCambiamento m(paths);
    const fs::path &log = m.log, &spostato = m.spostato, &store = m.store;
    dialogs.expect_message(std::string(msg_transazione::kRipristinato));
    const auto r = avvia();
    EXPECT_EQ(r.fine, StartupEnd::Completed);
    // The undo puts the log back, returns the store to its old bytes and removes the journal.
    EXPECT_EQ(test::slurp(log), "the log\r\n");
    EXPECT_FALSE(fs::exists(spostato));
    EXPECT_EQ(test::slurp(store), "old\r\n");
    EXPECT_FALSE(fs::exists(percorso_giornale(paths)));
    EXPECT_TRUE(r.finestra.menu.caricaedi_visibile) << "the log put back is offered again";
}

// A store changed after the change was killed cannot be put back: the start-up names it and stops, and no
// step writes while the journal is there.
TEST_F(Startup, AChangeThatCannotBeUndoneStopsTheStartAndEveryWritingStep) {
    gia_usato();
    const ContestPaths& paths = stato.paths;
    const MezzoCambiamento m(paths);
    const fs::path& store = m.store;
    // Rewriting the store after the kill makes it differ from what the interrupted change left, so
    // it cannot be undone.
    test::write_file(store, "old\r\nnew\r\nwritten since\r\n");
    // Any text is accepted here; its contents are checked below.
    dialogs.expect_message(ScriptedDialogs::kAny);
    const auto r = avvia();
    EXPECT_EQ(r.fine, StartupEnd::Stopped);
    ASSERT_FALSE(dialogs.texts().empty());
    const std::string testo = dialogs.texts().front();
    EXPECT_NE(testo.find(store.string()), std::string::npos) << testo;
    EXPECT_NE(testo.find("cambiato dopo la modifica interrotta"), std::string::npos) << testo;
    EXPECT_EQ(test::slurp(store), "old\r\nnew\r\nwritten since\r\n") << "a file changed since is left alone";
    // The journal stays and the lock is still held, so later steps still see the unfinished
    // change.
    EXPECT_TRUE(fs::exists(percorso_giornale(paths)));
    EXPECT_TRUE(ProgramLock::held(paths));
    ScriptedDialogs altro;
    altro.expect_message(ScriptedDialogs::kAny);
    // A fresh dialog object shows that the folder guard refuses on its own, naming the same store.
    EXPECT_FALSE(cartella_riservata(paths, altro)) << "no step may write";
    EXPECT_NE(altro.texts().front().find(store.string()), std::string::npos);
}

TEST(DriveRoot, RefusedRootsAndTheirMessages) {
    const std::string radice =
        " il programma non pu\xF2 essere eseguito da questa posizione. crea una directory e posta "
        "il programma";
    const std::string floppy = " il programma non pu\xF2 essere eseguito da questo Drive";
    // C, D, K and / give the root message, A and B the drive message. L, Z, a lowercase d and any
    // subfolder give none, since matching is on the exact text.
    const std::pair<const char*, std::string> cases[] = {
        {"C:\\", radice},  {"D:\\", radice},   {"K:\\", radice}, {"/", radice},
        {"A:\\", floppy},  {"B:\\", floppy},   {"L:\\", ""},     {"Z:\\", ""},
        {"D:\\Volpe", ""}, {"/opt/volpe", ""}, {"d:\\", ""}, // exact text
    };
    for (const auto& [cartella, messaggio] : cases)
        EXPECT_EQ(rifiuto_cartella_programma(cartella).value_or(""), messaggio) << cartella;
}

TEST(DriveRoot, RootFolderEndsBeforeAnythingIsCreated) {
    AppState stato{fs::path("/")};
    ScriptedDialogs dialogs;
    FixedClock clock{{2024, 5, 1}};
    SpreadsheetEnvironment excel;
    const auto r = StartupSequence(stato, dialogs, clock, excel).run();
    EXPECT_EQ(r.fine, StartupEnd::EndProgram);
    // Refused at step 2, before the tree or the lock is made. Paths are already computed from the
    // folder.
    EXPECT_EQ(r.passo, 2);
    EXPECT_EQ(r.messaggio, std::string(msg_avvio::kRadiceDisco));
    EXPECT_EQ(stato.paths.field_day(), fs::path("/Field_day")) << "paths are set before the refusal";
}

TEST_F(Startup, ValidContestFileGivesTheTitleWithYear) {
    gia_usato();
    // A twelve-digit dates line and a contest name. The title gets the name and the four-digit
    // year, and date_assegnate is set to 1.
    test::write_crlf(dir / "Field_day/datacontest.dat", {"180729180729", "BRUGHIERA"});
    const auto r = avvia();
    EXPECT_EQ(r.fine, StartupEnd::Completed);
    EXPECT_EQ(r.finestra.titolo, kTitolo + "BRUGHIERA  2018");
    EXPECT_EQ(r.finestra.combo_anno, "2018");
    EXPECT_EQ(stato.impostazioni.date_assegnate, 1);
}

TEST_F(Startup, ContestFileFailingTheRuleWarnsAndStartUpGoesOn) {
    gia_usato();
    // A letter in the dates line fails the check. Start-up warns, clears the start date and the
    // assigned flag, and still loads the later stores.
    test::write_crlf(dir / "Field_day/datacontest.dat", {"18A729180729", "BRUGHIERA"});
    test::write_crlf(dir / "Field_day/Ita_partecipanti.ita",
                     {"IQ2XX       JN45OL 1A 144  MI", "IK2AAA      JN45NM 2A 144  VA"});
    dialogs.expect_message(" Data contest non valida ");
    const auto r = avvia();
    EXPECT_EQ(r.fine, StartupEnd::Completed);
    EXPECT_TRUE(marcatore());
    EXPECT_EQ(test::slurp(dir / "Field_day/partecipanti.tot"),
              "IQ2XX       JN45OL 1A 144  MI\r\nIK2AAA      JN45NM 2A 144  VA\r\n")
        << "the stores after the settings are still loaded";
    EXPECT_EQ(stato.impostazioni.data_inizio_contest, "");
    EXPECT_EQ(stato.impostazioni.date_assegnate, 0);
    // With no valid date the title keeps the name but only 20 as the year.
    EXPECT_EQ(r.finestra.titolo, kTitolo + "BRUGHIERA  20");
}

TEST_F(Startup, EmptyContestFileWarnsAndStartUpGoesOn) {
    gia_usato();
    test::write_file(dir / "Field_day/datacontest.dat", "");
    // An empty file gives a different warning, and the date stays unassigned.
    dialogs.expect_message(" non \xE8 stata assegnata la data di inizio del contest ");
    const auto r = avvia();
    EXPECT_EQ(r.fine, StartupEnd::Completed);
    EXPECT_EQ(stato.impostazioni.date_assegnate, 0);
}

TEST_F(Startup, ContestFileWithAThirdLineStopsWithEveryWorkStepDisabled) {
    gia_usato();
    // A third line, even an empty one, is too many.
    test::write_crlf(dir / "Field_day/datacontest.dat", {"180729180729", "BRUGHIERA", ""});
    test::write_crlf(dir / "Field_day/Ita_partecipanti.ita", {"IQ2XX       JN45OL 1A 144  MI"});
    test::write_file(dir / "01_Log_da_RICALCOLARE/a.edi", "x");
    test::write_file(dir / "03_Log_Ita_da_inserire/1A-IQ2XX.edi", "x");
    // In the unexpected-error text, numero is the error code and linea the step where it arose:
    // here both are 9.
    dialogs.expect_message(" errore imprevisto numero: 9 nella linea : 9 Modulo 006 - Contatta il fornitore "
                           "del software\r file: " +
                           (dir / "Field_day/datacontest.dat").string() + " - troppe righe");
    const auto r = avvia();
    EXPECT_EQ(r.fine, StartupEnd::Stopped);
    // Stopped at step 9, so the marker and the station list copy are not written.
    EXPECT_EQ(r.passo, 9);
    EXPECT_FALSE(marcatore());
    EXPECT_FALSE(fs::exists(dir / "Field_day/partecipanti.tot")) << "the stores are not loaded";
    for (const MenuItemState& s : {r.finestra.menu.restore_1KM, r.finestra.menu.Rinomina_ita,
                                   r.finestra.menu.Inserire_log, r.finestra.menu.controlla_locatori,
                                   r.finestra.menu.Punteggio_Moltiplicatori, r.finestra.menu.rep_cla})
        EXPECT_FALSE(s.abilitato);
    EXPECT_FALSE(r.finestra.menu.caricaedi_visibile);
    // The version label set in an earlier step is kept in the result.
    EXPECT_EQ(r.finestra.caption_lbl_ver, " Versione 0.3.9") << "what was set before the error stays";
}

// Throws at step 1, before any folder work, to show an unexpected error becomes the error dialog
// with its code and step.
class FailingSpreadsheet : public SpreadsheetEnvironment {
public:
    bool cerca_istanze_excel() override { throw VolpeError(429, "no automation"); }
};

TEST_F(Startup, UnexpectedErrorAtTheFirstStepLeavesPathsSetAndStepsDisabled) {
    gia_usato();
    FailingSpreadsheet rotto;
    dialogs.expect_message(
        " errore imprevisto numero: 429 nella linea : 1 Modulo 006 - Contatta il fornitore del software");
    const auto r = StartupSequence(stato, dialogs, clock, rotto).run();
    EXPECT_EQ(r.fine, StartupEnd::Stopped);
    EXPECT_EQ(r.passo, 1);
    // Paths are set before step 1, so they are valid even when it throws.
    EXPECT_EQ(stato.paths.da_inserire(), dir / "03_Log_Ita_da_inserire");
    EXPECT_FALSE(r.finestra.menu.restore_1KM.abilitato);
    EXPECT_FALSE(r.finestra.menu.rep_cla.abilitato);
    EXPECT_FALSE(r.finestra.menu.controlla_locatori.abilitato);
}

TEST_F(Startup, StationListIsCopiedExactlyAndStoresAreCounted) {
    gia_usato();
    const std::string stazioni =
        "IQ2XX       JN45OL MI\r\nIK2AAA      JN45NM VA\r\nI2BBB       JN55AA CO\r\n";
    test::write_file(dir / "Field_day/Ita_partecipanti.ita", stazioni);
    // Stale content in the copy is replaced, not appended to.
    test::write_file(dir / "Field_day/partecipanti.tot", "stale content\r\n");
    // 1200 library lines give all_qso 1200.
    std::vector<std::string> libreria(1200, "IQ2XX       IK2AAA      JN45NM");
    test::write_crlf(dir / "Field_day/Ita_Libreria_totale.tot", libreria);
    // Only lines longer than 12 characters count in the call book: the two 18-character lines do,
    // the last even with a bare LF.
    test::write_file(dir / "Volpe_book.bin",
                     "short\r\nIQ2XX       JN45OL\r\n123456789012\r\nIK2AAA      JN45NM\n");
    const auto r = avvia();
    EXPECT_EQ(r.fine, StartupEnd::Completed);
    // The copy matches the station list byte for byte.
    EXPECT_EQ(test::slurp(dir / "Field_day/partecipanti.tot"), stazioni);
    EXPECT_EQ(r.finestra.all_qso, 1200);
    EXPECT_EQ(stato.book.num_righe_book, 2);
    // The file exists, so the archive is not absent.
    EXPECT_EQ(stato.book.archivio_assente, 0);
}

class OddStationListCopy : public Startup, public ::testing::WithParamInterface<test::OddEntry> {};

// Something other than a regular file at the name of the station list's copy (a link to a file elsewhere, a
// FIFO, a folder) is refused as every writer refuses it: told with the file and the cause, left as it is (a
// link still a link, the file it points to unchanged), and start-up goes on to its end.
TEST_P(OddStationListCopy, IsRefusedToldAndLeftAsItIs) {
    gia_usato();
    test::write_file(dir / "Field_day/Ita_partecipanti.ita", "IQ2XX       JN45OL 1A 144  MI\r\n");
    TempDir altrove;
    const fs::path fuori = altrove / "partecipanti.tot";
    test::write_file(fuori, "not the program's\r\n");
    const fs::path copia = dir / "Field_day/partecipanti.tot";
    // Puts the odd entry at the copy's name; a link points to fuori.
    test::plant(GetParam(), copia, fuori);
    // Code 75 at step 12, plus the note that no file was changed.
    dialogs.expect_message(
        " errore imprevisto numero: 75 nella linea : 12 Modulo 006 - Contatta il fornitore "
        "del software\r file: " +
        copia.string() + " - non \xE8 un file normale\r Nessun file \xE8 stato modificato.");
    const auto r = avvia();
    dialogs.verify();
    // The refusal is only told: start-up still completes and writes the marker.
    EXPECT_EQ(r.fine, StartupEnd::Completed);
    EXPECT_TRUE(marcatore());
    EXPECT_TRUE(test::still_there(GetParam(), copia));
    EXPECT_EQ(test::slurp(fuori), "not the program's\r\n");
    // Nothing was created beside the link's target either.
    EXPECT_EQ(test::entries(altrove.path()), std::vector<std::string>{"partecipanti.tot"});
    EXPECT_FALSE(fs::exists(percorso_giornale(stato.paths))) << "nothing left to undo";
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddStationListCopy, ::testing::ValuesIn(test::all_odd_entries()),
                         [](const auto& info) { return test::name_of(info.param); });

TEST_F(Startup, CallBookWithoutALongLineIsNotPresent) {
    gia_usato();
    test::write_file(dir / "Volpe_book.bin", "short\r\n123456789012\r\n");
    // Preset to 1 to show start-up clears it when no line qualifies.
    stato.book.book_presente = 1;
    avvia();
    EXPECT_EQ(stato.book.num_righe_book, 0);
    EXPECT_EQ(stato.book.book_presente, 0);
    // The file exists though no line counts, so the archive is still not absent.
    EXPECT_EQ(stato.book.archivio_assente, 0);
}

// A plain file where a folder of the tree belongs: start-up names the path that should be a folder, stops,
// and leaves every item that writes disabled, step 1 and the copies of the error lists too (nothing would
// work after it, and the folder's guard refuses them).
TEST_F(Startup, AFileInPlaceOfATreeFolderStopsWithEveryStepDisabled) {
    // The contest folder, a numbered folder at the top, and a folder inside the contest folder.
    for (const char* folder : {"Field_day", "03_Log_Ita_da_inserire", "Field_day/X-Log da ricontrollare"}) {
        TempDir program;
        AppState st{program.path()};
        fs::create_directory(program / "Field_day");
        test::write_file(program / "Volpe-Brughiera.ini", "");
        // The folder made above goes first, so a plain file can take its name.
        fs::remove_all(program / folder);
        test::write_file(program / folder, "a file, not a folder");
        ScriptedDialogs d;
        d.expect_message(" ATTENZIONE, " + (program / folder).string() +
                         "\r deve essere una cartella, ma non lo \xE8 (\xE8 un file).\r"
                         " Sposta o rinomina quel file e avvia di nuovo il programma:\r nessun passo pu\xF2 "
                         "essere eseguito.");
        StartupSequence seq(st, d, clock, excel);
        const RisultatoAvvio r = seq.run();
        d.verify();
        EXPECT_EQ(r.fine, StartupEnd::Stopped) << folder;
        StepMenuStates spenti;
        // The expected menu is a default one with every writing item disabled, compared whole.
        spenti.disabilita_scritture();
        EXPECT_EQ(r.finestra.menu, spenti) << folder;
        // The file in the folder's place is left untouched.
        EXPECT_EQ(test::slurp(program / folder), "a file, not a folder") << folder;
    }
}

TEST_F(Startup, StationListOverItsBoundStopsAtTheStationList) {
    gia_usato();
    // 10001 lines are over the station list's bound.
    test::write_crlf(dir / "Field_day/Ita_partecipanti.ita", std::vector<std::string>(10001, "IQ2XX"));
    dialogs.expect_message(" errore imprevisto numero: 9 nella linea : 12 Modulo 006 - Contatta il fornitore "
                           "del software\r file: " +
                           (dir / "Field_day/Ita_partecipanti.ita").string() + " - troppe righe");
    const auto r = avvia();
    EXPECT_EQ(r.fine, StartupEnd::Stopped);
    EXPECT_EQ(r.passo, 12);
    EXPECT_FALSE(marcatore());
}

TEST_F(Startup, LibraryOverItsBoundShowsTheCountThenStops) {
    gia_usato();
    // 299001 empty lines exceed the library's bound, yet all_qso still shows them, as the count is
    // taken before the stop at step 14.
    test::write_file(dir / "Field_day/Ita_Libreria_totale.tot", std::string(299001, '\n'));
    dialogs.expect_message(" errore imprevisto numero: 9 nella linea : 14 Modulo 006 - Contatta il fornitore "
                           "del software\r file: " +
                           (dir / "Field_day/Ita_Libreria_totale.tot").string() + " - troppe righe");
    const auto r = avvia();
    EXPECT_EQ(r.fine, StartupEnd::Stopped);
    EXPECT_EQ(r.finestra.all_qso, 299001);
}

// The library is counted as the checks read it: its name found whatever its case, its own lines only (not the
// foreign library's, which the checks read after it), and the file named in the bound's message is the one
// found.
TEST_F(Startup, TheLibraryIsCountedWhateverTheCaseOfItsName) {
    gia_usato();
    test::write_crlf(dir / "Field_day/ITA_LIBRERIA_TOTALE.TOT",
                     std::vector<std::string>(7, "IQ2XX       IK2AAA      JN45NM"));
    // One foreign library line, which the count must leave out: 7, not 8.
    test::write_crlf(dir / "Field_day/Est-biblioteca.qso", {"DL1XX       IQ2XX       JO31AA"});
    EXPECT_EQ(avvia().finestra.all_qso, 7);

    // The message must name the file as found, in upper case.
    test::write_file(dir / "Field_day/ITA_LIBRERIA_TOTALE.TOT", std::string(299001, '\n'));
    dialogs.expect_message(" errore imprevisto numero: 9 nella linea : 14 Modulo 006 - Contatta il fornitore "
                           "del software\r file: " +
                           (dir / "Field_day/ITA_LIBRERIA_TOTALE.TOT").string() + " - troppe righe");
    EXPECT_EQ(avvia().fine, StartupEnd::Stopped);
}

TEST_F(Startup, EitherClassificationFileOpensStep5) {
    gia_usato();
    // A classification file for 2A is enough to enable the locator checks.
    test::write_file(dir / "Field_day/2A Stazioni Portatili 144M.cla", "header\r\n");
    EXPECT_EQ(avvia().finestra.menu.controlla_locatori, kEnabled);
}

TEST_F(Startup, RejectWarningsThenButtonAndSteps) {
    gia_usato();
    // A file in the error folder makes start-up warn about it.
    test::write_file(dir / "Field_day/X-log errati/bad.edi", "x");
    test::write_file(dir / "03_Log_Ita_da_inserire/1A-IQ2XX.edi", "x");
    dialogs.expect_message("La cartella 'X-log errati', contiene file. Verifica");
    const auto r = avvia();
    EXPECT_TRUE(r.finestra.menu.caricaedi_visibile);
    EXPECT_EQ(r.finestra.menu.Inserire_log, kEnabled);
    // The insert button shows and insert is enabled for the log in 03, while rename stays
    // disabled.
    EXPECT_EQ(r.finestra.menu.Rinomina_ita, kDisabled);
}

// A spreadsheet writer that reports an old major version: start-up only warns about it.
class OldSpreadsheet : public SpreadsheetEnvironment {
public:
    int num_ver_exc() override {
        // Sets the detected version as well, so versione_excel_rilevata also reports 11.
        versione_excel_rilevata_ = 11;
        return versione_excel_rilevata_;
    }
};

TEST_F(Startup, MessagesComeInTheOrderOfTheSteps) {
    // One folder that makes every step speak: the version (1), the contest days (9), both reject folders (17)
    // and files in both preparation folders (19), which end the program after the stores are loaded.
    gia_usato();
    test::write_crlf(dir / "Field_day/datacontest.dat", {"18A729180729", "BRUGHIERA"});
    test::write_crlf(dir / "Field_day/Ita_partecipanti.ita", {"IQ2XX       JN45OL 1A 144  MI"});
    test::write_file(dir / "Field_day/X-Log da ricontrollare/a.edi", "x");
    test::write_file(dir / "Field_day/X-log errati/b.edi", "x");
    test::write_file(dir / "01_Log_da_RICALCOLARE/a.edi", "x");
    test::write_file(dir / "02_Log_Ita_ricalcolati/a.edi", "x");
    OldSpreadsheet vecchio;
    // Messages are scripted in the order expected; a dialog out of order would not match.
    dialogs.expect_message(avviso_versione_excel(11).value())
        .expect_message(" Data contest non valida ")
        .expect_message(ScriptedDialogs::kAny) // " La cartella ' Log da ricontrolalre ', ..."
        .expect_message("La cartella 'X-log errati', contiene file. Verifica");
    const auto r = StartupSequence(stato, dialogs, clock, vecchio).run();
    EXPECT_TRUE(dialogs.all_consumed());
    ASSERT_EQ(dialogs.texts().size(), 4u);
    // The third text was taken as any, so only its start is checked here.
    EXPECT_EQ(dialogs.texts()[2].rfind(" La cartella ' Log da ricontrolalre '", 0), 0u);
    EXPECT_EQ(r.fine, StartupEnd::EndProgram);
    // Files in both preparation folders end the program at step 19, after the stores load and
    // without the marker.
    EXPECT_EQ(r.passo, 19);
    EXPECT_EQ(r.messaggio.rfind("            Attenzione ci sono dei file nella cartella :\r", 0), 0u);
    EXPECT_EQ(test::slurp(dir / "Field_day/partecipanti.tot"), "IQ2XX       JN45OL 1A 144  MI\r\n")
        << "the station list is loaded before the step menus";
    EXPECT_FALSE(marcatore());
}

TEST(DriveRoot, TheSpreadsheetStepRunsBeforeTheRefusal) {
    AppState stato{fs::path("/")};
    ScriptedDialogs dialogs;
    FixedClock clock{{2024, 5, 1}};
    OldSpreadsheet vecchio;
    // The version warning comes before the root refusal at step 2, so step 1 runs first.
    dialogs.expect_message(avviso_versione_excel(11).value());
    const auto r = StartupSequence(stato, dialogs, clock, vecchio).run();
    EXPECT_TRUE(dialogs.all_consumed());
    EXPECT_EQ(r.fine, StartupEnd::EndProgram);
    EXPECT_EQ(r.passo, 2);
}

TEST_F(Startup, FilesInBothPreparationFoldersEndTheProgramWithoutMarker) {
    gia_usato();
    test::write_file(dir / "01_Log_da_RICALCOLARE/a.edi", "x");
    test::write_file(dir / "02_Log_Ita_ricalcolati/a.edi", "x");
    const auto r = avvia();
    EXPECT_EQ(r.fine, StartupEnd::EndProgram);
    EXPECT_EQ(r.passo, 19);
    // The ending message starts with the notice about files in the folder.
    EXPECT_EQ(r.messaggio.rfind("            Attenzione ci sono dei file nella cartella :\r", 0), 0u);
    EXPECT_FALSE(marcatore());
}

} // namespace
} // namespace volpe

namespace volpe {
namespace {

// A folder of the tree (or the work folder) replaced by a link to a folder elsewhere: start-up names it,
// offers no step and writes nothing, neither through the link nor beside it (no lock file either).
TEST_F(Startup, AFolderOfTheTreeThatIsALinkIsNamedAndNothingIsWritten) {
    // Five tree folders and the work folder, each replaced in turn.
    const char* const cartelle[] = {"Field_day",
                                    "Field_day/1A",
                                    "Field_day/Y_Lista errori",
                                    "Field_day/Y_Lista errori/2A",
                                    "03_Log_Ita_da_inserire",
                                    "Field_day/.volpe_work"};
    for (const char* cartella : cartelle) {
        SCOPED_TRACE(cartella);
        TempDir programma;
        TempDir fuori;
        test::write_file(programma / "Volpe-Brughiera.ini", "");
        // The whole tree is made, and then one folder becomes a link to an empty folder elsewhere.
        for (const char* c : cartelle)
            fs::create_directories(programma / c);
        fs::remove_all(programma / cartella);
        fs::create_directory_symlink(fuori.path(), programma / cartella);
        // The snapshot records the link as one entry without reading through it.
        const auto prima = ogni_voce(programma.path());
        AppState s{programma.path()};
        ScriptedDialogs d;
        d.expect_message(msg_albero::cartella_collegata(programma / cartella));
        const auto r = StartupSequence(s, d, clock, excel).run();
        d.verify();
        EXPECT_EQ(r.fine, StartupEnd::Stopped);
        EXPECT_EQ(r.finestra.menu.Inserire_log, kDisabled);
        EXPECT_EQ(r.finestra.menu.restore_1KM, kDisabled);
        // Nothing was written where the link points.
        EXPECT_TRUE(fs::is_empty(fuori.path())) << "nothing written where the link points";
        EXPECT_EQ(ogni_voce(programma.path()), prima);
        // Not even the lock was taken.
        EXPECT_FALSE(ProgramLock::held(s.paths));
    }
}

// A work folder that cannot be made (a plain file at its name): the lock cannot be taken, so the program
// ends naming the file and the cause instead of running unreserved beside another program.
TEST_F(Startup, ALockThatCannotBeMadeEndsTheProgramNamingTheFile) {
    gia_usato();
    test::write_file(dir / "Volpe-Brughiera.ini", "");
    test::write_file(dir / "Field_day/.volpe_work", "a file");
    const auto prima = ogni_voce(dir.path());
    // Run twice to show the refusal repeats and the folder stays exactly as it was.
    for (int volta = 1; volta <= 2; ++volta) {
        SCOPED_TRACE(volta);
        AppState s{dir.path()};
        const auto r = StartupSequence(s, dialogs, clock, excel).run();
        EXPECT_EQ(r.fine, StartupEnd::EndProgram);
        EXPECT_EQ(r.messaggio,
                  msg_blocco::non_riservabile((dir / "Field_day/.volpe_work").string() +
                                              " - una parte del percorso non \xE8 una cartella"));
        EXPECT_TRUE(dialogs.shown().empty()) << "the window layer shows the ending message";
        EXPECT_EQ(ogni_voce(dir.path()), prima);
    }
}

// The temporary files of rewrites, and those of the workbook writer in the work folder, left by a stopped
// program go at the next start (the writer's once stayed for good); a file that only looks like one, a link
// or a folder at such a name, and anything outside the program's folders stay.
TEST_F(Startup, LeftoverTemporaryFilesAreRemovedAndNothingElse) {
    gia_usato();
    test::write_file(dir / "Volpe-Brughiera.ini", "");
    TempDir fuori;
    test::write_file(fuori / "bersaglio", "outside");
    // Names removed: a leading dot and the rewrite suffix with no number, 2 or 1000, or the
    // writer's tmp. followed by ten letters or digits inside the work folder.
    const char* const rimossi[] = {
        ".BRUGHIERA  2024.xlsx.volpe-tmp",
        "Field_day/.1A Stazioni Fisse 144M.cla.volpe-tmp",
        "Field_day/1A/.1Asomma_qso.slx.volpe-tmp",
        "Field_day/1A/.1Asomma_qso.slx.volpe-tmp2",
        "Field_day/Y_Lista errori/2A/.IQ2XX Lista errori.err.volpe-tmp1000",
        "02_Log_Ita_ricalcolati/.a.edi.volpe-tmp",
        "Field_day/.volpe_work/.inserimento_in_corso.jnl.volpe-tmp",
        // the workbook writer's temporary files, left by a kill between their making and their removal
        "Field_day/.volpe_work/tmp.wkKeP7SKEb",
        "Field_day/.volpe_work/tmp.0123456789",
    };
    // Names kept: no dot, a suffix number of 1 or with a leading zero, a letter after the suffix,
    // a subfolder outside the tree, or writer names of the wrong length or with an underscore.
    const char* const restano[] = {
        "Field_day/1A/1Asomma_qso.slx.volpe-tmp",   // no leading dot
        "Field_day/1A/.1Asomma_qso.slx.volpe-tmp1", // a number the program never gives
        "Field_day/1A/.1Asomma_qso.slx.volpe-tmp02",
        "Field_day/1A/.1Asomma_qso.slx.volpe-tmpx",
        "Field_day/1A/.volpe-tmp",
        "Field_day/1A/sub/.a.volpe-tmp", // not a folder of the tree
        "01_Log_da_RICALCOLARE/a.edi",
        "Field_day/.volpe_work/tmp.wkKeP7SKE", // not the writer's names
        "Field_day/.volpe_work/tmp.wkKeP7SKEbb",
        "Field_day/.volpe_work/tmp.wkKeP7SK_b",
        "Field_day/tmp.wkKeP7SKEb", // outside the work folder
        "tmp.wkKeP7SKEb",
    };
    for (const char* f : rimossi)
        test::write_file(dir / f, "half");
    for (const char* f : restano)
        test::write_file(dir / f, "keep");
    fs::create_directories(dir / "Field_day/2A");
    // A link and a folder carrying a temporary name must stay, and the link's target must not
    // change.
    fs::create_symlink(fuori / "bersaglio", dir / "Field_day/2A/.link.volpe-tmp");
    fs::create_directories(dir / "Field_day/2A/.cartella.volpe-tmp");
    const auto r = avvia();
    EXPECT_EQ(r.fine, StartupEnd::Completed);
    for (const char* f : rimossi)
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / f))) << f;
    for (const char* f : restano)
        EXPECT_EQ(test::slurp(dir / f), "keep") << f;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "Field_day/2A/.link.volpe-tmp")));
    EXPECT_TRUE(fs::is_directory(dir / "Field_day/2A/.cartella.volpe-tmp"));
    EXPECT_EQ(test::slurp(fuori / "bersaglio"), "outside");
}

// Under another program's lock nothing is removed: its temporary files may be in use.
TEST(LeftoverTemporaries, NothingIsRemovedWithoutTheLock) {
    TempDir programma;
    const ContestPaths paths(programma.path());
    test::write_file(programma / "Field_day/1A/.1Asomma_qso.slx.volpe-tmp", "in use");
    // This process took no lock, so the call removes nothing and returns an empty result.
    EXPECT_TRUE(rimuovi_temporanei_rimasti(paths).empty());
    EXPECT_TRUE(fs::exists(programma / "Field_day/1A/.1Asomma_qso.slx.volpe-tmp"));
}

// A station list that is not one (random bytes, a line cut short) is told at start-up, naming the file and
// its first wrong line; a list as filing writes it is not.
TEST_F(Startup, AStationListThatIsNotOneIsNamed) {
    // riga is the first wrong line, counted from 1; 0 means no message is expected.
    struct Caso {
        const char* nome;
        std::string contenuto;
        std::size_t riga; // 0: no message
    };
    std::string casuale;
    // A fixed seed and a linear congruential step give the same 20000 bytes on every run; each
    // byte is taken from bits 16 to 23 of the state.
    unsigned x = 12345;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        casuale += static_cast<char>((x >> 16) & 0xFF);
    }
    const std::string buona = "IQ2XX       JN45AB 1A 144  MI\r\n";
    // A blank province is accepted, as filing writes it.
    const std::string seconda = "I4ABC/P     JN54CD 2A 144  \r\n";
    for (const Caso& c : {Caso{"written by filing", buona + seconda, 0}, Caso{"random bytes", casuale, 1},
                          Caso{"cut last line", buona + seconda + "I5XYZ       JN5", 3},
                          Caso{"blank call", buona + "            JN45AB 1A 144  MI\r\n", 2}}) {
        SCOPED_TRACE(c.nome);
        TempDir programma;
        fs::create_directory(programma / "Field_day");
        test::write_file(programma / "Volpe-Brughiera.ini", "");
        test::write_file(programma / "Field_day/Ita_partecipanti.ita", c.contenuto);
        AppState s{programma.path()};
        ScriptedDialogs d;
        if (c.riga != 0)
            d.expect_message(
                msg_partecipanti::non_valido(programma / "Field_day/Ita_partecipanti.ita", c.riga));
        const auto r = StartupSequence(s, d, clock, excel).run();
        d.verify();
        // A wrong station list is only told: start-up still completes.
        EXPECT_EQ(r.fine, StartupEnd::Completed);
    }
}

} // namespace
} // namespace volpe
