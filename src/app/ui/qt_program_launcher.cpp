#include "qt_program_launcher.h"

#include <QFile>
#include <QProcess>

namespace volpe {

bool QtProgramLauncher::start(const std::filesystem::path& program) {
    if (!program.is_absolute())
        return false;
    return QProcess::startDetached(QFile::decodeName(program.c_str()), {});
}

} // namespace volpe
