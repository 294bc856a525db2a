#pragma once
// One change of several files of the program folder, all or nothing, and durable once it is done.
//
// A `Transazione` is described first (lines appended to a file, a file written whole, a file removed, a file
// moved) and then carried out by `esegui()`:
//   1. every target is looked at before anything is written: its folder exists, it is a regular file or
//      missing (a link is never followed), the content it has now is read (its identity: size and hash,
//      impronta.h);
//   2. the journal is written (a temporary file, synced, renamed into place, its folder synced): for every
//      target what it is now and what the change makes of it, with paths relative to the program folder
//      (giornale_transazione.h);
//   3. the new bytes are written (appends to their files, files written whole beside their targets), the
//      files written whole are synced (every file's writes started before the first is waited for); then
//      the old content of each replaced or removed file is kept under a second name (a hard link), and
//      renames, removals and moves are made;
//   4. commit: the appended files and every folder where a name changed are made durable (with one sync of
//      each file system written on, where the system reports that sync's write errors; otherwise file by
//      file and folder by folder, each once), the journal is set aside (that rename is the moment the change
//      counts), the work folder is synced, and the kept old contents are removed. A kept content that cannot
//      be removed stays named by the journal set aside: the next start removes it, and so does the next
//      change, whose journal carries it until it is gone.
// A failure before the commit undoes everything in this process and throws `ErroreTransazione`; a process
// killed before the commit leaves the journal, and `ripristina_transazioni` (ripristino_transazioni.h) undoes
// the change the next time the program (or any copy of its folder) opens the folder. A journal left by a
// change that could not be undone is never written over: every later change is refused while it is there.
//
// A journal can also stay open for the length of a working session (punto_di_ripristino.h).
//
// Every write, rename, removal and sync of the mechanism first calls a test hook (`set_fault_injector`) that
// can make it fail or stop the process there; the program never sets it.

#include "common/errors.h"
#include "common/file_operations.h"
#include "common/fs_util.h"
#include "contest/contest_paths.h"
#include "contest/impronta.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace volpe {

class FileDescriptor;

// The test hook (`FileOperation`, `FaultInjector`, `set_fault_injector`) is common/file_operations.h's.
// True: every change syncs each file and folder on its own, as it does where the system's sync of a whole
// file system does not report write errors; returns the previous setting. For tests only.
bool imposta_sync_per_file(bool per_file);

// A change that did not happen. `ripristinato()`: every file is as it was before; otherwise the journal stays
// and `non_ripristinati()` names the files left changed.
class ErroreTransazione : public VolpeError {
public:
    ErroreTransazione(const VolpeError& causa, bool ripristinato, std::vector<std::filesystem::path> lasciati,
                      int errore_di_sistema = 0)
        : VolpeError(causa.number(), causa.what(), causa.file(), causa.cause()), ripristinato_(ripristinato),
          lasciati_(std::move(lasciati)), errore_di_sistema_(errore_di_sistema) {}
    bool ripristinato() const { return ripristinato_; }
    const std::vector<std::filesystem::path>& non_ripristinati() const { return lasciati_; }
    // The files left changed, told under the cause of every report of the failure (nothing when every file
    // is as it was).
    std::string state_left() const override;
    // The errno of the system call that failed (0 when the failure was not one).
    int errore_di_sistema() const { return errore_di_sistema_; }

private:
    bool ripristinato_;
    std::vector<std::filesystem::path> lasciati_;
    int errore_di_sistema_;
};

class Transazione {
public:
    explicit Transazione(const ContestPaths& paths);
    ~Transazione();
    Transazione(const Transazione&) = delete;
    Transazione& operator=(const Transazione&) = delete;

    // Appends `byte` to `file` (created when missing, starting with `intestazione` then). Several appends to
    // one file keep their order.
    void aggiungi(const std::filesystem::path& file, std::string byte, std::string intestazione = {});
    // Writes `file` whole (a new file, or a replacement of the old one). `noto`: what the caller knows the
    // file holds; while the file is still the one it was known as, its old content is not read to identify
    // it.
    void sostituisci(const std::filesystem::path& file, std::string byte,
                     std::optional<ContenutoNoto> noto = std::nullopt);
    // Writes `file` whole through `scrittore`, handed the new content's temporary file (beside `file`) open
    // for writing: the content is written once, and nothing reopens the temporary by name. The writer runs
    // here; what it throws reaches the caller, the temporary removed. Throws VolpeError when the temporary
    // cannot be made or read back.
    void sostituisci_scrivendo(const std::filesystem::path& file,
                               const std::function<void(FileDescriptor&)>& scrittore);
    // Removes `file` when it exists.
    void rimuovi(const std::filesystem::path& file);
    // Moves `da` to `a` (which must be free), on one file system.
    void sposta(const std::filesystem::path& da, const std::filesystem::path& a);

    // Carries the change out. Throws ErroreTransazione (nothing changed, or the files left changed named).
    void esegui();

    // The files the change writes, in the order they were named.
    std::vector<std::filesystem::path> file() const;
    // Once the change is carried out, what it left in `file`, written whole by it: the new content's identity
    // and the file as it stood when the change ended. Nothing for a file the change did not write whole, or
    // that could not be looked at.
    std::optional<ContenutoNoto> lasciato(const std::filesystem::path& file) const;

    // One file the change touches, as its journal records it (giornale_transazione.h).
    struct Voce;

private:
    const ContestPaths& paths_;
    std::vector<Voce> voci_;
    // Where the append to each file stands in `voci_`, so that naming a file again costs no walk of them all.
    // Hashed: a path compares component by component, so a tree of paths costs a walk per step.
    std::unordered_map<std::filesystem::path, std::size_t> aggiunte_;
    bool eseguita_ = false;
};

// `file` replaced whole by `byte` as a change of its own (a new file synced, renamed over it, its folder
// synced). Throws ErroreTransazione.
void sostituisci_file(const ContestPaths& paths, const std::filesystem::path& file, std::string byte);

// The journal files of the program folder.
std::filesystem::path percorso_giornale(const ContestPaths& paths);

namespace msg_transazione {
// The lines naming the files that a failed change left changed.
std::string file_non_ripristinati(const std::vector<std::filesystem::path>& file);
// The one report of a change that failed, as the trap of the procedure that made it tells it:
// errore_imprevisto (the classic number, the statement `linea`, the procedure's tail `coda`, the file and the
// cause, and the files the change left changed), then `se_ripristinata` on a line of its own when every file
// is as it was.
std::string modifica_fallita(const ErroreTransazione& e, int linea, std::string_view coda,
                             std::string_view se_ripristinata = {});
inline constexpr std::string_view kModificaAnnullata = " Nessun file \xE8 stato modificato.";
} // namespace msg_transazione

namespace names {
inline constexpr std::string_view kGiornaleTransazione = "modifica_in_corso.jnl";
inline constexpr std::string_view kGiornaleSessione = "sessione_in_corso.jnl";
// The ending of the hidden name under which a change keeps an old content until it counts.
inline constexpr std::string_view kSuffissoCopia = ".volpe-undo";
} // namespace names

// True when `nome` is a name under which a change keeps an old content (beside its file, or in the work
// folder for a session): ".", a name, `kSuffissoCopia` and no number or a number from 2 on.
bool nome_di_copia(std::string_view nome);

} // namespace volpe
