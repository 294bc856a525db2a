#include "check/console/ui/volpe_brughi_01_check.h"

#include "app/ui/volpe_application.h"
#include "check/run/console_controls.h"
#include "check/run/list_extent.h"
#include "common/errors.h"
#include "contest/contest_paths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace volpe {

namespace c = ctl::check;

namespace {

// The console's size: it fits a laptop screen of 1366 x 768 with the window's title bar and a task bar.
constexpr int kLarghezza = 1360;
constexpr int kAltezza = 680;
constexpr int kAltezzaAlto = 290;
constexpr int kAltezzaBasso = 310;
constexpr int kLarghezzaDestra = 250;

// Frames that take turns in one area of the console: each fills the whole area, the later over the earlier,
// so the area is as wide as the widest frame (never the sum), and a frame that shows takes all of it.
QWidget* stessa_area(std::initializer_list<QWidget*> frames) {
    auto* area = new QWidget;
    auto* l = new QGridLayout(area);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* f : frames)
        l->addWidget(f, 0, 0);
    return area;
}

} // namespace

Volpe_brughi_01_Check::Volpe_brughi_01_Check(VolpeApplication& app)
    : VolpeWindow(app, QString::fromLatin1(ctl::check::kFinestra.data(), ctl::check::kFinestra.size())) {
    AppState& stato = app_.stato();
    screen_ = std::make_unique<ConsoleScreen>(this);
    motore_ = std::make_unique<CheckConsole>(ConsoleContext{stato.paths, stato.impostazioni,
                                                            stato.versione.versione_programma, stato.ricarica,
                                                            stato.colori_categoria, stato.book},
                                             *screen_, app_.dialogs(), *this, *this);
    catena_ = std::make_unique<CatenaControlli>(*motore_, *screen_, app_.dialogs(), *this);
    // The web look-ups take their base addresses from the program's settings file.
    catena_->locatori().collega_web(pagine_, connessione_,
                                    leggi_indirizzi_web(stato.paths.in_programma(names::kMarker)));
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(300);
    connect(timer1_, &QTimer::timeout, this,
            [this] { esegui([this] { motore_->lampeggio().Timer1_Timer(); }); });
    costruisci();
}

Volpe_brughi_01_Check::~Volpe_brughi_01_Check() = default;

void compatto(QLayout* l) {
    l->setContentsMargins(4, 2, 4, 2);
    l->setSpacing(3);
}

QString call_piu_lungo() {
    return QStringLiteral("IK0ABC/IS0AB");
}

void Volpe_brughi_01_Check::costruisci() {
    // Three bands of fixed height, so that nothing moves from one station to the next: the classification
    // (or the two logs side by side) with the chooser and the wait frames on its right, the frame of the
    // stage in hand (the locator and error lists, or the unique calls), and the button row.
    auto* centro = new QWidget;
    auto* layout = new QVBoxLayout(centro);
    compatto(layout);
    auto* alto = new QWidget;
    alto->setFixedHeight(kAltezzaAlto);
    auto* la = new QHBoxLayout(alto);
    la->setContentsMargins(0, 0, 0, 0);
    la->addWidget(stessa_area({costruisci_classifica(*this), costruisci_log_errori(*this)}), 1);
    auto* destra = new QWidget;
    destra->setFixedWidth(kLarghezzaDestra);
    auto* ld = new QVBoxLayout(destra);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->addWidget(costruisci_scelta(*this));
    ld->addWidget(costruisci_attese(*this));
    ld->addStretch(1);
    la->addWidget(destra);
    layout->addWidget(alto);
    auto* basso = new QWidget;
    basso->setFixedHeight(kAltezzaBasso);
    auto* lb = new QHBoxLayout(basso);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->addWidget(stessa_area({costruisci_controllo_locatori(*this), costruisci_unici(*this)}), 1);
    layout->addWidget(basso);
    layout->addWidget(costruisci_pulsanti(*this));
    layout->addStretch(1);
    setCentralWidget(centro);
    costruisci_menu(*this);
    resize(kLarghezza, kAltezza);
}

void Volpe_brughi_01_Check::Form_Load() {
    esegui([this] { motore_->Form_Load(); });
}

void Volpe_brughi_01_Check::apri_dal_menu(std::string_view titolo) {
    esegui([&] { motore_->apri_dal_menu(titolo); });
}

void Volpe_brughi_01_Check::showEvent(QShowEvent* event) {
    VolpeWindow::showEvent(event);
    // The filing may have recoloured the categories while the console was hidden.
    motore_->applica_colori();
}

void Volpe_brughi_01_Check::closeEvent(QCloseEvent* event) {
    event->ignore();
    esegui([this] { motore_->torna_menu_Click(); });
}

bool Volpe_brughi_01_Check::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease && oggetto->objectName() == testo_qt(c::Label7))
        clic(std::string(c::Label7));
    if (evento->type() == QEvent::KeyPress && oggetto->objectName() == testo_qt(c::Text2))
        return tasto_text2(static_cast<QLineEdit*>(oggetto), static_cast<QKeyEvent*>(evento));
    return VolpeWindow::eventFilter(oggetto, evento);
}

