// The main window: its menus and controls at creation, what start-up sets on it, the step items with their
// guards and the contest panel.
#include "window_bench.h"

#include "app/contest_panel.h"
#include "app/contest_tree.h"
#include "app/main_menu.h"
#include "app/spreadsheet_config.h"
#include "check/run/console_messages.h"
#include "common/ui/qt_screen.h"
#include "contest/main_window_controls.h"
#include "contest/program_lock.h"
#include "contest/ripristino_transazioni.h"
#include "contest/transazione.h"
#include "support/person_driver.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace volpe {

using test::WindowBench;
namespace fs = std::filesystem;

namespace {

// One expected menu entry: the action's object name and the caption it should show. It is written
// as literals so that attese can build the same "name|caption" strings that nomi_e_caption reads
// from a live menu.
struct Item {
    const char* nome;
    const char* caption; // "-" for a separator
};

// Reads a menu's actions, in menu order, into "objectName|caption" strings. A separator always
// yields "-" in place of its text, so a separator compares equal whether or not it carries a text.
// For example, the exit action yields "exit|Exit".
QStringList nomi_e_caption(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        out << a->objectName() + QLatin1Char('|') + (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Builds the expected list in the same "name|caption" format, reading the literals as Latin-1. A
// single QCOMPARE against nomi_e_caption then checks order, names, captions and where the
// separators fall, all at once.
QStringList attese(std::initializer_list<Item> items) {
    QStringList out;
    for (const Item& i : items)
        out << QString::fromLatin1(i.nome) + QLatin1Char('|') + QString::fromLatin1(i.caption);
    return out;
}

// Ticked implies disabled; "enabled" means enabled and unticked.
QString stato(const QAction* a) {
    // There are four outcomes. "ticked" is returned only when the action is also disabled. A
    // ticked action that is still enabled gets its own text, so a comparison against "ticked"
    // fails on it instead of passing.
    if (a->isChecked())
        return a->isEnabled() ? QStringLiteral("ticked but enabled") : QStringLiteral("ticked");
    return a->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled");
}

// Fixed start of the main window's title while a contest is shown. The tests append the contest
// part, for example kTitolo + "BRUGHIERA  2018".
const QString kTitolo = QStringLiteral("V O L P E  VHF - by Zefiro  versione 0.3.9   - Contest  ");

} // namespace

// Qt Test case class: QTEST_MAIN runs each private slot as one test. Every slot builds its own
// WindowBench, so no window, file or state set by one case is seen by the next.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void menusAndControlsAtCreation();
    void stateAfterStartUp();
    void stepStatesFollowTheWorkFolders();
    void startUpStoppedByAnUnexpectedErrorDisablesEveryWorkStep();
    void aFileInPlaceOfTheIntakeFolderIsNamedAndEveryStepDisabled();
    void aFolderItMustNotWriteInOffersNoItemThatWrites();
    void firstRunEndsTheProgramWithItsMessage();
    void aFolderThatCannotBeReservedEndsTheProgramNamingTheFile();
    void contestChosenAtStartUpGivesTheTitleWithYear();
    void recomputeWarnsAfterItsWindowIsShown();
    void renameEndsTheProgramWhileLogsWaitForTheIntake();
    void checkStepOpensTheConsoleAndWarnsAboutReloading();
    void exportGuardsThenTheExportWindow();
    void statisticsCaptionAndMultipliers();
    void smallItems();
    void contestPanel();
    void contestPanelOkAsksAndWritesTheDays();
    void contestPanelRefusesAContestBefore2018WithTheReason();
    void contestPanelLeavesTheWindowItsHeight();
    void controllaDxHandler();
    void infoOpensTheAboutBoxOverTheMainWindow();
    void hiddenExportMenuHandlers();
    void menuSeparatorsDrawOnlyTheirLine();
    void everyEngineControlNameIsAControlOfTheWindow();
    void anUnknownControlNameIsReported();
};

// The window is constructed but the application is never started. What is checked here is the
// state each control gets from construction alone, before avvia sets step states from the folders.
void MainWindowTest::menusAndControlsAtCreation() {
    WindowBench b;
    Volpe_brughi_00_log w(b.app); // created, not loaded
    QCOMPARE(w.objectName(), QStringLiteral("Volpe_brughi_00_log"));

    // These are the top-level captions in bar order, mnemonics included. The trailing space of
    // "File errori " is part of the expected caption.
    QStringList barra;
    for (const QAction* a : w.menuBar()->actions())
        barra << a->text();
    QCOMPARE(barra, (QStringList{"&File", "&PROCEDURA di controllo", "&Utility", "File errori ", "&Esporta",
                                 "Aggiornamenti", "Inf&o"}));

    // The separators are listed with their own object names. So these lists fix how many
    // separators each menu has and where each one sits, not only the captions of the items.
    QCOMPARE(nomi_e_caption(w.findChild<QMenu*>("Menu")),
             attese({{"apri", "Apri file log EDI"},
                     {"Marcatura", "Inserisci file"},
                     {"aggiorna_categoria", "aggiorna categoria"},
                     {"linea9", "-"},
                     {"exit", "Exit"}}));
    // The step menu holds the run-all item, then steps 1 to 7, each followed by its own named
    // separator; the last separator ends the menu.
    QCOMPARE(nomi_e_caption(w.findChild<QMenu*>("controllo")),
             attese({{"iter", "[Esegui in sucessione dal punto 1 al punto 7]"},
                     {"nome_contest", "1) Data e anno del contest"},
                     {"line55", "-"},
                     {"restore_1KM", "2) Ricalcola log a 1 punto a KM"},
                     {"line21", "-"},
                     {"Rinomina_ita", "3) &Rinomina i file dei log "},
                     {"line22", "-"},
                     {"Inserire_log", "4) &Leggere e Inserire i log"},
                     {"line678", "-"},
                     {"controlla_locatori", "5) &CONTROLLO e VERIFICA LOG "},
                     {"linea2", "-"},
                     {"Punteggio_Moltiplicatori", "6) Moltiplicatori"},
                     {"linea_3", "-"},
                     {"rep_cla", "7) Esporta &Classifica in Excel"},
                     {"linea3", "-"}}));
    QCOMPARE(nomi_e_caption(w.findChild<QMenu*>("Utility")), attese({{"linea4", "-"},
                                                                     {"Elimina_log", "Elimina Log"},
                                                                     {"linea5", "-"},
                                                                     {"statistiche", "Statistiche"},
                                                                     {"line33", "-"}}));
    QCOMPARE(nomi_e_caption(w.findChild<QMenu*>("For_manager")),
             attese({{"Lista_errori_enti", "Lista errori"}}));
    QCOMPARE(nomi_e_caption(w.findChild<QMenu*>("Config_excel")),
             attese({{"conf_excel", "Configura excel x Volpe"},
                     {"ripr_excel", "Ripristina configurazione Excel"}}));

    // Design states: everything visible, enabled and unticked except these.
    QStringList disabilitate, nascoste, spuntate;
    // Gathers the bar's own actions plus the actions of every menu found under the bar.
    // findChildren searches recursively by default, so nested menus are included as well.
    QList<QAction*> voci_menu = w.menuBar()->actions();
    for (const QMenu* m : w.menuBar()->findChildren<QMenu*>())
        voci_menu += m->actions();
    for (const QAction* a : voci_menu) {
        // Submenu entries and separators are left out: only items that carry their own enabled,
        // visible and checked state are classified.
        if (a->menu() || a->isSeparator())
            continue;
        if (a->isVisible() && !a->isEnabled()) // a hidden action also reads as disabled
            disabilitate << a->objectName();
        if (!a->isVisible())
            nascoste << a->objectName();
        if (a->isChecked())
            spuntate << a->objectName();
    }
    // Sorting makes the comparison independent of the order in which menus were found. spuntate is
    // not sorted because only its emptiness is checked.
    disabilitate.sort();
    nascoste.sort();
    QCOMPARE(disabilitate, (QStringList{"Marcatura", "aggiorna_categoria", "iter"}));
    QCOMPARE(nascoste, (QStringList{"Check_vers", "ripr_excel"}));
    QVERIFY(spuntate.isEmpty());
    // conf_excel does not appear in nascoste because only the menu action of Config_excel is
    // hidden, not the item itself. The item's own isVisible flag still reads true.
    QVERIFY(!w.findChild<QMenu*>("Config_excel")->menuAction()->isVisible());
    QCOMPARE(w.findChild<QAction*>("Elimina_log")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    // "Index" is a dynamic property read back through QObject::property. The two checks above
    // single out two items whose index is not 0.
    QCOMPARE(w.findChild<QAction*>("nome_contest")->property("Index").toInt(), 4);
    QCOMPARE(w.findChild<QAction*>("controlla_locatori")->property("Index").toInt(), 1);
    // Every item of a one-element menu array keeps its index; the other items have none.
    const std::pair<const char*, int> indici[] = {
        {"apri", 1},         {"Marcatura", 2},    {"aggiorna_categoria", 3},
        {"exit", 4},         {"nome_contest", 4}, {"controlla_locatori", 1},
        {"statistiche", 3},  {"restore_1KM", 0},  {"Rinomina_ita", 0},
        {"Inserire_log", 0}, {"rep_cla", 0},      {"Elimina_log", 0}};
    // QVERIFY2 reports the failing item's name. A property that was never set reads as an invalid
    // QVariant, whose toInt() is 0, so each 0 entry passes for an item that has no index at all.
    for (const auto& [nome, indice] : indici)
        QVERIFY2(w.findChild<QAction*>(nome)->property("Index").toInt() == indice, nome);

    // isHidden reads the widget's own hide flag. That works here although the window is never
    // shown, whereas isVisible would be false for every child of an unshown window.
    auto* caricaedi = w.findChild<QPushButton*>("caricaedi");
    QCOMPARE(caricaedi->text(), QStringLiteral("Leggi file .EDI"));
    QVERIFY(caricaedi->isHidden());
    auto* visualizza = w.findChild<QPushButton*>("pulsante_Visualizzalog");
    QCOMPARE(visualizza->text(), QStringLiteral("&Visualizza log"));
    QVERIFY(visualizza->isHidden());
    QVERIFY(!visualizza->isEnabled());
    auto* dx = w.findChild<QPushButton*>("controlladx");
    QCOMPARE(dx->text(), QStringLiteral("controlla DX"));
    QVERIFY(dx->isHidden());
    QVERIFY(!dx->isEnabled());
    QCOMPARE(w.findChild<QPushButton*>("esci")->text(), QStringLiteral("E&SCI"));
    QVERIFY(!w.findChild<QPushButton*>("esci")->isHidden());
    QCOMPARE(w.findChild<QPushButton*>("Marcafile")->text(), QStringLiteral("Inserisci File"));
    QVERIFY(w.findChild<QLabel*>("Inserimento_OK")->isHidden());
    // The QSO count field starts at "0"; start-up replaces it with the library line count (see
    // contestChosenAtStartUpGivesTheTitleWithYear).
    QCOMPARE(w.findChild<QLineEdit*>("all_qso")->text(), QStringLiteral("0"));

    // The contest panel exists from construction but stays hidden until step 1 is chosen from the
    // menu.
    auto* pannello = w.findChild<QGroupBox*>("Frame_nomecontest");
    QVERIFY(pannello->isHidden());
    QCOMPARE(pannello->title(), QStringLiteral("Conferma anno contest"));
    auto* anni = w.findChild<QComboBox*>("Combo_anno");
    QStringList voci;
    for (int i = 0; i < anni->count(); ++i)
        voci << anni->itemText(i);
    // Thirteen years, from 2018 to 2030 in ascending order. A year before 2018 can still be typed
    // into the combo and is then refused on OK (see
    // contestPanelRefusesAContestBefore2018WithTheReason).
    QCOMPARE(voci, (QStringList{"2018", "2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026",
                                "2027", "2028", "2029", "2030"}));
    // The combo and the name field both start on the same contest name.
    QCOMPARE(w.findChild<QComboBox*>("Combo1")->currentText(), QStringLiteral("BRUGHIERA"));
    QCOMPARE(w.findChild<QLineEdit*>("nome_del_contest")->text(), QStringLiteral("BRUGHIERA"));
    QCOMPARE(w.findChild<QPushButton*>("OK_nome_contest")->text(), QStringLiteral("OK"));
    QCOMPARE(w.findChild<QPushButton*>("annulla")->text(), QStringLiteral("annulla"));
}

void MainWindowTest::stateAfterStartUp() {
    WindowBench b;
    // A true result from avvia means start-up ran to its end and showed the window. The next lines
    // check that this is what the window itself reports.
    QVERIFY(b.app.avvia());
    Volpe_brughi_00_log* w = b.log();
    QVERIFY(w->isVisible());
    QCOMPARE(w->esito_avvio().fine, StartupEnd::Completed);
    QVERIFY(fs::exists(b.dir / "Volpe-Brughiera.ini"));
    // With no contest data file the title ends with the placeholder text followed by "20"; no year
    // digits follow it.
    QCOMPARE(w->windowTitle(), kTitolo + QStringLiteral("scegli nome contest  20"));
    QCOMPARE(b.controllo<QLabel>("lbl_ver")->text(), QStringLiteral(" Versione 0.3.9"));
    QCOMPARE(b.controllo<QComboBox>("Combo_anno")->currentText(), QStringLiteral("2024"));
    // With nothing written into the work folders, steps 2 to 4 are ticked and therefore disabled,
    // step 5 is disabled but not ticked, and steps 6, 7 and 1 stay enabled.
    QCOMPARE(stato(b.voce("restore_1KM")), QStringLiteral("ticked"));
    QCOMPARE(stato(b.voce("Rinomina_ita")), QStringLiteral("ticked"));
    QCOMPARE(stato(b.voce("Inserire_log")), QStringLiteral("ticked"));
    QCOMPARE(stato(b.voce("controlla_locatori")), QStringLiteral("disabled"));
    QCOMPARE(stato(b.voce("Punteggio_Moltiplicatori")), QStringLiteral("enabled"));
    QCOMPARE(stato(b.voce("rep_cla")), QStringLiteral("enabled"));
    QCOMPARE(stato(b.voce("nome_contest")), QStringLiteral("enabled"));
    // The intake read button stays hidden while the intake folder holds nothing.
    QVERIFY(b.controllo("caricaedi")->isHidden());
    // The console was created hidden by start-up, its option menus ticked from their start values.
    QVERIFY(b.app.esistente(VolpeApplication::Finestra::Check) != nullptr);
    QVERIFY(!b.app.esistente(VolpeApplication::Finestra::Check)->isVisible());
    QVERIFY(b.app.esistente(VolpeApplication::Finestra::Check)->findChild<QAction*>("check9")->isChecked());
}

void MainWindowTest::stepStatesFollowTheWorkFolders() {
    WindowBench b;
    // Worked case: a file in 02 enables step 3, and a file in 03 enables step 4 and shows the read
    // button. A .cla file in Field_day enables step 5, while the still-empty 01 keeps step 2
    // ticked.
    test::write_file(b.dir / "02_Log_Ita_ricalcolati/a.edi", "x");
    test::write_file(b.dir / "03_Log_Ita_da_inserire/1A-IQ2XX.edi", "x");
    test::write_file(b.dir / "Field_day/1A Stazioni Fisse 144M.cla", "x");
    QVERIFY(b.app.avvia());
    QCOMPARE(stato(b.voce("restore_1KM")), QStringLiteral("ticked"));
    QCOMPARE(stato(b.voce("Rinomina_ita")), QStringLiteral("enabled"));
    QCOMPARE(stato(b.voce("Inserire_log")), QStringLiteral("enabled"));
    QCOMPARE(stato(b.voce("controlla_locatori")), QStringLiteral("enabled"));
    QVERIFY(!b.controllo("caricaedi")->isHidden());
    // Choosing an enabled item never ticks it.
    QVERIFY(b.persona().menu("Inserire_log"));
    QVERIFY(!b.voce("Inserire_log")->isChecked());
}

void MainWindowTest::startUpStoppedByAnUnexpectedErrorDisablesEveryWorkStep() {
    WindowBench b;
    // A contest data file with a third line makes start-up stop on an unexpected error. The
    // message names the file and the "troppe righe" reason.
    test::write_crlf(b.dir / "Field_day/datacontest.dat", {"180729180729", "BRUGHIERA", "X"});
    test::write_file(b.dir / "01_Log_da_RICALCOLARE/a.edi", "x");
    test::write_file(b.dir / "03_Log_Ita_da_inserire/1A-IQ2XX.edi", "x");
    // The whole message text is matched, including its "\r" line break and its leading space, so
    // any change to the wording fails this case.
    b.dialogs.expect_message(" errore imprevisto numero: 9 nella linea : 9 Modulo 006 - Contatta il "
                             "fornitore del software\r file: " +
                             (b.dir / "Field_day/datacontest.dat").string() + " - troppe righe");
    // Start-up still returns true and shows the window, but steps 2 to 7 are all disabled even
    // though 01 and 03 hold files.
    QVERIFY(b.app.avvia());
    QVERIFY(b.log()->isVisible());
    for (const char* passo : {"restore_1KM", "Rinomina_ita", "Inserire_log", "controlla_locatori",
                              "Punteggio_Moltiplicatori", "rep_cla"})
        QVERIFY2(!b.voce(passo)->isEnabled(), passo);
    // Step 1 stays enabled so that the contest can be chosen again, and no ini file is written.
    QVERIFY(b.voce("nome_contest")->isEnabled());
    QVERIFY(b.controllo("caricaedi")->isHidden());
    QVERIFY(!fs::exists(b.dir / "Volpe-Brughiera.ini"));
}

void MainWindowTest::aFileInPlaceOfTheIntakeFolderIsNamedAndEveryStepDisabled() {
    WindowBench b;
    test::write_file(b.dir / "Volpe-Brughiera.ini", "");
    // A plain file stands where the intake folder should be. Start-up names it in a message,
    // disables every step and hides the read button.
    test::write_file(b.dir / "03_Log_Ita_da_inserire", "a file, not a folder");
    b.dialogs.expect_message(msg_albero::non_cartella(b.dir / "03_Log_Ita_da_inserire"));
    QVERIFY(b.app.avvia());
    QVERIFY(b.log()->isVisible());
    for (const char* passo : {"restore_1KM", "Rinomina_ita", "Inserire_log", "controlla_locatori",
                              "Punteggio_Moltiplicatori", "rep_cla"})
        QVERIFY2(!b.voce(passo)->isEnabled(), passo);
    QVERIFY(b.controllo("caricaedi")->isHidden());
    // The file is left exactly as it was, byte for byte.
    QCOMPARE(test::slurp(b.dir / "03_Log_Ita_da_inserire"), std::string("a file, not a folder"));
}

// A folder of the tree that is a link, or a change left half made that cannot be undone: no item that writes
// can be reached by the operator, step 1 and the copies of the error lists included (they once stayed offered
// and wrote through the link).
void MainWindowTest::aFolderItMustNotWriteInOffersNoItemThatWrites() {
    // Two cases in one loop, each with a fresh bench: first a copies folder that is a directory
    // symlink, then a journal that cannot be read.
    for (const bool collegata : {true, false}) {
        WindowBench b;
        // The link target lies outside the bench folder. At the end it must still be empty, which
        // shows that nothing was written through the link.
        test::TempDir fuori;
        test::write_file(b.dir / "Volpe-Brughiera.ini", "");
        const fs::path copie = b.dir / "Field_day/Y_Lista errori/1A";
        if (collegata) {
            fs::create_directories(copie.parent_path());
            fs::create_directory_symlink(fuori.path(), copie);
            b.dialogs.expect_message(msg_albero::cartella_collegata(copie));
        } else {
            // The journal path comes from the bench's own path state. The unreadable content makes
            // start-up report the journal as not restored.
            const fs::path giornale = percorso_giornale(b.stato.paths);
            test::write_file(giornale, "not a journal\n");
            b.dialogs.expect_message(
                msg_transazione::non_ripristinato({{giornale, "giornale non leggibile"}}));
        }
        QVERIFY(b.app.avvia());
        QVERIFY(b.log()->isVisible());
        const test::PersonDriver persona = b.persona();
        // The list covers step 1 and the error-list copy item as well as steps 2 to 7. Each item
        // is checked through the driver as the operator would reach it.
        for (const char* voce :
             {"nome_contest", "restore_1KM", "Rinomina_ita", "Inserire_log", "controlla_locatori",
              "Punteggio_Moltiplicatori", "rep_cla", "Lista_errori_enti"})
            QVERIFY2(!persona.voce_raggiungibile(voce), voce);
        QVERIFY(b.controllo("caricaedi")->isHidden());
        QVERIFY(fs::is_empty(fuori.path()));
    }
}

void MainWindowTest::firstRunEndsTheProgramWithItsMessage() {
    // QSignalSpy counts emissions of fine_programma; exactly one is expected when start-up refuses
    // to go on.
    WindowBench b(false);
    QSignalSpy fine(&b.app, &VolpeApplication::fine_programma);
    // kAny accepts whatever text comes. The text is then checked to start with the expected
    // prefix, since rfind at position 0 can only match there.
    b.dialogs.expect_message(test::ScriptedDialogs::kAny);
    QVERIFY(!b.app.avvia());
    QCOMPARE(fine.count(), 1);
    QVERIFY(b.app.terminato());
    QVERIFY(b.dialogs.texts().at(0).rfind(" ATTENZIONE,  questa sembra", 0) == 0);
    QVERIFY(!b.log()->isVisible());
    // This run creates the X-SWL folder under Field_day but writes no ini file, and the window is
    // never shown.
    QVERIFY(fs::is_directory(b.dir / "Field_day/X-SWL"));
    QVERIFY(!fs::exists(b.dir / "Volpe-Brughiera.ini"));

    // The second start finds the contest folder and opens the main window.
    WindowBench seconda(false);
    // The second bench gets a Field_day folder before starting. Start-up then goes through, shows
    // the window and writes the ini file.
    fs::create_directory(seconda.dir / "Field_day");
    QVERIFY(seconda.app.avvia());
    QVERIFY(seconda.log()->isVisible());
    QVERIFY(fs::exists(seconda.dir / "Volpe-Brughiera.ini"));
}

// A work folder that is a plain file: the lock cannot be made, so the program says which file and why and
// ends, instead of opening its window on a folder another program may be using.
void MainWindowTest::aFolderThatCannotBeReservedEndsTheProgramNamingTheFile() {
    WindowBench b;
    test::write_file(b.dir / "Volpe-Brughiera.ini", "");
    // A plain file named .volpe_work stands where a folder is needed, so the lock cannot be made
    // and avvia returns false.
    test::write_file(b.dir / "Field_day/.volpe_work", "a file");
    QSignalSpy fine(&b.app, &VolpeApplication::fine_programma);
    // The expected message is the lock message built from the full path followed by the reason
    // text.
    b.dialogs.expect_message(msg_blocco::non_riservabile((b.dir / "Field_day/.volpe_work").string() +
                                                         " - una parte del percorso non \xE8 una cartella"));
    QVERIFY(!b.app.avvia());
    QCOMPARE(fine.count(), 1);
    QVERIFY(b.app.terminato());
    QVERIFY(!b.log()->isVisible());
    // all_consumed confirms that the one scripted message was really shown and nothing more was
    // expected.
    QVERIFY(b.dialogs.all_consumed());
}

void MainWindowTest::contestChosenAtStartUpGivesTheTitleWithYear() {
    WindowBench b;
    // The first line holds the start and end days as YYMMDD twice, here "180729" and "180729". Its
    // first two digits give the year, so "18" becomes 2018 in both the title and the year combo.
    test::write_crlf(b.dir / "Field_day/datacontest.dat", {"180729180729", "BRUGHIERA"});
    // 1200 identical lines give 1200 in all_qso, so the count is of lines, not of distinct calls.
    std::vector<std::string> libreria(1200, "IQ2XX       IK2AAA      JN45NM");
    test::write_crlf(b.dir / "Field_day/Ita_Libreria_totale.tot", libreria);
    QVERIFY(b.app.avvia());
    QCOMPARE(b.log()->windowTitle(), kTitolo + QStringLiteral("BRUGHIERA  2018"));
    QCOMPARE(b.controllo<QComboBox>("Combo_anno")->currentText(), QStringLiteral("2018"));
    QCOMPARE(b.controllo<QLineEdit>("all_qso")->text(), QStringLiteral("1200"));
}

void MainWindowTest::recomputeWarnsAfterItsWindowIsShown() {
    WindowBench b;
    // A file in 01 enables step 2. Choosing that step loads its window and hides the main window.
    test::write_file(b.dir / "01_Log_da_RICALCOLARE/a.edi", "x");
    QVERIFY(b.app.avvia());
    QVERIFY(b.persona().menu("restore_1KM"));
    VolpeWindow* ricalcolo = b.app.esistente(VolpeApplication::Finestra::Restore1km);
    QVERIFY(ricalcolo && ricalcolo->isVisible());
    QVERIFY(!b.log()->isVisible());

    // Leaving unloads it; with recomputed logs the warning comes with the window shown, and only while the
    // folder holds them.
    QVERIFY(b.persona(ricalcolo).premi("torna_menu"));
    QVERIFY(b.log()->isVisible());
    QVERIFY(!b.app.esistente(VolpeApplication::Finestra::Restore1km));
    test::write_file(b.dir / "02_Log_Ita_ricalcolati/a.edi", "x");
    // The warning is scripted before the menu click. verify() below checks that it came once the
    // window was already visible.
    b.dialogs.expect_message(msg_menu::kRicalcolatiNonVuota);
    QVERIFY(b.persona().menu("restore_1KM"));
    QVERIFY(b.app.esistente(VolpeApplication::Finestra::Restore1km)->isVisible());
    b.dialogs.verify();
    QVERIFY(b.persona(b.app.esistente(VolpeApplication::Finestra::Restore1km)).premi("torna_menu"));
    // With 02 emptied again the same step opens with no message scripted, so the warning depends
    // on the folder's content at each choice.
    fs::remove(b.dir / "02_Log_Ita_ricalcolati/a.edi");
    QVERIFY(b.persona().menu("restore_1KM"));
    QVERIFY(b.app.esistente(VolpeApplication::Finestra::Restore1km)->isVisible());
}

void MainWindowTest::renameEndsTheProgramWhileLogsWaitForTheIntake() {
    WindowBench b;
    test::write_file(b.dir / "02_Log_Ita_ricalcolati/a.edi", "x");
    // A file whose name starts with a dot is not counted as a log waiting in the intake folder.
    test::write_file(b.dir / "03_Log_Ita_da_inserire/.hidden", "x");
    QVERIFY(b.app.avvia());
    QVERIFY(b.persona().menu("Rinomina_ita")); // a hidden file does not block step 3
    VolpeWindow* rinomina = b.app.esistente(VolpeApplication::Finestra::RinFile);
    QVERIFY(rinomina && rinomina->isVisible());
    QVERIFY2(!rinomina->findChild<QPushButton*>("rinomina")->isHidden(), "shown when chosen from the menu");
    // rinomina_da_menu is 1 while the window opened from the menu is up and returns to 0 when the
    // user leaves it.
    QCOMPARE(b.stato.rinomina_da_menu, 1);
    QVERIFY(!b.app.terminato());
    QVERIFY(b.persona(rinomina).premi("torna_menu"));
    QCOMPARE(b.stato.rinomina_da_menu, 0);
    QVERIFY(b.log()->isVisible());

    // Once a real log waits in 03, choosing step 3 shows the window first, then the message, and
    // then the program ends.
    test::write_file(b.dir / "03_Log_Ita_da_inserire/1A-IQ2XX.edi", "x");
    b.dialogs.expect_message(msg_menu::kDaInserireNonVuota);
    QVERIFY(b.persona().menu("Rinomina_ita"));
    QVERIFY2(rinomina->isVisible(), "the window is shown before the message");
    QVERIFY(b.app.terminato());
}

void MainWindowTest::checkStepOpensTheConsoleAndWarnsAboutReloading() {
    WindowBench b;
    // The day line "240728240728" gives the year 2024, which appears in the console's title.
    test::write_crlf(b.dir / "Field_day/datacontest.dat", {"240728240728", "BRUGHIERA"});
    test::write_file(b.dir / "Field_day/2A Stazioni Portatili 144M.cla", "x");
    QVERIFY(b.app.avvia());
    test::write_crlf(b.dir / "Field_day/Ita_partecipanti.ita", {"a", "b", "c"});
    VolpeWindow* console = b.app.frm_check();
    // A call put in the console's list shows whether reopening the console keeps or clears it.
    console->findChild<QListWidget*>("listacall_banda")->addItem(QStringLiteral("IQ2XX"));

    b.stato.ricarica.log_inserito = 1; // a log filed, the console never left: no warning
    QVERIFY(b.persona().menu("controlla_locatori"));
    QVERIFY(console->isVisible());
    QVERIFY(!b.log()->isVisible());
    QVERIFY(console->findChild<QGroupBox*>("Frame_Controllo_locatori")->isHidden());
    QVERIFY(console->findChild<QGroupBox*>("Controllo_terminato")->isHidden());
    QCOMPARE(console->windowTitle(), kTitolo + QStringLiteral("BRUGHIERA  2024"));
    QCOMPARE(console->findChild<QListWidget*>("listacall_banda")->count(), 1);

    // Leaving the console sets check_gia_usato to 1. The read button stays hidden because 03 is
    // still empty.
    QVERIFY(b.persona(console).premi("torna_menu"));
    QVERIFY(b.log()->isVisible());
    QCOMPARE(b.stato.ricarica.check_gia_usato, 1);
    QVERIFY2(b.controllo("caricaedi")->isHidden(), "the intake folder is empty");

    // Trace: the console has been used and log_inserito is still 1, so this opening warns about
    // reloading, clears the list, resets log_inserito to 0 and sets classifica_da_ricaricare to 1.
    b.dialogs.expect_message(std::string(msg_console::kRicaricaClassifica));
    QVERIFY(b.persona().menu("controlla_locatori"));
    QCOMPARE(console->findChild<QListWidget*>("listacall_banda")->count(), 0);
    QCOMPARE(b.stato.ricarica.log_inserito, 0);
    QCOMPARE(b.stato.ricarica.classifica_da_ricaricare, 1);

    test::write_file(b.dir / "03_Log_Ita_da_inserire/1A-IQ2XX.edi", "x");
    QVERIFY(b.persona(console).premi("torna_menu"));
    QVERIFY(!b.controllo("caricaedi")->isHidden());
    // log_inserito is now 0, so reopening raises no warning; the file written into 03 only brings
    // back the read button.
    QVERIFY(b.persona().menu("controlla_locatori")); // twice with no filing in between: no warning
    QVERIFY(console->isVisible());
}

void MainWindowTest::exportGuardsThenTheExportWindow() {
    WindowBench b;
    test::write_crlf(b.dir / "Field_day/datacontest.dat", {"240728240728", "BRUGHIERA"});
    test::write_file(b.dir / "03_Log_Ita_da_inserire/1A-IQ2XX.edi", "x");
    test::write_file(b.dir / "BRUGHIERA  2024 con MA.xlsx", "x");
    QVERIFY(b.app.avvia());

    // First guard: a log waiting in 03 makes the message list the folder and the file names, and
    // the export window is not loaded.
    b.dialogs.expect_message(
        msg_menu::log_da_inserire((b.dir / "03_Log_Ita_da_inserire").string(), {"1A-IQ2XX.edi"}));
    QVERIFY(b.persona().menu("rep_cla"));
    QVERIFY(b.log()->isVisible());
    QVERIFY(!b.app.esistente(VolpeApplication::Finestra::Excel));

    fs::remove(b.dir / "03_Log_Ita_da_inserire/1A-IQ2XX.edi");
    // Second guard: a workbook already exists under the name built from the contest name and year.
    // The message names it, and the main window stays shown.
    b.dialogs.expect_message(msg_menu::classifica_esistente("BRUGHIERA  2024 con MA.xlsx"));
    QVERIFY(b.persona().menu("rep_cla"));
    QVERIFY(b.log()->isVisible());

    fs::remove(b.dir / "BRUGHIERA  2024 con MA.xlsx");
    // With both guards clear, the export window opens with its create button shown and enabled.
    QVERIFY(b.persona().menu("rep_cla"));
    VolpeWindow* esportazione = b.app.esistente(VolpeApplication::Finestra::Excel);
    QVERIFY(esportazione && esportazione->isVisible());
    QVERIFY(!b.log()->isVisible());
    auto* crea = esportazione->findChild<QPushButton*>("crea_cla_xls_01");
    QVERIFY(!crea->isHidden());
    QVERIFY(crea->isEnabled());
    QVERIFY(b.persona(esportazione).premi("torna_casa"));
    QVERIFY(b.log()->isVisible());
    QVERIFY(!esportazione->isVisible());
    QCOMPARE(b.app.esistente(VolpeApplication::Finestra::Excel), esportazione); // hidden, not unloaded
}

void MainWindowTest::statisticsCaptionAndMultipliers() {
    WindowBench b;
    test::write_crlf(b.dir / "Field_day/datacontest.dat", {"240728240728", "BRUGHIERA"});
    QVERIFY(b.app.avvia());
    QVERIFY(b.persona().menu("statistiche"));
    VolpeWindow* statistica = b.app.esistente(VolpeApplication::Finestra::Statistica);
    QVERIFY(statistica && statistica->isVisible());
    // The statistics window builds its own title form, with the contest name and year.
    QCOMPARE(
        statistica->windowTitle(),
        QStringLiteral("V O L P E  VHF by Zefiro  versione 0.3.9 - Statistica   Contest BRUGHIERA 2024"));
    QVERIFY(!b.log()->isVisible());
    QVERIFY(b.persona(statistica).premi("usci"));
    QVERIFY(b.log()->isVisible());
    // Unlike the export window, leaving statistics or multipliers unloads the window, so esistente
    // returns null again.
    QVERIFY2(!b.app.esistente(VolpeApplication::Finestra::Statistica), "unloaded");

    QVERIFY(b.persona().menu("Punteggio_Moltiplicatori"));
    VolpeWindow* moltiplicatori = b.app.esistente(VolpeApplication::Finestra::Moltiplicatori);
    QVERIFY(moltiplicatori && moltiplicatori->isVisible());
    QVERIFY(!b.log()->isVisible());
    QVERIFY(b.persona(moltiplicatori).premi("ESCi_moltiplicatori"));
    QVERIFY(b.log()->isVisible());
    QVERIFY(!b.app.esistente(VolpeApplication::Finestra::Moltiplicatori));
}

void MainWindowTest::smallItems() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    // Elimina_log only shows this guidance text and keeps the main window shown.
    b.dialogs.expect_message(" Per cancellare un log seleziona da men\xF9 la voce : \r"
                             " 'CONTROLLO' ---> 'CATEGORIE'.\r"
                             " Carica la categoria dove si trova il log da eliminare e clicca\r"
                             " sul pulsante 'SOLO CLASSIFICA' in basso a destra.\r"
                             " In questa finestra da men\xF9 attiva la procedura 'Cancella log' .");
    QVERIFY(b.persona().menu("Elimina_log"));
    QVERIFY(b.log()->isVisible());

    // Step 4 is ticked and disabled while the intake folder is empty, and wherever it is offered the read
    // button already shows: its handler, which shows the button, is run as it stands.
    b.log()->Inserire_log_Click();
    QVERIFY(!b.controllo("caricaedi")->isHidden());
}

void MainWindowTest::contestPanel() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    auto* pannello = b.controllo<QGroupBox>("Frame_nomecontest");
    auto* nome = b.controllo<QLineEdit>("nome_del_contest");

