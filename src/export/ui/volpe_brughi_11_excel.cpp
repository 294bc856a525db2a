/*
 * Builds the export window and hands its work to an EsportazioneClassifiche engine. The
 * constructor first creates the engine from the application's state, an adapter over the
 * application's spreadsheet environment, a printer list and a file writer. It then lays out the
 * title, the explanations, hidden texts and pictures, the printer list with its default field and
 * green indicator, a progress section and the buttons. Form_Load sets the window title and starts
 * the engine's own load. The export button goes to the engine, while the esci button and window
 * closing ask the application to hide the window.
 */
#include "export/ui/volpe_brughi_11_excel.h"

#include "app/ui/volpe_application.h"
#include "export/esportazione_classifiche.h"
#include "export/excel_controls.h"
#include "export/report/scrittore_file.h"
#include "export/ui/qt_elenco_stampanti.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace volpe {

namespace c = ctl::excel;

namespace {

// The spreadsheet environment of the application, as the export uses it.
class AmbienteApplicazione : public AmbienteFoglio {
public:
    // Each override forwards to the environment's call of the same name, except
    // imposta_predefiniti, which runs imposta_predefiniti_esportazione.
    explicit AmbienteApplicazione(SpreadsheetEnvironment& excel) : excel_(excel) {}
    bool cerca_istanze_excel() override { return excel_.cerca_istanze_excel(); }
    bool IsExcelRunning() override { return excel_.IsExcelRunning(); }
    int versione_excel_rilevata() override { return excel_.versione_excel_rilevata(); }
    void imposta_predefiniti() override { excel_.imposta_predefiniti_esportazione(); }

private:
    // A reference: the environment belongs to the application and must outlive this adapter.
    SpreadsheetEnvironment& excel_;
};

// Texts of the two hidden line edits built in the constructor.
const char* const kTesto4 =
    "Attenzione : La procedura funziona se EXCEL \xE8 in lingua italiana. ( Qualsiasi altra "
    "lingua da errore)";
const char* const kTesto5 =
    "Assicurarsi che il programma excel sia predisposto all' avvio con 3 fogli di lavoro.  "
    "(opzioni di excel)       vedi esempio   --->";

} // namespace

// The engine is given references to these members, so parti_ is initialised before the constructor
// body builds motore_.
struct Volpe_brughi_11_excel::Parti {
    explicit Parti(SpreadsheetEnvironment& excel) : ambiente(excel) {}
    AmbienteApplicazione ambiente;
    QtElencoStampanti stampanti_qt;
    ScrittoreFile scrittore;
};

