// The check console (step 5), with the engines of the checks it chains: the searches and the not-in-log
// stage.
#include "app/ui/volpe_application.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/search/qso_search.h"
#include "check/unique/not_in_log_check.h"

#include <memory>

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_check() {
    auto* w = new Volpe_brughi_01_Check(*this);
    auto ricerche = std::make_shared<QsoSearch>(w->motore(), w->stazione(), w->schermo(), dialogs(), *w);
    w->tieni(std::make_shared<NotInLogCheck>(w->motore(), w->stazione(), *ricerche, w->schermo(), dialogs()));
    w->tieni(ricerche);
    return w;
}

} // namespace volpe