    // Opening the panel puts the placeholder name into both the field and the stored settings.
    QVERIFY(b.persona().menu("nome_contest"));
    QVERIFY(!pannello->isHidden());
    QCOMPARE(nome->text(), QStringLiteral("SCEGLI NOME CONTEST"));
    QCOMPARE(b.stato.impostazioni.nome_contest_scelto, std::string("SCEGLI NOME CONTEST"));

    QVERIFY(b.persona().scrivi("nome_del_contest", QStringLiteral("trofeo")));
    QVERIFY(b.persona().tasto("nome_del_contest", Qt::Key_X));
    // The stored value is the upper-cased text as it stood before the key. The key's character
    // only arrives with the next store.
    QCOMPARE(b.stato.impostazioni.nome_contest_scelto, std::string("TROFEO")); // the text before the key
    QVERIFY(b.persona().tasto("nome_del_contest", Qt::Key_Return));
    QVERIFY(pannello->isHidden());
    // Enter stores the full name upper-cased and hides the panel. The title switches to a form
    // with a lowercase "contest" and no year.
    QCOMPARE(b.stato.impostazioni.nome_contest_scelto, std::string("TROFEOX"));
    QCOMPARE(b.log()->windowTitle(),
             QStringLiteral("V O L P E  VHF - by Zefiro  versione 0.3.9   - contest  TROFEOX"));
    QVERIFY2(!fs::exists(b.dir / "Field_day/datacontest.dat"), "Enter writes nothing");

