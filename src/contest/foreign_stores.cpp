/*
 * Keeps one indexed pool per band-file name asked and makes the last one current, refreshes the
 * all-logs pool, and rebuilds the call-to-locator map only when the participants file was read
 * again. `letture` sums the reads of every store held.
 */
#include "contest/foreign_stores.h"

#include "common/text.h"
#include "contest/store_formats.h"

namespace volpe {

void ForeignStores::aggiorna(std::string_view nome_banda, File file) {
    PoolIndicizzato& banda = bande_[std::string(nome_banda)];
    banda.aggiorna(std::move(file.banda));
    // The pointer targets a std::map node, which stays in place as other bands are added.
    banda_attuale_ = &banda;
    tutti_log_.aggiorna(std::move(file.tutti_log));
    partecipanti_.set_path(std::move(file.partecipanti));
    if (partecipanti_.refresh()) {
        locatori_.clear();
        // The last line of a call gives its locator.
        for (std::string_view r : partecipanti_.lines())
            locatori_.insert_or_assign(trim(campo(r, colonne_partecipante::kCall)),
                                       std::string(campo(r, colonne_partecipante::kLocatore)));
    }
}

const PoolIndicizzato& ForeignStores::file_banda() const {
    static const PoolIndicizzato vuoto;
    return banda_attuale_ ? *banda_attuale_ : vuoto;
}

const std::string* ForeignStores::locatore_estero(std::string_view call) const {
    auto it = locatori_.find(call);
    return it == locatori_.end() ? nullptr : &it->second;
}

int ForeignStores::letture() const {
    int n = tutti_log_.letture() + partecipanti_.reads();
    for (const auto& [nome, pool] : bande_)
        n += pool.letture();
    return n;
}

} // namespace volpe
