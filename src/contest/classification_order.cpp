#include "contest/classification_order.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace volpe {

namespace {

// How the exchange procedure orders rows of equal score. Each pass i puts at i the first row of the highest
// score left, and every row it passes over moves on to the place of the next higher row it meets. Seen from
// the rows of one score v, with the rows of lower scores left out (they never change the order of rows of
// v) and each row of a higher score as one "higher" place: while a run of rows of v stands first, each pass
// takes its first row to the end of the run and the run absorbs one higher place; when the higher places
// between two runs are all absorbed, the runs join. So the rows of v end up in this order: the first run,
// turned left once for each higher place after it up to the second run, then the second run joined to it,
// the whole turned once for each higher place up to the third run, and so on, turned last once for each
// higher place after the last row of v. Worked out for every score at once, highest first, with a count of
// the higher rows before each position (a Fenwick tree) and the turning runs kept as a circle (a balanced
// tree by position), in O(n log n).

// Counts of positions taken, by prefix.
class ContaPosizioni {
public:
    explicit ContaPosizioni(std::size_t n) : albero_(n + 1, 0) {}
    void aggiungi(std::size_t posizione) {
        for (std::size_t k = posizione + 1; k < albero_.size(); k += k & (~k + 1))
            ++albero_[k];
    }
    // The positions taken before `posizione`.
    std::size_t prima_di(std::size_t posizione) const {
        std::size_t n = 0;
        for (std::size_t k = posizione; k > 0; k -= k & (~k + 1))
            n += albero_[k];
        return n;
    }

private:
    std::vector<std::size_t> albero_;
};

// A sequence of values with insertion at any index and reading from any index round to it again, each in
// O(log n) expected (a treap by position).
class Cerchio {
public:
    void svuota() {
        nodi_.clear();
        radice_ = kNessuno;
    }
    std::size_t size() const { return dim(radice_); }
    void inserisci(std::size_t indice, std::size_t valore) {
        seme_ ^= seme_ << 13;
        seme_ ^= seme_ >> 7;
        seme_ ^= seme_ << 17;
        nodi_.push_back(Nodo{kNessuno, kNessuno, 1, seme_, valore});
        const auto nuovo = static_cast<std::uint32_t>(nodi_.size() - 1);
        std::uint32_t a = kNessuno, b = kNessuno;
        dividi(radice_, indice, a, b);
        radice_ = unisci(unisci(a, nuovo), b);
    }
    // Appends the values from index `da` to the end, then those before `da`.
    void leggi_da(std::size_t da, std::vector<std::size_t>& out) {
        std::uint32_t a = kNessuno, b = kNessuno;
        dividi(radice_, da, a, b);
        visita(b, out);
        visita(a, out);
        radice_ = unisci(a, b);
    }

private:
    static constexpr std::uint32_t kNessuno = 0xFFFFFFFFu;
    struct Nodo {
        std::uint32_t sx, dx;
        std::size_t dim;
        std::uint64_t priorita;
        std::size_t valore;
    };
    std::size_t dim(std::uint32_t t) const { return t == kNessuno ? 0 : nodi_[t].dim; }
    void ricalcola(std::uint32_t t) { nodi_[t].dim = 1 + dim(nodi_[t].sx) + dim(nodi_[t].dx); }
    std::uint32_t unisci(std::uint32_t a, std::uint32_t b) {
        if (a == kNessuno)
            return b;
        if (b == kNessuno)
            return a;
        if (nodi_[a].priorita > nodi_[b].priorita) {
            nodi_[a].dx = unisci(nodi_[a].dx, b);
            ricalcola(a);
            return a;
        }
        nodi_[b].sx = unisci(a, nodi_[b].sx);
        ricalcola(b);
        return b;
    }
    // The first `k` values to `a`, the rest to `b`.
    void dividi(std::uint32_t t, std::size_t k, std::uint32_t& a, std::uint32_t& b) {
        if (t == kNessuno) {
            a = b = kNessuno;
            return;
        }
        if (dim(nodi_[t].sx) < k) {
            dividi(nodi_[t].dx, k - dim(nodi_[t].sx) - 1, nodi_[t].dx, b);
            a = t;
        } else {
            dividi(nodi_[t].sx, k, a, nodi_[t].sx);
            b = t;
        }
        ricalcola(t);
    }
    void visita(std::uint32_t t, std::vector<std::size_t>& out) const {
        if (t == kNessuno)
            return;
        visita(nodi_[t].sx, out);
        out.push_back(nodi_[t].valore);
        visita(nodi_[t].dx, out);
    }
    std::vector<Nodo> nodi_;
    std::uint32_t radice_ = kNessuno;
    std::uint64_t seme_ = 0x9E3779B97F4A7C15ull;
};

} // namespace

