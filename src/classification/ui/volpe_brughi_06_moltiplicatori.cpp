/*
 * Builds the step-6 multipliers window and forwards every user action to `motore_`, a
 * `Moltiplicatori` engine made from the application's paths, jolly call, dialogs and screen. The
 * constructor lays out the buttons, the four option boxes, the result fields, the three bonus
 * frames and the classification list. Each handler reads the list's current row and the boxes'
 * state through `opzioni()` and hands both to the engine. The column titles are a label moved by
 * hand so they stay over the list's text as it scrolls or the window changes size. Closing the
 * window takes the same path as ESCI.
 */
#include "classification/ui/volpe_brughi_06_moltiplicatori.h"

#include "app/ui/volpe_application.h"
#include "classification/multipliers_controls.h"
#include "common/text.h"
#include "contest/classification_file.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace volpe {

namespace c = ctl::moltiplicatori;
using classification::Moltiplicatori;

namespace {

// The three steps shown under the command row; the second matches the list's `currentRowChanged`
// connection, which also fires on arrow keys.
constexpr const char* kIstruzioni =
    "1) Carica classifica       2) Clicca sul primo in lista e con il tasto freccia giu cambia call da "
    "calcolare.      3) salva la nuova classifica";

} // namespace

// `motore_` is built in the initializer list, before the body, so its `call_jolly()` can fill the
// jolly box below; its jolly call is the one held in the application's settings at the time the
// window is made.
Volpe_brughi_06_Moltiplicatori::Volpe_brughi_06_Moltiplicatori(VolpeApplication& app)
    : VolpeWindow(app, QString::fromLatin1(c::kFinestra)),
      motore_(app.stato().paths, {app.stato().impostazioni.call_jolly}, app.dialogs(), schermo()) {
    setWindowTitle(QStringLiteral("VOLPE Brughiera VHF - Calcolo Moltiplicatori"));
    auto* centro = new QWidget(this);
    auto* colonna = new QVBoxLayout(centro);

    auto* comandi = new QHBoxLayout;
    auto* carica = con_nome(new QPushButton(QStringLiteral("Carica Classifica"), centro), c::kCarica_class);
    auto* salva =
        con_nome(new QPushButton(QStringLiteral("Ordina e salva classifica"), centro), c::kOrdina_salva_cla);
    auto* esci = con_nome(new QPushButton(QStringLiteral("ESCI"), centro), c::kESCi_moltiplicatori);
    connect(carica, &QPushButton::clicked, this, &Volpe_brughi_06_Moltiplicatori::Carica_class_Click);
    connect(salva, &QPushButton::clicked, this, &Volpe_brughi_06_Moltiplicatori::Ordina_salva_cla_Click);
    connect(esci, &QPushButton::clicked, this, &Volpe_brughi_06_Moltiplicatori::ESCi_moltiplicatori_Click);
    comandi->addWidget(carica);
    comandi->addWidget(salva);
    // A free text box placed among the commands; nothing in this file connects it or reads it.
    comandi->addWidget(con_nome(new QLineEdit(centro), c::kText1));
    comandi->addStretch();
    comandi->addWidget(esci);
    colonna->addLayout(comandi);
    colonna->addWidget(con_nome(new QLabel(QString::fromLatin1(kIstruzioni), centro), c::kLabel5));

    auto* caselle = new QHBoxLayout;
    province_ = con_nome(new QCheckBox(QStringLiteral("Province"), centro), c::kCheck_province);
    call_fr_ = con_nome(new QCheckBox(QStringLiteral("Staz. FR"), centro), c::kCheck_call_FR);
    jolly_ = con_nome(new QCheckBox(QStringLiteral("Jolly"), centro), c::kCheck_jolly);
    errore_ =
        con_nome(new QCheckBox(
                     QStringLiteral(
                         "Elimina dai conteggi i moltiplicatori considerati e contenuti nella lista errori."),
                     centro),
                 c::kCheck_errore);
    errore_->setToolTip(
        QStringLiteral("Questa opzione elimina dai conteggi i qso considerati errori di qualsiasi tipo."));
    // All four boxes start ticked, matching the defaults of `OpzioniPunteggio`; `setChecked` emits
    // no `clicked`, so the handlers connected below do not run here.
    for (QCheckBox* b : {province_, call_fr_, jolly_, errore_}) {
        b->setChecked(true);
        caselle->addWidget(b);
    }
    // `clicked` fires only on a user action, and by then `isChecked` already holds the new state,
    // which `opzioni()` passes on.
    connect(province_, &QCheckBox::clicked, this, &Volpe_brughi_06_Moltiplicatori::Check_province_Click);
    connect(call_fr_, &QCheckBox::clicked, this, &Volpe_brughi_06_Moltiplicatori::Check_call_FR_Click);
    connect(jolly_, &QCheckBox::clicked, this, &Volpe_brughi_06_Moltiplicatori::Check_jolly_Click);
    connect(errore_, &QCheckBox::clicked, this, &Volpe_brughi_06_Moltiplicatori::Check_errore_Click);
    colonna->addLayout(caselle);

    // The result fields, each under its caption (the label names its field). The bonus fields sit in three
    // frames whose captions say what they add: the bonus province's, the jolly station's, the total bonus.
    auto* risultati = new QGridLayout;
    // Puts a caption and its box in one column of `griglia`: logical row `riga` takes grid rows
    // `riga*2` and `riga*2+1`, so row 3 lands on grid rows 6 and 7; the buddy lets the caption's
    // mnemonic move focus to the box.
    auto campo = [&](QGridLayout* griglia, QWidget* padre, int riga, int col, const char* titolo,
                     const char* nome, const char* iniziale = "0") {
        auto* box = con_nome(new QLineEdit(QString::fromLatin1(iniziale), padre), nome);
        auto* etichetta = new QLabel(testo_qt(titolo), padre);
        etichetta->setBuddy(box);
        griglia->addWidget(etichetta, riga * 2, col);
        griglia->addWidget(box, riga * 2 + 1, col);
    };
    // Returns the frame and the grid that lays out its inside, so `campo` can place fields in the
    // frame.
    auto riquadro = [&](const char* titolo, const char* nome) {
        auto* frame = con_nome(new QGroupBox(testo_qt(titolo), centro), nome);
        return std::pair{frame, new QGridLayout(frame)};
    };
    campo(risultati, centro, 0, 0, "Call", c::kNome_call, "");
    campo(risultati, centro, 0, 1, "Qrb Valido a log", c::kQrb_valido);
    campo(risultati, centro, 0, 2, "Province", c::kProvince);
    campo(risultati, centro, 0, 3, "Lista Province", c::kLista_prov2, "");
    campo(risultati, centro, 0, 4, "MOLTpresenti in lista errori", c::kErrore_Province, "");
    campo(risultati, centro, 0, 5, "Totale Molt.", c::kTOT_MOLT);

    const auto [fr, griglia_fr] = riquadro("Qrb aggiuntivo per station FR", c::kFrame_FR);
    campo(griglia_fr, fr, 0, 0, "Qso", c::kCall_FR);
    campo(griglia_fr, fr, 0, 1, "Lista call di frosinone", c::kLista_prov_FR, "");
    campo(griglia_fr, fr, 0, 2, "Qrb", c::kQRB_FR, "");
    campo(griglia_fr, fr, 0, 3, "QRB aggiunt per Staz. FR", c::kQrb_agg_FR);
    // Logical row 0 holds grid rows 0 and 1, so the FR frame takes rows 2-3 across columns 0-4,
    // the total-bonus frame the same rows in column 5, the jolly frame rows 4-5, and the last
    // fields (logical row 3) rows 6-7, with no overlap.
    risultati->addWidget(fr, 2, 0, 2, 5);

    const auto [aggiuntivo, griglia_agg] = riquadro("Totale qrb aggiuntivo", c::kFrame_aggiuntivo);
    auto* totale_aggiuntivo = con_nome(new QLineEdit(QStringLiteral("0"), aggiuntivo), c::kTOTALE_aggiuntivo);
    griglia_agg->addWidget(totale_aggiuntivo, 0, 0);
    risultati->addWidget(aggiuntivo, 2, 5, 2, 1);

    const auto [jolly, griglia_jolly] = riquadro("JOLLY Station", c::kFrame_jolly);
    campo(griglia_jolly, jolly, 0, 0, "Qso", c::kJolly);
    campo(griglia_jolly, jolly, 0, 1, "Lista Jolly", c::kLista_jolly, "");
    campo(griglia_jolly, jolly, 0, 2, "QRB Jolly", c::kQRB_jolly);
    // The jolly station's call, beside the jolly fields.
    auto* jolly_call = new QHBoxLayout;
    jolly_call->addWidget(new QLabel(QStringLiteral("Call stazione Jolly"), jolly));
    // No length limit on the box: a call longer than 12 characters is refused with its message, not cut.
    call_jolly_ = con_nome(new QLineEdit(testo_qt(motore_.call_jolly()), jolly), c::kCall_jolly);
    jolly_call->addWidget(call_jolly_);
    auto* cambia_jolly = con_nome(new QPushButton(QStringLiteral("Cambia Jolly"), jolly), c::kCambia_jolly);
    jolly_call->addWidget(cambia_jolly);
    connect(cambia_jolly, &QPushButton::clicked, this, &Volpe_brughi_06_Moltiplicatori::Cambia_jolly_Click);
    connect(call_jolly_, &QLineEdit::returnPressed, this,
            &Volpe_brughi_06_Moltiplicatori::Cambia_jolly_Click);
    // The jolly fields fill rows 0-1 of the frame's grid in columns 0-2, so the call box and its
    // button sit in column 3 of the boxes' row, and `LBL_JOL` spans the next row.
    griglia_jolly->addLayout(jolly_call, 1, 3);
    griglia_jolly->addWidget(con_nome(new QLabel(jolly), c::kLBL_JOL), 2, 0, 1, 4);
    risultati->addWidget(jolly, 4, 0, 2, 6);

    campo(risultati, centro, 3, 0, "QRB aggiuntivo", c::kTot_qrb_agg);
    campo(risultati, centro, 3, 1, "Totale QRB", c::kTotale_qrb_valido);
    campo(risultati, centro, 3, 2, "PUNTEGGIO TOTALE", c::kExtra_totale, "");
    // `campo` keeps no pointer to its boxes, so this one is found again by the name it was given.
    findChild<QLineEdit*>(QString::fromLatin1(c::kErrore_Province))
        ->setToolTip(QStringLiteral("I moltiplicatori presenti in questa lista non sono presi in "
                                    "considerazione nei conteggi totali"));
    colonna->addLayout(risultati);
    auto* messaggio =
        con_nome(new QLabel(testo_qt(classification::kMessaggioZeroMoltiplicatori), centro), c::kMessaggio);
    messaggio->setWordWrap(true);
    // Hidden at the start; it is the caption tied to `RisultatoStazione::messaggio`.
    messaggio->setVisible(false);
    colonna->addWidget(messaggio);
    colonna->addWidget(con_nome(new QLabel(centro), c::kEvidenzia));

    auto* frame = con_nome(new QGroupBox(QStringLiteral("Classifica generale con moltiplicatori"), centro),
                           c::kFrame_Classifica_gene_banda);
    auto* dentro = new QVBoxLayout(frame);
    // The column titles in the list's fixed-pitch font, each over its column: they start where the list's
    // text starts and follow its horizontal scroll.
    QFont fisso(QStringLiteral("Courier New"));
    fisso.setStyleHint(QFont::TypeWriter);
    auto* testata = new QWidget(frame);
    // The titles label sits in a widget with no layout, so `allinea_titoli` can move it freely;
    // the container's fixed height keeps one line of titles.
    titoli_ = con_nome(new QLabel(testo_qt(titoli_riga_con_totale()), testata), c::kTitoli);
    titoli_->setFont(fisso);
    titoli_->resize(titoli_->sizeHint());
    testata->setFixedHeight(titoli_->sizeHint().height());
    dentro->addWidget(testata);
    listacall_ = con_nome(new QListWidget(frame), c::kListacall);
    listacall_->setFont(fisso);
    // Per-pixel scrolling makes the scroll bar's value a pixel offset, which `allinea_titoli`
    // subtracts directly.
    listacall_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(listacall_, &QListWidget::currentRowChanged, this,
            &Volpe_brughi_06_Moltiplicatori::listacall_Click);
    connect(listacall_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &Volpe_brughi_06_Moltiplicatori::allinea_titoli);
    dentro->addWidget(listacall_);
    // Stretch factor 1 gives the list frame the window's spare height.
    colonna->addWidget(frame, 1);
    setCentralWidget(centro);
    // Within a laptop's screen of 1366 x 768.
    resize(1200, 720);
}

