#pragma once
// The system calls of a change of several files (transazione.h), for the mechanism's own units: every write,
// rename, link, removal, cut and sync is first offered to the test hook (`set_fault_injector`), which can
// make it fail or stop the process there. Each returns false with errno set on failure, unless told
// otherwise.

#include "common/errors.h"
#include "common/file_descriptor.h"
#include "contest/transazione.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace volpe::transazioni {

// The ending of the hidden name under which a new content is written beside its file.
inline constexpr std::string_view kSuffissoTemporaneo = ".volpe-tmp";

// A failed system call of the mechanism, with its errno.
class ErroreSistema : public VolpeError {
public:
    ErroreSistema(const char* cosa, const std::filesystem::path& file, int errore)
        : VolpeError(errnum::kPathFileAccess, std::string(cosa) + " " + file.string(), file.string(),
                     cause_of_errno(errore)),
          errore_(errore) {}
    int errore() const { return errore_; }

private:
    int errore_;
};

// Throws the ErroreSistema of `cosa` failing on `file` with `errore`.
[[noreturn]] void fallisci(const char* cosa, const std::filesystem::path& file, int errore);
// The errno of a failure of the mechanism's system calls; 0 for any other failure.
int errno_di(const VolpeError& e);

// The mechanism's system calls, each first offered to the test hook.
bool scrivi(FileDescriptor& fd, const std::filesystem::path& file, std::string_view dati);
// (The syncs of a file and of a folder, `sync_file` and `sync_folder`, are
// common/file_operations.h's: every rewrite of the program uses them.)
// Starts writing a file's new data to the disk without waiting (a hint: the sync that follows makes it
// durable).
void avvia_scrittura(const FileDescriptor& fd);
// Whether one sync of a file system may stand for the syncs of every file and folder a change wrote on it.
bool syncfs_affidabile();
// Set by the tests: every change syncs each file and folder on its own.
bool& sync_per_file_forzata();

// A file system a change writes on, known by one of its folders opened before the change writes anything:
// its sync then reports every write error that happened since.
struct FileSystem {
    dev_t dispositivo = 0;
    std::filesystem::path cartella;
    FileDescriptor fd;
};

// Every data and name change on the file system made durable at once.
bool sincronizza_file_system(const FileSystem& f);

bool rinomina(const std::filesystem::path& da, const std::filesystem::path& a);
bool collega(const std::filesystem::path& da, const std::filesystem::path& a);
// Removes `file`; a file already missing counts as removed.
bool togli(const std::filesystem::path& file);
bool taglia(const std::filesystem::path& file, std::uintmax_t dimensione);
// A new file holding `dati`, synced; on failure nothing is left under its name.
bool crea_con(const std::filesystem::path& file, std::string_view dati);
// A second name `a` for the content of `da`: a hard link, or, where the file system makes none, a copy of
// the content `contenuto` gives (asked only then; what it throws reaches the caller).
bool collega_o_copia(const std::filesystem::path& da, const std::filesystem::path& a,
                     const std::function<std::string_view()>& contenuto);
// A free hidden name beside `file`: ".<name><suffix>", numbered when taken.
std::filesystem::path nome_libero(const std::filesystem::path& file, std::string_view suffisso);
// True when the file name `nome` has the form `nome_libero` gives with `suffisso`: ".", a file's name (`di`
// when given, any otherwise), the suffix, and no number or a number from 2 on.
bool nome_libero_con(std::string_view nome, std::string_view suffisso, std::string_view di = {});
// True when `nome` is a name `nome_libero(file, suffisso)` gives: in `file`'s folder, of that form for its
// name.
bool nome_libero_di(const std::filesystem::path& nome, const std::filesystem::path& file,
                    std::string_view suffisso);

// The current content of a regular file (nullopt when there is none; a link is no regular file).
std::optional<std::string> contenuto_di(const std::filesystem::path& file);
// True when anything stands at `file` (a link is not followed).
bool presente(const std::filesystem::path& file);
// An errno told in words, for the operator.
std::string causa_errno(int errore);

} // namespace volpe::transazioni
