// The rename window: when its button may run, its refusals shown as labels, the counts and problem list of a
// pass, the copy viewer, and the two ways back to the main window.

#include "app/ui/window_bench.h"
#include "prepare/ui/folder_lists.h"
#include "prepare/ui/volpe_brughi_04_rin_file_ita.h"
#include "support/edi_builder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace volpe {

namespace fs = std::filesystem;
using test::EdiBuilder;
using test::WindowBench;

class RinFileTest : public QObject {
    Q_OBJECT

    struct Bench : WindowBench {
        // The program starts when the window is first opened: the folders written before then decide which
        // steps the main window offers.
        Bench() = default;
        const ContestPaths& paths() const { return stato.paths; }
        void recomputed(const char* name, const char* call) const {
            EdiBuilder().call(call).write(paths().ricalcolati(), name);
        }
        // Starts the program (once) and opens the window from the step-3 menu item, as the operator does (the
        // intake folder must be empty for that).
        Volpe_brughi_04_rin_file_ita* open() {
            parti();
            persona().menu("Rinomina_ita");
            return window();
        }
        // A person at the rename window.
        test::PersonDriver qui() { return persona(window()); }
        Volpe_brughi_04_rin_file_ita* window() {
            return qobject_cast<Volpe_brughi_04_rin_file_ita*>(app.frm_rin_file());
        }
        template <class W> W* c(const char* nome) {
            return window()->findChild<W*>(QString::fromLatin1(nome));
        }
        QPushButton* rinomina() { return c<QPushButton>("rinomina"); }
        QString text(const char* nome) { return c<QLineEdit>(nome)->text(); }
        bool shown(const char* nome) { return c<QWidget>(nome)->isVisibleTo(window()); }
        QStringList items(const char* nome) {
            QStringList out;
            auto* list = c<QListWidget>(nome);
            for (int i = 0; i < list->count(); ++i)
                out << list->item(i)->text();
            return out;
        }
    };

private slots:
    void opensOnTheRecomputedFolder() {
        // The step is offered while recomputed logs wait; the button follows what the folder holds.
        Bench b;
        b.recomputed("a.edi", "QZ2ABC");
        b.open();
        QVERIFY(b.window()->isVisible());
        QVERIFY(!b.log()->isVisible());
        QVERIFY(!b.shown("File_rinom_ati"));
        QVERIFY(b.rinomina()->isEnabled());
        QVERIFY(b.rinomina()->isVisible());
        QCOMPARE(b.text("num_file"), QStringLiteral("1"));
        fs::remove(b.paths().ricalcolati() / "a.edi");
        b.window()->scegli_cartella(b.paths().ricalcolati());
        QVERIFY(!b.rinomina()->isEnabled());
        QCOMPARE(b.text("num_file"), QStringLiteral("0"));
        b.recomputed("a.edi", "QZ2ABC");
        b.window()->scegli_cartella(b.paths().ricalcolati());
        QVERIFY(b.rinomina()->isEnabled());
    }

    void refusedFoldersShowTheirLabel() {
        Bench b;
        b.recomputed("a.edi", "QZ2ABC");
        b.open();
        struct Case {
            fs::path folder;
            const char* label;
        };
        const fs::path esteri = b.paths().in_programma("06_Log_est_libreria");
        fs::create_directories(esteri);
        for (const Case& c : {Case{b.paths().categoria("1A"), "filecontest"},
                              Case{b.paths().da_inserire(), "sestessi"}, Case{esteri, "fileesteri"}}) {
            EdiBuilder().write(c.folder, "x.edi");
            b.window()->scegli_cartella(c.folder);
            QVERIFY2(!b.rinomina()->isEnabled(), c.label);
            QVERIFY2(b.shown(c.label), c.label);
            fs::remove(c.folder / "x.edi");
            b.window()->scegli_cartella(b.paths().ricalcolati());
            QVERIFY(b.rinomina()->isEnabled());
            QVERIFY(!b.shown("filecontest") && !b.shown("sestessi") && !b.shown("fileesteri"));
        }
        fs::create_directories(b.dir / "vuota");
        b.window()->scegli_cartella(b.dir / "vuota");
        QVERIFY(!b.rinomina()->isEnabled());
    }

