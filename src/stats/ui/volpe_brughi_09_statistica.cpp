/*
 * Builds the Qt statistics window and wires its controls. Text-panel clicks go to the Statistica
 * engine, which writes to widgets by the names set here with con_nome. The window itself handles
 * the layout, the switch between the text and graphic panels, and leaving. Form_Load fills the
 * grids' fixed labels and sets the starting state: text panel shown, busy sign and notes hidden,
 * map and graphic mode disabled. After each run both grids are resized to fit the new counts.
 * Leaving by button, menu or close box deletes the work files first, and the window stays open
 * when that fails.
 */
#include "stats/ui/volpe_brughi_09_statistica.h"

#include "app/ui/volpe_application.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/ui/qt_screen.h"
#include "stats/country_classifier.h"
#include "stats/figure_statistiche.h"
#include "stats/stats_controls.h"
#include "stats/stats_files.h"

#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace volpe {

namespace c = ctl::statistica;

namespace {

// Grid widths are kept in twips, 15 to a pixel.
constexpr int pixel(int twips) {
    // Integer division: 650 twips give 43 pixels.
    return twips / 15;
}

// Left-aligned labels for rows 1 to 4 of the foreign grid, above the countries, which start at row
// 6.
constexpr std::array<const char*, 4> kTotaliEstero = {"Tot. Estero", "Tot. Italia", "Totali", "Portatili(*)"};

// Two columns, labels and counts, with no headers and no editing. The heading row is written into
// row 0 as ordinary cells.
QTableWidget* griglia(int righe, const char* nome, QWidget* parent) {
    auto* g = con_nome(new QTableWidget(righe, 2, parent), nome);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The cells a run fills are centred.
    auto* prototipo = new QTableWidgetItem;
    prototipo->setTextAlignment(Qt::AlignCenter);
    // Qt clones this prototype whenever the table has to create an item itself.
    g->setItemPrototype(prototipo);
    return g;
}

// Each call replaces the cell's item. The table takes ownership of the new item and deletes the
// old one.
void cella(QTableWidget* g, int riga, int colonna, const QString& testo,
           Qt::Alignment allineamento = Qt::AlignCenter) {
    auto* item = new QTableWidgetItem(testo);
    item->setTextAlignment(allineamento);
    g->setItem(riga, colonna, item);
}

// Each column as wide as its widest text (the count column never narrower than 650 twips), and the grid as
// wide as its columns and its scroll bar, so that no label or count is cut.
void adatta_colonne(QTableWidget* g) {
    g->resizeColumnToContents(0);
    g->resizeColumnToContents(1);
    // The count column gets at least 43 pixels, even when its widest text is narrower.
    g->setColumnWidth(1, std::max(pixel(650), g->columnWidth(1)));
    // The minimum width adds the scroll bar's hinted width and both frame edges to the column
    // widths.
    g->setMinimumWidth(g->columnWidth(0) + g->columnWidth(1) + g->verticalScrollBar()->sizeHint().width() +
                       2 * g->frameWidth());
}

// The busy sign: a red disc.
QPixmap segno_occupato() {
    // A transparent 30 x 30 pixmap with a disc of radius 12 centred at 15,15, matching the label's
    // fixed size.
    QPixmap segno(30, 30);
    segno.fill(Qt::transparent);
    QPainter p(&segno);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::red);
    p.setBrush(Qt::red);
    p.drawEllipse(QPoint(15, 15), 12, 12);
    return segno;
}

// A centred label at least 60 pixels wide. Its name is how the engine finds it.
QLabel* valore(const char* nome, QWidget* parent) {
    auto* l = con_nome(new QLabel(parent), nome);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(60);
    return l;
}

} // namespace

