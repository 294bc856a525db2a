/*
 * Builds and drives the rename window. The constructor creates each control under its
 * `rin_file_controls` name, lays them on a four-column grid and connects their signals.
 * `Form_Load` sets the window up for a showing and points the folder list at the `ricalcolati`
 * folder. Because `DirListBox::setPath` emits `pathChanged` at once, `lista_cartelle_Change` then
 * relists the three file lists, applies any refusal and records `cartella_scelta_`.
 * `rinomina_Click` runs a `RenamePass` on that folder and, on completion, records `completato_`.
 * `torna_menu_Click` later acts on `completato_` before hiding the window; closing the window only
 * hides it, as Esci does.
 */
#include "volpe_brughi_04_rin_file_ita.h"

#include "app/ui/volpe_application.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/ui/qt_screen.h"
#include "contest/main_window_controls.h"
#include "prepare/rename_pass.h"
#include "prepare/rin_file_controls.h"
#include "prepare/ui/folder_lists.h"

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

namespace volpe {

namespace fs = std::filesystem;
namespace c = ctl::rin_file;

namespace {

// This red background marks non-zero `.log` and `.txt` counts and a non-zero doubles count.
const QString kRosso = QStringLiteral("background-color: rgb(255, 0, 0)");

// This makes a named, word-wrapped caption; `testo_qt` converts the program's byte text for Qt.
QLabel* etichetta(const char* nome, const char* testo, QWidget* parent) {
    auto* label = con_nome(new QLabel(testo_qt(testo), parent), nome);
    label->setWordWrap(true);
    return label;
}

// These read-only boxes are used as displays for counts and for the number of copies.
QLineEdit* casella(const char* nome, QWidget* parent, const QString& testo = {}) {
    auto* box = con_nome(new QLineEdit(testo, parent), nome);
    box->setReadOnly(true);
    return box;
}

} // namespace

Volpe_brughi_04_rin_file_ita::Volpe_brughi_04_rin_file_ita(VolpeApplication& app)
    : VolpeWindow(app, QString::fromLatin1(c::kFinestra)) {
    setWindowTitle(QStringLiteral("V O L P E  Brughiera VHF - Verifica e Rinomina log Italia"));
    auto* centro = new QWidget(this);
    auto* g = new QGridLayout(centro);

    // Every control gets its object name from `c::`, so `findChild` (as used for Label10 in
    // `Form_Load`) and tests can find it.
    lista_unita_ = con_nome(new DriveListBox(centro), c::kLista_unita);
    lista_cartelle_ = con_nome(new DirListBox(centro), c::kLista_cartelle);
    lista_file_ = con_nome(new FileListBox(".edi", centro), c::kLista_file);
    lista_file_log_ = con_nome(new FileListBox(".log", centro), c::kLista_file_log);
    lista_file_txt_ = con_nome(new FileListBox(".txt", centro), c::kLista_file_txt);
    File_rinom_ati_ = con_nome(new FileListBox(".edi", centro), c::kFile_rinom_ati);
    File_rinom_ati_->setVisible(false);
    // The three file counts start at "0" and are refreshed by `mostra_conteggi`; the pass counters
    // stay empty until a pass completes.
    num_file_ = casella(c::kNum_file, centro, QStringLiteral("0"));
    num_file_log_ = casella(c::kNum_file_log, centro, QStringLiteral("0"));
    num_file_txt_ = casella(c::kNum_file_txt, centro, QStringLiteral("0"));
    file_letti_ = casella(c::kFile_letti, centro);
    file_rinominati_ = casella(c::kFile_rinominati, centro);
    file_nonvalidi_ = casella(c::kFile_nonvalidi, centro);
    file_doppi_ = casella(c::kFile_doppi, centro);
    List1_ = con_nome(new QListWidget(centro), c::kList1);
    list2_ = con_nome(new QListWidget(centro), c::kList2);
    Text1_ = casella(c::kText1, centro);
    avvertenza_ = casella(c::kAvvertenza, centro,
                          QStringLiteral("QUESTI FILE DEVONO ESSERE CONTROLLATI E RINOMINATI MANUALMENTE."));
    avvertenza_->setStyleSheet(QStringLiteral("color: white; background-color: grey"));
    // The warning box is as wide as its text (with room for its frame and margins) and shows it from its
    // start: a narrower box scrolls to its end and hides the first words.
    avvertenza_->setMinimumWidth(avvertenza_->fontMetrics().horizontalAdvance(avvertenza_->text()) + 16);
    avvertenza_->setCursorPosition(0);
    // Its room is kept while it is hidden: shown after a pass, it would otherwise widen its column and
    // narrow the file lists beside it, cutting their names.
    QSizePolicy tiene_posto = avvertenza_->sizePolicy();
    tiene_posto.setRetainSizeWhenHidden(true);
    avvertenza_->setSizePolicy(tiene_posto);
    avvertenza_->setVisible(false);
    Label3_ = etichetta(c::kLabel3, "Attenzione alcuni file presentano dei problemi.", centro);
    Label3_->setVisible(false);
    Label6_ = etichetta(
        c::kLabel6,
        "ATTENZIONE  !!!  ci sono dei file che non hanno l'estensione .EDI . Essi non saranno presi "
        "in esame nella rinomina del file. Controlla il file prima della rinomina. ",
        centro);
    Label9_ = etichetta(c::kLabel9, "", centro);
    // Its line is kept while it is hidden, so that the lists above keep their height when a pass shows it.
    Label9_->setMinimumHeight(Label9_->fontMetrics().lineSpacing());
    QSizePolicy riga_tenuta = Label9_->sizePolicy();
    riga_tenuta.setRetainSizeWhenHidden(true);
    Label9_->setSizePolicy(riga_tenuta);
    Label9_->setVisible(false);
    // Label9 is a plain label, so this filter is what lets a click hide it.
    Label9_->installEventFilter(this);
    filecontest_ = etichetta(c::kFilecontest, "QUESTI SONO I FILE DEL CONTEST. rinomina vietata.", centro);
    filecontest_->setVisible(false);
    sestessi_ =
        etichetta(c::kSestessi,
                  "Questa \xE8 la directory dei file rinominati. Non si pu\xF2 rinominare se stessi", centro);
    sestessi_->setVisible(false);
    fileesteri_ = etichetta(c::kFileesteri,
                            "I file che sono nella directory del programma non sono rinominabili.", centro);
    fileesteri_->setVisible(false);
    rinomina_ = con_nome(new QPushButton(QStringLiteral("&Rinomina i file"), centro), c::kRinomina);
    colora_sfondo(rinomina_, QColor(0, 255, 0));
    torna_menu_ = con_nome(new QPushButton(QStringLiteral("&Esci"), centro), c::kTorna_menu);
    colora_sfondo(torna_menu_, QColor(255, 0, 0));

    // `r` is the running grid row. Controls spanning three rows advance it by three: the folder
    // list fills rows 3 to 5, so `r` moves to 6.
    int r = 0;
    g->addWidget(
        etichetta(c::kLabel13, "Scegli la directory dove ci sono i file che vuoi rinominare", centro), r, 0);
    g->addWidget(etichetta(c::kLabel11, "File della Directory selezionata ", centro), r, 1);
    g->addWidget(etichetta(c::kLabel12, "File con problemi", centro), r, 2);
    // The caption of the copies names their real folder (set at load).
    g->addWidget(etichetta(c::kLabel10, "Directory", centro), r, 3);
    ++r;
    g->addWidget(lista_unita_, r, 0);
    g->addWidget(lista_file_, r, 1, 3, 1);
    g->addWidget(List1_, r, 2, 3, 1);
    g->addWidget(list2_, r, 3, 3, 1);
    ++r;
    g->addWidget(etichetta(c::kLabel2, "Clikka 2 volte per aprire una directory", centro), r, 0);
    ++r;
    g->addWidget(lista_cartelle_, r, 0, 3, 1);
    r += 3;
    g->addWidget(etichetta(c::kLabel14, "File in directory", centro), r, 0);
    g->addWidget(num_file_, r, 1);
    g->addWidget(avvertenza_, r, 2);
    g->addWidget(etichetta(c::kLabel7, "Clicca su un file x visualizzarlo", centro), r, 3);
    ++r;
    g->addWidget(etichetta(c::kLabel4, "File con estensione .LOG", centro), r, 0);
    g->addWidget(num_file_log_, r, 1);
    g->addWidget(Label3_, r, 2);
    g->addWidget(Text1_, r, 3);
    ++r;
    g->addWidget(etichetta(c::kLabel1, "File con estensione .TXT", centro), r, 0);
    g->addWidget(num_file_txt_, r, 1);
    g->addWidget(lista_file_log_, r, 2);
    g->addWidget(lista_file_txt_, r, 3);
    ++r;
    g->addWidget(Label6_, r, 0, 1, 4);
    ++r;
    g->addWidget(etichetta(c::kLabel27, "letti", centro), r, 0);
    g->addWidget(etichetta(c::kLabel28, "rinominati", centro), r, 1);
    g->addWidget(etichetta(c::kLabel15, "Non validi", centro), r, 2);
    g->addWidget(etichetta(c::kLabel5, "doppi", centro), r, 3);
    ++r;
    g->addWidget(file_letti_, r, 0);
    g->addWidget(file_rinominati_, r, 1);
    g->addWidget(file_nonvalidi_, r, 2);
    g->addWidget(file_doppi_, r, 3);
    ++r;
    g->addWidget(
        etichetta(c::kLabel16,
                  "I file  letti prenderanno il nome della categoria e call presenti nell' intestazione "
                  "del  file.",
                  centro),
        r++, 0, 1, 4);
    g->addWidget(etichetta(c::kLabel17,
                           "Tutti i file edi presenti nella directory scelta, verranno rinominati come da "
                           "regolamento.",
                           centro),
                 r++, 0, 1, 4);
    g->addWidget(
        etichetta(c::kLabel18,
                  "Eventuali file doppi  verranno dichiarati come tali. Per doppi si intende stesso call e "
                  "stessa frequenza.  Eventuali file non edi saranno evidenziati. ",
                  centro),
        r++, 0, 1, 4);
    g->addWidget(
        etichetta(c::kLabel19,
                  "I file cosi rinominati possono essere letti e caricati per generare le classifiche di "
                  "banda.",
                  centro),
        r++, 0, 1, 4);
    g->addWidget(filecontest_, r, 0, 1, 2);
    g->addWidget(sestessi_, r, 2, 1, 2);
    ++r;
    g->addWidget(fileesteri_, r, 0, 1, 2);
    g->addWidget(File_rinom_ati_, r, 2, 1, 2);
    ++r;
    g->addWidget(Label9_, r++, 0, 1, 4);
    g->addWidget(rinomina_, r, 0, 1, 2);
    g->addWidget(torna_menu_, r, 2, 1, 2);
    // Equal stretch gives the four columns the same share of any extra width.
    for (int colonna = 0; colonna < 4; ++colonna)
        g->setColumnStretch(colonna, 1);
    setCentralWidget(centro);
    // Wide enough for the names of the logs and of their copies (a window sized by its contents alone takes
    // two thirds of the screen); the window is fitted into the screen when shown.
    resize(1300, 560);

    // The Esci menu action is named too, which is why `kEsci` appears among the controls.
    QAction* esci = con_nome(menuBar()->addAction(QStringLiteral("Esci")), c::kEsci);

    // `setPath` emits `pathChanged` before it returns, so this handler runs inside every `setPath`
    // call: a double click, `Form_Load`, `scegli_cartella`, a drive change and `torna_menu_Click`.
    connect(lista_cartelle_, &DirListBox::pathChanged, this,
            &Volpe_brughi_04_rin_file_ita::lista_cartelle_Change);
    // `activated` fires only on a user's choice, so filling the combo box at construction opens no
    // folder.
    connect(lista_unita_, &QComboBox::activated, this, &Volpe_brughi_04_rin_file_ita::lista_unita_Change);
    connect(rinomina_, &QPushButton::clicked, this, &Volpe_brughi_04_rin_file_ita::rinomina_Click);
    connect(list2_, &QListWidget::itemClicked, this, &Volpe_brughi_04_rin_file_ita::list2_Click);
    connect(torna_menu_, &QPushButton::clicked, this, &Volpe_brughi_04_rin_file_ita::torna_menu_Click);
    connect(esci, &QAction::triggered, this, &Volpe_brughi_04_rin_file_ita::esci_Click);
}

void Volpe_brughi_04_rin_file_ita::Form_Load() {
    const ContestPaths& paths = app_.stato().paths;
    rinomina_->setEnabled(true);
    // The rename button appears only when the state flag is 1; `torna_menu_Click` sets it back to
    // 0.
    rinomina_->setVisible(app_.stato().rinomina_da_menu == 1);
    if (cartella_con_file(paths.da_inserire())) {
        File_rinom_ati_->setVisible(true);
        File_rinom_ati_->setPath(paths.da_inserire());
    }
    // Label10 has no member pointer, so it is found by its object name.
    findChild<QLabel*>(QString::fromLatin1(c::kLabel10))
        ->setText(QStringLiteral("Directory     ") + QString::fromStdString(paths.da_inserire().string()));
    // This runs `lista_cartelle_Change`, which sets the button from the refusal and the `.edi`
    // count; the next check then disables the button when there are no `.edi` files.
    lista_cartelle_->setPath(paths.ricalcolati());
    if (lista_file_->count() == 0)
        rinomina_->setEnabled(false);
    if (lista_file_->count() > 0)
        lista_file_->setCurrentRow(0);
}

// This opens a folder from code with the same effect as a double click, through `pathChanged`.
void Volpe_brughi_04_rin_file_ita::scegli_cartella(const fs::path& folder) {
    lista_cartelle_->setPath(folder);
}

// Non-zero `.log` or `.txt` counts turn red and show Label6. Example: 3 `.edi`, 1 `.log` and 0
// `.txt` files make only the `.log` count red, and Label6 appears.
void Volpe_brughi_04_rin_file_ita::mostra_conteggi() {
    const int edi = lista_file_->count();
    const int log = lista_file_log_->count();
    const int txt = lista_file_txt_->count();
    num_file_->setText(QString::number(edi));
    num_file_log_->setText(QString::number(log));
    num_file_txt_->setText(QString::number(txt));
    num_file_log_->setStyleSheet(log > 0 ? kRosso : QString());
    num_file_txt_->setStyleSheet(txt > 0 ? kRosso : QString());
    Label6_->setVisible(log > 0 || txt > 0);
}

void Volpe_brughi_04_rin_file_ita::lista_cartelle_Change() {
    // The warnings from the previous folder are cleared first, so only the new folder's state
    // shows.
    rinomina_->setEnabled(true);
    Label6_->setVisible(false);
    num_file_log_->setStyleSheet(QString());
    num_file_txt_->setStyleSheet(QString());
    const fs::path cartella = lista_cartelle_->path();
    lista_file_->setPath(cartella);
    lista_file_log_->setPath(cartella);
    lista_file_txt_->setPath(cartella);
    // Each refusal disables renaming. Only `Nessuno` enables it, and then only when the folder
    // holds at least one `.edi` file.
    switch (rifiuto_rinomina(cartella)) {
    case RifiutoRinomina::FileContest:
        rinomina_->setEnabled(false);
        filecontest_->setVisible(true);
        sestessi_->setVisible(false);
        break;
    case RifiutoRinomina::SeStessi:
        rinomina_->setEnabled(false);
        filecontest_->setVisible(false);
        sestessi_->setVisible(true);
        break;
    case RifiutoRinomina::FileEsteri:
        rinomina_->setEnabled(false);
        filecontest_->setVisible(false);
        sestessi_->setVisible(false);
        fileesteri_->setVisible(true);
        break;
    case RifiutoRinomina::Nessuno:
        rinomina_->setEnabled(lista_file_->count() > 0);
        filecontest_->setVisible(false);
        sestessi_->setVisible(false);
        fileesteri_->setVisible(false);
        break;
    }
    // The pass and `torna_menu_Click` use this remembered folder, not the list's current path.
    cartella_scelta_ = cartella;
    mostra_conteggi();
    if (lista_file_->count() > 0)
        lista_file_->setCurrentRow(0);
}

void Volpe_brughi_04_rin_file_ita::lista_unita_Change() {
    const fs::path unita = lista_unita_->drive();
    std::error_code ec;
    // A drive that is not a reachable folder shows a message and leaves the folder list unchanged.
    if (!fs::is_directory(unita, ec)) {
        app_.dialogs().message(" Periferica non disponibile");
        return;
    }
    lista_cartelle_->setPath(unita);
}

void Volpe_brughi_04_rin_file_ita::rinomina_Click() {
    // A new pass, whatever its end, takes the place of the one completed before.
    completato_.reset();
    RenamePass passo(app_.stato().paths, app_.dialogs(), schermo_);
    RisultatoRinomina esito;
    // The pass gets the `.edi` names as last listed, plus the `.log` and `.txt` counts. When
    // `esegui` returns false, nothing further is shown.
    if (!esegui([&] {
            esito = passo.rinomina_Click(cartella_scelta_, lista_file_->names(), lista_file_log_->count(),
                                         lista_file_txt_->count());
        }))
        return;
    // The pass has listed its problems and copies as it went.
    if (esito.end != RisultatoRinomina::End::Completed)
        return;

    file_letti_->setText(QString::number(esito.letti));
    file_rinominati_->setText(QString::number(esito.rinominati));
    file_nonvalidi_->setText(QString::number(esito.nonvalidi));
    file_doppi_->setText(QString::number(esito.doppi));
    // Text1 shows how many copies the pass listed in `list2_`.
    Text1_->setText(QString::number(list2_->count()));
    if (esito.doppi > 0) {
        // A non-zero doubles count turns red.
        file_doppi_->setStyleSheet(kRosso);
        Label3_->setVisible(true);
    }
    Label9_->setText(testo_qt(" i file sono stati copiati, rinominati e posizionati nella directory : " +
                              app_.stato().paths.da_inserire().string()));
    Label9_->setVisible(true);
    // The warning box and Label3 show only when the problem list `List1_` holds lines.
    avvertenza_->setVisible(List1_->count() > 0);
    Label3_->setVisible(List1_->count() > 0);
    // Renaming stays disabled after a completed pass until a folder change re-enables it.
    rinomina_->setEnabled(false);
    // This records the folder and the copied sources, so that `torna_menu_Click` can pass them to
    // `elimina_elaborati`.
    completato_ = PassoCompletato{cartella_scelta_, esito.copied_sources};
}

// A click on a copy replaces the problem list with that copy's lines and hides the warnings.
void Volpe_brughi_04_rin_file_ita::list2_Click() {
    avvertenza_->setVisible(false);
    Label3_->setVisible(false);
    List1_->clear();
    QListWidgetItem* scelto = list2_->currentItem();
    if (!scelto)
        return;
    // A copy that has left the folder since (the intake moves filed logs away) shows nothing.
    const auto righe = RenamePass::leggi_copia(app_.stato().paths, testo_volpe(scelto->text()));
    // When there is no result, the problem list stays empty.
    if (!righe)
        return;
    for (const auto& riga : *righe)
        List1_->addItem(testo_qt(riga));
}

void Volpe_brughi_04_rin_file_ita::Label9_Click() {
    Label9_->setVisible(false);
}

// Only a mouse release on Label9 is consumed; every other event goes to the base window.
bool Volpe_brughi_04_rin_file_ita::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == Label9_ && evento->type() == QEvent::MouseButtonRelease) {
        Label9_Click();
        return true;
    }
    return VolpeWindow::eventFilter(oggetto, evento);
}

