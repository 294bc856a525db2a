#pragma once
// The check of every incoming log before any of them is recomputed (controlla_log_ricalcolo).
//
// Reads each listed log of the chosen folder and checks its header keys, its third header line, the fourteen
// ";" of every QSO record and the own and partner locators. The logs are read and checked on all cores, but
// what the operator sees follows the list order (quiet_run.h). The first defect is reported through
// the dialog interface with its message and ends the program (EndProgram, thrown after the
// message, with no text of its own); the log with the defect is read to its end first, and the message closes
// with the list of every line of it to correct and its other faults (recompute_log.h, elenco_da_correggere),
// so that one correction mends the whole log. Nothing is written: a log that fails is left as it is for the
// operator to correct. An unexpected failure (a listed log that cannot be read) is reported and the check
// answers `completed == false`; the caller must then write nothing. A completed check hands over the bytes of
// every log as it read them, so that the pass that follows reads no log a second time.
//
// The caller may hand the check its own quiet work on each log (`AfterQuietCheck`): run on the same core
// right after the log passed its check without the operator, on the lines the check split, while the other
// logs are still being checked. That work must speak to no operator and change no file (the check may still
// fail on a later log); when it says the log's bytes are no longer needed, the check lets them go at once and
// hands over an empty text for that log, so that a folder of logs is not held in memory twice.

#include "common/dialogs.h"
#include "contest/contest_paths.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

struct RisultatoControlloRicalcolo {
    bool completed = false;        // every listed log was read and passed
    std::vector<std::string> logs; // when completed: the bytes of each listed log, in list order (empty where
                                   // the caller's quiet work let them go)
};

// The caller's quiet work on the log of index `i` of the list, given the lines of the log as the check split
// them; true when the caller needs the log's bytes no more. Must not throw.
using AfterQuietCheck = std::function<bool(std::size_t i, const std::vector<std::string_view>& lines)>;

class RecomputeCheck {
public:
    explicit RecomputeCheck(Dialogs& dialogs) : dialogs_(dialogs) {}

    // `folder` is the chosen folder, `files` the names listed for it; `after`, when given, runs on every log
    // that passes its check without the operator. Throws EndProgram at the first defect.
    RisultatoControlloRicalcolo controlla_log_ricalcolo(const std::filesystem::path& folder,
                                                        const std::vector<std::string>& files,
                                                        const AfterQuietCheck& after = {});

private:
    void check_log(const std::filesystem::path& folder, const std::string& name,
                   const std::vector<std::string_view>& lines);
    [[noreturn]] void end_program(const std::string& text, const std::string& title = {},
                                  Icon icon = Icon::None);

    Dialogs& dialogs_;
    // Worked call of the last record split (none before the first), for the unexpected-failure box.
    std::optional<std::string> last_worked_call_;
    int linea_ = 0; // statement label of the unexpected-failure box
};

} // namespace volpe
