#pragma once
// A reference file read once: its records in file order and an index of their calls, so that a call is found
// without going through the file. The station list and the call book are such lists; each says how a record's
// call is taken for the index.

#include "common/by_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace volpe {

// `Voce` holds its line (`riga()`).
template <class Voce> class ElencoPerCall {
public:
    std::size_t size() const { return voci_.size(); }
    bool empty() const { return voci_.empty(); }
    const Voce& operator[](std::size_t k) const { return voci_[k]; }
    typename std::vector<Voce>::const_iterator begin() const { return voci_.begin(); }
    typename std::vector<Voce>::const_iterator end() const { return voci_.end(); }
    // The lines as read, in file order.
    std::vector<std::string> righe() const {
        std::vector<std::string> out;
        out.reserve(voci_.size());
        for (const Voce& v : voci_)
            out.push_back(v.riga());
        return out;
    }

protected:
    void riserva(std::size_t n) { voci_.reserve(n); }
    // Adds a record at the end, indexed under `chiave`.
    void aggiungi(Voce voce, std::string chiave) {
        voci_.push_back(std::move(voce));
        per_chiave_[std::move(chiave)].push_back(voci_.size() - 1);
    }
    // The positions of the records indexed under `chiave`, in file order (empty when none).
    const std::vector<std::size_t>& con_chiave(std::string_view chiave) const {
        static const std::vector<std::size_t> nessuna;
        const auto it = per_chiave_.find(chiave);
        return it == per_chiave_.end() ? nessuna : it->second;
    }

private:
    std::vector<Voce> voci_;
    ByText<std::vector<std::size_t>> per_chiave_;
};

} // namespace volpe
