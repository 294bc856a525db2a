#include "program_lock.h"

#include "common/errors.h"
#include "contest/cartelle_programma.h"
#include "contest/ripristino_transazioni.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace volpe {

namespace fs = std::filesystem;

namespace {

// One lock held by this process: the descriptor that holds it and the file it locks.
struct Tenuto {
    int fd = -1;
    dev_t dispositivo = 0;
    ino_t inode = 0;
};

std::mutex& guardia() {
    static std::mutex m;
    return m;
}

std::vector<Tenuto>& tenuti() {
    static std::vector<Tenuto> v;
    return v;
}

// The held lock whose file is the one now at `file`, or nullptr. The descriptor keeps its file alive, so a
// file deleted and made anew never has the inode of a held one.
Tenuto* cerca(const fs::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0)
        return nullptr;
    for (auto& t : tenuti())
        if (t.dispositivo == st.st_dev && t.inode == st.st_ino)
            return &t;
    return nullptr;
}

// Locks of folders that were removed (a test's temporary folder): their descriptors are closed.
void chiudi_orfani() {
    auto& v = tenuti();
    for (auto it = v.begin(); it != v.end();) {
        struct stat st {};
        if (::fstat(it->fd, &st) != 0 || st.st_nlink == 0) {
            ::close(it->fd);
            it = v.erase(it);
        } else {
            ++it;
        }
    }
}

std::string causa(const fs::path& path, int error) {
    return path.string() + " - " + cause_text(cause_of_errno(error));
}

} // namespace

fs::path ProgramLock::file(const ContestPaths& paths) {
    return paths.work() / std::string(names::kLockFile);
}

ProgramLock::Presa ProgramLock::acquire(const ContestPaths& paths) {
    const std::lock_guard<std::mutex> lock(guardia());
    const fs::path lock_file = file(paths);
    if (cerca(lock_file))
        return {Esito::Preso, {}};
    chiudi_orfani();

    // The lock file is made only in the program's own work folder: a link on the way (the contest folder or
    // the work folder) would put it, and the work folder, wherever the link points.
    if (const auto c = fuori_posto_sul_percorso(paths, paths.work());
        c && c->tipo == CartellaFuoriPosto::Tipo::Collegamento)
        return {Esito::Errore, c->cartella.string() + " - " + cause_text(ErrorCause::LinkedFolder)};
    std::error_code ec;
    fs::create_directories(paths.work(), ec);
    if (ec) {
        // Something other than a folder standing at the work folder's name is told as such.
        std::error_code e;
        const bool altro =
            fs::exists(fs::symlink_status(paths.work(), e)) && !fs::is_directory(paths.work(), e);
        return {Esito::Errore, causa(paths.work(), altro ? ENOTDIR : ec.value())};
    }
    for (;;) {
        const int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0)
            return {Esito::Errore, causa(lock_file, errno)};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return {Esito::InUso, {}};
            if (error == EINTR)
                continue;
            return {Esito::Errore, causa(lock_file, error)};
        }
        // The file locked must still be the one at that name: a lock file removed and made anew between the
        // opening and the lock would leave two programs each holding a lock of its own.
        struct stat aperto {};
        struct stat ora {};
        if (::fstat(fd, &aperto) != 0 || ::lstat(lock_file.c_str(), &ora) != 0 ||
            aperto.st_dev != ora.st_dev || aperto.st_ino != ora.st_ino) {
            ::close(fd);
            continue;
        }
        tenuti().push_back({fd, aperto.st_dev, aperto.st_ino});
        return {Esito::Preso, {}};
    }
}

bool ProgramLock::held(const ContestPaths& paths) {
    const std::lock_guard<std::mutex> lock(guardia());
    return cerca(file(paths)) != nullptr;
}

void ProgramLock::release(const ContestPaths& paths) {
    const std::lock_guard<std::mutex> lock(guardia());
    Tenuto* t = cerca(file(paths));
    if (!t)
        return;
    ::close(t->fd);
    auto& v = tenuti();
    v.erase(v.begin() + (t - v.data()));
}

std::string msg_blocco::non_riservabile(std::string_view causa) {
    return " Impossibile riservare questa cartella a questo programma:\r file: " + std::string(causa) +
           "\r Il programma termina senza modificare nessun file: risolvi il problema e avvia di nuovo il "
           "programma.";
}

bool cartella_riservata(const ContestPaths& paths, Dialogs& dialogs) {
    // A folder of the program that is a link (or not a folder at all) first: whatever is written there would
    // land wherever the link points, or fail half-way; the lock and the journals themselves live in the work
    // folder. Nothing is looked at through it, the journals included.
    if (const auto c = cartella_fuori_posto(paths)) {
        dialogs.message(msg_cartelle::fuori_posto(*c), {}, Icon::Critical);
        return false;
    }
    if (!ProgramLock::held(paths)) {
        dialogs.message(msg_blocco::kNonRiservata);
        return false;
    }
    // A change of the files left half-made is undone first; one that cannot be undone stops every step.
    return ripristina_e_avvisa(paths, dialogs);
}

} // namespace volpe
