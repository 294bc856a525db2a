// The intake of step 4: the button "Leggi file .EDI" (`caricaedi`), the button "Inserisci File" (`Marcafile`)
// and the File items "Apri file log EDI", "Inserisci file" and "aggiorna categoria"; the boxes, labels and
// frames in which a run shows the log it read.
//
// The window holds no check of its own: each click asks the intake session (intake/intake_session.h), which
// shows its work on the window's controls through the window's one screen adapter as it goes.
#include "main_window.h"

#include "app/ui/volpe_application.h"
#include "common/ui/qt_screen.h"
#include "contest/main_window_controls.h"
#include "intake/category_correction.h"
#include "intake/intake_session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace volpe {

namespace c = ctl::frm_log;

namespace {

// The boxes of the log in hand, each with the caption beside it.
struct Casella {
    // The object name the box receives; later lookups by findChild rely on it.
    const char* nome;
    // Caption of the QLabel placed to the left of the box; the empty one gives kText5 a blank
    // caption.
    const char* etichetta;
};

// Table order is grid order, filled row by row at five label and box pairs a row. An entry whose
// name already exists in the window is skipped and takes no cell.
constexpr Casella kCaselle[] = {
    {c::kNomedelfile, "File"},
    {c::kUltimoCall, "Log"},
    {c::kNomeContest, "Contest"},
    {c::kDatainizio, "Inizio"},
    {c::kDatafine, "Fine"},
    {c::kCallusato, "Call"},
    {c::kLocusato, "Locatore"},
    {c::kCodscambiato, "Provincia"},
    {c::kQthcontest, "QTH"},
    {c::kQthcontest2, "QTH 2"},
    {c::kCategoria, "Sezione"},
    {c::kFrequenza, "Banda"},
    {c::kClub, "Club"},
    {c::kNomecognome, "Nome"},
    {c::kCallmio, "Responsabile"},
    {c::kIndirizzo, "Indirizzo"},
    {c::kCodicepostale, "CAP"},
    {c::kCitta, "Citt\xE0"},
    {c::kNazione, "Nazione"},
    {c::kTelefono, "Telefono"},
    {c::kBBS, "BBS / mail"},
    {c::kAltriop, "Operatori"},
    {c::kAltriop2, "Operatori 2"},
    {c::kTrasmettitore, "TX"},
    {c::kPotenza, "Potenza"},
    {c::kRicevitore, "RX"},
    {c::kAntenna, "Antenna"},
    {c::kAltezzadaterra, "Alt. suolo"},
    {c::kAsl, "Alt. s.l.m."},
    {c::kQsovalidi, "QSO validi"},
    {c::kMoltdiband, "Molt. banda"},
    {c::kPuntiqrb, "Punti QSO"},
    {c::kSquares, "Squares"},
    {c::kBonuswwl, "Bonus WWL"},
    {c::kMoltwwl, "Molt. WWL"},
    {c::kPuntibonus, "Punti bonus"},
    {c::kNumscambi, "Scambi"},
    {c::kBonuscambi, "Bonus scambi"},
    {c::kMoltscambi, "Molt. scambi"},
    {c::kPbscambi, "Punti scambi"},
    {c::kPaesiDXCC, "DXCC"},
    {c::kBonusDXCC, "Bonus DXCC"},
    {c::kMoltDXCC, "Molt. DXCC"},
    {c::kPuntiDXCC, "Punti DXCC"},
    {c::kQRB, "Dichiarato"},
    {c::kCalldx, "Call DX"},
    {c::kQrbdx, "QRB DX"},
    {c::kCodicecategoria, "Codice"},
    {c::kDescrizione, "Descrizione"},
    {c::kBanda, "Banda"},
    {c::kSommaqrb, "Somma QRB"},
    {c::kDifferenza, "Differenza"},
    {c::kPercentuale, "Percentuale"},
    {c::kFinale, "Finale"},
    {c::kDoppi, "Doppi"},
    {c::kDoppiRilevati, "Doppi rilevati"},
    {c::kQsoerr, "QSO error"},
    {c::kTmpContest, "Durata"},
    {c::kQRBX1, "Punti dichiarati"},
    {c::kSezALog, "Sezione a log"},
    {c::kNomeSez, "Nome sezione"},
    {c::kCodSez, "Codice sezione"},
    {c::kPercMem, "Qso in cat."},
    {c::kText5, ""},
};

} // namespace

