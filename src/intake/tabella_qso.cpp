/*
 * Copy-on-write QSO table. Reads use the shared rows directly, and every change goes first through
 * `proprie`, which gives this table a vector of its own before returning it.
 */
#include "intake/tabella_qso.h"

namespace volpe {

const RigaQsoTab& TabellaQso::riga(int i) const {
    static const RigaQsoTab kVuota;
    // Rows below 1 and rows past the end all read as the one static empty row; with 3 rows,
    // `riga(4)` returns it.
    if (i < 1 || i > size())
        return kVuota;
    return (*righe_)[static_cast<std::size_t>(i - 1)];
}

RigaQsoTab& TabellaQso::riga_mut(int i) {
    std::vector<RigaQsoTab>& righe = proprie();
    if (i > static_cast<int>(righe.size()))
        righe.resize(static_cast<std::size_t>(i));
    return righe[static_cast<std::size_t>(i - 1)];
}

const std::vector<RigaQsoTab>& TabellaQso::righe() const {
    static const std::vector<RigaQsoTab> kNessuna;
    return righe_ ? *righe_ : kNessuna;
}

void TabellaQso::riserva(int n) {
    if (n > 0)
        proprie().reserve(static_cast<std::size_t>(n));
}

std::vector<RigaQsoTab>& TabellaQso::proprie() {
    if (!righe_)
        righe_ = std::make_shared<std::vector<RigaQsoTab>>();
    else if (righe_.use_count() > 1)
        righe_ = std::make_shared<std::vector<RigaQsoTab>>(*righe_);
    return *righe_;
}

} // namespace volpe
