#include "contest/call_book.h"

#include "common/text.h"
#include "contest/foreign_files.h"

namespace volpe {

std::string_view VoceBook::colonna_call() const {
    return campo(riga_, colonne_book::kCall);
}

std::string_view VoceBook::call() const {
    return rtrim_view(colonna_call());
}

std::string_view VoceBook::locatore() const {
    return campo(riga_, colonne_book::kLocatore);
}

ElencoBook::ElencoBook(std::vector<std::string> righe) {
    voci_.reserve(righe.size());
    for (std::string& r : righe)
        push_back(std::move(r));
}

void ElencoBook::push_back(std::string riga) {
    voci_.emplace_back(std::move(riga));
    per_call_[std::string(voci_.back().call())].push_back(voci_.size() - 1);
}

std::vector<std::string> ElencoBook::righe() const {
    std::vector<std::string> out;
    out.reserve(voci_.size());
    for (const VoceBook& v : voci_)
        out.push_back(v.riga());
    return out;
}

const std::vector<std::size_t>& ElencoBook::con_call(std::string_view call) const {
    static const std::vector<std::size_t> nessuna;
    const auto it = per_call_.find(call);
    return it == per_call_.end() ? nessuna : it->second;
}

} // namespace volpe
