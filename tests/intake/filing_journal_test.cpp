// The journal of a filing: it reads back byte for byte whatever the paths and the saved error list hold, a
// journal cut anywhere or altered is never taken for a whole one, and recovery puts the stores, the error
// list and the log back from every state a killed filing can leave.

#include "intake/filing_journal.h"

#include "common/errors.h"
#include "common/file_descriptor.h"
#include "common/line_file.h"
#include "contest/program_lock.h"

#include "support/crash_child.h"
#include "support/edi_builder.h"
#include "support/full_disk.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::slurp;

// Builds a 256-byte string holding every byte value from 0 to 255 once, in order, so the sample
// error list carries NUL, tab, CR, LF, '%' and bytes above 127 that the journal's encoding must
// pass through unchanged.
std::string tutti_i_byte() {
    std::string s;
    for (int b = 0; b < 256; ++b)
        s += static_cast<char>(b);
    return s;
}

// The sample paths hold a byte above 127, a tab, a newline and a literal "%41" that must come back
// as written rather than be read as an escape. Stores and whole files mix existing and absent
// entries, and the size 123456789012 does not fit in 32 bits.
GiornaleArchiviazione esempio() {
    GiornaleArchiviazione g;
    g.log_origine = "/p/03_Log_Ita_da_inserire/1A-I\xE8\t%41 x\n.edi";
    g.log_destinazione = "/p/Field_day/1A/1A-I\xE8\t%41 x\n.edi";
    g.archivi = {{"/p/Field_day/1A/1Asomma_qso.slx", true, 123456789012ULL},
                 {"/p/Field_day/1A/new\r.qso", false, 0}};
    g.interi = {{"/p/Field_day/1A/IQ2XX Lista errori.err", true, "riga 1\r\nriga % 2\r\n" + tutti_i_byte()},
                {"/p/Field_day/1A/IQ3YY Lista errori.err", false, ""}};
    return g;
}

// Compares field by field so a failure names the differing field. The ASSERTs on the list sizes
// return from this helper before indexing past the shorter list; they do not stop the calling
// test.
void expect_uguali(const GiornaleArchiviazione& a, const GiornaleArchiviazione& b) {
    EXPECT_EQ(a.log_origine, b.log_origine);
    EXPECT_EQ(a.log_destinazione, b.log_destinazione);
    ASSERT_EQ(a.archivi.size(), b.archivi.size());
    for (std::size_t i = 0; i < a.archivi.size(); ++i) {
        EXPECT_EQ(a.archivi[i].file, b.archivi[i].file);
        EXPECT_EQ(a.archivi[i].esisteva, b.archivi[i].esisteva);
        EXPECT_EQ(a.archivi[i].dimensione, b.archivi[i].dimensione);
    }
    ASSERT_EQ(a.interi.size(), b.interi.size());
    for (std::size_t i = 0; i < a.interi.size(); ++i) {
        EXPECT_EQ(a.interi[i].file, b.interi[i].file);
        EXPECT_EQ(a.interi[i].esisteva, b.interi[i].esisteva);
        EXPECT_EQ(a.interi[i].contenuto, b.interi[i].contenuto);
    }
}

// A round trip through codifica_giornale and decodifica_giornale must give back every field of the
// sample exactly.
TEST(FilingJournal, ReadsBackWhatWasWrittenWhateverTheBytes) {
    const auto g = esempio();
    const auto letto = decodifica_giornale(codifica_giornale(g));
    ASSERT_TRUE(letto);
    expect_uguali(*letto, g);
}

// Every strict prefix, from the empty one up to the journal minus its last byte, must be refused.
// A journal of N bytes therefore gets N tries, so a cut that happens to fall on a line end is
// covered too.
TEST(FilingJournal, AJournalCutAnywhereIsNeverTakenForAWholeOne) {
    const std::string bytes = codifica_giornale(esempio());
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(decodifica_giornale(std::string_view(bytes).substr(0, n))) << "cut at " << n;
}

