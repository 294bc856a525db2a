/*
 * Builds the recompute window and runs it through its life. The constructor lays out the drive,
 * folder and file lists with the two buttons. Each widget carries its control name from
 * ctl::restore_1km, the name `abilita_rinomina` uses to reach the button through `schermo_`.
 * `Form_Load` points the lists at the store folders, and `lista_cartelle_Change` re-judges the
 * button each time the chosen folder changes. `rinomina_Click` runs `RecomputePass` and records a
 * completed pass in `completato_`, which `torna_menu_Click` alone uses and clears when the window
 * is left.
 */
#include "volpe_brughi_14_restore_1km.h"

#include "app/ui/volpe_application.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/ui/qt_screen.h"
#include "contest/main_window_controls.h"
#include "prepare/recompute_pass.h"
#include "prepare/restore_1km_controls.h"
#include "prepare/ui/folder_lists.h"

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace volpe {

namespace c = ctl::restore_1km;

Volpe_brughi_14_restore_1km::Volpe_brughi_14_restore_1km(VolpeApplication& app)
    : VolpeWindow(app, QString::fromLatin1(c::kFinestra)) {
    // A first title only; `Form_Load` replaces it with one carrying the program's version.
    setWindowTitle(QStringLiteral("V O L P E _ Brughiera   -   Ripristino 1 punto a KM"));
    auto* centro = new QWidget(this);
    auto* griglia = new QGridLayout(centro);

    lista_unita_ = con_nome(new DriveListBox(centro), c::kLista_unita);
    lista_cartelle_ = con_nome(new DirListBox(centro), c::kLista_cartelle);
    lista_file_ = con_nome(new FileListBox(".edi", centro), c::kLista_file);
    num_file_ = con_nome(new QLineEdit(QStringLiteral("0"), centro), c::kNum_file);
    num_file_->setReadOnly(true);
    lista_file_dest_ = con_nome(new FileListBox(".edi", centro), c::kLista_file_dest);
    rinomina_ = con_nome(new QPushButton(QStringLiteral("Ricalcola i log"), centro), c::kRinomina);
    colora_sfondo(rinomina_, QColor(211, 211, 211));
    torna_menu_ = con_nome(
        new QPushButton(testo_qt("&Esci   ed esegui opzione 2  menu del men\xF9 'Procedura di controllo'"),
                        centro),
        c::kTorna_menu);

    griglia->addWidget(lista_unita_, 0, 0);
    // The folder list spans rows 1 to 3 of column 0, beside the file list, its count and the
    // destination list.
    griglia->addWidget(lista_cartelle_, 1, 0, 3, 1);
    griglia->addWidget(
        con_nome(new QLabel(QStringLiteral("File della Directory selezionata "), centro), c::kLabel11), 0, 1);
    griglia->addWidget(lista_file_, 1, 1);
    griglia->addWidget(num_file_, 2, 1);
    griglia->addWidget(con_nome(new QLabel(QStringLiteral("Log_ricalcolati"), centro), c::kLabel10), 0, 2);
    griglia->addWidget(lista_file_dest_, 1, 2);
    griglia->addWidget(rinomina_, 4, 0, 1, 3);
    griglia->addWidget(torna_menu_, 5, 0, 1, 3);
    setCentralWidget(centro);

    connect(lista_cartelle_, &DirListBox::pathChanged, this,
            &Volpe_brughi_14_restore_1km::lista_cartelle_Change);
    connect(rinomina_, &QPushButton::clicked, this, &Volpe_brughi_14_restore_1km::rinomina_Click);
    connect(torna_menu_, &QPushButton::clicked, this, &Volpe_brughi_14_restore_1km::torna_menu_Click);
}

// The button's enabled state and its colour always change together: green when enabled, white when
// not.
void Volpe_brughi_14_restore_1km::abilita_rinomina(bool abilitato) {
    schermo_.enabled(c::kRinomina, abilitato);
    schermo_.background(c::kRinomina, abilitato ? colours::kGreen : colours::kWhite);
}

// Each check here can only switch the button off: an empty source list or a non-empty
// 02_Log_Ita_ricalcolati leaves it disabled.
void Volpe_brughi_14_restore_1km::Form_Load() {
    const ContestPaths& paths = app_.stato().paths;
    lista_cartelle_->setPath(paths.da_ricalcolare());
    if (lista_file_->count() == 0)
        abilita_rinomina(false);
    lista_file_dest_->setPath(paths.ricalcolati());
    if (lista_file_dest_->count() > 0)
        abilita_rinomina(false);
    setWindowTitle(testo_qt("V O L P E  VHF  by Zefiro  versione " +
                            app_.stato().versione.versione_programma + "    Ripristina 1 punto a KM   "));
    torna_menu_->setText(testo_qt("Esci   ed esegui opzione 2  menu del men\xF9 'Procedura di controllo"));
}

void Volpe_brughi_14_restore_1km::scegli_cartella(const std::filesystem::path& folder) {
    lista_cartelle_->setPath(folder);
}

// The button is first enabled from the file count, and each later check can only switch it off.
// Example: 5 logs in the chosen folder but 1 already in 02_Log_Ita_ricalcolati gives enabled, then
// disabled, so it ends off.
void Volpe_brughi_14_restore_1km::lista_cartelle_Change() {
    lista_file_->setPath(lista_cartelle_->path());
    if (lista_file_->count() > 0)
        abilita_rinomina(true);
    lista_file_dest_->setPath(app_.stato().paths.ricalcolati());
    if (lista_file_dest_->count() > 0)
        abilita_rinomina(false);
    if (cartella_vietata_ricalcolo(lista_cartelle_->path()))
        abilita_rinomina(false);
    // The count box always shows the chosen folder's file count, and the first file is selected
    // when there is one.
    num_file_->setText(QString::number(lista_file_->count()));
    if (lista_file_->count() > 0)
        lista_file_->setCurrentRow(0);
}

void Volpe_brughi_14_restore_1km::rinomina_Click() {
    // The folder is taken before the pass so that `completato_` records the folder the pass
    // actually ran on.
    const std::filesystem::path cartella = lista_cartelle_->path();
    RecomputePass passo(app_.stato().paths, app_.dialogs(), schermo_);
    RisultatoRicalcolo esito;
    // When `esegui` reports failure, the lists, the button and `completato_` stay as they were.
    if (!esegui([&] { esito = passo.rinomina_Click(cartella, lista_file_->names()); }))
        return;
    if (!lista_file_->names().empty())
        lista_file_->setCurrentRow(lista_file_->count() - 1);
    // An incomplete pass leaves the button enabled and records nothing to delete.
    if (!esito.completed)
        return;
    // The destination list is reread because the pass has just filled 02_Log_Ita_ricalcolati, and
    // the button goes off for the same reason.
    lista_file_dest_->setPath(app_.stato().paths.ricalcolati());
    abilita_rinomina(false);
    completato_ = PassoCompletato{cartella, esito.recomputed};
}

void Volpe_brughi_14_restore_1km::torna_menu_Click() {
    // `lasciata_` makes the leave run once: a second click or a later close does nothing.
    if (lasciata_)
        return;
    lasciata_ = true;
    const ContestPaths& paths = app_.stato().paths;
    if (completato_) {
        elimina_elaborati(*completato_, paths.da_ricalcolare());
        // Reset after the deletion so the same pass is never deleted twice.
        completato_.reset();
    }
    app_.lascia(VolpeApplication::Finestra::Restore1km, VolpeApplication::Uscita::Scarica);
    // Step 2's item is set here and overwritten below only when 01_Log_da_RICALCOLARE still holds
    // files, so the later call wins.
    app_.imposta_passo(QString::fromLatin1(ctl::frm_log::kRestore1KM), MenuItemState{false, true});
    if (cartella_con_file(paths.ricalcolati())) {
        // Step 3 opens again; a check mark it already has stays.
        app_.imposta_passo(
            QString::fromLatin1(ctl::frm_log::kRinominaIta),
            MenuItemState{true, app_.passo_spuntato(QString::fromLatin1(ctl::frm_log::kRinominaIta))});
    }
    if (cartella_con_file(paths.da_ricalcolare()))
        app_.imposta_passo(QString::fromLatin1(ctl::frm_log::kRestore1KM), MenuItemState{true, false});
}

void Volpe_brughi_14_restore_1km::closeEvent(QCloseEvent* event) {
    // The close is refused and handed to `torna_menu_Click`, so the close box does the same
    // deletion and menu update as the button.
    event->ignore();
    torna_menu_Click();
}

} // namespace volpe
