/*
 * Lets tests make the sync helpers fail on demand: a nonzero number from the installed callback
 * becomes errno and the helper returns false without touching the disk. With no callback
 * installed, the helpers flush one file's data or a folder's entries.
 */
#include "common/operazioni_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace volpe {

namespace fs = std::filesystem;

namespace {

Iniettore& iniettore() {
    static Iniettore i;
    return i;
}

} // namespace

// Returns the callback it replaces, so the caller can put it back.
Iniettore imposta_iniettore(Iniettore i) {
    std::swap(i, iniettore());
    return i;
}

int chiedi_iniettore(Operazione op, const fs::path& file, std::string_view dati) {
    const Iniettore& i = iniettore();
    return i ? i(op, file, dati) : 0;
}

bool sincronizza(FileDescriptor& fd, const fs::path& file) {
    if (const int e = chiedi_iniettore(Operazione::Sincronia, file)) {
        errno = e;
        return false;
    }
    return ::fdatasync(fd.get()) == 0;
}

bool sincronizza_cartella(const fs::path& cartella) {
    if (const int e = chiedi_iniettore(Operazione::Sincronia, cartella)) {
        errno = e;
        return false;
    }
    // A folder that cannot be opened also counts as a failed sync.
    FileDescriptor fd = FileDescriptor::open(cartella, O_RDONLY | O_DIRECTORY);
    return fd.valid() && ::fsync(fd.get()) == 0;
}

} // namespace volpe
