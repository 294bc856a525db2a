/*
 * Deletes the statistics window's four work files in order, turning a filesystem error into a
 * VolpeError.
 */
#include "stats/stats_files.h"

#include "common/errors.h"

#include <filesystem>
#include <system_error>

namespace volpe::stats {

void elimina_file_di_lavoro(const ContestPaths& paths) {
    for (std::string_view nome : kFileDellaFinestra) {
        const auto file = paths.in_field_day(nome);
        std::error_code ec;
        // For a missing file this overload returns false without setting `ec`, so only a real
        // failure throws. A throw stops the loop before the later files.
        std::filesystem::remove(file, ec);
        if (ec)
            throw VolpeError(errnum::kPathFileAccess, "cannot delete " + file.string(), file.string(),
                             cause_of_errno(ec.value(), ErrorCause::AccessDenied));
    }
}

} // namespace volpe::stats
