// The intake of step 4: the button "Leggi file .EDI" (`caricaedi`), the button "Inserisci File" (`Marcafile`)
// and the File items "Apri file log EDI", "Inserisci file" and "aggiorna categoria"; the boxes, labels and
// frames in which a run shows the log it read.
//
// The window holds no check of its own: each click asks the intake session (intake/intake_session.h), which
// shows its work on the window's controls through the window's one screen adapter as it goes.
#include "main_window.h"

#include "app/ui/volpe_application.h"
#include "common/ui/qt_screen.h"
#include "intake/category_correction.h"
#include "intake/intake_session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace volpe {

namespace {

// The boxes of the log in hand, each with the caption beside it.
struct Casella {
    const char* nome;
    const char* etichetta;
};

constexpr Casella kCaselle[] = {
    {"Nomedelfile", "File"},
    {"ultimo_call", "Log"},
    {"NomeContest", "Contest"},
    {"datainizio", "Inizio"},
    {"Datafine", "Fine"},
    {"Callusato", "Call"},
    {"locusato", "Locatore"},
    {"codscambiato", "Provincia"},
    {"qthcontest", "QTH"},
    {"qthcontest2", "QTH 2"},
    {"categoria", "Sezione"},
    {"frequenza", "Banda"},
    {"club", "Club"},
    {"nomecognome", "Nome"},
    {"callmio", "Responsabile"},
    {"indirizzo", "Indirizzo"},
    {"codicepostale", "CAP"},
    {"citta", "Citt\xE0"},
    {"nazione", "Nazione"},
    {"telefono", "Telefono"},
    {"BBS", "BBS / mail"},
    {"altriop", "Operatori"},
    {"altriop2", "Operatori 2"},
    {"trasmettitore", "TX"},
    {"potenza", "Potenza"},
    {"ricevitore", "RX"},
    {"antenna", "Antenna"},
    {"altezzadaterra", "Alt. suolo"},
    {"asl", "Alt. s.l.m."},
    {"qsovalidi", "QSO validi"},
    {"moltdiband", "Molt. banda"},
    {"puntiqrb", "Punti QSO"},
    {"squares", "Squares"},
    {"bonuswwl", "Bonus WWL"},
    {"moltwwl", "Molt. WWL"},
    {"Puntibonus", "Punti bonus"},
    {"numscambi", "Scambi"},
    {"bonuscambi", "Bonus scambi"},
    {"moltscambi", "Molt. scambi"},
    {"pbscambi", "Punti scambi"},
    {"paesiDXCC", "DXCC"},
    {"BonusDXCC", "Bonus DXCC"},
    {"moltDXCC", "Molt. DXCC"},
    {"PuntiDXCC", "Punti DXCC"},
    {"QRB", "Dichiarato"},
    {"calldx", "Call DX"},
    {"qrbdx", "QRB DX"},
    {"codicecategoria", "Codice"},
    {"descrizione", "Descrizione"},
    {"Banda", "Banda"},
    {"sommaqrb", "Somma QRB"},
    {"differenza", "Differenza"},
    {"percentuale", "Percentuale"},
    {"finale", "Finale"},
    {"doppi", "Doppi"},
    {"doppi_rilevati", "Doppi rilevati"},
    {"qsoerr", "QSO error"},
    {"tmp_contest", "Durata"},
    {"QRB_X1", "Punti dichiarati"},
    {"sez_a_log", "Sezione a log"},
    {"nome_sez", "Nome sezione"},
    {"cod_sez", "Codice sezione"},
    {"perc_mem", "Qso in cat."},
    {"Text5", ""},
};

} // namespace

Volpe_brughi_00_log::~Volpe_brughi_00_log() = default;

