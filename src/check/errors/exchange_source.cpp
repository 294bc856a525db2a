/*
 * Keeps the 1A pool, the 2A pool and the duplicate list in memory and rebuilds the QSO table over
 * them. `rileggi` reloads a single file only when what `stat` reports differs from the last look.
 * `aggiorna` rebuilds the table when any of the three files was reloaded. The row views in
 * `righe_` point into each `File::byte`, so they are rebuilt whenever a reload replaces those
 * bytes.
 */
#include "check/errors/exchange_source.h"

#include "common/errors.h"
#include "common/line_file.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"

#include <sys/stat.h>

namespace volpe {

FonteScambi::FonteScambi(const ContestPaths& paths) {
    pool_1a_.percorso = store_paths(paths, "1A").somma_qso;
    pool_2a_.percorso = store_paths(paths, "2A").somma_qso;
    doppi_.percorso = store_paths(paths, "1A").qso_doppi;
}

bool FonteScambi::rileggi(File& f) {
    struct stat st {};
    const bool esiste = ::stat(f.percorso.c_str(), &st) == 0;
    // The modification time in nanoseconds, e.g. 5 s and 20 ns give 5000000020. A missing file
    // gives 0 for time, size and inode, so two looks at a missing file compare equal.
    const std::int64_t ns =
        esiste ? static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec : 0;
    const auto dimensione = esiste ? static_cast<std::uintmax_t>(st.st_size) : 0;
    const auto inode = esiste ? static_cast<std::uintmax_t>(st.st_ino) : 0;
    if (f.letto && f.esiste == esiste && f.dimensione == dimensione && f.modificato_ns == ns &&
        f.inode == inode)
        return false;
    f.byte.clear();
    if (esiste) {
        auto byte = try_read_bytes(f.percorso);
        if (!byte)
            throw VolpeError(errnum::kPathFileAccess, "lettura di " + f.percorso.string(),
                             f.percorso.string(), CausaErrore::FileNonLeggibile);
        f.byte = std::move(*byte);
    }
    f.letto = true;
    f.esiste = esiste;
    f.dimensione = dimensione;
    f.modificato_ns = ns;
    f.inode = inode;
    ++letture_;
    return true;
}

void FonteScambi::aggiorna() {
    const bool a = rileggi(pool_1a_);
    const bool b = rileggi(pool_2a_);
    const bool c = rileggi(doppi_);
    if (valida_ && !a && !b && !c)
        return;
    // Cleared before the build so that a build that throws leaves the table invalid, and the next
    // call rebuilds even when no file changed.
    valida_ = false;
    tabella_ = TabellaScambi();
    righe_ = split_line_views(pool_1a_.byte);
    // Rows [0, n_1a_) come from the 1A pool, and `righe_di` relies on this split.
    n_1a_ = righe_.size();
    for (const std::string_view r : split_line_views(pool_2a_.byte))
        righe_.push_back(r);
    tabella_ = TabellaScambi(righe_, split_line_views(doppi_.byte));
    valida_ = true;
}

} // namespace volpe
