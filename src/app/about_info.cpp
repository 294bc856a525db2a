/*
 * Builds the About box texts and finds and starts a system-information program.
 * `find_system_info_program` splits the PATH-style text on ':' and keeps only non-empty absolute
 * folders. It then tries each known program, in list order, in every folder, and returns the first
 * regular file that `access` reports as executable. `start_sys_info` hands that path to the
 * launcher and shows the not-available message when no program is found or the start fails.
 */
#include "about_info.h"

#include <system_error>
#include <unistd.h>

namespace volpe {

namespace fs = std::filesystem;

std::string about_caption() {
    return "Informazioni su " + std::string(about::kTitoloApplicazione);
}

std::string about_version_label(std::string_view versione_programma) {
    return "Vers. in uso " + std::string(versione_programma);
}

std::string about_notice(std::string_view titolo_versione) {
    std::string text(titolo_versione);
    // The double "\r" leaves one blank line between the title and the notice.
    text += "\r\r";
    text += "Questo programma \xE8 libero e gratuito per uso amatoriale, di studio e radiantistico.\r";
    text += "Viene fornito cos\xEC com'\xE8, senza alcuna garanzia.\r";
    text += "Chi non \xE8 d'accordo con queste condizioni non deve usarlo.";
    return text;
}

const std::vector<std::string>& known_system_info_programs() {
    static const std::vector<std::string> programs = {
        "hardinfo2", "hardinfo", "gnome-system-monitor", "kinfocenter", "xfce4-taskmanager", "lxtask",
    };
    return programs;
}

std::optional<fs::path> find_system_info_program(std::string_view path_variable) {
    std::vector<fs::path> folders;
    std::size_t start = 0;
    // The `<=` keeps a trailing empty entry: "/bin:" gives "/bin" then "", and the empty one is
    // skipped. An empty variable yields a single empty entry and no folders.
    while (start <= path_variable.size()) {
        std::size_t end = path_variable.find(':', start);
        if (end == std::string_view::npos)
            end = path_variable.size();
        const fs::path folder(std::string(path_variable.substr(start, end - start)));
        if (!folder.empty() && folder.is_absolute())
            folders.push_back(folder);
        start = end + 1;
    }
    // Programs form the outer loop, so preference beats folder order: hardinfo2 in a later folder
    // wins over hardinfo in an earlier one.
    for (const std::string& program : known_system_info_programs()) {
        for (const fs::path& folder : folders) {
            const fs::path candidate = folder / program;
            // The error_code overload makes a folder that cannot be inspected count as "not here"
            // instead of throwing.
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
    }
    return std::nullopt;
}

bool start_sys_info(std::string_view path_variable, ProgramLauncher& launcher, Dialogs& dialogs) {
    if (auto program = find_system_info_program(path_variable); program && launcher.start(*program))
        return true;
    dialogs.message(about::kNonDisponibile);
    return false;
}

} // namespace volpe
