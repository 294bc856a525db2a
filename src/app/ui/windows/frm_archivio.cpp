// The call-book archive window (opened from the check console, which fills it and handles its search).
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"
#include "check/console/console_controls.h"
#include "check/console/ui/volpe_brughi_01_check.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_archivio() {
    namespace c = ctl::archivio;
    auto* w =
        new PlaceholderWindow(*this, QString::fromLatin1(c::kFinestra.data()), QStringLiteral("Archivio"));
    // "X" first: the close box leaves through the first exit.
    w->aggiungi_pulsante(c::Command1.data(), QStringLiteral("X"), [this] {
        if (auto* console = qobject_cast<Volpe_brughi_01_Check*>(frm_check()))
            console->motore().Command1_Click();
    });
    const QFont fisso = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    w->aggiungi_controllo(new QGroupBox(QStringLiteral("Call in archivio")), c::Frame_archivio.data());
    auto* lista = new QListWidget;
    lista->setFont(fisso);
    w->aggiungi_controllo(lista, c::lista_archivio.data());
    w->aggiungi_controllo(new QLineEdit, c::tot_in_archivio.data());
    w->aggiungi_pulsante(c::cerca.data(), QStringLiteral("cerca"), [this] {
        if (auto* console = qobject_cast<Volpe_brughi_01_Check*>(frm_check()))
            console->esegui([console] { console->motore().cerca_Click(); });
    });
    auto* trovati = new QListWidget;
    trovati->setFont(fisso);
    w->aggiungi_controllo(trovati, c::Lista_trovati.data());
    return w;
}

} // namespace volpe
