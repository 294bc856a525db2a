#include "contest/category_libraries.h"

#include "common/byte_order.h"
#include "common/text.h"
#include "contest/contest_paths.h"

#include <algorithm>

namespace volpe {

bool riga_libreria_usabile(std::string_view riga) {
    return riga.size() >= 30 && riga.find("ERROR") == std::string_view::npos &&
           riga.find("DELETED") == std::string_view::npos;
}

CategoryLibraries::CategoryLibraries(const ContestPaths& paths)
    : lib_1a_(store_paths(paths, "1A").lib_banda), lib_2a_(store_paths(paths, "2A").lib_banda) {}

WatchedStore CategoryLibraries::da_aggiornare() {
    return {{&lib_1a_, &lib_2a_}, [this] { indicizza(); }};
}

void CategoryLibraries::indicizza() {
    ++indicizzazioni_;
    righe_ = {};
    per_titolare_.clear();
    per_call_.clear();
    per_titolare_locatore_.clear();
    // Both libraries' lines as one run, 1A first. Which lines are usable is worked out on every core; each
    // usable line then takes its place in `righe_` and is split there, again on every core.
    std::vector<std::string_view> tutte;
    tutte.reserve(lib_1a_.lines().size() + lib_2a_.lines().size());
    tutte.insert(tutte.end(), lib_1a_.lines().begin(), lib_1a_.lines().end());
    tutte.insert(tutte.end(), lib_2a_.lines().begin(), lib_2a_.lines().end());
    std::vector<unsigned char> usabile(tutte.size());
    for_blocks(tutte.size(), [&](std::size_t da, std::size_t a) {
        for (std::size_t k = da; k < a; ++k)
            usabile[k] = riga_libreria_usabile(tutte[k]) ? 1 : 0;
    });
    std::vector<std::size_t> sorgente;
    sorgente.reserve(tutte.size());
    for (std::size_t k = 0; k < tutte.size(); ++k)
        if (usabile[k])
            sorgente.push_back(k);
    const std::size_t n = sorgente.size();
    locatori_maiuscoli_.assign(std::size_t{6} * n, ' ');
    righe_ = FixedTable<RigaLibreria>(n, [&](std::size_t j) {
        const std::string_view v = tutte[sorgente[j]];
        RigaLibreria l;
        l.riga = v;
        l.n_titolare = static_cast<std::uint8_t>(rtrim_view(campo(v, colonne_lib_banda::kCall)).size());
        char* maiuscolo = locatori_maiuscoli_.data() + std::size_t{6} * j;
        for (std::size_t i = 0; i < 6; ++i)
            maiuscolo[i] = upper_ascii_char(v[24 + i]);
        l.maiuscolo = maiuscolo;
        return l;
    });
    // A station's lines stand together in a library: the titolare's entry is looked up again only when the
    // titolare changes from the line before.
    std::string_view ultimo_titolare;
    std::vector<std::size_t>* del_titolare = nullptr;
    for (std::size_t k = 0; k < righe_.size(); ++k) {
        const RigaLibreria& l = righe_[k];
        if (del_titolare == nullptr || l.titolare() != ultimo_titolare) {
            del_titolare = &per_titolare_[l.titolare()];
            ultimo_titolare = l.titolare();
        }
        del_titolare->push_back(k);
    }
    // The lines grouped by worked call on every core: each block groups its own lines, in order of first
    // appearance, with their locators counted; the blocks' groups are then joined in file order, so each
    // call's lines and locators stand as one pass over the file would give them.
    const auto aggiungi = [](std::vector<std::pair<std::string_view, std::size_t>>& v, std::string_view loc,
                             std::size_t quanti) {
        for (auto& [l, q] : v)
            if (l == loc) {
                q += quanti;
                return;
            }
        v.emplace_back(loc, quanti);
    };
    struct Gruppo {
        std::string_view call;
        std::vector<std::size_t> righe;
        LocatoriDiUnCall locatori;
    };
    const std::size_t blocchi = block_count(n);
    std::vector<std::vector<Gruppo>> gruppi(blocchi);
    std::vector<std::uint32_t> gruppo_di(n); // each line's group within its block
    for_numbered_blocks(n, [&](std::size_t b, std::size_t da, std::size_t a) {
        std::unordered_map<std::string_view, std::uint32_t> indice;
        std::vector<Gruppo>& g = gruppi[b];
        for (std::size_t k = da; k < a; ++k) {
            const RigaLibreria& l = righe_[k];
            const auto [it, nuovo] = indice.try_emplace(l.call(), static_cast<std::uint32_t>(g.size()));
            if (nuovo)
                g.push_back(Gruppo{l.call(), {}, {}});
            Gruppo& x = g[it->second];
            x.righe.push_back(k);
            ++x.locatori.righe;
            aggiungi(x.locatori.esatti, l.locatore(), 1);
            aggiungi(x.locatori.maiuscoli, l.locatore_maiuscolo(), 1);
            gruppo_di[k] = it->second;
        }
    });
    std::vector<std::vector<const LocatoriDiUnCall*>> locatori_di(blocchi);
    for (std::size_t b = 0; b < blocchi; ++b)
        for (const Gruppo& g : gruppi[b]) {
            PerCall& pc = per_call_[g.call];
            pc.righe.insert(pc.righe.end(), g.righe.begin(), g.righe.end());
            pc.locatori.righe += g.locatori.righe;
            for (const auto& [l, q] : g.locatori.esatti)
                aggiungi(pc.locatori.esatti, l, q);
            for (const auto& [l, q] : g.locatori.maiuscoli)
                aggiungi(pc.locatori.maiuscoli, l, q);
            locatori_di[b].push_back(&pc.locatori);
        }
    for_numbered_blocks(n, [&](std::size_t b, std::size_t da, std::size_t a) {
        for (std::size_t k = da; k < a; ++k)
            righe_[k].locatori_call = locatori_di[b][gruppo_di[k]];
    });
}

const std::vector<std::size_t>& CategoryLibraries::del_titolare(std::string_view titolare) const {
    static const std::vector<std::size_t> nessuna;
    auto it = per_titolare_.find(titolare);
    return it == per_titolare_.end() ? nessuna : it->second;
}

std::span<const std::size_t> CategoryLibraries::del_titolare_nel_locatore(std::string_view titolare,
                                                                          std::string_view locatore) const {
    // Every locator of the libraries has six characters.
    if (locatore.size() != 6)
        return {};
    auto it = per_titolare_locatore_.find(titolare);
    if (it == per_titolare_locatore_.end()) {
        // A titolare's lines ordered by locator, file order kept within one locator; made at the titolare's
        // first look-up, since only the partners of missing QSOs are ever looked up.
        std::vector<std::pair<std::uint64_t, std::size_t>> ordinate;
        for (const std::size_t k : del_titolare(titolare))
            ordinate.emplace_back(locatore_in_numero(righe_[k].locatore()), k);
        std::sort(ordinate.begin(), ordinate.end());
        PerLocatore v;
        for (const auto& [l, k] : ordinate) {
            v.locatori.push_back(l);
            v.righe.push_back(k);
        }
        it = per_titolare_locatore_.emplace(std::string(titolare), std::move(v)).first;
    }
    const PerLocatore& v = it->second;
    const auto [da, a] = std::equal_range(v.locatori.begin(), v.locatori.end(), locatore_in_numero(locatore));
    return std::span<const std::size_t>(v.righe).subspan(static_cast<std::size_t>(da - v.locatori.begin()),
                                                         static_cast<std::size_t>(a - da));
}

const std::vector<std::size_t>& CategoryLibraries::con_call(std::string_view call12) const {
    static const std::vector<std::size_t> nessuna;
    auto it = per_call_.find(call12);
    return it == per_call_.end() ? nessuna : it->second.righe;
}

} // namespace volpe
