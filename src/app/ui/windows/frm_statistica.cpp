// The statistics window.
#include "app/placeholder_controls.h"
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_statistica() {
    namespace c = ctl::statistica;
    auto* w = new PlaceholderWindow(*this, QString::fromLatin1(c::kFinestra),
                                    QStringLiteral("V O L P E  Brughiera - Statistiche"));
    w->aggiungi_pulsante(c::kUsci, QStringLiteral("&Esci"),
                         [this] { lascia(Finestra::Statistica, Uscita::Scarica); });
    return w;
}

} // namespace volpe
