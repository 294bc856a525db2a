// The change of several files: killed or failing at each of its operations (every write, rename, link,
// removal, cut and sync), it ends, after recovery and a re-run, exactly as one clean run; a journal never
// acts outside its program folder, nor on a file changed since.

#include "app/leftover_temporaries.h"
#include "check/time/duration.h"
#include "classification/log_deletion.h"
#include "classification/moltiplicatori.h"
#include "contest/program_lock.h"
#include "contest/punto_di_ripristino.h"
#include "contest/ripristino_transazioni.h"
#include "contest/transazione.h"

#include "common/file_descriptor.h"
#include "common/line_file.h"
#include "support/auto_dialogs.h"
#include "support/crash_child.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::Kill;
using test::TempDir;

// A store appended to (long enough that the append crosses a page of the file), a list created with its
// header, a file replaced whose caller's knowledge of it no longer stands, a file replaced as the caller
// knows it, a file created whole, a file written whole by a writer handed its temporary, a file removed, a
// log moved, and nothing appended to a store.
void prepara(const ContestPaths& paths) {
    fs::create_directories(paths.work());
    fs::create_directories(paths.categoria("1A"));
    fs::create_directories(paths.da_inserire());
    test::write_file(paths.categoria("1A") / "store.slx", std::string(4000, 'a') + "\r\n");
    test::write_file(paths.categoria("1A") / "classifica.cla", "old classification\r\n");
    test::write_file(paths.categoria("1A") / "classifica.cla_scorta", "old backup\r\n");
    test::write_file(paths.categoria("1A") / "IQ2XX Lista errori.err", "old list\r\n");
    test::write_file(paths.da_inserire() / "1A-IQ2XX.edi", "the log\r\n");
    test::write_file(paths.in_field_day("doppi.qso"), "no double this time\r\n");
}

// The hash of `bytes` as a journal writes it.
std::string hash_esadecimale(std::string_view bytes) {
    std::ostringstream out;
    out << std::hex << impronta_di(bytes).hash;
    return out.str();
}

// What a caller knows `file` holds, taken now.
ContenutoNoto noto_ora(const fs::path& file) {
    return {file_identity(file, false), impronta_di(read_bytes(file))};
}

void cambia(const ContestPaths& paths) {
    const fs::path classifica = paths.categoria("1A") / "classifica.cla";
    const fs::path scorta = paths.categoria("1A") / "classifica.cla_scorta";
    // Known as another file, with another content: the change must read it.
    ContenutoNoto superato = noto_ora(scorta);
    superato.contenuto = impronta_di("old classification, as it once was\r\n");
    Transazione t(paths);
    t.aggiungi(paths.categoria("1A") / "store.slx", std::string(300, 'b') + "\r\n");
    t.aggiungi(paths.categoria("1A") / "nuovo.slx", "line\r\n", "header\r\n");
    t.sostituisci(classifica, "new classification\r\n", superato);
    t.sostituisci(scorta, "new backup\r\n", noto_ora(scorta));
    t.sostituisci(paths.in_field_day("Cancellato.ini"), "1\r\n");
    t.rimuovi(paths.categoria("1A") / "IQ2XX Lista errori.err");
    t.sposta(paths.da_inserire() / "1A-IQ2XX.edi", paths.categoria("1A") / "1A-IQ2XX.edi");
    t.sostituisci_scrivendo(paths.in_programma("report.pdf"),
                            [](FileDescriptor& fd) { ASSERT_TRUE(fd.write_all("%PDF the report %%EOF")); });
    t.aggiungi(paths.in_field_day("doppi.qso"), "");
    t.esegui();
}

struct Cartella {
    TempDir dir;
    ContestPaths paths{dir.path()};
    Cartella() {
        prepara(paths);
        ProgramLock::acquire(paths);
    }
    ~Cartella() { ProgramLock::release(paths); }
    std::map<std::string, std::string> albero() const { return test::tree_snapshot(dir.path()); }
};

struct Riferimento {
    std::map<std::string, std::string> prima;
    std::map<std::string, std::string> dopo;
    int operazioni = 0;
};

// How a change makes itself durable: one sync of each file system it wrote on, or (where that sync is not
// trusted) a sync of each file and folder.
enum class Sync { FileSystem, PerFile };

// While it lives, changes make themselves durable the way given.
class ModoSync {
public:
    explicit ModoSync(Sync modo) : prima_(imposta_sync_per_file(modo == Sync::PerFile)) {}
    ~ModoSync() { imposta_sync_per_file(prima_); }
    ModoSync(const ModoSync&) = delete;
    ModoSync& operator=(const ModoSync&) = delete;

private:
    bool prima_;
};

const Riferimento& riferimento(Sync modo = Sync::FileSystem) {
    static std::map<Sync, Riferimento> fatti;
    if (const auto it = fatti.find(modo); it != fatti.end())
        return it->second;
    const ModoSync m(modo);
    Riferimento out;
    Cartella c;
    out.prima = c.albero();
    out.operazioni = test::count_operations([&] { cambia(c.paths); });
    out.dopo = c.albero();
    return fatti[modo] = std::move(out);
}

