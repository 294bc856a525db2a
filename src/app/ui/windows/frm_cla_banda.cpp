// The band-classification window (opened from the check console).
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_cla_banda() {
    auto* w = new PlaceholderWindow(*this, QStringLiteral("Volpe_brughi_12_Cla_banda"),
                                    QStringLiteral("Volpe Brughiera 2019 - Classifica di banda"));
    w->aggiungi_pulsante(QStringLiteral("esci_da_cla"), QStringLiteral("exit"),
                         [this] { lascia_per(Finestra::ClaBanda, Uscita::Nascondi, Finestra::Check); });
    return w;
}

} // namespace volpe
