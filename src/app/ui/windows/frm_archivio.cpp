// The call-book archive window (opened from the check console).
#include "app/placeholder_controls.h"
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_archivio() {
    namespace c = ctl::archivio;
    auto* w = new PlaceholderWindow(*this, QString::fromLatin1(c::kFinestra), QStringLiteral("Archivio"));
    w->aggiungi_pulsante(c::kCommand1, QStringLiteral("X"), [this] {
        if (VolpeWindow* archivio = esistente(Finestra::Archivio))
            archivio->hide();
    });
    return w;
}

} // namespace volpe
