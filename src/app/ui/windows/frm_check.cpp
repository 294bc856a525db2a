// The check console (step 5).
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"
#include "check/console/check_controls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_check() {
    namespace c = ctl::check;
    auto* w = new PlaceholderWindow(*this, QString::fromLatin1(c::kFinestra), QString());
    w->aggiungi_controllo(new QGroupBox(QStringLiteral("    Controllo Locatori    ")),
                          c::kFrame_Controllo_locatori);
    w->aggiungi_controllo(new QGroupBox(QStringLiteral("Controllo Terminato. ")), c::kControllo_terminato);
    w->aggiungi_controllo(new QListWidget(), c::kListacall_banda);
    // The count of unique calls, which the main window sets back to 0 when the intake changes the stores.
    w->aggiungi_controllo(new QLineEdit(), c::kUnici_call);
    w->alla_creazione([this] {
        stato_.opzioni.controllo_orario_disattivo = 1;
        stato_.opzioni.NO_piumeno1.valore = 1;
    });
    w->aggiungi_pulsante(c::kTorna_menu, QStringLiteral("Exit - torna menu generale"), [this] {
        lascia(Finestra::Check, Uscita::Nascondi);
        ritorno_da_check();
    });
    return w;
}

} // namespace volpe
