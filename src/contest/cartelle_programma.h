#pragma once
// The folders of the program folder that the program creates or writes into, and whether each stands as a
// real folder.
//
// Every file of the program lives in the program folder. A folder of it replaced by a symbolic link (to a
// folder elsewhere, or to anything else) would take every write there to wherever the link points, and a
// plain file standing at a folder's name stops every write there half-way: the program writes through
// neither. `cartella_fuori_posto` finds such a folder by looking at each name itself (a link is never
// followed); the folder's guard (`cartella_riservata`, program_lock.h) refuses every writer while one stands,
// and start-up names it. A folder that is missing is not one of these: start-up makes it, and a step that
// needs it says so.

#include "contest/contest_paths.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace volpe {

// The folders of the contest tree, in the order they are created (parents first).
std::vector<std::filesystem::path> cartelle_albero(const ContestPaths& paths);

// The folders the program writes into: the contest tree, then the program's hidden work folder.
std::vector<std::filesystem::path> cartelle_del_programma(const ContestPaths& paths);

// A folder of the program that does not stand as a real folder.
struct CartellaFuoriPosto {
    enum class Tipo {
        Collegamento, // a symbolic link, to a folder or to anything else
        NonCartella,  // a plain file (or anything but a folder) at its name
    };
    std::filesystem::path cartella;
    Tipo tipo = Tipo::Collegamento;
    bool operator==(const CartellaFuoriPosto&) const = default;
};

// The first folder of `cartelle_del_programma` that is there and is not a real folder; nullopt when each is a
// real folder or missing. Once a look found each of them so, the next ones look only at the folders that hold
// them while none of those has changed since (a name is made, removed or moved in a folder only by changing
// it); the look holds only when their last change came long enough before it for their time stamps to tell
// a later change apart.
std::optional<CartellaFuoriPosto> cartella_fuori_posto(const ContestPaths& paths);
// How many times `cartella_fuori_posto` looked at every folder, for tests.
std::uint64_t sguardi_completi();

// The first folder on the way from the program folder to `cartella` (itself included) that is there and is
// not a real folder; nullopt when the whole way is made of real folders or missing ones. `cartella` must lie
// inside the program folder (nullopt otherwise: the way is not the program's).
std::optional<CartellaFuoriPosto> fuori_posto_sul_percorso(const ContestPaths& paths,
                                                           const std::filesystem::path& cartella);

// Throws VolpeError (path/file access, cause LinkedFolder, naming the link) when a folder on the way from the
// program folder to `cartella` is a symbolic link: what a change writes there would land wherever it points.
void nessun_collegamento(const ContestPaths& paths, const std::filesystem::path& cartella);

namespace msg_cartelle {
// A step refused: the folder named, what stands there and the way out; nothing was written.
std::string fuori_posto(const CartellaFuoriPosto& c);
} // namespace msg_cartelle

} // namespace volpe
