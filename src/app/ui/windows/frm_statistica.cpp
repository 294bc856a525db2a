// The statistics window.
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_statistica() {
    auto* w = new PlaceholderWindow(*this, QStringLiteral("Volpe_brughi_09_statistica"),
                                    QStringLiteral("V O L P E  Brughiera - Statistiche"));
    w->aggiungi_pulsante(QStringLiteral("usci"), QStringLiteral("&Esci"),
                         [this] { lascia(Finestra::Statistica, Uscita::Scarica); });
    return w;
}

} // namespace volpe
