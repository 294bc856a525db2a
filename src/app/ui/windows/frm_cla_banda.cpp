// The band-classification window (opened from the check console).
#include "app/placeholder_controls.h"
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_cla_banda() {
    namespace c = ctl::cla_banda;
    auto* w = new PlaceholderWindow(*this, QString::fromLatin1(c::kFinestra),
                                    QStringLiteral("Volpe Brughiera 2019 - Classifica di banda"));
    w->aggiungi_pulsante(c::kEsci_da_cla, QStringLiteral("exit"),
                         [this] { lascia_per(Finestra::ClaBanda, Uscita::Nascondi, Finestra::Check); });
    return w;
}

} // namespace volpe
