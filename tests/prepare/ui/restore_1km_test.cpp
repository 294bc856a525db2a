// The recompute window: when its button may run, the folders it refuses, the pass, and what leaving it
// deletes and hands back to the main window.

#include "app/ui/window_bench.h"
#include "common/fs_util.h"
#include "prepare/recompute_pass.h"
#include "prepare/ui/folder_lists.h"
#include "prepare/ui/volpe_brughi_14_restore_1km.h"
#include "support/edi_builder.h"

#include <QColor>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace volpe {

namespace fs = std::filesystem;
using test::EdiBuilder;
using test::WindowBench;

class Restore1kmTest : public QObject {
    Q_OBJECT

    // A bench whose program starts when the window is first opened from its menu item: the folders written
    // before then decide which steps the main window offers.
    struct Bench : WindowBench {
        Bench() = default;
        const ContestPaths& paths() const { return stato.paths; }
        void incoming(const char* name) const {
            EdiBuilder().end_line("[END; Rossi]").write(paths().da_ricalcolare(), name);
        }
        Volpe_brughi_14_restore_1km* window() {
            return qobject_cast<Volpe_brughi_14_restore_1km*>(app.frm_restore_1km());
        }
        // Starts the program (once) and opens the window from the step-2 menu item, as the operator does.
        void open() {
            parti();
            persona().menu("restore_1KM");
        }
        // A person at the recompute window.
        test::PersonDriver qui() { return persona(window()); }
        QPushButton* rinomina() { return window()->findChild<QPushButton*>(QStringLiteral("rinomina")); }
        QString num_file() { return window()->findChild<QLineEdit*>(QStringLiteral("num_file"))->text(); }
        QColor sfondo() { return rinomina()->property("volpe_sfondo").value<QColor>(); }
        bool green() { return sfondo() == QColor(0, 255, 0); }
    };

private slots:
    void opensOnTheIncomingFolderWithTheButtonOnGreen() {
        Bench b;
        b.incoming("a.edi");
        b.incoming("b.edi");
        b.open();
        QVERIFY(b.window()->isVisible());
        QVERIFY(!b.log()->isVisible());
        QVERIFY(b.rinomina()->isEnabled());
        QVERIFY(b.green());
        QCOMPARE(b.num_file(), QStringLiteral("2"));
        QCOMPARE(b.window()->windowTitle(),
                 QStringLiteral("V O L P E  VHF  by Zefiro  versione 0.3.9    Ripristina 1 punto a KM   "));
    }

    void anyFileInTheOutputFolderKeepsTheButtonDisabled() {
        Bench b;
        b.incoming("a.edi");
        test::write_file(b.paths().ricalcolati() / "old.edi", "x");
        QVERIFY(!b.rinomina()->isEnabled());
        QCOMPARE(b.sfondo(), QColor(255, 255, 255));
    }

    void otherFilesInTheOutputFolderDoNotCount() {
        // Only recomputed logs there keep the pass from running, on opening as on every change of folder.
        Bench b;
        b.incoming("a.edi");
        test::write_file(b.paths().ricalcolati() / "notes.txt", "x");
        QVERIFY(b.rinomina()->isEnabled());
        QVERIFY(b.green());
        b.window()->scegli_cartella(b.paths().da_ricalcolare());
        QVERIFY(b.rinomina()->isEnabled());
    }

    void ownOutputAndStoreFoldersAreRefused() {
        Bench b;
        b.incoming("a.edi");
        for (const fs::path& folder :
             {b.paths().ricalcolati(), b.paths().da_inserire(), b.paths().categoria("1A"),
              b.paths().in_programma("06_Log_est_libreria")}) {
            // A log in the output folder would disable the button on its own: that folder stays empty.
            const bool uscita = folder == b.paths().ricalcolati();
            fs::create_directories(folder);
            if (!uscita)
                EdiBuilder().write(folder, "x.edi");
            b.window()->scegli_cartella(b.paths().da_ricalcolare());
            QVERIFY(b.rinomina()->isEnabled());
            b.window()->scegli_cartella(folder);
            QVERIFY2(!b.rinomina()->isEnabled(), folder.c_str());
            fs::remove(folder / "x.edi");
        }
    }

    void doubleClickOpensAFolderAndListsItsLogs() {
        Bench b;
        fs::create_directories(b.dir / "altri");
        EdiBuilder().write(b.dir / "altri", "x.edi");
        EdiBuilder().write(b.dir / "altri", "y.EDI");
        test::write_file(b.dir / "altri" / "note.txt", "x");
        b.incoming("a.edi");
        b.open();
        b.window()->scegli_cartella(b.dir.path());
        auto* cartelle = b.window()->findChild<DirListBox*>(QStringLiteral("lista_cartelle"));
        const auto trovate = cartelle->findItems(QStringLiteral("altri"), Qt::MatchEndsWith);
        QCOMPARE(trovate.size(), 1);
        QVERIFY(b.qui().doppio_clic("lista_cartelle", cartelle->row(trovate.front())));
        QCOMPARE(cartelle->path(), b.dir / "altri");
        QCOMPARE(b.num_file(), QStringLiteral("2"));
        QCOMPARE(b.window()->findChild<FileListBox*>(QStringLiteral("lista_file"))->names(),
                 (std::vector<std::string>{"x.edi", "y.EDI"}));
    }