    QVERIFY(b.persona().menu("nome_contest"));
    // Choosing a year in the combo stores it at once, before OK or annulla is pressed.
    QVERIFY(b.persona().scegli("Combo_anno", QStringLiteral("2019")));
    QCOMPARE(b.stato.impostazioni.anno_contest, std::string("2019"));
    QVERIFY(b.persona().scrivi("nome_del_contest", QString()));
    // Choosing a name in Combo1 copies it into the emptied name field.
    QVERIFY(b.persona().scegli("Combo1", QStringLiteral("BRUGHIERA")));
    QCOMPARE(nome->text(), QStringLiteral("BRUGHIERA"));
    QVERIFY(b.persona().premi("annulla"));
    QVERIFY(pannello->isHidden());
    // annulla hides the panel and undoes nothing that was already stored.
    QCOMPARE(b.stato.impostazioni.anno_contest, std::string("2019")); // what was stored stays
}

// Opening the contest panel may make the window taller to hold it; closing it (by "annulla" or by Enter in
// the name) gives the window back the size it had.
void MainWindowTest::contestPanelLeavesTheWindowItsHeight() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    // Showing the window and waiting for it to be exposed gives it a real size to measure, which a
    // window that was never shown lacks.
    b.log()->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.log()));
    const QSize prima = b.log()->size();
    // The two ways of closing the panel: the annulla button and Enter in the name field.
    const std::function<void()> chiusure[] = {
        [&] { QVERIFY(b.persona().premi("annulla")); },
        [&] { QVERIFY(b.persona().tasto("nome_del_contest", Qt::Key_Return)); },
    };
    for (const auto& chiudi : chiusure) {
        QVERIFY(b.persona().menu("nome_contest"));
        QTRY_VERIFY(b.controllo<QGroupBox>("Frame_nomecontest")->isVisible());
        // Letting the event loop run applies any pending resize before closing and before
        // measuring. Otherwise the size would be read before the layout had changed it.
        QCoreApplication::processEvents();
        chiudi();
        QVERIFY(b.controllo<QGroupBox>("Frame_nomecontest")->isHidden());
        QCoreApplication::processEvents();
        QCOMPARE(b.log()->size(), prima);
    }
}

