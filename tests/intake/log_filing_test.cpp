// Filing an accepted log: every store byte for byte against the golden files, the classification file with
// its header written once, the record filters of the QSO pools, the refusals that write nothing, and the
// all-or-nothing guarantee when a store cannot be written.

#include "intake/log_filing.h"

#include "common/line_file.h"
#include "common/text.h"
#include "contest/program_lock.h"
#include "contest/ripristino_transazioni.h"
#include "contest/store_formats.h"
#include "contest/transazione.h"
#include "intake/error_list_start.h"
#include "support/crash_child.h"

#include "support/edi_builder.h"
#include "support/full_disk.h"
#include "support/odd_entries.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <ostream>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::ScriptedDialogs;
using test::slurp;
using test::TempDir;

const fs::path kGolden = fs::path(VOLPE_TEST_DATA_DIR) / "intake" / "filing";

const std::vector<std::string> kRecords = {
    "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;;",
    "200727;0815;IW1BBB;1;59;002;59;012;TO;JN35TC;150;;;;",
    "200728;0930;I4CCC;1;59;003;59;007;BO;JN54MM;200;;;;",  // off the contest days
    "200726;1000;I5DDD;1;59;004;59;003;FI;JN53KS;250;;;;D", // declared duplicate
    "200726;1100;ERROR;1;59;005;59;004;PD;JN55VJ;0;;;;",    // ERROR record
    "200727;1200;OE3XYZ;1;59;006;59;010;;JN88DE;480;;;;",   // foreign partner
    "200727;1300;IZ1EEE;1;59;007;59;011;GE;JN44XX;;;;;",    // empty points
    "200727;1400;IK4FFF;1;59;008;59;002;BO;;0;;;;D",        // no locator
};

TabellaQso tabella_esempio() {
    const std::vector<std::array<const char*, 4>> righe = {
        {"IK2AAA", "JN45AB", "12", "MI"}, {"IW1BBB", "JN35TC", "150", "TO"},
        {"I4CCC", "JN54MM", "200", "BO"}, {"I5DDD", "JN53KS", "250", "FI"},
        {"ERROR", "JN55VJ", "0", "  "},   {"OE3XYZ", "JN88DE", "480", "  "},
        {"IZ1EEE", "JN44XX", "", "GE"},   {"IK4FFF", "", "0", "BO"}};
    TabellaQso t;
    int i = 0;
    for (const auto& r : righe) {
        auto& row = t.riga_mut(++i);
        row.qso_call_tab = r[0];
        row.qso_locatore_tab = r[1];
        row.qso_punti_testo_tab = r[2];
        row.qso_scambio_tab = r[3];
    }
    return t;
}

class LogFiling : public ::testing::Test {
protected:
    void SetUp() override { test::make_contest_tree(dir.path(), "200726", "200727"); }

    // The accepted log of station `call`, written into the intake folder.
    DatiArchiviazione dati(const std::string& call = "IQ2XX", const std::string& categoria = "1A") {
        DatiArchiviazione d;
        std::string nome = call;
        std::replace(nome.begin(), nome.end(), '/', '_');
        d.nome_file_log = categoria + "-" + nome + ".edi";
        d.percorso_log =
            test::EdiBuilder().call(call).categoria(categoria).write(paths.da_inserire(), d.nome_file_log);
        d.categoria = categoria;
        d.banda = "144M";
        d.provincia_log = "MI";
        d.data_inizio_file = "200726";
        d.data_fine_file = "200727";
        d.riga.call_log = fit(call, 12);
        d.riga.campo_locatore = "JN45OL";
        d.riga.campo_provincia = "MI   ";
        d.riga.campo_antenna = fit("9 el. Yagi", 20);
        d.riga.campo_potenza = " 100 ";
        d.riga.campo_qso = "8    ";
        d.riga.campo_asl = "150     ";
        d.riga.campo_calldx = "IK2AAA    ";
        d.riga.campo_qrbdx = "12   ";
        d.riga.campo_qrb = " 1092     ";
        d.record_qso = kRecords;
        d.tabella = tabella_esempio();
        d.num_righe_qso = static_cast<int>(kRecords.size());
        d.lista_errori =
            intestazione_lista_errori("BRUGHIERA", "2020", d.riga.call_log, "JN45OL", " 1092  ", categoria);
        return d;
    }

