/*
 * Builds the main window: a menu bar of named actions for the seven-step check procedure,
 * utilities, error lists, export settings and About, above a central area. That area holds a
 * version label, the QSO count, the DX locator check, the contest and intake panels and the bottom
 * buttons. Each action carries an object name so that findChild can locate it, which is how
 * imposta_passo and passo_spuntato work. Form_Load runs the start-up sequence and keeps its
 * outcome for the application, then sets the step items from the returned MenuItemState values.
 * Most handlers hide this window and show a work window through the application, and the exit
 * paths end in termina_programma.
 */
#include "volpe_brughi_00_log.h"

#include "app/about_info.h"
#include "app/contest_panel.h"
#include "app/dx_check.h"
#include "app/error_list_copies.h"
#include "app/exit_cleanup.h"
#include "app/main_menu.h"
#include "app/spreadsheet_config.h"
#include "app/ui/pannello_contest.h"
#include "app/ui/pannello_correzione_nome.h"
#include "app/ui/pannello_inserimento.h"
#include "app/ui/volpe_application.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/ui/qt_screen.h"
#include "contest/main_window_controls.h"

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace volpe {

namespace c = ctl::frm_log;

namespace {

// The object name is what findChild looks up. The Index property is set only for a positive index,
// so items added without one carry no such property.
QAction* voce(QMenu* menu, const char* nome, const QString& caption, int indice = 0) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(nome));
    if (indice > 0)
        a->setProperty("Index", indice);
    return a;
}

// A separator carries its name and no text: a style draws a separator's text in front of its line.
void separatore(QMenu* menu, const char* nome) {
    // Only the name is set; a separator takes no text.
    QAction* a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(nome));
}

QMenu* menu_barra(QMenuBar* barra, const char* nome, const QString& caption) {
    QMenu* m = barra->addMenu(caption);
    m->setObjectName(QString::fromLatin1(nome));
    return m;
}

// Keeps "&Visualizza log" visible exactly while it is enabled, so that the viewer can be reached whenever the
// intake offers it.
class VisibileSeAbilitato : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // On every change of enabled state, visibility is set to match: enabling shows the widget
        // and disabling hides it.
        if (evento->type() == QEvent::EnabledChange) {
            if (auto* w = qobject_cast<QWidget*>(oggetto))
                w->setVisible(w->isEnabled());
        }
        // The event is passed on rather than consumed, so the button still handles the change
        // itself.
        return QObject::eventFilter(oggetto, evento);
    }
};

} // namespace

Volpe_brughi_00_log::Volpe_brughi_00_log(VolpeApplication& app)
    : VolpeWindow(app, QStringLiteral("Volpe_brughi_00_log")) {
    // Menus are built before controls because collega_pannelli, called at the end of
    // crea_controlli, connects actions made by crea_menu to the panels.
    crea_menu();
    crea_controlli();
}

Volpe_brughi_00_log::~Volpe_brughi_00_log() = default;

