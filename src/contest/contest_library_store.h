#pragma once
// The contest library `libreria_ita_est.tot` in Field_day (both categories, laid out as the total library:
// titolare 1-12, worked call 13-24, category 32-33) held in memory as what the not-in-log check asks of it:
// for one worked call, the titolari and categories of its lines. A station's reverse QSOs are all in the
// group of its own call, so checking one station reads one small group instead of one line per QSO.
//
// The file is read in parts, each on a core of its own and a few tens of kilobytes at a time; the groups hold
// copies of what they need and the bytes are not kept. It is read again only when it changed
// (`WatchedFile`), or when the last read failed. A failed read is kept as the library's state, not thrown.

#include "common/errors.h"
#include "common/key_table.h"
#include "common/watched_file.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

class ContestPaths;

class ContestLibraryStore {
public:
    explicit ContestLibraryStore(const ContestPaths& paths);

    enum class Stato { Letta, Mancante, Illeggibile };
    // Brings the library up to date.
    void aggiorna();
    Stato stato() const { return stato_; }
    // Why the last read failed (number, file and cause), set while the state is Illeggibile.
    const std::optional<VolpeError>& errore() const { return errore_; }

    // The library holds a line whose titolare (columns 1-12) is `titolare12` (12 characters), whose category
    // (32-33) is `categoria` and whose worked call (13-24, blanks removed at both ends) is `call`.
    bool contiene(std::string_view titolare12, std::string_view categoria, std::string_view call) const;
    // The titolari of the lines of worked call `call` in `categoria` (two characters), each as
    // `Key14::of(titolare12, categoria)`: empty when the call has no line. Made at the first look-up of that
    // call and category and kept until another is asked (a station's QSOs are checked one after the other,
    // all against its own call): the library serves one thread.
    const KeyTable& titolari_del_call(std::string_view categoria, std::string_view call) const;

    // How many times the file was read (or a read tried).
    int letture() const { return letture_; }

private:
    // Hands each line of part `parte` to `riga`, in file order.
    using RighePerParte =
        std::function<void(std::size_t parte, const std::function<void(std::string_view)>& riga)>;
    // Indexes the file read in `n_parti` parts, side by side.
    void indicizza(std::size_t n_parti, const RighePerParte& righe);
    void svuota();

    WatchedFile file_;
    Stato stato_ = Stato::Mancante;
    std::optional<VolpeError> errore_;
    // Per worked call (`Key14::of_text`), the number of its group: the lines' titolari and categories, in
    // file order, at `inizio_gruppi_[g]` up to `inizio_gruppi_[g + 1]` of `lavorati_`.
    KeyTable gruppi_;
    std::vector<std::uint32_t> inizio_gruppi_;
    std::unique_ptr<Key14[]> lavorati_;
    // The call and category last looked up, and their group as a table.
    struct UltimoGruppo {
        bool valido = false;
        std::string call;
        std::string categoria;
        KeyTable titolari{false};
    };
    mutable UltimoGruppo ultimo_;
    int letture_ = 0;
};

} // namespace volpe