    RisultatoArchiviazione archivia(const DatiArchiviazione& d) {
        AmbienteArchiviazione env{paths, dialogs, colours, flags};
        return archivia_log(d, env);
    }

    // Every file of the program folder with its bytes, but the lock and the journal of the last filing set
    // aside in the work folder (every filing that gets as far as its journal writes its own there).
    std::map<std::string, std::string> snapshot() const { return test::tree_snapshot(dir.path()); }

    TempDir dir;
    ContestPaths paths{dir.path()};
    ScriptedDialogs dialogs;
    CategoryColours colours;
    ReloadFlags flags;
};

TEST_F(LogFiling, WritesEveryStoreByteForByte) {
    const auto d = dati();
    const std::string log_bytes = slurp(d.percorso_log);
    const auto r = archivia(d);
    ASSERT_EQ(r.esito, EsitoArchiviazione::Archiviato);

    const StorePaths sp = store_paths(paths, "1A");
    const std::pair<fs::path, const char*> attesi[] = {
        {sp.slx, "store1_somma_qso.slx"},
        {sp.somma_qso, "store2_Ita_somma_qso.qso"},
        {sp.somma_qso_tutti, "store3_Ita_somma_qso.qso"},
        {sp.qso_doppi, "store4_Ita_qsodoppi.qso"},
        {sp.lib_banda, "store5_Ita_Lib_banda.qso"},
        {sp.libreria_totale, "store6_libreria_totale.tot"},
        {sp.libreria_ita_est, "store6_libreria_totale.tot"},
        {sp.partecipanti_ita, "store7_partecipanti.ita"},
        {sp.partecipanti_tot, "store7_partecipanti.ita"},
        {*percorso_classifica(paths, "1A"), "classifica_1A.cla"},
        {paths.categoria("1A") / "IQ2XX Lista errori.err", "lista_errori.err"},
    };
    for (const auto& [file, golden] : attesi)
        EXPECT_EQ(slurp(file), slurp(kGolden / golden)) << file << " against " << golden;

    const auto cla = read_lines(*percorso_classifica(paths, "1A"));
    ASSERT_EQ(cla.size(), 2u);
    EXPECT_EQ(cla[0].size(), 123u);
    EXPECT_EQ(cla[1].size(), 122u);

    // The log lies in its category folder, unchanged, and no longer in the intake folder.
    EXPECT_EQ(r.destinazione, paths.categoria("1A") / "1A-IQ2XX.edi");
    EXPECT_EQ(slurp(r.destinazione), log_bytes);
    EXPECT_FALSE(fs::exists(d.percorso_log));
    EXPECT_EQ(r.righe_caricate, 7);
    EXPECT_EQ(flags.log_inserito, 1);
    EXPECT_EQ(colours.colour("1A"), kRossoCategoriaDaEsaminare);
    EXPECT_TRUE(colours.la_info_visible());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(LogFiling, SecondLogOfTheCategoryAppendsOneRowUnderTheOneHeader) {
    ASSERT_EQ(archivia(dati("IQ2XX")).esito, EsitoArchiviazione::Archiviato);
    const auto lib_primo = slurp(store_paths(paths, "1A").lib_banda);
    ASSERT_EQ(archivia(dati("IQ3YY")).esito, EsitoArchiviazione::Archiviato);

    const auto cla = read_lines(*percorso_classifica(paths, "1A"));
    ASSERT_EQ(cla.size(), 3u);
    EXPECT_EQ(cla[0], intestazione_cla);
    EXPECT_EQ(cla[1].substr(0, 12), "IQ2XX       ");
    EXPECT_EQ(cla[2].substr(0, 12), "IQ3YY       ");
    EXPECT_NE(cla[2].find(intestazione_cla), 0u);

    // Two blocks in filing order, nothing sorted.
    const auto lib = read_lines(store_paths(paths, "1A").lib_banda);
    ASSERT_EQ(lib.size(), 14u);
    EXPECT_EQ(slurp(store_paths(paths, "1A").lib_banda).substr(0, lib_primo.size()), lib_primo);
    EXPECT_EQ(lib[7].substr(0, 12), "IQ3YY       ");
    const auto stazioni = read_lines(store_paths(paths, "1A").partecipanti_ita);
    EXPECT_EQ(stazioni, read_lines(store_paths(paths, "1A").partecipanti_tot));
    ASSERT_EQ(stazioni.size(), 2u);
    EXPECT_EQ(stazioni[1], "IQ3YY       JN45OL 1A 144M MI");
}

TEST_F(LogFiling, EachCategoryHasItsOwnClassificationAndLibrary) {
    ASSERT_EQ(archivia(dati("IQ2XX", "1A")).esito, EsitoArchiviazione::Archiviato);
    ASSERT_EQ(archivia(dati("IQ2XX", "2A")).esito, EsitoArchiviazione::Archiviato);
    EXPECT_EQ(read_lines(*percorso_classifica(paths, "2A")).size(), 2u);
    EXPECT_EQ(read_lines(store_paths(paths, "2A").lib_banda).size(), 7u);
    // The contest-wide stores hold both logs, each record tagged with its category.
    const auto tutti = read_lines(store_paths(paths, "1A").somma_qso_tutti);
    ASSERT_EQ(tutti.size(), 12u);
    EXPECT_EQ(categoria_di_pool_tutti(tutti[0]), "1A");
    EXPECT_EQ(categoria_di_pool_tutti(tutti[6]), "2A");
    EXPECT_TRUE(fs::exists(paths.categoria("2A") / "2A-IQ2XX.edi"));
}

// Which of stores 1 to 4 take one record.
struct PoolCase {
    std::string record;
    bool slx, somma, tutti, doppi;
    friend void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.record; }
};

