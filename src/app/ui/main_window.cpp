/*
 * Builds the main window's menu bar, controls and contest panel, and joins each item and button
 * listed here to its handler. When the window loads, it copies the start-up result onto the
 * window. The constructor runs `crea_menu` before `crea_controlli`. Inside `crea_controlli`, each
 * `collega_*` call and `crea_area_intake` runs only after the controls it uses exist. `Form_Load`
 * runs `StartupSequence` once, keeps its result in `esito_avvio_`, and shows the title, version
 * caption, QSO count, year text and step states. A start-up that ends the program leaves the
 * window as built.
 */
#include "main_window.h"

#include "app/ui/volpe_application.h"
#include "common/fs_util.h"
#include "contest/main_window_controls.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace volpe {

namespace c = ctl::frm_log;

namespace {

// Every item gets its control name as objectName, so `imposta_passo` and `passo_spuntato` can find
// it later by name. The "Index" property is set only for a positive `indice`: `apri_` gets 1,
// while `iter_` (default 0) gets no property at all.
QAction* voce(QMenu* menu, const char* nome, const QString& caption, int indice = 0) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(nome));
    if (indice > 0)
        a->setProperty("Index", indice);
    return a;
}

// A separator carries its name and no text: a style draws a separator's text in front of its line.
void separatore(QMenu* menu, const char* nome) {
    QAction* a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(nome));
}

// The name goes on the QMenu itself. Hiding a whole menu goes through its `menuAction`, as is done
// for "&Esporta".
QMenu* menu_barra(QMenuBar* barra, const char* nome, const QString& caption) {
    QMenu* m = barra->addMenu(caption);
    m->setObjectName(QString::fromLatin1(nome));
    return m;
}

} // namespace

Volpe_brughi_00_log::Volpe_brughi_00_log(VolpeApplication& app)
    : VolpeWindow(app, QStringLiteral("Volpe_brughi_00_log")) {
    crea_menu();
    crea_controlli();
}

