#include "contest/chiamate_transazione.h"

#include "common/line_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace volpe {

namespace fs = std::filesystem;

bool imposta_sync_per_file(bool per_file) {
    std::swap(per_file, transazioni::sync_per_file_forzata());
    return per_file;
}

namespace transazioni {

[[noreturn]] void fallisci(const char* cosa, const fs::path& file, int errore) {
    throw ErroreSistema(cosa, file, errore);
}

int errno_di(const VolpeError& e) {
    const auto* s = dynamic_cast<const ErroreSistema*>(&e);
    return s ? s->errore() : 0;
}

// The mechanism's system calls, each first offered to the test hook. False (errno set) on failure.
bool scrivi(FileDescriptor& fd, const fs::path& file, std::string_view dati) {
    if (const int e = ask_fault_injector(FileOperation::Write, file, dati)) {
        errno = e;
        return false;
    }
    return fd.write_all(dati);
}
// Starts writing a file's new data to the disk without waiting: every file of a change is started before
// the first is waited for, so their writes go to the disk together instead of one sync after another. Only a
// hint: the sync that follows is what makes the data durable.
void avvia_scrittura(const FileDescriptor& fd) {
    if (fd.valid())
        ::sync_file_range(fd.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
}
// Whether syncfs(2) reports the write errors of the file system it syncs (Linux 5.8 and later): only then
// may one sync of a file system stand for the syncs of every file and folder a change wrote on it.
bool syncfs_affidabile() {
    static const bool si = [] {
        struct utsname u {};
        int maggiore = 0;
        int minore = 0;
        if (::uname(&u) != 0 || std::sscanf(u.release, "%d.%d", &maggiore, &minore) != 2)
            return false;
        return maggiore > 5 || (maggiore == 5 && minore >= 8);
    }();
    return si;
}

bool& sync_per_file_forzata() {
    static bool forzata = false;
    return forzata;
}

// Every data and name change on the file system made durable at once. False (errno set) on failure.
bool sincronizza_file_system(const FileSystem& f) {
    if (const int e = ask_fault_injector(FileOperation::Sync, f.cartella)) {
        errno = e;
        return false;
    }
    return ::syncfs(f.fd.get()) == 0;
}

bool rinomina(const fs::path& da, const fs::path& a) {
    if (const int e = ask_fault_injector(FileOperation::Rename, da)) {
        errno = e;
        return false;
    }
    return ::rename(da.c_str(), a.c_str()) == 0;
}
bool collega(const fs::path& da, const fs::path& a) {
    if (const int e = ask_fault_injector(FileOperation::Link, a)) {
        errno = e;
        return false;
    }
    return ::link(da.c_str(), a.c_str()) == 0;
}
bool togli(const fs::path& file) {
    if (const int e = ask_fault_injector(FileOperation::Removal, file)) {
        errno = e;
        return false;
    }
    return ::unlink(file.c_str()) == 0 || errno == ENOENT;
}
bool taglia(const fs::path& file, std::uintmax_t dimensione) {
    if (const int e = ask_fault_injector(FileOperation::Truncation, file)) {
        errno = e;
        return false;
    }
    return ::truncate(file.c_str(), static_cast<off_t>(dimensione)) == 0;
}

// A new file holding `dati`, synced; false (errno set) on failure, with nothing left under its name.
bool crea_con(const fs::path& file, std::string_view dati) {
    FileDescriptor fd = FileDescriptor::open(file, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (!fd.valid())
        return false;
    bool ok = scrivi(fd, file, dati) && sync_file(fd, file);
    const int errore = errno;
    ok = fd.close() && ok;
    if (!ok) {
        ::unlink(file.c_str());
        errno = errore;
    }
    return ok;
}

// A second name `a` for the content of `da`: a hard link, or, where the file system makes none, a copy of
// the content `contenuto` gives (asked only then; what it throws reaches the caller).
bool collega_o_copia(const fs::path& da, const fs::path& a,
                     const std::function<std::string_view()>& contenuto) {
    if (collega(da, a))
        return true;
    if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK)
        return false;
    return crea_con(a, contenuto());
}

// A free hidden name beside `file`: ".<name><suffix>", numbered when taken.
fs::path nome_libero(const fs::path& file, std::string_view suffisso) {
    const fs::path primo = file.parent_path() / ("." + file.filename().string() + std::string(suffisso));
    for (int n = 1;; ++n) {
        fs::path p = n == 1 ? primo : fs::path(primo).concat(std::to_string(n));
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 && errno == ENOENT)
            return p;
    }
}

bool nome_libero_con(std::string_view nome, std::string_view suffisso, std::string_view di) {
    if (!nome.starts_with('.'))
        return false;
    nome.remove_prefix(1);
    if (di.empty()) {
        // At least one character of the file's name before the suffix.
        const std::size_t at = nome.rfind(suffisso);
        if (at == std::string_view::npos || at == 0)
            return false;
        nome.remove_prefix(at);
    } else if (nome.starts_with(di)) {
        nome.remove_prefix(di.size());
    } else {
        return false;
    }
    if (!nome.starts_with(suffisso))
        return false;
    const std::string_view numero = nome.substr(suffisso.size());
    if (numero.empty())
        return true;
    return numero.front() != '0' && numero.size() <= 9 && numero != "1" &&
           std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool nome_libero_di(const fs::path& nome, const fs::path& file, std::string_view suffisso) {
    return nome.parent_path() == file.parent_path() &&
           nome_libero_con(nome.filename().string(), suffisso, file.filename().string());
}

// The current content of a regular file (nullopt when there is none; a link is no regular file).
std::optional<std::string> contenuto_di(const fs::path& file) {
    try {
        return try_read_bytes(file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool presente(const fs::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0;
}

std::string causa_errno(int errore) {
    const std::string_view t = cause_text(cause_of_errno(errore));
    if (!t.empty())
        return std::string(t);
    return "errore del sistema numero " + std::to_string(errore);
}

} // namespace transazioni

} // namespace volpe
