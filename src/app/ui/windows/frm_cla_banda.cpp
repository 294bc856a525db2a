// The band-classification window (opened from the check console, which fills it; its exit goes back there).
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"
#include "check/console/console_controls.h"
#include "check/console/ui/volpe_brughi_01_check.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_cla_banda() {
    namespace c = ctl::cla_banda;
    auto* w = new PlaceholderWindow(*this, QString::fromLatin1(c::kFinestra.data()),
                                    QStringLiteral("Volpe Brughiera 2019 - Classifica di banda"));
    w->aggiungi_pulsante(c::esci_da_cla.data(), QStringLiteral("exit"), [this] {
        if (auto* console = qobject_cast<Volpe_brughi_01_Check*>(frm_check()))
            console->esegui([console] { console->motore().esci_da_cla_Click(); });
    });
    auto* lista = new QListWidget;
    lista->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    w->aggiungi_controllo(lista, c::visualizza_classifica.data());
    w->aggiungi_controllo(new QLineEdit, c::Text1.data());
    return w;
}

} // namespace volpe
