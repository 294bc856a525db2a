#include "classification/ui/volpe_brughi_07_assenti.h"

#include "app/ui/volpe_application.h"
#include "classification/absent_controls.h"
#include "common/clock.h"
#include "common/errors.h"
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

QListWidget* lista(const char* nome, QWidget* parent) {
    auto* l = con_nome(new QListWidget(parent), nome);
    l->setFont(QFont(QStringLiteral("Courier New")));
    return l;
}

void riempi(QListWidget* l, const std::vector<std::string>& righe) {
    l->clear();
    for (const auto& r : righe)
        l->addItem(testo_qt(r));
}

} // namespace

Volpe_brughi_07_assenti::Volpe_brughi_07_assenti(VolpeApplication& app)
    : VolpeWindow(app, QString::fromLatin1(c::kFinestra)) {
    setWindowTitle(QStringLiteral("Assenti"));
    auto* centro = new QWidget(this);
    auto* colonna = new QVBoxLayout(centro);
    auto* ricerca =
        new QGroupBox(QStringLiteral("IL CONTEST DI CHI NON C'ERA.   Qui possiamo vedere chi sono i call "
                                     "che hanno fatto qso con gli OM in contest ma non hanno inviato "
                                     "il log."),
                      centro);
    auto* liste = new QGridLayout(ricerca);
    liste->addWidget(
        new QLabel(testo_qt("Nella finestra a sx sono elencati tutti i call trovati nei log arrivati "
                            "e, in quanti log il call \xE8 presente."),
                   ricerca),
        0, 0);
    liste->addWidget(
        new QLabel(testo_qt("In centro c'\xE8 l'elenco dei call che non hanno inviato il log e il "
                            "numero di qso trovati negli altri log"),
                   ricerca),
        0, 1);
    liste->addWidget(new QLabel(QStringLiteral("Clicca su un call per ricostruire il suo log"), ricerca), 0,
                     2);
    list_libreria_ = lista(c::kList_libreria, ricerca);
    call_assenti_ = lista(c::kCall_assenti, ricerca);
    lista_ord_ = lista(c::kLista_ord_assenti, ricerca);
    liste->addWidget(list_libreria_, 1, 0);
    liste->addWidget(call_assenti_, 1, 1);
    liste->addWidget(lista_ord_, 1, 2);
    connect(lista_ord_, &QListWidget::itemClicked, this, &Volpe_brughi_07_assenti::Lista_ord_assenti_Click);
    // The counts, empty until a search fills them, each after the word that names it; the percentages
    // beside the counts they are of.
    auto* conti = new QHBoxLayout;
    for (auto [nome, titolo] : {std::pair{c::kQsofraita, "qso"}, std::pair{c::kCall_T, "call T"},
                                std::pair{c::kCall_log, "log"}, std::pair{c::kPerc_log_inv, ""},
                                std::pair{c::kNo_log, "no log"}, std::pair{c::kPerc_assenti, ""}}) {
        if (*titolo != '\0')
            conti->addWidget(new QLabel(QString::fromLatin1(titolo), ricerca));
        auto* casella = con_nome(new QLineEdit(ricerca), nome);
        casella->setMaximumWidth(casella->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        conti->addWidget(casella);
    }
    auto* controlla = con_nome(new QPushButton(QStringLiteral("controlla"), ricerca), c::kVerifica_assenti);
    connect(controlla, &QPushButton::clicked, this, &Volpe_brughi_07_assenti::Verifica_assenti_Click);
    conti->addWidget(controlla);
    liste->addLayout(conti, 2, 0, 1, 3);
    colonna->addWidget(ricerca);

    auto* ricostruzione =
        new QGroupBox(QStringLiteral("Ricostruzione LOG tramite i dati dei log pervenuti"), centro);
    auto* r = new QGridLayout(ricostruzione);
    r->addWidget(new QLabel(QStringLiteral("CALL in esame"), ricostruzione), 0, 0);
    r->addWidget(con_nome(new QLabel(ricostruzione), c::kLabel_call), 0, 1);
    bar1_ = con_nome(new QProgressBar(ricostruzione), c::kBar1);
    r->addWidget(bar1_, 0, 2);
    r->addWidget(con_nome(new QLabel(ricostruzione), c::kTempo), 0, 3);
    auto* secondi = con_nome(new QLabel(QStringLiteral("secondi"), ricostruzione), c::kLabel_secondi);
    r->addWidget(secondi, 0, 4);
    r->addWidget(
        new QLabel(QStringLiteral("Prog      banda         call collegato          call missing            "
                                  "locator           qrb"),
                   ricostruzione),
        1, 0, 1, 5);
    log_assente_ = lista(c::kLog_assente, ricostruzione);
    r->addWidget(log_assente_, 2, 0, 1, 5);
    auto* griglia = new QGridLayout;
    const std::array<const char*, 10> kTitoli = {
        "N\xB0 qso ita", "QRB ita",       "N\xB0 qso est",      "QRB est",           "Totale qso",
        "Totale QRB",    "media teorica", "Progressivo. magg.", "Punteggio teorico", "Posizione Teorica"};
    const std::array<const char*, 5> kBande = {"144", "432", "1296", " 5.7  G", " 10 G"};
    griglia->addWidget(new QLabel(QStringLiteral("Frequenza"), ricostruzione), 0, 0);
    for (std::size_t col = 0; col < c::kColonne; ++col)
        griglia->addWidget(new QLabel(testo_qt(kTitoli[col]), ricostruzione), 0, static_cast<int>(col) + 1);
    for (std::size_t banda = 0; banda < kBande.size(); ++banda) {
        griglia->addWidget(new QLabel(QString::fromLatin1(kBande[banda]), ricostruzione),
                           static_cast<int>(banda) + 1, 0);
        for (std::size_t col = 0; col < c::kColonne; ++col) {
            auto* cella = con_nome(new QLabel(QStringLiteral("0"), ricostruzione), c::kGriglia[banda][col]);
            cella->setAutoFillBackground(true);
            griglia->addWidget(cella, static_cast<int>(banda) + 1, static_cast<int>(col) + 1);
        }
    }
    r->addLayout(griglia, 3, 0, 1, 5);
    stampa_ = con_nome(new QPushButton(QStringLiteral("Salva e Stampa Log missing"), ricostruzione),
                       c::kStampa_log_assente);
    stampa_->setEnabled(false);
    connect(stampa_, &QPushButton::clicked, this, &Volpe_brughi_07_assenti::stampa_log_assente_Click);
    r->addWidget(stampa_, 4, 0, 1, 2);
    colonna->addWidget(ricostruzione);

    auto* usci = con_nome(new QPushButton(QStringLiteral("&Esci"), centro), c::kUsci);
    connect(usci, &QPushButton::clicked, this, &Volpe_brughi_07_assenti::usci_Click);
    colonna->addWidget(usci, 0, Qt::AlignRight);
    setCentralWidget(centro);
    connect(con_nome(menuBar()->addAction(QStringLiteral("Controlla")), c::kCon_trolla), &QAction::triggered,
            this, &Volpe_brughi_07_assenti::Verifica_assenti_Click);
    connect(con_nome(menuBar()->addAction(QStringLiteral("Esci")), c::kEs_sci), &QAction::triggered, this,
            &Volpe_brughi_07_assenti::usci_Click);
    resize(1150, 800);
}

Volpe_brughi_07_assenti::~Volpe_brughi_07_assenti() = default;

void Volpe_brughi_07_assenti::Verifica_assenti_Click() {
    for (QListWidget* l : {list_libreria_, call_assenti_, lista_ord_})
        l->clear();
    ordinati_.clear();
    const auto r = classification::verifica_assenti(app_.stato().paths, app_.dialogs());
    if (!r)
        return;
    riempi(list_libreria_, r->libreria);
    riempi(call_assenti_, r->assenti);
    riempi(lista_ord_, r->ordinati);
    ordinati_ = r->ordinati;
    imposta_testo(QString::fromLatin1(c::kQsofraita), QString::number(r->qso_ita));
    imposta_testo(QString::fromLatin1(c::kCall_T), QString::number(r->call_totali));
    imposta_testo(QString::fromLatin1(c::kCall_log), QString::number(r->call_con_log));
    imposta_testo(QString::fromLatin1(c::kNo_log), QString::number(r->call_assenti));
    imposta_testo(QString::fromLatin1(c::kPerc_log_inv), testo_qt(r->perc_con_log));
    imposta_testo(QString::fromLatin1(c::kPerc_assenti), testo_qt(r->perc_assenti));
}

void Volpe_brughi_07_assenti::Lista_ord_assenti_Click() {
    const int riga = lista_ord_->currentRow();
    if (riga < 0 || riga >= static_cast<int>(ordinati_.size()))
        return;
    const TimeOfDay inizio = app_.clock().time_of_day();
    imposta_testo(QString::fromLatin1(c::kTempo), QString());
    imposta_visibile(QString::fromLatin1(c::kLabel_secondi), false);
    log_assente_->clear();
    for (const auto& banda : c::kGriglia)
        for (const char* nome : banda) {
            imposta_testo(QString::fromLatin1(nome), QStringLiteral("0"));
            findChild<QWidget*>(QString::fromLatin1(nome))->setStyleSheet(QString());
        }
    for (const auto& banda : c::kGriglia)
        imposta_testo(QString::fromLatin1(banda[c::kColPosizione]), QString());
    log_.reset();
    try {
        log_ = classification::rebuild(app_.stato().paths, ordinati_[static_cast<std::size_t>(riga)],
                                       app_.dialogs());
    } catch (const EndProgram& fine) {
        app_.termina_programma(fine.message());
        return;
    }
    if (!log_)
        return;
    imposta_testo(QString::fromLatin1(c::kLabel_call), testo_qt(log_->call));
    riempi(log_assente_, log_->righe);
    const auto& riga144 = c::kGriglia[0];
    imposta_testo(QString::fromLatin1(riga144[c::kColQso]), QString::number(log_->qso));
    imposta_testo(QString::fromLatin1(riga144[c::kColKm]), QString::number(log_->km));
    imposta_testo(QString::fromLatin1(riga144[c::kColProgressivo]), QString::number(log_->progressivo));
    imposta_testo(QString::fromLatin1(riga144[c::kColMedia]), QString::number(log_->media));
    imposta_testo(QString::fromLatin1(riga144[c::kColPunteggio]), QString::number(log_->punteggio));
    imposta_testo(QString::fromLatin1(riga144[c::kColPosizione]), testo_qt(log_->posizione));
    auto* posizione = findChild<QWidget*>(QString::fromLatin1(riga144[c::kColPosizione]));
    using C = classification::ColorePosizione;
    posizione->setStyleSheet(log_->colore == C::Verde    ? QStringLiteral("background-color: #00ff00")
                             : log_->colore == C::Giallo ? QStringLiteral("background-color: #ffff00")
                                                         : QString());
    bar1_->setMaximum(1);
    bar1_->setValue(1);
    const long long secondi = whole_seconds_between(inizio, app_.clock().time_of_day());
    imposta_testo(QString::fromLatin1(c::kTempo), QString::number(secondi));
    imposta_visibile(QString::fromLatin1(c::kLabel_secondi), true);
    stampa_->setEnabled(!log_->righe.empty());
}

void Volpe_brughi_07_assenti::stampa_log_assente_Click() {
    if (!log_ || log_->righe.empty()) {
        stampa_->setEnabled(false);
        return;
    }
    if (!stampante_)
        stampante_ = std::make_unique<QtStampante>(app_.stato().paths.programma(),
                                                   std::string(classification::names::kLogPdf));
    classification::salva_e_stampa(app_.stato().paths, *log_, app_.stato().impostazioni.nome_contest_scelto,
                                   *stampante_, app_.dialogs());
    stampante_.reset(); // one document per print-out
}

void Volpe_brughi_07_assenti::usci_Click() {
    app_.lascia_per(VolpeApplication::Finestra::Assenti, VolpeApplication::Uscita::Nascondi,
                    VolpeApplication::Finestra::Statistica);
}

void Volpe_brughi_07_assenti::closeEvent(QCloseEvent* event) {
    event->ignore();
    usci_Click();
}

} // namespace volpe
