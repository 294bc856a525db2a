#pragma once
// One program per program folder.
//
// `ProgramLock::acquire` takes an exclusive `flock` on the lock file `.volpe.lock` in the hidden work folder
// inside Field_day (creating only that folder and that file when they are missing). The lock is kept for the
// rest of the process's life (or until `release`), and the operating system drops it when the process ends,
// however it ends. A child made by fork shares it (the crash tests file from such a child); a program started
// by exec does not inherit it. A folder already locked by this process is locked again at no cost; a folder
// locked by another process is refused at once, never waited for.
//
// Every engine entry point that writes into the contest tree starts with `cartella_riservata`: it goes on
// only while every folder of the program stands as a real folder (cartelle_programma.h) and this process
// holds the lock of that folder, and otherwise tells the operator and writes nothing. The lock file is never
// made through a link: a contest folder or work folder that is one is an error of `acquire`.
// The lock file is never deleted by the program: a deleted lock file would let a third program lock a new
// file while the first still runs.

#include "common/dialogs.h"
#include "contest/contest_paths.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace volpe {

class ProgramLock {
public:
    enum class Esito {
        Preso, // this process holds the lock (now or already)
        InUso, // another process holds it
        Errore // the lock file could not be made or locked (`causa` says why)
    };
    struct Presa {
        Esito esito = Esito::Errore;
        std::string causa; // for Errore: "<the failing path> - <its cause>"
    };

    static Presa acquire(const ContestPaths& paths);
    // True when this process holds the lock of the folder.
    static bool held(const ContestPaths& paths);
    // Drops the lock of the folder (nothing when this process does not hold it).
    static void release(const ContestPaths& paths);
    // The lock file of the folder.
    static std::filesystem::path file(const ContestPaths& paths);
};

// True when every folder of the program is a real folder (none a link, none a file: `cartella_fuori_posto`),
// this process holds the lock of the folder and no change of its files is left half-made (a journal left
// behind is undone first, transazione.h); otherwise tells the operator why (the folder named, with the way
// out) and returns false.
bool cartella_riservata(const ContestPaths& paths, Dialogs& dialogs);

namespace msg_blocco {
inline constexpr std::string_view kInUso =
    " Volpe \xE8 gi\xE0 in uso su questa cartella da un altro programma: "
    "chiudere l'altro programma e riprovare.";
inline constexpr std::string_view kNonRiservata =
    " Questa cartella non \xE8 riservata a questo programma: nessun file \xE8 stato modificato.";
// The program ends: the folder cannot be reserved (`causa` as Presa::causa gives it).
std::string non_riservabile(std::string_view causa);
} // namespace msg_blocco

namespace names {
// Hidden, so that no listing of the work files counts it.
inline constexpr std::string_view kLockFile = ".volpe.lock";
} // namespace names

} // namespace volpe
