// The unique-call and not-in-log area of the console.
#include "check/console/console_controls.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/unique/unique_controls.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace volpe {

namespace c = ctl::check;

namespace {

// One of the red lines beside `lista_notlog`.
QFrame* linea_rossa(std::string_view nome) {
    auto* f = con_nome(new QFrame, nome);
    f->setFrameShape(QFrame::HLine);
    f->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); background-color: rgb(255, 0, 0);"));
    f->setFixedHeight(3);
    return f;
}

// A graphical-style button the engine colours: it paints its background.
QPushButton* colorato(QPushButton* b) {
    b->setAutoFillBackground(true);
    return b;
}

// The lists, hint lines, verdict buttons and arrows of the unique-call review, from row `riga` of `l`. The
// buttons run what the unique-call and not-in-log stages registered with the console.
void costruisci_verdetti_unici(Volpe_brughi_01_Check& w, QGridLayout* l, int riga) {
    l->addWidget(con_nome(new QLabel(QStringLiteral("Call       Locator  km   n.")), c::Label_unici), riga,
                 0);
    l->addWidget(con_nome(new QLabel, c::nome_del_log), riga, 1);
    l->addWidget(con_nome(new QLabel, c::Label_cate), riga, 2);
    l->addWidget(con_nome(new QLineEdit, c::num_unici), riga, 3);
    l->addWidget(w.lista(c::lista_call_unici), riga + 1, 0, 1, 2);
    l->addWidget(w.lista(c::List2_unici), riga + 1, 2);
    l->addWidget(w.lista(c::Lista_simili), riga + 1, 3, 1, 2);
    l->addWidget(colorato(w.pulsante(c::messaggio_unici, {}, nullptr)), riga + 2, 0, 1, 2);
    l->addWidget(con_nome(new QLineEdit, c::messaggio_locatore), riga + 2, 2, 1, 2);
    l->addWidget(con_nome(new QLineEdit, c::casella_rossa), riga + 2, 4);
    l->addWidget(con_nome(new QLineEdit, c::Indica_unico), riga + 3, 0);
    l->addWidget(colorato(w.pulsante(c::cerca_probabile, QStringLiteral("Probabile call corretto"), nullptr)),
                 riga + 3, 1);
    l->addWidget(w.pulsante(c::Prob_call_corretto, {}, nullptr), riga + 3, 2);
    l->addWidget(con_nome(new QLabel(QStringLiteral("Call errato")), c::Label13), riga + 3, 3);
    l->addWidget(con_nome(new QLabel, c::call_scorretto), riga + 3, 4);
    int k = 0;
    for (std::string_view nome : {c::Line2, c::Line3, c::Line4, c::Line5, c::Line6, c::Line7}) {
        l->addWidget(linea_rossa(nome), riga + 4, k);
        ++k;
    }
    l->addWidget(colorato(w.pulsante(c::ok_call_unici, QStringLiteral("&NON \u00e8 errore"), nullptr)),
                 riga + 5, 0);
    l->addWidget(colorato(w.pulsante(c::error_call_unici, QStringLiteral("Error &Call"), nullptr)), riga + 5,
                 1);
    l->addWidget(colorato(w.pulsante(c::Errore_locatore, QStringLiteral("Error &Locator"), nullptr)),
                 riga + 5, 2);
    l->addWidget(colorato(w.pulsante(c::marca_unico, QStringLiteral("Call Unic&o"), nullptr)), riga + 5, 3);
    l->addWidget(w.pulsante(c::log_call, QStringLiteral("Visualizza Log"), nullptr), riga + 6, 0);
    l->addWidget(w.pulsante(c::NO_in_log, QStringLiteral("NOT in log"), nullptr), riga + 6, 1);
    l->addWidget(w.pulsante(c::vedi_log2, QStringLiteral("visualizza  i log "), nullptr), riga + 6, 2);
    // The not-in-log stage's two warnings.
    const QString info_not = QStringLiteral(
        " ATTENZIONE. I NOT IN LOG sono rilevati solo se : si \u00E8 errato a scrivere una lettera del call "
        "corretto , oppure se alcune lettere sono invertite. Nel caso di pi\u00F9 di una lettera errata "
        "pu\u00F2 "
        "essere un call VERO e non un not in log. Verifica in caso di dubbi il log del corrispondente.");
    const QString extra_info_not = QStringLiteral(
        " Attenzione. Se si sbaglia a scrivere un call e cambia una lettera , pu\u00F2 capitare che quel "
        "call "
        "esista veramente , inoltre la ricerca arriva anche  a due lettere sbagliate o posizionate in modo "
        "diverso , in questo modo si possono creare situazioni strane. ");
    k = 0;
    for (std::string_view nome : {c::Label_extra_info_not, c::Label_info_not, c::Label22, c::Label1,
                                  c::Label14, c::Label32, c::Label18}) {
        auto* label = con_nome(new QLabel, nome);
        if (nome == c::Label_info_not || nome == c::Label_extra_info_not) {
            label->setText(nome == c::Label_info_not ? info_not : extra_info_not);
            label->setWordWrap(true);
        }
        l->addWidget(label, riga + 7 + k / 5, k % 5);
        ++k;
    }
}

} // namespace