    void textFilesAreCountedOnRedAndThePassRefuses() {
        Bench b;
        b.recomputed("a.edi", "QZ2ABC");
        test::write_file(b.paths().ricalcolati() / "notes.txt", "x");
        b.open();
        QCOMPARE(b.text("num_file"), QStringLiteral("1"));
        QCOMPARE(b.text("num_file_txt"), QStringLiteral("1"));
        QVERIFY(b.c<QLineEdit>("num_file_txt")->styleSheet().contains(QStringLiteral("255, 0, 0")));
        QVERIFY(b.shown("Label6"));
        QVERIFY(b.rinomina()->isEnabled());
        b.dialogs.expect_message("  Ci sono dei file con estensione non conforme. Controlla i file\r"
                                 "  prima della rinomina, oppure eliminali se non sono file del contest ");
        QVERIFY(b.qui().premi("rinomina"));
        QVERIFY(b.rinomina()->isEnabled());
        QVERIFY(!b.window()->rinomina_eseguita());
        QVERIFY(test::entries(b.paths().da_inserire()).empty());
    }

    void passShowsItsCountsProblemsAndCopies() {
        Bench b;
        b.recomputed("a.edi", "QZ2ABC");
        b.recomputed("b.edi", "QZ2ABC");
        EdiBuilder().call("QZ2DEF").categoria("SINGLE").write(b.paths().ricalcolati(), "c.edi");
        b.open();
        QVERIFY(b.qui().premi("rinomina"));
        QVERIFY(b.window()->rinomina_eseguita());
        // Each log counts once: ready, a duplicate, not valid.
        QCOMPARE(b.text("file_letti"), QStringLiteral("3"));
        QCOMPARE(b.text("file_rinominati"), QStringLiteral("1"));
        QCOMPARE(b.text("file_nonvalidi"), QStringLiteral("1"));
        QCOMPARE(b.text("file_doppi"), QStringLiteral("1"));
        QVERIFY(b.c<QLineEdit>("file_doppi")->styleSheet().contains(QStringLiteral("255, 0, 0")));
        QCOMPARE(b.text("Text1"), QStringLiteral("3"));
        QCOMPARE(b.items("list2"),
                 (QStringList{"1A-QZ2ABC.edi", "00-1A-QZ2ABC-_1", "00-QZ2DEF_no_categoria.edi"}));
        QCOMPARE(b.items("List1"), (QStringList{"00-1A-QZ2ABC- 1", "00-QZ2DEF no categoria.edi"}));
        QVERIFY(b.shown("avvertenza"));
        // The warning shows its whole text: from the text's start to its end the cursor moves by the text's
        // full width, so nothing scrolled out of the box.
        QVERIFY(QTest::qWaitForWindowExposed(b.window()));
        auto* avvertenza = b.c<QLineEdit>("avvertenza");
        auto cursore_x = [avvertenza] {
            avvertenza->grab(); // the box works out its scrolling when it paints
            return avvertenza->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        };
        QCOMPARE(avvertenza->cursorPosition(), 0);
        const int inizio = cursore_x();
        avvertenza->end(false);
        QVERIFY2(cursore_x() - inizio >= avvertenza->fontMetrics().horizontalAdvance(avvertenza->text()) - 1,
                 "the warning box cuts its text");
        QVERIFY(b.shown("Label3"));
        QVERIFY(b.shown("Label9"));
        QVERIFY(
            b.c<QLabel>("Label9")->text().endsWith(QString::fromStdString(b.paths().da_inserire().string())));
        QVERIFY(!b.rinomina()->isEnabled());

        // The copy viewer.
        QVERIFY(b.qui().seleziona("list2", 0));
        QVERIFY(!b.shown("avvertenza"));
        QVERIFY(!b.shown("Label3"));
        QCOMPARE(b.items("List1").size(), static_cast<int>(EdiBuilder().lines().size()));
        QCOMPARE(b.items("List1").front(), QStringLiteral("[REG1TEST;1]"));
        // A copy that has gone shows nothing and stops nothing.
        fs::remove(b.paths().da_inserire() / "00-1A-QZ2ABC-_1");
        QVERIFY(b.qui().seleziona("list2", 1));
        QVERIFY(b.items("List1").isEmpty());

        QVERIFY(b.qui().clic("Label9"));
        QVERIFY(!b.shown("Label9"));
    }