void MainWindowTest::contestPanelOkAsksAndWritesTheDays() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    QVERIFY(b.persona().menu("nome_contest"));
    QVERIFY(b.persona().scrivi("nome_del_contest", QStringLiteral("ALTRO")));
    QVERIFY(b.persona().scrivi("Combo_anno", QStringLiteral("2021")));
    // Date dialog script: "2107--" is refused with a message and the start day is asked again,
    // then "210725" is given as both the start and the end day.
    b.dialogs.expect_input(std::string(msg_contest::kChiediInizio), "2107--")
        .expect_message("( 2107-- ) Data non valida")
        .expect_input(std::string(msg_contest::kChiediInizio), "210725")
        .expect_input(std::string(msg_contest::kChiediFine), "210725");
    QVERIFY(b.persona().premi("OK_nome_contest"));
    QVERIFY(b.controllo("Frame_nomecontest")->isHidden());
    // After OK the name field and the second line of the file read BRUGHIERA, not the typed ALTRO.
    QCOMPARE(b.controllo<QLineEdit>("nome_del_contest")->text(), QStringLiteral("BRUGHIERA"));
    QCOMPARE(b.log()->windowTitle(),
             QStringLiteral("V O L P E  VHF - by Zefiro  versione 0.3.9   - contest  BRUGHIERA"));
    // The file holds the start and end days on one line, then the name, each ending in CRLF.
    QCOMPARE(test::slurp(b.dir / "Field_day/datacontest.dat"), std::string("210725210725\r\nBRUGHIERA\r\n"));
    QCOMPARE(b.stato.impostazioni.anno_contest, std::string("2021"));
    QCOMPARE(b.stato.impostazioni.data_inizio_contest, std::string("210725"));
    // date_assegnate becomes 1 once both days have been taken.
    QCOMPARE(b.stato.impostazioni.date_assegnate, 1);
}