QWidget* costruisci_unici(Volpe_brughi_01_Check& w) {
    auto* frame = con_nome(new QGroupBox, c::Frame_unici);
    auto* l = new QGridLayout(frame);
    auto* label7 = con_nome(new QLabel(QStringLiteral("Categoria :")), c::Label7);
    l->addWidget(label7, 0, 0);
    l->addWidget(w.pulsante(c::OM_UN_ok, {}, &CheckConsole::OM_UN_ok_Click), 0, 1);
    l->addWidget(w.pulsante(c::nasondi, QStringLiteral("SALTA"), &CheckConsole::nasondi_Click), 0, 2);
    l->addWidget(con_nome(new QLineEdit(QStringLiteral("MANCA IL NUMERO NEL CALL")), c::troppi_numeri), 0, 3);
    // The foreign logs' bar: the detail of a unique call puts it back to its start; no step shows it.
    auto* bar_est = con_nome(new QProgressBar, ctl::check::bar_est);
    bar_est->hide();
    l->addWidget(bar_est, 0, 4);
    l->addWidget(w.lista(c::Call_unici), 1, 0, 1, 3);
    l->addWidget(w.lista(c::lista_notlog), 1, 3, 1, 2);
    l->addWidget(linea_rossa(c::Line9), 2, 3);
    l->addWidget(linea_rossa(c::Line1), 3, 3);
    l->addWidget(linea_rossa(c::Line8), 4, 3);
    l->addWidget(w.pulsante(c::cerca_su_tutto, QStringLiteral("cerca dappertutto"), nullptr), 2, 0);
    l->addWidget(w.pulsante(c::ric_in_quel_locatore, QStringLiteral("Cerca in"), nullptr), 2, 1);
    // Opens the look-up page of the selected unique call (`StationDriver::internet_Click`).
    l->addWidget(w.pulsante(c::internet, QStringLiteral("cerca su QRZ"), nullptr), 3, 0);
    int i = 0;
    for (std::string_view nome : {c::Messaggio, c::totlogesteri, c::log_uguali, c::log_diverso})
        l->addWidget(con_nome(new QLineEdit, nome), 5, i++);
    // The station whose log the typed-call search looks in: typed in `Text2`, Enter or the button.
    l->addWidget(new QLabel(QStringLiteral("Cambia log di ricerca")), 6, 0);
    auto* text2 = con_nome(new QLineEdit, c::Text2);
    text2->installEventFilter(&w);
    l->addWidget(text2, 6, 1);
    l->addWidget(new QLabel(QStringLiteral("digita call + enter")), 6, 2);
    l->addWidget(w.pulsante(c::log_calldacercare, QStringLiteral("cerca su log di"), nullptr), 6, 3);
    costruisci_verdetti_unici(w, l, 7);
    frame->hide();
    // The label's click only beeps.
    label7->installEventFilter(&w);
    return frame;
}

} // namespace volpe
