#include "check/exchange/fonte_scambi.h"

namespace volpe {

void FonteScambi::aggiorna(StoreSnapshot& snapshot) {
    snapshot.aggiorna();
    if (valida_ && snapshot_ == &snapshot && letture_viste_ == snapshot.letture())
        return;
    valida_ = false;
    tabella_ = TabellaScambi();
    tabella_ = TabellaScambi(snapshot);
    snapshot_ = &snapshot;
    letture_viste_ = snapshot.letture();
    valida_ = true;
    ++costruzioni_;
}

} // namespace volpe
