/*
 * Builds the absent-stations window and hands each of its clicks to the engine `motore_`, which
 * was given this window's screen adapter when it was built. The constructor lays out a search
 * group and a rebuild group. The search group holds three lists: all calls found, absent calls,
 * and a clickable list whose chosen row picks the call to rebuild. Beneath them sit six count
 * boxes and the "controlla" button. The rebuild group holds a progress bar, the rebuilt log list,
 * a grid of five bands by `c::kColonne` cells and the save-and-print button. Each widget gets its
 * name from `ctl::assenti` through `con_nome`, and closing the window goes through `usci_Click`
 * like the exit button.
 */
#include "classification/ui/volpe_brughi_07_assenti.h"

#include "app/ui/volpe_application.h"
#include "classification/absent_controls.h"
#include "common/ui/lista_cliccabile.h"
#include "common/ui/qt_printer.h"

#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace volpe {

namespace c = ctl::assenti;

namespace {

// A named list in a fixed-width font, so the columns of its text rows stay lined up.
QListWidget* lista(const char* nome, QWidget* parent) {
    auto* l = con_nome(new QListWidget(parent), nome);
    l->setFont(QFont(QStringLiteral("Courier New")));
    return l;
}

} // namespace

// The engine takes the application's paths, clock and dialogs with this window's screen adapter;
// the widgets below are created after it and given the names from `ctl::assenti`.
Volpe_brughi_07_assenti::Volpe_brughi_07_assenti(VolpeApplication& app)
    : VolpeWindow(app, QString::fromLatin1(c::kFinestra)),
      motore_(app.stato().paths, app.clock(), schermo(), app.dialogs()) {
    setWindowTitle(QStringLiteral("Assenti"));
    auto* centro = new QWidget(this);
    auto* colonna = new QVBoxLayout(centro);
    auto* ricerca =
        new QGroupBox(QStringLiteral("IL CONTEST DI CHI NON C'ERA.   Qui possiamo vedere chi sono i call "
                                     "che hanno fatto qso con gli OM in contest ma non hanno inviato "
                                     "il log."),
                      centro);
    auto* liste = new QGridLayout(ricerca);
    // The three explanations wrap over their lists' widths, so the window keeps within a laptop's screen.
    const QString spiegazioni[] = {
        testo_qt("Nella finestra a sx sono elencati tutti i call trovati nei log arrivati "
                 "e, in quanti log il call \xE8 presente."),
        testo_qt("In centro c'\xE8 l'elenco dei call che non hanno inviato il log e il "
                 "numero di qso trovati negli altri log"),
        QStringLiteral("Clicca su un call per ricostruire il suo log")};
    // Three passes, one per entry of `spiegazioni`, put each text in row 0 over grid columns 0, 1
    // and 2, the columns the three lists take in row 1.
    for (int k = 0; k < 3; ++k) {
        auto* spiegazione = new QLabel(spiegazioni[k], ricerca);
        spiegazione->setWordWrap(true);
        liste->addWidget(spiegazione, 0, k);
    }
    auto* list_libreria = lista(c::kList_libreria, ricerca);
    auto* call_assenti = lista(c::kCall_assenti, ricerca);
    // The absent call rebuilt is the row chosen, by a click or by the keys that move the selection, so the
    // log shown and the one saved are always the highlighted row's.
    lista_ord_ = con_nome(new ListaCliccabile(ricerca), c::kLista_ord_assenti);
    lista_ord_->setFont(QFont(QStringLiteral("Courier New")));
    // The clickable list hands over the row index, and `Lista_ord_assenti_Click` passes that index
    // on to the engine.
    lista_ord_->al_clic = [this](int riga) { Lista_ord_assenti_Click(riga); };
    liste->addWidget(list_libreria, 1, 0);
    liste->addWidget(call_assenti, 1, 1);
    liste->addWidget(lista_ord_, 1, 2);
    // The counts, empty until a search fills them, each after the word that names it; the percentages
    // beside the counts they are of, each named as a share of that count.
    auto* conti = new QHBoxLayout;
    // Six label-box pairs, added in order to one row: each label comes just before the box it
    // titles.
    for (auto [nome, titolo] : {std::pair{c::kQsofraita, "qso"}, std::pair{c::kCall_T, "call T"},
                                std::pair{c::kCall_log, "log"}, std::pair{c::kPerc_log_inv, "% log"},
                                std::pair{c::kNo_log, "no log"}, std::pair{c::kPerc_assenti, "% no log"}}) {
        auto* etichetta = new QLabel(QString::fromLatin1(titolo), ricerca);
        // Against its box, whatever room the row gives it.
        etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* casella = con_nome(new QLineEdit(ricerca), nome);
        // Capped at the width of ten zeros in the box's own font, so a count of up to about ten
        // digits shows whole.
        casella->setMaximumWidth(casella->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        etichetta->setBuddy(casella);
        conti->addWidget(etichetta);
        conti->addWidget(casella);
    }
    auto* controlla = con_nome(new QPushButton(QStringLiteral("controlla"), ricerca), c::kVerifica_assenti);
    connect(controlla, &QPushButton::clicked, this, &Volpe_brughi_07_assenti::Verifica_assenti_Click);
    conti->addWidget(controlla);
    // The count row takes grid row 2 and spans all three list columns.
    liste->addLayout(conti, 2, 0, 1, 3);
    colonna->addWidget(ricerca);

    auto* ricostruzione =
        new QGroupBox(QStringLiteral("Ricostruzione LOG tramite i dati dei log pervenuti"), centro);
    auto* r = new QGridLayout(ricostruzione);
    r->addWidget(new QLabel(QStringLiteral("CALL in esame"), ricostruzione), 0, 0);
    r->addWidget(con_nome(new QLabel(ricostruzione), c::kLabel_call), 0, 1);
    r->addWidget(con_nome(new QProgressBar(ricostruzione), c::kBar1), 0, 2);
    r->addWidget(con_nome(new QLabel(ricostruzione), c::kTempo), 0, 3);
    auto* secondi = con_nome(new QLabel(QStringLiteral("secondi"), ricostruzione), c::kLabel_secondi);
    r->addWidget(secondi, 0, 4);
    r->addWidget(
        new QLabel(QStringLiteral("Prog      banda         call collegato          call missing            "
                                  "locator           qrb"),
                   ricostruzione),
        1, 0, 1, 5);
    r->addWidget(lista(c::kLog_assente, ricostruzione), 2, 0, 1, 5);
    auto* griglia = new QGridLayout;
    const std::array<const char*, 10> kTitoli = {
        "N\xB0 qso ita", "QRB ita",       "N\xB0 qso est",      "QRB est",           "Totale qso",
        "Totale QRB",    "media teorica", "Progressivo. magg.", "Punteggio teorico", "Posizione Teorica"};
    const std::array<const char*, 5> kBande = {"144", "432", "1296", " 5.7  G", " 10 G"};
    griglia->addWidget(new QLabel(QStringLiteral("Frequenza"), ricostruzione), 0, 0);
    // The titles are indexed by the same `col` that names the cells below, so `kTitoli`'s order is
    // the grid's column order.
    for (std::size_t col = 0; col < c::kColonne; ++col)
        griglia->addWidget(new QLabel(testo_qt(kTitoli[col]), ricostruzione), 0, static_cast<int>(col) + 1);
    for (std::size_t banda = 0; banda < kBande.size(); ++banda) {
        griglia->addWidget(new QLabel(QString::fromLatin1(kBande[banda]), ricostruzione),
                           static_cast<int>(banda) + 1, 0);
        // Example: band 0 ("144") and col 0 give cell `c::kGriglia[0][0]` at grid row 1, column 1,
        // under "N° qso ita"; grid row 0 and column 0 hold the titles.
        for (std::size_t col = 0; col < c::kColonne; ++col) {
            auto* cella = con_nome(new QLabel(QStringLiteral("0"), ricostruzione), c::kGriglia[banda][col]);
            // A label paints no background unless this is set, so a colour put on a cell's palette
            // would not show without it.
            cella->setAutoFillBackground(true);
            griglia->addWidget(cella, static_cast<int>(banda) + 1, static_cast<int>(col) + 1);
        }
    }
    r->addLayout(griglia, 3, 0, 1, 5);
    auto* stampa = con_nome(new QPushButton(QStringLiteral("Salva e Stampa Log missing"), ricostruzione),
                            c::kStampa_log_assente);
    // The button is created disabled; nothing in this constructor turns it on.
    stampa->setEnabled(false);
    connect(stampa, &QPushButton::clicked, this, &Volpe_brughi_07_assenti::stampa_log_assente_Click);
    r->addWidget(stampa, 4, 0, 1, 2);
    colonna->addWidget(ricostruzione);

    auto* usci = con_nome(new QPushButton(QStringLiteral("&Esci"), centro), c::kUsci);
    connect(usci, &QPushButton::clicked, this, &Volpe_brughi_07_assenti::usci_Click);
    colonna->addWidget(usci, 0, Qt::AlignRight);
    setCentralWidget(centro);
    // The menu's "Controlla" and "Esci" run the same slots as the "controlla" and "Esci" buttons.
    connect(con_nome(menuBar()->addAction(QStringLiteral("Controlla")), c::kCon_trolla), &QAction::triggered,
            this, &Volpe_brughi_07_assenti::Verifica_assenti_Click);
    connect(con_nome(menuBar()->addAction(QStringLiteral("Esci")), c::kEs_sci), &QAction::triggered, this,
            &Volpe_brughi_07_assenti::usci_Click);
    // Within a laptop's screen of 1366 x 768.
    resize(1150, 720);
}

Volpe_brughi_07_assenti::~Volpe_brughi_07_assenti() = default;

void Volpe_brughi_07_assenti::Verifica_assenti_Click() {
    motore_.Verifica_assenti_Click();
}

// `riga` is the index the clickable list gave; the engine gets it unchanged.
void Volpe_brughi_07_assenti::Lista_ord_assenti_Click(int riga) {
    motore_.Lista_ord_assenti_Click(riga);
}

void Volpe_brughi_07_assenti::stampa_log_assente_Click() {
    // One print layer per print-out: the one a test gave, else the Qt printer.
    motore_.stampa_log_assente_Click(app_.stato().impostazioni.nome_contest_scelto, [this] {
        // The printer given by `usa_stampante` is moved out, so it serves one print-out only.
        // After that `stampante_` is empty, and each later call builds a new `QtPrinter` writing
        // `kLogPdf` under the program's path.
        std::unique_ptr<Printer> stampante = std::move(stampante_);
        if (!stampante)
            stampante = std::make_unique<QtPrinter>(app_.stato().paths.programma(),
                                                    std::string(classification::names::kLogPdf));
        return stampante;
    });
}

// Leaves the Assenti window with the `Nascondi` exit and goes to the Statistica window.
void Volpe_brughi_07_assenti::usci_Click() {
    app_.lascia_per(VolpeApplication::Finestra::Assenti, VolpeApplication::Uscita::Nascondi,
                    VolpeApplication::Finestra::Statistica);
}

void Volpe_brughi_07_assenti::closeEvent(QCloseEvent* event) {
    // The close is refused here, so the window's fate is left to `usci_Click`, the same path as
    // the exit button.
    event->ignore();
    usci_Click();
}

} // namespace volpe
