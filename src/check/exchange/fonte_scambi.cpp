#include "check/exchange/fonte_scambi.h"

namespace volpe {

namespace {

// The table is built from the category pools and the declared duplicates alone: a read of another store
// leaves it as it is.
int letture_della_tabella(const StoreSnapshot& snapshot) {
    return snapshot.pool().letture() + snapshot.doppi().letture();
}

} // namespace

void FonteScambi::aggiorna(StoreSnapshot& snapshot) {
    snapshot.aggiorna();
    if (valida_ && snapshot_ == &snapshot && letture_viste_ == letture_della_tabella(snapshot))
        return;
    valida_ = false;
    tabella_ = TabellaScambi();
    tabella_ = TabellaScambi(snapshot);
    snapshot_ = &snapshot;
    letture_viste_ = letture_della_tabella(snapshot);
    valida_ = true;
    ++costruzioni_;
}

} // namespace volpe
