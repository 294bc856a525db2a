// The multipliers window (step 6).
#include "app/placeholder_controls.h"
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_moltiplicatori() {
    namespace c = ctl::moltiplicatori;
    auto* w = new PlaceholderWindow(*this, QString::fromLatin1(c::kFinestra),
                                    QStringLiteral("VOLPE Brughiera VHF - Calcolo Moltiplicatori"));
    w->aggiungi_pulsante(c::kESCi_moltiplicatori, QStringLiteral("ESCI"),
                         [this] { lascia(Finestra::Moltiplicatori, Uscita::Scarica); });
    return w;
}

} // namespace volpe
