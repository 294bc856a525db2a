// The check console (step 5), with the engines of the checks it chains: the searches, the report and
// province checks and the views of the error rows.
#include "app/ui/volpe_application.h"
#include "check/console/console_controls.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/errors/error_views.h"
#include "check/errors/exchange_checks.h"
#include "check/search/qso_search.h"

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
    w->tieni(ricerche);
    w->tieni(scambi);
    w->tieni(viste);
    return w;
}

} // namespace volpe
