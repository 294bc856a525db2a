/*
 * Builds the band-classification window and routes its controls to the `ClaBanda` engine
 * `motore_`. Each call also carries the application state it needs: the deletion switch, the
 * deleted-log record, the band under examination, the contest settings and a printer. A row click
 * passes the current row to the engine. Printing picks the orientation from the radio buttons and
 * a printer, either the one given or a new Qt one. Closing and the exit button both end in
 * `esci_da_cla_banda`.
 */
#include "classification/ui/volpe_brughi_12_cla_banda.h"

#include "app/ui/volpe_application.h"
#include "common/ui/qt_printer.h"
#include "contest/cla_banda_controls.h"

#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace volpe {

namespace c = ctl::cla_banda;

Volpe_brughi_12_Cla_banda::Volpe_brughi_12_Cla_banda(VolpeApplication& app)
    : VolpeWindow(app, QString::fromLatin1(c::kFinestra.data())),
      motore_(app.stato().paths, schermo(), app.dialogs()) {
    auto* centro = new QWidget(this);
    auto* colonna = new QVBoxLayout(centro);
    auto* comandi = new QHBoxLayout;
    auto* orientamento =
        con_nome(new QGroupBox(QStringLiteral("Orientamento stampa"), centro), c::orientamento);
    auto* scelta = new QHBoxLayout(orientamento);
    scelta->addWidget(con_nome(new QRadioButton(QStringLiteral("Verticale"), orientamento), c::verticale));
    orizzontale_ = con_nome(new QRadioButton(QStringLiteral("Orizzontale"), orientamento), c::orizzontale);
    // Landscape is checked from the start, so a print before any choice comes out landscape.
    orizzontale_->setChecked(true);
    scelta->addWidget(orizzontale_);
    comandi->addWidget(orientamento);
    comandi->addWidget(con_nome(new QLineEdit(QStringLiteral("Categoria"), centro), c::Text1));
    auto* stampa = con_nome(new QPushButton(QStringLiteral("Stampa"), centro), c::stampa_cla);
    connect(stampa, &QPushButton::clicked, this, &Volpe_brughi_12_Cla_banda::stampa_cla_Click);
    comandi->addWidget(stampa);
    comandi->addStretch();
    auto* esci = con_nome(new QPushButton(QStringLiteral("exit"), centro), c::esci_da_cla);
    connect(esci, &QPushButton::clicked, this, &Volpe_brughi_12_Cla_banda::esci_da_cla_Click);
    comandi->addWidget(esci);
    colonna->addLayout(comandi);

    auto* frame = con_nome(new QGroupBox(QStringLiteral("Classifica generale di categoria"), centro),
                           c::Frame_Class_banda_espansa);
    auto* dentro = new QVBoxLayout(frame);
    lista_ = con_nome(new QListWidget(frame), c::visualizza_classifica);
    lista_->setFont(QFont(QStringLiteral("Courier New")));
    connect(lista_, &QListWidget::itemClicked, this, &Volpe_brughi_12_Cla_banda::visualizza_classifica_Click);
    dentro->addWidget(lista_);
    // Stretch factor 1 gives the classification frame all the spare height, leaving the command
    // row at its own size.
    colonna->addWidget(frame, 1);
    setCentralWidget(centro);
    connect(con_nome(menuBar()->addAction(QStringLiteral("Cancella un log")), c::Cancella_log),
            &QAction::triggered, this, &Volpe_brughi_12_Cla_banda::Cancella_log_Click);
    resize(1100, 700);
}

Volpe_brughi_12_Cla_banda::~Volpe_brughi_12_Cla_banda() = default;

void Volpe_brughi_12_Cla_banda::Cancella_log_Click() {
    // The switch is read before the engine runs, and `abilita_cancellazione` is called afterwards
    // only when that reading was true.
    bool abilitata = app_.cancellazione_abilitata();
    motore_.Cancella_log_Click(abilitata);
    if (abilitata)
        app_.abilita_cancellazione();
}

void Volpe_brughi_12_Cla_banda::elenca(std::string_view contenuto, std::string_view nome_cla_mostra) {
    motore_.elenca(contenuto, nome_cla_mostra);
}

void Volpe_brughi_12_Cla_banda::visualizza_classifica_Click() {
    // `currentRow` is -1 when no row is current; the null-item return below means the engine only
    // ever sees a real row.
    const int indice = lista_->currentRow();
    const QListWidgetItem* voce = lista_->currentItem();
    if (!voce)
        return;
    motore_.visualizza_classifica_Click(indice, app_.cancellazione_abilitata(),
                                        app_.stato().ricarica.log_cancellato, app_.bandaesame());
}

void Volpe_brughi_12_Cla_banda::stampa_cla_Click() {
    const auto& imp = app_.stato().impostazioni;
    const std::string nome = classification::nome_da_bandaesame(app_.bandaesame());
    // One Qt document per print-out; with no printer it becomes a PDF named after the classification.
    std::unique_ptr<Printer> propria;
    // `stampante_` is only borrowed, not moved out, so a printer given by `usa_stampante` serves
    // every print-out while it is held.
    Printer* stampante = stampante_.get();
    if (!stampante) {
        propria = std::make_unique<QtPrinter>(
            app_.stato().paths.programma(), nome.substr(0, nome.size() >= 4 ? nome.size() - 4 : 0) + ".pdf");
        stampante = propria.get();
    }
    // `propria`, when made, lives until this function returns, so the engine's use of `*stampante`
    // stays within its lifetime.
    motore_.stampa_cla_Click(app_.classifica_caricata_console(), app_.bandaesame(), imp.nome_contest_scelto,
                             imp.data_inizio_contest,
                             orizzontale_->isChecked() ? Orientation::Landscape : Orientation::Portrait,
                             app_.clock(), *stampante);
}

void Volpe_brughi_12_Cla_banda::esci_da_cla_Click() {
    app_.esci_da_cla_banda();
}

void Volpe_brughi_12_Cla_banda::showEvent(QShowEvent* event) {
    // The title is set on every showing, before the base class handles the event, so it follows
    // the contest year held at that moment.
    setWindowTitle(testo_qt(classification::titolo_cla_banda(app_.stato().impostazioni.anno_contest)));
    VolpeWindow::showEvent(event);
}

void Volpe_brughi_12_Cla_banda::closeEvent(QCloseEvent* event) {
    // The system close is refused; leaving goes through `esci_da_cla_banda` as the exit button
    // does.
    event->ignore();
    esci_da_cla_Click();
}

} // namespace volpe
