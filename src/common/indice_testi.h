#pragma once
// Texts numbered in the order they are added, found again by their text with one hash and, as a rule, one
// probe: an open-addressing table kept at most half full. Meant for the look-ups a check makes once per QSO,
// where a node-based map pays a division and a pointer chase on every call. A place holds the text's first
// eight characters beside its hash, so a short text (most calls) is matched without reading the text itself.
//
// The texts are held by their address: they must outlive the index (or its next `svuota`).

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace volpe {

class IndiceTesti {
public:
    static constexpr std::uint32_t kNessuno = 0xFFFFFFFF;

    // Forgets every text.
    void svuota();
    // The number of `testo`: the one it was given, or the next one (the count of texts so far) when new.
    std::uint32_t aggiungi(std::string_view testo);
    // The number of `testo`, `kNessuno` when it was never added.
    std::uint32_t trova(std::string_view testo) const {
        return posti_.empty() ? kNessuno
                              : posti_[posto_di(testo, std::hash<std::string_view>{}(testo))].numero;
    }
    // How many texts were added.
    std::size_t size() const { return n_; }

private:
    static constexpr std::size_t kTesta = 8;
    struct Posto {
        std::size_t hash = 0;
        const char* testo = nullptr;
        std::uint32_t lunghezza = 0;
        std::uint32_t numero = kNessuno;  // kNessuno: a free place
        std::array<char, kTesta> testa{}; // the first characters, zeros after the end
    };
    static bool stesso(const Posto& p, std::string_view testo, std::size_t hash) {
        if (p.hash != hash || p.lunghezza != testo.size())
            return false;
        const std::size_t n_testa = testo.size() < kTesta ? testo.size() : kTesta;
        for (std::size_t i = 0; i < n_testa; ++i)
            if (p.testa[i] != testo[i])
                return false;
        // Only a longer text reads the rest where it is held.
        return testo.size() <= kTesta || resto_uguale(p, testo);
    }
    static bool resto_uguale(const Posto& p, std::string_view testo);
    // The place holding `testo`, or the free place where the probe for it ends.
    std::size_t posto_di(std::string_view testo, std::size_t hash) const {
        const std::size_t maschera = posti_.size() - 1;
        std::size_t i = hash & maschera;
        // The table is never more than half full: the probe meets a free place.
        while (posti_[i].numero != kNessuno && !stesso(posti_[i], testo, hash))
            i = (i + 1) & maschera;
        return i;
    }
    void cresci();

    std::vector<Posto> posti_; // a power of two in size
    std::size_t n_ = 0;
};

} // namespace volpe
