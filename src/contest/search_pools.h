#pragma once
// The QSO pools the partner searches read, each indexed by titolare (`PoolIndicizzato`): the pool of the
// category in hand (`<cat>Ita_somma_qso.qso`, one held per category asked) and the contest pool
// `Ita_somma_qso.qso`. `aggiorna` reads a file again only when it changed; a category pool that
// `CategoryPools` holds at the same status is indexed from its bytes, not read again. A missing file counts
// as empty. The pools handed out are valid until the next `aggiorna`.

#include "contest/category_pools.h"
#include "contest/indexed_pool.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace volpe {

class ContestPaths;

class SearchPools {
public:
    explicit SearchPools(const ContestPaths& paths);

    // Brings the pools of `categoria` up to date. Throws VolpeError 75 for a file that exists but cannot be
    // read.
    void aggiorna(std::string_view categoria, const CategoryPools& tenuti);

    // The pool of the category of the last `aggiorna` (empty before it).
    const PoolIndicizzato& pool_categoria() const;
    const PoolIndicizzato& pool_contest() const { return contest_; }

    // How many times a file was read.
    int letture() const;

private:
    const ContestPaths* paths_;
    std::map<std::string, PoolIndicizzato, std::less<>> per_categoria_; // by category code
    const PoolIndicizzato* categoria_attuale_ = nullptr;
    PoolIndicizzato contest_;
};

} // namespace volpe
