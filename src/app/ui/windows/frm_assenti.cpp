// The absent-stations window (opened from the statistics window).
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_assenti() {
    auto* w =
        new PlaceholderWindow(*this, QStringLiteral("Volpe_brughi_07_assenti"), QStringLiteral("Assenti"));
    auto esci = [this] { lascia_per(Finestra::Assenti, Uscita::Nascondi, Finestra::Statistica); };
    w->aggiungi_pulsante(QStringLiteral("usci"), QStringLiteral("&Esci"), esci);
    w->aggiungi_voce_menu(QStringLiteral("Es_sci"), QStringLiteral("Esci"), esci);
    return w;
}

} // namespace volpe
