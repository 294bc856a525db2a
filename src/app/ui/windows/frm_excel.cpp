// The export window (step 7).
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

#include <QPushButton>

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_excel() {
    auto* w = new PlaceholderWindow(*this, QStringLiteral("Volpe_brughi_11_excel"), QString());
    auto* esporta = new QPushButton();
    esporta->setVisible(false);
    esporta->setEnabled(false);
    w->aggiungi_controllo(esporta, QStringLiteral("crea_cla_xls_01"));
    w->aggiungi_pulsante(QStringLiteral("torna_casa"), QStringLiteral("esci"),
                         [this] { lascia(Finestra::Excel, Uscita::Nascondi); });
    return w;
}

} // namespace volpe