class PoolFilters : public LogFiling, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(PoolFilters, RecordReachesOnlyItsStores) {
    const auto& c = GetParam();
    auto d = dati();
    d.record_qso = {c.record};
    ASSERT_EQ(archivia(d).esito, EsitoArchiviazione::Archiviato);
    const StorePaths sp = store_paths(paths, "1A");
    auto holds = [&](const fs::path& f) { return slurp(f).find(c.record) != std::string::npos; };
    EXPECT_EQ(holds(sp.slx), c.slx) << c.record;
    EXPECT_EQ(holds(sp.somma_qso), c.somma) << c.record;
    EXPECT_EQ(holds(sp.somma_qso_tutti), c.tutti) << c.record;
    EXPECT_EQ(holds(sp.qso_doppi), c.doppi) << c.record;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PoolFilters,
    ::testing::Values(
        // Off the contest days: in none of the QSO stores (the libraries still take the QSO).
        PoolCase{"200728;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;;", false, false, false, false},
        // ERR anywhere, any case: the category store only.
        PoolCase{"200726;0800;ERROR;1;59;001;59;001;MI;JN45AB;12;;;;", true, false, false, false},
        PoolCase{"200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;err;;;", true, false, false, false},
        // A declared duplicate reaches Ita_qsodoppi.qso as well as the pools.
        PoolCase{"200727;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;;D", true, true, true, true},
        // DELETET keeps a record out of the pools but not out of the duplicates.
        PoolCase{"200726;0800;DELETET;1;59;001;59;001;MI;JN45AB;12;;;;D", true, false, false, true}));

TEST_F(LogFiling, AlreadyInsertedStationIsRefusedAndNothingChanges) {
    const auto sp = store_paths(paths, "1A");
    write_lines_atomic(sp.lib_banda,
                       {"IQ2XX/P     IK2AAA      JN45AB 12  MI", "IQ2XX       IK2AAA      JN45AB 12  MI"});
    const auto d = dati();
    const auto before = snapshot();
    dialogs.expect_message(std::string(msg_archiviazione::kGiaInserito));
    EXPECT_EQ(archivia(d).esito, EsitoArchiviazione::GiaInserito);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(flags.log_inserito, 0);
}

