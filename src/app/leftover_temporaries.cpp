#include "leftover_temporaries.h"

#include "app/contest_tree.h"
#include "common/line_file.h"
#include "contest/program_lock.h"
#include "contest/transazione.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace volpe {

namespace fs = std::filesystem;

namespace {

// The regular files directly in `cartella` whose names `rimasto` accepts, removed through the folder opened
// once (not through its name again, and never a folder that is a link); the names removed are added to
// `rimossi`.
template <class Rimasto>
void rimuovi_in(const fs::path& cartella, Rimasto rimasto, std::vector<fs::path>& rimossi) {
    const int dfd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dfd < 0)
        return;
    DIR* d = ::fdopendir(dfd);
    if (!d) {
        ::close(dfd);
        return;
    }
    std::vector<std::string> trovati;
    while (const dirent* e = ::readdir(d))
        if (rimasto(std::string_view(e->d_name)))
            trovati.emplace_back(e->d_name);
    std::sort(trovati.begin(), trovati.end());
    for (const std::string& nome : trovati) {
        struct stat st {};
        if (::fstatat(dfd, nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            ::unlinkat(dfd, nome.c_str(), 0) == 0)
            rimossi.push_back(cartella / nome);
    }
    ::closedir(d);
}

// A temporary file of the workbook writer: "tmp." and ten letters or digits. The writer makes it in the
// work folder and removes it as soon as it has it open; a kill between the two, or a removal that failed,
// leaves it behind.
bool temporaneo_cartella_excel(std::string_view nome) {
    constexpr std::string_view kInizio = "tmp.";
    if (nome.size() != kInizio.size() + 10 || !nome.starts_with(kInizio))
        return false;
    return std::all_of(nome.begin() + kInizio.size(), nome.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

} // namespace

std::vector<fs::path> rimuovi_temporanei_rimasti(const ContestPaths& paths) {
    std::vector<fs::path> rimossi;
    if (!ProgramLock::held(paths))
        return rimossi;
    const auto temporaneo = [](std::string_view nome) { return is_temporary_name(nome); };
    rimuovi_in(paths.programma(), temporaneo, rimossi);
    for (const auto& cartella : cartelle_albero(paths))
        rimuovi_in(cartella, temporaneo, rimossi);
    // In the work folder also the kept copies of step 6's sessions: with no journal left to undo, none is
    // named by one (a kill between a session's new copy and the removal of the one before leaves the old);
    // and the workbook writer's temporary files, which no process of this folder uses while this one holds
    // its lock.
    rimuovi_in(
        paths.work(),
        [](std::string_view nome) {
            return is_temporary_name(nome) || nome_di_copia(nome) || temporaneo_cartella_excel(nome);
        },
        rimossi);
    return rimossi;
}

} // namespace volpe
