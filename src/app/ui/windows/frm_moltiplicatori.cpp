// The multipliers window (step 6).
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_moltiplicatori() {
    auto* w = new PlaceholderWindow(*this, QStringLiteral("Volpe_brughi_06_Moltiplicatori"),
                                    QStringLiteral("VOLPE Brughiera VHF - Calcolo Moltiplicatori"));
    w->aggiungi_pulsante(QStringLiteral("ESCi_moltiplicatori"), QStringLiteral("ESCI"),
                         [this] { lascia(Finestra::Moltiplicatori, Uscita::Scarica); });
    return w;
}

} // namespace volpe