// A content's identity is the same whether it is hashed in hand or read from its file in blocks, whatever the
// size against the hash's eight-byte words and the reader's blocks; and it tells apart the changes a file
// meets (one byte changed anywhere, a word moved, a cut, a trailing zero).
TEST(Impronta, ReadFromTheFileItEqualsTheBytesAndTellsEveryChangeApart) {
    TempDir dir;
    std::string base;
    for (int i = 0; base.size() < 200'000; ++i)
        base += "I" + std::to_string(i * 7919) + (i % 3 ? ";" : "\n");
    std::set<std::uint64_t> viste;
    for (const std::size_t n : {0UL, 1UL, 7UL, 8UL, 9UL, 31UL, 32UL, 33UL, 4095UL, 65535UL, 65536UL, 65537UL,
                                131'072UL, 200'000UL}) {
        const std::string bytes = base.substr(0, n);
        const fs::path f = dir.path() / "f";
        write_bytes_atomic(f, bytes);
        const FileDescriptor fd = FileDescriptor::open_for_reading(f);
        Impronta dal_file;
        ASSERT_TRUE(impronta_del_file(fd, dal_file)) << n;
        EXPECT_EQ(dal_file, impronta_di(bytes)) << n;
        EXPECT_EQ(dal_file.dimensione, n);
        EXPECT_TRUE(viste.insert(dal_file.hash).second) << n;
    }
    const std::string testo = base.substr(0, 1000);
    const auto h = impronta_di(testo).hash;
    for (std::size_t pos = 0; pos < testo.size(); pos += 37) {
        std::string cambiato = testo;
        cambiato[pos] = static_cast<char>(cambiato[pos] ^ 1);
        EXPECT_NE(impronta_di(cambiato).hash, h) << pos;
    }
    std::string scambiato = testo;
    std::swap_ranges(scambiato.begin(), scambiato.begin() + 8, scambiato.begin() + 8);
    EXPECT_NE(impronta_di(scambiato).hash, h);
    EXPECT_NE(impronta_di(testo + std::string(1, '\0')).hash, h);
    EXPECT_NE(impronta_di(testo.substr(0, 999)).hash, h);
}

TEST(Transazione, ACleanRunMakesEveryChangeAndLeavesNoJournalNorCopy) {
    const Riferimento& r = riferimento();
    ASSERT_NE(r.prima, r.dopo);
    EXPECT_EQ(r.dopo.at("Field_day/1A/store.slx"),
              std::string(4000, 'a') + "\r\n" + std::string(300, 'b') + "\r\n");
    EXPECT_EQ(r.dopo.at("Field_day/1A/nuovo.slx"), "header\r\nline\r\n");
    EXPECT_EQ(r.dopo.at("Field_day/1A/classifica.cla"), "new classification\r\n");
    EXPECT_EQ(r.dopo.at("Field_day/1A/classifica.cla_scorta"), "new backup\r\n");
    EXPECT_FALSE(r.dopo.contains("Field_day/1A/IQ2XX Lista errori.err"));
    EXPECT_EQ(r.dopo.at("Field_day/1A/1A-IQ2XX.edi"), "the log\r\n");
    EXPECT_FALSE(r.dopo.contains("Field_day/03_Log_Ita_da_inserire/1A-IQ2XX.edi"));
    EXPECT_EQ(r.dopo.at("report.pdf"), "%PDF the report %%EOF");
    EXPECT_EQ(r.dopo.at("Field_day/doppi.qso"), "no double this time\r\n");
    EXPECT_EQ(r.dopo.size(), r.prima.size() + 2) << "no copy nor temporary left behind";
    EXPECT_GE(r.operazioni, 20);
}

// Appends to a file named again among other files' changes join its first append, in the order they were
// made, and the file is named once, where it was first named.
TEST(Transazione, AppendsToAFileNamedAgainJoinInTheirOrder) {
    Cartella c;
    const fs::path store = c.paths.categoria("1A") / "store.slx";
    const fs::path nuovo = c.paths.categoria("1A") / "nuovo.slx";
    const fs::path classifica = c.paths.categoria("1A") / "classifica.cla";
    Transazione t(c.paths);
    t.aggiungi(store, "b1\r\n");
    t.aggiungi(nuovo, "n1\r\n", "header\r\n");
    t.sostituisci(classifica, "new classification\r\n");
    t.aggiungi(store, "b2\r\n");
    t.aggiungi(nuovo, "n2\r\n", "another header\r\n");
    t.aggiungi(store, "b3\r\n");
    EXPECT_EQ(t.file(), (std::vector<fs::path>{store, nuovo, classifica}));
    t.esegui();
    EXPECT_EQ(read_bytes(store), std::string(4000, 'a') + "\r\nb1\r\nb2\r\nb3\r\n");
    EXPECT_EQ(read_bytes(nuovo), "header\r\nn1\r\nn2\r\n");
    EXPECT_EQ(read_bytes(classifica), "new classification\r\n");
}

// A writer that fails half-way: its error reaches the caller, its temporary is gone, and no file changed.
TEST(Transazione, AWriterThatFailsLeavesNoTemporaryAndChangesNothing) {
    Cartella c;
    const auto prima = c.albero();
    {
        Transazione t(c.paths);
        t.sostituisci(c.paths.categoria("1A") / "classifica.cla", "new classification\r\n");
        EXPECT_THROW(t.sostituisci_scrivendo(c.paths.in_programma("report.pdf"),
                                             [](FileDescriptor& fd) {
                                                 ASSERT_TRUE(fd.write_all("%PDF half"));
                                                 throw VolpeError(75, "the writer failed");
                                             }),
                     VolpeError);
    }
    EXPECT_EQ(c.albero(), prima) << test::snapshot_differences(c.albero(), prima);
    // Named but never carried out: the written temporary goes with the change.
    {
        Transazione t(c.paths);
        t.sostituisci_scrivendo(c.paths.in_programma("report.pdf"),
                                [](FileDescriptor& fd) { ASSERT_TRUE(fd.write_all("%PDF whole %%EOF")); });
    }
    EXPECT_EQ(c.albero(), prima) << test::snapshot_differences(c.albero(), prima);
}

class Uccisa : public ::testing::TestWithParam<std::tuple<Kill, Sync>> {};

// Killed at each operation: the recovery puts every file back (or, killed once the change counted, leaves it
// whole), and the change made again ends as one clean run.
TEST_P(Uccisa, AtEveryOperationRecoveryAndARerunEndAsOneCleanRun) {
    const auto [modo, sync] = GetParam();
    const Riferimento& r = riferimento(sync);
    const ModoSync m(sync);
    for (int k = 1; k <= r.operazioni; ++k) {
        SCOPED_TRACE("killed at operation " + std::to_string(k));
        Cartella c;
        ASSERT_TRUE(test::run_killed_at(k, modo, [&] { cambia(c.paths); }));
        test::ScriptedDialogs dialogs;
        if (fs::exists(percorso_giornale(c.paths)))
            dialogs.expect_message(std::string(msg_transazione::kRipristinato));
        // What the next start does: the change undone, then the temporaries left behind removed (a writer's
        // temporary is written before the journal that names it).
        ASSERT_TRUE(ripristina_e_avvisa(c.paths, dialogs));
        rimuovi_temporanei_rimasti(c.paths);
        const auto dopo_ripristino = c.albero();
        ASSERT_TRUE(dopo_ripristino == r.prima || dopo_ripristino == r.dopo)
            << test::snapshot_differences(dopo_ripristino, r.prima);
        if (dopo_ripristino == r.prima)
            cambia(c.paths);
        EXPECT_EQ(c.albero(), r.dopo) << test::snapshot_differences(c.albero(), r.dopo);
        if (HasFailure())
            break;
    }
}

std::string nome_sync(Sync sync) {
    return sync == Sync::FileSystem ? "OneSyncOfTheFileSystem" : "ASyncOfEachFileAndFolder";
}

INSTANTIATE_TEST_SUITE_P(Modi, Uccisa,
                         ::testing::Combine(::testing::Values(Kill::BeforeWrite, Kill::TornWrite),
                                            ::testing::Values(Sync::FileSystem, Sync::PerFile)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Kill::BeforeWrite
                                                    ? "BeforeTheOperation_"
                                                    : "HalfWayThroughAWrite_") +
                                    nome_sync(std::get<1>(info.param));
                         });

class Guasta : public ::testing::TestWithParam<Sync> {};

