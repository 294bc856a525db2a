/*
 * Builds and wires the file-name correction panel: three group boxes (the error panel, the
 * new-name box and the reload panel) start hidden and keep their control names, so the intake
 * session can find them and show them. A private event filter turns a click on the error frame's
 * own background or on "ESCI", and Enter or Esc in the new-name box, into the same slots the
 * buttons reach, with Enter and Esc passed as the codes 13 and 27. The slots read the typed name
 * from its box each time they run. They keep the refused log's folder from the moment a name is
 * proposed, and the path of the last save, and pass them on to the name-correction calls together
 * with the window's screen and the application's dialogs.
 */
#include "app/ui/pannello_correzione_nome.h"

#include "app/ui/pannello_inserimento.h"
#include "app/ui/volpe_application.h"
#include "app/ui/volpe_brughi_00_log.h"
#include "common/fs_util.h"
#include "common/text.h"
#include "contest/main_window_controls.h"
#include "intake/file_name_correction.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace volpe {

namespace c = ctl::frm_log;

namespace {

// Clicks on the error panel and on "ESCI", and Enter/Esc in the new-name box.
class FiltroCorrezioneNome : public QObject {
public:
    explicit FiltroCorrezioneNome(PannelloCorrezioneNome* pannello)
        : QObject(pannello), pannello_(pannello) {}

    // Returns true once an event is handled, so the widget never sees it; every other event goes
    // to QObject::eventFilter and passes through.
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        const QString nome = oggetto->objectName();
        if (evento->type() == QEvent::MouseButtonRelease) {
            if (nome == QLatin1String("Label74")) {
                pannello_->Label74_Click();
                return true;
            }
            // qobject_cast gives null for an object that is not a widget, which the frame test
            // below guards against.
            auto* frame = qobject_cast<QWidget*>(oggetto);
            auto* mouse = static_cast<QMouseEvent*>(evento);
            // childAt is null only when the release lands on the frame's own background, so
            // releases on the labels or on the "Rinomina il file in modo corretto" button inside
            // it never close the panel.
            if (nome == QLatin1String(c::kFrameNomefile) && frame &&
                !frame->childAt(mouse->position().toPoint())) {
                pannello_->Frame_nomefile_Click();
                return true;
            }
        }
        if (evento->type() == QEvent::KeyPress && nome == QLatin1String(c::kRinominaFile)) {
            const int tasto = static_cast<QKeyEvent*>(evento)->key();
            // Both the main Enter key and the keypad Enter key map to 13; the event is consumed,
            // so the line edit never handles the key itself.
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
                pannello_->rinomina_file_KeyPress(13);
                return true;
            }
            if (tasto == Qt::Key_Escape) {
                pannello_->rinomina_file_KeyPress(27);
                return true;
            }
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    PannelloCorrezioneNome* pannello_;
};

// Gives each label an object name, so its text can be set and read by name later.
QLabel* etichetta(const char* nome, const QString& testo, QWidget* padre) {
    return con_nome(new QLabel(testo, padre), nome);
}

} // namespace

PannelloCorrezioneNome::PannelloCorrezioneNome(VolpeApplication& app, Volpe_brughi_00_log& finestra,
                                               PannelloInserimento& inserimento, QWidget* parent)
    : QWidget(parent), app_(app), finestra_(finestra), inserimento_(inserimento) {
    crea_controlli();
    collega();
}

