// The About box (opened over the main window, which stays visible).
#include "app/about_info.h"
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

#include <QLabel>

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_info() {
    auto* w = new PlaceholderWindow(*this, QStringLiteral("Volpe_brughi_17_info"), testo_qt(about_caption()));
    w->aggiungi_controllo(new QLabel(), QStringLiteral("lblVersion"));
    w->aggiungi_pulsante(QStringLiteral("cmdOK"), QStringLiteral("OK"), [this] { scarica(Finestra::Info); });
    return w;
}

} // namespace volpe
