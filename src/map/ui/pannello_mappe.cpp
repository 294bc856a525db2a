/*
 * Builds the map panel's widgets and turns the operator's actions into runs of the map engine.
 * Buttons and options read the widgets into option structs and pass them, with the panel's own
 * `StatoMappa`, to `mappe::esegui` or `mappe::Lista_partecipanti_Click`. The commands those return
 * go to `replay`, which draws them on `Picture1` in order. Every run gets the same `stato_`, so
 * conversion values left by one run are still there for the next. A layers run refills the station
 * list, whose items start a per-station run when selected or clicked again.
 */
#include "map/ui/pannello_mappe.h"

#include "app/ui/volpe_application.h"
#include "app/ui/volpe_window.h"
#include "map/map_controls.h"
#include "map/map_layers.h"
#include "map/report/map_pictures.h"
#include "map/station_drawing.h"
#include "map/ui/picture_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <variant>

namespace volpe {

namespace c = ctl::mappe;

namespace {

// Grid widths are kept in twips, 15 to a pixel.
constexpr int kLarghezzaColonna = 600 / 15;
// Row height in pixels; the grid's fixed size comes to 2 x 40 + 4 = 84 wide and 13 x 22 + 4 = 290
// high.
constexpr int kAltezzaRiga = 22;
// Where an item of the station list keeps the station it shows.
constexpr int kRuoloCall = Qt::UserRole;
// A second data role, so an item holds call and category apart from its shown text.
constexpr int kRuoloCategoria = Qt::UserRole + 1;

QString testo_di(std::string_view s) {
    return testo_qt(s);
}

} // namespace

PannelloMappe::PannelloMappe(VolpeApplication& app, QWidget* parent) : QWidget(parent), app_(app) {
    auto* riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);

    // The labels are children of the drawing surface, placed at fixed pixel positions over the map
    // and hidden until "Field" shows them.
    picture1_ = con_nome(new PictureBox(this), c::kPicture1);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(12);
    verdana.setBold(true);
    for (const auto& e : c::kEtichette) {
        auto* l = con_nome(new QLabel(QString::fromLatin1(e.testo), picture1_), e.nome);
        l->setFont(verdana);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->move(e.left, e.top);
        l->adjustSize();
        l->hide();
        etichette_.push_back(l);
    }
    riga->addWidget(picture1_, 0, Qt::AlignTop);

