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

// A folder that holds folders of the program, as it was looked at.
struct Contenitore {
    std::string cartella;
    bool collegamento_seguito = false; // the program folder, chosen by the operator: looked at through a link
    FileIdentity identita;
};

FileIdentity identita_contenitore(const Contenitore& c) {
    struct stat st {};
    const int esito =
        c.collegamento_seguito ? ::stat(c.cartella.c_str(), &st) : ::lstat(c.cartella.c_str(), &st);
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
    static std::string programma;
    static std::shared_ptr<const std::vector<std::string>> cartelle;
    // The folders that hold them, as they were when each of those folders was last found a real folder (or
    // missing): none while that look is not known to hold.
    static std::vector<Contenitore> contenitori;
    static bool in_ordine = false;
    std::shared_ptr<const std::vector<std::string>> da_guardare;
    std::vector<Contenitore> come_erano;
    bool stava = false;
    {
        const std::lock_guard<std::mutex> lock(guardia);
        if (!cartelle || programma != paths.programma().native()) {
            std::vector<std::string> nomi;
            for (const fs::path& c : cartelle_del_programma(paths))
                nomi.push_back(c.native());
            cartelle = std::make_shared<const std::vector<std::string>>(std::move(nomi));
            programma = paths.programma().native();
            contenitori.clear();
            for (const fs::path& c : cartelle_del_programma(paths)) {
                const std::string dentro = c.parent_path().native();
                if (std::none_of(contenitori.begin(), contenitori.end(),
                                 [&](const Contenitore& k) { return k.cartella == dentro; }))
                    contenitori.push_back({dentro, dentro == programma, {}});
            }
            in_ordine = false;
        }
        da_guardare = cartelle;
        come_erano = contenitori;
        stava = in_ordine;
    }
    // The folders holding them looked at first: a change after this look changes their stamps.
    const std::int64_t inizio = adesso_ns();
    std::vector<FileIdentity> ora;
    for (const Contenitore& k : come_erano)
        ora.push_back(identita_contenitore(k));
    // A folder's name is made, removed or moved only by a change of the folder that holds it, which changes
    // that folder's time stamps: while no folder holding them has changed since the last look found each of
    // the program's folders real (or missing), each still is.
    bool come_prima = stava;
    for (std::size_t i = 0; come_prima && i < come_erano.size(); ++i)
        come_prima = ora[i] == come_erano[i].identita;
    if (come_prima)
        return std::nullopt;
    ++sguardi;
    // Parents come first: a folder inside one that is a link is seen through that link, and the link is
    // what the operator has to put right. (A folder holding others, just found a real folder, is one.)
    for (const std::string& cartella : *da_guardare) {
        bool vista = false;
        for (std::size_t i = 0; i < come_erano.size() && !vista; ++i)
            vista = come_erano[i].cartella == cartella && ora[i].exists;
        if (vista)
            continue;
        if (auto c = guarda(cartella))
            return c;
    }
    const std::lock_guard<std::mutex> lock(guardia);
    if (da_guardare != cartelle)
        return std::nullopt;
    // The look holds from now on only when each folder holding them had its last change long enough before
    // it that a change after it gets other time stamps.
    for (std::size_t i = 0; i < contenitori.size(); ++i) {
        const std::int64_t margine = margine_ns(ora[i]);
        if (!ora[i].exists || ora[i].modified_ns > inizio - margine || ora[i].changed_ns > inizio - margine) {
            in_ordine = false;
            return std::nullopt;
        }
    }
    for (std::size_t i = 0; i < contenitori.size(); ++i)
        contenitori[i].identita = ora[i];
    in_ordine = true;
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
