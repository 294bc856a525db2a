#pragma once
// The real logs the tests read: the folder named by the CMake cache variable VOLPE_REAL_EDI_DIR (by default
// `shared/real-edi` beside the source tree).
//
// `real_edi_logs()` gives the ".edi" files of that folder (extension without regard to case) in name order.
// When the folder is missing or holds no log, the calling test fails with a message that names the place the
// folder was looked for and the variable that overrides it, and the answer is empty.

#include <filesystem>
#include <string>
#include <vector>

namespace volpe::test {

std::filesystem::path real_edi_dir();
std::vector<std::filesystem::path> real_edi_logs();
// The same for another folder (the check of the message itself).
std::vector<std::filesystem::path> real_edi_logs(const std::filesystem::path& folder);
// The failure message for a missing or empty `folder`.
std::string real_edi_missing_message(const std::filesystem::path& folder);

} // namespace volpe::test
