// The file-name correction of a refused log, on the intake's panels: "Rinomina il file in modo corretto"
// proposes a name, OK or Enter takes the typed name, "salva file" saves the log under it and "&Ricarica il
// File" reads it again; "ESCI", Esc and a click on the error panel close the panels.
//
// The typed name is read from its box when it is used, so an edit made after Enter is saved as typed.
#include "main_window.h"

#include "app/ui/volpe_application.h"
#include "common/fs_util.h"
#include "common/text.h"
#include "contest/main_window_controls.h"
#include "intake/file_name_correction.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace volpe {

namespace c = ctl::frm_log;

namespace {

// Clicks on the error panel and on "ESCI", and Enter/Esc in the new-name box.
class FiltroCorrezioneNome : public QObject {
public:
    explicit FiltroCorrezioneNome(Volpe_brughi_00_log* finestra) : QObject(finestra), finestra_(finestra) {}

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        const QString nome = oggetto->objectName();
        if (evento->type() == QEvent::MouseButtonRelease) {
            if (nome == QLatin1String("Label74")) {
                finestra_->Label74_Click();
                return true;
            }
            auto* frame = qobject_cast<QWidget*>(oggetto);
            auto* mouse = static_cast<QMouseEvent*>(evento);
            if (nome == QLatin1String(c::kFrameNomefile) && frame &&
                !frame->childAt(mouse->position().toPoint())) {
                finestra_->Frame_nomefile_Click();
                return true;
            }
        }
        if (evento->type() == QEvent::KeyPress && nome == QLatin1String(c::kRinominaFile)) {
            const int tasto = static_cast<QKeyEvent*>(evento)->key();
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
                finestra_->rinomina_file_KeyPress(13);
                return true;
            }
            if (tasto == Qt::Key_Escape) {
                finestra_->rinomina_file_KeyPress(27);
                return true;
            }
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    Volpe_brughi_00_log* finestra_;
};

std::string testo_di(const QObject& finestra, const char* nome) {
    const QString n = QString::fromLatin1(nome);
    if (auto* e = finestra.findChild<QLineEdit*>(n))
        return testo_volpe(e->text());
    if (auto* l = finestra.findChild<QLabel*>(n))
        return testo_volpe(l->text());
    return {};
}

} // namespace

void Volpe_brughi_00_log::collega_correzione_nome() {
    auto* filtro = new FiltroCorrezioneNome(this);
    const std::pair<const char*, void (Volpe_brughi_00_log::*)()> pulsanti[] = {
        {"categoria_non_conforme", &Volpe_brughi_00_log::categoria_non_conforme_Click},
        {"Command1", &Volpe_brughi_00_log::Command1_Click},
        {c::kOkSalva, &Volpe_brughi_00_log::ok_salva_Click},
        {c::kRicaricaFile, &Volpe_brughi_00_log::ricarica_file_Click},
    };
    for (const auto& [nome, gestore] : pulsanti) {
        if (auto* b = findChild<QPushButton*>(QString::fromLatin1(nome)))
            connect(b, &QPushButton::clicked, this, gestore);
    }
    for (const char* nome : {c::kFrameNomefile, "Label74"}) {
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(nome)))
            w->installEventFilter(filtro);
    }
    if (auto* box = findChild<QLineEdit*>(QString::fromLatin1(c::kRinominaFile))) {
        box->installEventFilter(filtro);
        // Everything typed into the box is upper case.
        connect(box, &QLineEdit::textEdited, box, [box](const QString& testo) {
            QString maiuscolo = testo;
            for (QChar& c : maiuscolo)
                if (c.unicode() < 128)
                    c = QLatin1Char(upper_ascii_char(static_cast<char>(c.unicode())));
            if (maiuscolo != testo) {
                const int cursore = box->cursorPosition();
                box->setText(maiuscolo);
                box->setCursorPosition(cursore);
            }
        });
    }
}

// The refused log's whole file name: the panel's label shows at most 35 characters of it.
std::string Volpe_brughi_00_log::nome_file_rifiutato() {
    const std::filesystem::path& rifiutato = sessione().log_nome_rifiutato();
    return rifiutato.empty() ? testo_di(*this, c::kNomeFileScelto) : rifiutato.filename().string();
}

void Volpe_brughi_00_log::categoria_non_conforme_Click() {
    const std::filesystem::path& rifiutato = sessione().log_nome_rifiutato();
    cartella_rinomina_ = rifiutato.empty() ? std::filesystem::path(sessione().nuovo_nome_file()).parent_path()
                                           : rifiutato.parent_path();
    mostra_proposta_nome(nome_file_rifiutato(), schermo());
}

// The name the next intake run proposes: the typed name in the refused log's folder (a name that is not a
// bare file name is never taken as a path).
void Volpe_brughi_00_log::proponi_per_ricarica(const std::string& nuovo_nome) {
    if (is_bare_file_name(nuovo_nome) && !cartella_rinomina_.empty())
        sessione().nuovo_nome_file() = (cartella_rinomina_ / nuovo_nome).string();
}

void Volpe_brughi_00_log::prendi_nuovo_nome_file(bool da_pulsante) {
    const std::string nuovo_nome = testo_di(*this, c::kRinominaFile);
    proponi_per_ricarica(nuovo_nome);
    prendi_nuovo_nome(nuovo_nome, da_pulsante, schermo());
    titolo_senza_anno();
}

void Volpe_brughi_00_log::Command1_Click() {
    prendi_nuovo_nome_file(true);
}

void Volpe_brughi_00_log::rinomina_file_KeyPress(int codice) {
    if (codice == 13)
        prendi_nuovo_nome_file(false);
    else if (codice == 27)
        chiudi_pannelli_nome(schermo());
}

void Volpe_brughi_00_log::ok_salva_Click() {
    const std::string nuovo_nome = testo_di(*this, c::kRinominaFile);
    proponi_per_ricarica(nuovo_nome);
    salva_con_nuovo_nome(cartella_rinomina_, nome_file_rifiutato(), nuovo_nome, schermo(), app_.dialogs());
}

void Volpe_brughi_00_log::ricarica_file_Click() {
    prepara_ricarica(schermo());
    caricaedi_Click();
}

void Volpe_brughi_00_log::Frame_nomefile_Click() {
    chiudi_pannello_errore_nome(schermo());
}

void Volpe_brughi_00_log::Label74_Click() {
    chiudi_pannelli_nome(schermo());
}

} // namespace volpe
