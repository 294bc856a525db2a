#pragma once
// What the report and province checks read, held in memory for the whole run: the 1A and 2A category pools
// and the declared duplicates (`Ita_qsodoppi.qso`), and the QSO table built over them.
//
// `aggiorna` reads a file again only when it changed since it was last read (size, modification time or
// identity), and rebuilds the table only then: checking station after station costs one look at each file.
// A missing file counts as empty. Throws `TabellaNonValida` when the table cannot be built and VolpeError 75
// for a file that exists but cannot be read.

#include "check/errors/exchange_table.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

class ContestPaths;

class FonteScambi {
public:
    explicit FonteScambi(const ContestPaths& paths);

    void aggiorna();
    const TabellaScambi& tabella() const { return tabella_; }
    // The line of table row `k` as the pool holds it.
    std::string_view riga(std::size_t k) const { return righe_[k]; }
    // The table rows that come from the pool of `categoria` ("1A" rows first, then "2A").
    std::pair<std::size_t, std::size_t> righe_di(std::string_view categoria) const {
        return categoria == "2A" ? std::pair{n_1a_, righe_.size()} : std::pair{std::size_t{0}, n_1a_};
    }
    // How many times a file was read (what a test watches).
    int letture() const { return letture_; }

private:
    struct File {
        std::filesystem::path percorso;
        bool letto = false;
        bool esiste = false;
        std::uintmax_t dimensione = 0;
        std::int64_t modificato_ns = 0;
        std::uintmax_t inode = 0;
        std::string byte;
    };
    bool rileggi(File& f);

    File pool_1a_;
    File pool_2a_;
    File doppi_;
    std::vector<std::string_view> righe_;
    TabellaScambi tabella_;
    std::size_t n_1a_ = 0;
    bool valida_ = false;
    int letture_ = 0;
};

} // namespace volpe
