/*
 * Keeps one QPointer slot for each Finestra value. On the first request it creates the window
 * through its factory and runs its Form_Load, then returns that same object until scarica drops
 * it. Because the slots are QPointers, a window destroyed by any means reads as null and is
 * rebuilt on the next request; esistente only looks and never creates. The statistics window is
 * assembled here together with its map panel, and the destructor deletes whatever windows are
 * still alive.
 */
#include "app/ui/registro_finestre.h"

#include "app/ui/volpe_application.h"
#include "app/ui/volpe_brughi_05_mostra_log.h"
#include "app/ui/volpe_brughi_17_info.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/console/ui/volpe_brughi_19_archivio.h"
#include "classification/ui/volpe_brughi_06_moltiplicatori.h"
#include "classification/ui/volpe_brughi_07_assenti.h"
#include "classification/ui/volpe_brughi_12_cla_banda.h"
#include "export/ui/volpe_brughi_11_excel.h"
#include "map/ui/pannello_mappe.h"
#include "prepare/ui/volpe_brughi_04_rin_file_ita.h"
#include "prepare/ui/volpe_brughi_14_restore_1km.h"
#include "stats/stats_controls.h"
#include "stats/ui/volpe_brughi_09_statistica.h"

#include <QAction>

namespace volpe {

namespace {

// The statistics window with the map panel of its graphic half: two subsystems that only the application
// object joins.
VolpeWindow* statistica_con_mappe(VolpeApplication& app) {
    // The cast relies on crea_frm_statistica returning a Volpe_brughi_09_statistica.
    auto* w = static_cast<Volpe_brughi_09_statistica*>(crea_frm_statistica(app));
    auto* mappe = new PannelloMappe(app);
    w->metti_pannello_mappe(mappe);
    QObject::connect(w, &Volpe_brughi_09_statistica::mappa_aperta, mappe,
                     &PannelloMappe::mostra_mappa_iniziale);
    // Actions are found by object name, so the names in ctl::statistica must match the names the
    // statistics window gives its menu actions.
    const auto voce = [w](const char* nome) { return w->findChild<QAction*>(QString::fromLatin1(nome)); };
    QObject::connect(voce(ctl::statistica::kEsegui2), &QAction::triggered, mappe,
                     &PannelloMappe::esegui2_Click);
    QObject::connect(voce(ctl::statistica::kLinee2), &QAction::triggered, mappe,
                     &PannelloMappe::linee2_Click);
    QObject::connect(voce(ctl::statistica::kReset), &QAction::triggered, mappe, &PannelloMappe::Reset_Click);
    return w;
}

} // namespace

RegistroFinestre::~RegistroFinestre() {
    for (auto& w : finestre_)
        delete w.data();
}

VolpeWindow* RegistroFinestre::finestra(Finestra f) {
    // The enum value is the array index: Check is 0 and Archivio is 10, within kFinestre of 11.
    auto& slot = finestre_[static_cast<std::size_t>(f)];
    if (!slot) {
        slot = crea(f);
        // Form_Load runs only here, once per creation, so a window that was unloaded and is asked
        // for again goes through its load afresh.
        slot->Form_Load();
    }
    return slot;
}

VolpeWindow* RegistroFinestre::esistente(Finestra f) const {
    return finestre_[static_cast<std::size_t>(f)];
}

void RegistroFinestre::scarica(Finestra f) {
    auto& slot = finestre_[static_cast<std::size_t>(f)];
    if (!slot)
        return;
    VolpeWindow* w = slot;
    // The slot is cleared before deletion is scheduled. A request arriving while deleteLater is
    // still pending therefore builds a new window instead of returning the dying one.
    slot = nullptr;
    w->hide();
    w->deleteLater();
}

VolpeWindow* RegistroFinestre::crea(Finestra f) {
    switch (f) {
    case Finestra::Check:
        return crea_frm_check(app_);
    case Finestra::RinFile:
        return crea_frm_rin_file(app_);
    case Finestra::MostraLog:
        return crea_frm_mostra_log(app_);
    case Finestra::Moltiplicatori:
        return crea_frm_moltiplicatori(app_);
    case Finestra::Assenti:
        return crea_frm_assenti(app_);
    case Finestra::Statistica:
        return statistica_con_mappe(app_);
    case Finestra::Excel:
        return crea_frm_excel(app_);
    case Finestra::ClaBanda:
        return crea_frm_cla_banda(app_);
    case Finestra::Restore1km:
        return crea_frm_restore_1km(app_);
    case Finestra::Info:
        return crea_frm_info(app_);
    case Finestra::Archivio:
        return crea_frm_archivio(app_);
    }
    // Reached only for a value outside the listed enumerators.
    return nullptr;
}

} // namespace volpe
