// The check console (step 5), with the engines of the checks it chains: the searches, the report and
// province checks and the views of the error rows, the not-in-log stage and the unique-call stage, which the
// station driver hands over to after the locator and time checks.
#include "app/ui/volpe_application.h"
#include "check/console/console_controls.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/errors/error_views.h"
#include "check/errors/exchange_checks.h"
#include "check/search/qso_search.h"
#include "check/unique/not_in_log_check.h"
#include "check/unique/unique_calls_engine.h"
#include "check/unique/unique_controls.h"

#include <QAction>
#include <QCheckBox>

#include <memory>

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_check() {
    auto* w = new Volpe_brughi_01_Check(*this);
    auto ricerche = std::make_shared<QsoSearch>(w->motore(), w->stazione(), w->schermo(), dialogs(), *w);
    auto scambi = std::make_shared<ExchangeChecks>(w->motore(), w->schermo(), dialogs(), w->errori());
    scambi->usa_ricerche(*ricerche);
    auto viste = std::make_shared<ErrorViews>(w->motore(), w->stazione(), *ricerche, *scambi, w->schermo(),
                                              dialogs(), &w->errori());
    w->errori().collega_scambi(*scambi);
    // "RST + NUM": the box's tick is the report check's option.
    if (auto* rst = w->findChild<QCheckBox*>(QString::fromLatin1(ctl::check::Check_RST_NUM.data())))
        QObject::connect(rst, &QCheckBox::toggled, w,
                         [s = scambi.get()](bool spuntato) { s->Check_RST_NUM_Click(spuntato); });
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
    w->tieni(scambi);
    w->tieni(viste);
    w->tieni(notlog);
    w->tieni(unici);
    return w;
}

} // namespace volpe
