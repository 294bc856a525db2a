// The chooser `Frame1`, the classification area and the button row of the console.
#include "check/console/ui/picture_semaf.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/run/error_controls.h"
#include "common/ui/larghezza_testo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace volpe {

namespace c = ctl::check;

// Builds Frame1: two category options, a button for the classic load, an info label that starts
// hidden, and an exit button.
QWidget* costruisci_scelta(Volpe_brughi_01_Check& w) {
    auto* frame = con_nome(new QGroupBox, c::Frame1);
    auto* l = new QVBoxLayout(frame);
    compatto(l);
    l->addWidget(new QLabel(QStringLiteral("Carico veloce della classifica")));
    auto* o1 = w.opzione(c::Option1, QStringLiteral("1A Stazioni Fisse"));
    auto* o2 = w.opzione(c::Option2, QStringLiteral("2A Stazioni Portatili"));
    // With auto-exclusion off, Qt lets both options be checked at once; any exclusion has to come
    // from the console's own code.
    o1->setAutoExclusive(false);
    o2->setAutoExclusive(false);
    l->addWidget(o1);
    l->addWidget(o2);
    l->addWidget(new QLabel(QStringLiteral("apertura classica")));
    l->addWidget(w.pulsante(c::primo_carico, QStringLiteral("Carica classifica da controllare")));
    auto* info = con_nome(
        new QLabel(QStringLiteral("In rosso sono le categorie in cui non sono terminati i controlli.")),
        c::La_info);
    info->setWordWrap(true);
    info->hide();
    l->addWidget(info);
    l->addWidget(w.pulsante(c::exit_frame_caricacla, QStringLiteral("exit")));
    return frame;
}

// Places the titles in grid row 0, the classification and error lists in row 1 (the only row that
// stretches), the count and the first-empty button in row 2, and the highlight label in row 3.
QWidget* costruisci_classifica(Volpe_brughi_01_Check& w) {
    auto* frame = con_nome(new QGroupBox(QStringLiteral("Classifica generale di banda")),
                           c::Frame_Classifica_gene_banda);
    auto* l = new QGridLayout(frame);
    compatto(l);
    auto* titoli = elastico(con_nome(new QLabel, c::titoli));
    l->addWidget(titoli, 0, 0, 1, 3);
    auto* righe = new QHBoxLayout;
    righe->addWidget(w.lista(c::listacall_banda), 3);
    // The error list opens beside the classification, so neither pushes the other out of the frame.
    auto* errori = w.lista(c::List_errori);
    errori->hide();
    // When visible, the error list takes two fifths of the row and the classification list three
    // fifths.
    righe->addWidget(errori, 2);
    l->addLayout(righe, 1, 0, 1, 3);
    l->setRowStretch(1, 1);
    l->addWidget(elastico(con_nome(new QLabel, c::n_cla)), 2, 0);
    l->addWidget(elastico(new QLabel(QStringLiteral("in classifica"))), 2, 1);
    l->addWidget(elastico(w.pulsante(c::primo_dacontrollare, QStringLiteral("1\xB0Vuoto"))), 2, 2);
    auto* evidenzia = elastico(con_nome(new QLabel, c::evidenzia));
    // The highlight and title labels use the error list's font, so their text matches the list
    // rows.
    evidenzia->setFont(errori->font());
    titoli->setFont(errori->font());
    l->addWidget(evidenzia, 3, 0, 1, 3);
    return frame;
}

QWidget* costruisci_pulsanti(Volpe_brughi_01_Check& w) {
    auto* riga = new QWidget;
    auto* l = new QGridLayout(riga);
    compatto(l);
    struct Pulsante {
        std::string_view nome;
        const char* caption;
        bool visibile;
    };
    // Buttons are laid out left to right in array order, one column each. "ordina" starts hidden
    // and disabled.
    const Pulsante pulsanti[] = {
        {c::elenco, "&Carica classifica", true},
        {c::unici, "verifica &UNICI", true},
        {c::cek_rst, "c&heck n\xB0", true},
        {c::aggiorna_punt_class, "&Aggiorna classifica", true},
        {c::ordina, "ordina", false},
        {c::torna_menu, "Exit - torna menu generale", true},
        {c::Solo_Classifica, "Solo Classifica", false},
        {c::Cek_pro, "check prov", true},
        {c::control_time, "time", true},
        // The not-in-log check's button is pressed by the chain alone.
        {c::not_, "NOT", false},
        {c::prossimo, "prossimo", false},
    };
    int colonna = 0;
    for (const Pulsante& p : pulsanti) {
        // Each button at least as wide as its caption, the columns sharing what is left.
        const QString caption = QString::fromLatin1(p.caption);
        QPushButton* b = largo_per(elastico(w.pulsante(p.nome, caption)), caption);
        b->setVisible(p.visibile);
        tiene_posto(b);
        if (p.nome == c::ordina)
            b->setEnabled(false);
        l->addWidget(b, 0, colonna++);
    }
    // The traffic light shows once a station is taken.
    auto* semaforo = tiene_posto(con_nome(new PictureSemaf, c::Picture_semaf));
    semaforo->hide();
    l->addWidget(semaforo, 0, colonna++);
    l->addWidget(
        elastico(con_nome(new QLabel(QStringLiteral("Clicca sul call che vuoi controllare e verificare")),
                          c::Label_info010)),
        1, 0, 1, 3);
    // The second row's labels span columns 0–2, 3–5 and 6–7, so the two bars fall at 8–9 and
    // 10–11.
    l->addWidget(elastico(con_nome(new QLabel(QStringLiteral("Categoria in controllo")), c::bandaesame)), 1,
                 3, 1, 3);
    auto* orario = elastico(con_nome(new QLabel, c::Label_control_time));
    orario->setAutoFillBackground(true);
    l->addWidget(orario, 1, 6, 1, 2);
    // The two progress bars share the row and keep their room while hidden.
    int inizio = 8;
    for (std::string_view nome : {c::Bar2, ctl::errori::Bar1}) {
        auto* barra = tiene_posto(elastico(con_nome(new QProgressBar, nome)));
        barra->setRange(0, 100);
        barra->hide();
        l->addWidget(barra, 1, inizio, 1, 2);
        inizio += 2;
    }
    // colonna is 12 here, so the eleven button columns and the traffic light's column all stretch
    // equally.
    for (int k = 0; k < colonna; ++k)
        l->setColumnStretch(k, 1);
    // "Exit - torna menu generale" is the longest caption of the row.
    l->setColumnStretch(5, 2);
    return riga;
}

} // namespace volpe
