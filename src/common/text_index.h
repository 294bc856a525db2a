#pragma once
// Texts numbered in the order they are added, found again by their text with one hash and, as a rule, one
// probe: an open-addressing table kept at most half full. Meant for the look-ups a check makes once per QSO,
// where a node-based map pays a division and a pointer chase on every call.
//
// The texts are held as views: they must outlive the index (or its next `svuota`).

#include <cstddef>
#include <cstdint>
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
    std::uint32_t trova(std::string_view testo) const;
    // How many texts were added.
    std::size_t size() const { return n_; }

private:
    struct Posto {
        std::size_t hash = 0;
        std::string_view testo;
        std::uint32_t numero = kNessuno; // kNessuno: a free place
    };
    // The place holding `testo`, or the free place where the probe for it ends.
    std::size_t posto_di(std::string_view testo, std::size_t hash) const;
    void cresci();

    std::vector<Posto> posti_; // a power of two in size
    std::size_t n_ = 0;
};

} // namespace volpe
