/*
 * Lists the real .edi logs for tests. The folder comes from the build macro VOLPE_REAL_EDI_DIR,
 * and an empty result adds a non-fatal GoogleTest failure that names the folder and that variable.
 */
#include "support/real_edi.h"

#include "common/fs_util.h"

#include <gtest/gtest.h>

#include <system_error>

namespace volpe::test {

namespace fs = std::filesystem;

fs::path real_edi_dir() {
    return fs::path(VOLPE_REAL_EDI_DIR).lexically_normal();
}

std::string real_edi_missing_message(const fs::path& folder) {
    return "The real logs are missing: no .edi file in " + folder.string() +
           ". Put the folder of the real logs there, or name its place with the CMake cache variable"
           " VOLPE_REAL_EDI_DIR (cmake -DVOLPE_REAL_EDI_DIR=/path/to/real-edi).";
}

std::vector<fs::path> real_edi_logs(const fs::path& folder) {
    // With the error_code overload, a missing folder gives false instead of throwing, so it ends
    // as an empty list and the failure below.
    std::error_code ec;
    std::vector<fs::path> logs;
    if (fs::is_directory(folder, ec))
        logs = list_files(folder, ".edi");
    if (logs.empty())
        ADD_FAILURE() << real_edi_missing_message(folder);
    return logs;
}

std::vector<fs::path> real_edi_logs() {
    return real_edi_logs(real_edi_dir());
}

} // namespace volpe::test
