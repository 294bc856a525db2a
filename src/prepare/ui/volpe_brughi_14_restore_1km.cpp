#include "volpe_brughi_14_restore_1km.h"

#include "app/ui/volpe_application.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "prepare/recompute_pass.h"
#include "prepare/ui/folder_lists.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace volpe {

namespace {

QLabel* etichetta(const char* nome, const QString& testo, QWidget* parent) {
    auto* label = new QLabel(testo, parent);
    label->setObjectName(QString::fromLatin1(nome));
    return label;
}

} // namespace

Volpe_brughi_14_restore_1km::Volpe_brughi_14_restore_1km(VolpeApplication& app)
    : VolpeWindow(app, QStringLiteral("Volpe_brughi_14_restore_1km")) {
    setWindowTitle(QStringLiteral("V O L P E _ Brughiera   -   Ripristino 1 punto a KM"));
    auto* centro = new QWidget(this);
    auto* griglia = new QGridLayout(centro);

    lista_unita_ = new DriveListBox(centro);
    lista_unita_->setObjectName(QStringLiteral("lista_unita"));
    lista_cartelle_ = new DirListBox(centro);
    lista_cartelle_->setObjectName(QStringLiteral("lista_cartelle"));
    lista_file_ = new FileListBox(".edi", centro);
    lista_file_->setObjectName(QStringLiteral("lista_file"));
    num_file_ = new QLineEdit(QStringLiteral("0"), centro);
    num_file_->setObjectName(QStringLiteral("num_file"));
    num_file_->setReadOnly(true);
    lista_file_dest_ = new FileListBox(".edi", centro);
    lista_file_dest_->setObjectName(QStringLiteral("lista_file_dest"));
    rinomina_ = new QPushButton(QStringLiteral("Ricalcola i log"), centro);
    rinomina_->setObjectName(QStringLiteral("rinomina"));
    rinomina_->setStyleSheet(QStringLiteral("background-color: lightgrey"));
    torna_menu_ = new QPushButton(
        testo_qt("&Esci   ed esegui opzione 2  menu del men\xF9 'Procedura di controllo'"), centro);
    torna_menu_->setObjectName(QStringLiteral("torna_menu"));

    griglia->addWidget(lista_unita_, 0, 0);
    griglia->addWidget(lista_cartelle_, 1, 0, 3, 1);
    griglia->addWidget(etichetta("Label11", QStringLiteral("File della Directory selezionata "), centro), 0,
                       1);
    griglia->addWidget(lista_file_, 1, 1);
    griglia->addWidget(num_file_, 2, 1);
    griglia->addWidget(etichetta("Label10", QStringLiteral("Log_ricalcolati"), centro), 0, 2);
    griglia->addWidget(lista_file_dest_, 1, 2);
    griglia->addWidget(rinomina_, 4, 0, 1, 3);
    griglia->addWidget(torna_menu_, 5, 0, 1, 3);
    setCentralWidget(centro);

    connect(lista_cartelle_, &DirListBox::pathChanged, this,
            &Volpe_brughi_14_restore_1km::lista_cartelle_Change);
    connect(rinomina_, &QPushButton::clicked, this, &Volpe_brughi_14_restore_1km::rinomina_Click);
    connect(torna_menu_, &QPushButton::clicked, this, &Volpe_brughi_14_restore_1km::torna_menu_Click);
}

void Volpe_brughi_14_restore_1km::abilita_rinomina(bool abilitato) {
    rinomina_->setEnabled(abilitato);
    rinomina_->setStyleSheet(abilitato ? QStringLiteral("background-color: rgb(0, 255, 0)")
                                       : QStringLiteral("background-color: rgb(255, 255, 255)"));
}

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

void Volpe_brughi_14_restore_1km::lista_cartelle_Change() {
    lista_file_->setPath(lista_cartelle_->path());
    if (lista_file_->count() > 0)
        abilita_rinomina(true);
    lista_file_dest_->setPath(app_.stato().paths.ricalcolati());
    if (lista_file_dest_->count() > 0)
        abilita_rinomina(false);
    if (cartella_vietata_ricalcolo(lista_cartelle_->path()))
        abilita_rinomina(false);
    num_file_->setText(QString::number(lista_file_->count()));
    if (lista_file_->count() > 0)
        lista_file_->setCurrentRow(0);
}

void Volpe_brughi_14_restore_1km::rinomina_Click() {
    const std::filesystem::path cartella = lista_cartelle_->path();
    RecomputePass passo(app_.stato().paths, app_.dialogs());
    RecomputeOutcome esito;
    try {
        esito = passo.rinomina_Click(cartella, lista_file_->names());
    } catch (const EndProgram& fine) {
        app_.termina_programma(fine.message());
        return;
    }
    if (!lista_file_->names().empty())
        lista_file_->setCurrentRow(lista_file_->count() - 1);
    if (!esito.completed)
        return;
    lista_file_dest_->setPath(app_.stato().paths.ricalcolati());
    abilita_rinomina(false);
    completato_ = PassoCompletato{cartella, esito.recomputed};
}

void Volpe_brughi_14_restore_1km::torna_menu_Click() {
    if (lasciata_)
        return;
    lasciata_ = true;
    const ContestPaths& paths = app_.stato().paths;
    if (completato_) {
        elimina_elaborati(*completato_, paths.da_ricalcolare());
        completato_.reset();
    }
    app_.lascia(VolpeApplication::Finestra::Restore1km, VolpeApplication::Uscita::Scarica);
    app_.imposta_passo(QStringLiteral("restore_1KM"), MenuItemState{false, true});
    if (cartella_con_file(paths.ricalcolati())) {
        // Step 3 opens again; a check mark it already has stays.
        app_.imposta_passo(QStringLiteral("Rinomina_ita"),
                           MenuItemState{true, app_.passo_spuntato(QStringLiteral("Rinomina_ita"))});
    }
    if (cartella_con_file(paths.da_ricalcolare()))
        app_.imposta_passo(QStringLiteral("restore_1KM"), MenuItemState{true, false});
}

void Volpe_brughi_14_restore_1km::closeEvent(QCloseEvent* event) {
    event->ignore();
    torna_menu_Click();
}

} // namespace volpe