// The panel of a refused file name beside the new name's two panels, one over the other, so the window keeps
// within a laptop's screen while they show.
void PannelloCorrezioneNome::crea_controlli() {
    auto* pannelli = new QHBoxLayout(this);
    pannelli->setContentsMargins(0, 0, 0, 0);
    auto* a_destra = new QVBoxLayout;

    // The filter recognises this frame by this object name.
    auto* nomefile = con_nome(new QGroupBox(QStringLiteral("Errore Nome File"), this), c::kFrameNomefile);
    auto* l = new QGridLayout(nomefile);
    l->addWidget(
        new QLabel(testo_qt("I file devono  essere rinominati con la seguente modalit\xE0 :"), nomefile), 0,
        0, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("CATEGORIA-NOMINATIVO. EDI "), nomefile), 1, 0, 1, 2);
    l->addWidget(etichetta(c::kLabel70, QStringLiteral(" Esempio corretto : "), nomefile), 2, 0);
    // Left empty here; the example name and the chosen file's name are written into these labels
    // by name when the panel is shown.
    l->addWidget(etichetta(c::kLblCallRinomina, QString(), nomefile), 2, 1);
    l->addWidget(new QLabel(QStringLiteral("Nome del file :"), nomefile), 3, 0);
    l->addWidget(etichetta(c::kNomeFileScelto, QString(), nomefile), 3, 1);
    l->addWidget(con_nome(new QPushButton(QStringLiteral("Rinomina il file in modo corretto"), nomefile),
                          "categoria_non_conforme"),
                 4, 0);
    l->addWidget(etichetta("Label74", QStringLiteral("ESCI"), nomefile), 4, 1);
    nomefile->setVisible(false);
    pannelli->addWidget(nomefile, 0, Qt::AlignTop);

    auto* assegnacat = con_nome(new QGroupBox(this), c::kFrameAssegnacat);
    auto* a = new QGridLayout(assegnacat);
    a->addWidget(con_nome(new QLineEdit(assegnacat), c::kRinominaFile), 0, 0);
    a->addWidget(new QLabel(QStringLiteral("scrivi il nuovo nome e PREMI INVIO o ok"), assegnacat), 1, 0);
    a->addWidget(con_nome(new QPushButton(QStringLiteral("OK"), assegnacat), "Command1"), 0, 1);
    assegnacat->setVisible(false);
    a_destra->addWidget(assegnacat);

    auto* ricarica = con_nome(new QGroupBox(this), c::kFrameRicarica);
    auto* r = new QGridLayout(ricarica);
    r->addWidget(new QLabel(testo_qt("il file \xE8 stato rinominato  in :"), ricarica), 0, 0);
    r->addWidget(etichetta(c::kFileRinominato, QString(), ricarica), 0, 1);
    r->addWidget(con_nome(new QPushButton(QStringLiteral("salva file"), ricarica), c::kOkSalva), 1, 0);
    r->addWidget(con_nome(new QPushButton(QStringLiteral("&Ricarica il File"), ricarica), c::kRicaricaFile),
                 1, 1);
    ricarica->setVisible(false);
    a_destra->addWidget(ricarica);

    // The stretch keeps the two right-hand panels at the top when they are shorter than the error
    // panel.
    a_destra->addStretch();
    pannelli->addLayout(a_destra);
    pannelli->addStretch();
}

void PannelloCorrezioneNome::collega() {
    auto* filtro = new FiltroCorrezioneNome(this);
    // Each name here must match a name given in crea_controlli, since the buttons are found again
    // only by their object names.
    const std::pair<const char*, void (PannelloCorrezioneNome::*)()> pulsanti[] = {
        {"categoria_non_conforme", &PannelloCorrezioneNome::categoria_non_conforme_Click},
        {"Command1", &PannelloCorrezioneNome::Command1_Click},
        {c::kOkSalva, &PannelloCorrezioneNome::ok_salva_Click},
        {c::kRicaricaFile, &PannelloCorrezioneNome::ricarica_file_Click},
    };
    for (const auto& [nome, gestore] : pulsanti)
        connect(findChild<QPushButton*>(QString::fromLatin1(nome)), &QPushButton::clicked, this, gestore);
    for (const char* nome : {c::kFrameNomefile, "Label74"})
        findChild<QWidget*>(QString::fromLatin1(nome))->installEventFilter(filtro);
    auto* box = findChild<QLineEdit*>(QString::fromLatin1(c::kRinominaFile));
    box->installEventFilter(filtro);
    // Everything typed into the box is upper case.
    connect(box, &QLineEdit::textEdited, box, [box](const QString& testo) {
        QString maiuscolo = testo;
        for (QChar& ch : maiuscolo)
            if (ch.unicode() < 128)
                ch = QLatin1Char(upper_ascii_char(static_cast<char>(ch.unicode())));
        if (maiuscolo != testo) {
            const int cursore = box->cursorPosition();
            box->setText(maiuscolo);
            box->setCursorPosition(cursore);
        }
    });
}