// The start is the viewport's x minus the title container's x, both mapped into the window, plus
// the focus margin: a viewport at 20 and a container at 12 with a margin of 3 start the titles at
// 11, and a scroll value of 40 moves them to -29.
void Volpe_brughi_06_Moltiplicatori::allinea_titoli() {
    // The list's text starts past its frame and the margin a view leaves beside an item's text.
    const int margine =
        listacall_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, listacall_) + 1;
    const int inizio = listacall_->viewport()->mapTo(this, QPoint(0, 0)).x() -
                       titoli_->parentWidget()->mapTo(this, QPoint(0, 0)).x() + margine;
    titoli_->move(inizio - listacall_->horizontalScrollBar()->value(), 0);
}

// A new size can move the list's viewport, so the titles are placed again.
void Volpe_brughi_06_Moltiplicatori::resizeEvent(QResizeEvent* event) {
    VolpeWindow::resizeEvent(event);
    allinea_titoli();
}

// Widget positions are final only once the window is shown.
void Volpe_brughi_06_Moltiplicatori::showEvent(QShowEvent* event) {
    VolpeWindow::showEvent(event);
    allinea_titoli();
}

// Aggregate order follows the fields of `OpzioniPunteggio`: province, call_fr, jolly, errore.
classification::OpzioniPunteggio Volpe_brughi_06_Moltiplicatori::opzioni() const {
    return {province_->isChecked(), call_fr_->isChecked(), jolly_->isChecked(), errore_->isChecked()};
}

