// The unique-call and not-in-log area of the console.
#include "check/console/console_controls.h"
#include "check/console/ui/volpe_brughi_01_check.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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

} // namespace

QWidget* costruisci_unici(Volpe_brughi_01_Check& w) {
    auto* frame = con_nome(new QGroupBox, c::Frame_unici);
    auto* l = new QGridLayout(frame);
    auto* label7 = con_nome(new QLabel(QStringLiteral("Categoria :")), c::Label7);
    l->addWidget(label7, 0, 0);
    l->addWidget(w.pulsante(c::OM_UN_ok, {}, &CheckConsole::OM_UN_ok_Click), 0, 1);
    l->addWidget(w.pulsante(c::nasondi, QStringLiteral("SALTA"), &CheckConsole::nasondi_Click), 0, 2);
    l->addWidget(con_nome(new QLineEdit(QStringLiteral("MANCA IL NUMERO NEL CALL")), c::troppi_numeri), 0, 3);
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
    frame->hide();
    // The label's click only beeps.
    label7->installEventFilter(&w);
    return frame;
}

} // namespace volpe
