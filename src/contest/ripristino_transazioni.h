#pragma once
// The recovery of the changes of several files (transazione.h) that did not end.
//
// Undoing is careful: a file is put back only when it holds exactly what the journal says the change left in
// it (or what it held before, when the change had not reached it yet); a file changed since is left alone and
// named, and so is a file that would be changed in place (an append cut back) while it has another name (a
// hard link: a copy of the folder made with links shares it with the original). A journal that names a path
// outside the program folder (an absolute path, "..", a link on the way or a link at the file's own name), or
// names as a temporary or a kept copy to remove a name its change never gives (a damaged or hand-edited
// journal naming the classification, say), is refused whole and named: nothing it names is touched. The
// journal set aside by the last change that ended is read only for the copies and temporaries it names (a
// link at a file's own name is no reason to refuse it: only names are removed); it is refused, and named,
// for a path outside the program folder or a name its change never gives, and is then never written over.
// While a journal cannot be undone, or a journal set aside is refused, no step writes (`cartella_riservata`,
// program_lock.h).
// The journal of a working session this process holds open (PuntoDiRipristino) is never undone by this
// process.

#include "common/dialogs.h"
#include "common/fs_util.h"
#include "contest/contest_paths.h"
#include "contest/transazione.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

struct RipristinoTransazioni {
    enum class Esito {
        Nessuno,         // no journal: nothing to undo
        Ripristinato,    // a change that did not end was undone
        NonRipristinato, // a journal could not be read or applied, or removed (`problemi`): it stays
    };
    struct Problema {
        std::filesystem::path file;
        std::string causa; // in Italian, for the operator
    };
    Esito esito = Esito::Nessuno;
    std::vector<Problema> problemi;
};

// Undoes every change that a journal of the program folder says did not end (a journal of this process's own
// open session excepted).
RipristinoTransazioni ripristina_transazioni(const ContestPaths& paths);

// `ripristina_transazioni` with its message to the operator; false when a journal is still there, and then
// no step may write.
bool ripristina_e_avvisa(const ContestPaths& paths, Dialogs& dialogs);

// At the end of a run: each journal set aside (a change's, a session's) whose ended change left nothing to
// remove - what it names as kept or written beside its files is removed now, if a kill left any - is removed
// too, so that an exit leaves none behind. One refused, one naming a file that is still there, one that is
// not a regular file, one of a session this process holds open, and every journal still in place stay for the
// next start-up; so does everything while the work folder is not the program's own (a link on the way).
// Returns the journals removed.
std::vector<std::filesystem::path> togli_giornali_accantonati(const ContestPaths& paths);

namespace msg_transazione {
inline constexpr std::string_view kRipristinato =
    " Una modifica degli archivi era stata interrotta: i file sono stati riportati a prima della modifica.";
std::string non_ripristinato(const std::vector<RipristinoTransazioni::Problema>& problemi);
} // namespace msg_transazione

// For the mechanism's own units (the change, the session).
namespace transazioni {

// Every entry of a journal undone, the last first; the problems found. `da_giornale`: a journal left by a
// change that did not end, whose appended files are never cut while they have another name (a hard link);
// otherwise this process's own change failing now, whose appends are cut back.
std::vector<RipristinoTransazioni::Problema> annulla_tutte(const std::vector<Transazione::Voce>& voci,
                                                           bool da_giornale);
// The kept copies and temporary files of a change that ended (and the leftovers its journal carried),
// removed, each removal offered to the test hook; false when one is still there.
bool pulisci(const std::vector<Transazione::Voce>& voci);
// Before the journal of the change `in_corso` is written over the journal set aside as `giornale`'s last:
// what that journal names as kept or written beside its files by its change, and could not be removed (by
// the change, or by a look since), is removed now; the files still there are returned as leftover entries
// (`Resto`) for the new journal to carry, so that no kept copy is forgotten wherever it lies. Only names of
// kept copies and temporaries, never one the change in hand uses or names. Nothing when that journal is
// known clean or cannot be read. Throws VolpeError (cause ChangeLeftHalfMade) naming that journal, having
// removed nothing, when it names to remove a file that is no temporary or kept copy of its change.
std::vector<Transazione::Voce> resti_da_portare(const ContestPaths& paths,
                                                const std::filesystem::path& giornale,
                                                const std::vector<Transazione::Voce>& in_corso);

// The journal set aside as `accantonato` (its file when set aside) is known to name no copy or temporary
// left: the look for what a killed process left need not read it again while it stands so. Nothing is known
// of it when `accantonato` does not exist.
void nota_giornale_pulito(const std::filesystem::path& giornale, const FileIdentity& accantonato);
// The same, for the journal as it is set aside now.
void nota_giornale_pulito(const std::filesystem::path& giornale);

// The session journal `giornale` is held open by this process (`aperta`), or no longer.
void segna_sessione(const std::filesystem::path& giornale, bool aperta);

} // namespace transazioni

} // namespace volpe