// The minimal journal has one existing store of size 10, so the texts "\t1\t10" and "\t10\n" that
// the cases edit occur in it.
TEST(FilingJournal, AnAlteredJournalIsRefused) {
    GiornaleArchiviazione g;
    g.log_origine = "/p/a.edi";
    g.log_destinazione = "/p/b.edi";
    g.archivi = {{"/p/s", true, 10}};
    const std::string buono = codifica_giornale(g);
    ASSERT_TRUE(decodifica_giornale(buono));
    auto sostituito = [&](std::string_view da, std::string_view a) {
        std::string s = buono;
        // Only the first occurrence is replaced. For "CRLF line ends" that is the newline after
        // the header, which is enough to spoil the journal.
        s.replace(s.find(da), da.size(), a);
        return s;
    };
    // One edit per case: header, flag, size, percent escape, record name, field count, number of
    // log lines, end line and line endings. Each edit alone must make the whole journal
    // unreadable.
    const std::pair<const char*, std::string> casi[] = {
        {"another header", sostituito("volpe giornale 1", "volpe giornale 2")},
        {"flag other than 0 or 1", sostituito("\t1\t10", "\t2\t10")},
        {"size with a letter", sostituito("\t10\n", "\t1O\n")},
        {"empty size", sostituito("\t10\n", "\t\n")},
        {"escape without two hex digits", sostituito("/p/s", "/p/%G1")},
        {"escape cut at the end of a field", sostituito("/p/s", "/p/%4")},
        {"unknown record", sostituito("archivio\t", "archivi\t")},
        {"a field too many", sostituito("\t10\n", "\t10\tx\n")},
        {"no log line", sostituito("log\t/p/a.edi\t/p/b.edi\n", "")},
        {"two log lines", sostituito("log\t", "log\t/p/c\t/p/d\nlog\t")},
        {"no end line", sostituito("fine\n", "")},
        {"CRLF line ends", sostituito("\n", "\r\n")},
    };
    for (const auto& [nome, bytes] : casi)
        EXPECT_FALSE(decodifica_giornale(bytes)) << nome;
}

// A contest tree with a filing of log 1A-IQ2XX.edi half done: the stores, the error list and the log as the
// journal describes them before the filing.
class Recovery : public ::testing::Test {
protected:
    // The store starts as "IK2AAA line\r\n", 13 bytes, which is the size the journal records for
    // it. The snapshot prima is taken before the journal is written, and tree() leaves the journal
    // out, so it is the state recovery must restore.
    void SetUp() override {
        test::make_contest_tree(dir.path());
        log = paths.da_inserire() / "1A-IQ2XX.edi";
        destinazione = paths.categoria("1A") / "1A-IQ2XX.edi";
        store = paths.categoria("1A") / "1Asomma_qso.slx";
        creato = paths.categoria("1A") / "1AIta_qsodoppi.qso";
        lista = paths.categoria("1A") / "IQ2XX Lista errori.err";
        test::write_file(log, "the log\r\n");
        test::write_file(store, "IK2AAA line\r\n");
        test::write_file(lista, "old list\r\n");
        prima = tree();
        GiornaleArchiviazione g;
        g.log_origine = log;
        g.log_destinazione = destinazione;
        g.archivi = {{store, true, 13}, {creato, false, 0}};
        g.interi = {{lista, true, "old list\r\n"}};
        scrivi_giornale(paths, g);
    }

    // The filing's writes as a kill leaves them: torn appends, a created store, a new error list with its
    // temporary file beside it.
    void scritture_a_meta() {
        // The store is longer than its recorded 13 bytes and ends in a torn line. The store the
        // journal lists as absent now exists, the error list holds new content, and its temporary
        // holds a cut copy; recovery must undo all four.
        test::write_file(store, "IK2AAA line\r\nIQ2XX line\r\nIQ2XX li");
        test::write_file(creato, "IQ2XX dup\r\n");
        test::write_file(lista, "new list\r\n");
        test::write_file(temporary_name(lista), "new li");
    }

    // Drops the journal's own entry, so a tree compares equal to prima whether or not the journal
    // is still there.
    std::map<std::string, std::string> tree() const {
        auto t = test::tree_snapshot(dir.path());
        t.erase(fs::relative(percorso_giornale(paths), dir.path()).string());
        return t;
    }

