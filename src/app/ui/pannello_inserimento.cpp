/*
 * Lays out the intake panel as one grid. The read-only boxes come from kCaselle, five
 * label-and-box pairs to a row, and a box is skipped when the main window already has a control
 * with that name. Below them come the category row, four hidden status labels, the two check boxes
 * for the automatic modes, and a free row for the file-name correction panel. The two intake
 * buttons are made on the central widget. A key filter passes the character of a key press, and
 * the classic code and shift state of a key release, to the buttons' handlers. Each click reads
 * the check boxes into OpzioniInserimento, hands them to the IntakeSession made on first use, and
 * ends the program when the session's result asks for it.
 */
#include "app/ui/pannello_inserimento.h"

#include "app/ui/volpe_application.h"
#include "app/ui/volpe_brughi_00_log.h"
#include "common/text.h"
#include "common/ui/larghezza_testo.h"
#include "common/ui/qt_screen.h"
#include "contest/main_window_controls.h"
#include "intake/category_correction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace volpe {

namespace c = ctl::frm_log;

namespace {

// The boxes of the log in hand, each with the caption beside it.
struct Casella {
    // The object name by which the session finds the box.
    const char* nome;
    // The caption, in Latin-1, which testo_qt converts when the label is made.
    const char* etichetta;
};

// The order of the entries is the order of the boxes in the grid, row by row.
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

// The key codes these handlers compare against: 65 is 'A', and F5 and F7 follow from F1 = 112 in
// codice_tasto (112 + 4 = 116, 112 + 6 = 118).
constexpr int kTastoA = 65;
constexpr int kTastoF5 = 116;
constexpr int kTastoF7 = 118;

// The classic key code of a released key: letters and digits as their upper-case character, F1..F12 as
// 112..123; 0 for any other key.
int codice_tasto(int tasto_qt) {
    // Example: Qt::Key_C gives 65 + 2 = 67 ('C'), and Qt::Key_F5 gives 112 + 4 = 116.
    if (tasto_qt >= Qt::Key_A && tasto_qt <= Qt::Key_Z)
        return kTastoA + (tasto_qt - Qt::Key_A);
    if (tasto_qt >= Qt::Key_0 && tasto_qt <= Qt::Key_9)
        return '0' + (tasto_qt - Qt::Key_0);
    if (tasto_qt >= Qt::Key_F1 && tasto_qt <= Qt::Key_F12)
        return 112 + (tasto_qt - Qt::Key_F1);
    return 0;
}

int maiuscolo(int codice) {
    // Only codes 0..127 are upper-cased; 'a' (97) becomes 65, and any code outside that range
    // comes back unchanged.
    return (codice >= 0 && codice < 128) ? upper_ascii_char(static_cast<char>(codice)) : codice;
}

// Turns the key events of the two buttons into their KeyPress and KeyUp handlers.
class TastiInserimento : public QObject {
public:
    explicit TastiInserimento(PannelloInserimento* pannello) : QObject(pannello), pannello_(pannello) {}

protected:
    // Always returns false, so the button still handles each key itself (Space still clicks it),
    // and the events of any other object are left alone.
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        const bool carica = oggetto == pannello_->caricaedi();
        if (!carica && oggetto != pannello_->Marcafile())
            return false;
        if (evento->type() == QEvent::KeyPress) {
            auto* tasto = static_cast<QKeyEvent*>(evento);
            // Shift, the arrows and the function keys carry no text, so they never reach a
            // KeyPress handler.
            if (tasto->text().isEmpty())
                return false;
            // Only the first character of the typed text is passed; if the handler changes it, the
            // change is dropped here.
            int codice = tasto->text().at(0).unicode();
            if (carica)
                pannello_->caricaedi_KeyPress(codice);
            else
                pannello_->Marcafile_KeyPress(codice);
        } else if (evento->type() == QEvent::KeyRelease) {
            auto* tasto = static_cast<QKeyEvent*>(evento);
            // A held key sends repeated releases; skipping them keeps a held F5 from firing the
            // click again and again.
            if (tasto->isAutoRepeat())
                return false;
            const int codice = codice_tasto(tasto->key());
            const int shift = tasto->modifiers().testFlag(Qt::ShiftModifier) ? 1 : 0;
            if (carica)
                pannello_->caricaedi_KeyUp(codice, shift);
            else
                pannello_->Marcafile_KeyUp(codice, shift);
        }
        return false;
    }

private:
    PannelloInserimento* pannello_;
};

} // namespace