void Volpe_brughi_00_log::crea_area_intake() {
    QWidget* centro = centralWidget() ? centralWidget() : this;
    auto esiste = [this](const char* nome) {
        return findChild<QObject*>(QString::fromLatin1(nome)) != nullptr;
    };
    auto etichetta = [](const char* nome, const QString& testo, QWidget* padre) {
        return con_nome(new QLabel(testo, padre), nome);
    };

    auto* riquadro = new QWidget(centro);
    auto* griglia = new QGridLayout(riquadro);
    constexpr int kColonne = 4;
    int i = 0;
    for (const Casella& c : kCaselle) {
        if (esiste(c.nome))
            continue;
        auto* box = con_nome(new QLineEdit(riquadro), c.nome);
        box->setReadOnly(true);
        griglia->addWidget(new QLabel(testo_qt(c.etichetta), riquadro), i / kColonne, (i % kColonne) * 2);
        griglia->addWidget(box, i / kColonne, (i % kColonne) * 2 + 1);
        ++i;
    }
    int riga = (i + kColonne - 1) / kColonne;

    // Category and the filing's labels.
    if (!esiste("Label60"))
        griglia->addWidget(etichetta("Label60", QStringLiteral("Categoria"), riquadro), riga, 0);
    if (!esiste("newcate")) {
        auto* newcate = con_nome(new QComboBox(riquadro), "newcate");
        newcate->setEditable(true);
        newcate->addItems({QStringLiteral("1A"), QStringLiteral("2A")});
        griglia->addWidget(newcate, riga, 1);
    }
    if (!esiste("Aggiorna")) {
        auto* aggiorna =
            con_nome(new QPushButton(QStringLiteral("Aggio&rna Categoria"), riquadro), "Aggiorna");
        aggiorna->setToolTip(QStringLiteral("Scegli la categoria e conferma"));
        aggiorna->setEnabled(false);
        connect(aggiorna, &QPushButton::clicked, this, &Volpe_brughi_00_log::Aggiorna_Click);
        griglia->addWidget(aggiorna, riga, 2);
    }
    if (!esiste("Lbl_cat"))
        griglia->addWidget(etichetta("Lbl_cat", QString(), riquadro), riga, 3);
    if (!esiste("Label64"))
        griglia->addWidget(etichetta("Label64", QStringLiteral("Differenza"), riquadro), riga, 4);
    ++riga;
    const struct {
        const char* nome;
        const char* testo;
    } kEtichetteNascoste[] = {{"inserimento_fallito", "!!!  LOG non Inserito   !!!!"},
                              {"insautomatico", "LOG inserito in modo automatico"},
                              {"puntegg_decurt", "Punt. decurtato per error / qso doppi"},
                              {"Label34", "Sezione attribuita"}};
    int colonna = 0;
    for (const auto& e : kEtichetteNascoste) {
        if (esiste(e.nome))
            continue;
        QLabel* l = etichetta(e.nome, testo_qt(e.testo), riquadro);
        l->setVisible(false);
        griglia->addWidget(l, riga, colonna++);
    }
    ++riga;
    if (!esiste("ins_auto")) {
        auto* ins_auto =
            con_nome(new QCheckBox(QStringLiteral("Inserimento automatico"), riquadro), "ins_auto");
        connect(ins_auto, &QCheckBox::clicked, this, &Volpe_brughi_00_log::ins_auto_Click);
        griglia->addWidget(ins_auto, riga, 0, 1, 2);
    }
    if (!esiste("turbo")) {
        auto* turbo = con_nome(new QCheckBox(QStringLiteral("Inserimento Turbo"), riquadro), "turbo");
        connect(turbo, &QCheckBox::clicked, this, &Volpe_brughi_00_log::turbo_Click);
        griglia->addWidget(turbo, riga, 2, 1, 2);
    }
    ++riga;

    // The panel of a refused file name.
    if (!esiste("Frame_nomefile")) {
        auto* frame = con_nome(new QGroupBox(QStringLiteral("Errore Nome File"), riquadro), "Frame_nomefile");
        auto* l = new QGridLayout(frame);
        l->addWidget(
            new QLabel(testo_qt("I file devono  essere rinominati con la seguente modalit\xE0 :"), frame), 0,
            0, 1, 2);
        l->addWidget(new QLabel(QStringLiteral("CATEGORIA-NOMINATIVO. EDI "), frame), 1, 0, 1, 2);
        l->addWidget(etichetta("Label70", QStringLiteral(" Esempio corretto : "), frame), 2, 0);
        l->addWidget(etichetta("lbl_call_rinomina", QString(), frame), 2, 1);
        l->addWidget(new QLabel(QStringLiteral("Nome del file :"), frame), 3, 0);
        l->addWidget(etichetta("nome_file_scelto", QString(), frame), 3, 1);
        auto* rinomina = con_nome(new QPushButton(QStringLiteral("Rinomina il file in modo corretto"), frame),
                                  "categoria_non_conforme");
        l->addWidget(rinomina, 4, 0);
        l->addWidget(etichetta("Label74", QStringLiteral("ESCI"), frame), 4, 1);
        frame->setVisible(false);
        griglia->addWidget(frame, riga++, 0, 1, 8);
    }
    if (!esiste("Frame_assegnacat")) {
        auto* frame = con_nome(new QGroupBox(riquadro), "Frame_assegnacat");
        auto* l = new QGridLayout(frame);
        auto* box = con_nome(new QLineEdit(frame), "rinomina_file");
        l->addWidget(box, 0, 0);
        l->addWidget(new QLabel(QStringLiteral("scrivi il nuovo nome e PREMI INVIO o ok"), frame), 1, 0);
        auto* ok = con_nome(new QPushButton(QStringLiteral("OK"), frame), "Command1");
        l->addWidget(ok, 0, 1);
        frame->setVisible(false);
        griglia->addWidget(frame, riga++, 0, 1, 8);
    }
    if (!esiste("Frame_ricarica")) {
        auto* frame = con_nome(new QGroupBox(riquadro), "Frame_ricarica");
        auto* l = new QGridLayout(frame);
        l->addWidget(new QLabel(testo_qt("il file \xE8 stato rinominato  in :"), frame), 0, 0);
        l->addWidget(etichetta("file_rinominato", QString(), frame), 0, 1);
        auto* salva = con_nome(new QPushButton(QStringLiteral("salva file"), frame), "ok_salva");
        auto* ricarica =
            con_nome(new QPushButton(QStringLiteral("&Ricarica il File"), frame), "ricarica_file");
        l->addWidget(salva, 1, 0);
        l->addWidget(ricarica, 1, 1);
        frame->setVisible(false);
        griglia->addWidget(frame, riga++, 0, 1, 8);
    }

    if (auto* colonna_principale = qobject_cast<QVBoxLayout*>(centro->layout()))
        colonna_principale->insertWidget(colonna_principale->count() - 2, riquadro);
    else
        area_intake_->addWidget(riquadro, area_intake_->rowCount(), 0, 1, -1);
}

