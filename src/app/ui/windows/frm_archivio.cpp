// The call-book archive window (opened from the check console).
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_archivio() {
    auto* w =
        new PlaceholderWindow(*this, QStringLiteral("Volpe_brughi_19_archivio"), QStringLiteral("Archivio"));
    w->aggiungi_pulsante(QStringLiteral("Command1"), QStringLiteral("X"), [this] {
        if (VolpeWindow* archivio = esistente(Finestra::Archivio))
            archivio->hide();
    });
    return w;
}

} // namespace volpe