PannelloInserimento::PannelloInserimento(VolpeApplication& app, Volpe_brughi_00_log& finestra,
                                         QWidget* centro)
    : QWidget(centro), app_(app), finestra_(finestra) {
    crea_controlli();
    // The buttons belong to the central widget and not to the panel, so the main window can place
    // them in its own row; they stay hidden until shown.
    caricaedi_ = con_nome(new QPushButton(QStringLiteral("Leggi file .EDI"), centro), c::kCaricaedi);
    caricaedi_->setVisible(false);
    Marcafile_ = con_nome(new QPushButton(QStringLiteral("Inserisci File"), centro), c::kMarcafile);
    Marcafile_->setVisible(false);
    connect(caricaedi_, &QPushButton::clicked, this, &PannelloInserimento::caricaedi_Click);
    connect(Marcafile_, &QPushButton::clicked, this, &PannelloInserimento::Marcafile_Click);
    auto* filtro = new TastiInserimento(this);
    caricaedi_->installEventFilter(filtro);
    Marcafile_->installEventFilter(filtro);
}

PannelloInserimento::~PannelloInserimento() = default;

void PannelloInserimento::crea_controlli() {
    // The search covers the whole main window, so a box whose name the window already has is not
    // made a second time.
    auto esiste = [this](const char* nome) {
        return finestra_.findChild<QObject*>(QString::fromLatin1(nome)) != nullptr;
    };
    auto etichetta = [](const char* nome, const QString& testo, QWidget* padre) {
        return con_nome(new QLabel(testo, padre), nome);
    };

    auto* griglia = new QGridLayout(this);
    // Five pairs of label and box a row keep the window within a laptop's screen with every panel shown.
    constexpr int kColonne = 5;
    int i = 0;
    for (const Casella& casella : kCaselle) {
        if (esiste(casella.nome))
            continue;
        // Room for a value of sixteen characters (a call, a date, the contest's name, a station's
        // description) seen whole.
        auto* box = largo_per(con_nome(new QLineEdit(this), casella.nome), QString(16, QLatin1Char('0')));
        box->setReadOnly(true);
        // Example: the eighth box made (i = 7) goes on row 7 / 5 = 1, with its label in column (7
        // % 5) * 2 = 4 and the box in column 5.
        griglia->addWidget(new QLabel(testo_qt(casella.etichetta), this), i / kColonne, (i % kColonne) * 2);
        griglia->addWidget(box, i / kColonne, (i % kColonne) * 2 + 1);
        ++i;
    }
    // Rounds up to the first row left free: i = 12 gives (12 + 4) / 5 = 3, and i = 10 gives 2.
    int riga = (i + kColonne - 1) / kColonne;

    // Category and the filing's labels.
    griglia->addWidget(etichetta(c::kLabel60, QStringLiteral("Categoria"), this), riga, 0);
    auto* newcate = con_nome(new QComboBox(this), c::kNewcate);
    // Editable, so a category other than the two listed can be typed.
    newcate->setEditable(true);
    newcate->addItems({QStringLiteral("1A"), QStringLiteral("2A")});
    griglia->addWidget(newcate, riga, 1);
    auto* aggiorna = con_nome(new QPushButton(QStringLiteral("Aggio&rna Categoria"), this), c::kAggiorna);
    aggiorna->setToolTip(QStringLiteral("Scegli la categoria e conferma"));
    // Starts disabled; this panel never enables it.
    aggiorna->setEnabled(false);
    connect(aggiorna, &QPushButton::clicked, this, &PannelloInserimento::Aggiorna_Click);
    griglia->addWidget(aggiorna, riga, 2);
    griglia->addWidget(etichetta(c::kLblCat, QString(), this), riga, 3);
    griglia->addWidget(etichetta(c::kLabel64, QStringLiteral("Differenza"), this), riga, 4);
    ++riga;
    const struct {
        const char* nome;
        const char* testo;
    } kEtichetteNascoste[] = {{c::kInserimentoFallito, "!!!  LOG non Inserito   !!!!"},
                              {c::kInsautomatico, "LOG inserito in modo automatico"},
                              {c::kPunteggDecurt, "Punt. decurtato per error / qso doppi"},
                              {c::kLabel34, "Sezione attribuita"}};
    int colonna = 0;
    for (const auto& e : kEtichetteNascoste) {
        QLabel* l = etichetta(e.nome, testo_qt(e.testo), this);
        l->setVisible(false);
        griglia->addWidget(l, riga, colonna++);
    }
    ++riga;
    auto* ins_auto = con_nome(new QCheckBox(QStringLiteral("Inserimento automatico"), this), "ins_auto");
    connect(ins_auto, &QCheckBox::clicked, this, &PannelloInserimento::ins_auto_Click);
    griglia->addWidget(ins_auto, riga, 0, 1, 2);
    auto* turbo = con_nome(new QCheckBox(QStringLiteral("Inserimento Turbo"), this), "turbo");
    connect(turbo, &QCheckBox::clicked, this, &PannelloInserimento::turbo_Click);
    griglia->addWidget(turbo, riga, 2, 1, 2);
    ++riga;
    // The first row left free, where metti_correzione places the correction panel.
    riga_correzione_ = riga;
}

