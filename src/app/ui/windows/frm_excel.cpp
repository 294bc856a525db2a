// The export window (step 7).
#include "app/placeholder_controls.h"
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

#include <QPushButton>

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_excel() {
    namespace c = ctl::excel;
    auto* w = new PlaceholderWindow(*this, QString::fromLatin1(c::kFinestra), QString());
    auto* esporta = new QPushButton();
    esporta->setVisible(false);
    esporta->setEnabled(false);
    w->aggiungi_controllo(esporta, c::kCrea_cla_xls_01);
    w->aggiungi_pulsante(c::kTorna_casa, QStringLiteral("esci"),
                         [this] { lascia(Finestra::Excel, Uscita::Nascondi); });
    return w;
}

} // namespace volpe