// Defaulted in this file, where intake_session.h makes IntakeSession a complete type, so the owned
// session can be destroyed here.
Volpe_brughi_00_log::~Volpe_brughi_00_log() = default;

// Each control is created only if no object of its name exists yet, so a control already present
// in the window is kept rather than duplicated.
void Volpe_brughi_00_log::crea_area_intake() {
    // Falls back to the window itself when there is no central widget.
    QWidget* centro = centralWidget() ? centralWidget() : this;
    // findChild searches recursively, so a matching name anywhere under the window counts as
    // present.
    auto esiste = [this](const char* nome) {
        return findChild<QObject*>(QString::fromLatin1(nome)) != nullptr;
    };
    auto etichetta = [](const char* nome, const QString& testo, QWidget* padre) {
        return con_nome(new QLabel(testo, padre), nome);
    };

    auto* riquadro = new QWidget(centro);
    auto* griglia = new QGridLayout(riquadro);
    // Five pairs of label and box a row keep the window within a laptop's screen with every panel shown.
    constexpr int kColonne = 5;
    // i counts only the boxes actually created, so skipped entries leave no gaps.
    int i = 0;
    for (const Casella& c : kCaselle) {
        if (esiste(c.nome))
            continue;
        auto* box = con_nome(new QLineEdit(riquadro), c.nome);
        box->setReadOnly(true);
        // Row is i / 5 and the label column is (i % 5) * 2; for example, i = 7 puts the label at
        // row 1, column 4 and the box at column 5.
        griglia->addWidget(new QLabel(testo_qt(c.etichetta), riquadro), i / kColonne, (i % kColonne) * 2);
        griglia->addWidget(box, i / kColonne, (i % kColonne) * 2 + 1);
        ++i;
    }
    // Rounds the row count up: 12 boxes give riga 3, 10 give 2 and none give 0.
    int riga = (i + kColonne - 1) / kColonne;

    // Category and the filing's labels.
    if (!esiste(c::kLabel60))
        griglia->addWidget(etichetta(c::kLabel60, QStringLiteral("Categoria"), riquadro), riga, 0);
    // The combo is editable, so a category other than 1A or 2A can be typed; Aggiorna_Click reads
    // its currentText.
    if (!esiste(c::kNewcate)) {
        auto* newcate = con_nome(new QComboBox(riquadro), c::kNewcate);
        newcate->setEditable(true);
        newcate->addItems({QStringLiteral("1A"), QStringLiteral("2A")});
        griglia->addWidget(newcate, riga, 1);
    }
    if (!esiste(c::kAggiorna)) {
        auto* aggiorna =
            con_nome(new QPushButton(QStringLiteral("Aggio&rna Categoria"), riquadro), c::kAggiorna);
        aggiorna->setToolTip(QStringLiteral("Scegli la categoria e conferma"));
        // Starts disabled; nothing here enables it.
        aggiorna->setEnabled(false);
        connect(aggiorna, &QPushButton::clicked, this, &Volpe_brughi_00_log::Aggiorna_Click);
        griglia->addWidget(aggiorna, riga, 2);
    }
    if (!esiste(c::kLblCat))
        griglia->addWidget(etichetta(c::kLblCat, QString(), riquadro), riga, 3);
    if (!esiste(c::kLabel64))
        griglia->addWidget(etichetta(c::kLabel64, QStringLiteral("Differenza"), riquadro), riga, 4);
    ++riga;
    // These labels go on the next row, one per column in table order, all hidden until a run shows
    // them.
    const struct {
        const char* nome;
        const char* testo;
    } kEtichetteNascoste[] = {{c::kInserimentoFallito, "!!!  LOG non Inserito   !!!!"},
                              {c::kInsautomatico, "LOG inserito in modo automatico"},
                              {c::kPunteggDecurt, "Punt. decurtato per error / qso doppi"},
                              {c::kLabel34, "Sezione attribuita"}};
    int colonna = 0;
    for (const auto& e : kEtichetteNascoste) {
        if (esiste(e.nome))
            continue;
        QLabel* l = etichetta(e.nome, testo_qt(e.testo), riquadro);
        l->setVisible(false);
        griglia->addWidget(l, riga, colonna++);
    }
    ++riga;
    // The literal names "ins_auto" and "turbo" must match those used by opzioni_di and the two
    // click handlers, which find the boxes by name.
    if (!esiste("ins_auto")) {
        auto* ins_auto =
            con_nome(new QCheckBox(QStringLiteral("Inserimento automatico"), riquadro), "ins_auto");
        connect(ins_auto, &QCheckBox::clicked, this, &Volpe_brughi_00_log::ins_auto_Click);
        // Each box spans two grid columns.
        griglia->addWidget(ins_auto, riga, 0, 1, 2);
    }
    if (!esiste("turbo")) {
        auto* turbo = con_nome(new QCheckBox(QStringLiteral("Inserimento Turbo"), riquadro), "turbo");
        connect(turbo, &QCheckBox::clicked, this, &Volpe_brughi_00_log::turbo_Click);
        griglia->addWidget(turbo, riga, 2, 1, 2);
    }
    ++riga;

    // The panels of a refused file name side by side, the new name's two panels one over the other beside the
    // explanation, so the window keeps within a laptop's screen while they show.
    auto* pannelli = new QHBoxLayout;
    auto* a_destra = new QVBoxLayout;
    if (!esiste(c::kFrameNomefile)) {
        auto* frame =
            con_nome(new QGroupBox(QStringLiteral("Errore Nome File"), riquadro), c::kFrameNomefile);
        auto* l = new QGridLayout(frame);
        l->addWidget(
            new QLabel(testo_qt("I file devono  essere rinominati con la seguente modalit\xE0 :"), frame), 0,
            0, 1, 2);
        l->addWidget(new QLabel(QStringLiteral("CATEGORIA-NOMINATIVO. EDI "), frame), 1, 0, 1, 2);
        l->addWidget(etichetta(c::kLabel70, QStringLiteral(" Esempio corretto : "), frame), 2, 0);
        l->addWidget(etichetta(c::kLblCallRinomina, QString(), frame), 2, 1);
        l->addWidget(new QLabel(QStringLiteral("Nome del file :"), frame), 3, 0);
        l->addWidget(etichetta(c::kNomeFileScelto, QString(), frame), 3, 1);
        // Found by the name "categoria_non_conforme" in collega_correzione_nome and connected
        // there.
        auto* rinomina = con_nome(new QPushButton(QStringLiteral("Rinomina il file in modo corretto"), frame),
                                  "categoria_non_conforme");
        l->addWidget(rinomina, 4, 0);
        // "Label74" acts as the close control through the event filter that
        // collega_correzione_nome installs by this name.
        l->addWidget(etichetta("Label74", QStringLiteral("ESCI"), frame), 4, 1);
        frame->setVisible(false);
        // Top alignment keeps the error panel from stretching to the height of the column beside
        // it.
        pannelli->addWidget(frame, 0, Qt::AlignTop);
    }
    if (!esiste(c::kFrameAssegnacat)) {
        auto* frame = con_nome(new QGroupBox(riquadro), c::kFrameAssegnacat);
        auto* l = new QGridLayout(frame);
        auto* box = con_nome(new QLineEdit(frame), c::kRinominaFile);
        l->addWidget(box, 0, 0);
        l->addWidget(new QLabel(QStringLiteral("scrivi il nuovo nome e PREMI INVIO o ok"), frame), 1, 0);
        auto* ok = con_nome(new QPushButton(QStringLiteral("OK"), frame), "Command1");
        l->addWidget(ok, 0, 1);
        frame->setVisible(false);
        a_destra->addWidget(frame);
    }
    if (!esiste(c::kFrameRicarica)) {
        auto* frame = con_nome(new QGroupBox(riquadro), c::kFrameRicarica);
        auto* l = new QGridLayout(frame);
        l->addWidget(new QLabel(testo_qt("il file \xE8 stato rinominato  in :"), frame), 0, 0);
        l->addWidget(etichetta(c::kFileRinominato, QString(), frame), 0, 1);
        auto* salva = con_nome(new QPushButton(QStringLiteral("salva file"), frame), c::kOkSalva);
        auto* ricarica =
            con_nome(new QPushButton(QStringLiteral("&Ricarica il File"), frame), c::kRicaricaFile);
        l->addWidget(salva, 1, 0);
        l->addWidget(ricarica, 1, 1);
        frame->setVisible(false);
        a_destra->addWidget(frame);
    }
    // The stretch keeps the two right-hand panels at the top of their column.
    a_destra->addStretch();
    pannelli->addLayout(a_destra);
    pannelli->addStretch();
    // The panel row spans eight grid columns, and riga then moves past it.
    griglia->addLayout(pannelli, riga++, 0, 1, 8);

    // With a vertical box as the central layout, the area goes in before its last two items. With
    // fewer than two items, the negative index makes Qt append it. Otherwise it becomes a new row
    // of area_intake_ spanning to the right edge.
    if (auto* colonna_principale = qobject_cast<QVBoxLayout*>(centro->layout()))
        colonna_principale->insertWidget(colonna_principale->count() - 2, riquadro);
    else
        area_intake_->addWidget(riquadro, area_intake_->rowCount(), 0, 1, -1);
}

