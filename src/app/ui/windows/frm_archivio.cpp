// The call-book archive window (opened from the check console, which fills it and handles its search).
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"
#include "check/console/ui/volpe_brughi_01_check.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_archivio() {
    auto* w =
        new PlaceholderWindow(*this, QStringLiteral("Volpe_brughi_19_archivio"), QStringLiteral("Archivio"));
    // "X" first: the close box leaves through the first exit.
    w->aggiungi_pulsante(QStringLiteral("Command1"), QStringLiteral("X"), [this] {
        if (auto* console = qobject_cast<Volpe_brughi_01_Check*>(frm_check()))
            console->motore().Command1_Click();
    });
    const QFont fisso = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    w->aggiungi_controllo(new QGroupBox(QStringLiteral("Call in archivio")),
                          QStringLiteral("Frame_archivio"));
    auto* lista = new QListWidget;
    lista->setFont(fisso);
    w->aggiungi_controllo(lista, QStringLiteral("lista_archivio"));
    w->aggiungi_controllo(new QLineEdit, QStringLiteral("tot_in_archivio"));
    w->aggiungi_pulsante(QStringLiteral("cerca"), QStringLiteral("cerca"), [this] {
        if (auto* console = qobject_cast<Volpe_brughi_01_Check*>(frm_check()))
            console->esegui([console] { console->motore().cerca_Click(); });
    });
    auto* trovati = new QListWidget;
    trovati->setFont(fisso);
    w->aggiungi_controllo(trovati, QStringLiteral("Lista_trovati"));
    return w;
}

} // namespace volpe