void Volpe_brughi_00_log::crea_menu() {
    QMenuBar* barra = menuBar();

    // Items that start disabled here ("Inserisci file", "aggiorna categoria", the `iter_` item)
    // stay so until other code enables them.
    Menu_ = menu_barra(barra, "Menu", QStringLiteral("&File"));
    apri_ = voce(Menu_, c::kApri, QStringLiteral("Apri file log EDI"), 1);
    Marcatura_ = voce(Menu_, c::kMarcatura, QStringLiteral("Inserisci file"), 2);
    Marcatura_->setEnabled(false);
    aggiorna_categoria_ = voce(Menu_, c::kAggiornaCategoria, QStringLiteral("aggiorna categoria"), 3);
    aggiorna_categoria_->setEnabled(false);
    separatore(Menu_, "linea9");
    exit_ = voce(Menu_, "exit", QStringLiteral("Exit"), 4);

    controllo_ = menu_barra(barra, c::kControllo, QStringLiteral("&PROCEDURA di controllo"));
    iter_ = voce(controllo_, "iter", QStringLiteral("[Esegui in sucessione dal punto 1 al punto 7]"));
    iter_->setEnabled(false);
    nome_contest_ = voce(controllo_, c::kMenuNomeContest, QStringLiteral("1) Data e anno del contest"), 4);
    separatore(controllo_, "line55");
    restore_1KM_ = voce(controllo_, c::kRestore1KM, QStringLiteral("2) Ricalcola log a 1 punto a KM"));
    separatore(controllo_, "line21");
    Rinomina_ita_ = voce(controllo_, c::kRinominaIta, QStringLiteral("3) &Rinomina i file dei log "));
    separatore(controllo_, "line22");
    Inserire_log_ = voce(controllo_, c::kInserireLog, QStringLiteral("4) &Leggere e Inserire i log"));
    separatore(controllo_, "line678");
    controlla_locatori_ =
        voce(controllo_, c::kControllaLocatori, QStringLiteral("5) &CONTROLLO e VERIFICA LOG "), 1);
    separatore(controllo_, "linea2");
    Punteggio_Moltiplicatori_ =
        voce(controllo_, "Punteggio_Moltiplicatori", QStringLiteral("6) Moltiplicatori"));
    separatore(controllo_, "linea_3");
    rep_cla_ = voce(controllo_, "rep_cla", QStringLiteral("7) Esporta &Classifica in Excel"));
    separatore(controllo_, "linea3");

    Utility_ = menu_barra(barra, c::kUtility, QStringLiteral("&Utility"));
    separatore(Utility_, "linea4");
    Elimina_log_ = voce(Utility_, "Elimina_log", QStringLiteral("Elimina Log"));
    // Ctrl+E fires the same `triggered` signal as choosing "Elimina Log" from the menu.
    Elimina_log_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    separatore(Utility_, "linea5");
    statistiche_ = voce(Utility_, c::kStatistiche, QStringLiteral("Statistiche"), 3);
    separatore(Utility_, "line33");

    For_manager_ = menu_barra(barra, "For_manager", QStringLiteral("File errori "));
    Lista_errori_enti_ = voce(For_manager_, c::kListaErroriEnti, QStringLiteral("Lista errori"));

    Config_excel_ = menu_barra(barra, c::kConfigExcel, QStringLiteral("&Esporta"));
    // Hiding the menu's action removes "&Esporta" from the bar, while its items still exist as
    // children findable by name.
    Config_excel_->menuAction()->setVisible(false);
    conf_excel_ = voce(Config_excel_, "conf_excel", QStringLiteral("Configura excel x Volpe"));
    ripr_excel_ = voce(Config_excel_, "ripr_excel", QStringLiteral("Ripristina configurazione Excel"));
    ripr_excel_->setVisible(false);

    // "Aggiornamenti" and "Inf&o" are actions placed directly on the bar, so clicking the bar
    // entry triggers them without opening a menu.
    Check_vers_ = barra->addAction(QStringLiteral("Aggiornamenti"));
    Check_vers_->setObjectName(QString::fromLatin1(c::kCheckVers));
    Check_vers_->setVisible(false);
    Info_ = barra->addAction(QStringLiteral("Inf&o"));
    Info_->setObjectName(QString::fromLatin1(c::kInfo));

    // Each action is paired with its member slot. An item that is created above but not listed
    // here does nothing when chosen.
    const std::pair<QAction*, void (Volpe_brughi_00_log::*)()> gestori[] = {
        {apri_, &Volpe_brughi_00_log::apri_Click},
        {Marcatura_, &Volpe_brughi_00_log::Marcatura_Click},
        {aggiorna_categoria_, &Volpe_brughi_00_log::aggiorna_categoria_Click},
        {exit_, &Volpe_brughi_00_log::exit_Click},
        {nome_contest_, &Volpe_brughi_00_log::nome_contest_Click},
        {restore_1KM_, &Volpe_brughi_00_log::restore_1KM_Click},
        {Rinomina_ita_, &Volpe_brughi_00_log::Rinomina_ita_Click},
        {Inserire_log_, &Volpe_brughi_00_log::Inserire_log_Click},
        {controlla_locatori_, &Volpe_brughi_00_log::controlla_locatori_Click},
        {Punteggio_Moltiplicatori_, &Volpe_brughi_00_log::Punteggio_Moltiplicatori_Click},
        {rep_cla_, &Volpe_brughi_00_log::rep_cla_Click},
        {Elimina_log_, &Volpe_brughi_00_log::Elimina_log_Click},
        {statistiche_, &Volpe_brughi_00_log::statistiche_Click},
        {Lista_errori_enti_, &Volpe_brughi_00_log::Lista_errori_enti_Click},
        {conf_excel_, &Volpe_brughi_00_log::conf_excel_Click},
        {ripr_excel_, &Volpe_brughi_00_log::ripr_excel_Click},
        {Check_vers_, &Volpe_brughi_00_log::Check_vers_Click},
        {Info_, &Volpe_brughi_00_log::Info_Click},
    };
    for (const auto& [azione, gestore] : gestori)
        connect(azione, &QAction::triggered, this, gestore);
}

