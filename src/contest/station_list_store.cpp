/*
 * Holds the Field_day station list in memory and rebuilds every index from it each time the
 * watched file is read again. `aggiorna` and `da_aggiornare` first set the path that `cerca`
 * finds; a refresh that reports a change, or the callback handed to `refresh_together`, then runs
 * `indicizza`, which replaces the list, the call-to-province table and the set of 12-character
 * pieces with their filter together. The lookups read only what the last `indicizza` built.
 */
#include "contest/station_list_store.h"

#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"

namespace volpe {

// The "1A" only satisfies `store_paths`: its `partecipanti_ita` is taken from Field_day whatever
// the category.
StationListStore::StationListStore(const ContestPaths& paths)
    : field_day_(paths.field_day()), file_(store_paths(paths, "1A").partecipanti_ita) {}

std::filesystem::path StationListStore::cerca() const {
    return file_di_riferimento(field_day_, store_names::kPartecipantiIta);
}

void StationListStore::aggiorna() {
    aggiorna(cerca());
}

void StationListStore::aggiorna(std::filesystem::path file) {
    file_.set_path(std::move(file));
    if (file_.refresh())
        indicizza();
}

WatchedStore StationListStore::da_aggiornare() {
    file_.set_path(cerca());
    // The path is set before the store is handed over, so `refresh_together` watches the name just
    // found; the index is rebuilt only through the callback.
    return {{&file_}, [this] { indicizza(); }};
}

void StationListStore::indicizza() {
    ++indicizzazioni_;
    elenco_ = ElencoPartecipanti(std::vector<std::string>(file_.lines().begin(), file_.lines().end()));
    indice_province_.clear();
    province_.clear();
    std::size_t pezzi = 0;
    // A line of L characters holds L - 11 windows of 12 (a 30-character line gives 19, a line
    // under 12 gives none); the table and filter are sized for all of them before any insert.
    for (const Partecipante& s : elenco_)
        pezzi += s.riga().size() >= 12 ? s.riga().size() - 11 : 0;
    pezzi_.prepare(pezzi);
    filtro_pezzi_.prepare(pezzi);
    for (const Partecipante& s : elenco_) {
        const std::string& p = s.riga();
        // A call filed twice takes the province of its later line.
        const std::uint32_t n = indice_province_.add(trim_view(s.colonna_call()));
        // A result equal to the slot count is a call not seen before and gets a new slot; a
        // repeated call reuses its slot, which is then overwritten.
        if (n == province_.size())
            province_.emplace_back();
        // The last two characters: a one-character line gives that character and an empty line
        // gives nothing, with `n` recording how many were copied (0 to 2).
        const std::string_view provincia = std::string_view(p).substr(p.size() < 2 ? 0 : p.size() - 2);
        province_[n].n = static_cast<std::uint8_t>(provincia.copy(province_[n].testo.data(), 2));
        // The pieces a 12-character text can be found as: every 12 characters of the line.
        const std::string categoria(s.categoria());
        for (std::size_t j = 0; j + 12 <= p.size(); ++j) {
            const Key14 pezzo = Key14::of(std::string_view(p).substr(j, 12), categoria);
            pezzi_.insert(pezzo);
            filtro_pezzi_.add(pezzo);
        }
    }
}

bool StationListStore::contiene(std::string_view testo, std::string_view categoria) const {
    // Only a 12-character text with a 2-character category can be a stored piece; any other size
    // falls back to scanning every line.
    if (testo.size() == 12 && categoria.size() == 2)
        return contiene(Key14::of(testo, categoria));
    for (const Partecipante& p : elenco_)
        if (p.categoria() == categoria && p.riga().find(testo) != std::string::npos)
            return true;
    return false;
}

std::string StationListStore::categoria(std::string_view call) const {
    const std::vector<std::size_t>& posizioni = con_call(call);
    // The last position is the later line, the same one `provincia` takes its province from.
    return posizioni.empty() ? std::string() : std::string(elenco_[posizioni.back()].categoria());
}

std::string StationListStore::provincia(std::string_view call) const {
    const std::uint32_t n = indice_province_.find(call);
    return n == TextIndex::kNone ? std::string() : std::string(province_[n].testo.data(), province_[n].n);
}

} // namespace volpe