IntakeSession& Volpe_brughi_00_log::sessione() {
    if (!sessione_) {
        AppState& s = app_.stato();
        sessione_ = std::make_unique<IntakeSession>(s.paths, app_.dialogs(), schermo(), s.impostazioni,
                                                    s.tabella_province, s.colori_categoria, s.ricarica);
    }
    return *sessione_;
}

Screen& Volpe_brughi_00_log::schermo() {
    if (!schermo_)
        schermo_ = std::make_unique<QtScreen>(this);
    return *schermo_;
}

void Volpe_brughi_00_log::dopo_click(const EsitoClick& esito) {
    if (esito.azzera_unici_call)
        app_.stato().unici_call = 0;
    if (esito.fine_programma) {
        app_.dialogs().message(*esito.fine_programma, {}, esito.icona_fine);
        app_.termina_programma({});
    }
}

namespace {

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

void Volpe_brughi_00_log::Marcatura_Click() {
    Marcafile_Click();
}

void Volpe_brughi_00_log::aggiorna_categoria_Click() {
    Aggiorna_Click();
}

void Volpe_brughi_00_log::Aggiorna_Click() {
    auto testo = [this](const char* nome) {
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
            return testo_volpe(e->text());
        if (auto* c = findChild<QComboBox*>(QString::fromLatin1(nome)))
            return testo_volpe(c->currentText());
        return std::string();
    };
    const auto correzione =
        aggiorna_categoria_log(sessione().nuovo_nome_file(), testo("newcate"), testo("Banda"),
                               testo("descrizione"), schermo(), app_.dialogs());
    if (!correzione)
        return;
    sessione().categoria_corretta();
}

// Ticking "Inserimento Turbo" ticks "Inserimento automatico"; unticking the latter unticks the former.
void Volpe_brughi_00_log::ins_auto_Click() {
    auto* ins_auto = findChild<QCheckBox*>(QStringLiteral("ins_auto"));
    auto* turbo = findChild<QCheckBox*>(QStringLiteral("turbo"));
    if (ins_auto && turbo && !ins_auto->isChecked())
        turbo->setChecked(false);
}

void Volpe_brughi_00_log::turbo_Click() {
    auto* ins_auto = findChild<QCheckBox*>(QStringLiteral("ins_auto"));
    auto* turbo = findChild<QCheckBox*>(QStringLiteral("turbo"));
    if (ins_auto && turbo && turbo->isChecked())
        ins_auto->setChecked(true);
}

} // namespace volpe