// A contest before 2018 is said once, with the reason, where the year is chosen or the day typed: nothing is
// taken or written. Such a year was once accepted here and refused by step 5 once per classification line.
void MainWindowTest::contestPanelRefusesAContestBefore2018WithTheReason() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    test::PersonDriver d(b.log());
    // The year stored before the attempt, kept to show that a refused year changes nothing.
    const std::string anno_prima = b.stato.impostazioni.anno_contest;
    QVERIFY(d.menu("nome_contest"));
    QVERIFY(d.scrivi("Combo_anno", QStringLiteral("2017")));
    b.dialogs.expect_message(msg_contest::anno_prima_del_2018("2017"));
    // OK with 2017 gives exactly one message. The panel stays open, the stored year and the
    // chosen-contest state are unchanged, and no file is written.
    QVERIFY(d.premi("OK_nome_contest"));
    QVERIFY(b.dialogs.all_consumed());
    QVERIFY2(d.visibile("Frame_nomecontest"), "the panel stays open for another year");
    QCOMPARE(b.stato.impostazioni.anno_contest, anno_prima);
    QVERIFY(!b.stato.impostazioni.contest_scelto());
    QVERIFY(!fs::exists(b.dir / "Field_day/datacontest.dat"));

    QVERIFY(d.scegli("Combo_anno", QStringLiteral("2018")));
    // With 2018 chosen, a typed start day of "170730", which is in 2017, is refused in turn. Then
    // "180729" is accepted for both days.
    b.dialogs.expect_input(std::string(msg_contest::kChiediInizio), "170730")
        .expect_message(msg_contest::giorno_prima_del_2018("170730"))
        .expect_input(std::string(msg_contest::kChiediInizio), "180729")
        .expect_input(std::string(msg_contest::kChiediFine), "180729");
    QVERIFY(d.premi("OK_nome_contest"));
    QVERIFY(b.dialogs.all_consumed());
    QCOMPARE(test::slurp(b.dir / "Field_day/datacontest.dat"), std::string("180729180729\r\nBRUGHIERA\r\n"));
    QCOMPARE(b.stato.impostazioni.anno_contest, std::string("2018"));
}

