// The check console (step 5), with the engines of the checks it chains: the searches, the not-in-log stage
// and the unique-call stage, which the station driver hands over to after the locator and time checks.
#include "app/ui/volpe_application.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/search/qso_search.h"
#include "check/unique/not_in_log_check.h"
#include "check/unique/unique_calls_engine.h"
#include "check/unique/unique_controls.h"

#include <QAction>

#include <memory>

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_check() {
    auto* w = new Volpe_brughi_01_Check(*this);
    auto ricerche = std::make_shared<QsoSearch>(w->motore(), w->stazione(), w->schermo(), dialogs(), *w);
    auto notlog =
        std::make_shared<NotInLogCheck>(w->motore(), w->stazione(), *ricerche, w->schermo(), dialogs());
    auto unici =
        std::make_shared<UniqueCallsEngine>(w->motore(), w->stazione(), w->schermo(), dialogs(), *notlog);
    unici->usa_ricerche(*ricerche);
    w->stazione().usa_controlli(w->errori(), *unici);
    // The menu item of the same-locator list's five-row limit.
    if (auto* massimo5 = w->findChild<QAction*>(QStringLiteral("massimo5")))
        QObject::connect(massimo5, &QAction::triggered, w,
                         [w] { w->esegui([w] { w->motore().click_pulsante(ctl::check::massimo5); }); });
    w->tieni(ricerche);
    w->tieni(notlog);
    w->tieni(unici);
    return w;
}

} // namespace volpe