Volpe_brughi_11_excel::Volpe_brughi_11_excel(VolpeApplication& app, const ElencoStampanti* stampanti)
    : VolpeWindow(app, QString::fromLatin1(c::kFinestra)), parti_(std::make_unique<Parti>(app.excel())) {
    const AppState& stato = app.stato();
    // A printer list passed in replaces the Qt one; with null, the print system's list is used.
    motore_ = std::make_unique<EsportazioneClassifiche>(
        stato.paths, stato.impostazioni, stato.versione.versione_programma, parti_->ambiente,
        stampanti ? *stampanti : parti_->stampanti_qt, parti_->scrittore, app.clock(), schermo(),
        app.dialogs());

    auto* centro = new QWidget(this);
    auto* colonna = new QVBoxLayout(centro);
    auto* titolo = con_nome(new QLabel(QStringLiteral("Esportazione classifiche  in formato Excel"), centro),
                            c::kLBL_titolo);
    QFont grande = titolo->font();
    grande.setPointSize(grande.pointSize() + 4);
    grande.setBold(true);
    titolo->setFont(grande);
    colonna->addWidget(titolo);

    // The explanations inside their frame: both share one cell of the grid.
    auto* spiegazioni = new QGridLayout;
    auto* cornice = con_nome(new QFrame(centro), c::kCornice);
    cornice->setFrameShape(QFrame::Box);
    // The frame starts hidden and shares the text's grid cell, so showing it draws a box around
    // the explanations.
    cornice->setVisible(false);
    spiegazioni->addWidget(cornice, 0, 0);
    auto* testo3 = con_nome(new QPlainTextEdit(centro), c::kText3);
    QStringList righe;
    // The lines of kTesto3 are joined with newlines into one read-only text.
    for (const char* r : kTesto3)
        righe << testo_qt(r);
    testo3->setPlainText(righe.join(QLatin1Char('\n')));
    testo3->setReadOnly(true);
    testo3->setFrameShape(QFrame::NoFrame);
    spiegazioni->addWidget(testo3, 0, 0);
    spiegazioni->setContentsMargins(0, 0, 0, 0);
    // Stretch factor 1 gives the explanations the window's spare height.
    colonna->addLayout(spiegazioni, 1);

    // Spreadsheet settings that have no meaning for our writer: kept, never shown.
    for (auto [nome, testo] : {std::pair{c::kText4, kTesto4}, std::pair{c::kText5, kTesto5}}) {
        auto* t = con_nome(new QLineEdit(testo_qt(testo), centro), nome);
        t->setVisible(false);
        colonna->addWidget(t);
    }
    for (const char* nome : {c::kPicture1, c::kPicture2, c::kPicture3}) {
        auto* p = con_nome(new QLabel(centro), nome);
        p->setVisible(false);
        colonna->addWidget(p);
    }

    auto* stampanti_box = new QGridLayout;
    stampanti_box->addWidget(
        con_nome(new QLabel(QStringLiteral("LIsta Stampanti installate"), centro), c::kLabel1), 0, 0);
    stampanti_box->addWidget(con_nome(new QListWidget(centro), c::kList1), 1, 0, 3, 1);
    stampanti_box->addWidget(con_nome(new QLabel(QStringLiteral("Stampante default "), centro), c::kLabel2),
                             0, 1);
    auto* predefinita = con_nome(new QLineEdit(centro), c::kDefault_prn);
    predefinita->setReadOnly(true);
    stampanti_box->addWidget(predefinita, 1, 1);
    auto* lampada = con_nome(new QLabel(centro), c::kShape1);
    lampada->setFixedSize(24, 24);
    // The green is kept both as a property, readable back as a QColor, and as the style sheet that
    // paints it.
    lampada->setProperty("volpe_sfondo", QColor(0, 255, 0));
    lampada->setStyleSheet(QStringLiteral("background-color: #00ff00;"));
    stampanti_box->addWidget(lampada, 2, 1, Qt::AlignLeft);
    colonna->addLayout(stampanti_box);

    auto* avanzamento = new QGridLayout;
    auto* stato_run = con_nome(new QLabel(QStringLiteral("Avanzamento stato"), centro), c::kLBL_stato);
    avanzamento->addWidget(stato_run, 0, 0, 1, 3);
    auto* barra = con_nome(new QProgressBar(centro), c::kBar1);
    // The bar has ten steps, and the 0%, 50% and 100% labels below mark its start, middle and end.
    barra->setRange(0, 10);
    barra->setValue(0);
    barra->setTextVisible(false);
    avanzamento->addWidget(barra, 1, 0, 1, 3);
    avanzamento->addWidget(con_nome(new QLabel(QStringLiteral("0%"), centro), c::kLabel3), 2, 0,
                           Qt::AlignLeft);
    avanzamento->addWidget(con_nome(new QLabel(QStringLiteral("50%"), centro), c::kLabel4), 2, 1,
                           Qt::AlignHCenter);
    avanzamento->addWidget(con_nome(new QLabel(QStringLiteral("100%"), centro), c::kLabel5), 2, 2,
                           Qt::AlignRight);
    avanzamento->addWidget(con_nome(new QLabel(centro), c::kLBL_tempo), 3, 0, 1, 3);
    colonna->addLayout(avanzamento);

    auto* pulsanti = new QHBoxLayout;
    auto* esporta = con_nome(new QPushButton(centro), c::kCrea_cla_xls_01);
    esporta->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    esporta->setIconSize(QSize(48, 48));
    // The export button is hidden at start; clicking it runs the engine's export.
    esporta->setVisible(false);
    connect(esporta, &QPushButton::clicked, this, &Volpe_brughi_11_excel::crea_cla_xls_01_Click);
    pulsanti->addWidget(esporta);
    pulsanti->addStretch(1);
    auto* esci = con_nome(new QPushButton(QStringLiteral("esci"), centro), c::kTorna_casa);
    connect(esci, &QPushButton::clicked, this, &Volpe_brughi_11_excel::torna_casa_Click);
    pulsanti->addWidget(esci);
    colonna->addLayout(pulsanti);
    setCentralWidget(centro);
    resize(900, 640);
}

Volpe_brughi_11_excel::~Volpe_brughi_11_excel() = default;

void Volpe_brughi_11_excel::Form_Load() {
    const AppState& stato = app_.stato();
    setWindowTitle(testo_qt(titolo_finestra_excel(stato.versione.versione_programma, stato.impostazioni)));
    // The window title is set before the engine's load runs.
    motore_->Form_Load();
}

void Volpe_brughi_11_excel::crea_cla_xls_01_Click() {
    motore_->crea_cla_xls_01_Click();
}

void Volpe_brughi_11_excel::torna_casa_Click() {
    // Leaving asks the application to hide this window, not to destroy it.
    app_.lascia(VolpeApplication::Finestra::Excel, VolpeApplication::Uscita::Nascondi);
}

void Volpe_brughi_11_excel::closeEvent(QCloseEvent* event) {
    // The close is refused and turned into the same hide request as the esci button, so the window
    // object stays alive.
    event->ignore();
    torna_casa_Click();
}

} // namespace volpe
