#pragma once
// The total library held in memory: `Ita_Libreria_totale.tot` with the foreign library `Est-biblioteca.qso`
// after it, both in Field_day, their names found without regard to case, as typed records with their index
// (`ElencoLibreriaTotale`): what the unique-call look-ups read. A store can be made to hold the lines of
// `Ita_Libreria_totale.tot` alone instead, as read and without an index, for a reader that goes through them
// once (start-up's count, the map of a station's QSOs).
//
// `aggiorna` reads a file again only when it changed since it was last read (`WatchedFile`); a file that
// does not exist counts as empty. A reader keeps no position or line of the library across an update.

#include "common/watched_file.h"
#include "contest/total_library.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace volpe {

class ContestPaths;

class TotalLibraryStore {
public:
    // What the store holds.
    enum class Contenuto {
        Indicizzata,   // both files as one typed, indexed library; the files' bytes are not kept
        RigheItaliane, // the lines of `Ita_Libreria_totale.tot` as read; the foreign library is not read
    };
    explicit TotalLibraryStore(const ContestPaths& paths, Contenuto contenuto = Contenuto::Indicizzata);

    // Brings the store up to date. Throws VolpeError 75 for a file that exists but cannot be read; both
    // files are read before either is taken, so a failed read leaves the store as it was.
    void aggiorna();

    // The library as last made (`Indicizzata`); empty before the first update.
    const ElencoLibreriaTotale& elenco() const { return elenco_; }
    // The lines of `Ita_Libreria_totale.tot` as last read (`RigheItaliane`), views into the bytes held.
    const std::vector<std::string_view>& righe_italiane() const { return italiana_.lines(); }
    // `Ita_Libreria_totale.tot` was found as a file and read at the last update.
    bool letta() const { return italiana_.found(); }
    // `Ita_Libreria_totale.tot` as last looked up.
    const std::filesystem::path& file() const { return italiana_.path(); }

    // How many times the library was made anew: what an index built on it watches.
    int indicizzazioni() const { return indicizzazioni_; }
    // How many times a file was read.
    int letture() const { return italiana_.reads() + estera_.reads(); }

private:
    void aggiorna_indicizzata();

    Contenuto contenuto_;
    std::filesystem::path field_day_;
    WatchedFile italiana_;
    WatchedFile estera_;
    ElencoLibreriaTotale elenco_;
    int indicizzazioni_ = 0;
};

} // namespace volpe