    auto* comandi = new QVBoxLayout;
    auto* mappe = new QHBoxLayout;
    option1_ = con_nome(new QRadioButton(QStringLiteral("Map 1"), this), c::kOption1);
    option2_ = con_nome(new QRadioButton(QStringLiteral("Map 2"), this), c::kOption2);
    option6_ = con_nome(new QRadioButton(QStringLiteral("Map 3"), this), c::kOption6);
    // Checked before the toggled connections exist, so no option slot runs now; the constructor
    // sets the starting picture at its end instead.
    option1_->setChecked(true);
    for (QRadioButton* o : {option1_, option2_, option6_})
        mappe->addWidget(o);
    // An option acts when it becomes selected; pressing the one already selected changes nothing.
    connect(option1_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option1_Click();
    });
    connect(option2_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option2_Click();
    });
    connect(option6_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option6_Click();
    });
    comandi->addLayout(mappe);

    check_tutti_ = con_nome(new QCheckBox(QStringLiteral("tutti i qso"), this), c::kCheck_tutti);
    check_part_ = con_nome(new QCheckBox(QStringLiteral("Partecipanti"), this), c::kCheck_part);
    check_squares_ = con_nome(new QCheckBox(QStringLiteral("Squares"), this), c::kCheck_squares);
    check_field_ = con_nome(new QCheckBox(QStringLiteral("Field"), this), c::kCheck_Field);
    for (QCheckBox* b : {check_tutti_, check_part_, check_squares_, check_field_})
        comandi->addWidget(b);

    frequenza_ = con_nome(new QComboBox(this), c::kFrequenza);
    // Editable, so the band passed to the engine is whatever text the box shows, typed or chosen.
    frequenza_->setEditable(true);
    frequenza_->addItem(QStringLiteral("144 Mhz"));
    frequenza_->setEditText(QStringLiteral("144 Mhz"));
    comandi->addWidget(frequenza_);

    auto* pulsanti = new QHBoxLayout;
    // Makes a named button wired to one slot; it holds `pulsanti` by reference and runs only
    // inside the constructor.
    auto pulsante = [&](const char* testo, const char* nome, void (PannelloMappe::*slot)()) {
        auto* b = con_nome(new QPushButton(QString::fromLatin1(testo), this), nome);
        connect(b, &QPushButton::clicked, this, slot);
        pulsanti->addWidget(b);
    };
    pulsante("Mostra", c::kEsegui, &PannelloMappe::esegui_Click);
    pulsante("Show", c::kIllustra, &PannelloMappe::illustra_Click);
    pulsante("Field", c::kLinee, &PannelloMappe::linee_Click);
    pulsante("reset", c::kResetta, &PannelloMappe::resetta_Click);
    comandi->addLayout(pulsanti);

    check1_ = con_nome(new QCheckBox(QStringLiteral("NO reset map"), this), c::kCheck1);
    check_line_ = con_nome(new QCheckBox(QStringLiteral("Solo punti"), this), c::kCheck_line);
    comandi->addWidget(check1_);
    comandi->addWidget(check_line_);

    lista_ = con_nome(new QListWidget(this), c::kLista_partecipanti);
    lista_->setFont(QFont(QStringLiteral("Courier New")));
    lista_->setSortingEnabled(true);
    // The filter sees a press on the viewport before the list moves its current row, so
    // `eventFilter` can record the row as it was.
    lista_->viewport()->installEventFilter(this);
    // A new current row (a click, the keys, or the code) draws its station; a click on the row already
    // current draws it again.
    connect(lista_, &QListWidget::currentRowChanged, this, [this](int r) {
        // r is -1 when the list has no current row; nothing is drawn then.
        if (r >= 0)
            Lista_partecipanti_Click();
    });
    connect(lista_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // When the click moved the current row, currentRowChanged has already drawn it and the
        // rows differ, so each click draws once.
        if (lista_->row(item) == riga_alla_pressione_)
            Lista_partecipanti_Click();
    });
    auto* basso = new QHBoxLayout;
    basso->addWidget(lista_, 1);

    auto* frame1 = con_nome(new QGroupBox(this), c::kFrame1);
    auto* colonna = new QVBoxLayout(frame1);
    titolo_ = con_nome(new QLabel(frame1), c::kTitolo);
    colonna->addWidget(titolo_);
    // Thirteen rows by two columns: field names or "Totali" on the left, the counts from
    // `scrivi_griglia` on the right.
    grid_field_ =
        con_nome(new QTableWidget(static_cast<int>(mappe::kRigheGriglia), 2, frame1), c::kGrid_field);
    grid_field_->horizontalHeader()->hide();
    grid_field_->verticalHeader()->hide();
    grid_field_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (std::size_t i = 0; i < mappe::kRigheGriglia; ++i) {
        const QString campo =
            i < mappe::kCampiGriglia.size() ? testo_di(mappe::kCampiGriglia[i]) : QStringLiteral("Totali");
        auto* item = new QTableWidgetItem(campo);
        item->setTextAlignment(Qt::AlignCenter);
        grid_field_->setItem(static_cast<int>(i), 0, item);
    }
    grid_field_->setColumnWidth(0, kLarghezzaColonna);
    grid_field_->setColumnWidth(1, kLarghezzaColonna);
    // The thirteen rows show whole, without a scroll bar.
    grid_field_->verticalHeader()->setDefaultSectionSize(kAltezzaRiga);
    grid_field_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_field_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_field_->setFixedSize(2 * kLarghezzaColonna + 4,
                              static_cast<int>(mappe::kRigheGriglia) * kAltezzaRiga + 4);
    colonna->addWidget(grid_field_);
    colonna->addStretch(1);
    basso->addWidget(frame1);
    comandi->addLayout(basso, 1);

    riga->addLayout(comandi);
    // The panel opens on the starting picture even though Map 1 is the checked option.
    picture1_->mostra_mappa(report::map_picture(report::MapPicture::Iniziale));
}

mappe::Mappa PannelloMappe::mappa_scelta() const {
    if (option6_->isChecked())
        return mappe::Mappa::Mappa3;
    // Map 1 whenever neither Map 2 nor Map 3 is checked.
    return option2_->isChecked() ? mappe::Mappa::Mappa2 : mappe::Mappa::Mappa1;
}

void PannelloMappe::etichette(bool visibili) {
    for (QLabel* l : etichette_)
        l->setVisible(visibili);
}

void PannelloMappe::replay(const mappe::Comandi& comandi) {
    // Commands act in the order given, so a Pulisci partway through removes only what came before
    // it; a command of any other kind does nothing here.
    for (const mappe::Comando& c : comandi) {
        if (const auto* cerchio = std::get_if<mappe::Cerchio>(&c))
            picture1_->disegna(*cerchio);
        else if (const auto* linea = std::get_if<mappe::Linea>(&c))
            picture1_->disegna(*linea);
        else if (std::holds_alternative<mappe::Pulisci>(c))
            picture1_->pulisci();
        else if (const auto* e = std::get_if<mappe::Etichette>(&c))
            etichette(e->visibili);
    }
}

