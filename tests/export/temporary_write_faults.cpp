/*
 * Replaces fdopen for the whole process so that, while a GuastoTemporanei lives, each stream
 * opened on a file of its folder runs through fopencookie with the callbacks below. The
 * constructor resets the file-scope state those callbacks share, and the destructor only clears
 * attivo. scritture() and fatto() read back the count and whether the fault was made. A stream
 * opened while no GuastoTemporanei lives is the C library's own.
 */
#include "export/temporary_write_faults.h"

#include <cstdint>
#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace volpe::test {

namespace {

bool attivo = false;
std::filesystem::path cartella_guasta;
int scrittura_guasta = 0;
int errore_guasto = ENOSPC;
bool dimentica = false;
bool da_dimenticare = false;
int contate = 0;
bool guasto_fatto = false;

// fdopen stores the descriptor itself as the cookie pointer, and this turns it back into an int.
int descrittore(void* c) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(c));
}

ssize_t leggi(void* c, char* buf, std::size_t n) {
    return ::read(descrittore(c), buf, n);
}

// A write of the stream: all of it, or none when it is the one that fails (0 with errno set, the stream's
// way of failing).
ssize_t scrivi(void* c, const char* buf, std::size_t n) {
    ++contate;
    // Only one write can match, since contate only grows; that write also arms da_dimenticare for
    // the next one.
    if (contate == scrittura_guasta) {
        guasto_fatto = true;
        da_dimenticare = dimentica;
        errno = errore_guasto;
        return 0;
    }
    // With errore_dimenticato, the write after the fault overwrites errno with ENOTTY, so the
    // failure's errno is gone.
    if (da_dimenticare) {
        da_dimenticare = false;
        errno = ENOTTY;
    }
    std::size_t fatti = 0;
    while (fatti < n) {
        const ssize_t k = ::write(descrittore(c), buf + fatti, n - fatti);
        if (k < 0)
            return 0;
        fatti += static_cast<std::size_t>(k);
    }
    return static_cast<ssize_t>(n);
}

int cerca(void* c, off64_t* pos, int da_dove) {
    const off64_t p = ::lseek64(descrittore(c), *pos, da_dove);
    if (p < 0)
        return -1;
    *pos = p;
    return 0;
}

int chiudi(void* c) {
    return ::close(descrittore(c));
}

bool nella_cartella(int fd) {
    std::error_code ec;
    // The link under /proc/self/fd gives the file's resolved path, which is why the constructor
    // stores the folder in canonical form.
    const auto file = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    return !ec && file.parent_path() == cartella_guasta;
}

} // namespace

GuastoTemporanei::GuastoTemporanei(const std::filesystem::path& cartella, int guasto, int errore,
                                   bool errore_dimenticato) {
    std::filesystem::create_directories(cartella);
    cartella_guasta = std::filesystem::canonical(cartella);
    scrittura_guasta = guasto;
    errore_guasto = errore;
    dimentica = errore_dimenticato;
    da_dimenticare = false;
    contate = 0;
    guasto_fatto = false;
    attivo = true;
}

GuastoTemporanei::~GuastoTemporanei() {
    attivo = false;
}

int GuastoTemporanei::scritture() const {
    return contate;
}

bool GuastoTemporanei::fatto() const {
    return guasto_fatto;
}

} // namespace volpe::test

// The executable's fdopen, found before the C library's by every shared library of the process.
extern "C" FILE* fdopen(int fd, const char* modi) noexcept {
    using Fdopen = FILE* (*)(int, const char*);
    // RTLD_NEXT finds the next fdopen in lookup order, the C library's, and the static looks it up
    // only once.
    static const auto vero = reinterpret_cast<Fdopen>(::dlsym(RTLD_NEXT, "fdopen"));
    namespace t = volpe::test;
    if (!t::attivo || !t::nella_cartella(fd))
        return vero(fd, modi);
    const cookie_io_functions_t io{t::leggi, t::scrivi, t::cerca, t::chiudi};
    FILE* f = ::fopencookie(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd)), modi, io);
    if (f)
        std::setvbuf(f, nullptr, _IOFBF, 4096);
    return f;
}