    // dir must be declared before paths, because members are initialised in declaration order and
    // paths is built from dir.path().
    test::TempDir dir;
    ContestPaths paths{dir.path()};
    fs::path log, destinazione, store, creato, lista;
    std::map<std::string, std::string> prima;
};

// Where the killed move left the log.
enum class Mossa { NonIniziata, SecondoNome, CopiaParziale, Spostato };

// Gives each parameter a readable test name. The return after the switch only covers values
// outside the enum.
std::string nome_mossa(Mossa m) {
    switch (m) {
    case Mossa::NonIniziata:
        return "NotStarted";
    case Mossa::SecondoNome:
        return "SecondNameLeft";
    case Mossa::CopiaParziale:
        return "PartialCopy";
    case Mossa::Spostato:
        return "Moved";
    }
    return {};
}

class RecoveryOfTheMove : public Recovery, public ::testing::WithParamInterface<Mossa> {};

// The four cases leave the log at its source only, under both names through a hard link, as a
// 5-byte partial copy at the destination beside the source, or only at the destination. Each must
// end with the tree equal to prima and the journal removed.
TEST_P(RecoveryOfTheMove, PutsBackTheStoresTheErrorListAndTheLog) {
    scritture_a_meta();
    switch (GetParam()) {
    case Mossa::NonIniziata:
        break;
    case Mossa::SecondoNome:
        // link() returns 0 on success, so the log then has two names for the same file.
        ASSERT_EQ(::link(log.c_str(), destinazione.c_str()), 0);
        break;
    case Mossa::CopiaParziale:
        test::write_file(destinazione, "the l");
        break;
    case Mossa::Spostato:
        fs::rename(log, destinazione);
        break;
    }
    test::ScriptedDialogs dialogs;
    dialogs.expect_message(msg_giornale::ripristinato(log));
    EXPECT_TRUE(ripristina_e_avvisa(paths, dialogs));
    EXPECT_EQ(tree(), prima);
    EXPECT_FALSE(fs::exists(percorso_giornale(paths)));
    // Done again, it finds nothing to do.
    EXPECT_EQ(ripristina_archiviazione(paths).esito, Ripristino::Esito::Nessuno);
}

INSTANTIATE_TEST_SUITE_P(Move, RecoveryOfTheMove,
                         ::testing::Values(Mossa::NonIniziata, Mossa::SecondoNome, Mossa::CopiaParziale,
                                           Mossa::Spostato),
                         [](const auto& info) { return nome_mossa(info.param); });

// A journal cut during its writing never reached its place: the filing had written nothing else, and its
// temporary is not read.
TEST_F(Recovery, AJournalNotYetInPlaceMeansNothingWasWritten) {
    // Only a cut journal under the temporary name exists, so recovery must not read it. No message
    // is shown, and the tree stays as SetUp left it, since scritture_a_meta is not called here.
    fs::remove(percorso_giornale(paths));
    test::write_file(temporary_name(percorso_giornale(paths)), "volpe giornale 1\nlog\t");
    test::ScriptedDialogs dialogs;
    EXPECT_TRUE(ripristina_e_avvisa(paths, dialogs));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(tree(), prima);
    EXPECT_FALSE(fs::exists(percorso_giornale(paths)));
}

// The journal of a filing is set aside under its temporary's name once the filing is done, and the next
// journal is written over that same file.
TEST_F(Recovery, TheNextJournalIsWrittenOverTheOneSetAside) {
    // rimuovi_giornale sets the journal aside under this temporary name, so stat on it must
    // succeed afterwards.
    const fs::path tmp = temporary_name(percorso_giornale(paths));
    ASSERT_TRUE(rimuovi_giornale(paths));
    EXPECT_FALSE(fs::exists(percorso_giornale(paths)));
    struct stat prima_st {};
    ASSERT_EQ(::stat(tmp.c_str(), &prima_st), 0);
    GiornaleArchiviazione g;
    g.log_origine = log;
    scrivi_giornale(paths, g);
    struct stat dopo_st {};
    ASSERT_EQ(::stat(percorso_giornale(paths).c_str(), &dopo_st), 0);
    // The same inode shows the next journal was written into the set-aside file and then moved
    // into place, not made as a new file.
    EXPECT_EQ(dopo_st.st_ino, prima_st.st_ino);
    const auto letto = decodifica_giornale(slurp(percorso_giornale(paths)));
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->log_origine, log);
    // The new journal has no stores while the old one had two, so an empty list shows the old
    // bytes were truncated rather than partly kept.
    EXPECT_TRUE(letto->archivi.empty()) << "nothing left of the longer journal before it";
}

