// The check console (step 5). The window builds the console's engine and its whole check chain; its factory
// adds the two controls whose Qt signals reach an engine of the chain directly.
#include "app/ui/volpe_application.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/unique/unique_controls.h"

#include <QAction>
#include <QCheckBox>

namespace volpe {

VolpeWindow* crea_frm_check(VolpeApplication& app) {
    auto* w = new Volpe_brughi_01_Check(app);
    // "RST + NUM": the box's tick is the report check's option.
    if (auto* rst = w->findChild<QCheckBox*>(QString::fromLatin1(ctl::check::Check_RST_NUM.data())))
        QObject::connect(rst, &QCheckBox::toggled, w,
                         [s = &w->catena().scambi()](bool spuntato) { s->Check_RST_NUM_Click(spuntato); });
    // The menu item of the same-locator list's five-row limit.
    if (auto* massimo5 = w->findChild<QAction*>(QStringLiteral("massimo5")))
        QObject::connect(massimo5, &QAction::triggered, w, [w] {
            w->esegui([w] { w->motore().comandi().click_pulsante(ctl::check::massimo5); });
        });
    return w;
}

} // namespace volpe
