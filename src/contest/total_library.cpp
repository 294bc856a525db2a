/*
 * Builds the total library's list from the Italian lines and then the foreign ones, each added
 * under its worked call with trailing blanks removed. It also indexes every six-character run
 * shaped as a locator. That index is made block by block in parallel, and each block's entries are
 * sorted and deduplicated. `contenenti` reads the index when the searched text is locator-shaped,
 * and otherwise scans each line in the range.
 */
#include "contest/total_library.h"

#include "common/parallel_blocks.h"
#include "common/text.h"

#include <algorithm>
#include <climits>

namespace volpe {

namespace {

constexpr std::size_t kLocatore = 6;

// Two letters, two digits, two letters (either case).
bool forma_locatore(std::string_view s) {
    return s.size() == kLocatore && is_ascii_letter(s[0]) && is_ascii_letter(s[1]) && is_ascii_digit(s[2]) &&
           is_ascii_digit(s[3]) && is_ascii_letter(s[4]) && is_ascii_letter(s[5]);
}

} // namespace

ElencoLibreriaTotale::ElencoLibreriaTotale(std::vector<std::string> italiane,
                                           std::optional<std::vector<std::string>> estere)
    : n_italiane_(italiane.size()), con_estera_(estere.has_value()) {
    const std::size_t n = italiane.size() + (estere ? estere->size() : 0);
    riserva(n);
    const auto aggiungi_riga = [this](std::string& r) {
        VoceLibreriaTotale v(std::move(r));
        std::string chiave(rtrim_view(v.linea().call_lavorato()));
        aggiungi(std::move(v), std::move(chiave));
    };
    for (std::string& r : italiane)
        aggiungi_riga(r);
    if (estere)
        for (std::string& r : *estere)
            aggiungi_riga(r);
    // Each block gets its own vector, chosen by its number, so the cores never write to the same
    // one.
    per_locatore_.resize(block_count(n));
    for_numbered_blocks(n, [&](std::size_t b, std::size_t da, std::size_t a) {
        std::vector<PerLocatore>& l_b = per_locatore_[b];
        for (std::size_t k = da; k < a; ++k) {
            const auto riga = static_cast<std::uint32_t>(k);
            const std::string_view r = rtrim_view((*this)[k].riga());
            // Every start position is tried, overlapping ones included: an eight-character line
            // tests three windows.
            for (std::size_t i = 0; i + kLocatore <= r.size(); ++i) {
                const std::string_view sei = r.substr(i, kLocatore);
                if (forma_locatore(sei))
                    l_b.push_back({chiave(sei), riga});
            }
        }
        std::sort(l_b.begin(), l_b.end());
        // A line holding the same locator twice is listed once under it.
        l_b.erase(std::unique(l_b.begin(), l_b.end()), l_b.end());
    });
}

// Byte i is shifted by 8*i, so the six bytes fill the low 48 bits and distinct texts give distinct
// keys.
std::uint64_t ElencoLibreriaTotale::chiave(std::string_view sei) {
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < kLocatore; ++i)
        k |= static_cast<std::uint64_t>(static_cast<unsigned char>(sei[i])) << (8 * i);
    return k;
}

std::vector<std::size_t> ElencoLibreriaTotale::contenenti(std::string_view testo, std::size_t da,
                                                          std::size_t a) const {
    // Only `a` is clamped; a `da` at or past `a` gives an empty result.
    a = std::min(a, size());
    std::vector<std::size_t> out;
    const auto contiene = [&](std::size_t k) {
        return rtrim_view((*this)[k].riga()).find(testo) != std::string_view::npos;
    };
    if (!forma_locatore(testo)) {
        for (std::size_t k = da; k < a; ++k)
            if (contiene(k))
                out.push_back(k);
        return out;
    }
    const std::uint64_t c = chiave(testo);
    // Searching from the key with line `da` skips the earlier lines; `da` is capped to fit the
    // 32-bit line field.
    const PerLocatore primo{c, static_cast<std::uint32_t>(std::min<std::size_t>(da, UINT32_MAX))};
    for (const std::vector<PerLocatore>& blocco : per_locatore_)
        for (auto p = std::lower_bound(blocco.begin(), blocco.end(), primo);
             p != blocco.end() && p->chiave == c && p->riga < a; ++p)
            if (contiene(p->riga))
                out.push_back(p->riga);
    return out;
}

} // namespace volpe