// How the writing of the next journal fails.
enum class Guasto { DiscoPieno, AccessoNegato, CollegamentoAlTemporaneo };

class JournalThatCannotBeWritten : public Recovery, public ::testing::WithParamInterface<Guasto> {};

// A journal the operating system does not take whole never reaches its place (a filing must not go on over
// half a journal, nor a recovery read one), the error names the file and the cause, and a link planted at the
// temporary name is not written through.
TEST_P(JournalThatCannotBeWritten, NeverTakesItsPlaceAndNamesTheCause) {
    // The journal is set aside first so the temporary exists. The link case then replaces it with
    // a symbolic link to a file outside the work folder.
    ASSERT_TRUE(rimuovi_giornale(paths));
    const fs::path tmp = temporary_name(percorso_giornale(paths));
    const fs::path fuori = dir.path() / "fuori.txt";
    test::write_file(fuori, "outside the work folder\r\n");
    GiornaleArchiviazione g;
    g.log_origine = log;
    g.archivi = {{store, true, 13}, {creato, false, 0}};
    g.interi = {{lista, true, std::string(4096, 'x')}};

    // FullDisk is held in an optional so only the two disk cases install it, and reset() ends the
    // fault before the checks and the recovery below.
    std::optional<test::FullDisk> disco;
    CausaErrore attesa = CausaErrore::Nessuna;
    switch (GetParam()) {
    case Guasto::DiscoPieno:
        disco.emplace(100);
        attesa = CausaErrore::DiscoPieno;
        break;
    case Guasto::AccessoNegato:
        disco.emplace(0, EACCES);
        attesa = CausaErrore::AccessoNegato;
        break;
    case Guasto::CollegamentoAlTemporaneo:
        fs::remove(tmp);
        fs::create_symlink(fuori, tmp);
        attesa = CausaErrore::NonFileNormale;
        break;
    }
    // Reaching ADD_FAILURE means no exception was thrown. The error must name the temporary, the
    // file actually being written, not the journal's final path.
    try {
        scrivi_giornale(paths, g);
        ADD_FAILURE() << "the journal was written";
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.number(), errnum::kPathFileAccess);
        EXPECT_EQ(e.file(), tmp.string());
        EXPECT_EQ(e.causa(), attesa);
    }
    disco.reset();
    // symlink_status tests the journal path itself without following a link, so a link left there
    // would also count as present.
    EXPECT_FALSE(fs::exists(fs::symlink_status(percorso_giornale(paths))));
    // The outside file keeps its bytes, so nothing was written through the planted link.
    EXPECT_EQ(slurp(fuori), "outside the work folder\r\n");
    test::ScriptedDialogs dialogs;
    // With no journal in place, recovery has nothing to undo and shows nothing.
    EXPECT_TRUE(ripristina_e_avvisa(paths, dialogs));
    EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Guasti, JournalThatCannotBeWritten,
                         ::testing::Values(Guasto::DiscoPieno, Guasto::AccessoNegato,
                                           Guasto::CollegamentoAlTemporaneo),
                         [](const auto& info) {
                             // Every branch returns std::string so the lambda has a single return
                             // type.
                             switch (info.param) {
                             case Guasto::DiscoPieno:
                                 return std::string("FullDisk");
                             case Guasto::AccessoNegato:
                                 return std::string("AccessDenied");
                             case Guasto::CollegamentoAlTemporaneo:
                                 return std::string("LinkAtTheTemporaryName");
                             }
                             return std::string();
                         });

