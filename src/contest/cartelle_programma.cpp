#include "contest/cartelle_programma.h"

#include "common/errors.h"
#include "common/fs_util.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>

#include <sys/stat.h>

namespace volpe {

namespace fs = std::filesystem;

namespace {

// What stands at `cartella`'s own name (a link is not followed): nullopt for a real folder or nothing.
std::optional<CartellaFuoriPosto> guarda(const std::string& cartella) {
    struct stat st {};
    if (::lstat(cartella.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return std::nullopt;
    return CartellaFuoriPosto{cartella, S_ISLNK(st.st_mode) ? CartellaFuoriPosto::Tipo::Collegamento
                                                            : CartellaFuoriPosto::Tipo::NonCartella};
}

} // namespace

// The two spellings "Y_Lista errori" and "Y_lista errori" name one folder.
std::vector<fs::path> cartelle_albero(const ContestPaths& paths) {
    return {
        paths.field_day(),          paths.categoria("1A"),
        paths.categoria("2A"),      paths.x_swl(),
        paths.x_log_errati(),       paths.x_da_ricontrollare(),
        paths.x_file_log_doppi(),   paths.y_lista_errori(),
        paths.y_lista_errori("1A"), paths.y_lista_errori("2A"),
        paths.da_ricalcolare(),     paths.ricalcolati(),
        paths.da_inserire(),        paths.separatore(),
    };
}

std::vector<fs::path> cartelle_del_programma(const ContestPaths& paths) {
    std::vector<fs::path> cartelle = cartelle_albero(paths);
    cartelle.push_back(paths.work());
    return cartelle;
}

namespace {

// The names looked at for one program folder, made once: its folders, and the folders that hold them (the
// program folder itself, chosen by the operator, looked at through a link).
struct Nomi {
    std::string programma;
    std::vector<std::string> cartelle;
    std::vector<std::string> contenitori;
    // For each of `cartelle`, its place among `contenitori` when it holds others, else -1.
    std::vector<int> contenitore;

    explicit Nomi(const ContestPaths& paths) : programma(paths.programma().native()) {
        for (const fs::path& c : cartelle_del_programma(paths)) {
            cartelle.push_back(c.native());
            const std::string dentro = c.parent_path().native();
            if (std::find(contenitori.begin(), contenitori.end(), dentro) == contenitori.end())
                contenitori.push_back(dentro);
        }
        for (const std::string& c : cartelle) {
            const auto it = std::find(contenitori.begin(), contenitori.end(), c);
            contenitore.push_back(it == contenitori.end() ? -1 : static_cast<int>(it - contenitori.begin()));
        }
    }
};

// A folder holding folders of the program as it is now: nothing (`exists` false) unless it is a real folder.
FileIdentity identita_contenitore(const Nomi& n, std::size_t i) {
    const std::string& c = n.contenitori[i];
    struct stat st {};
    const int esito = c == n.programma ? ::stat(c.c_str(), &st) : ::lstat(c.c_str(), &st);
    if (esito != 0 || !S_ISDIR(st.st_mode))
        return FileIdentity{};
    return identity_of(st);
}

// How long after a folder's last change its time stamps tell every later change apart. A change takes the
// time of the system clock's last tick (at most ten milliseconds old); a file system that keeps whole
// seconds (a FAT disk: two seconds, rounded down) gives stamps without a fraction of a second, and is given
// more than its step.
std::int64_t margine_ns(const FileIdentity& f) {
    constexpr std::int64_t kSecondo = 1'000'000'000;
    if (f.modified_ns % kSecondo == 0 || f.changed_ns % kSecondo == 0)
        return 3 * kSecondo;
    return 20'000'000;
}

std::int64_t adesso_ns() {
    struct timespec t {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

std::atomic<std::uint64_t> sguardi{0};

} // namespace

std::uint64_t sguardi_completi() {
    return sguardi.load();
}

std::optional<CartellaFuoriPosto> cartella_fuori_posto(const ContestPaths& paths) {
    // The folders' names, made once for the program folder last asked about: every writer asks before it
    // writes, and making the paths costs more than looking at them.
    static std::mutex guardia;
    static std::shared_ptr<const Nomi> nomi;
    // The folders that hold them, as they were when the last look found each of the program's folders a real
    // folder (or missing): none while that look is not known to hold.
    static std::vector<FileIdentity> viste;
    std::shared_ptr<const Nomi> n;
    {
        const std::lock_guard<std::mutex> lock(guardia);
        if (!nomi || nomi->programma != paths.programma().native()) {
            nomi = std::make_shared<const Nomi>(paths);
            viste.clear();
        }
        n = nomi;
    }
    // The folders holding them looked at first: a change after this look changes their stamps.
    const std::int64_t inizio = adesso_ns();
    std::vector<FileIdentity> ora;
    for (std::size_t i = 0; i < n->contenitori.size(); ++i)
        ora.push_back(identita_contenitore(*n, i));
    // A folder's name is made, removed or moved only by a change of the folder that holds it, which changes
    // that folder's time stamps: while no folder holding them has changed since the last look found each of
    // the program's folders real (or missing), each still is.
    {
        const std::lock_guard<std::mutex> lock(guardia);
        if (n == nomi && !viste.empty() && viste == ora)
            return std::nullopt;
    }
    ++sguardi;
    // Parents come first: a folder inside one that is a link is seen through that link, and the link is
    // what the operator has to put right. (A folder holding others, just found a real folder, is one.)
    for (std::size_t k = 0; k < n->cartelle.size(); ++k) {
        const int i = n->contenitore[k];
        if (i >= 0 && ora[static_cast<std::size_t>(i)].exists)
            continue;
        if (auto c = guarda(n->cartelle[k]))
            return c;
    }
    // The look holds from now on only when each folder holding them had its last change long enough before
    // it that a change after it gets other time stamps.
    const bool tiene = std::all_of(ora.begin(), ora.end(), [&](const FileIdentity& f) {
        const std::int64_t margine = margine_ns(f);
        return f.exists && f.modified_ns <= inizio - margine && f.changed_ns <= inizio - margine;
    });
    const std::lock_guard<std::mutex> lock(guardia);
    if (n == nomi) {
        if (tiene)
            viste = std::move(ora);
        else
            viste.clear();
    }
    return std::nullopt;
}

std::optional<CartellaFuoriPosto> fuori_posto_sul_percorso(const ContestPaths& paths,
                                                           const fs::path& cartella) {
    const fs::path base = paths.programma().lexically_normal();
    const fs::path rel = cartella.lexically_normal().lexically_relative(base);
    if (rel.empty() || rel.is_absolute() || *rel.begin() == "..")
        return std::nullopt;
    fs::path p = paths.programma();
    for (const fs::path& parte : rel) {
        if (parte.empty() || parte == ".")
            continue;
        p /= parte;
        if (auto c = guarda(p.native()))
            return c;
    }
    return std::nullopt;
}

void nessun_collegamento(const ContestPaths& paths, const fs::path& cartella) {
    const auto c = fuori_posto_sul_percorso(paths, cartella);
    if (c && c->tipo == CartellaFuoriPosto::Tipo::Collegamento)
        throw VolpeError(errnum::kPathFileAccess, "linked folder: " + c->cartella.string(),
                         c->cartella.string(), ErrorCause::LinkedFolder);
}

namespace msg_cartelle {

std::string fuori_posto(const CartellaFuoriPosto& c) {
    if (c.tipo == CartellaFuoriPosto::Tipo::Collegamento)
        return " ATTENZIONE, " + c.cartella.string() +
               "\r deve essere una cartella, ma \xE8 un collegamento a un'altra posizione.\r"
               " Metti al suo posto la cartella vera, spostando in essa il contenuto\r"
               " che si trova dove punta il collegamento, poi riprova:\r nessun file \xE8 stato modificato.";
    return " ATTENZIONE, " + c.cartella.string() +
           "\r deve essere una cartella, ma non lo \xE8 (\xE8 un file).\r"
           " Sposta o rinomina quel file e rimetti al suo posto la cartella,\r"
           " poi riprova: nessun file \xE8 stato modificato.";
}

} // namespace msg_cartelle

} // namespace volpe
