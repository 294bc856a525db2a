#include "leftover_temporaries.h"

#include "app/contest_tree.h"
#include "common/line_file.h"
#include "contest/program_lock.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace volpe {

namespace fs = std::filesystem;

namespace {

// The leftover temporary files directly in `cartella`, removed through the folder opened once (not through
// its name again, and never a folder that is a link); the names removed are added to `rimossi`.
void rimuovi_in(const fs::path& cartella, std::vector<fs::path>& rimossi) {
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
        if (is_temporary_name(e->d_name))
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

} // namespace

std::vector<fs::path> rimuovi_temporanei_rimasti(const ContestPaths& paths) {
    std::vector<fs::path> rimossi;
    if (!ProgramLock::held(paths))
        return rimossi;
    rimuovi_in(paths.programma(), rimossi);
    for (const auto& cartella : cartelle_albero(paths))
        rimuovi_in(cartella, rimossi);
    rimuovi_in(paths.work(), rimossi);
    return rimossi;
}

} // namespace volpe