Volpe_brughi_09_statistica::Volpe_brughi_09_statistica(VolpeApplication& app)
    : VolpeWindow(app, QString::fromLatin1(c::kFinestra)),
      motore_(app.stato().paths, schermo(), app.dialogs()) {
    setWindowTitle(QStringLiteral("V O L P E  Brughiera - Statistiche"));
    auto* centro = new QWidget(this);
    auto* pannelli = new QVBoxLayout(centro);

    // The text panel.
    frame_testo_ = con_nome(new QWidget(centro), c::kFrame_testo);
    auto* testo = new QHBoxLayout(frame_testo_);
    auto* estero = con_nome(new QGroupBox(QStringLiteral("Estero"), frame_testo_), c::kFrame_estero);
    // 41 rows, filled by Form_Load: heading, totals, countries and "altri".
    grid_estero_ = griglia(41, c::kGrid_estero, estero);
    (new QVBoxLayout(estero))->addWidget(grid_estero_);
    testo->addWidget(estero);

    auto* destra = new QVBoxLayout;
    auto* alto = new QHBoxLayout;
    auto* italia = con_nome(new QGroupBox(QStringLiteral("Italia"), frame_testo_), c::kFrame_italia);
    // 16 rows: heading, areas, and "Totale" in row 15.
    grid_italia_ = griglia(16, c::kGrid_italia, italia);
    (new QVBoxLayout(italia))->addWidget(grid_italia_);
    alto->addWidget(italia);
    auto* lista_tempi = con_nome(new QListWidget(frame_testo_), c::kLista_tempi);
    lista_tempi->setFont(QFont(QStringLiteral("Courier New")));
    lista_tempi->setStyleSheet(QStringLiteral("background-color: #e0e0e0"));
    alto->addWidget(lista_tempi, 1);
    destra->addLayout(alto);

    auto* qso = con_nome(new QGroupBox(QStringLiteral("QSO totali"), frame_testo_), c::kFrame_qso);
    auto* figure = new QGridLayout(qso);
    // Captions go in row 0. The band label opens row 1, and the eight figures follow it in columns
    // 1 to 8.
    figure->addWidget(new QLabel(QStringLiteral("144 "), qso), 1, 0);
    const std::array<std::pair<const char*, const char*>, 8> kFigure = {{{c::kQso_144_tot, "Qso Validi"},
                                                                         {c::kOnair_144_tot, "ON air Totali"},
                                                                         {c::kDx_144_tot, "DX"},
                                                                         {c::kQrb_144_tot, "Qrb Tot."},
                                                                         {c::kPaesi_144_tot, "Country"},
                                                                         {c::kField_onair_144_tot, "Field"},
                                                                         {c::kSqr_onair_144_tot, "Squares"},
                                                                         {c::kLoc_onair_144_tot, "Locator"}}};
    for (int i = 0; i < static_cast<int>(kFigure.size()); ++i) {
        auto* titolo = new QLabel(QString::fromLatin1(kFigure[static_cast<std::size_t>(i)].second), qso);
        figure->addWidget(titolo, 0, i + 1);
        auto* v = valore(kFigure[static_cast<std::size_t>(i)].first, qso);
        figure->addWidget(v, 1, i + 1);
        // Only the DX figure gets the event filter, so only a click on it reaches eventFilter.
        if (std::string_view(kFigure[static_cast<std::size_t>(i)].first) == c::kDx_144_tot) {
            // The blue caption marks the clickable figure.
            titolo->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
            dx_ = v;
            // Auto-fill lets the background colours set on this label show.
            dx_->setAutoFillBackground(true);
            dx_->installEventFilter(this);
        }
    }
    auto* qrb = con_nome(new QGroupBox(QStringLiteral("QRB"), frame_testo_), c::kFrame_qrb);
    auto* classi = new QGridLayout(qrb);
    const std::array<const char*, 7> kTitoliClassi = {" > 1100", "901-1100", " 701-900", "501-700",
                                                      "301-500", "101-300",  "< 100"};
    for (int i = 0; i < 7; ++i) {
        // The expression 6 - i reverses the order: column 0 gets "< 100" and menocento, and column
        // 6 gets " > 1100" and piu1100.
        classi->addWidget(
            new QLabel(QString::fromLatin1(kTitoliClassi[static_cast<std::size_t>(6 - i)]), qrb), 0, i);
        classi->addWidget(valore(c::kClassi[static_cast<std::size_t>(6 - i)], qrb), 1, i);
    }
    auto* basso = new QHBoxLayout;
    // The QSO figures take three parts of the width and the distance classes two.
    basso->addWidget(qso, 3);
    basso->addWidget(qrb, 2);
    destra->addLayout(basso);

    auto* comandi = new QHBoxLayout;
    auto* calcola = con_nome(new QPushButton(QStringLiteral("&Calcola"), frame_testo_), c::kCalcola_qso);
    colora_sfondo(calcola, QColor(0, 255, 0));
    // Both this button and the Calcola menu item lead to calcola_qso_Click.
    connect(calcola, &QPushButton::clicked, this, &Volpe_brughi_09_statistica::calcola_qso_Click);
    picture2_ = con_nome(new QLabel(frame_testo_), c::kPicture2);
    picture2_->setFixedSize(30, 30);
    picture2_->setPixmap(segno_occupato());
    // Hidden, the busy sign keeps its place, so the buttons beside it never move.
    QSizePolicy posto = picture2_->sizePolicy();
    posto.setRetainSizeWhenHidden(true);
    picture2_->setSizePolicy(posto);
    mappa_ = con_nome(new QPushButton(QStringLiteral("&Mappa"), frame_testo_), c::kMappa);
    colora_sfondo(mappa_, QColor(255, 255, 0));
    connect(mappa_, &QPushButton::clicked, this, &Volpe_brughi_09_statistica::mappa_Click);
    comandi->addWidget(calcola);
    comandi->addWidget(picture2_);
    comandi->addWidget(mappa_);
    comandi->addWidget(new QLabel(QStringLiteral("Qso totali compreso qso doppi"), frame_testo_));
    comandi->addWidget(con_nome(new QLineEdit(frame_testo_), c::kText1));
    comandi->addWidget(new QLabel(QStringLiteral("Qso italia caricati"), frame_testo_));
    comandi->addWidget(con_nome(new QLineEdit(frame_testo_), c::kMax));
    destra->addLayout(comandi);
    destra->addWidget(con_nome(new QLabel(QStringLiteral("Le colonne in  BLU sono cliccabili"), frame_testo_),
                               c::kLabel21));
    lbl_portatili_ =
        con_nome(new QLabel(testo_qt("(*) il numero di call portatili \xE8 calcolato in base a coloro "
                                     "che lo hanno dichiarato nel call di chiamata"),
                            frame_testo_),
                 c::kLbl_portatili);
    destra->addWidget(lbl_portatili_);
    testo->addLayout(destra, 1);
    pannelli->addWidget(frame_testo_);

    // The graphic panel: the map panel (placed by metti_pannello_mappe) and the way back to the text.
    frame_grafica_ = con_nome(new QWidget(centro), c::kFrame_grafica);
    // Kept so that metti_pannello_mappe can insert the map panel above the Testo button.
    grafica_ = new QVBoxLayout(frame_grafica_);
    auto* torna = con_nome(new QPushButton(QStringLiteral("Testo"), frame_grafica_), c::kTesto);
    connect(torna, &QPushButton::clicked, this, &Volpe_brughi_09_statistica::testo_Click);
    grafica_->addWidget(torna, 0, Qt::AlignRight);
    pannelli->addWidget(frame_grafica_);

    auto* usci = con_nome(new QPushButton(QStringLiteral("&Esci"), centro), c::kUsci);
    connect(usci, &QPushButton::clicked, this, &Volpe_brughi_09_statistica::usci_Click);
    pannelli->addWidget(usci, 0, Qt::AlignRight);
    setCentralWidget(centro);

    // Menus.
    auto* modo_menu = con_nome(menuBar()->addMenu(QStringLiteral("&Modo")), c::kModo);
    connect(con_nome(modo_menu->addAction(QStringLiteral("Testo")), c::kModalita_testo), &QAction::triggered,
            this, &Volpe_brughi_09_statistica::modalita_testo_Click);
    modalita_grafica_ = con_nome(modo_menu->addAction(QStringLiteral("Grafica")), c::kModalita_grafica);
    connect(modalita_grafica_, &QAction::triggered, this,
            &Volpe_brughi_09_statistica::Modalita_grafica_Click);
    menu_testo_ = con_nome(menuBar()->addMenu(QStringLiteral("&Testo")), c::kModoTesto);
    connect(con_nome(menu_testo_->addAction(QStringLiteral("Calcola")), c::kCalcola), &QAction::triggered,
            this, &Volpe_brughi_09_statistica::calcola_qso_Click);
    menu_grafica_ = con_nome(menuBar()->addMenu(QStringLiteral("&Grafica")), c::kModografica);
    con_nome(menu_grafica_->addAction(QStringLiteral("Esegui")), c::kEsegui2);
    con_nome(menu_grafica_->addAction(QStringLiteral("Field")), c::kLinee2);
    con_nome(menu_grafica_->addAction(QStringLiteral("Reset")), c::kReset);
    connect(con_nome(menuBar()->addAction(QStringLiteral("&Assenti")), c::kAssenti), &QAction::triggered,
            this, &Volpe_brughi_09_statistica::Assenti_Click);
    // Kept so that mappa_Click and testo_Click can disable and enable the hour report.
    qsoora_ = con_nome(menuBar()->addAction(QStringLiteral("tempi")), c::kQSOORA);
    connect(qsoora_, &QAction::triggered, this, &Volpe_brughi_09_statistica::QSOORA_Click);
    connect(con_nome(menuBar()->addAction(QStringLiteral("&esci")), c::kEsci), &QAction::triggered, this,
            &Volpe_brughi_09_statistica::usci_Click);
    // Within a laptop's screen of 1366 x 768.
    resize(1180, 720);
}