std::vector<std::size_t> ordine_per_scambi(const std::vector<double>& chiave) {
    const std::size_t m = chiave.size();
    std::vector<std::size_t> per_chiave(m);
    std::iota(per_chiave.begin(), per_chiave.end(), std::size_t{0});
    std::stable_sort(per_chiave.begin(), per_chiave.end(),
                     [&](std::size_t a, std::size_t b) { return chiave[a] > chiave[b]; });
    ContaPosizioni maggiori(m);
    Cerchio cerchio;
    std::vector<std::size_t> ordine;
    ordine.reserve(m);
    for (std::size_t a = 0; a < m;) {
        std::size_t b = a + 1;
        while (b < m && chiave[per_chiave[b]] == chiave[per_chiave[a]])
            ++b;
        if (b - a == 1) {
            ordine.push_back(per_chiave[a]);
        } else {
            // The rows of one score in file order: each joins the circle where the run it belongs to ends,
            // the start of the run turned on by the higher rows passed since the previous row.
            cerchio.svuota();
            cerchio.inserisci(0, per_chiave[a]);
            std::size_t inizio = 0;
            std::size_t prima = maggiori.prima_di(per_chiave[a]);
            for (std::size_t t = a + 1; t < b; ++t) {
                const std::size_t ora = maggiori.prima_di(per_chiave[t]);
                inizio = (inizio + (ora - prima)) % cerchio.size();
                cerchio.inserisci(inizio, per_chiave[t]);
                ++inizio;
                prima = ora;
            }
            inizio = (inizio + (a - prima)) % cerchio.size();
            cerchio.leggi_da(inizio, ordine);
        }
        for (std::size_t t = a; t < b; ++t)
            maggiori.aggiungi(per_chiave[t]);
        a = b;
    }
    return ordine;
}

std::optional<std::vector<std::size_t>> ordine_con_una_cambiata(const std::vector<double>& chiave,
                                                                std::size_t p) {
    const std::size_t m = chiave.size();
    std::optional<std::size_t> precedente;
    for (std::size_t t = 0; t < m; ++t) {
        if (t == p)
            continue;
        if (precedente && chiave[*precedente] < chiave[t])
            return std::nullopt;
        precedente = t;
    }
    // A row that rose goes after the rows of its new key; each run of equal keys it passed over turns left
    // once (its first row goes to the end of the run, the run cut where the row stood). A row that fell goes
    // before the rows of its new key, and nothing else moves.
    std::vector<std::size_t> ordine(m);
    std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    const double k = chiave[p];
    const auto qui = ordine.begin() + static_cast<std::ptrdiff_t>(p);
    if (p > 0 && k > chiave[p - 1]) {
        const auto dove =
            std::partition_point(ordine.begin(), qui, [&](std::size_t t) { return chiave[t] >= k; });
        for (auto da = dove; da != qui;) {
            auto a = da + 1;
            while (a != qui && chiave[*a] == chiave[*da])
                ++a;
            std::rotate(da, da + 1, a);
            da = a;
        }
        std::rotate(dove, qui, qui + 1);
    } else if (p + 1 < m && k < chiave[p + 1]) {
        const auto dove =
            std::partition_point(qui + 1, ordine.end(), [&](std::size_t t) { return chiave[t] > k; });
        std::rotate(qui, qui + 1, dove);
    }
    return ordine;
}

} // namespace volpe
