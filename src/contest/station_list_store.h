#pragma once
// The station list `Ita_partecipanti.ita` in Field_day, its name found without regard to case, held in memory
// for the checks: one station per filed log, in file order (`ElencoPartecipanti`), with what the checks ask
// of it per QSO worked out when it is read: the province of each call, and every 12 characters of every line
// with the line's category, so that "does a line of this category hold this text" is a look-up.
//
// This is the station list's one holder in the check console: a reader takes the list from here each time
// and keeps no position, line or reference into it across an update (a re-read replaces it). The file is
// read again only when it changed (`WatchedFile`). Updates throw VolpeError 75 for a file that exists but
// cannot be read, and leave the list as it was.

#include "common/key_table.h"
#include "common/text_index.h"
#include "common/watched_file.h"
#include "contest/station_list.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

class ContestPaths;

class StationListStore {
public:
    explicit StationListStore(const ContestPaths& paths);

    // Looks the file's name up again and brings the list up to date.
    void aggiorna();
    // Brings the list up to date from `file`, the list's name as a caller found it with other names of
    // Field_day in one listing.
    void aggiorna(std::filesystem::path file);
    // Looks the file's name up again and gives the file and the index made from it, for `refresh_together`.
    WatchedStore da_aggiornare();

    // The stations, in file order.
    const ElencoPartecipanti& elenco() const { return elenco_; }
    // The file as last looked up.
    const std::filesystem::path& file() const { return file_.path(); }
    // The file as last read.
    const WatchedFile& tenuto() const { return file_; }
    // The list was found as a file and read (a link or a folder of its name is not read).
    bool letto() const { return file_.found(); }
    // The list's name existed at the last read.
    bool presente() const { return file_.exists(); }
    // The positions in `elenco()` of the stations whose call (columns 1-12, trimmed) is `call`.
    const std::vector<std::size_t>& con_call(std::string_view call) const {
        return elenco_.con_call_pulito(call);
    }
    // The province of `call`: the last two characters of the last line that names it (a call filed twice
    // counts with its later line); empty when no line does.
    std::string provincia(std::string_view call) const;
    // The category code of `call`, from the same line as its province: the category its log is filed in.
    // Empty when no line names it.
    std::string categoria(std::string_view call) const;
    // A line with `categoria` in columns 20-21 contains `testo` anywhere.
    bool contiene(std::string_view testo, std::string_view categoria) const;
    // The same for a text of 12 characters and a category of 2 given as one key (`Key14::of(testo,
    // categoria)`), for a caller that asks the same key elsewhere too.
    bool contiene(const Key14& testo_categoria) const {
        return filtro_pezzi_.maybe(testo_categoria) && pezzi_.contains(testo_categoria);
    }

    // How many times the list was made anew: what an index built on it watches.
    int indicizzazioni() const { return indicizzazioni_; }
    // How many times the file was read.
    int letture() const { return file_.reads(); }

private:
    std::filesystem::path cerca() const;
    void indicizza();

    std::filesystem::path field_day_;
    WatchedFile file_;
    ElencoPartecipanti elenco_;
    // The calls (views into `elenco_`), each with the province of its last line held in place (its last two
    // characters, fewer for a shorter line): what the province check asks once per QSO.
    TextIndex indice_province_;
    struct ProvinciaDiCall {
        std::array<char, 2> testo{};
        std::uint8_t n = 0;
    };
    std::vector<ProvinciaDiCall> province_;
    // Every 12-character piece of a line with the line's category, and its filter.
    KeyTable pezzi_{false};
    KeyFilter filtro_pezzi_;
    int indicizzazioni_ = 0;
};

} // namespace volpe
