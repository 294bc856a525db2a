/*
 * Numbers each distinct text by order of first addition in a linear-probing table, growing before
 * it passes half full; places keep only addresses, so texts must outlive them.
 */
#include "common/indice_testi.h"

#include "common/text.h"

#include <functional>

namespace volpe {

void IndiceTesti::svuota() {
    posti_.clear();
    n_ = 0;
}

bool IndiceTesti::resto_uguale(const Posto& p, std::string_view testo) {
    return equals(std::string_view(p.testo + kTesta, p.lunghezza - kTesta), testo.substr(kTesta));
}

std::uint32_t IndiceTesti::aggiungi(std::string_view testo) {
    // With 16 places, eight texts fit; the ninth addition doubles the table to 32 first.
    if (2 * (n_ + 1) > posti_.size())
        cresci();
    const std::size_t hash = std::hash<std::string_view>{}(testo);
    Posto& p = posti_[posto_di(testo, hash)];
    if (p.numero == kNessuno) {
        p.hash = hash;
        p.testo = testo.data();
        p.lunghezza = static_cast<std::uint32_t>(testo.size());
        p.numero = static_cast<std::uint32_t>(n_++);
        // Copying stops at the text's end, leaving zeros after a short text.
        testo.copy(p.testa.data(), kTesta);
    }
    return p.numero;
}

void IndiceTesti::cresci() {
    std::vector<Posto> vecchi(posti_.empty() ? 16 : 2 * posti_.size());
    vecchi.swap(posti_);
    for (const Posto& p : vecchi)
        if (p.numero != kNessuno)
            posti_[posto_di(std::string_view(p.testo, p.lunghezza), p.hash)] = p;
}

} // namespace volpe
