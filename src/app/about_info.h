#pragma once
// Texts of the About box and the start of the system-information tool.
//
// The system-information tool is the first of a short list of known system-information programs found in
// one of the folders of PATH (an absolute path to an executable file). It is started through the
// `ProgramLauncher` interface (the Qt adapter starts it detached, without a shell); when none is found or
// the start fails, the operator reads "Le informazioni sul sistema non sono attualmente disponibili.".

#include "common/dialogs.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

namespace about {
inline constexpr std::string_view kTitoloApplicazione = "V.O.L.P.E.";
inline constexpr std::string_view kDescrizione = "Only for manager";
inline constexpr std::string_view kTooltipOk = "Clikka per chiudere";
inline constexpr std::string_view kSysInfo = "&System Info...";
inline constexpr std::string_view kNonDisponibile =
    "Le informazioni sul sistema non sono attualmente disponibili.";
} // namespace about

// "Informazioni su V.O.L.P.E."
std::string about_caption();
// "Vers. in uso " followed by the version.
std::string about_version_label(std::string_view versione_programma);
// The free-use notice of the box (title line and notice), lines separated by "\r".
std::string about_notice(std::string_view titolo_versione);

// Starts another program. `start` returns false when the program could not be started.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // `program` is an absolute path; it is started on its own, with no arguments and no shell.
    virtual bool start(const std::filesystem::path& program) = 0;
};

// The known system-information programs, in order of preference.
const std::vector<std::string>& known_system_info_programs();

// The first known program found as an executable file in a folder of `path_variable` (folders separated by
// ':'; empty entries and relative folders are skipped). nullopt when none is found.
std::optional<std::filesystem::path> find_system_info_program(std::string_view path_variable);

// `StartSysInfo`: starts the tool found on `path_variable`, or shows the not-available message.
// Returns true when a program was started.
bool start_sys_info(std::string_view path_variable, ProgramLauncher& launcher, Dialogs& dialogs);

} // namespace volpe