// A system that writes a few bytes at a time and is interrupted between them still gets the whole journal.
TEST_F(Recovery, AJournalWrittenInShortInterruptedWritesIsWhole) {
    // The replacement write call fails every second call with EINTR and otherwise writes at most 7
    // bytes. A journal of over 10000 bytes then needs about 1429 short writes and as many
    // interrupted calls, which is why more than 1000 calls are expected.
    ASSERT_TRUE(rimuovi_giornale(paths));
    GiornaleArchiviazione g;
    g.log_origine = log;
    g.log_destinazione = destinazione;
    g.interi = {{lista, true, std::string(10000, 'y')}};
    // It is static so the lambda, which captures nothing, can count calls. It is reset because a
    // static keeps its value between runs.
    static int chiamate = 0;
    chiamate = 0;
    struct Sistema {
        FileDescriptor::WriteCall precedente;
        // Puts back the write call that set_write_call returned, even when an ASSERT leaves the
        // test early.
        ~Sistema() { FileDescriptor::set_write_call(precedente); }
    } sistema{FileDescriptor::set_write_call([](int fd, const void* data, std::size_t count) {
        if (++chiamate % 2 == 0) {
            errno = EINTR;
            return ssize_t{-1};
        }
        return ::write(fd, data, std::min<std::size_t>(count, 7));
    })};
    scrivi_giornale(paths, g);
    EXPECT_GT(chiamate, 1000);
    const auto letto = decodifica_giornale(slurp(percorso_giornale(paths)));
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->interi.at(0).contenuto, std::string(10000, 'y'));
}

// A cut journal in place is renamed with the suffix ".illeggibile", and the operator is told both
// names. The half-done writes are left exactly as they were, and recovery still returns true.
TEST_F(Recovery, AJournalThatCannotBeReadIsReportedAndSetAside) {
    test::write_file(percorso_giornale(paths), "volpe giornale 1\nlog\t");
    scritture_a_meta();
    const auto dopo = tree();
    const fs::path a_parte = percorso_giornale(paths).string() + ".illeggibile";
    test::ScriptedDialogs dialogs;
    dialogs.expect_message(msg_giornale::illeggibile(percorso_giornale(paths), a_parte));
    EXPECT_TRUE(ripristina_e_avvisa(paths, dialogs));
    EXPECT_EQ(slurp(a_parte), "volpe giornale 1\nlog\t");
    EXPECT_FALSE(fs::exists(percorso_giornale(paths)));
    auto senza = tree();
    senza.erase(fs::relative(a_parte, dir.path()).string());
    EXPECT_EQ(senza, dopo) << "nothing is undone from a journal that cannot be read";
}

// The journal records this store as existing with 13 bytes, so once it is deleted it cannot be
// restored. Recovery returns false and keeps the journal, but still removes the created store and
// restores the error list.
TEST_F(Recovery, FilesThatCannotBePutBackAreNamedAndTheJournalStays) {
    scritture_a_meta();
    fs::remove(store); // it existed before the filing: its lines cannot come back
    test::ScriptedDialogs dialogs;
    dialogs.expect_message(msg_giornale::non_ripristinato(log, {store}));
    EXPECT_FALSE(ripristina_e_avvisa(paths, dialogs));
    EXPECT_TRUE(fs::exists(percorso_giornale(paths)));
    EXPECT_FALSE(fs::exists(creato)) << "what could be undone was undone";
    EXPECT_EQ(slurp(lista), "old list\r\n");
}

// The messages name the log by its file name only and list the files that could not be restored by
// full path. In this message text, '\r' separates the lines.
TEST(RecoveryMessages, NameTheLog) {
    EXPECT_EQ(
        msg_giornale::ripristinato("/p/03_Log_Ita_da_inserire/1A-IQ2XX.edi"),
        " L'inserimento del log 1A-IQ2XX.edi era stato interrotto: gli archivi sono stati riportati a "
        "prima dell'inserimento\r e il log \xE8 di nuovo nella cartella 03_Log_Ita_da_inserire. Inserisci "
        "di nuovo il log.");
    EXPECT_EQ(
        msg_giornale::non_ripristinato("/p/03/1A-IQ2XX.edi", {"/p/a", "/p/b"}),
        " L'inserimento del log 1A-IQ2XX.edi era stato interrotto e non \xE8 stato possibile riportare "
        "allo stato precedente questi file:\r /p/a\r /p/b\r Nessun log sar\xE0 inserito finch\xE9 questi "
        "file non saranno ripristinati.");
}

} // namespace
} // namespace volpe
