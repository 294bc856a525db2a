// The recompute window (step 2).
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

#include <QPushButton>

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_restore_1km() {
    auto* w = new PlaceholderWindow(*this, QStringLiteral("Volpe_brughi_14_restore_1km"),
                                    QStringLiteral("V O L P E _ Brughiera   -   Ripristino 1 punto a KM"));
    auto* rinomina = new QPushButton(QStringLiteral("Ricalcola i log"));
    w->aggiungi_controllo(rinomina, QStringLiteral("rinomina"));
    w->alla_creazione([this, rinomina] {
        if (stato_.ricalcolati_non_vuota == 1) {
            rinomina->setEnabled(false);
            rinomina->setStyleSheet(QStringLiteral("background-color: white"));
        }
    });
    w->aggiungi_pulsante(
        QStringLiteral("torna_menu"),
        QString::fromUtf8("&Esci   ed esegui opzione 2  menu del menù 'Procedura di controllo'"),
        [this] { lascia(Finestra::Restore1km, Uscita::Scarica); });
    return w;
}

} // namespace volpe
