#include "common/text_index.h"

#include "common/text.h"

#include <functional>

namespace volpe {

void IndiceTesti::svuota() {
    posti_.clear();
    n_ = 0;
}

bool IndiceTesti::stesso(const Posto& p, std::string_view testo, std::size_t hash) {
    if (p.hash != hash || p.lunghezza != testo.size())
        return false;
    const std::size_t n_testa = testo.size() < kTesta ? testo.size() : kTesta;
    for (std::size_t i = 0; i < n_testa; ++i)
        if (p.testa[i] != testo[i])
            return false;
    // Only a longer text reads the rest where it is held.
    return testo.size() <= kTesta ||
           testi_uguali(std::string_view(p.testo + kTesta, p.lunghezza - kTesta), testo.substr(kTesta));
}

std::size_t IndiceTesti::posto_di(std::string_view testo, std::size_t hash) const {
    const std::size_t maschera = posti_.size() - 1;
    std::size_t i = hash & maschera;
    // The table is never more than half full: the probe meets a free place.
    while (posti_[i].numero != kNessuno && !stesso(posti_[i], testo, hash))
        i = (i + 1) & maschera;
    return i;
}

std::uint32_t IndiceTesti::aggiungi(std::string_view testo) {
    if (2 * (n_ + 1) > posti_.size())
        cresci();
    const std::size_t hash = std::hash<std::string_view>{}(testo);
    Posto& p = posti_[posto_di(testo, hash)];
    if (p.numero == kNessuno) {
        p.hash = hash;
        p.testo = testo.data();
        p.lunghezza = static_cast<std::uint32_t>(testo.size());
        p.numero = static_cast<std::uint32_t>(n_++);
        testo.copy(p.testa.data(), kTesta);
    }
    return p.numero;
}

std::uint32_t IndiceTesti::trova(std::string_view testo) const {
    if (posti_.empty())
        return kNessuno;
    return posti_[posto_di(testo, std::hash<std::string_view>{}(testo))].numero;
}

void IndiceTesti::cresci() {
    std::vector<Posto> vecchi(posti_.empty() ? 16 : 2 * posti_.size());
    vecchi.swap(posti_);
    for (const Posto& p : vecchi)
        if (p.numero != kNessuno)
            posti_[posto_di(std::string_view(p.testo, p.lunghezza), p.hash)] = p;
}

} // namespace volpe
