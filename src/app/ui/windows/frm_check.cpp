// The check console (step 5).
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

#include <QGroupBox>
#include <QListWidget>

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_check() {
    auto* w = new PlaceholderWindow(*this, QStringLiteral("Volpe_brughi_01_Check"), QString());
    w->aggiungi_controllo(new QGroupBox(QStringLiteral("    Controllo Locatori    ")),
                          QStringLiteral("Frame_Controllo_locatori"));
    w->aggiungi_controllo(new QGroupBox(QStringLiteral("Controllo Terminato. ")),
                          QStringLiteral("Controllo_terminato"));
    w->aggiungi_controllo(new QListWidget(), QStringLiteral("listacall_banda"));
    w->alla_creazione([this] {
        stato_.opzioni.controllo_orario_disattivo = 1;
        stato_.opzioni.NO_piumeno1.valore = 1;
    });
    w->aggiungi_pulsante(QStringLiteral("torna_menu"), QStringLiteral("Exit - torna menu generale"), [this] {
        lascia(Finestra::Check, Uscita::Nascondi);
        ritorno_da_check();
    });
    return w;
}

} // namespace volpe