TEST_F(LogFiling, SameCallWithAPortableSuffixIsAnotherStation) {
    write_lines_atomic(store_paths(paths, "1A").lib_banda, {"IQ2XX/P     IK2AAA      JN45AB 12  MI"});
    EXPECT_EQ(archivia(dati()).esito, EsitoArchiviazione::Archiviato);
}

TEST_F(LogFiling, CategoryStillToCorrectFilesNothing) {
    auto d = dati();
    d.blocco_inserimento = true;
    const auto before = snapshot();
    dialogs.expect_message(std::string(msg_archiviazione::kDaCorreggere));
    EXPECT_EQ(archivia(d).esito, EsitoArchiviazione::DaCorreggere);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(LogFiling, LogOutsideTheIntakeFolderIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        fs::path folder;
        std::string_view message;
    };
    const Case cases[] = {
        {paths.categoria("1A"), msg_archiviazione::kNellaDestinazione},
        {paths.programma(), msg_archiviazione::kFuoriCartella},
        {paths.da_inserire() / "sub", msg_archiviazione::kFuoriCartella},
        {paths.categoria("2A"), msg_archiviazione::kFuoriCartella},
    };
    for (const auto& c : cases) {
        auto d = dati();
        fs::create_directories(c.folder);
        const fs::path elsewhere = c.folder / d.nome_file_log;
        fs::rename(d.percorso_log, elsewhere);
        d.percorso_log = elsewhere;
        const auto before = snapshot();
        dialogs.expect_message(std::string(c.message));
        EXPECT_EQ(archivia(d).esito, EsitoArchiviazione::Rifiutato) << c.folder;
        EXPECT_EQ(snapshot(), before) << c.folder;
        fs::remove(elsewhere);
    }
}