void MainWindowTest::controllaDxHandler() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    QVERIFY2(b.controllo("controlladx")->isHidden(), "never offered");
    // The own locator is stored in lower case. The handler upper-cases it as it computes, as the
    // check below shows.
    b.stato.locatore_log = "jn61fv";
    QVERIFY(b.persona().scrivi("locdx", QStringLiteral("JN45OL")));
    b.log()->controlladx_Click(); // the button is never offered: its handler is run as it stands
    // Worked case: from JN61FV to JN45OL the qrbkm field shows 476.
    QCOMPARE(b.controllo<QLineEdit>("qrbkm")->text(), QStringLiteral("476"));
    QCOMPARE(b.stato.locatore_log, std::string("JN61FV"));

    // A locator that the handler refuses gives " LOCATORE ERRATO " and sets qrbkm back to 0. The
    // program goes on.
    QVERIFY(b.persona().scrivi("locdx", QStringLiteral("JN45OY")));
    b.dialogs.expect_message(" LOCATORE ERRATO ");
    b.log()->controlladx_Click(); // the button is never offered: its handler is run as it stands
    QCOMPARE(b.controllo<QLineEdit>("qrbkm")->text(), QStringLiteral("0"));

    // An empty own locator gives a different message, and the program ends.
    b.stato.locatore_log = "";
    b.dialogs.expect_message(" LOCATORE ERRATO     programma terminato - controlla log");
    b.log()->controlladx_Click(); // the button is never offered: its handler is run as it stands
    QVERIFY(b.app.terminato());
}

