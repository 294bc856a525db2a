#include "exit_cleanup.h"

#include "common/line_file.h"
#include "contest/cartelle_programma.h"
#include "contest/program_lock.h"
#include "contest/ripristino_transazioni.h"
#include "contest/transazione.h"

#include <algorithm>
#include <system_error>

namespace volpe {

namespace fs = std::filesystem;

namespace msg {
const char* const kVuoiUscire = " VUOI USCIRE DAL PROGRAMMA ? ";
const char* const kFineProgramma = " FINE PROGRAMMA";
} // namespace msg

std::vector<fs::path> exit_work_files(const ContestPaths& paths, ExitKind kind) {
    std::vector<fs::path> files;
    std::error_code ec;
    const fs::path work = paths.work();
    // The work folder is the program's own: each entry is one of its work files, named exactly.
    if (fs::is_directory(fs::symlink_status(work, ec))) {
        std::vector<fs::path> inside;
        // Except the lock file, which is never deleted (program_lock.h), the journals of changes that could
        // not be undone with the copies they name, which the next start-up undoes, and the journals the last
        // changes set aside: the next start-up removes what they name that a change could not remove, or
        // refuses one naming a file that is not its change's and stops every step, as during this run.
        const auto accantonato = [](std::string_view giornale) {
            return temporary_name(std::string(giornale)).filename().string();
        };
        const std::string accantonati[] = {accantonato(names::kGiornaleTransazione),
                                           accantonato(names::kGiornaleSessione)};
        for (fs::directory_iterator it(work, ec), end; !ec && it != end; it.increment(ec)) {
            const auto name = it->path().filename().string();
            if (name != names::kLockFile && name != names::kGiornaleTransazione &&
                name != names::kGiornaleSessione && !nome_di_copia(name) &&
                std::find(std::begin(accantonati), std::end(accantonati), name) == std::end(accantonati))
                inside.push_back(it->path());
        }
        std::sort(inside.begin(), inside.end());
        files.insert(files.end(), inside.begin(), inside.end());
    }
    if (kind == ExitKind::Esci) {
        for (std::string_view name : {names::kCallLoggatoNoDoppi, names::k1k3Fld, names::kTuttiLocatori}) {
            const fs::path file = paths.in_field_day(name);
            if (fs::is_regular_file(fs::symlink_status(file, ec)))
                files.push_back(file);
        }
    }
    return files;
}

std::vector<fs::path> pulisci_file_di_lavoro(const ContestPaths& paths, ExitKind kind) {
    std::vector<fs::path> deleted;
    // The work files are those of the program that holds the folder: a program that does not hold it
    // deletes nothing. Nor is anything deleted through a folder of the program that is a link (or not a
    // folder): the files there are not in the program folder.
    if (!ProgramLock::held(paths) || cartella_fuori_posto(paths))
        return deleted;
    for (const fs::path& file : exit_work_files(paths, kind)) {
        std::error_code ec;
        fs::remove_all(file, ec);
        if (ec || fs::exists(fs::symlink_status(file, ec)))
            break;
        deleted.push_back(file);
    }
    for (fs::path& giornale : togli_giornali_accantonati(paths))
        deleted.push_back(std::move(giornale));
    return deleted;
}

std::vector<fs::path> togli_giornali_in_uscita(const ContestPaths& paths) {
    if (!ProgramLock::held(paths) || cartella_fuori_posto(paths))
        return {};
    return togli_giornali_accantonati(paths);
}

bool conferma_uscita(Dialogs& dialogs) {
    return dialogs.yes_no_cancel(msg::kVuoiUscire, msg::kFineProgramma) == Answer::Yes;
}

} // namespace volpe
