/*
 * Holds the QSO rows, indexed from 1. A read outside 1..size() gives one shared empty row, and
 * writing row i first grows the table to i rows.
 */
#include "intake/qso_table.h"

namespace volpe {

const RigaQsoTab& TabellaQso::riga(int i) const {
    static const RigaQsoTab kVuota;
    if (i < 1 || i > size())
        return kVuota;
    return righe_[static_cast<std::size_t>(i - 1)];
}

RigaQsoTab& TabellaQso::riga_mut(int i) {
    if (i > size())
        righe_.resize(static_cast<std::size_t>(i));
    return righe_[static_cast<std::size_t>(i - 1)];
}

} // namespace volpe
