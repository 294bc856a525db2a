// The absent-stations window (opened from the statistics window).
#include "app/placeholder_controls.h"
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_assenti() {
    namespace c = ctl::assenti;
    auto* w = new PlaceholderWindow(*this, QString::fromLatin1(c::kFinestra), QStringLiteral("Assenti"));
    auto esci = [this] { lascia_per(Finestra::Assenti, Uscita::Nascondi, Finestra::Statistica); };
    w->aggiungi_pulsante(c::kUsci, QStringLiteral("&Esci"), esci);
    w->aggiungi_voce_menu(c::kEs_sci, QStringLiteral("Esci"), esci);
    return w;
}

} // namespace volpe