void MainWindowTest::infoOpensTheAboutBoxOverTheMainWindow() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    QVERIFY(!b.voce("Check_vers")->isVisible());
    b.log()->Check_vers_Click(); // "Aggiornamenti" loads the box and sets its version without showing it
    // The box is loaded but hidden, with the version label already set.
    QVERIFY(b.app.esistente(VolpeApplication::Finestra::Info));
    QVERIFY(!b.app.esistente(VolpeApplication::Finestra::Info)->isVisible());
    QCOMPARE(b.app.esistente(VolpeApplication::Finestra::Info)->findChild<QLabel*>("lblVersion")->text(),
             QStringLiteral("Vers. in uso 0.3.9"));
    // Info opens the box over the main window, which stays visible.
    QVERIFY(b.persona().menu("Info"));
    VolpeWindow* info = b.app.esistente(VolpeApplication::Finestra::Info);
    QVERIFY(info && info->isVisible());
    QVERIFY(b.log()->isVisible());
    QCOMPARE(info->findChild<QLabel*>("lblVersion")->text(), QStringLiteral("Vers. in uso 0.3.9"));
    // cmdOK unloads the box, so esistente returns null again.
    QVERIFY(b.persona(info).premi("cmdOK"));
    QVERIFY(!b.app.esistente(VolpeApplication::Finestra::Info));
}

