#include "filing_journal.h"

#include "common/errors.h"
#include "common/file_descriptor.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "intake/store_filer.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace volpe {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIntestazione = "volpe giornale 1";
constexpr std::string_view kFine = "fine";
constexpr std::string_view kMessoDaParte = ".illeggibile";

// A field of the journal: every byte that could end a field or a line, and "%" itself, as "%XX".
std::string campo(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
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
    out.reserve(f.size());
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

std::optional<bool> leggi_flag(std::string_view f) {
    if (f == "0")
        return false;
    if (f == "1")
        return true;
    return std::nullopt;
}

std::optional<std::uintmax_t> leggi_numero(std::string_view f) {
    std::uintmax_t n = 0;
    const auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), n);
    if (f.empty() || ec != std::errc() || end != f.data() + f.size())
        return std::nullopt;
    return n;
}

bool esiste(const fs::path& file, struct stat& st) {
    return ::lstat(file.c_str(), &st) == 0;
}

// Removes a file the filing made; true when it is gone.
bool togli(const fs::path& file) {
    return ::unlink(file.c_str()) == 0 || errno == ENOENT;
}

// The log back at its place before the move; false when it is found in neither place.
bool ripristina_log(const fs::path& origine, const fs::path& destinazione) {
    struct stat so {};
    struct stat sd {};
    const bool in_origine = esiste(origine, so);
    const bool in_destinazione = !destinazione.empty() && esiste(destinazione, sd);
    if (in_origine) {
        // A second name left by the move (the same file), or a partial copy of it: the journal named a
        // target that was free, so whatever is there was made by the filing.
        return !in_destinazione || togli(destinazione);
    }
    if (!in_destinazione)
        return false;
    try {
        return move_file(destinazione, origine) == origine;
    } catch (const std::exception&) {
        return false;
    }
}

std::string nome_di(const fs::path& p) {
    return p.filename().string();
}

} // namespace

std::string codifica_giornale(const GiornaleArchiviazione& g) {
    std::string out;
    out += kIntestazione;
    out += '\n';
    out += "log\t" + campo(g.log_origine.string()) + '\t' + campo(g.log_destinazione.string()) + '\n';
    for (const auto& a : g.archivi)
        out += "archivio\t" + campo(a.file.string()) + '\t' + (a.esisteva ? "1" : "0") + '\t' +
               std::to_string(a.dimensione) + '\n';
    for (const auto& f : g.interi)
        out += "intero\t" + campo(f.file.string()) + '\t' + (f.esisteva ? "1" : "0") + '\t' +
               campo(f.contenuto) + '\n';
    out += kFine;
    out += '\n';
    return out;
}

std::optional<GiornaleArchiviazione> decodifica_giornale(std::string_view bytes) {
    if (!bytes.ends_with('\n'))
        return std::nullopt;
    bytes.remove_suffix(1);
    const auto righe = dividi(bytes, '\n');
    if (righe.size() < 3 || righe.front() != kIntestazione || righe.back() != kFine)
        return std::nullopt;
    GiornaleArchiviazione g;
    bool con_log = false;
    for (std::size_t i = 1; i + 1 < righe.size(); ++i) {
        const auto f = dividi(righe[i], '\t');
        if (f[0] == "log" && f.size() == 3 && !con_log) {
            const auto origine = leggi_campo(f[1]);
            const auto destinazione = leggi_campo(f[2]);
            if (!origine || !destinazione || origine->empty())
                return std::nullopt;
            g.log_origine = *origine;
            g.log_destinazione = *destinazione;
            con_log = true;
        } else if (f[0] == "archivio" && f.size() == 4) {
            const auto file = leggi_campo(f[1]);
            const auto esisteva = leggi_flag(f[2]);
            const auto dimensione = leggi_numero(f[3]);
            if (!file || file->empty() || !esisteva || !dimensione)
                return std::nullopt;
            g.archivi.push_back({*file, *esisteva, *dimensione});
        } else if (f[0] == "intero" && f.size() == 4) {
            const auto file = leggi_campo(f[1]);
            const auto esisteva = leggi_flag(f[2]);
            auto contenuto = leggi_campo(f[3]);
            if (!file || file->empty() || !esisteva || !contenuto)
                return std::nullopt;
            g.interi.push_back({*file, *esisteva, std::move(*contenuto)});
        } else {
            return std::nullopt;
        }
    }
    if (!con_log)
        return std::nullopt;
    return g;
}

fs::path percorso_giornale(const ContestPaths& paths) {
    return paths.work() / std::string(names::kGiornaleArchiviazione);
}