void Volpe_brughi_09_statistica::Form_Load() {
    // Heading row of the Italian grid, matching "under the 144 heading" where the engine writes
    // counts in column 1.
    cella(grid_italia_, 0, 0, QStringLiteral("ON AIR"));
    cella(grid_italia_, 0, 1, QStringLiteral("144"));
    for (std::size_t i = 0; i < stats::kAreeItalia.size(); ++i)
        cella(grid_italia_, static_cast<int>(i) + 1, 0, QString::fromLatin1(stats::kAreeItalia[i]));
    cella(grid_italia_, 15, 0, QStringLiteral("Totale"));
    cella(grid_estero_, 0, 0, QStringLiteral("ON AIR"));
    cella(grid_estero_, 0, 1, QStringLiteral("144"));
    for (std::size_t i = 0; i < stats::kPaesiEsteri.size(); ++i)
        cella(grid_estero_, static_cast<int>(i) + 6, 0, QString::fromLatin1(stats::kPaesiEsteri[i]));
    cella(grid_estero_, 40, 0, QStringLiteral("altri"));
    // The totals rows are left-aligned, unlike the centred country labels.
    for (std::size_t i = 0; i < kTotaliEstero.size(); ++i)
        cella(grid_estero_, static_cast<int>(i) + 1, 0, QString::fromLatin1(kTotaliEstero[i]),
              Qt::AlignLeft | Qt::AlignVCenter);
    // Sized to the labels before any counts exist, so the grids fit them from the start.
    adatta_colonne(grid_italia_);
    adatta_colonne(grid_estero_);

    frame_grafica_->hide();
    picture2_->hide();
    mappa_->setEnabled(false);
    modalita_grafica_->setEnabled(false);
    // The graphic menu stays disabled until modo(true).
    menu_grafica_->menuAction()->setEnabled(false);
    lbl_portatili_->hide();
}

