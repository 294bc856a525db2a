/*
 * Turns the entries of a multi-file change into journal text and back, and writes and sets aside
 * the journal file. `codifica` writes a header, one tab-separated line per entry with paths made
 * relative to the program folder by `relativo` and escaped by `campo`, and an end line.
 * `decodifica` splits that text again, unescapes each field, resolves each path under the program
 * folder with `sotto_programma`, and refuses the whole journal at the first bad entry.
 * `scrivi_giornale` and `togli_giornale` share one temporary name: a journal set aside is the file
 * the next write reuses.
 */
#include "contest/giornale_transazione.h"

#include "common/errors.h"
#include "common/line_file.h"
#include "contest/chiamate_transazione.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace volpe {

namespace fs = std::filesystem;

fs::path percorso_giornale(const ContestPaths& paths) {
    return paths.work() / std::string(names::kGiornaleTransazione);
}

namespace transazioni {

namespace {

constexpr std::string_view kIntestazione = "volpe transazione 1";
constexpr std::string_view kFine = "fine";

// Lowercase hex without leading zeros (255 gives "ff"); a 64-bit value needs at most 16 digits, so
// the 16-character limit always suffices.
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

// Uppercase digits only, as `campo` writes them: "%0a" makes the field unreadable.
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
        // A "%" needs two characters after it: in "ab%4" (size 4) the "%" is at 2, 2 + 2 >= 4, so
        // the field is refused.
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

// Always at least one piece: an empty line gives one empty piece and "a\t\tb" gives "a", "", "b".
// `decodifica` relies on this when it reads f[0].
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

// Refuses an empty field, trailing characters ("12x"), a sign for an unsigned T, and a value too
// large for T (from_chars reports out of range).
template <class T> std::optional<T> numero(std::string_view f, int base = 10) {
    T n = 0;
    const auto [fine, ec] = std::from_chars(f.data(), f.data() + f.size(), n, base);
    if (f.empty() || ec != std::errc() || fine != f.data() + f.size())
        return std::nullopt;
    return n;
}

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

// A relative path of a journal back under the program folder. `fuori`: it would leave it (absolute, "..", a
// link on the way, which could lead anywhere); `collegato`: a link stands at its own name.
struct Percorso {
    fs::path p;
    bool fuori = false;
    bool collegato = false;
};
// Joins the parts one by one onto the program folder and looks at each with lstat, which does not
// follow links. A part that does not exist yet is passed over, so a path still to be created is
// accepted.
Percorso sotto_programma(const ContestPaths& paths, std::string_view testo) {
    Percorso out;
    const fs::path rel(testo);
    if (testo.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) {
        out.fuori = true;
        return out;
    }
    out.p = paths.programma();
    // The count of parts tells the last part, the file's own name, from the folders on the way.
    const auto parti = static_cast<std::size_t>(std::distance(rel.begin(), rel.end()));
    std::size_t i = 0;
    for (const auto& parte : rel) {
        ++i;
        if (parte.empty() || parte == "." || parte == "..") {
            out.fuori = true;
            return out;
        }
        out.p /= parte;
        struct stat st {};
        if (::lstat(out.p.c_str(), &st) != 0)
            continue;
        // A link on the way is not a directory to lstat, so it counts as leaving the folder, like
        // a regular file used as a folder.
        if (i < parti && !S_ISDIR(st.st_mode)) {
            out.fuori = true;
            return out;
        }
        if (i == parti && S_ISLNK(st.st_mode))
            out.collegato = true;
    }
    return out;
}

// True when `nome` has the name of a temporary or a kept copy a change makes: the only names a leftover entry
// may give.
bool nome_di_resto(const fs::path& nome) {
    const std::string n = nome.filename().string();
    return nome_libero_con(n, names::kSuffissoCopia) || nome_libero_con(n, kSuffissoTemporaneo);
}

// The first name of `v` that undoing or cleaning up after its change would remove or move and that is not one
// its change gives; nullptr when each is.
const fs::path* nome_non_suo(const ContestPaths& paths, const Voce& v) {
    // Each name checked is tested with `nome_libero_di` against the entry's own file and the
    // suffix that kind of name carries. A replacement may keep no copy (empty `copia`); additions
    // and moves name nothing to remove.
    switch (v.tipo) {
    case Tipo::Sostituzione:
        if (!nome_libero_di(v.altro, v.file, kSuffissoTemporaneo))
            return &v.altro;
        if (!v.copia.empty() && !nome_libero_di(v.copia, v.file, names::kSuffissoCopia))
            return &v.copia;
        return nullptr;
    case Tipo::Rimozione:
        return nome_libero_di(v.copia, v.file, names::kSuffissoCopia) ? nullptr : &v.copia;
    case Tipo::Contenuto:
        // A session keeps its copy in the work folder, beside its journal.
        return nome_libero_di(v.copia, paths.work() / v.file.filename(), names::kSuffissoCopia) ? nullptr
                                                                                                : &v.copia;
    case Tipo::Resto:
        return nome_di_resto(v.file) ? nullptr : &v.file;
    case Tipo::Aggiunta:
    case Tipo::Spostamento:
        return nullptr;
    }
    return nullptr;
}

} // namespace

// Example: folder "/home/u/prog" and file "/home/u/prog/Field_day/a.qso" give "Field_day/a.qso" on
// the fast path.
std::string relativo(const ContestPaths& paths, const fs::path& file) {
    // A path written as the program folder (itself plain), "/" and plain names is cut as it stands: the
    // general way below normalises both paths at each call, and every change names its files several times.
    const std::string& base = paths.programma().native();
    const std::string& f = file.native();
    // The "/" right after the base stops "/home/u/prog2/x" from passing as under "/home/u/prog";
    // base.size() == 1 is the root folder "/".
    if (f.size() > base.size() + 1 && f.starts_with(base) && f[base.size()] == '/' && base.starts_with('/') &&
        (base.size() == 1 || nomi_semplici(std::string_view(base).substr(1))))
        if (const std::string_view resto = std::string_view(f).substr(base.size() + 1); nomi_semplici(resto))
            return std::string(resto);
    const fs::path rel = file.lexically_normal().lexically_relative(paths.programma().lexically_normal());
    // An empty result is the folder itself or a path with a different root; a leading "." or ".."
    // is the folder itself or a path outside it.
    if (rel.empty() || rel.is_absolute() || *rel.begin() == ".." || *rel.begin() == ".")
        throw VolpeError(errnum::kPathFileAccess, "outside the program folder: " + file.string(),
                         file.string(), ErrorCause::AccessDenied);
    return rel.string();
}

// An empty path is written as an empty field; on reading, only a replacement's copy may be empty.
std::string codifica(const ContestPaths& paths, const std::vector<Voce>& voci) {
    std::string out(kIntestazione);
    out += '\n';
    auto percorso = [&](const fs::path& p) { return p.empty() ? std::string() : campo(relativo(paths, p)); };
    auto impronta = [](const Impronta& i) {
        // Size in decimal, hash in hex: 10 bytes with hash 255 give "10\tff".
        return std::to_string(i.dimensione) + '\t' + esadecimale(i.hash);
    };
    for (const Voce& v : voci) {
        switch (v.tipo) {
        case Tipo::Aggiunta: {
            // An addition records whether the file existed and its size before, then its prefixes
            // as "length:hash" pairs joined by commas, an empty field when none.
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
        case Tipo::Resto:
            out += "resto\t" + percorso(v.file);
            break;
        }
        out += '\n';
    }
    out += kFine;
    out += '\n';
    return out;
}

Decodifica decodifica(const ContestPaths& paths, std::string_view bytes, Lettura lettura) {
    Decodifica d;
    auto rifiuta = [](Decodifica::Rifiuto rifiuto, std::string perche) {
        Decodifica r;
        r.rifiuto = rifiuto;
        r.errore = std::move(perche);
        return r;
    };
    using enum Decodifica::Rifiuto;
    constexpr std::string_view kIlleggibile = "giornale non leggibile";
    constexpr std::string_view kFuori = "il giornale nomina un file fuori dalla cartella del programma";
    constexpr std::string_view kNonSuo = "il giornale nomina da togliere un file che non \xE8 una copia "
                                         "n\xE9 un file temporaneo della modifica: ";
    // A text without its final newline is taken as a journal cut while it was written.
    if (!bytes.ends_with('\n'))
        return rifiuta(Illeggibile, std::string(kIlleggibile));
    bytes.remove_suffix(1);
    const auto righe = dividi(bytes, '\n');
    // Header and end line are required; a journal with no entries is accepted.
    if (righe.size() < 2 || righe.front() != kIntestazione || righe.back() != kFine)
        return rifiuta(Illeggibile, std::string(kIlleggibile));
    bool fuori = false;
    auto percorso = [&](std::string_view f, bool facoltativo = false) -> std::optional<fs::path> {
        const auto testo = leggi_campo(f);
        if (!testo)
            return std::nullopt;
        // Only a replacement's copy is read as optional.
        if (testo->empty() && facoltativo)
            return fs::path();
        Percorso p = sotto_programma(paths, *testo);
        // A link at a file's own name matters only to a journal whose change is to be undone: undoing
        // writes the file, while cleaning up after a change that ended only removes names.
        if (p.fuori || (p.collegato && lettura == Lettura::DaAnnullare)) {
            fuori = true;
            return std::nullopt;
        }
        return std::move(p.p);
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
                // Without this test an empty field would split into one empty pair, which `numero`
                // refuses.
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
        } else if (f[0] == "resto" && f.size() == 2) {
            v.tipo = Tipo::Resto;
            const auto file = percorso(f[1]);
            ok = file.has_value();
            if (ok)
                v.file = *file;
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
        // Tested before `ok`, because an outside path also makes `percorso` return nothing; the
        // operator then gets the more exact reason.
        if (fuori)
            return rifiuta(Fuori, std::string(kFuori));
        if (!ok)
            return rifiuta(Illeggibile, std::string(kIlleggibile));
        // The entry is complete here, so its kind decides which names must be the change's own.
        if (const fs::path* non_suo = nome_non_suo(paths, v))
            return rifiuta(NomeNonSuo, std::string(kNonSuo) + non_suo->string());
        d.voci.push_back(std::move(v));
    }
    return d;
}

void scrivi_giornale(const fs::path& giornale, std::string_view bytes) {
    const fs::path tmp = temporary_name(giornale);
    // The temporary is the journal of the last change, set aside: the same file is used again.
    FileDescriptor fd = FileDescriptor::open(tmp, O_WRONLY | O_CREAT, 0644);
    // The file is opened without O_TRUNC, so ftruncate cuts the tail a longer earlier journal left
    // in the reused temporary.
    bool ok = fd.valid() && scrivi(fd, tmp, bytes) &&
              ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) == 0 && sync_file(fd, tmp);
    // errno is saved before close, which could overwrite it.
    int errore = ok ? 0 : errno;
    if (!fd.close() && ok) {
        ok = false;
        errore = errno;
    }
    if (!ok)
        fallisci("cannot write", giornale, errore);
    // The rename puts the whole journal in place at once; syncing the folder makes the rename
    // itself durable.
    if (!rinomina(tmp, giornale) || !sync_folder(giornale.parent_path()))
        fallisci("cannot write", giornale, errno);
}

bool togli_giornale(const fs::path& giornale) {
    // A journal already gone (ENOENT) counts as taken out; any other failure leaves errno for the
    // caller.
    if (!rinomina(giornale, temporary_name(giornale)))
        return errno == ENOENT;
    return sync_folder(giornale.parent_path());
}

fs::path percorso_sessione(const ContestPaths& paths) {
    return paths.work() / std::string(names::kGiornaleSessione);
}

} // namespace transazioni

} // namespace volpe