void PannelloInserimento::metti_correzione(QWidget* pannello) {
    // Spans eight columns of the grid built in crea_controlli, and layout() returns that grid.
    static_cast<QGridLayout*>(layout())->addWidget(pannello, riga_correzione_, 0, 1, 8);
}

IntakeSession& PannelloInserimento::sessione() {
    // The session is built on the first call, from the application's state as it is at that moment
    // (paths, settings, province table, category colours, reload data), so that state must be
    // ready before any click reaches the session.
    if (!sessione_) {
        AppState& s = app_.stato();
        sessione_ =
            std::make_unique<IntakeSession>(s.paths, app_.dialogs(), finestra_.schermo(), s.impostazioni,
                                            s.tabella_province, s.colori_categoria, s.ricarica);
    }
    return *sessione_;
}

void PannelloInserimento::dopo_click(const RisultatoClick& esito) {
    // When the result carries a closing message, it is shown with its icon and the program then
    // ends.
    if (esito.fine_programma) {
        app_.dialogs().message(*esito.fine_programma, {}, esito.icona_fine);
        app_.termina_programma({});
    }
}

OpzioniInserimento PannelloInserimento::opzioni() const {
    OpzioniInserimento o;
    // A check box that cannot be found leaves that option at its default in OpzioniInserimento.
    if (auto* box = findChild<QCheckBox*>(QStringLiteral("ins_auto")))
        o.ins_auto = box->isChecked();
    if (auto* box = findChild<QCheckBox*>(QStringLiteral("turbo")))
        o.turbo = box->isChecked();
    return o;
}

void PannelloInserimento::caricaedi_Click() {
    dopo_click(sessione().caricaedi_Click(opzioni()));
}

void PannelloInserimento::Marcafile_Click() {
    dopo_click(sessione().Marcafile_Click(opzioni()));
}

void PannelloInserimento::apri_Click() {
    dopo_click(sessione().apri_Click());
}

void PannelloInserimento::Aggiorna_Click() {
    auto testo = [this](const char* nome) {
        // A line edit with the name is tried first and then a combo box; kNewcate is the editable
        // combo, so its current text (including typed text) is used.
        if (auto* e = finestra_.findChild<QLineEdit*>(QString::fromLatin1(nome)))
            return testo_volpe(e->text());
        if (auto* box = finestra_.findChild<QComboBox*>(QString::fromLatin1(nome)))
            return testo_volpe(box->currentText());
        return std::string();
    };
    const auto correzione =
        aggiorna_categoria_log(sessione().nuovo_nome_file(), testo(c::kNewcate), testo(c::kBanda),
                               testo(c::kDescrizione), finestra_.schermo(), app_.dialogs());
    // When no correction comes back, the session is not told of one.
    if (!correzione)
        return;
    sessione().categoria_corretta();
}

// Ticking "Inserimento Turbo" ticks "Inserimento automatico"; unticking the latter unticks the former.
void PannelloInserimento::ins_auto_Click() {
    auto* ins_auto = findChild<QCheckBox*>(QStringLiteral("ins_auto"));
    auto* turbo = findChild<QCheckBox*>(QStringLiteral("turbo"));
    // Only unticking acts here; ticking "Inserimento automatico" leaves "Inserimento Turbo" as it
    // is.
    if (ins_auto && turbo && !ins_auto->isChecked())
        turbo->setChecked(false);
}

void PannelloInserimento::turbo_Click() {
    auto* ins_auto = findChild<QCheckBox*>(QStringLiteral("ins_auto"));
    auto* turbo = findChild<QCheckBox*>(QStringLiteral("turbo"));
    if (ins_auto && turbo && turbo->isChecked())
        ins_auto->setChecked(true);
}

void PannelloInserimento::caricaedi_KeyPress(int& codice) {
    caricaedi_->setFocus();
    // The code is upper-cased in place, so 'a' and 'A' both read a log.
    codice = maiuscolo(codice);
    if (codice == kTastoA)
        caricaedi_Click();
}

// The shift state is ignored, so Shift+F5 reads a log as well.
void PannelloInserimento::caricaedi_KeyUp(int codice, int /*shift*/) {
    caricaedi_->setFocus();
    if (codice == kTastoF5)
        caricaedi_Click();
}

void PannelloInserimento::Marcafile_KeyPress(int& codice) {
    Marcafile_->setFocus();
    codice = maiuscolo(codice);
    if (codice == kTastoA)
        Marcafile_Click();
}

void PannelloInserimento::Marcafile_KeyUp(int codice, int /*shift*/) {
    Marcafile_->setFocus();
    if (codice == kTastoF5)
        Marcafile_Click();
    else if (codice == kTastoF7)
        caricaedi_->setVisible(true);
}

} // namespace volpe