TEST_F(LogFiling, LogThatIsGoneIsRefused) {
    auto d = dati();
    fs::remove(d.percorso_log);
    const auto before = snapshot();
    dialogs.expect_message(std::string(msg_archiviazione::kNonEsiste));
    EXPECT_EQ(archivia(d).esito, EsitoArchiviazione::Rifiutato);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(LogFiling, PointsThatAreNotANumberWriteNothing) {
    auto d = dati();
    d.tabella.riga_mut(3).qso_punti_testo_tab = "2O0";
    const auto before = snapshot();
    dialogs.expect_message(std::string(msg_archiviazione::kPuntiErrati) + " 3");
    EXPECT_EQ(archivia(d).esito, EsitoArchiviazione::Rifiutato);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(LogFiling, UnwritableStoreLeavesEveryStoreAsItWas) {
    ASSERT_EQ(archivia(dati("IQ2XX")).esito, EsitoArchiviazione::Archiviato);
    // A store that cannot be written: a folder where the file should be (root ignores permissions).
    const auto sp = store_paths(paths, "1A");
    fs::remove(sp.libreria_ita_est);
    fs::create_directory(sp.libreria_ita_est);
    const auto d = dati("IQ3YY");
    const auto before = snapshot();
    dialogs.expect_message(errore_imprevisto(errnum::kPathFileAccess, 6, msg_archiviazione::kCodaErrore) +
                           "\r file: " + sp.libreria_ita_est.string() + " - non \xE8 un file normale\r" +
                           std::string(msg_archiviazione::kArchiviIntatti));
    EXPECT_EQ(archivia(d).esito, EsitoArchiviazione::Fallito);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(fs::exists(d.percorso_log));
}

TEST_F(LogFiling, UnreadableLibraryIsReportedAndNothingIsWritten) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads a file without read permission";
    ASSERT_EQ(archivia(dati("IQ2XX")).esito, EsitoArchiviazione::Archiviato);
    const auto sp = store_paths(paths, "1A");
    fs::permissions(sp.lib_banda, fs::perms::none);
    const auto d = dati("IQ3YY");
    const auto before_log = slurp(d.percorso_log);
    dialogs.expect_message(errore_imprevisto(errnum::kPathFileAccess, 4, msg_archiviazione::kCodaErrore) +
                           "\r file: " + sp.lib_banda.string() + " - accesso negato\r" +
                           std::string(msg_archiviazione::kArchiviIntatti));
    EXPECT_EQ(archivia(d).esito, EsitoArchiviazione::Fallito);
    fs::permissions(sp.lib_banda, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(read_lines(sp.lib_banda).size(), 7u);
    EXPECT_EQ(read_lines(*percorso_classifica(paths, "1A")).size(), 2u);
    EXPECT_EQ(slurp(d.percorso_log), before_log);
}

TEST_F(LogFiling, FailureHalfWayCutsEveryFileBackAndARetryDoesNotDuplicate) {
    ASSERT_EQ(archivia(dati("IQ2XX")).esito, EsitoArchiviazione::Archiviato);
    const auto d = dati("IQ3YY");
    const auto before = snapshot();

    // The station list is among the last files written: every store before it has received its lines.
    int written = 0;
    auto failing = [&] {
        return test::FailingOperation(
            [&](FileOperation op, const fs::path& file) {
                if (op != FileOperation::Write || file.parent_path() == paths.work())
                    return false;
                ++written;
                return file == store_paths(paths, "1A").partecipanti_tot ||
                       file == store_paths(paths, "2A").partecipanti_tot;
            },
            ENOSPC);
    };
    dialogs.expect_message(test::ScriptedDialogs::kAny);
    {
        const auto guasto = failing();
        EXPECT_EQ(archivia(d).esito, EsitoArchiviazione::Fallito);
    }
    EXPECT_GT(written, 5);
    EXPECT_EQ(snapshot(), before);

    // A first log of a category fails the same way: the files it created are gone again.
    const auto d2a = dati("IQ4ZZ", "2A");
    const auto before_2a = snapshot();
    dialogs.expect_message(test::ScriptedDialogs::kAny);
    {
        const auto guasto = failing();
        EXPECT_EQ(archivia(d2a).esito, EsitoArchiviazione::Fallito);
    }
    EXPECT_EQ(snapshot(), before_2a);
    EXPECT_FALSE(fs::exists(*percorso_classifica(paths, "2A")));

    // The retry files the log once.
    ASSERT_EQ(archivia(d).esito, EsitoArchiviazione::Archiviato);
    EXPECT_EQ(read_lines(store_paths(paths, "1A").lib_banda).size(), 14u);
    EXPECT_EQ(read_lines(*percorso_classifica(paths, "1A")).size(), 3u);
    EXPECT_EQ(read_lines(store_paths(paths, "1A").partecipanti_tot).size(), 2u);
}

TEST_F(LogFiling, ErrorListIsCreatedForTheStationNeverAppended) {
    const fs::path lista = paths.categoria("1A") / "IQ2XX Lista errori.err";
    test::write_crlf(lista, {"an old list of an earlier log"});
    ASSERT_EQ(archivia(dati()).esito, EsitoArchiviazione::Archiviato);
    EXPECT_EQ(slurp(lista), slurp(kGolden / "lista_errori.err"));
}

TEST_F(LogFiling, ErrorListOfACallWithSlashUsesUnderscore) {
    ASSERT_EQ(archivia(dati("IQ2XX/P")).esito, EsitoArchiviazione::Archiviato);
    EXPECT_TRUE(fs::exists(paths.categoria("1A") / "IQ2XX_P Lista errori.err"));
    EXPECT_TRUE(fs::exists(paths.categoria("1A") / "1A-IQ2XX_P.edi"));
}

TEST_F(LogFiling, OccupiedDestinationIsNotOverwritten) {
    const fs::path occupied = paths.categoria("1A") / "1A-IQ2XX.edi";
    test::write_crlf(occupied, {"another log"});
    const auto r = archivia(dati());
    ASSERT_EQ(r.esito, EsitoArchiviazione::Archiviato);
    EXPECT_EQ(read_lines(occupied), std::vector<std::string>{"another log"});
    EXPECT_NE(r.destinazione, occupied);
    EXPECT_EQ(r.destinazione.parent_path(), paths.categoria("1A"));
    EXPECT_TRUE(fs::exists(r.destinazione));
}

TEST_F(LogFiling, FilesOnlyUnderTheLockOfTheProgramFolder) {
    const auto d = dati();
    ProgramLock::release(paths);
    const auto before = snapshot();
    dialogs.expect_message(std::string(msg_blocco::kNonRiservata));
    EXPECT_EQ(archivia(d).esito, EsitoArchiviazione::Rifiutato);
    EXPECT_EQ(snapshot(), before);
}

// A journal that cannot be written (a folder where it is written, a full disk, a failing disk) stops the
// filing before its first write, and the message names the file being written (the category's store, the
// change's first file; never the journal, the mechanism's own file) and the cause.
TEST_F(LogFiling, AJournalThatCannotBeWrittenStopsTheFilingBeforeItsFirstWriteAndIsNamed) {
    struct Case {
        bool cartella; // a folder where the journal is first written
        int errore;    // otherwise the error of a disk that takes no byte
        const char* causa;
    };
    const fs::path tmp = temporary_name(percorso_giornale(paths));
    for (const Case& c : {Case{true, 0, ""}, Case{false, ENOSPC, "disco pieno"},
                          Case{false, EIO, "errore di lettura o scrittura del disco"}}) {
        const auto d = dati();
        if (c.cartella)
            fs::create_directories(tmp);
        const auto before = snapshot();
        ScriptedDialogs local;
        local.expect_message(local.kAny);
        AmbienteArchiviazione env{paths, local, colours, flags};
        {
            std::optional<test::FullDisk> pieno;
            if (!c.cartella)
                pieno.emplace(0, c.errore);
            EXPECT_EQ(archivia_log(d, env).esito, EsitoArchiviazione::Fallito) << c.causa;
        }
        local.verify();
        ASSERT_EQ(local.texts().size(), 1u);
        const std::string testo = local.texts().front();
        EXPECT_NE(testo.find("file: " + store_paths(paths, "1A").slx.string() + " - " + c.causa),
                  std::string::npos)
            << testo;
        EXPECT_NE(testo.find(msg_archiviazione::kArchiviIntatti), std::string::npos) << testo;
        EXPECT_EQ(snapshot(), before) << c.causa;
        fs::remove_all(tmp);
    }
}

// A filing killed after its move, before its journal was removed: the next filing first undoes it and says
// which log it put back, then files its own log; filed again, the log put back leaves the tree as a clean
// run in the same order.
TEST_F(LogFiling, AFilingKilledBeforeItsEndIsUndoneBeforeTheNextOne) {
    ASSERT_EQ(archivia(dati("IQ3YY")).esito, EsitoArchiviazione::Archiviato);
    ASSERT_EQ(archivia(dati("IQ2XX")).esito, EsitoArchiviazione::Archiviato);
    const auto pulito = snapshot();

    ProgramLock::release(paths);
    for (const auto& e : fs::directory_iterator(dir.path()))
        fs::remove_all(e.path());
    SetUp();
    const auto primo = dati("IQ2XX");
    const auto secondo = dati("IQ3YY");
    ASSERT_TRUE(test::run_killed_when(
        [&](FileOperation op, const fs::path& file) {
            return op == FileOperation::Rename && file == percorso_giornale(paths);
        },
        test::Kill::BeforeWrite,
        [&] {
            AmbienteArchiviazione env{paths, dialogs, colours, flags};
            archivia_log(primo, env);
        }));
    ASSERT_TRUE(fs::exists(paths.categoria("1A") / primo.nome_file_log)) << "killed after the move";

    dialogs.expect_message(std::string(msg_transazione::kRipristinato));
    EXPECT_EQ(archivia(secondo).esito, EsitoArchiviazione::Archiviato);
    EXPECT_TRUE(fs::exists(primo.percorso_log)) << "the log undone is back in the intake folder";
    EXPECT_FALSE(fs::exists(percorso_giornale(paths)));
    EXPECT_EQ(archivia(primo).esito, EsitoArchiviazione::Archiviato);
    EXPECT_EQ(snapshot(), pulito);
}

} // namespace
} // namespace volpe