// Created on the first call and reused afterwards; every handler in these files goes through this
// accessor rather than the member.
IntakeSession& Volpe_brughi_00_log::sessione() {
    if (!sessione_) {
        AppState& s = app_.stato();
        sessione_ = std::make_unique<IntakeSession>(s.paths, app_.dialogs(), schermo(), s.impostazioni,
                                                    s.tabella_province, s.colori_categoria, s.ricarica);
    }
    return *sessione_;
}

// Carries out what a session call reports: it clears unici_call on request, and when
// fine_programma holds a message it shows it with icona_fine and ends the program.
void Volpe_brughi_00_log::dopo_click(const EsitoClick& esito) {
    if (esito.azzera_unici_call)
        app_.stato().unici_call = 0;
    if (esito.fine_programma) {
        app_.dialogs().message(*esito.fine_programma, {}, esito.icona_fine);
        app_.termina_programma({});
    }
}

namespace {

// Reads the two check boxes by name; a missing box leaves that option at the default of
// OpzioniInserimento.
OpzioniInserimento opzioni_di(const QObject& finestra) {
    OpzioniInserimento o;
    if (auto* c = finestra.findChild<QCheckBox*>(QStringLiteral("ins_auto")))
        o.ins_auto = c->isChecked();
    if (auto* c = finestra.findChild<QCheckBox*>(QStringLiteral("turbo")))
        o.turbo = c->isChecked();
    return o;
}

} // namespace

