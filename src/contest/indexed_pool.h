#pragma once
// One file of QSO lines held as read, its lines indexed by titolare in file order: what the partner searches
// read (a category pool, the contest pool, a foreign band file, "est-tutti_log.qso"). The file is read again
// only when it changed (`WatchedFile`); the lines and positions handed out are valid until then. A missing
// file counts as empty (`esiste()` false).

#include "common/watched_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace volpe {

class PoolIndicizzato {
public:
    // How a line names its titolare.
    enum class Titolare {
        UltimiDodici, // the last 12 characters, trailing blanks removed (the pools and the band file)
        PrimiDodici,  // the first 12 characters, leading and trailing blanks removed (est-tutti_log.qso)
    };
    explicit PoolIndicizzato(Titolare titolare = Titolare::UltimiDodici) : titolare_(titolare) {}

    // Brings the pool up to date from `file`: read again only when it changed. The bytes of one of `tenuti`
    // that holds the same file at the same status are taken instead of reading it again. Throws VolpeError
    // 75 for a file that exists but cannot be read (or is no regular file).
    void aggiorna(std::filesystem::path file, std::span<const WatchedFile* const> tenuti = {});

    // The file existed when last read.
    bool esiste() const { return file_.exists(); }
    // Every line, in file order (views into the bytes held).
    const std::vector<std::string_view>& righe() const { return file_.lines(); }
    // The positions in `righe()` of the lines of `titolare`, in file order (empty when none).
    const std::vector<std::size_t>& del_titolare(std::string_view titolare) const;
    // The titolare of a line by this file's rule.
    std::string_view titolare_di(std::string_view riga) const;

    // The worked call of each line of a pool (the third ";"-field, blanks around removed), found once when
    // the file is read, so a search compares calls without splitting lines again: where it stands in the
    // line, and a copy of its first ten and last three characters side by side with the other lines' (the
    // characters a rating compares first). `valida` is false for a line with fewer than three ";". Empty
    // for est-tutti_log.qso.
    struct CallDellaRiga {
        std::uint32_t inizio = 0;
        std::uint32_t lunghezza = 0;
        char testa[10] = {}; // characters 1-10, zeros after the end
        char coda[3] = {};   // the last three (fewer for a shorter call, at the start)
        bool valida = false;
    };
    const std::vector<CallDellaRiga>& call_righe() const { return call_righe_; }
    // est-tutti_log.qso: the position of the first line too short for its layout (fewer than 15
    // characters, or a record without three ";" in its first 58 characters), `righe().size()` when none.
    std::size_t primo_difettoso() const { return primo_difettoso_; }
    std::string_view call_di(std::size_t k) const {
        return righe()[k].substr(call_righe_[k].inizio, call_righe_[k].lunghezza);
    }

    // How many times the file was read.
    int letture() const { return file_.reads(); }

private:
    void indicizza();

    Titolare titolare_;
    WatchedFile file_;
    std::vector<CallDellaRiga> call_righe_;
    std::size_t primo_difettoso_ = 0;
    std::unordered_map<std::string_view, std::vector<std::size_t>> per_titolare_;
};

} // namespace volpe
