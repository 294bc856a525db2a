/*
 * Builds the archive window's grid once, in the constructor, and leaves all behaviour to the two
 * callbacks it is given. The "cerca" button calls `cerca_`. The "X" button calls `chiudi_`, and so
 * does the close box, after refusing the close. Each showing runs `entro_lo_schermo` before the
 * base class handles the show.
 */
#include "check/console/ui/volpe_brughi_19_archivio.h"

#include "check/run/console_controls.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace volpe {

namespace c = ctl::archivio;

Volpe_brughi_19_archivio::Volpe_brughi_19_archivio(VolpeApplication& app, std::function<void()> cerca,
                                                   std::function<void()> chiudi)
    : VolpeWindow(app, testo_qt(c::kFinestra)), cerca_(std::move(cerca)), chiudi_(std::move(chiudi)) {
    setWindowTitle(QStringLiteral("Archivio"));
    auto* centro = new QWidget(this);
    auto* colonna = new QVBoxLayout(centro);
    auto* frame = con_nome(new QGroupBox(centro), c::Frame_archivio);
    auto* l = new QGridLayout(frame);
    // One fixed-pitch font for both lists, so their characters line up in columns.
    const QFont fisso = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    l->addWidget(new QLabel(QStringLiteral("Call in archivio"), frame), 0, 0);
    auto* totale = con_nome(new QLineEdit(frame), c::tot_in_archivio);
    totale->setReadOnly(true);
    l->addWidget(totale, 0, 1);
    // Row 0 leaves column 2 empty; "X" sits alone in column 3, pushed to the right edge.
    auto* x = con_nome(new QPushButton(QStringLiteral("X"), frame), c::Command1);
    l->addWidget(x, 0, 3, Qt::AlignRight);

    auto* archivio = con_nome(new QListWidget(frame), c::lista_archivio);
    archivio->setFont(fisso);
    l->addWidget(archivio, 1, 0, 1, 2);
    auto* trovati = con_nome(new QListWidget(frame), c::Lista_trovati);
    trovati->setFont(fisso);
    l->addWidget(trovati, 1, 2, 1, 2);
    // Only the lists' row stretches, so extra height goes to them and the buttons keep their size.
    l->setRowStretch(1, 1);
    auto* pulsante_cerca = con_nome(new QPushButton(QStringLiteral("cerca"), frame), c::cerca);
    l->addWidget(pulsante_cerca, 2, 2);
    colonna->addWidget(frame);
    setCentralWidget(centro);
    resize(460, 420);

    // Both callbacks must be non-empty, because calling an empty std::function throws
    // std::bad_function_call.
    connect(pulsante_cerca, &QPushButton::clicked, this, [this] { cerca_(); });
    connect(x, &QPushButton::clicked, this, [this] { chiudi_(); });
}

void Volpe_brughi_19_archivio::showEvent(QShowEvent* event) {
    entro_lo_schermo();
    VolpeWindow::showEvent(event);
}

void Volpe_brughi_19_archivio::closeEvent(QCloseEvent* event) {
    // The close is refused, so Qt neither closes nor hides the window by itself; what happens is
    // up to `chiudi_`.
    event->ignore();
    chiudi_();
}

} // namespace volpe
