// The log viewer.
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_mostra_log() {
    auto* w = new PlaceholderWindow(*this, QStringLiteral("Volpe_brughi_05_Mostra_log"),
                                    QStringLiteral("V O L P E  VHF - Visualizza Log"));
    w->aggiungi_pulsante(QStringLiteral("torna_menu"), QStringLiteral("&Exit"),
                         [this] { lascia(Finestra::MostraLog, Uscita::Nascondi); });
    return w;
}

} // namespace volpe
