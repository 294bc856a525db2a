#pragma once
// The QSO table of the report and province checks, built over the snapshot's category pools (the 1A
// pool's lines followed by the 2A pool's) and its declared duplicates (`Ita_qsodoppi.qso`).
//
// `aggiorna` brings the snapshot up to date and builds the table again only when the snapshot read a file
// again: checking station after station costs one look at each file, and the files are read once for every
// check of the console. The table's texts are views into the snapshot's lines: it is valid until the next
// `aggiorna` of that snapshot. Throws `TabellaNonValida` when the table cannot be built and VolpeError 75
// for a file that exists but cannot be read.

#include "check/exchange/tabella_scambi.h"
#include "contest/store_snapshot.h"

#include <string_view>
#include <vector>

namespace volpe {

class FonteScambi {
public:
    void aggiorna(StoreSnapshot& snapshot);
    const TabellaScambi& tabella() const { return tabella_; }
    // The line of table row `k` as the pool holds it.
    std::string_view riga(std::size_t k) const { return snapshot_->pool().righe()[k].riga; }
    // How many times the table was built (what a test watches).
    int costruzioni() const { return costruzioni_; }

private:
    const StoreSnapshot* snapshot_ = nullptr;
    int letture_viste_ = -1;
    TabellaScambi tabella_;
    bool valida_ = false;
    int costruzioni_ = 0;
};

} // namespace volpe
