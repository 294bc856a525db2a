#include "contest/cartelle_programma.h"

#include "common/errors.h"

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

std::optional<CartellaFuoriPosto> cartella_fuori_posto(const ContestPaths& paths) {
    // The folders' names, made once for the program folder last asked about: every writer asks before it
    // writes, and making the paths costs more than looking at them.
    static std::mutex guardia;
    static std::string programma;
    static std::shared_ptr<const std::vector<std::string>> cartelle;
    std::shared_ptr<const std::vector<std::string>> da_guardare;
    {
        const std::lock_guard<std::mutex> lock(guardia);
        if (!cartelle || programma != paths.programma().native()) {
            std::vector<std::string> nomi;
            for (const fs::path& c : cartelle_del_programma(paths))
                nomi.push_back(c.native());
            cartelle = std::make_shared<const std::vector<std::string>>(std::move(nomi));
            programma = paths.programma().native();
        }
        da_guardare = cartelle;
    }
    // Parents come first: a folder inside one that is a link is seen through that link, and the link is
    // what the operator has to put right.
    for (const std::string& cartella : *da_guardare)
        if (auto c = guarda(cartella))
            return c;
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
