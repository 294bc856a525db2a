#include "leftover_temporaries.h"

#include "app/contest_tree.h"
#include "common/line_file.h"
#include "contest/program_lock.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace volpe {

namespace fs = std::filesystem;

std::vector<fs::path> rimuovi_temporanei_rimasti(const ContestPaths& paths) {
    std::vector<fs::path> rimossi;
    if (!ProgramLock::held(paths))
        return rimossi;
    std::vector<fs::path> cartelle{paths.programma()};
    for (const auto& c : cartelle_albero(paths))
        cartelle.push_back(c);
    cartelle.push_back(paths.work());
    for (const auto& cartella : cartelle) {
        std::error_code ec;
        // A folder reached through a link is another place's: nothing in it is ours.
        if (!fs::is_directory(fs::symlink_status(cartella, ec)))
            continue;
        std::vector<fs::path> trovati;
        for (fs::directory_iterator it(cartella, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& voce = it->path();
            std::error_code e;
            if (is_temporary_name(voce.filename().string()) &&
                fs::is_regular_file(fs::symlink_status(voce, e)))
                trovati.push_back(voce);
        }
        std::sort(trovati.begin(), trovati.end());
        for (const auto& voce : trovati)
            if (::unlink(voce.c_str()) == 0)
                rimossi.push_back(voce);
    }
    return rimossi;
}

} // namespace volpe