void Volpe_brughi_09_statistica::calcola_qso_Click() {
    motore_.calcola_qso_Click();
    // Resized again because the new counts can be wider than the old ones.
    adatta_colonne(grid_italia_);
    adatta_colonne(grid_estero_);
}

void Volpe_brughi_09_statistica::QSOORA_Click() {
    motore_.QSOORA_Click();
}

void Volpe_brughi_09_statistica::dx_144_tot_Click() {
    motore_.dx_144_tot_Click();
}

bool Volpe_brughi_09_statistica::eventFilter(QObject* watched, QEvent* event) {
    // Takes the mouse release on the DX label. Every other event goes on to the base class.
    if (watched == dx_ && event->type() == QEvent::MouseButtonRelease) {
        dx_144_tot_Click();
        return true;
    }
    return VolpeWindow::eventFilter(watched, event);
}

void Volpe_brughi_09_statistica::modo(bool grafica) {
    // The frame left is hidden first: the two never show together, so the window never grows to hold both
    // and run off the screen.
    (grafica ? frame_testo_ : frame_grafica_)->hide();
    (grafica ? frame_grafica_ : frame_testo_)->show();
    // Exactly one of the two menus is enabled, matching the panel shown.
    menu_grafica_->menuAction()->setEnabled(grafica);
    menu_testo_->menuAction()->setEnabled(!grafica);
}

void Volpe_brughi_09_statistica::metti_pannello_mappe(QWidget* pannello) {
    // Position 0 puts the panel above the Testo button, and stretch 1 gives it the spare height.
    grafica_->insertWidget(0, pannello, 1);
}

void Volpe_brughi_09_statistica::mappa_Click() {
    modo(true);
    // The hour report is disabled only when the map is opened by this button. testo_Click enables
    // it again, while the Modo menu switches panels without touching it.
    qsoora_->setEnabled(false);
    emit mappa_aperta();
}

void Volpe_brughi_09_statistica::Modalita_grafica_Click() {
    modo(true);
}

void Volpe_brughi_09_statistica::modalita_testo_Click() {
    modo(false);
}

void Volpe_brughi_09_statistica::testo_Click() {
    modo(false);
    qsoora_->setEnabled(true);
}

void Volpe_brughi_09_statistica::Assenti_Click() {
    // Hides this window and moves to Assenti without deleting the work files.
    app_.lascia_per(VolpeApplication::Finestra::Statistica, VolpeApplication::Uscita::Nascondi,
                    VolpeApplication::Finestra::Assenti);
}

void Volpe_brughi_09_statistica::usci_Click() {
    // Deletes the work files inside the error trap. A failure shows its message and keeps the
    // window open.
    const bool riuscito = in_trap(app_.dialogs(), 0, stats::kCodaStatistica,
                                  [&] { stats::elimina_file_di_lavoro(app_.stato().paths); });
    if (!riuscito)
        return;
    // The window is left only after all four files are gone.
    app_.lascia(VolpeApplication::Finestra::Statistica, VolpeApplication::Uscita::Scarica);
}

void Volpe_brughi_09_statistica::closeEvent(QCloseEvent* event) {
    // The close box leaves the window the way "&Esci" does, so the main window comes back.
    event->ignore();
    usci_Click();
}

} // namespace volpe