    void foldersAndLogsAreListedByNameWithoutRegardToCase() {
        // The pass works on the logs in the order the list shows them.
        Bench b;
        for (const char* sub : {"Zeta/x", "alfa", "Beta"})
            fs::create_directories(b.dir / "elenco" / sub);
        for (const char* name : {"Z.edi", "a.edi", "B.EDI"})
            EdiBuilder().write(b.dir / "elenco" / "Zeta", name);
        b.window()->scegli_cartella(b.dir / "elenco");
        auto* cartelle = b.window()->findChild<DirListBox*>(QStringLiteral("lista_cartelle"));
        QStringList sotto;
        for (int i = cartelle->count() - 3; i < cartelle->count(); ++i)
            sotto << cartelle->item(i)->text().trimmed();
        QCOMPARE(sotto,
                 (QStringList{QStringLiteral("alfa"), QStringLiteral("Beta"), QStringLiteral("Zeta")}));
        b.window()->scegli_cartella(b.dir / "elenco" / "Zeta");
        QCOMPARE(b.window()->findChild<FileListBox*>(QStringLiteral("lista_file"))->names(),
                 (std::vector<std::string>{"a.edi", "B.EDI", "Z.edi"}));
    }

    void folderWithoutLogsKeepsTheButtonAsItWas() {
        Bench b;
        b.incoming("a.edi");
        fs::create_directories(b.dir / "vuota");
        b.window()->scegli_cartella(b.dir / "vuota");
        QVERIFY(b.rinomina()->isEnabled());
        QCOMPARE(b.num_file(), QStringLiteral("0"));
    }

    void leavingAfterAPassDeletesOnlyTheLogsItRecomputed() {
        Bench b;
        b.incoming("a.edi");
        b.incoming("b.edi");
        b.open();
        b.dialogs.expect_message(" finito");
        QVERIFY(b.qui().premi("rinomina"));
        QVERIFY(b.window()->ricalcolo_eseguito());
        QVERIFY(!b.rinomina()->isEnabled());
        QCOMPARE(b.window()->findChild<FileListBox*>(QStringLiteral("lista_file_dest"))->count(), 2);
        // A log that arrives while the window is open was never recomputed: it stays.
        b.incoming("late.edi");
        QVERIFY(b.qui().premi("torna_menu"));
        WindowBench::elimina_scaricate();
        QCOMPARE(test::entries(b.paths().da_ricalcolare()), std::vector<std::string>{"late.edi"});
        QCOMPARE(test::entries(b.paths().ricalcolati()), (std::vector<std::string>{"a.edi", "b.edi"}));
        QVERIFY(b.app.esistente(VolpeApplication::Finestra::Restore1km) == nullptr);
        QVERIFY(b.log()->isVisible());
        QVERIFY(b.voce("Rinomina_ita")->isEnabled());
        // The incoming folder still holds a log, so step 2 stays open.
        QVERIFY(b.voce("restore_1KM")->isEnabled());
        QVERIFY(!b.voce("restore_1KM")->isChecked());
        // The next opening starts afresh, with the log that stayed.
        QCOMPARE(b.num_file(), QStringLiteral("1"));
        QVERIFY(!b.window()->ricalcolo_eseguito());
    }

    void finitoOpensOverTheWindowAsThePassLeavesIt() {
        // The box that ends the pass opens over the recomputed logs already listed and the button already
        // off, with the last log of the folder selected.
        Bench b;
        b.incoming("b.edi");
        b.incoming("a.edi");
        b.open();
        QStringList elenco;
        bool abilitato = true;
        QColor sfondo;
        int scelto = -1;
        b.dialogs.set_on_prompt([&](const test::Shown& s) {
            if (s.text != " finito")
                return;
            auto* dest = b.window()->findChild<FileListBox*>(QStringLiteral("lista_file_dest"));
            for (int i = 0; i < dest->count(); ++i)
                elenco << dest->item(i)->text();
            abilitato = b.rinomina()->isEnabled();
            sfondo = b.sfondo();
            scelto = b.window()->findChild<FileListBox*>(QStringLiteral("lista_file"))->currentRow();
        });
        b.dialogs.expect_message(" finito");
        QVERIFY(b.qui().premi("rinomina"));
        QCOMPARE(elenco, (QStringList{QStringLiteral("a.edi"), QStringLiteral("b.edi")}));
        QVERIFY(!abilitato);
        QCOMPARE(sfondo, QColor(255, 255, 255));
        QCOMPARE(scelto, 1);
        QVERIFY(b.window()->ricalcolo_eseguito());
    }

