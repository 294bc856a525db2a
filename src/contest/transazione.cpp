#include "transazione.h"

#include "common/file_descriptor.h"
#include "common/line_file.h"
#include "contest/program_lock.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace volpe {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIntestazione = "volpe transazione 1";
constexpr std::string_view kFine = "fine";
constexpr std::string_view kSuffissoCopia = names::kSuffissoCopia;
constexpr std::string_view kSuffissoTemporaneo = ".volpe-tmp";
// A kill stops a write only between pages of the file: the hash of the appended bytes is kept at every
// page boundary, so a cut append is recognised as ours.
constexpr std::uintmax_t kPagina = 4096;

Iniettore& iniettore() {
    static Iniettore i;
    return i;
}

// The session journals this process holds open: never undone by this process's own recovery.
std::mutex& mutex_sessioni() {
    static std::mutex m;
    return m;
}
std::set<fs::path>& sessioni_aperte() {
    static std::set<fs::path> s;
    return s;
}

// A failed system call of the mechanism, with its errno.
class ErroreSistema : public VolpeError {
public:
    ErroreSistema(const char* cosa, const fs::path& file, int errore)
        : VolpeError(errnum::kPathFileAccess, std::string(cosa) + " " + file.string(), file.string(),
                     causa_di_errno(errore)),
          errore_(errore) {}
    int errore() const { return errore_; }

private:
    int errore_;
};

[[noreturn]] void fallisci(const char* cosa, const fs::path& file, int errore) {
    throw ErroreSistema(cosa, file, errore);
}

int errno_di(const VolpeError& e) {
    const auto* s = dynamic_cast<const ErroreSistema*>(&e);
    return s ? s->errore() : 0;
}

int chiedi(Operazione op, const fs::path& file, std::string_view dati = {}) {
    const Iniettore& i = iniettore();
    return i ? i(op, file, dati) : 0;
}

// The mechanism's system calls, each first offered to the test hook. False (errno set) on failure.
bool scrivi(FileDescriptor& fd, const fs::path& file, std::string_view dati) {
    if (const int e = chiedi(Operazione::Scrittura, file, dati)) {
        errno = e;
        return false;
    }
    return fd.write_all(dati);
}
// A file's contents made durable: its data and what is needed to read them back (its size), not its times.
bool sincronizza(FileDescriptor& fd, const fs::path& file) {
    if (const int e = chiedi(Operazione::Sincronia, file)) {
        errno = e;
        return false;
    }
    return ::fdatasync(fd.get()) == 0;
}
// Starts writing a file's new data to the disk without waiting: every file of a change is started before
// the first is waited for, so their writes go to the disk together instead of one sync after another. Only a
// hint: the sync that follows is what makes the data durable.
void avvia_scrittura(const FileDescriptor& fd) {
    if (fd.valid())
        ::sync_file_range(fd.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
}
bool sincronizza_cartella(const fs::path& cartella) {
    if (const int e = chiedi(Operazione::Sincronia, cartella)) {
        errno = e;
        return false;
    }
    FileDescriptor fd = FileDescriptor::open(cartella, O_RDONLY | O_DIRECTORY);
    return fd.valid() && ::fsync(fd.get()) == 0;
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

// A file system a change writes on, known by one of its folders opened before the change writes anything:
// its sync then reports every write error that happened since.
struct FileSystem {
    dev_t dispositivo = 0;
    fs::path cartella;
    FileDescriptor fd;
};

// Every data and name change on the file system made durable at once. False (errno set) on failure.
bool sincronizza_file_system(const FileSystem& f) {
    if (const int e = chiedi(Operazione::Sincronia, f.cartella)) {
        errno = e;
        return false;
    }
    return ::syncfs(f.fd.get()) == 0;
}

bool rinomina(const fs::path& da, const fs::path& a) {
    if (const int e = chiedi(Operazione::Rinomina, da)) {
        errno = e;
        return false;
    }
    return ::rename(da.c_str(), a.c_str()) == 0;
}
bool collega(const fs::path& da, const fs::path& a) {
    if (const int e = chiedi(Operazione::Collegamento, a)) {
        errno = e;
        return false;
    }
    return ::link(da.c_str(), a.c_str()) == 0;
}
bool togli(const fs::path& file) {
    if (const int e = chiedi(Operazione::Rimozione, file)) {
        errno = e;
        return false;
    }
    return ::unlink(file.c_str()) == 0 || errno == ENOENT;
}
bool taglia(const fs::path& file, std::uintmax_t dimensione) {
    if (const int e = chiedi(Operazione::Taglio, file)) {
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
    bool ok = scrivi(fd, file, dati) && sincronizza(fd, file);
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

std::string esadecimale(std::uint64_t v) {
    char buf[17];
    const auto [fine, ec] = std::to_chars(buf, buf + 16, v, 16);
    return std::string(buf, fine);
}

// A field of the journal: every byte that could end a field or a line, and "%" itself, as "%XX".
std::string campo(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || c == '%') {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

int cifra_hex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> leggi_campo(std::string_view f) {
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') {
            out += f[i];
            continue;
        }
        if (i + 2 >= f.size())
            return std::nullopt;
        const int alto = cifra_hex(f[i + 1]);
        const int basso = cifra_hex(f[i + 2]);
        if (alto < 0 || basso < 0)
            return std::nullopt;
        out += static_cast<char>(alto * 16 + basso);
        i += 2;
    }
    return out;
}

std::vector<std::string_view> dividi(std::string_view riga, char sep) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto pos = riga.find(sep);
        out.push_back(riga.substr(0, pos));
        if (pos == std::string_view::npos)
            return out;
        riga.remove_prefix(pos + 1);
    }
}

template <class T> std::optional<T> numero(std::string_view f, int base = 10) {
    T n = 0;
    const auto [fine, ec] = std::from_chars(f.data(), f.data() + f.size(), n, base);
    if (f.empty() || ec != std::errc() || fine != f.data() + f.size())
        return std::nullopt;
    return n;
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
    const std::string_view t = testo_causa(causa_di_errno(errore));
    if (!t.empty())
        return std::string(t);
    return "errore del sistema numero " + std::to_string(errore);
}

constexpr std::string_view kCambiato = "il file \xE8 cambiato dopo la modifica interrotta";
constexpr std::string_view kMancante = "il file manca";
constexpr std::string_view kNonNormale = "non \xE8 un file normale";

} // namespace

