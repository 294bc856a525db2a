// The console's menu bar.
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/run/error_controls.h"
#include "check/unique/unique_controls.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace volpe {

namespace c = ctl::check;

void costruisci_menu(Volpe_brughi_01_Check& w) {
    QMenuBar* barra = w.menuBar();
    QMenu* file = barra->addMenu(QStringLiteral("&File"));
    w.voce(file, c::load_cla_banda, QStringLiteral("Carica classifica di banda"));
    file->addSeparator();
    w.voce(file, ctl::errori::Azzera_punteggio, QStringLiteral("Reset Punteggio al declared"));
    file->addSeparator();
    w.voce(file, c::exit, QStringLiteral("uscita"));

    QMenu* vista = barra->addMenu(QStringLiteral("Visualizza"));
    w.voce(vista, c::Visualizza_solo_classifica, QStringLiteral("Visualizza solo Classifica"));
    vista->addSeparator();
    w.voce(vista, c::Vis_archivio, QStringLiteral("Visualizza Archivio Call"));
    w.voce(vista, c::chiudi_archivio, QStringLiteral("Chiudi archivio Call"))->setVisible(false);
    vista->addSeparator();
    w.voce(vista, c::visualizza_qso_doppi, QStringLiteral("Visualizza i QSO doppi"));
    vista->addSeparator();
    w.voce(vista, c::vis_mess, QStringLiteral("Visualizza messaggi durante controllo"));
    // The unique-call stage toggles it. It shows its tick box from the start, unticked as the stage's option
    // starts, so that it reads as the option it is before any click.
    w.voce(vista, c::massimo5, QStringLiteral("Visualizza Max 5"))->setCheckable(true);
    w.voce(vista, c::Visualizza_pulsante_aggiorna, QStringLiteral("Visualizza pulsante Aggiorna classifica"))
        ->setEnabled(false);

    w.voce(barra, c::elimina_L, QStringLiteral("&Elimina un log"));
    w.voce(barra, c::espandi_archivio, QStringLiteral("Visualizza Archivio"));

    QMenu* opzioni = barra->addMenu(QStringLiteral("Opzioni di controllo"));
    con_nome(opzioni, c::opzioni);
    const std::pair<std::string_view, const char*> voci[] = {
        {c::no_control_time, "Attiva controllo orario"},
        {c::assegna_errore_qso, "Assegna errore a qso"},
        {c::Check5, "NON visualizzare i call unici se sono nel DataBase."},
        {c::check6, "NON visualizzare i call unici se hanno inviato il log. "},
        {c::check7, "VISUALIZZA solo call con ZERO presenze. (sempre attivo)"},
        {c::check8, "VISUALIZZA solo call con UNA o meno presenze"},
        {c::check9, "VISUALIZZA solo call con DUE o meno presenze (standard)"},
        {c::check10, "VISUALIZZA solo call con TRE o meno presenze"},
        {c::check12, "NON visualizzare errori altrui in \"not in log\""},
        {c::NOT_IN_LOG, "Attiva NOT in LOG"},
        {c::NO_piumeno1, "NON visualizzare qso con NUM + - 1 "},
    };
    for (const auto& [nome, caption] : voci) {
        QAction* a = w.voce(opzioni, nome, QString::fromLatin1(caption));
        // The engine sets the tick: a click must not toggle it on its own.
        a->setCheckable(false);
    }
    // The option of the tick box "RST + NUM", reachable before any station is taken. It shows its tick box
    // from the start, unticked as the option starts; the engine sets the tick after each click.
    w.voce(opzioni, c::menu_RST_NUM, QStringLiteral("Confronta anche i rapporti (RST + NUM)"))
        ->setCheckable(true);
}

} // namespace volpe