void Volpe_brughi_00_log::crea_controlli() {
    // The central widget parents every control, and it becomes the window's central widget only at
    // the end of this method.
    auto* centro = new QWidget(this);
    auto* colonna = new QVBoxLayout(centro);

    auto* testata = new QHBoxLayout();
    lbl_ver_ = con_nome(new QLabel(centro), "lbl_ver");
    testata->addWidget(lbl_ver_);
    testata->addStretch();
    testata->addWidget(new QLabel(QStringLiteral("QSO in libreria"), centro));
    // The box starts at "0" and is read-only. `Form_Load` replaces the text only when start-up
    // counted the library lines.
    all_qso_ = con_nome(new QLineEdit(QStringLiteral("0"), centro), c::kAllQso);
    all_qso_->setReadOnly(true);
    all_qso_->setMaximumWidth(90);
    testata->addWidget(all_qso_);
    colonna->addLayout(testata);

    // Row 0 holds `locdx`, `qrbkm` and the hidden "controlla DX" button. The contest panel then
    // takes row 1 across all three columns before `crea_area_intake` adds the intake's parts.
    area_intake_ = new QGridLayout();
    colonna->addLayout(area_intake_);
    locdx_ = con_nome(new QLineEdit(centro), c::kLocdx);
    qrbkm_ = con_nome(new QLineEdit(centro), c::kQrbkm);
    controlladx_ = con_nome(new QPushButton(QStringLiteral("controlla DX"), centro), "controlladx");
    controlladx_->setVisible(false);
    controlladx_->setEnabled(false);
    area_intake_->addWidget(locdx_, 0, 0);
    area_intake_->addWidget(qrbkm_, 0, 1);
    area_intake_->addWidget(controlladx_, 0, 2);

    crea_pannello_contest(area_intake_);
    crea_area_intake();

    Inserimento_OK_ =
        con_nome(new QLabel(QStringLiteral("LOG inserito regolarmente"), centro), c::kInserimentoOK);
    Inserimento_OK_->setVisible(false);
    colonna->addWidget(Inserimento_OK_);
    colonna->addStretch();

    auto* pulsanti = new QHBoxLayout();
    caricaedi_ = con_nome(new QPushButton(QStringLiteral("Leggi file .EDI"), centro), c::kCaricaedi);
    caricaedi_->setVisible(false);
    Marcafile_ = con_nome(new QPushButton(QStringLiteral("Inserisci File"), centro), c::kMarcafile);
    Marcafile_->setVisible(false);
    pulsante_Visualizzalog_ =
        con_nome(new QPushButton(QStringLiteral("&Visualizza log"), centro), c::kPulsanteVisualizzalog);
    pulsante_Visualizzalog_->setVisible(false);
    pulsante_Visualizzalog_->setEnabled(false);
    // This must follow the creation of "&Visualizza log", whose visibility the periphery ties to
    // its enabled state.
    collega_periferia();
    esci_ = con_nome(new QPushButton(QStringLiteral("E&SCI"), centro), "esci");
    pulsanti->addWidget(caricaedi_);
    pulsanti->addWidget(Marcafile_);
    pulsanti->addWidget(pulsante_Visualizzalog_);
    pulsanti->addStretch();
    pulsanti->addWidget(esci_);
    colonna->addLayout(pulsanti);

    connect(caricaedi_, &QPushButton::clicked, this, &Volpe_brughi_00_log::caricaedi_Click);
    connect(Marcafile_, &QPushButton::clicked, this, &Volpe_brughi_00_log::Marcafile_Click);
    connect(pulsante_Visualizzalog_, &QPushButton::clicked, this,
            &Volpe_brughi_00_log::pulsante_Visualizzalog_Click);
    connect(esci_, &QPushButton::clicked, this, &Volpe_brughi_00_log::esci_Click);
    connect(controlladx_, &QPushButton::clicked, this, &Volpe_brughi_00_log::controlladx_Click);
    // This comes after "Leggi file .EDI" and "Inserisci File" exist, because it hooks the keys of
    // both buttons.
    collega_tasti_inserimento();

    setCentralWidget(centro);
    resize(900, 600);
}

void Volpe_brughi_00_log::crea_pannello_contest(QGridLayout* griglia) {
    Frame_nomecontest_ = con_nome(new QGroupBox(QStringLiteral("Conferma anno contest"), centralWidget()),
                                  "Frame_nomecontest");
    auto* layout = new QGridLayout(Frame_nomecontest_);
    Combo_anno_ = con_nome(new QComboBox(Frame_nomecontest_), "Combo_anno");
    // The list is editable but never grows: a typed year shows as the edit text and is not added
    // as an item.
    Combo_anno_->setEditable(true);
    Combo_anno_->setInsertPolicy(QComboBox::NoInsert);
    // The years a person chooses from, in their order.
    for (int anno = 2018; anno <= 2030; ++anno)
        Combo_anno_->addItem(QString::number(anno));
    Combo1_ = con_nome(new QComboBox(Frame_nomecontest_), "Combo1");
    Combo1_->addItem(QStringLiteral("BRUGHIERA"));
    nome_del_contest_ =
        con_nome(new QLineEdit(QStringLiteral("BRUGHIERA"), Frame_nomecontest_), "nome_del_contest");
    // The filter lets `eventFilter` hand each key to `nome_del_contest_KeyPress` before the box
    // handles it.
    nome_del_contest_->installEventFilter(this);
    OK_nome_contest_ = con_nome(new QPushButton(QStringLiteral("OK"), Frame_nomecontest_), "OK_nome_contest");
    annulla_ = con_nome(new QPushButton(QStringLiteral("annulla"), Frame_nomecontest_), "annulla");
    layout->addWidget(Combo_anno_, 0, 0);
    layout->addWidget(Combo1_, 0, 1);
    layout->addWidget(nome_del_contest_, 1, 0, 1, 2);
    layout->addWidget(OK_nome_contest_, 2, 0);
    layout->addWidget(annulla_, 2, 1);
    // The panel stays hidden until `mostra_pannello_contest` shows it.
    Frame_nomecontest_->setVisible(false);
    griglia->addWidget(Frame_nomecontest_, 1, 0, 1, 3);

    connect(Combo1_, &QComboBox::activated, this, &Volpe_brughi_00_log::Combo1_Click);
    connect(Combo_anno_, &QComboBox::activated, this, &Volpe_brughi_00_log::Combo_anno_Click);
    connect(OK_nome_contest_, &QPushButton::clicked, this, &Volpe_brughi_00_log::OK_nome_contest_Click);
    connect(annulla_, &QPushButton::clicked, this, &Volpe_brughi_00_log::annulla_Click);
}

