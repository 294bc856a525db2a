#include "contest/category_pools.h"

#include "contest/contest_paths.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace volpe {

CategoryPools::CategoryPools(const ContestPaths& paths)
    : pool_1a_(store_paths(paths, "1A").somma_qso), pool_2a_(store_paths(paths, "2A").somma_qso) {}

WatchedStore CategoryPools::da_aggiornare() {
    return {{&pool_1a_, &pool_2a_}, [this] { indicizza(); }};
}

void CategoryPools::indicizza() {
    id_.clear();
    per_titolare_.clear();
    per_call_.clear();
    verso_.clear();
    inizio_verso_.assign(1, 0);
    prima_ora_errata_ = static_cast<std::size_t>(-1);
    // Every line is split on every core, each at its place; the titolari and calls are then numbered in file
    // order.
    const std::size_t n_1a = pool_1a_.lines().size();
    righe_ = {};
    righe_ = FixedTable<RigaPool>(n_1a + pool_2a_.lines().size(), [&](std::size_t k) {
        const bool di_1a = k < n_1a;
        RigaPool p = leggi_riga_pool(di_1a ? pool_1a_.lines()[k] : pool_2a_.lines()[k - n_1a]);
        p.n_categoria = di_1a ? 1 : 2;
        return p;
    });
    // The titolari and calls numbered on every core: each block lists its texts in order of first appearance
    // (a line's titolare before its call) and gives each line its titolare's and call's place in that list;
    // the blocks' lists are then joined in file order, so the numbers are those of one pass over the pools.
    const std::size_t n = righe_.size();
    const std::size_t blocchi = block_count(n);
    std::vector<std::vector<std::string_view>> testi(blocchi);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> locali(n);
    for_numbered_blocks(n, [&](std::size_t b, std::size_t da, std::size_t a) {
        std::unordered_map<std::string_view, std::uint32_t> indice;
        std::vector<std::string_view>& t = testi[b];
        const auto numero = [&](std::string_view x) {
            const auto [it, nuovo] = indice.try_emplace(x, static_cast<std::uint32_t>(t.size()));
            if (nuovo)
                t.push_back(x);
            return it->second;
        };
        // A station's QSOs stand together in a pool: its number is looked up when the titolare changes.
        std::string_view ultimo_titolare;
        std::uint32_t numero_titolare = 0;
        bool primo = true;
        for (std::size_t k = da; k < a; ++k) {
            const RigaPool& p = righe_[k];
            if (!p.qso)
                continue;
            if (primo || p.titolare() != ultimo_titolare) {
                numero_titolare = numero(p.titolare());
                ultimo_titolare = p.titolare();
                primo = false;
            }
            locali[k] = {numero_titolare, numero(p.call())};
        }
    });
    std::vector<std::vector<std::uint32_t>> globali(blocchi);
    for (std::size_t b = 0; b < blocchi; ++b)
        for (const std::string_view x : testi[b]) {
            auto it = id_.find(x);
            if (it == id_.end())
                it = id_.emplace(std::string(x), static_cast<std::uint32_t>(id_.size())).first;
            globali[b].push_back(it->second);
        }
    for_numbered_blocks(n, [&](std::size_t b, std::size_t da, std::size_t a) {
        for (std::size_t k = da; k < a; ++k)
            if (righe_[k].qso) {
                righe_[k].id_titolare = globali[b][locali[k].first];
                righe_[k].id_call = globali[b][locali[k].second];
            }
    });
    // Each number's QSOs as titolare and as worked call, counted first so that every list is made at its
    // size.
    std::vector<std::uint32_t> come_titolare(id_.size()), come_call(id_.size());
    for (std::size_t k = 0; k < n; ++k)
        if (righe_[k].qso) {
            ++come_titolare[righe_[k].id_titolare];
            ++come_call[righe_[k].id_call];
        }
    per_titolare_.assign(id_.size(), {});
    per_call_.assign(id_.size(), {});
    for (std::size_t id = 0; id < id_.size(); ++id) {
        per_titolare_[id].reserve(come_titolare[id]);
        per_call_[id].reserve(come_call[id]);
    }
    for (std::size_t k = 0; k < n; ++k) {
        const RigaPool& p = righe_[k];
        if (!p.qso)
            continue;
        per_titolare_[p.id_titolare].push_back(k);
        per_call_[p.id_call].push_back(k);
        if (p.ora_non_numerica != 0 && prima_ora_errata_ == static_cast<std::size_t>(-1))
            prima_ora_errata_ = k;
    }
    // Each call's records ordered by titolare without a sort: the titolari are taken in the order of their
    // numbers, each with its QSOs in file order, and each QSO is put at the next place of its call.
    inizio_verso_.assign(id_.size() + 1, 0);
    for (std::size_t id = 0; id < id_.size(); ++id)
        inizio_verso_[id + 1] = inizio_verso_[id] + come_call[id];
    verso_.resize(inizio_verso_.back());
    std::vector<std::size_t> prossimo(inizio_verso_.begin(), inizio_verso_.end() - 1);
    for (std::size_t id = 0; id < per_titolare_.size(); ++id)
        for (const std::size_t k : per_titolare_[id]) {
            const RigaPool& p = righe_[k];
            verso_[prossimo[p.id_call]++] = QsoDi{static_cast<std::uint32_t>(id),
                                                  static_cast<std::uint32_t>(k), p.ora_breve, p.modo_breve};
        }
}

std::span<const CategoryPools::QsoDi> CategoryPools::verso(std::string_view call) const {
    auto it = id_.find(call);
    if (it == id_.end())
        return {};
    return {verso_.data() + inizio_verso_[it->second], verso_.data() + inizio_verso_[it->second + 1]};
}

const std::vector<std::size_t>& CategoryPools::del_titolare(std::string_view titolare) const {
    static const std::vector<std::size_t> nessuna;
    auto it = id_.find(titolare);
    return it == id_.end() ? nessuna : per_titolare_[it->second];
}

const std::vector<std::size_t>& CategoryPools::con_call(std::string_view call) const {
    static const std::vector<std::size_t> nessuna;
    auto it = id_.find(call);
    return it == id_.end() ? nessuna : per_call_[it->second];
}

} // namespace volpe