// On a cancelled choice nothing changes, the title included; a failed load still refreshes the
// title from the engine's category.
void Volpe_brughi_06_Moltiplicatori::Carica_class_Click() {
    const auto esito = motore_.Carica_class_Click();
    if (esito == Moltiplicatori::EsitoCarica::Annullato)
        return;
    // The chosen classification, even one refused by its name or header, is what the log viewer shows next.
    if (esito != Moltiplicatori::EsitoCarica::Fallito)
        app_.mostra_nel_visualizzatore(motore_.file_classifica());
    const AppState& s = app_.stato();
    setWindowTitle(testo_qt("V O L P E  VHF - by Zefiro  versione " + s.versione.versione_programma +
                            "   - contest  " + s.impostazioni.nome_contest_scelto +
                            "       categoria : " + motore_.categoria()));
}

// `currentRow()` is -1 when the list has no current item, and is passed to the engine as it is.
void Volpe_brughi_06_Moltiplicatori::listacall_Click() {
    motore_.listacall_Click(listacall_->currentRow(), opzioni());
}

// Each box handler sends the selected row with every box's state, not only the one clicked.
void Volpe_brughi_06_Moltiplicatori::Check_province_Click() {
    motore_.Check_province_Click(listacall_->currentRow(), opzioni());
}

