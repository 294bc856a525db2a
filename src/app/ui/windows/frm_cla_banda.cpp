// The band-classification window (opened from the check console, which fills it; its exit goes back there),
// and the console's side of it.
#include "app/ui/volpe_application.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "classification/ui/volpe_brughi_12_cla_banda.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_cla_banda() {
    return new Volpe_brughi_12_Cla_banda(*this);
}

namespace {

Volpe_brughi_01_Check* console(VolpeApplication& app) {
    return qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
}

} // namespace

std::string VolpeApplication::bandaesame() {
    return console(*this)->motore().classifica().file();
}

bool VolpeApplication::classifica_caricata_console() {
    return console(*this)->motore().classifica().caricata();
}

bool& VolpeApplication::cancellazione_abilitata() {
    return console(*this)->motore().stato().cancellazione_abilitata;
}

void VolpeApplication::esci_da_cla_banda() {
    if (auto* c = console(*this))
        c->esegui([c] { c->motore().esci_da_cla_Click(); });
}

} // namespace volpe
