#pragma once
// The journal of a change of several files (transazione.h), for the mechanism's own units: its entries, their
// text (a header line, one line per entry of tab-separated fields with every byte that could end a field or a
// line written as "%XX", and an end line; paths relative to the program folder), and how a journal is put in
// place and set aside.

#include "common/file_descriptor.h"
#include "common/fs_util.h"
#include "contest/contest_paths.h"
#include "contest/impronta.h"
#include "contest/transazione.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace volpe {

// One file a change touches, as its journal records it and as the change carries it out.
struct Transazione::Voce {
    // `Resto`: a kept copy or temporary file that an ended change could not remove, carried by the journals
    // that follow until it is gone; it is never undone, only removed.
    enum class Tipo { Aggiunta, Sostituzione, Rimozione, Spostamento, Contenuto, Resto };
    Tipo tipo = Tipo::Aggiunta;
    std::filesystem::path file;  // the target (a move: where it starts; a leftover: the file to remove)
    std::filesystem::path altro; // a move: where it ends; a replacement: the new content's temporary file
    std::filesystem::path copia; // the old content kept (replacement, removal, session)
    bool esisteva = false;
    Impronta prima; // the target before the change
    Impronta dopo;  // what the change leaves: the appended bytes, the new content
    std::vector<std::pair<std::uintmax_t, std::uint64_t>> prefissi; // appended bytes: length -> hash
    // While the change is carried out.
    std::string byte;
    std::string intestazione;
    std::string vecchio; // the old content of a replaced or removed file
    // A replacement: what the caller knows the file holds, and whether the old content was identified by it
    // alone (then `vecchio` is read only if a copy of it has to be made).
    std::optional<ContenutoNoto> noto;
    bool vecchio_da_leggere = false;
    std::optional<FileIdentity> lasciato; // a replacement carried out: the file as the change left it
    FileDescriptor fd;          // an append target, opened by the look; a replacement's temporary file
    bool scritta_prima = false; // a replacement whose temporary file was written when it was named
    bool toccata = false;
};

namespace transazioni {

using Voce = Transazione::Voce;
using Tipo = Voce::Tipo;

// The path of `file` relative to the program folder; throws VolpeError (access denied) for one outside it.
std::string relativo(const ContestPaths& paths, const std::filesystem::path& file);

// The text of a journal naming `voci`.
std::string codifica(const ContestPaths& paths, const std::vector<Voce>& voci);

struct Decodifica {
    // Why a journal is refused.
    enum class Rifiuto {
        Nessuno,
        Illeggibile, // it cannot be read (a journal cut by a kill while it was written is one)
        Fuori,       // it names a path outside the program folder
        NomeNonSuo,  // it names, as a temporary or a kept copy to remove, a name its change never gives
    };
    std::vector<Voce> voci;
    Rifiuto rifiuto = Rifiuto::Nessuno;
    std::string errore; // the reason, for the operator; empty when read
};
// What a journal is read for: its change to be undone (a journal left in place), or the copies and
// temporaries of its ended change to be removed (a journal set aside).
enum class Lettura { DaAnnullare, Accantonato };
// A journal's entries read back. Refused whole (with the reason, for the operator) when it cannot be read,
// names a path outside the program folder (absolute, "..", a link on the way, or - for a change to be undone,
// which would write it - a file that is itself a symbolic link), or names as a file its change left beside
// another - a temporary, a kept copy, a leftover - one that has not the name a change gives it
// (`nome_libero`): a replacement's temporary and kept copy and a removal's kept copy beside their file, a
// session's kept copy in the work folder, a leftover of either kind. Undoing it, or cleaning up after it,
// never removes or moves any other file.
Decodifica decodifica(const ContestPaths& paths, std::string_view bytes,
                      Lettura lettura = Lettura::DaAnnullare);

// Writes a journal: a temporary file, synced, renamed into place, its folder synced. Throws VolpeError.
void scrivi_giornale(const std::filesystem::path& giornale, std::string_view bytes);
// Takes a journal out of its place (set aside under its temporary's name), and syncs its folder; false
// (errno set) on failure. A journal not there counts as taken out.
bool togli_giornale(const std::filesystem::path& giornale);

// The journal of the working session (PuntoDiRipristino) of the program folder.
std::filesystem::path percorso_sessione(const ContestPaths& paths);

} // namespace transazioni

} // namespace volpe