// This runs the sequence and keeps its result for `esito_avvio()`. Only non-empty texts and a
// present count overwrite what construction set. For example, a result with an empty `titolo`,
// `all_qso` nullopt and `combo_anno` "2024" keeps the built title and the "0" count, and sets the
// year box text to "2024".
void Volpe_brughi_00_log::Form_Load() {
    StartupSequence avvio(app_.stato(), app_.dialogs(), app_.clock(), app_.excel());
    esito_avvio_ = avvio.run();
    // When start-up ends the program, no control is touched; the closing message stays in
    // `esito_avvio_` for the caller.
    if (esito_avvio_.fine == StartupEnd::EndProgram)
        return;
    const MainWindowStart& finestra = esito_avvio_.finestra;
    if (!finestra.titolo.empty())
        setWindowTitle(testo_qt(finestra.titolo));
    lbl_ver_->setText(testo_qt(finestra.caption_lbl_ver));
    if (finestra.all_qso)
        all_qso_->setText(QString::number(*finestra.all_qso));
    if (!finestra.combo_anno.empty())
        Combo_anno_->setEditText(testo_qt(finestra.combo_anno));
    // Step states and the "Leggi file .EDI" button are applied even after a stopped start-up, so
    // the disabled steps show.
    applica_stati_passi(finestra.menu);
    // The console's option menus were set by start-up: the console exists from then on, hidden.
    if (esito_avvio_.passo > 8)
        app_.frm_check();
}

// `setCheckable` must come first: Qt ignores `setChecked` on an action that is not checkable.
// Unticking clears both, so an unticked item is never left showing a check.
void Volpe_brughi_00_log::imposta_voce(QAction* voce, const MenuItemState& stato) {
    // Only a ticked item is checkable, so that choosing an item never ticks it.
    voce->setCheckable(stato.spuntato);
    voce->setChecked(stato.spuntato);
    voce->setEnabled(stato.abilitato);
}

void Volpe_brughi_00_log::imposta_passo(const QString& voce, const MenuItemState& stato) {
    // `findChild` searches all descendants by objectName. A name no item carries leaves every item
    // unchanged.
    if (auto* azione = findChild<QAction*>(voce))
        imposta_voce(azione, stato);
}

// An unknown name reads as not ticked.
bool Volpe_brughi_00_log::passo_spuntato(const QString& voce) const {
    const auto* azione = findChild<QAction*>(voce);
    return azione != nullptr && azione->isChecked();
}

// Each listed step takes its enabled and ticked state from start-up. The button's visibility
// follows `caricaedi_visibile`.
void Volpe_brughi_00_log::applica_stati_passi(const StepMenuStates& stati) {
    imposta_voce(restore_1KM_, stati.restore_1KM);
    imposta_voce(Rinomina_ita_, stati.Rinomina_ita);
    imposta_voce(Inserire_log_, stati.Inserire_log);
    imposta_voce(controlla_locatori_, stati.controlla_locatori);
    imposta_voce(Punteggio_Moltiplicatori_, stati.Punteggio_Moltiplicatori);
    imposta_voce(rep_cla_, stati.rep_cla);
    caricaedi_->setVisible(stati.caricaedi_visibile);
}

void Volpe_brughi_00_log::aggiorna_dopo_check() {
    // The button is hidden first, so it stays hidden unless the intake folder now holds files.
    caricaedi_->setVisible(false);
    if (cartella_con_file(app_.stato().paths.da_inserire())) {
        // The pale yellow is set here and never cleared in this method, so every later showing
        // keeps it.
        caricaedi_->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 128)"));
        caricaedi_->setVisible(true);
    }
    Inserimento_OK_->setVisible(false);
}

bool Volpe_brughi_00_log::eventFilter(QObject* oggetto, QEvent* evento) {
    // Keys are turned into the classic codes the handler expects. Return and keypad Enter both
    // become 13, and any other key passes the code of its first typed character. Keys that type
    // nothing, such as arrows or Shift, reach no handler.
    if (oggetto == nome_del_contest_ && evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
        if (invio)
            nome_del_contest_KeyPress(13);
        else if (!tasto->text().isEmpty())
            nome_del_contest_KeyPress(tasto->text().at(0).unicode());
    }
    // The base filter still decides, so the typed key goes on to the box after the handler has
    // seen it.
    return VolpeWindow::eventFilter(oggetto, evento);
}

} // namespace volpe