void scrivi_giornale(const ContestPaths& paths, const GiornaleArchiviazione& giornale) {
    const fs::path file = percorso_giornale(paths);
    const fs::path tmp = temporary_name(file);
    const std::string bytes = codifica_giornale(giornale);
    // Written over the journal of the last filing, set aside under the temporary's name: the same file is
    // used again rather than a new one made for every log.
    // Written from the start and then cut to its length: a file emptied first would be flushed to disk on
    // closing by some file systems (ext4), which costs more than the whole journal.
    FileDescriptor fd = FileDescriptor::open(tmp, O_WRONLY | O_CREAT, 0644);
    bool ok =
        fd.valid() && fd.write_all(bytes) && ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) == 0;
    int error = ok ? 0 : errno;
    if (!fd.close() && ok) {
        ok = false;
        error = errno;
    }
    if (!ok)
        throw VolpeError(errnum::kPathFileAccess, "cannot write " + tmp.string(), tmp.string(),
                         causa_di_errno(error));
    if (::rename(tmp.c_str(), file.c_str()) != 0)
        throw VolpeError(errnum::kPathFileAccess, "cannot write " + file.string(), file.string(),
                         causa_di_errno(errno));
}

bool rimuovi_giornale(const ContestPaths& paths) {
    const fs::path file = percorso_giornale(paths);
    // Set aside under the temporary's name, where the next journal is written.
    return ::rename(file.c_str(), temporary_name(file).c_str()) == 0 || errno == ENOENT;
}

Ripristino ripristina_archiviazione(const ContestPaths& paths) {
    Ripristino r;
    // Only a journal in place counts: its temporary (a journal being written, or the last one set aside) is
    // never read.
    const fs::path giornale = percorso_giornale(paths);
    struct stat st {};
    if (!esiste(giornale, st))
        return r;
    std::optional<GiornaleArchiviazione> g;
    try {
        if (const auto bytes = try_read_bytes(giornale))
            g = decodifica_giornale(*bytes);
    } catch (const std::exception&) {
        g.reset();
    }
    if (!g) {
        // Kept for whoever looks into it, under a name that no filing reads again.
        r.esito = Ripristino::Esito::Illeggibile;
        r.messo_da_parte = free_name(fs::path(giornale.string() + std::string(kMessoDaParte)));
        std::error_code ec;
        fs::rename(giornale, r.messo_da_parte, ec);
        if (ec) {
            r.messo_da_parte.clear();
            r.esito = Ripristino::Esito::NonRipristinato;
            r.non_ripristinati.push_back(giornale);
        }
        return r;
    }

    r.log = g->log_origine;
    // Backwards, so that a file named twice comes back to its size before the first write.
    for (auto it = g->archivi.rbegin(); it != g->archivi.rend(); ++it)
        if (!ripristina_aggiunta(it->file, it->esisteva, it->dimensione))
            r.non_ripristinati.push_back(it->file);
    for (const auto& f : g->interi)
        if (!ripristina_intero(f.file, f.esisteva, f.contenuto))
            r.non_ripristinati.push_back(f.file);
    if (!ripristina_log(g->log_origine, g->log_destinazione))
        r.non_ripristinati.push_back(g->log_origine);
    if (r.non_ripristinati.empty() && !rimuovi_giornale(paths))
        r.non_ripristinati.push_back(giornale);
    r.esito =
        r.non_ripristinati.empty() ? Ripristino::Esito::Ripristinato : Ripristino::Esito::NonRipristinato;
    return r;
}

bool ripristina_e_avvisa(const ContestPaths& paths, Dialogs& dialogs) {
    const Ripristino r = ripristina_archiviazione(paths);
    switch (r.esito) {
    case Ripristino::Esito::Nessuno:
        return true;
    case Ripristino::Esito::Ripristinato:
        dialogs.message(msg_giornale::ripristinato(r.log), {}, Icon::Exclamation);
        return true;
    case Ripristino::Esito::Illeggibile:
        dialogs.message(msg_giornale::illeggibile(percorso_giornale(paths), r.messo_da_parte), {},
                        Icon::Critical);
        return true;
    case Ripristino::Esito::NonRipristinato:
        dialogs.message(msg_giornale::non_ripristinato(r.log, r.non_ripristinati), {}, Icon::Critical);
        return false;
    }
    return false;
}

namespace msg_giornale {

std::string ripristinato(const fs::path& log) {
    return " L'inserimento del log " + nome_di(log) +
           " era stato interrotto: gli archivi sono stati riportati a prima dell'inserimento\r"
           " e il log \xE8 di nuovo nella cartella 03_Log_Ita_da_inserire. Inserisci di nuovo il log.";
}

std::string illeggibile(const fs::path& giornale, const fs::path& messo_da_parte) {
    return " Il giornale di un inserimento interrotto non \xE8 leggibile: " + giornale.string() +
           "\r \xC8 stato messo da parte come " + messo_da_parte.string() +
           "\r Gli archivi potrebbero contenere un inserimento incompleto: contatta il fornitore del "
           "software.";
}

std::string non_ripristinato(const fs::path& log, const std::vector<fs::path>& file) {
    std::string text = " L'inserimento del log " + nome_di(log) +
                       " era stato interrotto e non \xE8 stato possibile riportare allo stato precedente "
                       "questi file:";
    for (const auto& f : file)
        text += "\r " + f.string();
    text += "\r Nessun log sar\xE0 inserito finch\xE9 questi file non saranno ripristinati.";
    return text;
}

} // namespace msg_giornale

} // namespace volpe
