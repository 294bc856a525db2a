// The check console (step 5), with the engines of the checks it chains: the searches, and over them the
// report and province checks and the error views.
#include "app/ui/volpe_application.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/search/qso_search.h"

#include <memory>

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_check() {
    auto* w = new Volpe_brughi_01_Check(*this);
    auto ricerche = std::make_shared<QsoSearch>(w->motore(), w->stazione(), w->schermo(), dialogs(), *w);
    // The report and province checks and the error views work on what the searches show.
    w->errori().collega_ricerche(*ricerche);
    w->tieni(ricerche);
    return w;
}

} // namespace volpe
