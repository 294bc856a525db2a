/*
 * Builds the About box: a large bold title, the long version title, a version label, the
 * description, a read-only notice, and the "OK" and system-information buttons. `Form_Load` fills
 * the texts from the application's version state. `mostra_versione` sets the version label on
 * request. The system-information button passes the stored search path and the current launcher to
 * `start_sys_info`. "OK" and the close box ask the application to unload the box.
 */
#include "volpe_brughi_17_info.h"

#include "app/info_controls.h"
#include "app/ui/qt_program_launcher.h"
#include "app/ui/volpe_application.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace volpe {

namespace c = ctl::info;

Volpe_brughi_17_info::Volpe_brughi_17_info(VolpeApplication& app)
    : VolpeWindow(app, QString::fromLatin1(c::kFinestra)),
      avviatore_qt_(std::make_unique<QtProgramLauncher>()), avviatore_(avviatore_qt_.get()) {
    // `PATH` is read once, at construction. If it is unset, `path_` stays empty until
    // `imposta_path` sets it.
    if (const char* path = std::getenv("PATH"))
        path_ = path;
    setWindowTitle(QStringLiteral("Informazioni su Applicazione"));

    auto* centro = new QWidget(this);
    auto* colonna = new QVBoxLayout(centro);
    lblTitle_ = con_nome(new QLabel(centro), c::kLblTitle);
    QFont grande = lblTitle_->font();
    // The title is six points larger than the label's default font, and bold.
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    lblTitle_->setFont(grande);
    Label_info_ = con_nome(new QLabel(centro), c::kLabel_info);
    lblVersion_ = con_nome(new QLabel(centro), c::kLblVersion);
    lblDescription_ = con_nome(new QLabel(testo_qt(about::kDescrizione), centro), c::kLblDescription);
    colonna->addWidget(lblTitle_);
    colonna->addWidget(Label_info_);
    colonna->addWidget(lblVersion_);
    colonna->addWidget(lblDescription_);

    auto* riquadro = new QGroupBox(centro);
    auto* dentro = new QVBoxLayout(riquadro);
    avviso_ = con_nome(new QPlainTextEdit(riquadro), c::kText_avviso);
    avviso_->setReadOnly(true);
    dentro->addWidget(avviso_);
    colonna->addWidget(riquadro);

    auto* pulsanti = new QHBoxLayout();
    pulsanti->addStretch();
    cmdOK_ = con_nome(new QPushButton(QStringLiteral("OK"), centro), c::kCmdOK);
    cmdOK_->setToolTip(testo_qt(about::kTooltipOk));
    // As the default button, "OK" answers the Enter key.
    cmdOK_->setDefault(true);
    cmdSysInfo_ = con_nome(new QPushButton(testo_qt(about::kSysInfo), centro), c::kCmdSysInfo);
    pulsanti->addWidget(cmdOK_);
    pulsanti->addWidget(cmdSysInfo_);
    colonna->addLayout(pulsanti);
    setCentralWidget(centro);
    resize(520, 380);

    connect(cmdOK_, &QPushButton::clicked, this, &Volpe_brughi_17_info::cmdOK_Click);
    connect(cmdSysInfo_, &QPushButton::clicked, this, &Volpe_brughi_17_info::cmdSysInfo_Click);
}

Volpe_brughi_17_info::~Volpe_brughi_17_info() = default;

void Volpe_brughi_17_info::Form_Load() {
    setWindowTitle(testo_qt(about_caption()));
    // The label and the notice are both built from the same `titolo_versione`.
    Label_info_->setText(testo_qt(app_.stato().versione.titolo_versione));
    lblTitle_->setText(testo_qt(about::kTitoloApplicazione));
    avviso_->setPlainText(testo_qt(about_notice(app_.stato().versione.titolo_versione)));
}

void Volpe_brughi_17_info::mostra_versione() {
    // `Form_Load` does not set `lblVersion`. It stays empty until this is called.
    lblVersion_->setText(testo_qt(about_version_label(app_.stato().versione.versione_programma)));
}

void Volpe_brughi_17_info::cmdOK_Click() {
    app_.scarica(VolpeApplication::Finestra::Info);
}

void Volpe_brughi_17_info::cmdSysInfo_Click() {
    // Uses whichever launcher is current: the Qt one, unless a test has replaced it.
    start_sys_info(path_, *avviatore_, app_.dialogs());
}

// The close box unloads the box like "OK". The close is always accepted, so that the box never holds up the
// end of the program.
void Volpe_brughi_17_info::closeEvent(QCloseEvent* event) {
    // The close is accepted before the unload, so the unload never decides whether the box closes.
    event->accept();
    cmdOK_Click();
}

} // namespace volpe