void PannelloMappe::scrivi_griglia(const std::array<long, mappe::kRigheGriglia>& griglia) {
    // Writes column 1 only, one count per row; each setItem replaces the cell's previous item.
    for (std::size_t i = 0; i < griglia.size(); ++i) {
        auto* item = new QTableWidgetItem(QString::number(griglia[i]));
        item->setTextAlignment(Qt::AlignCenter);
        grid_field_->setItem(static_cast<int>(i), 1, item);
    }
}

void PannelloMappe::messaggio(const std::optional<std::string>& testo) {
    // Nothing opens when the engine returns no message.
    if (testo)
        app_.dialogs().message(*testo);
}

void PannelloMappe::Option1_Click() {
    picture1_->mostra_mappa(report::map_picture(report::MapPicture::Mappa1));
}

void PannelloMappe::Option2_Click() {
    picture1_->mostra_mappa(report::map_picture(report::MapPicture::Mappa2));
}

void PannelloMappe::Option6_Click() {
    picture1_->mostra_mappa(report::map_picture(report::MapPicture::Mappa3));
    // Map 3 hides the field labels; Options 1 and 2 leave them as they are. Showing any map also
    // clears the drawing.
    etichette(false);
}

void PannelloMappe::mostra(bool pulisci_prima) {
    mappe::OpzioniMostra o;
    o.frequenza = testo_volpe(frequenza_->currentText());
    o.tutti = check_tutti_->isChecked();
    o.partecipanti = check_part_->isChecked();
    o.squares = check_squares_->isChecked();
    o.field = check_field_->isChecked();
    o.mappa = mappa_scelta();
    // True only for "Show"; "Mostra" and "Esegui" draw over what is there.
    o.pulisci_prima = pulisci_prima;
    // `stato_` goes by reference and keeps what this run leaves in it.
    const auto e = mappe::esegui(app_.stato().paths, o, stato_);
    replay(e.comandi);
    if (e.lista_partecipanti) {
        // Clearing and refilling would otherwise move the current row and start station runs.
        const QSignalBlocker quieta(lista_);
        lista_->clear();
        // Each item carries the station it shows (the list sorts its items).
        for (const mappe::VocePartecipante& v : *e.lista_partecipanti) {
            auto* item = new QListWidgetItem(testo_qt(v.testo));
            item->setData(kRuoloCall, testo_qt(v.call));
            item->setData(kRuoloCategoria, testo_qt(v.categoria));
            lista_->addItem(item);
        }
    }
    // Without a new title the old one stays; the grid below is rewritten on every run.
    if (e.titolo)
        titolo_->setText(testo_qt(*e.titolo));
    scrivi_griglia(e.griglia);
    messaggio(e.messaggio);
}

void PannelloMappe::esegui_Click() {
    mostra(false);
}

void PannelloMappe::esegui2_Click() {
    esegui_Click();
}

void PannelloMappe::illustra_Click() {
    mostra(true);
}

void PannelloMappe::linee_Click() {
    // On Map 3 the button draws nothing and shows no labels.
    if (mappa_scelta() == mappe::Mappa::Mappa3)
        return;
    replay(mappe::bande_campi());
    etichette(true);
}

void PannelloMappe::linee2_Click() {
    linee_Click();
}

void PannelloMappe::resetta_Click() {
    etichette(false);
    picture1_->pulisci();
    // When another option was selected this runs Option1_Click and shows Map 1, so the starting
    // picture is set after it to be what stays.
    option1_->setChecked(true);
    picture1_->mostra_mappa(report::map_picture(report::MapPicture::Iniziale));
}

void PannelloMappe::Reset_Click() {
    resetta_Click();
}

void PannelloMappe::mostra_mappa_iniziale() {
    picture1_->mostra_mappa(report::map_picture(report::MapPicture::Iniziale));
}

void PannelloMappe::Lista_partecipanti_Click() {
    // Both signals fire with the clicked row already current, so the current item is the one to
    // draw; an empty list gives nothing.
    const QListWidgetItem* voce = lista_->currentItem();
    if (!voce)
        return;
    mappe::OpzioniStazione o;
    o.call = testo_volpe(voce->data(kRuoloCall).toString());
    o.categoria = testo_volpe(voce->data(kRuoloCategoria).toString());
    o.no_reset = check1_->isChecked();
    o.solo_punti = check_line_->isChecked();
    o.field = check_field_->isChecked();
    o.mappa = mappa_scelta();
    // The same `stato_` as the layers run, so a station run starts from what the last run left.
    const auto e = mappe::Lista_partecipanti_Click(app_.stato().paths, o, stato_);
    replay(e.comandi);
    messaggio(e.messaggio);
}

bool PannelloMappe::eventFilter(QObject* watched, QEvent* event) {
    // Only presses on the list's viewport are recorded; every event still goes on to the base
    // filter, so the press selects as usual.
    if (watched == lista_->viewport() && event->type() == QEvent::MouseButtonPress)
        riga_alla_pressione_ = lista_->currentRow();
    return QWidget::eventFilter(watched, event);
}

} // namespace volpe
