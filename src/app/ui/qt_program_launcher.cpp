/*
 * Starts a program detached by its absolute path; a relative path is refused with false, and
 * nothing is started.
 */
#include "qt_program_launcher.h"

#include "common/ui/qt_paths.h"

#include <QProcess>

namespace volpe {

bool QtProgramLauncher::start(const std::filesystem::path& program) {
    if (!program.is_absolute())
        return false;
    return QProcess::startDetached(path_to_qt(program.string()), {});
}

} // namespace volpe
