// The snapshot's key table and its filter: twelve characters and a category packed into two numbers, held by
// open addressing, with a small bit filter in front.
#include "common/text.h"
#include "contest/ordine_byte.h"
#include "contest/store_snapshot.h"

#include <algorithm>
#include <cstring>

namespace volpe {

StoreSnapshot::Chiave14 StoreSnapshot::Chiave14::di(std::string_view dodici, std::string_view categoria) {
    // The bytes in order, those beyond the text 0 (a shorter text is a key of its own).
    unsigned char b[16] = {};
    if (dodici.size() >= 12) {
        // The usual key: read in place, in fixed sizes.
        std::memcpy(b + 8, dodici.data() + 8, 4);
        if (categoria.size() >= 2)
            std::memcpy(b + 12, categoria.data(), 2);
        else if (categoria.size() == 1)
            b[12] = static_cast<unsigned char>(categoria[0]);
        return {big_endian(reinterpret_cast<const unsigned char*>(dodici.data())), big_endian(b + 8)};
    }
    dodici.copy(reinterpret_cast<char*>(b), 12);
    categoria.copy(reinterpret_cast<char*>(b) + 12, 2);
    return {big_endian(b), big_endian(b + 8)};
}

StoreSnapshot::Chiave14 StoreSnapshot::Chiave14::di_testo(std::string_view testo) {
    const char lunghezza = static_cast<char>(std::min<std::size_t>(testo.size(), 12));
    return di(testo, std::string_view(&lunghezza, 1));
}

StoreSnapshot::Chiave14 StoreSnapshot::Chiave14::di_colonna(std::string_view colonna) {
    const std::string_view testo = trim_view(colonna);
    if (colonna.size() != 12 || (!testo.empty() && testo.data() != colonna.data()))
        return di_testo(testo);
    // No blank before the text: the column's bytes as they stand, those after the text set to 0, and the
    // length in place of the category.
    Chiave14 c = di(colonna, {});
    const auto primi = [](std::size_t byte) { return byte == 0 ? 0 : ~std::uint64_t{0} << (64 - 8 * byte); };
    const std::size_t n = testo.size();
    c.alto &= primi(std::min<std::size_t>(n, 8));
    c.basso &= primi(n > 8 ? n - 8 : 0);
    c.basso |= static_cast<std::uint64_t>(n) << 24;
    return c;
}

void StoreSnapshot::TabellaChiavi::prepara(std::size_t n) {
    bit_ = 4;
    while ((std::size_t{1} << bit_) < 2 * n)
        ++bit_;
    posti_.assign(std::size_t{1} << bit_, Chiave14{});
    if (con_numeri_)
        numeri_.assign(posti_.size(), 0);
    usati_ = 0;
}

std::size_t StoreSnapshot::TabellaChiavi::posto(const Chiave14& chiave) const {
    return static_cast<std::size_t>(chiave.mescolata() >> (64 - bit_));
}

void StoreSnapshot::FiltroChiavi::prepara(std::size_t n) {
    bit_ = 9;
    while ((std::size_t{1} << bit_) < 16 * n)
        ++bit_;
    parole_.assign((std::size_t{1} << bit_) / 64, 0);
}

std::pair<std::size_t, std::size_t> StoreSnapshot::FiltroChiavi::bit_di(const Chiave14& chiave) const {
    // Two positions from two mixings of the key, each taken from the top bits.
    const std::uint64_t h = chiave.mescolata();
    const std::uint64_t h2 = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ULL;
    return {static_cast<std::size_t>(h >> (64 - bit_)), static_cast<std::size_t>(h2 >> (64 - bit_))};
}

void StoreSnapshot::FiltroChiavi::aggiungi(const Chiave14& chiave) {
    const auto [a, b] = bit_di(chiave);
    parole_[a / 64] |= std::uint64_t{1} << (a % 64);
    parole_[b / 64] |= std::uint64_t{1} << (b % 64);
}

bool StoreSnapshot::FiltroChiavi::forse(const Chiave14& chiave) const {
    if (parole_.empty())
        return true;
    const auto [a, b] = bit_di(chiave);
    return ((parole_[a / 64] >> (a % 64)) & (parole_[b / 64] >> (b % 64)) & 1) != 0;
}

void StoreSnapshot::TabellaChiavi::cresci() {
    const std::vector<Chiave14> posti = std::move(posti_);
    const std::vector<std::uint32_t> numeri = std::move(numeri_);
    prepara(std::max(usati_ + 1, posti.size()));
    for (std::size_t i = 0; i < posti.size(); ++i)
        if (posti[i].basso != 0)
            inserisci({posti[i].alto, posti[i].basso & ~std::uint64_t{1}}, con_numeri_ ? numeri[i] : 0);
}

std::uint32_t StoreSnapshot::TabellaChiavi::inserisci(const Chiave14& chiave, std::uint32_t nuovo) {
    if (2 * (usati_ + 1) > posti_.size())
        cresci();
    const Chiave14 segnata{chiave.alto, chiave.basso | 1};
    const std::size_t maschera = posti_.size() - 1;
    for (std::size_t i = posto(chiave);; i = (i + 1) & maschera) {
        Chiave14& p = posti_[i];
        if (p.basso == 0) {
            p = segnata;
            if (con_numeri_)
                numeri_[i] = nuovo;
            ++usati_;
            return con_numeri_ ? nuovo : 0;
        }
        if (p == segnata)
            return con_numeri_ ? numeri_[i] : 0;
    }
}

std::optional<std::uint32_t> StoreSnapshot::TabellaChiavi::trova(const Chiave14& chiave) const {
    if (posti_.empty())
        return std::nullopt;
    const Chiave14 segnata{chiave.alto, chiave.basso | 1};
    const std::size_t maschera = posti_.size() - 1;
    // At most half the places are used: a free place ends every search.
    for (std::size_t i = posto(chiave);; i = (i + 1) & maschera) {
        const Chiave14& p = posti_[i];
        if (p.basso == 0)
            return std::nullopt;
        if (p == segnata)
            return con_numeri_ ? numeri_[i] : 0;
    }
}

bool StoreSnapshot::TabellaChiavi::contiene(const Chiave14& chiave) const {
    if (posti_.empty())
        return false;
    const Chiave14 segnata{chiave.alto, chiave.basso | 1};
    const std::size_t maschera = posti_.size() - 1;
    for (std::size_t i = posto(chiave);; i = (i + 1) & maschera) {
        const Chiave14& p = posti_[i];
        if (p.alto == segnata.alto && p.basso == segnata.basso)
            return true;
        if (p.basso == 0)
            return false;
    }
}

} // namespace volpe