// Looks for a line edit first and then a label with the name, and returns an empty string when
// neither exists.
std::string PannelloCorrezioneNome::testo_di(const char* nome) const {
    const QString n = QString::fromLatin1(nome);
    if (auto* e = findChild<QLineEdit*>(n))
        return testo_volpe(e->text());
    if (auto* l = findChild<QLabel*>(n))
        return testo_volpe(l->text());
    return {};
}

// The refused log's whole file name: the panel's label shows at most 35 characters of it.
std::string PannelloCorrezioneNome::nome_file_rifiutato() {
    // After a save the log on disk carries the saved name, so every later step starts from that
    // name.
    if (!salvato_.empty())
        return salvato_.filename().string();
    const std::filesystem::path& rifiutato = inserimento_.sessione().log_nome_rifiutato();
    // Falls back to the label's text when the session holds no refused path.
    return rifiutato.empty() ? testo_di(c::kNomeFileScelto) : rifiutato.filename().string();
}

void PannelloCorrezioneNome::categoria_non_conforme_Click() {
    // A new proposal starts again from the refused name, so any earlier save is forgotten.
    salvato_.clear();
    IntakeSession& sessione = inserimento_.sessione();
    const std::filesystem::path& rifiutato = sessione.log_nome_rifiutato();
    // With no refused path, the folder comes from the name the session proposes for its next run.
    cartella_rinomina_ = rifiutato.empty() ? std::filesystem::path(sessione.nuovo_nome_file()).parent_path()
                                           : rifiutato.parent_path();
    mostra_proposta_nome(nome_file_rifiutato(), finestra_.schermo());
}

// The name the next intake run proposes: the typed name in the refused log's folder (a name that is not a
// bare file name is never taken as a path).
void PannelloCorrezioneNome::proponi_per_ricarica(const std::string& nuovo_nome) {
    // Example: the folder "C:/log" and the name "1A-ABC.EDI" give "C:/log/1A-ABC.EDI". A name with
    // folder parts, or an empty folder, leaves the session's proposal as it was.
    if (is_bare_file_name(nuovo_nome) && !cartella_rinomina_.empty())
        inserimento_.sessione().nuovo_nome_file() = (cartella_rinomina_ / nuovo_nome).string();
}

void PannelloCorrezioneNome::prendi_nuovo_nome_file(bool da_pulsante) {
    const std::string nuovo_nome = testo_di(c::kRinominaFile);
    proponi_per_ricarica(nuovo_nome);
    // da_pulsante tells prendi_nuovo_nome whether OK (true) or Enter (false) took the name.
    prendi_nuovo_nome(nuovo_nome, da_pulsante, finestra_.schermo());
    finestra_.titolo_senza_anno();
}

void PannelloCorrezioneNome::Command1_Click() {
    prendi_nuovo_nome_file(true);
}

void PannelloCorrezioneNome::rinomina_file_KeyPress(int codice) {
    if (codice == 13)
        prendi_nuovo_nome_file(false);
    else if (codice == 27)
        chiudi_pannelli_nome(finestra_.schermo());
}

void PannelloCorrezioneNome::ok_salva_Click() {
    // The name is read again here, so an edit made after Enter is the one that is saved.
    const std::string nuovo_nome = testo_di(c::kRinominaFile);
    proponi_per_ricarica(nuovo_nome);
    const SalvaNome esito = salva_con_nuovo_nome(cartella_rinomina_, nome_file_rifiutato(), nuovo_nome,
                                                 finestra_.schermo(), app_.dialogs());
    // Only a Salvato outcome records the new path; after any other outcome the next save still
    // starts from the name used before.
    if (esito.esito == EsitoSalvaNome::Salvato)
        salvato_ = esito.nuovo_percorso;
}

void PannelloCorrezioneNome::ricarica_file_Click() {
    // The path of the last save is forgotten before the reload, because the read that follows may
    // refuse or accept another log.
    salvato_.clear();
    prepara_ricarica(finestra_.schermo());
    // Runs the intake's read button, which takes the name set by proponi_per_ricarica.
    inserimento_.caricaedi_Click();
}

void PannelloCorrezioneNome::Frame_nomefile_Click() {
    // A click on the error frame closes only the error panel; "ESCI" and Esc close the name
    // panels.
    chiudi_pannello_errore_nome(finestra_.schermo());
}

void PannelloCorrezioneNome::Label74_Click() {
    chiudi_pannelli_nome(finestra_.schermo());
}

} // namespace volpe
