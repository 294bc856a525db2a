#pragma once
// The total library as the checks read it: the lines of `Ita_Libreria_totale.tot` (every QSO of every filed
// log, `tracciato_libreria_totale`) followed by those of the foreign library `Est-biblioteca.qso`, laid out
// alike. `TotalLibraryStore` reads it and holds it (the check console's in its store snapshot).

#include "contest/elenco_per_call.h"
#include "contest/store_formats.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// One line of the total library (or of the foreign library after it) with its fields named.
class VoceLibreriaTotale {
public:
    VoceLibreriaTotale() = default;
    explicit VoceLibreriaTotale(std::string riga) : riga_(std::move(riga)) {}

    // The line as read.
    const std::string& riga() const { return riga_; }
    // Its fields, blanks kept (`LineaLibreriaTotale`).
    LineaLibreriaTotale linea() const { return {riga_}; }

    friend bool operator==(const VoceLibreriaTotale&, const VoceLibreriaTotale&) = default;

private:
    std::string riga_;
};

// The total library read once: the Italian lines, then the foreign ones, in file order, indexed by their
// worked call (trailing blanks removed) and by every text shaped as a locator (two letters, two digits, two
// letters) they hold, so that a look-up costs the lines it finds, not the library's size. The index is made
// with the lines: a library read again is a new list with its own index.
class ElencoLibreriaTotale : public ElencoPerCall<VoceLibreriaTotale> {
public:
    ElencoLibreriaTotale() = default;
    // `italiane`: the lines of `Ita_Libreria_totale.tot`; `estere`: those of the foreign library, nullopt
    // when its file was not found.
    explicit ElencoLibreriaTotale(std::vector<std::string> italiane,
                                  std::optional<std::vector<std::string>> estere = std::nullopt);

    // How many lines come from `Ita_Libreria_totale.tot`: the foreign ones follow.
    std::size_t n_italiane() const { return n_italiane_; }
    // The foreign library's file was found and its lines follow the Italian ones.
    bool con_estera() const { return con_estera_; }

    // The positions, ascending, of the lines whose worked call (trailing blanks removed) is `call`.
    const std::vector<std::size_t>& con_call(std::string_view call) const { return con_chiave(call); }
    // The positions among [da, a), ascending, of the lines whose text with trailing blanks removed contains
    // `testo`. A text shaped as a locator is found through the index; any other by reading each line.
    std::vector<std::size_t> contenenti(std::string_view testo, std::size_t da, std::size_t a) const;

private:
    // Six characters packed into one number, the first in the lowest byte.
    static std::uint64_t chiave(std::string_view sei);
    // A line under one of its locator-shaped texts.
    struct PerLocatore {
        std::uint64_t chiave;
        std::uint32_t riga;
        auto operator<=>(const PerLocatore&) const = default;
    };
    // One run per block of lines, the blocks in the order of the lines, each made on its own core and sorted
    // by text, then line: a look-up searches each run in turn, so the lines it finds come out ascending.
    std::vector<std::vector<PerLocatore>> per_locatore_;
    std::size_t n_italiane_ = 0;
    bool con_estera_ = false;
};

} // namespace volpe
