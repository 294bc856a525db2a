#pragma once
// The recompute pass of step 2 (rinomina_Click of the recompute window).
//
// Every listed log of the chosen folder is first checked (RecomputeCheck); when the whole folder passes, each
// log is rewritten into 02_Log_Ita_ricalcolati under its own name with the points of every QSO set to the
// distance in km between the log's own locator and the QSO's locator, and its end line marked
// "[END; recalculated for Volpe]" so that the marker starts at the 7th character of the last line.
// Each log is read once (by the check). Each log is worked out on all cores as soon as it passed its check
// without the operator; the pass then writes them one by one in list order, and a log that needs the operator
// is worked out in its turn, so the boxes come in list order (quiet_run.h).
//
// Guarantees:
// - a recomputed log is built whole in memory and put in place by an atomic rename (appended to a log of the
//   same name already there); a failure leaves no fragment. If the check did not complete, nothing is
//   written.
// - where the pass ends the program (an invalid own or partner locator) it shows the message, takes back
// every
//   file it wrote in this pass, and throws EndProgram (with no text of its own);
// - an unexpected failure is reported and stops the pass; the logs recomputed before it stay, and the outcome
//   says the pass did not complete;
// - the source logs are never deleted here, except one the operator sends to "X-Log da ricontrollare" (it is
//   copied there first, under a free name). The outcome names the logs whose recomputed copy was written:
//   only those may be deleted when the window is left.
//
// The pass shows its work on the recompute window through `Screen` (the names of ctl::restore_1km): each log
// is selected in the list of the chosen folder as its turn comes, and before " finito" opens the list of
// recomputed logs holds what the pass wrote and the button is disabled. A pass built without a screen (a
// batch, a benchmark) shows nothing.

#include "common/dialogs.h"
#include "common/screen.h"
#include "contest/contest_paths.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace volpe {

inline constexpr std::string_view kFileNonCorretti = "file_non_corretti.dat";
inline constexpr std::string_view kRecomputedEndLine = "[END; recalculated for Volpe]";

struct RisultatoRicalcolo {
    bool completed = false;              // the pass ran to its end (ricalcolo_eseguito)
    std::vector<std::string> recomputed; // names whose recomputed log is in 02_Log_Ita_ricalcolati
    std::vector<std::string> moved;      // names sent to "X-Log da ricontrollare" (source deleted)
};

class RecomputePass {
public:
    RecomputePass(const ContestPaths& paths, Dialogs& dialogs, Screen& screen)
        : paths_(paths), dialogs_(dialogs), screen_(screen) {}
    // A pass with no window to show its work on.
    RecomputePass(const ContestPaths& paths, Dialogs& dialogs);

    // `folder` is the chosen folder, `listed` the names the window listed for it, in list order. Only regular
    // files are recomputed: a link, a folder or a pipe named like a log is refused with a message and left
    // where it is (solo_file_normali).
    RisultatoRicalcolo rinomina_Click(const std::filesystem::path& folder,
                                      const std::vector<std::string>& listed);

private:
    enum class EsitoLog { Written, Moved };

    // A log worked out without the operator (see quiet_run.h): its recomputed text and the record last read.
    struct WorkedOut {
        std::string text;
        std::string record_call;
        std::string record_mode;
    };
    // The log worked out without the operator from its lines; nullopt when it needs the operator or fails.
    std::optional<WorkedOut> work_out_quietly(const std::filesystem::path& folder, const std::string& name,
                                              const std::vector<std::string_view>& lines) const noexcept;
    // Writes the log's recomputed text, worked out here unless `worked_out` holds it. `bytes` is the log as
    // the check read it (needed only when `worked_out` is empty).
    EsitoLog recompute_log(const std::filesystem::path& folder, const std::string& name,
                           std::string_view bytes, std::optional<WorkedOut> worked_out);
    // The recomputed text of a log; nullopt when the operator sent it to "X-Log da ricontrollare".
    std::optional<std::string> recompute_text(const std::filesystem::path& folder, const std::string& name,
                                              const std::vector<std::string_view>& lines);
    // The line with every `wrong` character made a ";" (the operator is told); nullopt when it holds none.
    std::optional<std::string> correct_character(std::string_view line, char wrong, const std::string& name,
                                                 int riga);
    void move_to_ricontrollare(const std::filesystem::path& input, const std::string& name);
    void write_output(const std::filesystem::path& output, std::string bytes);
    // Drops the outputs not yet written.
    void take_back_written();
    [[noreturn]] void end_program(const std::string& text, const std::string& title = {},
                                  Icon icon = Icon::None);
    void read_follow_up_list(RisultatoRicalcolo& outcome);
    // The window's list of recomputed logs as the outcome names them.
    void show_recomputed(const RisultatoRicalcolo& outcome);
    // The window as the completed pass leaves it: its recomputed logs listed, its button off.
    void show_completed(const RisultatoRicalcolo& outcome);

    const ContestPaths& paths_;
    Dialogs& dialogs_;
    Screen& screen_;
    // Every output of this pass, written together once the last log is worked out (one change of the files,
    // transazione.h): a pass that fails or is stopped leaves no output behind, so a retry never appends to
    // one it left.
    std::vector<std::pair<std::filesystem::path, std::string>> written_;
    // Writes `written_` as one change; false (the operator told) when it failed.
    bool write_outputs();
    std::string record_call_; // worked call and mode of the record in hand, for the unexpected-failure box
    std::string record_mode_;
    int linea_ = 0;
};

} // namespace volpe