    void theListsKeepTheirPlaceAfterAPassAndShowTheNamesWhole() {
        // The warning a pass shows once widened its column and narrowed the lists beside it, cutting the
        // names they list.
        Bench b;
        b.recomputed("IW9U-IS0 brughiera 2024.edi", "IW9U/IS0");
        b.recomputed("IK2ABC brughiera 2024.edi", "IK2ABC");
        b.recomputed("IK2ABC brughiera 2024 bis.edi", "IK2ABC");
        b.open();
        QVERIFY(QTest::qWaitForWindowExposed(b.window()));
        test::PersonDriver p = b.qui();
        const char* const liste[] = {"lista_file", "List1", "list2"};
        QList<QRect> prima;
        for (const char* lista : liste)
            prima << p.posto(lista, "Volpe_brughi_04_rin_file_ita");
        QVERIFY(p.premi("rinomina"));
        QCoreApplication::processEvents();
        QVERIFY(p.visibile("avvertenza") && p.visibile("Label9"));
        QCOMPARE(p.voci("list2"), (QStringList{"1A-IK2ABC.edi", "00-1A-IK2ABC-_1", "1A-IW9U.edi"}));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(p.posto(liste[i], "Volpe_brughi_04_rin_file_ita"), prima[i]);
            for (int riga = 0; riga < p.voci(liste[i]).size(); ++riga)
                QVERIFY2(p.voce_intera(liste[i], riga), liste[i]);
        }
    }

    void boxesOfThePassOpenOverItsListsAsTheyStand() {
        // The problem list is emptied of what was shown before (here the copy viewer's lines) once the pass
        // starts, and each problem is listed as it is found: the boxes inside the pass open over that list.
        Bench b;
        EdiBuilder().header(9, "PSec=1A").write(b.paths().ricalcolati(), "a.edi");
        b.open();
        b.c<QListWidget>("List1")->addItem(QStringLiteral("[REG1TEST;1]"));
        std::optional<QStringList> al_primo;
        std::optional<QStringList> al_secondo;
        b.dialogs.set_on_prompt([&](const test::Shown&) {
            if (!al_primo) {
                al_primo = b.items("List1");
                // The copies then find no folder to go to, and the pass stops with its box.
                fs::remove_all(b.paths().da_inserire());
            } else {
                al_secondo = b.items("List1");
            }
        });
        b.dialogs.expect_message(" Manca 'PSect' - Log errato  a.edi");
        b.dialogs.expect_message(
            " controlla il file  (a.edi)  che causa l'errore. il file non \xE8 corretto");
        QVERIFY(b.qui().premi("rinomina"));
        QCOMPARE(al_primo, std::optional<QStringList>(QStringList{}));
        QCOMPARE(al_secondo,
                 std::optional<QStringList>(QStringList{QStringLiteral("00-Log non valido.edi")}));
        QVERIFY(!b.window()->rinomina_eseguita());
    }

    void ofTwoLogsOfOneCallTheFirstByNameWithoutRegardToCaseKeepsThePlainName() {
        // In byte order "B.edi" would come first; the list (and so the pass) takes "a.edi" first.
        Bench b;
        EdiBuilder().call("QZ2ABC").locatore("JN45AA").write(b.paths().ricalcolati(), "B.edi");
        EdiBuilder().call("QZ2ABC").locatore("JN55BB").write(b.paths().ricalcolati(), "a.edi");
        b.open();
        QVERIFY(b.qui().premi("rinomina"));
        QVERIFY(b.window()->rinomina_eseguita());
        QCOMPARE(b.items("list2"), (QStringList{"1A-QZ2ABC.edi", "00-1A-QZ2ABC-_1"}));
        QVERIFY(test::slurp(b.paths().da_inserire() / "1A-QZ2ABC.edi").find("PWWLo=JN55BB") !=
                std::string::npos);
        QVERIFY(test::slurp(b.paths().da_inserire() / "00-1A-QZ2ABC-_1").find("PWWLo=JN45AA") !=
                std::string::npos);
    }

    void leavingAfterAPassDeletesOnlyTheCopiedLogsAndMovesTheSteps() {
        Bench b;
        b.recomputed("a.edi", "QZ2ABC");
        // No name can be made for this one: it gets no copy and must stay.
        test::write_file(b.paths().ricalcolati() / "short.edi", "[REG1TEST;1]\r\nPCall=QZ9ZZZ\r\n");
        b.open();
        QVERIFY(b.qui().premi("rinomina"));
        // Arrives while the window is open.
        b.recomputed("late.edi", "QZ3GHI");
        QVERIFY(b.qui().premi("torna_menu"));
        QCOMPARE(test::entries(b.paths().ricalcolati()), (std::vector<std::string>{"late.edi", "short.edi"}));
        QCOMPARE(test::entries(b.paths().da_inserire()), std::vector<std::string>{"1A-QZ2ABC.edi"});
        QVERIFY(!b.window()->isVisible());
        QVERIFY(b.log()->isVisible());
        QVERIFY(b.voce("Rinomina_ita")->isChecked() && !b.voce("Rinomina_ita")->isEnabled());
        QVERIFY(b.voce("restore_1KM")->isChecked() && !b.voce("restore_1KM")->isEnabled());
        QVERIFY(b.voce("Inserire_log")->isEnabled() && !b.voce("Inserire_log")->isChecked());
        QCOMPARE(b.stato.rinomina_da_menu, 0);
        // What stayed is listed when the window is shown again.
        QCOMPARE(b.text("num_file"), QStringLiteral("2"));
        QVERIFY(!b.window()->rinomina_eseguita());
    }

    void esciLeavesEverythingAndALaterTornaMenuStillActs() {
        Bench b;
        b.recomputed("a.edi", "QZ2ABC");
        b.open();
        const bool rinomina_prima = b.voce("Rinomina_ita")->isEnabled();
        QVERIFY(b.qui().premi("rinomina"));
        QVERIFY(b.qui().menu("esci"));
        QVERIFY(b.log()->isVisible());
        QVERIFY(fs::exists(b.paths().ricalcolati() / "a.edi"));
        QCOMPARE(b.voce("Rinomina_ita")->isEnabled(), rinomina_prima);
        QVERIFY(b.window()->rinomina_eseguita());
        b.app.mostra(b.window());
        QVERIFY(b.qui().premi("torna_menu"));
        QVERIFY(!fs::exists(b.paths().ricalcolati() / "a.edi"));
        QVERIFY(b.voce("Rinomina_ita")->isChecked());
    }

    void passOverAnotherFolderLeavesTheRecomputedFolderAlone() {
        Bench b;
        b.recomputed("a.edi", "QZ2ABC");
        fs::create_directories(b.dir / "altri");
        EdiBuilder().call("QZ5XYZ").write(b.dir / "altri", "x.edi");
        b.open();
        b.window()->scegli_cartella(b.dir / "altri");
        QVERIFY(b.qui().premi("rinomina"));
        QVERIFY(b.qui().premi("torna_menu"));
        QVERIFY(fs::exists(b.paths().ricalcolati() / "a.edi"));
        QVERIFY(fs::exists(b.dir / "altri" / "x.edi"));
        QVERIFY(b.voce("Rinomina_ita")->isChecked());
        QVERIFY(b.voce("Inserire_log")->isEnabled());
    }

    void aRefusedPassAfterACompletedOneLeavesNothingToActOn() {
        Bench b;
        b.recomputed("a.edi", "QZ2ABC");
        fs::create_directories(b.dir / "altri");
        EdiBuilder().call("QZ5XYZ").write(b.dir / "altri", "x.edi");
        test::write_file(b.dir / "altri" / "notes.txt", "x");
        b.open();
        const bool rinomina_prima = b.voce("Rinomina_ita")->isEnabled();
        const bool inserire_prima = b.voce("Inserire_log")->isEnabled();
        QVERIFY(b.qui().premi("rinomina"));
        QVERIFY(b.window()->rinomina_eseguita());
        b.window()->scegli_cartella(b.dir / "altri");
        b.dialogs.expect_message("  Ci sono dei file con estensione non conforme. Controlla i file\r"
                                 "  prima della rinomina, oppure eliminali se non sono file del contest ");
        QVERIFY(b.qui().premi("rinomina"));
        QVERIFY(!b.window()->rinomina_eseguita());
        QVERIFY(b.qui().premi("torna_menu"));
        QVERIFY(fs::exists(b.paths().ricalcolati() / "a.edi"));
        // The step menus stay as they were.
        QCOMPARE(b.voce("Rinomina_ita")->isEnabled(), rinomina_prima);
        QCOMPARE(b.voce("Inserire_log")->isEnabled(), inserire_prima);
    }

    void closeBoxLeavesLikeEsci() {
        Bench b;
        b.recomputed("a.edi", "QZ2ABC");
        b.open();
        QVERIFY(b.qui().premi("rinomina"));
        b.window()->close();
        QVERIFY(b.log()->isVisible());
        QVERIFY(fs::exists(b.paths().ricalcolati() / "a.edi"));
    }
};

} // namespace volpe

QTEST_MAIN(volpe::RinFileTest)
#include "rin_file_test.moc"
