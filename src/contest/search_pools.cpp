/*
 * Holds one indexed pool per category code, made on first request, beside the single contest pool;
 * each `aggiorna` refreshes both from their store files, passing in the bytes `CategoryPools`
 * already holds.
 */
#include "contest/search_pools.h"

#include "contest/contest_paths.h"
#include "contest/store_formats.h"

namespace volpe {

SearchPools::SearchPools(const ContestPaths& paths) : paths_(&paths) {}

void SearchPools::aggiorna(std::string_view categoria, const CategoryPools& tenuti) {
    PoolIndicizzato& cat = per_categoria_[std::string(categoria)];
    cat.aggiorna(store_paths(*paths_, categoria).somma_qso, tenuti.file());
    // A std::map node never moves, so this pointer stays valid while later calls add other
    // categories.
    categoria_attuale_ = &cat;
    contest_.aggiorna(store_paths(*paths_, categoria).somma_qso_tutti, tenuti.file());
}

const PoolIndicizzato& SearchPools::pool_categoria() const {
    static const PoolIndicizzato vuoto;
    return categoria_attuale_ ? *categoria_attuale_ : vuoto;
}

// The total counts every category pool ever asked for, not only the current one.
int SearchPools::letture() const {
    int n = contest_.letture();
    for (const auto& [categoria, pool] : per_categoria_)
        n += pool.letture();
    return n;
}

} // namespace volpe
