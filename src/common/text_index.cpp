#include "common/text_index.h"

#include "common/text.h"

#include <functional>

namespace volpe {

void IndiceTesti::svuota() {
    posti_.clear();
    n_ = 0;
}

std::size_t IndiceTesti::posto_di(std::string_view testo, std::size_t hash) const {
    const std::size_t maschera = posti_.size() - 1;
    std::size_t i = hash & maschera;
    // The table is never more than half full: the probe meets a free place.
    while (posti_[i].numero != kNessuno && (posti_[i].hash != hash || !testi_uguali(posti_[i].testo, testo)))
        i = (i + 1) & maschera;
    return i;
}

std::uint32_t IndiceTesti::aggiungi(std::string_view testo) {
    if (2 * (n_ + 1) > posti_.size())
        cresci();
    const std::size_t hash = std::hash<std::string_view>{}(testo);
    Posto& p = posti_[posto_di(testo, hash)];
    if (p.numero == kNessuno)
        p = Posto{hash, testo, static_cast<std::uint32_t>(n_++)};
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
            posti_[posto_di(p.testo, p.hash)] = p;
}

} // namespace volpe