bool Volpe_brughi_01_Check::tasto_text2(QLineEdit* casella, QKeyEvent* evento) {
    // A key with Ctrl or Alt is an editing command of the box (select all, copy, paste), not a character.
    if (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    int codice = 0;
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        codice = 13;
    else if (evento->key() == Qt::Key_Escape)
        codice = 27;
    else if (evento->key() == Qt::Key_Backspace)
        codice = 8;
    else if (evento->text().size() == 1 && evento->text().at(0).unicode() < 256)
        codice = evento->text().at(0).unicode();
    else
        return false;
    const std::string prima = testo_volpe(casella->text());
    int risposta = codice;
    esegui([&] { risposta = motore_->comandi().tasto(c::Text2, codice, prima); });
    if (codice == 13)
        return true;
    if (risposta != codice && risposta > 0 && risposta < 256) {
        // The box takes the character the handler gave (a letter in capitals).
        casella->insert(QString(QChar(risposta)));
        return true;
    }
    return false;
}

void Volpe_brughi_01_Check::titolo(std::string_view testo) {
    setWindowTitle(testo_qt(testo));
}

void Volpe_brughi_01_Check::console_attiva(bool on) {
    setEnabled(on);
    setVisible(on);
    if (on)
        activateWindow();
}

void Volpe_brughi_01_Check::imposta_barra_orizzontale(std::string_view nome) {
    auto* l = findChild<QListWidget*>(QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    // A list whose rows wrap their words needs no sideways scroll.
    if (!l || l->wordWrap())
        return;
    const QFontMetrics metrica(l->font());
    std::vector<int> larghezze;
    larghezze.reserve(static_cast<std::size_t>(l->count()));
    for (int i = 0; i < l->count(); ++i)
        larghezze.push_back(metrica.horizontalAdvance(l->item(i)->text()));
    const int estensione = estensione_orizzontale(l->viewport()->width(), larghezze);
    l->setHorizontalScrollBarPolicy(estensione == 0 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // The rows take the extent's width, so the scroll reaches the widest row and its margin.
    const int altezza = l->count() > 0 ? l->sizeHintForRow(0) : 0;
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setSizeHint(estensione == 0 ? QSize() : QSize(estensione, altezza));
}

void Volpe_brughi_01_Check::timer(bool attivo) {
    if (attivo)
        timer1_->start();
    else
        timer1_->stop();
}

void Volpe_brughi_01_Check::torna_al_menu(bool) {
    // The main window shows its log-reading button again by the same rule (a file in the intake folder).
    app_.ritorno_da_check();
    app_.mostra_principale();
}

void Volpe_brughi_01_Check::mostra_principale() {
    app_.mostra_principale();
}

void Volpe_brughi_01_Check::nascondi_principale() {
    app_.nascondi_principale();
}

Screen& Volpe_brughi_01_Check::archivio() {
    schermo_archivio_.emplace(app_.frm_archivio());
    return *schermo_archivio_;
}

void Volpe_brughi_01_Check::mostra_archivio(bool on) {
    if (on)
        app_.frm_archivio()->show();
    else if (VolpeWindow* w = app_.esistente(VolpeApplication::Finestra::Archivio))
        w->hide();
}

void Volpe_brughi_01_Check::elenca_cla_banda(std::string_view contenuto, std::string_view nome_cla_mostra) {
    app_.elenca_cla_banda(contenuto, nome_cla_mostra);
}

void Volpe_brughi_01_Check::mostra_cla_banda(bool on) {
    if (on)
        app_.mostra(app_.frm_cla_banda());
    else if (VolpeWindow* w = app_.esistente(VolpeApplication::Finestra::ClaBanda))
        w->hide();
}

void Volpe_brughi_01_Check::beep() {
    QApplication::beep();
}

void Volpe_brughi_01_Check::clic(const std::string& nome) {
    esegui([this, &nome] { motore_->comandi().click_pulsante(nome); });
}

QPushButton* Volpe_brughi_01_Check::pulsante(std::string_view nome, const QString& caption) {
    auto* b = con_nome(new QPushButton(caption), nome);
    connect(b, &QPushButton::clicked, this, [this, n = std::string(nome)] { clic(n); });
    return b;
}

QAction* Volpe_brughi_01_Check::voce(QWidget* menu, std::string_view nome, const QString& caption) {
    QAction* a = con_nome(menu->addAction(caption), nome);
    connect(a, &QAction::triggered, this, [this, n = std::string(nome)] { clic(n); });
    return a;
}

QRadioButton* Volpe_brughi_01_Check::opzione(std::string_view nome, const QString& caption) {
    auto* o = con_nome(new QRadioButton(caption), nome);
    connect(o, &QRadioButton::clicked, this, [this, n = std::string(nome)] { clic(n); });
    return o;
}

QCheckBox* Volpe_brughi_01_Check::casella_spunta(std::string_view nome, const QString& caption) {
    auto* c = con_nome(new QCheckBox(caption), nome);
    // A person's click, with the tick it left: a tick the engine sets runs no handler.
    connect(c, &QCheckBox::clicked, this, [this, n = std::string(nome)](bool spuntata) {
        esegui([this, &n, spuntata] { motore_->comandi().click_spunta(n, spuntata); });
    });
    return c;
}

ListaCliccabile* Volpe_brughi_01_Check::lista(std::string_view nome) {
    auto* l = con_nome(new ListaCliccabile, nome);
    l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const std::string n(nome);
    // A row the operator chose (a click, a key that moves the selection, or a click on the row already
    // chosen) runs the list's handler; a row let go (a click with Ctrl on the chosen row) leaves the list
    // with no row chosen, and the engine that holds its rows learns it. The row a list makes current by
    // itself when it takes the focus is no choice: it changes no selection.
    l->al_clic = [this, n](int riga) {
        esegui([this, &n, riga] {
            if (riga < 0)
                motore_->comandi().lascia_lista(n);
            else
                motore_->comandi().click_lista(n, riga);
        });
    };
    return l;
}

} // namespace volpe