void Volpe_brughi_00_log::caricaedi_Click() {
    dopo_click(sessione().caricaedi_Click(opzioni_di(*this)));
}

void Volpe_brughi_00_log::Marcafile_Click() {
    dopo_click(sessione().Marcafile_Click(opzioni_di(*this)));
}

void Volpe_brughi_00_log::apri_Click() {
    dopo_click(sessione().apri_Click());
}

// Menu item alias that runs the same path as the "Inserisci File" button.
void Volpe_brughi_00_log::Marcatura_Click() {
    Marcafile_Click();
}

// Menu item alias for the "Aggiorna Categoria" button.
void Volpe_brughi_00_log::aggiorna_categoria_Click() {
    Aggiorna_Click();
}

// Each value is looked up by name, first as a line edit, then as a combo, and is empty if neither
// exists. The session is told only when aggiorna_categoria_log returns a result.
void Volpe_brughi_00_log::Aggiorna_Click() {
    auto testo = [this](const char* nome) {
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
            return testo_volpe(e->text());
        if (auto* c = findChild<QComboBox*>(QString::fromLatin1(nome)))
            return testo_volpe(c->currentText());
        return std::string();
    };
    const auto correzione =
        aggiorna_categoria_log(sessione().nuovo_nome_file(), testo(c::kNewcate), testo(c::kBanda),
                               testo(c::kDescrizione), schermo(), app_.dialogs());
    if (!correzione)
        return;
    sessione().categoria_corretta();
}

// Ticking "Inserimento Turbo" ticks "Inserimento automatico"; unticking the latter unticks the former.
void Volpe_brughi_00_log::ins_auto_Click() {
    auto* ins_auto = findChild<QCheckBox*>(QStringLiteral("ins_auto"));
    auto* turbo = findChild<QCheckBox*>(QStringLiteral("turbo"));
    // Acts only on unticking; ticking "Inserimento automatico" alone leaves "Inserimento Turbo" as
    // it was.
    if (ins_auto && turbo && !ins_auto->isChecked())
        turbo->setChecked(false);
}

void Volpe_brughi_00_log::turbo_Click() {
    auto* ins_auto = findChild<QCheckBox*>(QStringLiteral("ins_auto"));
    auto* turbo = findChild<QCheckBox*>(QStringLiteral("turbo"));
    // Acts only on ticking; unticking turbo leaves "Inserimento automatico" ticked.
    if (ins_auto && turbo && turbo->isChecked())
        ins_auto->setChecked(true);
}

} // namespace volpe
