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
    w.voce(file, c::load_cla_banda, QStringLiteral("Carica classifica di banda"),
           &CheckConsole::load_cla_banda_Click);
    file->addSeparator();
    w.voce(file, ctl::errori::Azzera_punteggio, QStringLiteral("Reset Punteggio al declared"), nullptr);
    file->addSeparator();
    w.voce(file, c::exit, QStringLiteral("uscita"), &CheckConsole::exit_Click);

    QMenu* vista = barra->addMenu(QStringLiteral("Visualizza"));
    w.voce(vista, c::Visualizza_solo_classifica, QStringLiteral("Visualizza solo Classifica"),
           &CheckConsole::Visualizza_solo_classifica_Click);
    vista->addSeparator();
    w.voce(vista, c::Vis_archivio, QStringLiteral("Visualizza Archivio Call"),
           [](CheckConsole& c) { c.archivi().Vis_archivio_Click(); });
    w.voce(vista, c::chiudi_archivio, QStringLiteral("Chiudi archivio Call"), [](CheckConsole& c) {
         c.archivi().chiudi_archivio_Click();
     })->setVisible(false);
    vista->addSeparator();
    w.voce(vista, c::visualizza_qso_doppi, QStringLiteral("Visualizza i QSO doppi"), nullptr);
    vista->addSeparator();
    w.voce(vista, c::vis_mess, QStringLiteral("Visualizza messaggi durante controllo"),
           &CheckConsole::vis_mess_Click);
    // The unique-call stage toggles it (Volpe_brughi_01_Check::collega_unici). It shows its tick box from the
    // start, unticked as the stage's option starts, so that it reads as the option it is before any click.
    w.voce(vista, c::massimo5, QStringLiteral("Visualizza Max 5"), nullptr)->setCheckable(true);
    w.voce(vista, c::Visualizza_pulsante_aggiorna, QStringLiteral("Visualizza pulsante Aggiorna classifica"),
           nullptr)
        ->setEnabled(false);

    QAction* elimina = barra->addAction(QStringLiteral("&Elimina un log"));
    con_nome(elimina, c::elimina_L);
    QObject::connect(elimina, &QAction::triggered, &w,
                     [&w] { w.esegui([&w] { w.motore().elimina_L_Click(); }); });
    QAction* espandi = barra->addAction(QStringLiteral("Visualizza Archivio"));
    con_nome(espandi, c::espandi_archivio);
    QObject::connect(espandi, &QAction::triggered, &w,
                     [&w] { w.esegui([&w] { w.motore().archivi().espandi_archivio_Click(); }); });

    QMenu* opzioni = barra->addMenu(QStringLiteral("Opzioni di controllo"));
    con_nome(opzioni, c::opzioni);
    struct Voce {
        std::string_view nome;
        const char* caption;
        Volpe_brughi_01_Check::Gestore handler;
    };
    const Voce voci[] = {
        {c::no_control_time, "Attiva controllo orario", &CheckConsole::no_control_time_Click},
        {c::assegna_errore_qso, "Assegna errore a qso", &CheckConsole::assegna_errore_qso_Click},
        {c::Check5, "NON visualizzare i call unici se sono nel DataBase.", &CheckConsole::Check5_Click},
        {c::check6, "NON visualizzare i call unici se hanno inviato il log. ", &CheckConsole::check6_Click},
        {c::check7, "VISUALIZZA solo call con ZERO presenze. (sempre attivo)", &CheckConsole::check7_Click},
        {c::check8, "VISUALIZZA solo call con UNA o meno presenze", &CheckConsole::check8_Click},
        {c::check9, "VISUALIZZA solo call con DUE o meno presenze (standard)", &CheckConsole::check9_Click},
        {c::check10, "VISUALIZZA solo call con TRE o meno presenze", &CheckConsole::check10_Click},
        {c::check12, "NON visualizzare errori altrui in \"not in log\"", &CheckConsole::check12_Click},
        {c::NOT_IN_LOG, "Attiva NOT in LOG", &CheckConsole::NOT_IN_LOG_Click},
        {c::NO_piumeno1, "NON visualizzare qso con NUM + - 1 ", &CheckConsole::NO_piumeno1_Click},
    };
    for (const Voce& v : voci) {
        QAction* a = w.voce(opzioni, v.nome, QString::fromLatin1(v.caption), v.handler);
        // The engine sets the tick: a click must not toggle it on its own.
        a->setCheckable(false);
    }
}

} // namespace volpe
