#pragma once
// The rename pass of step 3 (rinomina_Click of the rename window).
//
// Takes every listed ".edi" log of the chosen folder and
//   A. repairs its line ends: every non-empty line is written back with CRLF, and a byte-order mark is
//      dropped, through a fresh hidden work file that replaces the log atomically (a log without any
//      character is left as it is); the logs are read and their repairs worked out on all cores, the repairs
//      written in list order. The first line is read after a byte-order mark in B and C as well;
//   B. sets aside a log whose first line does not begin with "[REG1TEST": it is renamed to its name followed
//      by " - prima riga non corretta o riga vuota.txt" (a free name), so it leaves the folder's logs, and is
//      listed under that name;
//   C. reads the header of each remaining log and names its copy category code & "-" & call & ".edi"; every
//      value is read afresh for each log, and a log that cannot be named properly gets a name beginning "00"
//      (among them a call of which no side of a "/" is a call, `call_trovato`: "00-IT9_P no call.edi"; one
//      whose header ends before it says enough is not copied and is listed under its own name);
//   D. copies each named log into 03_Log_Ita_da_inserire; a copy never overwrites a file there.
// The logs of the chosen folder are never deleted here; the outcome names those that were copied, and only
// those may be deleted when the window is left.
//
// The pass shows its work on the rename window through `Screen` (the names of ctl::rin_file) as it goes: once
// the folder is accepted the problem list is emptied and its warnings hidden, and each problem and each copy
// is listed the moment it arises, so every box of the pass opens over the lists as they stand. A pass built
// without a screen shows nothing.
//
// A folder holding ".log" or ".txt" files is refused before anything is touched. An unexpected failure is
// reported and ends the pass (what was done stays done); a failure while copying shows the copy's error
// message and ends the program (EndProgram, with no text of its own).

#include "common/dialogs.h"
#include "common/screen.h"
#include "contest/contest_paths.h"
#include "contest/log_call_name.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace volpe {

inline constexpr std::string_view kSetAsideSuffix = " - prima riga non corretta o riga vuota.txt";

struct RisultatoRinomina {
    enum class End {
        Refused,   // ".log"/".txt" files in the folder: nothing was done
        Stopped,   // an unexpected failure ended the pass early
        Completed, // the pass ran to its end (rinomina_eseguita)
    };
    End end = End::Refused;
    std::vector<std::string> problems;       // names for the problem list (List1), in order: every log that
                                             // is not ready for the intake is listed
    std::vector<std::string> copies;         // names of the copies made (list2), in order
    std::vector<std::string> copied_sources; // names in the chosen folder that were copied
    // Each log listed counts in one of the last three: letti = rinominati + nonvalidi + doppi.
    int letti = 0;           // files listed
    int rinominati = 0;      // copied under a name the intake takes and not listed as a problem
    int nonvalidi = 0;       // listed as a problem: set aside (bad first line), not named, or named "00"
    int doppi = 0;           // duplicates (same category and call, or a copy already present)
    std::string call_log;    // the call text as the pass last left it
    std::string testo_banda; // " 144M" once a log got "1A" or "2A"; empty otherwise
};

class RenamePass {
public:
    // Rows of the shared line buffer a log may fill while its header is read.
    static constexpr std::size_t kRigheLogMax = 299000;

    RenamePass(const ContestPaths& paths, Dialogs& dialogs, Screen& screen)
        : paths_(paths), dialogs_(dialogs), screen_(screen) {}
    // A pass with no window to show its work on.
    RenamePass(const ContestPaths& paths, Dialogs& dialogs);

    // `folder` is the chosen folder, `listed` the ".edi" names listed for it (in list order); `log_files` and
    // `txt_files` the numbers of ".log" and ".txt" files the window counted there. Only regular files are
    // taken: a link, a folder or a pipe named like a log is refused with a message and left where it is
    // (solo_file_normali).
    RisultatoRinomina rinomina_Click(const std::filesystem::path& folder,
                                     const std::vector<std::string>& listed, int log_files, int txt_files);

    // The non-empty lines of a copy in 03_Log_Ita_da_inserire (the copy viewer); nullopt when it is gone.
    static std::optional<std::vector<std::string>> leggi_copia(const ContestPaths& paths,
                                                               const std::string& name);

private:
    struct Naming {
        std::string code;
        std::string call; // the call text as the name holds it
        std::string nome; // the name of the copy
    };
    // A log the intake does not take: its name begins with "00" and holds `testo` as it stands.
    static Naming non_valido(std::string testo);

    void repair_line_ends(const std::filesystem::path& log);
    // Writes a repair worked out for the log (nullopt: the log stays as it is).
    void put_repair(const std::filesystem::path& log, const std::optional<std::string>& repaired);
    // The name a log with a bad first line is set aside under; nullopt when its first line is good.
    std::optional<std::string> set_aside_if_bad(const std::filesystem::path& folder, const std::string& name);
    std::optional<Naming> name_from_header(const std::filesystem::path& log, std::size_t index,
                                           const std::string& name, RisultatoRinomina& outcome);
    bool copy_all(const std::filesystem::path& folder, RisultatoRinomina& outcome);
    // A problem or a copy, kept in the outcome and listed on the window at once.
    void add_problem(RisultatoRinomina& outcome, const std::string& name);
    void add_copy(RisultatoRinomina& outcome, const std::string& name);

    const ContestPaths& paths_;
    Dialogs& dialogs_;
    Screen& screen_;
    std::vector<std::string> nomi_sorgente_;
    std::vector<std::string> nomi_nuovi_;
    // What became of each listed log: it counts in one of the three counters.
    enum class Esito { Rinominato, NonValido, Doppio };
    std::vector<Esito> esiti_;
    // The running number of the duplicate names, so that every marked name is unique.
    int contatore_doppi_ = 0;
    int linea_ = 0;
};

} // namespace volpe