    void boxAboutLogsSetAsideOpensOverTheListWithoutThem() {
        // A log named in the follow-up list (written here while " finito" is shown) loses its recomputed
        // copy; the box that says so opens over the list of recomputed logs without it.
        Bench b;
        b.incoming("a.edi");
        b.incoming("b.edi");
        b.open();
        QStringList elenco;
        b.dialogs.set_on_prompt([&](const test::Shown& s) {
            if (s.text == " finito") {
                test::write_file(b.paths().in_field_day(kFileNonCorretti), "a.edi\r\n");
                return;
            }
            auto* dest = b.window()->findChild<FileListBox*>(QStringLiteral("lista_file_dest"));
            for (int i = 0; i < dest->count(); ++i)
                elenco << dest->item(i)->text();
        });
        b.dialogs.expect_message(" finito");
        b.dialogs.expect_message(" Attenzione , sono stati spostati alcuni file perche non corretti\r"
                                 " Controlla nella directory  'Log da ricontrollare' i file da correggere");
        QVERIFY(b.qui().premi("rinomina"));
        QCOMPARE(elenco, QStringList{QStringLiteral("b.edi")});
        QCOMPARE(test::entries(b.paths().ricalcolati()), std::vector<std::string>{"b.edi"});
    }

    void leavingAfterAPassOverAllLogsClosesStepTwo() {
        Bench b;
        b.incoming("a.edi");
        b.open();
        b.dialogs.expect_message(" finito");
        QVERIFY(b.qui().premi("rinomina"));
        b.window()->close(); // the close box leaves as torna_menu does
        WindowBench::elimina_scaricate();
        QVERIFY(test::entries(b.paths().da_ricalcolare()).empty());
        QVERIFY(b.voce("restore_1KM")->isChecked());
        QVERIFY(!b.voce("restore_1KM")->isEnabled());
        QVERIFY(b.voce("Rinomina_ita")->isEnabled());
        QVERIFY(b.log()->isVisible());
    }

    void leavingEnablesStepThreeAndKeepsItsCheckMark() {
        // Step 3 was done before; a second round of step 2 opens it again without taking its mark away.
        Bench b;
        b.incoming("a.edi");
        b.parti();
        b.log()->imposta_passo(QStringLiteral("Rinomina_ita"), MenuItemState{false, true});
        b.open();
        b.dialogs.expect_message(" finito");
        QVERIFY(b.qui().premi("rinomina"));
        QVERIFY(b.qui().premi("torna_menu"));
        QVERIFY(b.voce("Rinomina_ita")->isEnabled());
        QVERIFY(b.voce("Rinomina_ita")->isChecked());
    }

    void passOverAnotherFolderDeletesNothingOnLeaving() {
        Bench b;
        fs::create_directories(b.dir / "altri");
        EdiBuilder().end_line("[END; Rossi]").write(b.dir / "altri", "x.edi");
        b.incoming("a.edi");
        b.open();
        b.window()->scegli_cartella(b.dir / "altri");
        b.dialogs.expect_message(" finito");
        QVERIFY(b.qui().premi("rinomina"));
        QVERIFY(b.qui().premi("torna_menu"));
        QVERIFY(fs::exists(b.dir / "altri" / "x.edi"));
        QVERIFY(fs::exists(b.paths().da_ricalcolare() / "a.edi"));
    }

    void leavingWithoutAPassDeletesNothing() {
        Bench b;
        b.incoming("a.edi");
        b.open();
        QVERIFY(b.qui().premi("torna_menu"));
        QVERIFY(fs::exists(b.paths().da_ricalcolare() / "a.edi"));
        QVERIFY(b.voce("restore_1KM")->isEnabled());
        QVERIFY(!b.voce("restore_1KM")->isChecked());
    }

    void defectFoundByTheCheckEndsTheProgram() {
        Bench b;
        EdiBuilder().end_line("[END; Rossi]").header(9, "PSec=1A").write(b.paths().da_ricalcolare(), "a.edi");
        b.open();
        b.dialogs.expect_message(
            " Attenzione nel log di a.edi manca la riga numero 9  PSect=\r Nel log manca la "
            "categoria di partecipazione. Programma terminato \r Esci e correggi");
        QVERIFY(b.qui().premi("rinomina"));
        QVERIFY(b.app.terminato());
        QVERIFY(!b.window()->ricalcolo_eseguito());
    }
};

} // namespace volpe

QTEST_MAIN(volpe::Restore1kmTest)
#include "restore_1km_test.moc"
