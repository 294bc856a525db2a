// The statistics window, with the map panel of its graphic half.
#include "app/ui/volpe_application.h"
#include "map/ui/pannello_mappe.h"
#include "stats/stats_controls.h"
#include "stats/ui/volpe_brughi_09_statistica.h"

#include <QAction>

namespace volpe {

// Builds the statistics window and a map panel, puts the panel into the window, and routes to it
// the window's mappa_aperta signal and three of the window's menu actions. The window is returned;
// the panel is not returned.
VolpeWindow* VolpeApplication::crea_frm_statistica() {
    auto* w = new Volpe_brughi_09_statistica(*this);
    auto* mappe = new PannelloMappe(*this);
    w->metti_pannello_mappe(mappe);
    connect(w, &Volpe_brughi_09_statistica::mappa_aperta, mappe, &PannelloMappe::mostra_mappa_iniziale);
    // The actions are looked up by object name. findChild returns nullptr when the window has no
    // QAction with that name.
    const auto voce = [w](const char* nome) { return w->findChild<QAction*>(QString::fromLatin1(nome)); };
    connect(voce(ctl::statistica::kEsegui2), &QAction::triggered, mappe, &PannelloMappe::esegui2_Click);
    connect(voce(ctl::statistica::kLinee2), &QAction::triggered, mappe, &PannelloMappe::linee2_Click);
    connect(voce(ctl::statistica::kReset), &QAction::triggered, mappe, &PannelloMappe::Reset_Click);
    return w;
}

} // namespace volpe