void Volpe_brughi_06_Moltiplicatori::Check_call_FR_Click() {
    motore_.Check_call_FR_Click(listacall_->currentRow(), opzioni());
}

void Volpe_brughi_06_Moltiplicatori::Check_jolly_Click() {
    motore_.Check_jolly_Click(listacall_->currentRow(), opzioni());
}

void Volpe_brughi_06_Moltiplicatori::Check_errore_Click() {
    motore_.Check_errore_Click(listacall_->currentRow(), opzioni());
}

// An empty result means the engine refused the call, and the setting and the score stay as they
// were.
void Volpe_brughi_06_Moltiplicatori::Cambia_jolly_Click() {
    const auto call = motore_.cambia_call_jolly(testo_volpe(call_jolly_->text()));
    if (!call)
        return;
    // Kept in the application's settings, the source of the jolly call this window's engine starts
    // with.
    app_.stato().impostazioni.call_jolly = *call;
    // The station still selected is scored again with the new jolly station, as a check box does.
    listacall_Click();
}

void Volpe_brughi_06_Moltiplicatori::Ordina_salva_cla_Click() {
    motore_.Ordina_salva_cla_Click(opzioni());
}

// The window is left, with the `Scarica` exit, only when the engine agrees.
void Volpe_brughi_06_Moltiplicatori::ESCi_moltiplicatori_Click() {
    if (motore_.ESCi_moltiplicatori_Click(opzioni()))
        app_.lascia(VolpeApplication::Finestra::Moltiplicatori, VolpeApplication::Uscita::Scarica);
}

void Volpe_brughi_06_Moltiplicatori::closeEvent(QCloseEvent* event) {
    // Ignoring the event means the title-bar close goes through the same check as ESCI, and only
    // `app_.lascia` leaves the window.
    event->ignore();
    ESCi_moltiplicatori_Click();
}

} // namespace volpe