void Volpe_brughi_00_log::crea_menu() {
    QMenuBar* barra = menuBar();

    // Step items start with default states; applica_stati_passi in Form_Load later sets their
    // ticked and enabled states from start-up.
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
    // Ctrl+E triggers Elimina Log while the window has focus; that item only shows a message.
    Elimina_log_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    separatore(Utility_, "linea5");
    statistiche_ = voce(Utility_, c::kStatistiche, QStringLiteral("Statistiche"), 3);
    separatore(Utility_, "line33");

    For_manager_ = menu_barra(barra, "For_manager", QStringLiteral("File errori "));
    Lista_errori_enti_ = voce(For_manager_, c::kListaErroriEnti, QStringLiteral("Lista errori"));

    Config_excel_ = menu_barra(barra, c::kConfigExcel, QStringLiteral("&Esporta"));
    // Hiding the menu's own action removes the whole Esporta menu from the bar; its restore item
    // starts hidden as well.
    Config_excel_->menuAction()->setVisible(false);
    conf_excel_ = voce(Config_excel_, "conf_excel", QStringLiteral("Configura excel x Volpe"));
    ripr_excel_ = voce(Config_excel_, "ripr_excel", QStringLiteral("Ripristina configurazione Excel"));
    ripr_excel_->setVisible(false);

    // Actions added straight to the bar act as top-level commands with no dropdown.
    Check_vers_ = barra->addAction(QStringLiteral("Aggiornamenti"));
    Check_vers_->setObjectName(QString::fromLatin1(c::kCheckVers));
    Check_vers_->setVisible(false);
    Info_ = barra->addAction(QStringLiteral("Inf&o"));
    Info_->setObjectName(QString::fromLatin1(c::kInfo));

    // One table pairs each action with its handler, so all these connections are made in a single
    // loop. apri_, Marcatura_, aggiorna_categoria_ and nome_contest_ are left out because
    // collega_pannelli sends them to the panels.
    const std::pair<QAction*, void (Volpe_brughi_00_log::*)()> gestori[] = {
        {exit_, &Volpe_brughi_00_log::exit_Click},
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
    auto* centro = new QWidget(this);
    auto* colonna = new QVBoxLayout(centro);

    auto* testata = new QHBoxLayout();
    lbl_ver_ = con_nome(new QLabel(centro), "lbl_ver");
    testata->addWidget(lbl_ver_);
    testata->addStretch();
    testata->addWidget(new QLabel(QStringLiteral("QSO in libreria"), centro));
    all_qso_ = con_nome(new QLineEdit(QStringLiteral("0"), centro), c::kAllQso);
    // Read-only: only Form_Load writes the count, from the start-up outcome.
    all_qso_->setReadOnly(true);
    all_qso_->setMaximumWidth(90);
    testata->addWidget(all_qso_);
    colonna->addLayout(testata);

    auto* area = new QGridLayout();
    colonna->addLayout(area);
    locdx_ = con_nome(new QLineEdit(centro), c::kLocdx);
    qrbkm_ = con_nome(new QLineEdit(centro), c::kQrbkm);
    controlladx_ = con_nome(new QPushButton(QStringLiteral("controlla DX"), centro), "controlladx");
    // Hidden and disabled at the start; nothing in this window shows the DX check button again.
    controlladx_->setVisible(false);
    controlladx_->setEnabled(false);
    area->addWidget(locdx_, 0, 0);
    area->addWidget(qrbkm_, 0, 1);
    area->addWidget(controlladx_, 0, 2);

    // The contest panel gets no parent here; adding it to the grid places it under the central
    // widget.
    contest_ = new PannelloContest(app_, *this);
    area->addWidget(contest_, 1, 0, 1, 3);
    inserimento_ = new PannelloInserimento(app_, *this, centro);
    // The name-correction panel is a child of the intake panel, and the intake panel is told about
    // it, so each can reach the other.
    correzione_ = new PannelloCorrezioneNome(app_, *this, *inserimento_, inserimento_);
    inserimento_->metti_correzione(correzione_);
    // A column span of -1 stretches the intake panel to the grid's last column.
    area->addWidget(inserimento_, 2, 0, 1, -1);

    Inserimento_OK_ =
        con_nome(new QLabel(QStringLiteral("LOG inserito regolarmente"), centro), c::kInserimentoOK);
    Inserimento_OK_->setVisible(false);
    colonna->addWidget(Inserimento_OK_);
    colonna->addStretch();

    auto* pulsanti = new QHBoxLayout();
    pulsante_Visualizzalog_ =
        con_nome(new QPushButton(QStringLiteral("&Visualizza log"), centro), c::kPulsanteVisualizzalog);
    pulsante_Visualizzalog_->setVisible(false);
    pulsante_Visualizzalog_->setEnabled(false);
    // The filter's parent is the button, so it is deleted with the button. Starting the button
    // both hidden and disabled keeps the two states in step from the outset.
    pulsante_Visualizzalog_->installEventFilter(new VisibileSeAbilitato(pulsante_Visualizzalog_));
    esci_ = con_nome(new QPushButton(QStringLiteral("E&SCI"), centro), "esci");
    // The intake panel's own buttons are laid out in this window's bottom row, beside "&Visualizza
    // log" and the exit.
    pulsanti->addWidget(inserimento_->caricaedi());
    pulsanti->addWidget(inserimento_->Marcafile());
    pulsanti->addWidget(pulsante_Visualizzalog_);
    pulsanti->addStretch();
    pulsanti->addWidget(esci_);
    colonna->addLayout(pulsanti);

    connect(pulsante_Visualizzalog_, &QPushButton::clicked, this,
            &Volpe_brughi_00_log::pulsante_Visualizzalog_Click);
    connect(esci_, &QPushButton::clicked, this, &Volpe_brughi_00_log::esci_Click);
    connect(controlladx_, &QPushButton::clicked, this, &Volpe_brughi_00_log::controlladx_Click);
    collega_pannelli();

    setCentralWidget(centro);
    // At least as large as its boxes need to show their values whole, within the screen it opens on.
    QSize misura = QSize(900, 600).expandedTo(minimumSizeHint());
    // With no screen yet, the size is left unbounded.
    if (const QScreen* schermo = screen())
        misura = misura.boundedTo(schermo->availableGeometry().size());
    resize(misura);
}

void Volpe_brughi_00_log::collega_pannelli() {
    connect(apri_, &QAction::triggered, inserimento_, &PannelloInserimento::apri_Click);
    connect(Marcatura_, &QAction::triggered, inserimento_, &PannelloInserimento::Marcafile_Click);
    connect(aggiorna_categoria_, &QAction::triggered, inserimento_, &PannelloInserimento::Aggiorna_Click);
    connect(nome_contest_, &QAction::triggered, contest_, &PannelloContest::nome_contest_Click);
}

void Volpe_brughi_00_log::Form_Load() {
    StartupSequence avvio(app_.stato(), app_.dialogs(), app_.clock(), app_.excel());
    // The outcome is kept so that VolpeApplication::avvia can read it after creation and decide
    // whether to end the program.
    esito_avvio_ = avvio.run();
    if (esito_avvio_.fine == StartupEnd::EndProgram)
        return;
    const MainWindowStart& finestra = esito_avvio_.finestra;
    // Each value is applied only when start-up supplied it: an empty title keeps the current one,
    // and a missing count leaves "0".
    if (!finestra.titolo.empty())
        setWindowTitle(testo_qt(finestra.titolo));
    lbl_ver_->setText(testo_qt(finestra.caption_lbl_ver));
    if (finestra.all_qso)
        all_qso_->setText(QString::number(*finestra.all_qso));
    if (!finestra.combo_anno.empty())
        contest_->mostra_anno(finestra.combo_anno);
    applica_stati_passi(finestra.menu);
    // Once start-up has reached the contest settings the console exists, hidden, its options at their start
    // values.
    if (esito_avvio_.passo >= 9)
        app_.frm_check();
}

void Volpe_brughi_00_log::imposta_voce(QAction* voce, const MenuItemState& stato) {
    // Only a ticked item is checkable, so that choosing an item never ticks it.
    voce->setCheckable(stato.spuntato);
    // For example, spuntato false and abilitato true give an item that is unchecked, not checkable
    // and clickable.
    voce->setChecked(stato.spuntato);
    voce->setEnabled(stato.abilitato);
}

void Volpe_brughi_00_log::imposta_passo(const QString& voce, const MenuItemState& stato) {
    // An unknown name finds no action, and nothing changes.
    if (auto* azione = findChild<QAction*>(voce))
        imposta_voce(azione, stato);
}

bool Volpe_brughi_00_log::passo_spuntato(const QString& voce) const {
    const auto* azione = findChild<QAction*>(voce);
    // A missing item counts as not ticked.
    return azione != nullptr && azione->isChecked();
}

void Volpe_brughi_00_log::applica_stati_passi(const StepMenuStates& stati) {
    imposta_voce(nome_contest_, stati.nome_contest);
    imposta_voce(restore_1KM_, stati.restore_1KM);
    imposta_voce(Rinomina_ita_, stati.Rinomina_ita);
    imposta_voce(Inserire_log_, stati.Inserire_log);
    imposta_voce(controlla_locatori_, stati.controlla_locatori);
    imposta_voce(Punteggio_Moltiplicatori_, stati.Punteggio_Moltiplicatori);
    imposta_voce(rep_cla_, stati.rep_cla);
    imposta_voce(Lista_errori_enti_, stati.Lista_errori_enti);
    // Along with the eight step items, start-up decides whether the intake panel's load button is
    // visible.
    inserimento_->caricaedi()->setVisible(stati.caricaedi_visibile);
}

void Volpe_brughi_00_log::aggiorna_dopo_check() {
    QPushButton* caricaedi = inserimento_->caricaedi();
    // The button is hidden first, so it comes back only when the intake folder holds files, and
    // then with a yellow background.
    caricaedi->setVisible(false);
    if (cartella_con_file(app_.stato().paths.da_inserire())) {
        colora_sfondo(caricaedi, QColor(255, 255, 128));
        caricaedi->setVisible(true);
    }
    // The success label from an earlier insertion is cleared on return from the console.
    Inserimento_OK_->setVisible(false);
}

void Volpe_brughi_00_log::titolo_senza_anno() {
    const AppState& stato = app_.stato();
    setWindowTitle(testo_qt(
        volpe::titolo_senza_anno(stato.versione.versione_programma, stato.impostazioni.nome_contest_scelto)));
}

// The items of "&PROCEDURA di controllo" and "&Utility" that open the work windows, with their guards;
// the button "controlla DX".

void Volpe_brughi_00_log::restore_1KM_Click() {
    app_.nascondi_principale();
    VolpeWindow* ricalcolo = app_.frm_restore_1km();
    app_.mostra(ricalcolo);
    // repaint draws the window at once, before the notice from avviso_ricalcolati appears.
    ricalcolo->repaint();
    avviso_ricalcolati(app_.stato(), app_.dialogs());
}

void Volpe_brughi_00_log::Rinomina_ita_Click() {
    // The flag is set before the rename window appears, marking it as opened from the menu.
    app_.stato().rinomina_da_menu = 1;
    app_.nascondi_principale();
    app_.mostra(app_.frm_rin_file());
    // When the intake-folder check returns a message, the program ends with it right after the
    // rename window is shown.
    if (auto fine = verifica_da_inserire_vuota(app_.stato()))
        app_.termina_programma(*fine);
}

void Volpe_brughi_00_log::Inserire_log_Click() {
    // Step 4 opens no window; it only reveals the intake panel's load button.
    inserimento_->caricaedi()->setVisible(true);
}

void Volpe_brughi_00_log::controlla_locatori_Click() {
    AppState& stato = app_.stato();
    // When reloading the participants fails, the console is not opened and the main window stays
    // as it is.
    if (!ricarica_partecipanti(stato))
        return;
    app_.apri_controllo_locatori();
}

void Volpe_brughi_00_log::Punteggio_Moltiplicatori_Click() {
    app_.nascondi_principale();
    app_.mostra(app_.frm_moltiplicatori());
}

void Volpe_brughi_00_log::rep_cla_Click() {
    // The export window opens only when esportazione_consentita allows it; a refusal leaves the
    // main window untouched.
    if (!esportazione_consentita(app_.stato(), app_.dialogs()))
        return;
    app_.apri_esportazione();
}

void Volpe_brughi_00_log::statistiche_Click() {
    const AppState& stato = app_.stato();
    VolpeWindow* statistica = app_.frm_statistica();
    // The statistics window is shown and titled before the main window is hidden, the reverse of
    // the order used by the other items.
    app_.mostra(statistica);
    statistica->setWindowTitle(
        testo_qt(titolo_statistica(stato.versione.versione_programma, stato.impostazioni.nome_contest_scelto,
                                   stato.impostazioni.anno_contest)));
    app_.nascondi_principale();
}

void Volpe_brughi_00_log::Elimina_log_Click() {
    app_.dialogs().message(msg_menu::kEliminaLog);
}

void Volpe_brughi_00_log::controlladx_Click() {
    // The result of checking the typed DX locator against the session's locator is written into
    // the distance box.
    esegui([this] {
        qrbkm_->setText(
            testo_qt(controlla_dx(app_.stato().locatore_log, testo_volpe(locdx_->text()), app_.dialogs())));
    });
}

// The periphery: the two exits and the close box, the log viewer's button, the copies of the error lists,
// the spreadsheet defaults of "&Esporta" and the About box.

void Volpe_brughi_00_log::exit_Click() {
    // The menu Exit asks for no confirmation: it removes work files as ExitKind::MenuExit and ends
    // with no message.
    pulisci_file_di_lavoro(app_.stato().paths, ExitKind::MenuExit);
    app_.termina_programma({});
}

void Volpe_brughi_00_log::esci_Click() {
    // Declining the confirmation returns before any file is touched, and the program keeps
    // running.
    if (!conferma_uscita(app_.dialogs()))
        return;
    pulisci_file_di_lavoro(app_.stato().paths, ExitKind::Esci);
    app_.termina_programma({});
}

void Volpe_brughi_00_log::closeEvent(QCloseEvent* event) {
    // When the program has already ended, no confirmation is asked and the close goes through;
    // otherwise the ESCI path decides.
    if (!app_.terminato())
        esci_Click();
    // The close is accepted only once termina_programma has run, so declining the confirmation
    // keeps the window open.
    if (app_.terminato())
        event->accept();
    else
        event->ignore();
}

LogDaMostrare Volpe_brughi_00_log::log_da_mostrare() {
    // The viewer's log and its QSO table come from the intake panel's session.
    return inserimento_->sessione().log_da_mostrare();
}

void Volpe_brughi_00_log::mostra_nel_visualizzatore(const std::filesystem::path& file) {
    // The file becomes the viewer's content. Enabling the button afterwards also shows it, through
    // its VisibileSeAbilitato filter.
    inserimento_->sessione().mostra_file(file);
    // There is a file to show: "&Visualizza log" is offered until the next intake run decides again.
    pulsante_Visualizzalog_->setEnabled(true);
}

void Volpe_brughi_00_log::pulsante_Visualizzalog_Click() {
    // The viewer opens in place of the main window, which comes back when the viewer is left.
    app_.nascondi_principale();
    app_.mostra(app_.frm_mostra_log());
}

void Volpe_brughi_00_log::Lista_errori_enti_Click() {
    copia_liste_errori(app_.stato().paths, app_.dialogs());
}

void Volpe_brughi_00_log::conf_excel_Click() {
    // The spreadsheet configuration runs through esegui, with the application's spreadsheet
    // environment, paths and dialogs.
    esegui([this] { conf_excel(app_.excel(), app_.stato().paths, app_.dialogs()); });
}

void Volpe_brughi_00_log::ripr_excel_Click() {
    esegui([this] { ripr_excel(app_.excel(), app_.stato().paths, app_.dialogs()); });
}

void Volpe_brughi_00_log::Info_Click() {
    // Made visible directly rather than through mostra, so the main window stays shown and there
    // is no explicit activation.
    app_.frm_info()->setVisible(true);
    // Info then shows the version in use, as the hidden Aggiornamenti item does.
    Check_vers_Click();
}

void Volpe_brughi_00_log::Check_vers_Click() {
    app_.mostra_versione_in_uso();
}

} // namespace volpe