namespace volpe {
namespace {

// A store that the file system refuses to write (full, or write access denied): the filing stops, the message
// names the store and the cause under the error line, and every store is as it was.
TEST_F(LogFiling, AFailedWriteNamesTheStoreAndItsCause) {
    struct Case {
        int error;
        const char* causa;
    };
    ASSERT_EQ(archivia(dati("IQ2XX")).esito, EsitoArchiviazione::Archiviato);
    for (const Case& c : {Case{ENOSPC, "disco pieno"}, Case{EACCES, "accesso negato"}}) {
        const auto d = dati("IQ3YY");
        Transazione order(paths);
        prepara_linee(paths, d, order);
        const auto before = snapshot();
        ScriptedDialogs local;
        local.expect_message(errore_imprevisto(errnum::kPathFileAccess, 6, msg_archiviazione::kCodaErrore) +
                             "\r file: " + order.file().front().string() + " - " + c.causa + "\r" +
                             std::string(msg_archiviazione::kArchiviIntatti));
        AmbienteArchiviazione env{paths, local, colours, flags};
        {
            // The journal of the hidden work folder is written; the first store is not.
            const test::FullDisk full(0, c.error, paths.work());
            EXPECT_EQ(archivia_log(d, env).esito, EsitoArchiviazione::Fallito) << c.causa;
        }
        local.verify();
        EXPECT_EQ(snapshot(), before) << c.causa;
        EXPECT_TRUE(fs::exists(d.percorso_log));
    }
}

class OddStore : public LogFiling, public ::testing::WithParamInterface<test::OddEntry> {};

// A store replaced by a link (to a file outside the program folder), a FIFO or a folder stops the filing
// before anything is written: nothing is appended through the link, and the file outside stays as it was.
TEST_P(OddStore, StopsTheFilingBeforeAnythingIsWritten) {
    ASSERT_EQ(archivia(dati("IQ2XX")).esito, EsitoArchiviazione::Archiviato);
    TempDir elsewhere;
    const fs::path outside = elsewhere / "somma_qso.slx";
    test::write_file(outside, "not the program's\r\n");
    const auto sp = store_paths(paths, "1A");
    fs::remove(sp.somma_qso);
    test::plant(GetParam(), sp.somma_qso, outside);
    const auto d = dati("IQ3YY");
    const auto before = snapshot();
    dialogs.expect_message(errore_imprevisto(errnum::kPathFileAccess, 6, msg_archiviazione::kCodaErrore) +
                           "\r file: " + sp.somma_qso.string() + " - non \xE8 un file normale\r" +
                           std::string(msg_archiviazione::kArchiviIntatti));
    EXPECT_EQ(archivia(d).esito, EsitoArchiviazione::Fallito);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(slurp(outside), "not the program's\r\n");
    EXPECT_TRUE(test::still_there(GetParam(), sp.somma_qso));
    EXPECT_TRUE(fs::exists(d.percorso_log));
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddStore, ::testing::ValuesIn(test::all_odd_entries()),
                         [](const auto& info) { return test::name_of(info.param); });

// A log that is not a regular file is not filed: a link would arrive in the category folder as a link.
TEST_P(OddStore, ALogThatIsNotARegularFileIsNotFiled) {
    TempDir elsewhere;
    const auto d = dati("IQ3YY");
    const fs::path outside = elsewhere / "1A-IQ3YY.edi";
    fs::rename(d.percorso_log, outside);
    const std::string outside_bytes = slurp(outside);
    test::plant(GetParam(), d.percorso_log, outside);
    const auto before = snapshot();
    dialogs.expect_message(" il file 1A-IQ3YY.edi non \xE8 un file normale (collegamento, cartella o file "
                           "speciale):\r non viene elaborato e resta dove si trova");
    EXPECT_NE(archivia(d).esito, EsitoArchiviazione::Archiviato);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(slurp(outside), outside_bytes);
    EXPECT_TRUE(test::still_there(GetParam(), d.percorso_log));
    EXPECT_FALSE(fs::exists(fs::symlink_status(paths.categoria("1A") / "1A-IQ3YY.edi")));
}

} // namespace
} // namespace volpe