// Failing at each operation (a full disk, an input/output error): every file is as it was, the failure
// names its file, and the change made again ends as one clean run. Once the change counted, only the removal
// of what it kept can fail: the change went through, and the next start removes what was left.
TEST_P(Guasta, AFailureAtEveryOperationPutsEveryFileBack) {
    const Riferimento& r = riferimento(GetParam());
    const ModoSync m(GetParam());
    for (const int errore : {EIO, ENOSPC}) {
        for (int k = 1; k <= r.operazioni; ++k) {
            SCOPED_TRACE("failing at operation " + std::to_string(k) + ", errno " + std::to_string(errore));
            Cartella c;
            bool contata = false;
            {
                const test::FailingOperation guasto(k, errore);
                try {
                    cambia(c.paths);
                    contata = true;
                    EXPECT_TRUE(test::failed_after_the_change_counted(guasto)) << guasto.file();
                    EXPECT_TRUE(fs::exists(guasto.file())) << "the copy whose removal failed stays";
                } catch (const ErroreTransazione& e) {
                    EXPECT_TRUE(e.ripristinato());
                    EXPECT_FALSE(e.file().empty()) << "the failure names its file";
                    // The file the operator knows, never the hidden name of an old content kept or of a new
                    // one being written; and the cause under the message.
                    EXPECT_EQ(e.file().find(".volpe-"), std::string::npos) << e.file();
                    // Nor the journal, the mechanism's own file, when it is the journal that cannot be
                    // written or set aside (the journal was once named instead of the file being saved).
                    EXPECT_EQ(e.file().find(".volpe_work"), std::string::npos) << e.file();
                    EXPECT_NE(cause_line(e).find("file: " + e.file() + " - "), std::string::npos)
                        << cause_line(e);
                    EXPECT_EQ(e.errore_di_sistema(), errore);
                }
                ASSERT_TRUE(guasto.happened());
            }
            EXPECT_FALSE(fs::exists(percorso_giornale(c.paths)));
            if (contata) {
                EXPECT_EQ(test::snapshot_after_the_next_start(c.paths), r.dopo)
                    << test::snapshot_differences(c.albero(), r.dopo);
                if (HasFailure())
                    return;
                continue;
            }
            EXPECT_EQ(c.albero(), r.prima) << test::snapshot_differences(c.albero(), r.prima);
            cambia(c.paths);
            EXPECT_EQ(c.albero(), r.dopo);
            if (HasFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modi, Guasta, ::testing::Values(Sync::FileSystem, Sync::PerFile),
                         [](const auto& info) { return nome_sync(info.param); });

// Where the file system makes no hard links, the old contents are kept as copies (a content known only by its
// identity is read then): the change ends as a clean run, and a failure at any later operation before the
// change counted puts every file back from those copies.
TEST(Transazione, WhereTheFileSystemMakesNoLinksTheOldContentsAreCopiedAndPutBack) {
    const Riferimento& r = riferimento();
    // Every link refused as such a file system refuses it; the other operations counted, operation
    // `fallisci_a` failing (kept with its file in `fallita`).
    using Fallita = std::pair<FileOperation, fs::path>;
    const auto senza_collegamenti = [](int fallisci_a, std::shared_ptr<int> n,
                                       std::shared_ptr<Fallita> fallita = std::make_shared<Fallita>()) {
        return set_fault_injector([=](FileOperation op, const fs::path& file, std::string_view) {
            if (op == FileOperation::Link)
                return EPERM;
            if (++*n != fallisci_a)
                return 0;
            *fallita = {op, file};
            return EIO;
        });
    };
    const auto operazioni = std::make_shared<int>(0);
    {
        Cartella c;
        FaultInjector prima = senza_collegamenti(0, operazioni);
        cambia(c.paths);
        set_fault_injector(std::move(prima));
        EXPECT_EQ(c.albero(), r.dopo) << test::snapshot_differences(c.albero(), r.dopo);
    }
    ASSERT_GT(*operazioni, 10);
    for (int k = 1; k <= *operazioni; ++k) {
        SCOPED_TRACE("failing at operation " + std::to_string(k));
        Cartella c;
        const auto fallita = std::make_shared<Fallita>();
        FaultInjector prima = senza_collegamenti(k, std::make_shared<int>(0), fallita);
        bool contata = false;
        try {
            cambia(c.paths);
            contata = true;
        } catch (const ErroreTransazione&) {
        }
        set_fault_injector(std::move(prima));
        EXPECT_FALSE(fs::exists(percorso_giornale(c.paths)));
        if (contata) {
            // Once the change counted, only the removal of a copy it kept can fail: the next start removes
            // it.
            EXPECT_EQ(fallita->first, FileOperation::Removal);
            EXPECT_TRUE(nome_di_copia(fallita->second.filename().string())) << fallita->second;
            EXPECT_EQ(test::snapshot_after_the_next_start(c.paths), r.dopo)
                << test::snapshot_differences(c.albero(), r.dopo);
            if (HasFailure())
                return;
            continue;
        }
        EXPECT_EQ(c.albero(), r.prima) << test::snapshot_differences(c.albero(), r.prima);
        if (HasFailure())
            return;
    }
}

// A change acts only inside its program folder, however the path it is handed is written.
TEST(Transazione, AFileOutsideTheProgramFolderIsRefusedHoweverItsPathIsWritten) {
    Cartella c;
    const fs::path p = c.paths.programma();
    TempDir altrove;
    for (const fs::path& fuori :
         {p / ".." / "fuori.txt", p / "Field_day" / ".." / ".." / "fuori.txt", altrove.path() / "fuori.txt",
          fs::path(p.string() + "x") / "fuori.txt", p / "." / ".." / "fuori.txt"}) {
        SCOPED_TRACE(fuori.string());
        Transazione t(c.paths);
        t.sostituisci(fuori, "x\r\n");
        EXPECT_THROW(t.esegui(), ErroreTransazione);
        EXPECT_FALSE(fs::exists(fuori));
    }
    for (const fs::path& dentro :
         {p / "Field_day" / "." / "dentro.txt", p / "Field_day" / "1A" / ".." / "d2.txt",
          fs::path(p.string() + "/") / "Field_day" / "d3.txt"}) {
        SCOPED_TRACE(dentro.string());
        Transazione t(c.paths);
        t.sostituisci(dentro, "x\r\n");
        t.esegui();
        EXPECT_EQ(read_bytes(dentro), "x\r\n");
    }
}

// What a change left in a file it wrote whole is known once it is carried out: the new content's identity
// and the file as it stood then; nothing for a file it only appended to.
TEST(Transazione, WhatAChangeLeftInAFileItReplacedIsKnown) {
    Cartella c;
    const fs::path classifica = c.paths.categoria("1A") / "classifica.cla";
    const fs::path store = c.paths.categoria("1A") / "store.slx";
    Transazione t(c.paths);
    t.sostituisci(classifica, "one\r\n", noto_ora(classifica));
    t.aggiungi(store, "more\r\n");
    EXPECT_FALSE(t.lasciato(classifica)) << "nothing before the change is carried out";
    t.esegui();
    const auto lasciato = t.lasciato(classifica);
    ASSERT_TRUE(lasciato);
    EXPECT_EQ(lasciato->file, file_identity(classifica, false));
    EXPECT_EQ(lasciato->contenuto, impronta_di("one\r\n"));
    EXPECT_FALSE(t.lasciato(store));
    // The next change, handed it, replaces the file and keeps its old content until it counts.
    Transazione dopo(c.paths);
    dopo.sostituisci(classifica, "two\r\n", lasciato);
    dopo.esegui();
    EXPECT_EQ(read_bytes(classifica), "two\r\n");
}

// A change killed once it counted, before its kept copies went: the next look removes them, also in a process
// that had cleaned up after a change of its own in the same folder.
TEST(Transazione, CopiesLeftByAKilledChangeGoAtTheNextLook) {
    const Riferimento& r = riferimento();
    Cartella c;
    const fs::path proprio = c.paths.in_field_day("proprio.txt");
    sostituisci_file(c.paths, proprio, "own change\r\n");
    ASSERT_EQ(ripristina_transazioni(c.paths).esito, RipristinoTransazioni::Esito::Nessuno);
    int sync_lavoro = 0;
    ASSERT_TRUE(test::run_killed_when(
        [&](FileOperation op, const fs::path& file) {
            // The work folder is synced once the journal is in place, then once it is set aside.
            return op == FileOperation::Sync && file == c.paths.work() && ++sync_lavoro == 2;
        },
        Kill::BeforeWrite, [&] { cambia(c.paths); }));
    const auto copie = [&] {
        int n = 0;
        for (const auto& e : fs::recursive_directory_iterator(c.dir.path()))
            n += e.path().filename().string().ends_with(names::kSuffissoCopia);
        return n;
    };
    ASSERT_GT(copie(), 0);
    EXPECT_EQ(ripristina_transazioni(c.paths).esito, RipristinoTransazioni::Esito::Nessuno);
    EXPECT_EQ(copie(), 0);
    auto atteso = r.dopo;
    atteso["Field_day/proprio.txt"] = "own change\r\n";
    EXPECT_EQ(c.albero(), atteso) << test::snapshot_differences(c.albero(), atteso);
}

// A kept copy whose removal fails once its change counted stays named: each later change tries again and,
// while the copy cannot go, carries it in its own journal (set over the one that named it); then the next
// start, or the next change, removes it. The change itself went through.
TEST(Transazione, AKeptCopyThatCouldNotBeRemovedGoesAtTheNextStartOrChange) {
    for (const bool avvio : {true, false}) {
        SCOPED_TRACE(avvio ? "the next start" : "the next change");
        Cartella c;
        const fs::path classifica = c.paths.categoria("1A") / "classifica.cla";
        const fs::path copia = c.paths.categoria("1A") / ".classifica.cla.volpe-undo";
        {
            const test::FailingOperation guasto([&](FileOperation op, const fs::path& f) {
                return op == FileOperation::Removal && f == copia;
            });
            sostituisci_file(c.paths, classifica, "one\r\n");
            ASSERT_TRUE(guasto.happened());
            ASSERT_EQ(read_bytes(copia), "old classification\r\n");
            sostituisci_file(c.paths, c.paths.in_field_day("a.txt"), "a\r\n");
            sostituisci_file(c.paths, c.paths.in_field_day("b.txt"), "b\r\n");
            EXPECT_EQ(read_bytes(copia), "old classification\r\n") << "its removal still fails";
        }
        EXPECT_EQ(read_bytes(classifica), "one\r\n");
        if (avvio)
            EXPECT_EQ(ripristina_transazioni(c.paths).esito, RipristinoTransazioni::Esito::Nessuno);
        else
            sostituisci_file(c.paths, c.paths.in_field_day("c.txt"), "c\r\n");
        EXPECT_FALSE(fs::exists(copia));
        EXPECT_EQ(read_bytes(classifica), "one\r\n");
    }
}

// Killed just before the change counted: the journal is in place.
void lascia_a_meta(const ContestPaths& paths) {
    ASSERT_TRUE(test::run_killed_when(
        [&](FileOperation op, const fs::path& file) {
            return op == FileOperation::Rename && file == percorso_giornale(paths);
        },
        Kill::BeforeWrite, [&] { cambia(paths); }));
    ASSERT_TRUE(fs::exists(percorso_giornale(paths)));
}

// A folder copied while a change was unfinished, then opened: the copy is put back, the original is not
// touched (its journal names paths inside its own folder only).
TEST(Transazione, AFolderCopiedWithAnUnfinishedJournalLeavesTheOriginalByteIdentical) {
    const Riferimento& r = riferimento();
    Cartella originale;
    lascia_a_meta(originale.paths);
    const auto prima = originale.albero();
    TempDir altrove;
    const fs::path copia = altrove / "copia";
    fs::copy(originale.dir.path(), copia, fs::copy_options::recursive);
    const ContestPaths paths_copia(copia);
    ProgramLock::acquire(paths_copia);
    test::ScriptedDialogs dialogs;
    dialogs.expect_message(std::string(msg_transazione::kRipristinato));
    EXPECT_TRUE(cartella_riservata(paths_copia, dialogs));
    EXPECT_EQ(originale.albero(), prima) << test::snapshot_differences(originale.albero(), prima);
    EXPECT_TRUE(fs::exists(percorso_giornale(originale.paths)));
    EXPECT_EQ(test::tree_snapshot(copia), r.prima)
        << test::snapshot_differences(test::tree_snapshot(copia), r.prima);
    ProgramLock::release(paths_copia);
}

// A folder copied with hard links (as "cp -al" makes it) while a change was unfinished, then opened: the
// appended store is the original's file too, so it is not cut back; it is named with its cause, the journal
// stays, and the original stays byte for byte as it was (its store was once cut by the copy's opening). The
// same holds for a file of another place linked into the folder.
TEST(Transazione, AFolderCopiedWithHardLinksLeavesTheOriginalByteIdentical) {
    Cartella originale;
    lascia_a_meta(originale.paths);
    const auto prima = originale.albero();
    TempDir altrove;
    const fs::path copia = altrove / "copia";
    fs::copy(originale.dir.path(), copia, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    const ContestPaths paths_copia(copia);
    const fs::path store = paths_copia.categoria("1A") / "store.slx";
    ASSERT_EQ(fs::hard_link_count(store), 2u);
    const RipristinoTransazioni r = ripristina_transazioni(paths_copia);
    EXPECT_EQ(r.esito, RipristinoTransazioni::Esito::NonRipristinato);
    ASSERT_EQ(r.problemi.size(), 1u);
    EXPECT_EQ(r.problemi[0].file, store);
    EXPECT_NE(r.problemi[0].causa.find("collegamento fisso"), std::string::npos) << r.problemi[0].causa;
    EXPECT_TRUE(fs::exists(percorso_giornale(paths_copia)));
    EXPECT_EQ(originale.albero(), prima) << test::snapshot_differences(originale.albero(), prima);
    EXPECT_TRUE(fs::exists(percorso_giornale(originale.paths)));
    // Once the copy is gone the original's store has one name again, and its own opening puts it back.
    fs::remove_all(copia);
    EXPECT_EQ(ripristina_transazioni(originale.paths).esito, RipristinoTransazioni::Esito::Ripristinato);
    EXPECT_EQ(originale.albero(), riferimento().prima)
        << test::snapshot_differences(originale.albero(), riferimento().prima);
}

// A hand-written journal naming a file outside the program folder (by "..", by an absolute path, through a
// link) is refused whole: nothing is touched, the operator is told, and no step writes.
TEST(Transazione, AJournalNamingAFileOutsideTheFolderIsRefused) {
    TempDir fuori;
    const fs::path vittima = fuori / "victim.txt";
    const std::string contenuto = "not the program's\r\n";
    struct Caso {
        const char* nome;
        std::function<std::string(const ContestPaths&)> percorso;
    };
    const Caso casi[] = {
        {"dot-dot", [&](const ContestPaths& p) { return fs::relative(vittima, p.programma()).string(); }},
        {"absolute", [&](const ContestPaths&) { return vittima.string(); }},
        {"link",
         [&](const ContestPaths& p) {
             fs::create_directory_symlink(fuori.path(), p.programma() / "link");
             return std::string("link/victim.txt");
         }},
        // The file itself a link: the whole journal is refused, its other entry (the store cut back) too.
        {"file a link",
         [&](const ContestPaths& p) {
             fs::create_symlink(vittima, p.programma() / "victim.txt");
             return std::string("victim.txt");
         }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        test::write_file(vittima, contenuto);
        Cartella c;
        // A store appended to by the change, which undoing the journal would cut back.
        const fs::path store = c.paths.categoria("1A") / "store.slx";
        const std::string store_prima = test::slurp(store);
        test::write_file(store, store_prima + "appended\r\n");
        const std::string giornale =
            "volpe transazione 1\naggiunta\t" + fs::relative(store, c.paths.programma()).string() + "\t1\t" +
            std::to_string(store_prima.size()) + "\t10:" + hash_esadecimale("appended\r\n") + "\naggiunta\t" +
            caso.percorso(c.paths) + "\t1\t0\t5:" + "0\nfine\n";
        test::write_file(percorso_giornale(c.paths), giornale);
        test::ScriptedDialogs dialogs;
        dialogs.expect_message(test::ScriptedDialogs::kAny);
        EXPECT_FALSE(cartella_riservata(c.paths, dialogs));
        EXPECT_NE(dialogs.texts().front().find("fuori dalla cartella del programma"), std::string::npos)
            << dialogs.texts().front();
        EXPECT_NE(dialogs.texts().front().find(percorso_giornale(c.paths).string()), std::string::npos);
        EXPECT_EQ(test::slurp(vittima), contenuto);
        EXPECT_EQ(test::slurp(store), store_prima + "appended\r\n") << "no entry of it is undone";
        EXPECT_EQ(test::slurp(percorso_giornale(c.paths)), giornale) << "the journal stays as found";
        // No change is made while it is there.
        Transazione t(c.paths);
        t.aggiungi(c.paths.categoria("1A") / "store.slx", "x\r\n");
        EXPECT_THROW(t.esegui(), ErroreTransazione);
    }
}

// A journal as a damaged disk or a hand edit may leave it: one entry about Field_day/a.txt (which holds
// "a\r\n", as the entry says it did before its change), in the journal of a change or of a session, live or
// set aside.
struct GiornaleScritto {
    bool sessione = false;
    bool accantonato = false;
    std::string riga;
};

// Field_day/a.txt and b.txt, and the files a journal must never remove: the classification, the station
// list, a log, an error list, and names of the form of a change's copies and temporaries that are not where
// that change of a.txt puts them (in another folder, beside b.txt, beside a.txt for a session, whose copies
// are kept in the work folder).
void file_ordinari(const ContestPaths& paths) {
    test::write_file(paths.in_field_day("a.txt"), "a\r\n");
    test::write_file(paths.in_field_day("b.txt"), "b\r\n");
    for (const char* nome :
         {"Field_day/1A Stazioni Fisse 144M.cla", "Field_day/Ita_partecipanti.ita",
          "Field_day/1A/1A-IQ2XX.edi", "Field_day/1A/.a.txt.volpe-undo", "Field_day/.b.txt.volpe-undo",
          "Field_day/.b.txt.volpe-tmp", "Field_day/.a.txt.volpe-undo"})
        test::write_file(paths.programma() / nome, std::string("the bytes of ") + nome + "\r\n");
}

fs::path scrivi_giornale(const ContestPaths& paths, const GiornaleScritto& g) {
    const fs::path giornale =
        g.sessione ? paths.work() / std::string(names::kGiornaleSessione) : percorso_giornale(paths);
    const fs::path file = g.accantonato ? temporary_name(giornale) : giornale;
    test::write_file(file, "volpe transazione 1\n" + g.riga + "\nfine\n");
    return file;
}

std::string sostituzione_di_a(std::string_view temporaneo, std::string_view copia) {
    return "sostituzione\tField_day/a.txt\t1\t3\t" + hash_esadecimale("a\r\n") + "\t3\t" +
           hash_esadecimale("new") + "\t" + std::string(temporaneo) + "\t" + std::string(copia);
}

// A damaged or hand-edited journal naming, where a change puts its temporary or the old content it keeps
// (or where a leftover of an ended change stands), an ordinary file is refused whole and named, live or set
// aside: nothing is removed or put back, every file stays byte for byte, the journal stays as found, and no
// step writes while it is there. (Such a journal once made the next start remove the classification without
// a word.)
TEST(Transazione, AJournalNamingAnOrdinaryFileAsItsCopyOrTemporaryIsRefused) {
    struct Caso {
        const char* nome;
        bool sessione;
        std::string riga;
        const char* nominato; // the file the journal would have removed
    };
    const std::string a = hash_esadecimale("a\r\n");
    const Caso casi[] = {
        {"temporary: the classification", false,
         sostituzione_di_a("Field_day/1A Stazioni Fisse 144M.cla", "Field_day/.a.txt.volpe-undo"),
         "Field_day/1A Stazioni Fisse 144M.cla"},
        {"kept copy: the classification", false,
         sostituzione_di_a("Field_day/.a.txt.volpe-tmp", "Field_day/1A Stazioni Fisse 144M.cla"),
         "Field_day/1A Stazioni Fisse 144M.cla"},
        {"kept copy: a log", false,
         sostituzione_di_a("Field_day/.a.txt.volpe-tmp", "Field_day/1A/1A-IQ2XX.edi"),
         "Field_day/1A/1A-IQ2XX.edi"},
        {"kept copy of that form, in another folder", false,
         sostituzione_di_a("Field_day/.a.txt.volpe-tmp", "Field_day/1A/.a.txt.volpe-undo"),
         "Field_day/1A/.a.txt.volpe-undo"},
        {"kept copy of that form, beside another file", false,
         sostituzione_di_a("Field_day/.a.txt.volpe-tmp", "Field_day/.b.txt.volpe-undo"),
         "Field_day/.b.txt.volpe-undo"},
        {"temporary of that form, beside another file", false,
         sostituzione_di_a("Field_day/.b.txt.volpe-tmp", "Field_day/.a.txt.volpe-undo"),
         "Field_day/.b.txt.volpe-tmp"},
        {"removal's kept copy: the station list", false,
         "rimozione\tField_day/a.txt\t3\t" + a + "\tField_day/Ita_partecipanti.ita",
         "Field_day/Ita_partecipanti.ita"},
        {"leftover: the classification", false, "resto\tField_day/1A Stazioni Fisse 144M.cla",
         "Field_day/1A Stazioni Fisse 144M.cla"},
        {"leftover: an error list", false, "resto\tField_day/1A/IQ2XX Lista errori.err",
         "Field_day/1A/IQ2XX Lista errori.err"},
        {"session's kept copy: the classification", true,
         "contenuto\tField_day/a.txt\tField_day/1A Stazioni Fisse 144M.cla\t3\t" + a,
         "Field_day/1A Stazioni Fisse 144M.cla"},
        {"session's kept copy of that form, outside the work folder", true,
         "contenuto\tField_day/a.txt\tField_day/.a.txt.volpe-undo\t3\t" + a, "Field_day/.a.txt.volpe-undo"},
        {"session's leftover: the station list", true, "resto\tField_day/Ita_partecipanti.ita",
         "Field_day/Ita_partecipanti.ita"},
    };
    for (const Caso& caso : casi)
        for (const bool accantonato : {false, true}) {
            SCOPED_TRACE(std::string(caso.nome) + (accantonato ? ", set aside" : ", live"));
            Cartella c;
            file_ordinari(c.paths);
            const fs::path giornale = scrivi_giornale(c.paths, {caso.sessione, accantonato, caso.riga});
            const std::string testo = test::slurp(giornale);
            const auto prima = c.albero();
            const auto come_prima = [&] {
                EXPECT_EQ(c.albero(), prima) << test::snapshot_differences(c.albero(), prima);
                EXPECT_EQ(test::slurp(giornale), testo) << "the journal stays as found";
            };

            const RipristinoTransazioni r = ripristina_transazioni(c.paths);
            EXPECT_EQ(r.esito, RipristinoTransazioni::Esito::NonRipristinato);
            ASSERT_EQ(r.problemi.size(), 1u);
            EXPECT_EQ(r.problemi[0].file, giornale);
            EXPECT_EQ(
                r.problemi[0].causa,
                "il giornale nomina da togliere un file che non \xE8 una copia n\xE9 un file temporaneo "
                "della modifica: " +
                    (c.paths.programma() / caso.nominato).string());
            come_prima();

            // Every step that writes stops at the guard, with the message naming the journal.
            test::ScriptedDialogs dialogs;
            dialogs.expect_message(msg_transazione::non_ripristinato(r.problemi));
            EXPECT_FALSE(cartella_riservata(c.paths, dialogs));
            dialogs.verify();
            come_prima();
            // A change never writes over a journal of changes refused (a session's is the session's own).
            if (!caso.sessione) {
                Transazione t(c.paths);
                t.sostituisci(c.paths.in_field_day("c.txt"), "c\r\n");
                EXPECT_THROW(t.esegui(), ErroreTransazione);
                come_prima();
            }
        }
}

// The same journals with the names their changes give recover: a live one is undone (its temporary and kept
// copy removed, the file as it was), one set aside has what it names removed; nothing else is touched.
TEST(Transazione, AJournalNamingItsOwnCopiesAndTemporariesStillRecovers) {
    const std::string a = hash_esadecimale("a\r\n");
    const GiornaleScritto giornali[] = {
        {false, false, sostituzione_di_a("Field_day/.a.txt.volpe-tmp2", "Field_day/.a.txt.volpe-undo")},
        {false, true, sostituzione_di_a("Field_day/.a.txt.volpe-tmp2", "Field_day/.a.txt.volpe-undo")},
        {false, true, "resto\tField_day/.a.txt.volpe-undo"},
        {true, false, "contenuto\tField_day/a.txt\tField_day/.volpe_work/.a.txt.volpe-undo3\t3\t" + a},
        {true, true, "contenuto\tField_day/a.txt\tField_day/.volpe_work/.a.txt.volpe-undo3\t3\t" + a},
    };
    for (const GiornaleScritto& g : giornali) {
        SCOPED_TRACE(g.riga + (g.accantonato ? ", set aside" : ", live"));
        Cartella c;
        file_ordinari(c.paths);
        const auto prima = c.albero();
        test::write_file(c.paths.in_field_day(".a.txt.volpe-tmp2"), "new");
        test::write_file(c.paths.work() / ".a.txt.volpe-undo3", "a\r\n");
        const fs::path giornale = scrivi_giornale(c.paths, g);
        const RipristinoTransazioni r = ripristina_transazioni(c.paths);
        EXPECT_EQ(r.esito, g.accantonato ? RipristinoTransazioni::Esito::Nessuno
                                         : RipristinoTransazioni::Esito::Ripristinato);
        EXPECT_TRUE(r.problemi.empty());
        // What the journal names is gone (the kept copy of a.txt among it), the rest as it was.
        auto atteso = prima;
        if (g.riga.find(".a.txt.volpe-undo\t") != std::string::npos || g.riga.ends_with(".a.txt.volpe-undo"))
            atteso.erase("Field_day/.a.txt.volpe-undo");
        if (!g.riga.starts_with("sostituzione"))
            atteso["Field_day/.a.txt.volpe-tmp2"] = "new";
        if (!g.riga.starts_with("contenuto"))
            atteso["Field_day/.volpe_work/.a.txt.volpe-undo3"] = "a\r\n";
        EXPECT_EQ(c.albero(), atteso) << test::snapshot_differences(c.albero(), atteso);
        EXPECT_EQ(fs::exists(giornale), g.accantonato) << "a live journal is set aside once undone";
    }
}

// A journal set aside (of a change or of a session) naming, as a leftover to remove, a path outside the
// program folder - by "..", by an absolute path, through a link on the way - is refused and named like one
// naming a file its change never gives: nothing is removed, no step writes, no change writes over it, and
// the exit leaves it for the next start. (Such a journal was once passed over without a word, and the next
// change wrote over it.)
TEST(Transazione, AJournalSetAsideNamingAPathOutsideTheFolderIsRefusedAndNeverWrittenOver) {
    TempDir fuori;
    // Outside, a file with the name a kept copy has: cleaning up after the journal would remove it.
    const fs::path vittima = fuori / ".victim.txt.volpe-undo";
    struct Caso {
        const char* nome;
        std::function<std::string(const ContestPaths&)> percorso;
    };
    const Caso casi[] = {
        {"dot-dot", [&](const ContestPaths& p) { return fs::relative(vittima, p.programma()).string(); }},
        {"absolute", [&](const ContestPaths&) { return vittima.string(); }},
        {"link on the way",
         [&](const ContestPaths& p) {
             fs::create_directory_symlink(fuori.path(), p.in_field_day("link"));
             return std::string("Field_day/link/.victim.txt.volpe-undo");
         }},
    };
    for (const bool sessione : {false, true})
        for (const Caso& caso : casi) {
            SCOPED_TRACE(std::string(caso.nome) + (sessione ? ", a session's" : ", a change's"));
            test::write_file(vittima, "not the program's\r\n");
            Cartella c;
            const fs::path giornale = sessione ? c.paths.work() / std::string(names::kGiornaleSessione)
                                               : percorso_giornale(c.paths);
            const fs::path accantonato = temporary_name(giornale);
            test::write_file(accantonato,
                             "volpe transazione 1\nresto\t" + caso.percorso(c.paths) + "\nfine\n");
            const std::string testo = test::slurp(accantonato);
            const auto prima = c.albero();
            const auto come_prima = [&] {
                EXPECT_EQ(test::slurp(vittima), "not the program's\r\n");
                EXPECT_EQ(c.albero(), prima) << test::snapshot_differences(c.albero(), prima);
                EXPECT_EQ(test::slurp(accantonato), testo) << "the journal stays as found";
            };

            const RipristinoTransazioni r = ripristina_transazioni(c.paths);
            EXPECT_EQ(r.esito, RipristinoTransazioni::Esito::NonRipristinato);
            ASSERT_EQ(r.problemi.size(), 1u);
            EXPECT_EQ(r.problemi[0].file, accantonato);
            EXPECT_EQ(r.problemi[0].causa, "il giornale nomina un file fuori dalla cartella del programma");
            come_prima();
            test::ScriptedDialogs dialogs;
            dialogs.expect_message(msg_transazione::non_ripristinato(r.problemi));
            EXPECT_FALSE(cartella_riservata(c.paths, dialogs));
            dialogs.verify();
            if (!sessione) {
                Transazione t(c.paths);
                t.sostituisci(c.paths.in_field_day("c.txt"), "c\r\n");
                EXPECT_THROW(t.esegui(), ErroreTransazione);
            }
            EXPECT_TRUE(togli_giornali_accantonati(c.paths).empty()) << "the exit leaves it";
            come_prima();
        }
}

// A link standing at the name of a file a journal set aside names is no reason to refuse it: cleaning up
// after an ended change only removes the names its change kept or wrote beside its files (here the kept
// copy a kill left), and the link and what it points to are left alone.
TEST(Transazione, AJournalSetAsideWhoseFileIsNowALinkStillHasItsLeftoversRemoved) {
    TempDir fuori;
    test::write_file(fuori / "elsewhere.txt", "elsewhere\r\n");
    Cartella c;
    file_ordinari(c.paths);
    fs::remove(c.paths.in_field_day("a.txt"));
    fs::create_symlink(fuori / "elsewhere.txt", c.paths.in_field_day("a.txt"));
    scrivi_giornale(
        c.paths,
        {false, true, sostituzione_di_a("Field_day/.a.txt.volpe-tmp", "Field_day/.a.txt.volpe-undo")});
    auto atteso = c.albero();
    atteso.erase("Field_day/.a.txt.volpe-undo");
    const RipristinoTransazioni r = ripristina_transazioni(c.paths);
    EXPECT_EQ(r.esito, RipristinoTransazioni::Esito::Nessuno);
    EXPECT_TRUE(r.problemi.empty());
    EXPECT_EQ(c.albero(), atteso) << test::snapshot_differences(c.albero(), atteso);
    EXPECT_EQ(test::slurp(fuori / "elsewhere.txt"), "elsewhere\r\n");
}

// A change never writes through a folder of the program that is a link - the folder of a file it writes, the
// folder a log moves into, the work folder where its journal goes: it is refused before anything is written,
// naming the link, and leaves no journal (a journal naming a path through a link is one the next start
// refuses, stopping every step).
TEST(Transazione, AChangeThroughALinkedFolderWritesNothingAndLeavesNoJournal) {
    struct Caso {
        const char* nome;
        fs::path (*cartella)(const ContestPaths&);
    };
    const Caso casi[] = {
        {"the folder of a file it writes", [](const ContestPaths& p) { return p.categoria("1A"); }},
        {"the folder a log moves into", [](const ContestPaths& p) { return p.da_inserire(); }},
        {"the contest folder", [](const ContestPaths& p) { return p.field_day(); }},
        {"the work folder", [](const ContestPaths& p) { return p.work(); }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TempDir fuori;
        Cartella c;
        const fs::path cartella = caso.cartella(c.paths);
        fs::rename(cartella, fuori / "spostata");
        fs::create_directory_symlink(fuori / "spostata", cartella);
        const auto dentro = c.albero();
        const auto altrove = test::tree_snapshot(fuori.path());
        const auto cambia = [&] {
            Transazione t(c.paths);
            t.aggiungi(c.paths.categoria("1A") / "store.slx", "b\r\n");
            t.sposta(c.paths.categoria("1A") / "classifica.cla", c.paths.da_inserire() / "classifica.cla");
            t.esegui();
        };
        try {
            cambia();
            ADD_FAILURE() << "the change went through the link";
        } catch (const ErroreTransazione& e) {
            EXPECT_TRUE(e.ripristinato());
            EXPECT_EQ(e.cause(), ErrorCause::LinkedFolder);
            EXPECT_EQ(e.file(), cartella.string());
        }
        EXPECT_EQ(c.albero(), dentro) << test::snapshot_differences(c.albero(), dentro);
        EXPECT_EQ(test::tree_snapshot(fuori.path()), altrove)
            << test::snapshot_differences(test::tree_snapshot(fuori.path()), altrove);
        // Put right, nothing is left to undo and the same change is made.
        fs::remove(cartella);
        fs::rename(fuori / "spostata", cartella);
        EXPECT_EQ(ripristina_transazioni(c.paths).esito, RipristinoTransazioni::Esito::Nessuno);
        EXPECT_NO_THROW(cambia());
        EXPECT_EQ(test::slurp(c.paths.da_inserire() / "classifica.cla"), "old classification\r\n");
    }
}

// Files changed after the kill (a store written since, a replaced file rewritten) are not cut or put back:
// each is named with its cause, the journal stays, and the others are put back.
TEST(Transazione, AJournalIsNotAppliedToAFileChangedSince) {
    struct Caso {
        const char* nome;
        fs::path (*file)(const ContestPaths&);
        std::string contenuto;
    };
    const Caso casi[] = {
        {"store appended to since", [](const ContestPaths& p) { return p.categoria("1A") / "store.slx"; },
         std::string(4000, 'a') + "\r\n" + std::string(300, 'b') + "\r\nwritten since\r\n"},
        {"store rewritten at the same size",
         [](const ContestPaths& p) { return p.categoria("1A") / "store.slx"; },
         std::string(4000, 'a') + "\r\n" + std::string(300, 'c') + "\r\n"},
        {"replaced file rewritten",
         [](const ContestPaths& p) { return p.categoria("1A") / "classifica.cla"; },
         "saved by the console since\r\n"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Cartella c;
        lascia_a_meta(c.paths);
        const fs::path file = caso.file(c.paths);
        test::write_file(file, caso.contenuto);
        const RipristinoTransazioni r = ripristina_transazioni(c.paths);
        EXPECT_EQ(r.esito, RipristinoTransazioni::Esito::NonRipristinato);
        ASSERT_EQ(r.problemi.size(), 1u);
        EXPECT_EQ(r.problemi[0].file, file);
        EXPECT_NE(r.problemi[0].causa.find("cambiato"), std::string::npos);
        EXPECT_EQ(test::slurp(file), caso.contenuto) << "left as it was found";
        EXPECT_TRUE(fs::exists(percorso_giornale(c.paths)));
        EXPECT_TRUE(fs::exists(c.paths.da_inserire() / "1A-IQ2XX.edi")) << "the others are put back";
    }
}

// A journal that cannot be applied (here one that cannot be read) stops every step that writes, each with
// the message that names the journal and why, and nothing is written.
TEST(Transazione, AJournalThatCannotBeAppliedStopsEveryWritingStep) {
    Cartella c;
    const std::string giornale = "volpe transazione 1\naggiunta\tcut";
    test::write_file(percorso_giornale(c.paths), giornale);
    const auto prima = c.albero();
    struct Passo {
        const char* nome;
        std::function<void(Dialogs&)> prova;
    };
    const Passo passi[] = {
        {"deletion",
         [&](Dialogs& d) {
             EXPECT_FALSE(classification::cancella_log_da_classifica(c.paths, "IQ2XX",
                                                                     "1A Stazioni Fisse 144M.cla", d));
         }},
        {"step 6 load",
         [&](Dialogs& d) {
             classification::Moltiplicatori m(c.paths, {}, d);
             EXPECT_EQ(m.Carica_class_Click(), classification::Moltiplicatori::EsitoCarica::Fallito);
         }},
        {"any change (console save, bookings, filing, step 2, export, the duration line)",
         [&](Dialogs&) {
             Transazione t(c.paths);
             aggiungi_riga_tempi(t, c.paths, "1A  IQ2XX       1Qso");
             EXPECT_THROW(t.esegui(), ErroreTransazione);
         }},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.nome);
        test::AutoDialogs dialogs;
        dialogs.keep_prompts(true);
        dialogs.queue_file(c.paths.in_field_day("1A Stazioni Fisse 144M.cla").string());
        p.prova(dialogs);
        for (const auto& prompt : dialogs.prompts())
            if (prompt.kind == test::Prompt::Kind::Message) {
                EXPECT_NE(prompt.text.find(percorso_giornale(c.paths).string()), std::string::npos)
                    << prompt.text;
                EXPECT_NE(prompt.text.find("giornale non leggibile"), std::string::npos) << prompt.text;
            }
        EXPECT_EQ(c.albero(), prima) << test::snapshot_differences(c.albero(), prima);
    }
}

// A change refused because a journal is still there says which and why (it once carried no cause, so the
// operator read a bare number); a failed change whose files could not all be put back tells them under its
// cause, in every report of it.
TEST(Transazione, ARefusedOrUnfinishedChangeIsToldWithItsCauseAndWhatItLeft) {
    Cartella c;
    test::write_file(percorso_giornale(c.paths), "volpe transazione 1\nfine\n");
    try {
        test::write_file(c.paths.in_field_day("x"), "");
        sostituisci_file(c.paths, c.paths.in_field_day("x"), "new");
        ADD_FAILURE() << "the change went through";
    } catch (const ErroreTransazione& e) {
        EXPECT_TRUE(e.ripristinato());
        EXPECT_EQ(cause_line(e), "\r file: " + percorso_giornale(c.paths).string() +
                                     " - una modifica interrotta non \xE8 stata ripristinata");
    }
    const ErroreTransazione lasciato(VolpeError(75, "cannot write", "f", ErrorCause::DiskFull), false,
                                     {c.paths.in_field_day("a"), c.paths.in_field_day("b")});
    EXPECT_EQ(
        errore_imprevisto(lasciato, 4, " coda"),
        " errore imprevisto numero: 75 nella linea : 4 coda\r file: f - disco pieno\r" +
            msg_transazione::file_non_ripristinati({c.paths.in_field_day("a"), c.paths.in_field_day("b")}));
    EXPECT_EQ(msg_transazione::modifica_fallita(lasciato, 4, " coda", "\r tutto come prima"),
              errore_imprevisto(lasciato, 4, " coda"));
    const ErroreTransazione annullato(VolpeError(75, "cannot write", "f", ErrorCause::DiskFull), true, {});
    EXPECT_EQ(
        msg_transazione::modifica_fallita(annullato, 4, " coda", " tutto come prima"),
        " errore imprevisto numero: 75 nella linea : 4 coda\r file: f - disco pieno\r tutto come prima");
}

TEST(Transazione, TheNamesOfKeptContentsAreKnown) {
    for (const char* si : {".a.volpe-undo", ".1A Stazioni Fisse 144M.cla.volpe-undo2", ".a.volpe-undo17"})
        EXPECT_TRUE(nome_di_copia(si)) << si;
    for (const char* no : {"a.volpe-undo", ".volpe-undo", ".a.volpe-undo1", ".a.volpe-undo02",
                           ".a.volpe-undox", ".a.volpe-tmp", ".a.cla"})
        EXPECT_FALSE(nome_di_copia(no)) << no;
}

// Step 6's session killed at any operation (its load, its saves, its end): the next start-up, once the
// journal is undone, leaves no kept copy of the classification in the work folder (a kill between a save's
// new copy and the removal of the one before once left that whole copy there for good).
TEST(PuntoDiRipristino, AKilledSessionLeavesNoKeptCopyAfterTheNextStartUp) {
    const auto sessione = [](const ContestPaths& paths) {
        const fs::path file = paths.categoria("1A") / "classifica.cla";
        PuntoDiRipristino p(paths, file, "old classification\r\n");
        write_bytes_atomic(file, "scored\r\n");
        p.conferma("saved\r\n");
        write_bytes_atomic(file, "saved, then scored\r\n");
        p.conferma("saved twice\r\n");
        p.chiudi();
    };
    int operazioni = 0;
    {
        Cartella c;
        operazioni = test::count_operations([&] { sessione(c.paths); });
    }
    ASSERT_GE(operazioni, 6);
    for (int k = 1; k <= operazioni; ++k) {
        SCOPED_TRACE("killed at operation " + std::to_string(k));
        Cartella c;
        ASSERT_TRUE(test::run_killed_at(k, Kill::BeforeWrite, [&] { sessione(c.paths); }));
        test::AutoDialogs dialogs;
        ASSERT_TRUE(ripristina_e_avvisa(c.paths, dialogs));
        rimuovi_temporanei_rimasti(c.paths);
        for (const auto& e : fs::directory_iterator(c.paths.work()))
            EXPECT_FALSE(nome_di_copia(e.path().filename().string())) << e.path();
    }
}

// A session whose journal cannot be written (its write, sync or rename failing) is refused naming the file it
// keeps, never its journal, the mechanism's own file; nothing of it is left.
TEST(PuntoDiRipristino, AJournalThatCannotBeWrittenNamesTheFileKept) {
    Cartella c;
    const fs::path file = c.paths.categoria("1A") / "classifica.cla";
    const fs::path giornale = c.paths.work() / std::string(names::kGiornaleSessione);
    for (const FileOperation op : {FileOperation::Write, FileOperation::Sync, FileOperation::Rename}) {
        SCOPED_TRACE(static_cast<int>(op));
        const test::FailingOperation guasto(
            [&](FileOperation o, const fs::path& f) { return o == op && f == temporary_name(giornale); },
            ENOSPC);
        try {
            PuntoDiRipristino p(c.paths, file, "old classification\r\n");
            ADD_FAILURE() << "the session began";
        } catch (const VolpeError& e) {
            EXPECT_EQ(e.file(), file.string());
            EXPECT_EQ(cause_line(e), "\r file: " + file.string() + " - disco pieno");
        }
        EXPECT_TRUE(guasto.happened());
        EXPECT_FALSE(fs::exists(giornale));
        for (const auto& e : fs::directory_iterator(c.paths.work()))
            EXPECT_FALSE(nome_di_copia(e.path().filename().string())) << e.path();
    }
}

// A session file rewritten many times comes back to its kept content when the session did not end.
TEST(PuntoDiRipristino, AKilledSessionBringsTheFileBackToItsKeptContent) {
    Cartella c;
    const fs::path file = c.paths.categoria("1A") / "classifica.cla";
    ASSERT_TRUE(test::run_killed_when(
        [](FileOperation op, const fs::path&) { return op == FileOperation::Truncation; }, Kill::BeforeWrite,
        [&] {
            PuntoDiRipristino p(c.paths, file, "old classification\r\n");
            write_bytes_atomic(file, "half scored\r\n");
            p.conferma("saved\r\n");
            write_bytes_atomic(file, "saved, then half scored\r\n");
            ::raise(SIGKILL);
        }));
    test::ScriptedDialogs dialogs;
    dialogs.expect_message(std::string(msg_transazione::kRipristinato));
    EXPECT_TRUE(cartella_riservata(c.paths, dialogs));
    EXPECT_EQ(test::slurp(file), "saved\r\n");
    for (const auto& e : fs::directory_iterator(file.parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".volpe"), std::string::npos) << e.path();
}

// The session's writes of its file are not synced one by one: when the session ends, the file's last content
// and its folder are synced before the journal is set aside, so a power cut right after never finds the file
// without what the session saved; a sync that fails leaves the session open, its kept content restorable.
TEST(PuntoDiRipristino, ItsEndSyncsTheFileBeforeTheJournalGoes) {
    Cartella c;
    const fs::path file = c.paths.categoria("1A") / "classifica.cla";
    {
        PuntoDiRipristino p(c.paths, file, "old classification\r\n");
        write_bytes_atomic(file, "saved\r\n");
        std::vector<std::pair<FileOperation, fs::path>> fatte;
        FaultInjector prima = set_fault_injector([&](FileOperation op, const fs::path& f, std::string_view) {
            fatte.emplace_back(op, f);
            return 0;
        });
        p.chiudi();
        set_fault_injector(std::move(prima));
        const auto posto = [&](FileOperation op, const fs::path& f) {
            return std::find(fatte.begin(), fatte.end(), std::pair{op, f}) - fatte.begin();
        };
        const auto giornale = std::find_if(fatte.begin(), fatte.end(),
                                           [](const auto& o) { return o.first == FileOperation::Rename; }) -
                              fatte.begin();
        ASSERT_LT(giornale, static_cast<std::ptrdiff_t>(fatte.size())) << "the journal is set aside";
        EXPECT_LT(posto(FileOperation::Sync, file), giornale);
        EXPECT_LT(posto(FileOperation::Sync, file.parent_path()), giornale);
    }
    EXPECT_EQ(test::slurp(file), "saved\r\n");
    {
        PuntoDiRipristino p(c.paths, file, "saved\r\n");
        write_bytes_atomic(file, "saved again\r\n");
        {
            const test::FailingOperation guasto(
                [&](FileOperation op, const fs::path& f) { return op == FileOperation::Sync && f == file; },
                EIO);
            EXPECT_THROW(p.chiudi(), VolpeError);
        }
        EXPECT_TRUE(fs::exists(c.paths.work() / std::string(names::kGiornaleSessione)));
        p.chiudi();
    }
    EXPECT_FALSE(fs::exists(c.paths.work() / std::string(names::kGiornaleSessione)));
}

} // namespace
} // namespace volpe