namespace {

// The hash of a content's identity: 64 bits, read eight bytes at a time on four independent lanes, so that
// hashing a whole classification at every confirmation costs little beside writing it. Not a defence against
// a forger: it tells a file changed by another step or by hand from the one the journal recorded.
class Hasher {
public:
    void aggiungi(std::string_view b) {
        n_ += b.size();
        if (!resto_.empty()) {
            const std::size_t k = std::min(b.size(), kBlocco - resto_.size());
            resto_.append(b.substr(0, k));
            b.remove_prefix(k);
            if (resto_.size() < kBlocco)
                return;
            blocco(resto_.data());
            resto_.clear();
        }
        for (; b.size() >= kBlocco; b.remove_prefix(kBlocco))
            blocco(b.data());
        resto_.assign(b);
    }

    std::uint64_t fine() const {
        std::uint64_t h =
            std::rotl(l_[0], 1) + std::rotl(l_[1], 7) + std::rotl(l_[2], 12) + std::rotl(l_[3], 18);
        for (const std::uint64_t l : l_)
            h = (h ^ giro(0, l)) * kP1 + kP4;
        h += n_;
        std::string_view r(resto_);
        for (; r.size() >= 8; r.remove_prefix(8))
            h = std::rotl(h ^ giro(0, parola(r.data())), 27) * kP1 + kP4;
        for (const char c : r)
            h = std::rotl(h ^ (static_cast<unsigned char>(c) * kP5), 11) * kP1;
        h ^= h >> 33;
        h *= kP2;
        h ^= h >> 29;
        h *= kP3;
        return h ^ (h >> 32);
    }

private:
    static constexpr std::size_t kBlocco = 32;
    static constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ULL;
    static constexpr std::uint64_t kP2 = 0xC2B2AE3D27D4EB4FULL;
    static constexpr std::uint64_t kP3 = 0x165667B19E3779F9ULL;
    static constexpr std::uint64_t kP4 = 0x85EBCA77C2B2AE63ULL;
    static constexpr std::uint64_t kP5 = 0x27D4EB2F165667C5ULL;

    static std::uint64_t parola(const char* p) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, sizeof w);
        if constexpr (std::endian::native == std::endian::big)
            w = __builtin_bswap64(w);
        return w;
    }
    static std::uint64_t giro(std::uint64_t l, std::uint64_t w) { return std::rotl(l + w * kP2, 31) * kP1; }
    void blocco(const char* p) {
        for (int i = 0; i < 4; ++i)
            l_[i] = giro(l_[i], parola(p + 8 * i));
    }

    std::uint64_t l_[4] = {kP1 + kP2, kP2, 0, 0 - kP1};
    std::uint64_t n_ = 0;
    std::string resto_;
};

} // namespace

// The identity of what an open file holds, read in blocks through the descriptor; false (errno set) on a
// read error.
bool impronta_del_file(const FileDescriptor& fd, Impronta& impronta) {
    std::string blocco(1 << 16, '\0');
    Hasher h;
    impronta = {};
    for (;;) {
        const long long n = fd.pread_full(blocco.data(), blocco.size(), impronta.dimensione);
        if (n < 0)
            return false;
        h.aggiungi(std::string_view(blocco.data(), static_cast<std::size_t>(n)));
        impronta.dimensione += static_cast<std::uintmax_t>(n);
        if (static_cast<std::size_t>(n) < blocco.size()) {
            impronta.hash = h.fine();
            return true;
        }
    }
}

Impronta impronta_di(std::string_view bytes) {
    Hasher h;
    h.aggiungi(bytes);
    return {bytes.size(), h.fine()};
}

Iniettore imposta_iniettore(Iniettore i) {
    std::swap(i, iniettore());
    return i;
}

bool imposta_sync_per_file(bool per_file) {
    std::swap(per_file, sync_per_file_forzata());
    return per_file;
}

struct Transazione::Voce {
    enum class Tipo { Aggiunta, Sostituzione, Rimozione, Spostamento, Contenuto };
    Tipo tipo = Tipo::Aggiunta;
    fs::path file;  // the target (a move: where it starts)
    fs::path altro; // a move: where it ends; a replacement: the new content's temporary file
    fs::path copia; // the old content kept (replacement, removal, session)
    bool esisteva = false;
    Impronta prima; // the target before the change
    Impronta dopo;  // what the change leaves: the appended bytes, the new content
    std::vector<std::pair<std::uintmax_t, std::uint64_t>> prefissi; // appended bytes: length -> hash
    // While the change is carried out.
    std::string byte;
    std::string intestazione;
    std::string vecchio; // the old content of a replaced or removed file
    // A replacement: what the caller knows the file holds, and whether the old content was identified by it
    // alone (then `vecchio` is read only if a copy of it has to be made).
    std::optional<ContenutoNoto> noto;
    bool vecchio_da_leggere = false;
    std::optional<IdentitaFile> lasciato; // a replacement carried out: the file as the change left it
    FileDescriptor fd;          // an append target, opened by the look; a replacement's temporary file
    bool scritta_prima = false; // a replacement whose temporary file was written when it was named
    bool toccata = false;
};

using Voce = Transazione::Voce;
using Tipo = Voce::Tipo;