void MainWindowTest::hiddenExportMenuHandlers() {
    WindowBench b;
    QVERIFY(b.app.avvia());
    QVERIFY(!b.controllo<QMenu>("Config_excel")->menuAction()->isVisible());

    // With no saved configuration, restoring only shows a message and the program goes on.
    b.dialogs.expect_message(msg::kNessunaConfigurazione);
    b.log()->ripr_excel_Click();
    QVERIFY(!b.app.terminato());

    // Answering No still writes Config_excel.cnf and the program continues. Answering Yes below
    // shows the configured message and ends the program.
    b.dialogs.expect_yes_no_cancel(test::ScriptedDialogs::kAny, Answer::No);
    b.log()->conf_excel_Click();
    QVERIFY(fs::exists(b.dir / "Config_excel.cnf"));
    QVERIFY(!b.app.terminato());

    b.dialogs.expect_yes_no_cancel(test::ScriptedDialogs::kAny, Answer::Yes)
        .expect_message(msg::kExcelConfigurato);
    b.log()->conf_excel_Click();
    QVERIFY(b.app.terminato());

    // A fresh bench is needed because the first one has ended its program.
    WindowBench r;
    QVERIFY(r.app.avvia());
    // With a configuration file in place, restoring shows its message and ends the program.
    test::write_crlf(r.dir / "Config_excel.cnf", {" 3", " 11", "Calibri"});
    r.dialogs.expect_message(msg::kExcelRipristinato);
    r.log()->ripr_excel_Click();
    QVERIFY(r.app.terminato());
}

// A separator draws its line and nothing else. A separator that carries a text ("-") is drawn with that text
// at its left edge: a short mark in rows of its own or before the line.
void MainWindowTest::menuSeparatorsDrawOnlyTheirLine() {
    WindowBench b;
    Volpe_brughi_00_log w(b.app);
    int separatori = 0;
    for (QMenu* menu : w.menuBar()->findChildren<QMenu*>()) {
        // The menu is opened at the screen origin and the case waits until it is exposed, so that
        // grab() captures it as drawn.
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage img = menu->grab().toImage();
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator())
                continue;
            // Inside the menu's one-pixel frame.
            const QRect r = menu->actionGeometry(a) & menu->rect().adjusted(1, 1, -1, -1);
            if (r.isEmpty())
                continue; // a separator at either end of a menu is collapsed: nothing to draw
            ++separatori;
            // The background is the colour most of the separator's rectangle has.
            QHash<QRgb, int> conta;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    ++conta[img.pixel(x, y)];
            const QRgb fondo =
                std::max_element(conta.keyValueBegin(), conta.keyValueEnd(), [](auto p, auto q) {
                    return p.second < q.second;
                })->first;
            // Any pixel that differs from the background counts as drawn.
            auto disegnato = [&](int x, int y) { return img.pixel(x, y) != fondo; };
            // Every row that holds anything holds one run of pixels across most of the width: a line.
            const QString dove = menu->objectName() + QLatin1Char(' ') + a->objectName();
            int righe_linea = 0;
            // For each row: count the runs of drawn pixels and their total length. A row with
            // nothing drawn is skipped.
            for (int y = r.top(); y <= r.bottom(); ++y) {
                int tratti = 0;
                int lunghezza = 0;
                for (int x = r.left(); x <= r.right(); ++x) {
                    if (!disegnato(x, y))
                        continue;
                    // A run starts at the left edge or right after a background pixel.
                    if (x == r.left() || !disegnato(x - 1, y))
                        ++tratti;
                    ++lunghezza;
                }
                if (tratti == 0)
                    continue;
                // A drawn row must be one single run wider than half the rectangle. A short mark
                // such as a drawn "-" text fails this, and the message gives the row.
                QVERIFY2(
                    tratti == 1 && lunghezza > r.width() / 2,
                    qPrintable(dove + QStringLiteral(": a mark in row ") + QString::number(y - r.top())));
                ++righe_linea;
            }
            // At least one row must be drawn, so an empty separator fails as well.
            QVERIFY2(righe_linea > 0, qPrintable(dove + QStringLiteral(": no line")));
        }
        // Each menu is hidden before the next one pops up, so only one menu is open while it is
        // grabbed.
        menu->hide();
    }
    QCOMPARE(separatori,
             8); // of 12: the first of "Utility" and the last of "controllo" and "Utility" collapse
}

// The engines name the window's controls by the constants of ctl::frm_log: each must name a control of the
// window, or the change it carries would be lost.
void MainWindowTest::everyEngineControlNameIsAControlOfTheWindow() {
    WindowBench b;
    // Every missing name is collected before comparing, so a failure lists all of them at once.
    Volpe_brughi_00_log w(b.app); // created, not loaded: the controls exist from the start
    QStringList mancanti;
    for (const char* nome : ctl::frm_log::kTutti)
        if (!QtScreen::trova(&w, nome))
            mancanti << QString::fromLatin1(nome);
    QCOMPARE(mancanti, QStringList());
}

namespace {
// The handler is a plain function pointer and cannot capture, so the list it fills is reached
// through this pointer. While the pointer is null, messages are ignored.
QStringList* messaggi_critici = nullptr;
// Only critical messages are collected; other types pass without being recorded.
void raccogli_critici(QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
    if (tipo == QtCriticalMsg && messaggi_critici)
        *messaggi_critici << testo;
}
} // namespace

// A change for a control the window lacks is reported (a test failure, an assertion in debug builds).
void MainWindowTest::anUnknownControlNameIsReported() {
#ifndef QT_NO_DEBUG
    // In debug builds the unknown name hits an assertion, so the case is skipped there.
    QSKIP("in a debug build the unknown name stops on an assertion");
#else
    WindowBench b;
    Volpe_brughi_00_log w(b.app);
    QtScreen schermo(&w);
    QStringList critici;
    messaggi_critici = &critici;
    // The previous handler is kept so that it can be put back.
    const QtMessageHandler prima = qInstallMessageHandler(raccogli_critici);
    // "Callusat" names no control, so it yields one critical message.
    schermo.text("Callusat", "IQ2XX");
    // A name taken from the constants must not add a message, which keeps the expected count at
    // exactly 1.
    schermo.visible(ctl::frm_log::kCallusato, true);
    // The handler is restored before the checks, because a failing QCOMPARE returns from the case
    // early and would leave the capture installed.
    qInstallMessageHandler(prima);
    messaggi_critici = nullptr;
    QCOMPARE(critici.size(), 1);
    QVERIFY(critici[0].contains(QStringLiteral("Callusat")));
#endif
}

} // namespace volpe

// QTEST_MAIN creates the application object and runs the slots. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(volpe::MainWindowTest)
#include "main_window_test.moc"