// Esci only hides the window: `completato_` and the state flag are kept.
void Volpe_brughi_04_rin_file_ita::esci_Click() {
    app_.lascia(VolpeApplication::Finestra::RinFile, VolpeApplication::Uscita::Nascondi);
}

void Volpe_brughi_04_rin_file_ita::torna_menu_Click() {
    const ContestPaths& paths = app_.stato().paths;
    // This runs only after a completed pass. It hands the pass's record to `elimina_elaborati`,
    // sets the three menu steps, then clears the record so a second return does nothing.
    if (completato_) {
        elimina_elaborati(*completato_, paths.ricalcolati());
        app_.imposta_passo(QString::fromLatin1(ctl::frm_log::kRinominaIta), MenuItemState{false, true});
        app_.imposta_passo(QString::fromLatin1(ctl::frm_log::kRestore1KM), MenuItemState{false, true});
        app_.imposta_passo(QString::fromLatin1(ctl::frm_log::kInserireLog), MenuItemState{true, false});
        completato_.reset();
        // What stays in the folder (a log that got no copy, or arrived meanwhile) is listed again.
        lista_cartelle_->setPath(cartella_scelta_);
    }
    // The rename button will stay hidden at the next load until the flag is set to 1 again.
    app_.stato().rinomina_da_menu = 0;
    app_.lascia(VolpeApplication::Finestra::RinFile, VolpeApplication::Uscita::Nascondi);
}

void Volpe_brughi_04_rin_file_ita::closeEvent(QCloseEvent* event) {
    // The close is ignored, so the window object survives and is hidden, as with Esci.
    event->ignore();
    esci_Click();
}

} // namespace volpe
