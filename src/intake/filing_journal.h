#pragma once
// The journal of a filing: what a filing must undo if the process dies half-way.
//
// Before its first write a filing records, in one small file of the hidden work folder, every store it will
// write (path, size, whether it existed), every file it writes whole with its previous content (the station's
// error list), and the log's place before and after the move. The journal is written to a temporary file
// and renamed into place, so a journal that exists is whole; once the log has been moved it is set aside
// under the temporary's name again, where the next filing writes its journal (no file is made and deleted
// for every log; the exit clean-up deletes it with the other work files). A
// journal found later means a filing that did not end: `ripristina_archiviazione` cuts every store back to
// its recorded size (removing the ones the filing created), puts back the files written whole, removes the
// temporary files of those rewrites, puts the log back in 03_Log_Ita_da_inserire and takes the journal out
// of its place.
// Undoing is safe to repeat: a recovery that is itself stopped is finished by the next one.
//
// Nothing is synced to disk: the journal guards against a process that is killed, not against a power cut.

#include "common/dialogs.h"
#include "contest/contest_paths.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

struct GiornaleArchiviazione {
    struct Archivio {
        std::filesystem::path file;
        bool esisteva = false;
        std::uintmax_t dimensione = 0; // the size to cut back to
    };
    struct FileIntero {
        std::filesystem::path file;
        bool esisteva = false;
        std::string contenuto; // the content to put back
    };
    std::filesystem::path log_origine;      // the log in 03_Log_Ita_da_inserire
    std::filesystem::path log_destinazione; // where the move puts it
    std::vector<Archivio> archivi;          // appended stores, in the order they are written
    std::vector<FileIntero> interi;         // files written whole
};

// The journal as bytes, and back; nullopt for anything that is not a whole journal.
std::string codifica_giornale(const GiornaleArchiviazione& giornale);
std::optional<GiornaleArchiviazione> decodifica_giornale(std::string_view bytes);

// The journal file of the program folder.
std::filesystem::path percorso_giornale(const ContestPaths& paths);
// Writes the journal (temporary file, then rename; the temporary is never followed through a link). Throws
// VolpeError.
void scrivi_giornale(const ContestPaths& paths, const GiornaleArchiviazione& giornale);
// Takes the journal out of its place (setting it aside under the temporary's name); true when it is gone.
bool rimuovi_giornale(const ContestPaths& paths);

struct Ripristino {
    enum class Esito {
        Nessuno,         // no journal: nothing to undo
        Ripristinato,    // a filing was undone
        Illeggibile,     // a journal that cannot be read: set aside under `messo_da_parte`, nothing undone
        NonRipristinato, // some files could not be put back (`non_ripristinati`); the journal stays
    };
    Esito esito = Esito::Nessuno;
    std::filesystem::path log; // the log the journal names (Ripristinato, NonRipristinato)
    std::filesystem::path messo_da_parte;
    std::vector<std::filesystem::path> non_ripristinati;
};

// Undoes a filing that a journal left behind says did not end.
Ripristino ripristina_archiviazione(const ContestPaths& paths);

// `ripristina_archiviazione` with its message to the operator. False when a filing must not go on (the
// stores could not be put back).
bool ripristina_e_avvisa(const ContestPaths& paths, Dialogs& dialogs);

namespace msg_giornale {
// " L'inserimento del log <name> è stato interrotto ..."
std::string ripristinato(const std::filesystem::path& log);
std::string illeggibile(const std::filesystem::path& giornale, const std::filesystem::path& messo_da_parte);
std::string non_ripristinato(const std::filesystem::path& log,
                             const std::vector<std::filesystem::path>& file);
} // namespace msg_giornale

namespace names {
inline constexpr std::string_view kGiornaleArchiviazione = "inserimento_in_corso.jnl";
} // namespace names

} // namespace volpe
