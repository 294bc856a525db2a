/*
 * Builds the log viewer and fills it. The load and "&Visualizza log" both clear the lists, ask the
 * application for the log to show, and put its lines into `log1` and its duplicate entries into
 * `Listadoppi`. Byte copies are kept in `righe_log1_` and `voci_doppi_` beside the widgets. A
 * click on a duplicate walks `log1` through the lines holding it by way of `percorri_doppi`.
 * "&Exit" and the close box empty everything and hand back to the application with
 * `Uscita::Nascondi`.
 */
#include "volpe_brughi_05_mostra_log.h"

#include "app/log_viewer.h"
#include "app/mostra_log_controls.h"
#include "app/ui/volpe_application.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/ui/qt_paths.h"
#include "intake/tabella_qso.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace volpe {

namespace c = ctl::mostra_log;

namespace {

// Statement number of the fill shown by its unexpected-error message.
constexpr int kLineaRiempimento = 4;

} // namespace

Volpe_brughi_05_Mostra_log::Volpe_brughi_05_Mostra_log(VolpeApplication& app)
    : VolpeWindow(app, QString::fromLatin1(c::kFinestra)) {
    setWindowTitle(QStringLiteral("V O L P E  VHF - Visualizza Log"));
    auto* centro = new QWidget(this);
    auto* griglia = new QGridLayout(centro);
    const QFont fisso = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    // "Nome File" is only the starting text. A successful fill replaces it with the log's path,
    // and "&Exit" clears it.
    Text1_ = con_nome(new QLineEdit(QStringLiteral("Nome File"), centro), c::kText1);
    log1_ = con_nome(new QListWidget(centro), c::kLog1);
    log1_->setFont(fisso);
    Doppi_log_ = con_nome(new QLabel(QStringLiteral("QSO DOPPI"), centro), c::kDoppi_log);
    Label1_ = con_nome(new QLabel(QStringLiteral("Clicca sul call  doppio"), centro), c::kLabel1);
    Listadoppi_ = con_nome(new QListWidget(centro), c::kListadoppi);
    Listadoppi_->setFont(fisso);
    vedi_ = con_nome(new QPushButton(QStringLiteral("&Visualizza log"), centro), c::kVedi);
    torna_menu_ = con_nome(new QPushButton(QStringLiteral("&Exit"), centro), c::kTorna_menu);

    griglia->addWidget(Text1_, 0, 0, 1, 2);
    // `log1` spans rows 1 to 4 of the left column, beside the duplicate label, hint and list. The
    // 3:1 stretch gives the log three quarters of any extra width.
    griglia->addWidget(log1_, 1, 0, 4, 1);
    griglia->addWidget(Doppi_log_, 1, 1);
    griglia->addWidget(Label1_, 2, 1);
    griglia->addWidget(Listadoppi_, 3, 1);
    griglia->addWidget(vedi_, 5, 0);
    griglia->addWidget(torna_menu_, 5, 1);
    griglia->setColumnStretch(0, 3);
    griglia->setColumnStretch(1, 1);
    setCentralWidget(centro);
    resize(900, 600);

    connect(vedi_, &QPushButton::clicked, this, &Volpe_brughi_05_Mostra_log::vedi_Click);
    connect(Listadoppi_, &QListWidget::itemClicked, this, &Volpe_brughi_05_Mostra_log::Listadoppi_Click);
    connect(torna_menu_, &QPushButton::clicked, this, &Volpe_brughi_05_Mostra_log::torna_menu_Click);
}

void Volpe_brughi_05_Mostra_log::Form_Load() {
    // The load fills the window through the same path as the button, so both behave alike.
    vedi_Click();
}

void Volpe_brughi_05_Mostra_log::svuota() {
    // The byte copies are cleared together with the widgets. This keeps row i of each list
    // matching index i of its copy.
    righe_log1_.clear();
    voci_doppi_.clear();
    log1_->clear();
    Listadoppi_->clear();
}

void Volpe_brughi_05_Mostra_log::vedi_Click() {
    svuota();
    const LogDaMostrare mostra = app_.log_da_mostrare();
    // With no path, the lists stay empty and `Text1` keeps whatever text it had.
    if (mostra.percorso_log_mostra.empty())
        return; // no log read: nothing to show
    // Errors raised during the fill are reported through the trap as unexpected errors, tagged
    // with statement number 4 and the viewer's tail message.
    in_trap(app_.dialogs(), kLineaRiempimento, msg::kTailMostraLog, [&] {
        auto righe = righe_log_mostra(mostra.percorso_log_mostra);
        // When no lines come back, the moved-file message is shown and both lists stay empty.
        if (!righe) {
            app_.dialogs().message(msg::kFileSpostato);
            return;
        }
        // The lines are kept as read so that the duplicate walk searches the same text that `log1`
        // shows.
        righe_log1_ = std::move(*righe);
        for (const std::string& riga : righe_log1_)
            log1_->addItem(testo_qt(riga));
        Text1_->setText(path_to_qt(mostra.percorso_log_mostra.string()));
        // Each entry goes to `Listadoppi` and to `voci_doppi_` in the same order. Row i of the
        // list therefore maps to `voci_doppi_[i]`.
        for (std::string& voce : elenco_doppi(mostra.tabella_qso)) {
            Listadoppi_->addItem(testo_qt(voce));
            voci_doppi_.push_back(std::move(voce));
        }
    });
}

void Volpe_brughi_05_Mostra_log::Listadoppi_Click() {
    // A click counts only when the current row is within `voci_doppi_` and its item is selected.
    // Otherwise, for example with row -1, an empty string is passed on.
    const int riga = Listadoppi_->currentRow();
    const bool scelta = riga >= 0 && static_cast<std::size_t>(riga) < voci_doppi_.size() &&
                        Listadoppi_->currentItem() && Listadoppi_->currentItem()->isSelected();
    const std::string voce = scelta ? voci_doppi_[static_cast<std::size_t>(riga)] : std::string();
    // The callback's index is a row of `log1`, since `log1` was filled line by line from
    // `righe_log1_`.
    percorri_doppi(righe_log1_, voce, app_.dialogs(), [this](int i) {
        log1_->setCurrentRow(i);
        log1_->scrollToItem(log1_->item(i));
    });
}

void Volpe_brughi_05_Mostra_log::torna_menu_Click() {
    svuota();
    // `svuota` leaves `Text1` alone, so the file name clears only here.
    Text1_->clear();
    app_.lascia(VolpeApplication::Finestra::MostraLog, VolpeApplication::Uscita::Nascondi);
}

// The close box leaves like "&Exit". The close is always accepted, so that the viewer never holds up the end
// of the program.
void Volpe_brughi_05_Mostra_log::closeEvent(QCloseEvent* event) {
    // The close is accepted first. The hand-back is then skipped once the application has
    // terminated.
    event->accept();
    if (!app_.terminato())
        torna_menu_Click();
}

} // namespace volpe