namespace {

// True when `percorso` is names joined by single "/", none of them "." or "..".
bool nomi_semplici(std::string_view percorso) {
    if (percorso.empty())
        return false;
    for (;;) {
        const std::size_t fine = percorso.find('/');
        const std::string_view nome = percorso.substr(0, fine);
        if (nome.empty() || nome == "." || nome == "..")
            return false;
        if (fine == std::string_view::npos)
            return true;
        percorso.remove_prefix(fine + 1);
    }
}

// The path relative to the program folder; throws for one outside it.
std::string relativo(const ContestPaths& paths, const fs::path& file) {
    // A path written as the program folder (itself plain), "/" and plain names is cut as it stands: the
    // general way below normalises both paths at each call, and every change names its files several times.
    const std::string& base = paths.programma().native();
    const std::string& f = file.native();
    if (f.size() > base.size() + 1 && f.starts_with(base) && f[base.size()] == '/' && base.starts_with('/') &&
        (base.size() == 1 || nomi_semplici(std::string_view(base).substr(1))))
        if (const std::string_view resto = std::string_view(f).substr(base.size() + 1); nomi_semplici(resto))
            return std::string(resto);
    const fs::path rel = file.lexically_normal().lexically_relative(paths.programma().lexically_normal());
    if (rel.empty() || rel.is_absolute() || *rel.begin() == ".." || *rel.begin() == ".")
        throw VolpeError(errnum::kPathFileAccess, "outside the program folder: " + file.string(),
                         file.string(), CausaErrore::AccessoNegato);
    return rel.string();
}

// A relative path of a journal back under the program folder; nullopt when it would leave it (absolute, "..",
// or a link on the way).
std::optional<fs::path> sotto_programma(const ContestPaths& paths, std::string_view testo) {
    if (testo.empty())
        return std::nullopt;
    const fs::path rel(testo);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return std::nullopt;
    fs::path p = paths.programma();
    const auto parti = static_cast<std::size_t>(std::distance(rel.begin(), rel.end()));
    std::size_t i = 0;
    for (const auto& parte : rel) {
        ++i;
        if (parte.empty() || parte == "." || parte == "..")
            return std::nullopt;
        p /= parte;
        if (i < parti) {
            struct stat st {};
            if (::lstat(p.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
                return std::nullopt;
        }
    }
    return p;
}

std::string codifica(const ContestPaths& paths, const std::vector<Voce>& voci) {
    std::string out(kIntestazione);
    out += '\n';
    auto percorso = [&](const fs::path& p) { return p.empty() ? std::string() : campo(relativo(paths, p)); };
    auto impronta = [](const Impronta& i) {
        return std::to_string(i.dimensione) + '\t' + esadecimale(i.hash);
    };
    for (const Voce& v : voci) {
        switch (v.tipo) {
        case Tipo::Aggiunta: {
            out += "aggiunta\t" + percorso(v.file) + '\t' + (v.esisteva ? "1" : "0") + '\t' +
                   std::to_string(v.prima.dimensione) + '\t';
            bool primo = true;
            for (const auto& [k, h] : v.prefissi) {
                if (!primo)
                    out += ',';
                out += std::to_string(k) + ':' + esadecimale(h);
                primo = false;
            }
            break;
        }
        case Tipo::Sostituzione:
            out += "sostituzione\t" + percorso(v.file) + '\t' + (v.esisteva ? "1" : "0") + '\t' +
                   impronta(v.prima) + '\t' + impronta(v.dopo) + '\t' + percorso(v.altro) + '\t' +
                   percorso(v.copia);
            break;
        case Tipo::Rimozione:
            out += "rimozione\t" + percorso(v.file) + '\t' + impronta(v.prima) + '\t' + percorso(v.copia);
            break;
        case Tipo::Spostamento:
            out += "spostamento\t" + percorso(v.file) + '\t' + percorso(v.altro) + '\t' + impronta(v.prima);
            break;
        case Tipo::Contenuto:
            out += "contenuto\t" + percorso(v.file) + '\t' + percorso(v.copia) + '\t' + impronta(v.prima);
            break;
        }
        out += '\n';
    }
    out += kFine;
    out += '\n';
    return out;
}

struct Decodifica {
    std::vector<Voce> voci;
    std::string errore; // why the journal is refused; empty when read
};

Decodifica decodifica(const ContestPaths& paths, std::string_view bytes) {
    Decodifica d;
    auto rifiuta = [](std::string_view perche) {
        Decodifica r;
        r.errore = perche;
        return r;
    };
    constexpr std::string_view kIlleggibile = "giornale non leggibile";
    constexpr std::string_view kFuori = "il giornale nomina un file fuori dalla cartella del programma";
    if (!bytes.ends_with('\n'))
        return rifiuta(kIlleggibile);
    bytes.remove_suffix(1);
    const auto righe = dividi(bytes, '\n');
    if (righe.size() < 2 || righe.front() != kIntestazione || righe.back() != kFine)
        return rifiuta(kIlleggibile);
    bool fuori = false;
    auto percorso = [&](std::string_view f, bool facoltativo = false) -> std::optional<fs::path> {
        const auto testo = leggi_campo(f);
        if (!testo)
            return std::nullopt;
        if (testo->empty() && facoltativo)
            return fs::path();
        auto p = sotto_programma(paths, *testo);
        if (!p)
            fuori = true;
        return p;
    };
    auto impronta = [](std::string_view dim, std::string_view hash) -> std::optional<Impronta> {
        const auto d = numero<std::uintmax_t>(dim);
        const auto h = numero<std::uint64_t>(hash, 16);
        if (!d || !h)
            return std::nullopt;
        return Impronta{*d, *h};
    };
    for (std::size_t i = 1; i + 1 < righe.size(); ++i) {
        const auto f = dividi(righe[i], '\t');
        Voce v;
        bool ok = false;
        if (f[0] == "aggiunta" && f.size() == 5) {
            v.tipo = Tipo::Aggiunta;
            const auto file = percorso(f[1]);
            const auto dim = numero<std::uintmax_t>(f[3]);
            ok = file && dim && (f[2] == "0" || f[2] == "1");
            if (ok) {
                v.file = *file;
                v.esisteva = f[2] == "1";
                v.prima.dimensione = *dim;
                if (!f[4].empty())
                    for (std::string_view coppia : dividi(f[4], ',')) {
                        const auto parti = dividi(coppia, ':');
                        const auto k = parti.size() == 2 ? numero<std::uintmax_t>(parti[0]) : std::nullopt;
                        const auto h = parti.size() == 2 ? numero<std::uint64_t>(parti[1], 16) : std::nullopt;
                        if (!k || !h) {
                            ok = false;
                            break;
                        }
                        v.prefissi.emplace_back(*k, *h);
                    }
            }
        } else if (f[0] == "sostituzione" && f.size() == 9) {
            v.tipo = Tipo::Sostituzione;
            const auto file = percorso(f[1]);
            const auto prima = impronta(f[3], f[4]);
            const auto dopo = impronta(f[5], f[6]);
            const auto tmp = percorso(f[7]);
            const auto copia = percorso(f[8], true);
            ok = file && prima && dopo && tmp && copia && (f[2] == "0" || f[2] == "1");
            if (ok) {
                v.file = *file;
                v.esisteva = f[2] == "1";
                v.prima = *prima;
                v.dopo = *dopo;
                v.altro = *tmp;
                v.copia = *copia;
            }
        } else if (f[0] == "rimozione" && f.size() == 5) {
            v.tipo = Tipo::Rimozione;
            const auto file = percorso(f[1]);
            const auto prima = impronta(f[2], f[3]);
            const auto copia = percorso(f[4]);
            ok = file && prima && copia;
            if (ok) {
                v.file = *file;
                v.prima = *prima;
                v.copia = *copia;
            }
        } else if ((f[0] == "spostamento" || f[0] == "contenuto") && f.size() == 5) {
            v.tipo = f[0] == "spostamento" ? Tipo::Spostamento : Tipo::Contenuto;
            const auto file = percorso(f[1]);
            const auto altro = percorso(f[2]);
            const auto prima = impronta(f[3], f[4]);
            ok = file && altro && prima;
            if (ok) {
                v.file = *file;
                (v.tipo == Tipo::Spostamento ? v.altro : v.copia) = *altro;
                v.prima = *prima;
            }
        }
        if (fuori)
            return rifiuta(kFuori);
        if (!ok)
            return rifiuta(kIlleggibile);
        d.voci.push_back(std::move(v));
    }
    return d;
}

// One entry of a journal undone. Empty when done; otherwise why not.
std::string annulla(const Voce& v) {
    struct stat st {};
    switch (v.tipo) {
    case Tipo::Aggiunta: {
        if (::lstat(v.file.c_str(), &st) != 0)
            return v.esisteva ? std::string(kMancante) : std::string();
        if (!S_ISREG(st.st_mode))
            return std::string(kNonNormale);
        const auto ora = static_cast<std::uintmax_t>(st.st_size);
        if (ora != v.prima.dimensione) {
            if (ora < v.prima.dimensione)
                return std::string(kCambiato);
            const std::uintmax_t k = ora - v.prima.dimensione;
            const auto it = std::find_if(v.prefissi.begin(), v.prefissi.end(),
                                         [k](const auto& p) { return p.first == k; });
            if (it == v.prefissi.end())
                return std::string(kCambiato);
            FileDescriptor fd = FileDescriptor::open_for_reading(v.file);
            std::string coda(static_cast<std::size_t>(k), '\0');
            if (!fd.valid() || fd.pread_full(coda.data(), coda.size(), v.prima.dimensione) !=
                                   static_cast<long long>(coda.size()))
                return causa_errno(errno);
            if (impronta_di(coda).hash != it->second)
                return std::string(kCambiato);
        }
        if (!v.esisteva)
            return v.prima.dimensione == 0 && togli(v.file) ? std::string() : causa_errno(errno);
        if (ora != v.prima.dimensione && !taglia(v.file, v.prima.dimensione))
            return causa_errno(errno);
        return {};
    }
    case Tipo::Sostituzione: {
        const auto ora = contenuto_di(v.file);
        const bool c_e = presente(v.file);
        if (c_e && !ora)
            return std::string(kNonNormale);
        const std::optional<Impronta> adesso = ora ? std::optional(impronta_di(*ora)) : std::nullopt;
        const bool come_prima = v.esisteva ? adesso && *adesso == v.prima : !c_e;
        if (come_prima) {
            // Not replaced yet.
        } else if (adesso && *adesso == v.dopo) {
            if (v.esisteva) {
                const auto copia = contenuto_di(v.copia);
                if (!copia || impronta_di(*copia) != v.prima)
                    return "la copia del contenuto precedente manca: " + v.copia.string();
                if (!rinomina(v.copia, v.file))
                    return causa_errno(errno);
            } else if (!togli(v.file)) {
                return causa_errno(errno);
            }
        } else {
            return std::string(kCambiato);
        }
        if (!togli(v.altro) || (!v.copia.empty() && !togli(v.copia)))
            return causa_errno(errno);
        return {};
    }
    case Tipo::Rimozione: {
        if (!presente(v.file)) {
            const auto copia = contenuto_di(v.copia);
            if (!copia || impronta_di(*copia) != v.prima)
                return std::string(kMancante);
            return rinomina(v.copia, v.file) ? std::string() : causa_errno(errno);
        }
        const auto ora = contenuto_di(v.file);
        if (!ora || impronta_di(*ora) != v.prima)
            return std::string(kCambiato);
        return togli(v.copia) ? std::string() : causa_errno(errno);
    }
    case Tipo::Spostamento: {
        const bool in_origine = presente(v.file);
        const auto arrivo = contenuto_di(v.altro);
        if (in_origine) {
            if (!presente(v.altro))
                return {};
            // Half moved: the second name made, the first not yet gone.
            if (!arrivo || impronta_di(*arrivo) != v.prima)
                return std::string(kCambiato);
            return togli(v.altro) ? std::string() : causa_errno(errno);
        }
        if (!arrivo)
            return std::string(kMancante);
        if (impronta_di(*arrivo) != v.prima)
            return std::string(kCambiato);
        if (!collega_o_copia(v.altro, v.file, [&arrivo] { return std::string_view(*arrivo); }) ||
            !togli(v.altro))
            return causa_errno(errno);
        return {};
    }
    case Tipo::Contenuto: {
        const auto copia = contenuto_di(v.copia);
        const auto ora = contenuto_di(v.file);
        if (ora && impronta_di(*ora) == v.prima)
            return togli(v.copia) ? std::string() : causa_errno(errno);
        if (!copia || impronta_di(*copia) != v.prima)
            return "la copia del contenuto da ripristinare manca: " + v.copia.string();
        if (presente(v.file) && !ora)
            return std::string(kNonNormale);
        // The kept copy renamed over the file: the file is whole at every moment.
        return rinomina(v.copia, v.file) ? std::string() : causa_errno(errno);
    }
    }
    return {};
}

// Every entry undone, the last first; the problems found.
std::vector<RipristinoTransazioni::Problema> annulla_tutte(const std::vector<Voce>& voci) {
    std::vector<RipristinoTransazioni::Problema> problemi;
    for (auto it = voci.rbegin(); it != voci.rend(); ++it)
        if (std::string causa = annulla(*it); !causa.empty())
            problemi.push_back({it->file, std::move(causa)});
    return problemi;
}

// The kept copies and temporary files of a change that ended, removed; false when one is still there.
bool pulisci(const std::vector<Voce>& voci) {
    bool tutto = true;
    const auto togli_se_c_e = [&tutto](const fs::path& f) {
        if (::unlink(f.c_str()) != 0 && errno != ENOENT)
            tutto = false;
    };
    for (const Voce& v : voci) {
        if (v.tipo == Tipo::Sostituzione)
            togli_se_c_e(v.altro);
        if ((v.tipo == Tipo::Sostituzione || v.tipo == Tipo::Rimozione || v.tipo == Tipo::Contenuto) &&
            !v.copia.empty())
            togli_se_c_e(v.copia);
    }
    return tutto;
}

// The journals set aside whose kept copies and temporaries are known gone, each as its file stood then: the
// look for what a killed process left need not read them again while they stand as they were.
std::mutex& mutex_pulite() {
    static std::mutex m;
    return m;
}
std::map<fs::path, IdentitaFile>& giornali_puliti() {
    static std::map<fs::path, IdentitaFile> g;
    return g;
}

void nota_giornale_pulito(const fs::path& giornale, const IdentitaFile& accantonato) {
    std::lock_guard lock(mutex_pulite());
    if (accantonato.esiste)
        giornali_puliti().insert_or_assign(giornale, accantonato);
    else
        giornali_puliti().erase(giornale);
}

void nota_giornale_pulito(const fs::path& giornale) {
    nota_giornale_pulito(giornale, identita_file(temporary_name(giornale), false));
}

bool giornale_gia_pulito(const fs::path& giornale, const IdentitaFile& accantonato) {
    std::lock_guard lock(mutex_pulite());
    const auto it = giornali_puliti().find(giornale);
    return accantonato.esiste && it != giornali_puliti().end() && it->second == accantonato;
}

// Writes a journal: a temporary file, synced, renamed into place, its folder synced.
void scrivi_giornale(const fs::path& giornale, std::string_view bytes) {
    const fs::path tmp = temporary_name(giornale);
    // The temporary is the journal of the last change, set aside: the same file is used again.
    FileDescriptor fd = FileDescriptor::open(tmp, O_WRONLY | O_CREAT, 0644);
    bool ok = fd.valid() && scrivi(fd, tmp, bytes) &&
              ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) == 0 && sincronizza(fd, tmp);
    int errore = ok ? 0 : errno;
    if (!fd.close() && ok) {
        ok = false;
        errore = errno;
    }
    if (!ok)
        fallisci("cannot write", giornale, errore);
    if (!rinomina(tmp, giornale) || !sincronizza_cartella(giornale.parent_path()))
        fallisci("cannot write", giornale, errno);
}

// Takes a journal out of its place (set aside under its temporary's name), and syncs its folder.
bool togli_giornale(const fs::path& giornale) {
    if (!rinomina(giornale, temporary_name(giornale)))
        return errno == ENOENT;
    return sincronizza_cartella(giornale.parent_path());
}

} // namespace

Transazione::Transazione(const ContestPaths& paths) : paths_(paths) {}

Transazione::~Transazione() {
    // A temporary written when it was named, that the change never reached, goes.
    for (Voce& v : voci_)
        if (v.scritta_prima && !v.toccata) {
            v.fd.close();
            ::unlink(v.altro.c_str());
        }
}

void Transazione::aggiungi(const fs::path& file, std::string byte, std::string intestazione) {
    for (Voce& v : voci_)
        if (v.tipo == Tipo::Aggiunta && v.file == file) {
            v.byte += byte;
            return;
        }
    Voce v;
    v.tipo = Tipo::Aggiunta;
    v.file = file;
    v.byte = std::move(byte);
    v.intestazione = std::move(intestazione);
    voci_.push_back(std::move(v));
}

void Transazione::sostituisci(const fs::path& file, std::string byte, std::optional<ContenutoNoto> noto) {
    Voce v;
    v.tipo = Tipo::Sostituzione;
    v.file = file;
    v.byte = std::move(byte);
    v.noto = std::move(noto);
    voci_.push_back(std::move(v));
}

void Transazione::sostituisci_scrivendo(const fs::path& file,
                                        const std::function<void(FileDescriptor&)>& scrittore) {
    relativo(paths_, file);
    Voce v;
    v.tipo = Tipo::Sostituzione;
    v.file = file;
    v.altro = nome_libero(file, kSuffissoTemporaneo);
    v.fd = FileDescriptor::open(v.altro, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (!v.fd.valid()) {
        const int errore = errno;
        struct stat sc {};
        if (::stat(file.parent_path().c_str(), &sc) != 0 || !S_ISDIR(sc.st_mode))
            cartella_mancante(file.parent_path());
        fallisci("cannot write", file, errore);
    }
    try {
        scrittore(v.fd);
        // The content's identity, read back through the open file.
        const FileDescriptor lettura = v.fd.reopen_for_reading();
        if (!lettura.valid() || !impronta_del_file(lettura, v.dopo))
            fallisci("cannot read", v.altro, errno);
    } catch (...) {
        v.fd.close();
        ::unlink(v.altro.c_str());
        throw;
    }
    v.scritta_prima = true;
    voci_.push_back(std::move(v));
}

void Transazione::rimuovi(const fs::path& file) {
    Voce v;
    v.tipo = Tipo::Rimozione;
    v.file = file;
    voci_.push_back(std::move(v));
}

void Transazione::sposta(const fs::path& da, const fs::path& a) {
    Voce v;
    v.tipo = Tipo::Spostamento;
    v.file = da;
    v.altro = a;
    voci_.push_back(std::move(v));
}

std::vector<fs::path> Transazione::file() const {
    std::vector<fs::path> out;
    for (const Voce& v : voci_)
        out.push_back(v.tipo == Tipo::Spostamento ? v.altro : v.file);
    return out;
}

std::optional<ContenutoNoto> Transazione::lasciato(const fs::path& file) const {
    for (const Voce& v : voci_)
        if (v.tipo == Tipo::Sostituzione && v.file == file && v.lasciato)
            return ContenutoNoto{*v.lasciato, v.dopo};
    return std::nullopt;
}

namespace {

// Step 1: every target looked at; nothing written. Throws VolpeError.
void guarda(const ContestPaths& paths, std::vector<Voce>& voci) {
    std::vector<fs::path> cartelle_viste;
    for (Voce& v : voci) {
        relativo(paths, v.file);
        const fs::path cartella = v.file.parent_path();
        if (std::find(cartelle_viste.begin(), cartelle_viste.end(), cartella) == cartelle_viste.end()) {
            struct stat sc {};
            if (::stat(cartella.c_str(), &sc) != 0 || !S_ISDIR(sc.st_mode))
                throw VolpeError(errnum::kPathNotFound, "path not found: " + cartella.string(),
                                 cartella.string(), causa_di_sistema(ENOENT));
            if (::access(cartella.c_str(), W_OK | X_OK) != 0)
                fallisci("cannot write in", cartella, errno);
            cartelle_viste.push_back(cartella);
        }
        struct stat st {};
        const bool c_e = ::lstat(v.file.c_str(), &st) == 0;
        if (c_e && !S_ISREG(st.st_mode))
            throw VolpeError(errnum::kPathFileAccess, "not a file: " + v.file.string(), v.file.string(),
                             CausaErrore::NonFileNormale);
        v.esisteva = c_e;
        switch (v.tipo) {
        case Tipo::Aggiunta: {
            if (c_e) {
                // Opened once: that opening is the check that it can be written, and the write goes through
                // it.
                v.fd = FileDescriptor::open(v.file, O_WRONLY | O_APPEND | O_NONBLOCK);
                struct stat sf {};
                if (!v.fd.valid() || !v.fd.stat(sf))
                    fallisci("cannot write", v.file, errno);
                if (!S_ISREG(sf.st_mode))
                    throw VolpeError(errnum::kPathFileAccess, "not a file: " + v.file.string(),
                                     v.file.string(), CausaErrore::NonFileNormale);
                v.prima.dimensione = static_cast<std::uintmax_t>(sf.st_size);
            } else {
                v.byte.insert(0, v.intestazione);
            }
            // The hash of the appended bytes at every page boundary of the file, and at their end.
            const std::uintmax_t base = v.prima.dimensione;
            const std::string_view aggiunti(v.byte);
            Hasher h;
            std::size_t fatto = 0;
            for (std::size_t k = kPagina - base % kPagina; k < aggiunti.size(); k += kPagina) {
                h.aggiungi(aggiunti.substr(fatto, k - fatto));
                fatto = k;
                v.prefissi.emplace_back(k, h.fine());
            }
            h.aggiungi(aggiunti.substr(fatto));
            if (!aggiunti.empty())
                v.prefissi.emplace_back(aggiunti.size(), h.fine());
            break;
        }
        case Tipo::Sostituzione:
        case Tipo::Rimozione:
            if (c_e) {
                // A file still as the caller knew it (same file, size and times: anything written to it
                // since would have moved its change time) holds the content known: it is not read again.
                if (v.noto && v.noto->file == identita_di(st) &&
                    v.noto->contenuto.dimensione == v.noto->file.dimensione) {
                    v.prima = v.noto->contenuto;
                    v.vecchio_da_leggere = true;
                } else {
                    v.vecchio = read_bytes(v.file);
                    v.prima = impronta_di(v.vecchio);
                }
                v.copia = nome_libero(v.file, kSuffissoCopia);
            }
            if (v.tipo == Tipo::Sostituzione && !v.scritta_prima) {
                v.dopo = impronta_di(v.byte);
                v.altro = nome_libero(v.file, kSuffissoTemporaneo);
            }
            break;
        case Tipo::Spostamento: {
            if (!c_e)
                throw VolpeError(errnum::kFileNotFound, "missing " + v.file.string(), v.file.string(),
                                 causa_di_sistema(ENOENT));
            relativo(paths, v.altro);
            v.vecchio = read_bytes(v.file);
            v.prima = impronta_di(v.vecchio);
            if (presente(v.altro))
                throw VolpeError(errnum::kPathFileAccess, "target exists: " + v.altro.string(),
                                 v.altro.string(), causa_di_sistema(EEXIST));
            struct stat sa {};
            const fs::path arrivo = v.altro.parent_path();
            if (::stat(arrivo.c_str(), &sa) != 0 || !S_ISDIR(sa.st_mode))
                throw VolpeError(errnum::kPathNotFound, "path not found: " + arrivo.string(), arrivo.string(),
                                 causa_di_sistema(ENOENT));
            break;
        }
        case Tipo::Contenuto:
            break;
        }
    }
    // A removal of a missing file, or nothing appended to a file that is there, changes nothing.
    std::erase_if(voci, [](const Voce& v) {
        const bool rimozione_di_nulla = v.tipo == Tipo::Rimozione && !v.esisteva;
        const bool aggiunta_vuota = v.tipo == Tipo::Aggiunta && v.esisteva && v.byte.empty();
        return rimozione_di_nulla || aggiunta_vuota;
    });
}

// Step 3, first part: the new bytes of one entry written (an append to its file, a replacement's content to
// its temporary file), not yet synced. Throws VolpeError.
void scrivi_contenuto(Voce& v) {
    switch (v.tipo) {
    case Tipo::Aggiunta: {
        v.toccata = true;
        if (!v.fd.valid()) {
            v.fd = FileDescriptor::open(v.file, O_WRONLY | O_APPEND | O_CREAT | O_EXCL, 0666);
            if (!v.fd.valid())
                fallisci("cannot append to", v.file, errno);
        }
        if (!scrivi(v.fd, v.file, v.byte)) {
            const int errore = errno;
            // What a failed write left (a full disk writes what fits) is known here: undoing accepts it.
            struct stat st {};
            if (v.fd.stat(st) && static_cast<std::uintmax_t>(st.st_size) > v.prima.dimensione) {
                const auto k = static_cast<std::uintmax_t>(st.st_size) - v.prima.dimensione;
                if (k <= v.byte.size())
                    v.prefissi.emplace_back(k, impronta_di(std::string_view(v.byte).substr(0, k)).hash);
            }
            fallisci("cannot append to", v.file, errore);
        }
        return;
    }
    case Tipo::Sostituzione: {
        v.toccata = true;
        if (v.scritta_prima)
            return;
        v.fd = FileDescriptor::open(v.altro, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (!v.fd.valid())
            fallisci("cannot write", v.file, errno);
        if (!scrivi(v.fd, v.altro, v.byte))
            fallisci("cannot write", v.file, errno);
        return;
    }
    case Tipo::Rimozione:
    case Tipo::Spostamento:
    case Tipo::Contenuto:
        return;
    }
}

// Step 3, second part: new bytes made durable before any name changes, so a replacement never puts under
// its name a content the disk does not hold yet; every file's writes are started first, then each file is
// waited for. `solo_sostituzioni`: only the replacements' contents (the appends are made durable with their
// file system afterwards); otherwise every file's. Every descriptor is closed. Throws VolpeError.
void sincronizza_contenuti(std::vector<Voce>& voci, bool solo_sostituzioni) {
    auto da_sincronizzare = [solo_sostituzioni](const Voce& v) {
        // A file created empty has no content to sync: its name is synced with its folder.
        const bool vuoto = v.tipo == Tipo::Aggiunta && v.byte.empty();
        return v.fd.valid() && !vuoto && (v.tipo == Tipo::Sostituzione || !solo_sostituzioni);
    };
    for (const Voce& v : voci)
        if (da_sincronizzare(v))
            avvia_scrittura(v.fd);
    for (Voce& v : voci) {
        if (!v.fd.valid())
            continue;
        const fs::path& file = v.tipo == Tipo::Sostituzione ? v.altro : v.file;
        if (da_sincronizzare(v) && !sincronizza(v.fd, file))
            fallisci("cannot write", v.file, errno);
        if (!v.fd.close())
            fallisci("cannot write", v.file, errno);
    }
}

// Step 3, last part: the names of one entry changed (a replacement put in place with the old content kept
// under a second name, a removal, a move). Throws VolpeError.
void cambia_nomi(Voce& v) {
    switch (v.tipo) {
    case Tipo::Aggiunta:
    case Tipo::Contenuto:
        return;
    case Tipo::Sostituzione:
        if (v.esisteva && !collega_o_copia(v.file, v.copia, [&v]() -> std::string_view {
                // A copy: the old content is read now when only its identity was known, and only if it
                // still is the content the journal names.
                if (v.vecchio_da_leggere) {
                    v.vecchio = read_bytes(v.file);
                    v.vecchio_da_leggere = false;
                    if (impronta_di(v.vecchio) != v.prima)
                        throw VolpeError(errnum::kPathFileAccess, "changed meanwhile: " + v.file.string(),
                                         v.file.string(), CausaErrore::FileCambiato);
                }
                return v.vecchio;
            }))
            // The old content's second name is hidden: the failure names the file the operator knows.
            fallisci("cannot keep the old content of", v.file, errno);
        if (!rinomina(v.altro, v.file))
            fallisci("cannot replace", v.file, errno);
        return;
    case Tipo::Rimozione:
        v.toccata = true;
        if (!rinomina(v.file, v.copia))
            fallisci("cannot remove", v.file, errno);
        return;
    case Tipo::Spostamento:
        v.toccata = true;
        if (!collega_o_copia(v.file, v.altro, [&v] { return std::string_view(v.vecchio); }))
            fallisci("cannot move", v.file, errno);
        if (!togli(v.file))
            fallisci("cannot remove", v.file, errno);
        return;
    }
}

// The folders a change writes in: its files' folders, and where its moves end.
std::vector<fs::path> cartelle_toccate(const std::vector<Voce>& voci) {
    std::vector<fs::path> cartelle;
    for (const Voce& v : voci)
        for (const fs::path& c :
             {v.file.parent_path(), v.tipo == Tipo::Spostamento ? v.altro.parent_path() : fs::path()})
            if (!c.empty() && std::find(cartelle.begin(), cartelle.end(), c) == cartelle.end())
                cartelle.push_back(c);
    return cartelle;
}

// The file systems of every folder the change writes in, each opened once by one of its folders; empty when
// each file and folder is to be synced on its own (syncfs is not trusted here). Throws VolpeError.
std::vector<FileSystem> apri_file_system(const std::vector<Voce>& voci) {
    std::vector<FileSystem> out;
    if (!syncfs_affidabile() || sync_per_file_forzata())
        return out;
    for (const fs::path& c : cartelle_toccate(voci)) {
        struct stat st {};
        if (::stat(c.c_str(), &st) != 0)
            fallisci("cannot write in", c, errno);
        if (std::any_of(out.begin(), out.end(),
                        [&](const FileSystem& f) { return f.dispositivo == st.st_dev; }))
            continue;
        FileSystem f{st.st_dev, c, FileDescriptor::open(c, O_RDONLY | O_DIRECTORY)};
        if (!f.fd.valid())
            fallisci("cannot write in", c, errno);
        out.push_back(std::move(f));
    }
    return out;
}

// Step 4: every folder where a name was made, changed or removed synced, each once. Throws VolpeError.
void sincronizza_cartelle(const std::vector<Voce>& voci) {
    std::vector<fs::path> cartelle;
    auto cartella = [&cartelle](const fs::path& c) {
        if (std::find(cartelle.begin(), cartelle.end(), c) == cartelle.end())
            cartelle.push_back(c);
    };
    for (const Voce& v : voci) {
        // An append to a file that was there changes no name.
        if (v.tipo != Tipo::Aggiunta || !v.esisteva)
            cartella(v.file.parent_path());
        if (v.tipo == Tipo::Spostamento)
            cartella(v.altro.parent_path());
    }
    for (const fs::path& c : cartelle)
        if (!sincronizza_cartella(c))
            fallisci("cannot write", c, errno);
}

} // namespace

void Transazione::esegui() {
    if (eseguita_)
        throw std::logic_error("transaction already carried out");
    eseguita_ = true;
    const fs::path giornale = percorso_giornale(paths_);
    std::vector<FileSystem> file_system;
    try {
        // A journal left by a change that could not be undone is never written over: it is the only record
        // of what that change did.
        if (presente(giornale))
            throw VolpeError(errnum::kPathFileAccess, "unfinished change: " + giornale.string(),
                             giornale.string(), CausaErrore::ModificaSospesa);
        guarda(paths_, voci_);
        if (voci_.empty())
            return;
        // Opened before anything is written, so that their syncs report any write error of the change.
        file_system = apri_file_system(voci_);
    } catch (const VolpeError& e) {
        throw ErroreTransazione(e, true, {}, errno_di(e));
    }
    // The journal set aside is about to be written again: what is known of it no longer holds.
    nota_giornale_pulito(giornale, IdentitaFile{});
    try {
        // The hidden work folder of the contest folder, made when missing (the lock makes it too).
        if (::mkdir(giornale.parent_path().c_str(), 0777) != 0 && errno != EEXIST)
            fallisci("cannot write", giornale, errno);
        scrivi_giornale(giornale, codifica(paths_, voci_));
    } catch (const VolpeError& e) {
        // The journal in place, if the rename was made, names a change not begun: undoing it changes nothing.
        if (presente(giornale))
            togli_giornale(giornale);
        // A journal that could not be taken away again is what the failure left.
        std::vector<fs::path> lasciati;
        if (presente(giornale))
            lasciati.push_back(giornale);
        throw ErroreTransazione(e, lasciati.empty(), lasciati, errno_di(e));
    }
    try {
        for (Voce& v : voci_)
            scrivi_contenuto(v);
        // A replacement's content is synced before its rename; the rest is synced after the renames: with one
        // sync of each file system written on where that sync is trusted, or file by file and folder by
        // folder.
        sincronizza_contenuti(voci_, !file_system.empty());
        for (Voce& v : voci_)
            cambia_nomi(v);
        if (file_system.empty())
            sincronizza_cartelle(voci_);
        for (const FileSystem& f : file_system)
            if (!sincronizza_file_system(f))
                fallisci("cannot write", f.cartella, errno);
        // The change counts from here.
        if (!togli_giornale(giornale))
            fallisci("cannot remove", giornale, errno);
    } catch (const VolpeError& e) {
        for (Voce& v : voci_)
            v.fd.close();
        std::vector<Voce> toccate;
        for (Voce& v : voci_)
            if (v.toccata)
                toccate.push_back(std::move(v));
        std::vector<fs::path> lasciati;
        for (const auto& p : annulla_tutte(toccate))
            lasciati.push_back(p.file);
        if (lasciati.empty()) {
            // Not a file was left changed: undo the rest of the untouched entries' temporaries, drop the
            // journal.
            pulisci(voci_);
            if (!togli_giornale(giornale))
                lasciati.push_back(giornale);
        }
        throw ErroreTransazione(e, lasciati.empty(), lasciati, errno_di(e));
    }
    if (pulisci(voci_))
        nota_giornale_pulito(giornale);
    for (Voce& v : voci_)
        if (v.tipo == Tipo::Sostituzione)
            if (const IdentitaFile i = identita_file(v.file, false); i.esiste)
                v.lasciato = i;
}

void sostituisci_file(const ContestPaths& paths, const fs::path& file, std::string byte) {
    Transazione t(paths);
    t.sostituisci(file, std::move(byte));
    t.esegui();
}

std::string ErroreTransazione::stato_lasciato() const {
    return ripristinato_ ? std::string() : msg_transazione::file_non_ripristinati(lasciati_);
}

bool nome_di_copia(std::string_view nome) {
    const std::size_t at = nome.rfind(kSuffissoCopia);
    // "." and at least one character of the file's name before the suffix.
    if (at == std::string_view::npos || at < 2 || nome.front() != '.')
        return false;
    const std::string_view numero = nome.substr(at + kSuffissoCopia.size());
    if (numero.empty())
        return true;
    if (numero.front() == '0' || numero.size() > 9 ||
        !std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return numero != "1";
}

fs::path percorso_giornale(const ContestPaths& paths) {
    return paths.work() / std::string(names::kGiornaleTransazione);
}

namespace {

fs::path percorso_sessione(const ContestPaths& paths) {
    return paths.work() / std::string(names::kGiornaleSessione);
}

} // namespace

PuntoDiRipristino::PuntoDiRipristino(const ContestPaths& paths, fs::path file, std::string_view contenuto)
    : paths_(paths), file_(std::move(file)), giornale_(percorso_sessione(paths)) {
    scrivi(contenuto);
    std::lock_guard lock(mutex_sessioni());
    sessioni_aperte().insert(giornale_);
    aperto_ = true;
}

PuntoDiRipristino::~PuntoDiRipristino() {
    try {
        chiudi();
    } catch (...) {
    }
}

void PuntoDiRipristino::scrivi(std::string_view contenuto) {
    // The kept copy under a new name first (synced), then the journal that names it; the copy it replaces
    // goes last, so a journal always names a whole copy. Kept in the hidden work folder, beside the journal
    // that names it: the sync of that folder that makes the journal's name durable makes the copy's too.
    const fs::path copia = nome_libero(paths_.work() / file_.filename(), kSuffissoCopia);
    if (!crea_con(copia, contenuto))
        fallisci("cannot keep the content of", file_, errno);
    Voce v;
    v.tipo = Tipo::Contenuto;
    v.file = file_;
    v.copia = copia;
    v.prima = impronta_di(contenuto);
    std::vector<Voce> voci;
    voci.push_back(std::move(v));
    try {
        scrivi_giornale(giornale_, codifica(paths_, voci));
    } catch (...) {
        ::unlink(copia.c_str());
        throw;
    }
    if (!copia_.empty())
        ::unlink(copia_.c_str());
    copia_ = copia;
}

void PuntoDiRipristino::conferma(std::string_view contenuto) {
    if (aperto_)
        scrivi(contenuto);
}

void PuntoDiRipristino::chiudi() {
    if (!aperto_)
        return;
    // The session's writes of the file are not synced one by one: its last content and its name are made
    // durable here, before the journal that could bring the kept content back goes. Without this a power cut
    // just after the session ended could leave the file without the content the session saved.
    {
        FileDescriptor fd = FileDescriptor::open_for_reading(file_);
        if (fd.valid() && !sincronizza(fd, file_))
            fallisci("cannot write", file_, errno);
    }
    if (!sincronizza_cartella(file_.parent_path()))
        fallisci("cannot write", file_.parent_path(), errno);
    aperto_ = false;
    {
        std::lock_guard lock(mutex_sessioni());
        sessioni_aperte().erase(giornale_);
    }
    if (!togli_giornale(giornale_))
        fallisci("cannot remove", giornale_, errno);
    ::unlink(copia_.c_str());
}

RipristinoTransazioni ripristina_transazioni(const ContestPaths& paths) {
    RipristinoTransazioni r;
    for (const fs::path& giornale : {percorso_giornale(paths), percorso_sessione(paths)}) {
        {
            std::lock_guard lock(mutex_sessioni());
            if (sessioni_aperte().count(giornale))
                continue;
        }
        if (!presente(giornale)) {
            // A journal set aside after its change ended: the kept copies it names go, if a kill left them.
            // One this process already cleaned up after, and that stands as it was then, is not read again.
            const IdentitaFile accantonato = identita_file(temporary_name(giornale), false);
            if (!accantonato.esiste || giornale_gia_pulito(giornale, accantonato))
                continue;
            if (const auto fatto = contenuto_di(temporary_name(giornale))) {
                const Decodifica d = decodifica(paths, *fatto);
                if (d.errore.empty() && pulisci(d.voci))
                    nota_giornale_pulito(giornale, accantonato);
            }
            continue;
        }
        const auto bytes = contenuto_di(giornale);
        const Decodifica d = bytes ? decodifica(paths, *bytes) : Decodifica{{}, "giornale non leggibile"};
        if (!d.errore.empty()) {
            r.problemi.push_back({giornale, d.errore});
            continue;
        }
        auto problemi = annulla_tutte(d.voci);
        if (problemi.empty()) {
            pulisci(d.voci);
            if (!togli_giornale(giornale))
                problemi.push_back({giornale, causa_errno(errno)});
        }
        if (problemi.empty() && r.esito == RipristinoTransazioni::Esito::Nessuno)
            r.esito = RipristinoTransazioni::Esito::Ripristinato;
        for (auto& p : problemi)
            r.problemi.push_back(std::move(p));
    }
    if (!r.problemi.empty())
        r.esito = RipristinoTransazioni::Esito::NonRipristinato;
    return r;
}

bool ripristina_e_avvisa(const ContestPaths& paths, Dialogs& dialogs) {
    const RipristinoTransazioni r = ripristina_transazioni(paths);
    switch (r.esito) {
    case RipristinoTransazioni::Esito::Nessuno:
        return true;
    case RipristinoTransazioni::Esito::Ripristinato:
        dialogs.message(msg_transazione::kRipristinato, {}, Icon::Exclamation);
        return true;
    case RipristinoTransazioni::Esito::NonRipristinato:
        dialogs.message(msg_transazione::non_ripristinato(r.problemi), {}, Icon::Critical);
        return false;
    }
    return false;
}

namespace msg_transazione {

std::string non_ripristinato(const std::vector<RipristinoTransazioni::Problema>& problemi) {
    std::string text =
        " Una modifica degli archivi \xE8 stata interrotta e non \xE8 stato possibile riportare "
        "allo stato precedente questi file:";
    for (const auto& p : problemi)
        text += "\r file: " + p.file.string() + " - " + p.causa;
    text += "\r Nessun file sar\xE0 modificato finch\xE9 questi file non saranno ripristinati: contatta il "
            "fornitore del software.";
    return text;
}

std::string file_non_ripristinati(const std::vector<fs::path>& file) {
    std::string text = " ATTENZIONE: non \xE8 stato possibile riportare allo stato precedente questi file: ";
    for (const auto& f : file)
        text += "\r " + f.string();
    return text;
}

std::string modifica_fallita(const ErroreTransazione& e, int linea, std::string_view coda,
                             std::string_view se_ripristinata) {
    std::string text = errore_imprevisto(e, linea, coda);
    if (e.ripristinato() && !se_ripristinata.empty())
        text += "\r" + std::string(se_ripristinata);
    return text;
}

} // namespace msg_transazione

} // namespace volpe
