#pragma once
// The two category libraries (`1AIta_Lib_banda.qso` and `2AIta_Lib_banda.qso`, `tracciato_lib_banda`) held in
// memory as one run of lines, the 1A library's followed by the 2A library's, whatever the category in hand:
// what the locator, unique-call and not-in-log checks read of every filed log.
//
// Only the usable lines are held (at least 30 characters, neither "ERROR" nor "DELETED"), split once and
// indexed in file order by titolare (columns 1-12, trailing blanks removed) and by worked call (columns
// 13-24, all 12 characters), each worked call with its locators counted. The files are read again only when
// they changed (`WatchedFile`), through `da_aggiornare`; every line, position and pointer handed out is valid
// until then.

#include "common/by_text.h"
#include "common/parallel_blocks.h"
#include "common/watched_file.h"
#include "contest/store_formats.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace volpe {

class ContestPaths;

// What the usable lines say about one worked call: how many lines, and how many give each locator (exactly
// as the log holds it, and upper-cased). The locators are views into the libraries' bytes.
struct LocatoriDiUnCall {
    std::size_t righe = 0;
    std::vector<std::pair<std::string_view, std::size_t>> esatti;
    std::vector<std::pair<std::string_view, std::size_t>> maiuscoli;
};

// A library line the checks use, split once. The texts are views into the bytes the libraries hold: valid
// until the file is read again.
struct RigaLibreria {
    std::string_view riga; // the line as read
    // What every usable line says about this line's worked call (held by the libraries).
    const LocatoriDiUnCall* locatori_call = nullptr;
    // 25-30 upper-cased, worked out once for the checks that compare locators without case (six characters
    // held by the libraries).
    const char* maiuscolo = nullptr;
    std::uint8_t n_titolare = 0; // the titolare's length, trailing blanks removed

    std::string_view titolare() const {
        return riga.substr(0, n_titolare);
    } // the call, trailing blanks removed
    std::string_view call() const { return campo(riga, colonne_lib_banda::kCallLavorato); } // 12 characters
    std::string_view locatore() const { return campo(riga, colonne_lib_banda::kLocatore); }
    std::string_view locatore_maiuscolo() const { return {maiuscolo, 6}; }
    // The line with its fields named.
    LineaLibBanda linea() const { return {riga}; }
};

// A usable library line: at least 30 characters, holding neither "ERROR" nor "DELETED".
bool riga_libreria_usabile(std::string_view riga);

class CategoryLibraries {
public:
    explicit CategoryLibraries(const ContestPaths& paths);

    // The two files and the index made from them, for `refresh_together`.
    WatchedStore da_aggiornare();

    // The usable lines of both libraries, 1A first, in file order.
    std::span<const RigaLibreria> righe() const { return righe_.view(); }
    // The positions in `righe()` of the lines of one titolare, in file order (empty when none).
    const std::vector<std::size_t>& del_titolare(std::string_view titolare) const;
    // The positions in `righe()` of the lines whose worked call is `call12` (12 characters), in file order.
    const std::vector<std::size_t>& con_call(std::string_view call12) const;
    // The positions in `righe()` of the lines of one titolare (trailing blanks removed) whose worked locator
    // (columns 25-30) is `locatore`, in file order (empty when none). Made at a titolare's first look-up:
    // the libraries serve one thread.
    std::span<const std::size_t> del_titolare_nel_locatore(std::string_view titolare,
                                                           std::string_view locatore) const;

    // How many times the lines (and what is found through them) were made anew: what an index built on
    // them watches.
    int indicizzazioni() const { return indicizzazioni_; }
    // How many times a file was read.
    int letture() const { return lib_1a_.reads() + lib_2a_.reads(); }
    // The two files as last read, 1A first.
    std::array<const WatchedFile*, 2> file() const { return {&lib_1a_, &lib_2a_}; }

private:
    void indicizza();

    WatchedFile lib_1a_;
    WatchedFile lib_2a_;
    FixedTable<RigaLibreria> righe_;
    // The usable lines' locators upper-cased, six characters per line in the order of `righe_`.
    std::string locatori_maiuscoli_;
    // Keyed by views into the libraries' bytes.
    std::unordered_map<std::string_view, std::vector<std::size_t>> per_titolare_;
    struct PerCall {
        std::vector<std::size_t> righe;
        LocatoriDiUnCall locatori;
    };
    std::unordered_map<std::string_view, PerCall> per_call_;
    // Per titolare, its lines ordered by locator (file order within one locator), each beside its locator's
    // six characters packed into one number.
    struct PerLocatore {
        std::vector<std::uint64_t> locatori;
        std::vector<std::size_t> righe;
    };
    mutable ByText<PerLocatore> per_titolare_locatore_;
    int indicizzazioni_ = 0;
};

} // namespace volpe
