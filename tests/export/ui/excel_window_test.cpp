// The export window: its title and texts, the printers it lists, its button, status, progress and lamp
// across a run and after each refusal, and the way back to the main window.
#include "app/app_state.h"
#include "app/main_menu.h"
#include "app/spreadsheet_environment.h"
#include "app/ui/volpe_application.h"
#include "app/ui/volpe_brughi_00_log.h"
#include "common/clock.h"
#include "export/elenco_stampanti.h"
#include "export/esportazione_classifiche.h"
#include "export/excel_controls.h"
#include "export/export_fixture.h"
#include "support/fail_on_critical.h"
#include "support/full_disk.h"
#include "support/person_driver.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <filesystem>

namespace volpe {

namespace c = ctl::excel;
namespace fs = std::filesystem;
using F = VolpeApplication::Finestra;

namespace {

// The spreadsheet environment with the version a test gives.
class AmbienteProva : public SpreadsheetEnvironment {
public:
    AmbienteProva(fs::path cartella, int versione)
        : SpreadsheetEnvironment(std::move(cartella)), versione_(versione) {}
    int num_ver_exc() override {
        versione_excel_rilevata_ = versione_;
        return versione_;
    }

private:
    int versione_;
};

struct Banco {
    explicit Banco(int versione = 16, std::string predefinita = "Laser")
        : stampanti({"Laser", "Ufficio"}, std::move(predefinita)), excel(dir.path(), versione) {
        dialogs.set_failure_handler(
            [](const std::string& m) { QTest::qFail(m.c_str(), __FILE__, __LINE__); });
        fs::create_directory(dir / "Field_day");
        if (auto avviso = avviso_versione_excel(versione))
            dialogs.expect_message(*avviso);
        app.usa_stampanti(&stampanti);
        if (!app.avvia())
            QTest::qFail("start-up ended", __FILE__, __LINE__);
        stato.impostazioni.nome_contest_scelto = "BRUGHIERA";
        stato.impostazioni.anno_contest = "2024";
        stato.impostazioni.data_inizio_contest = "240727";
    }
    // Step 7 of the main window's menu.
    void apri() { QVERIFY(test::PersonDriver(app.frm_log()).menu("rep_cla")); }
    // A person at the export window.
    test::PersonDriver qui() { return test::PersonDriver(w()); }
    QWidget* w() { return app.frm_excel(); }
    template <class W = QWidget> W* ctl(const char* nome) {
        return w()->findChild<W*>(QString::fromLatin1(nome));
    }
    bool mostrato(const char* nome) { return ctl(nome)->isVisibleTo(w()); }
    QString testo(const char* nome) {
        if (auto* l = ctl<QLabel>(nome))
            return l->text();
        return ctl<QLineEdit>(nome)->text();
    }
    int barra() { return ctl<QProgressBar>(c::kBar1)->value(); }
    QColor lampada() { return ctl(c::kShape1)->property("volpe_sfondo").value<QColor>(); }
    void classifiche() {
        test::write_crlf(stato.paths.in_field_day(names::kClassifica1A), test::classifica("I1A", 3));
        test::write_crlf(stato.paths.in_field_day(names::kClassifica2A), test::classifica("I2P", 2));
    }

    test::FailOnCritical critical_messages_fail;
    test::TempDir dir;
    AppState stato{dir.path()};
    test::ScriptedDialogs dialogs;
    FixedClock clock{{2024, 7, 28}, {{10, 0, 0, 0}, {10, 0, 3, 500}}};
    StampantiFisse stampanti;
    AmbienteProva excel;
    VolpeApplication app{stato, dialogs, clock, excel};
};

} // namespace

class ExcelWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theMenuStepShowsTheWindowWithItsTitleTextsAndPrinters() {
        Banco b;
        b.apri();
        QVERIFY(b.w()->isVisible());
        QVERIFY(!b.app.frm_log()->isVisible());
        QCOMPARE(b.w()->windowTitle(),
                 testo_qt(titolo_finestra_excel(b.stato.versione.versione_programma, b.stato.impostazioni)));
        QVERIFY(b.w()->windowTitle().endsWith(QStringLiteral("   - Contest  BRUGHIERA  2024")));
        QCOMPARE(b.testo(c::kLBL_titolo),
                 QStringLiteral("Esportazione classifiche contest 'BRUGHIERA  2024"));
        const QStringList righe = b.ctl<QPlainTextEdit>(c::kText3)->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(righe.size(), 15);
        QCOMPARE(righe[0], QStringLiteral("Questa procedura permette di esportare le singole classifiche dal "
                                          "formato testo in altrettanti fogli di excel."));
        QCOMPARE(righe[1], QString());
        QCOMPARE(righe[6], QStringLiteral("Il nome del file creato \u00E8  identico al nome del contest. "));
        QCOMPARE(righe[14], QStringLiteral("Il file di excel e il PDF sono scritti dal programma stesso: non "
                                           "serve alcun programma di fogli di calcolo installato. "));
        for (const char* nascosto : {c::kText4, c::kText5, c::kPicture1, c::kPicture2, c::kPicture3})
            QVERIFY2(!b.mostrato(nascosto), nascosto);
        auto* lista = b.ctl<QListWidget>(c::kList1);
        QCOMPARE(lista->count(), 2);
        QCOMPARE(lista->item(1)->text(), QStringLiteral("Ufficio"));
        QCOMPARE(b.testo(c::kDefault_prn), QStringLiteral("Laser"));
        QCOMPARE(b.lampada(), QColor(0, 255, 0));
        QVERIFY(b.mostrato(c::kCrea_cla_xls_01));
        QVERIFY(b.ctl(c::kCrea_cla_xls_01)->isEnabled());
        QVERIFY(b.mostrato(c::kCornice));
        QCOMPARE(b.testo(c::kLBL_stato), QStringLiteral("Avanzamento stato"));
    }

    void aRunMovesTheProgressToTheEndAndWritesWorkbookAndPdf() {
        Banco b;
        b.classifiche();
        b.apri();
        int barra_al_messaggio = -1;
        bool pulsante_al_messaggio = true;
        b.dialogs.set_prompt_observer([&] {
            barra_al_messaggio = b.barra();
            pulsante_al_messaggio = b.mostrato(c::kCrea_cla_xls_01);
        });
        b.dialogs.expect_message(msg_excel::terminata(b.dir.path().string(), "BRUGHIERA  2024.xlsx",
                                                      "Fiel day Brughieria 2024 .pdf"));
        QVERIFY(b.qui().premi(c::kCrea_cla_xls_01));
        QCOMPARE(barra_al_messaggio, 10);
        QVERIFY(!pulsante_al_messaggio);
        QVERIFY(!b.mostrato(c::kCrea_cla_xls_01));
        QVERIFY(!b.ctl(c::kCrea_cla_xls_01)->isEnabled());
        QVERIFY(!b.mostrato(c::kCornice));
        QCOMPARE(b.barra(), 10);
        QCOMPARE(b.testo(c::kLBL_stato), QStringLiteral(" "));
        QCOMPARE(b.testo(c::kLBL_tempo), QStringLiteral(" Elaborazione Effettuata in  3.500  secondi"));
        QCOMPARE(b.lampada(), QColor(0, 255, 0));
        QVERIFY(fs::exists(b.dir / "BRUGHIERA  2024.xlsx"));
        QVERIFY(fs::exists(b.dir / "Fiel day Brughieria 2024 .pdf"));
        // the export's defaults are stored for later workbooks
        QVERIFY(fs::exists(b.dir / ".volpe_foglio.cnf"));
        // the menu step shows the button again
        QVERIFY(b.qui().premi(c::kTorna_casa));
        b.apri();
        QVERIFY(b.mostrato(c::kCrea_cla_xls_01));
        QVERIFY(b.ctl(c::kCrea_cla_xls_01)->isEnabled());
    }

    // As a committee meets step 7: the refusal names the folder and every log left in it (a check log that
    // can never be filed among them); once it is empty the window says no spreadsheet program is needed, and
    // a run with one category missing ends with a full bar under each closing message, the last naming the
    // workbook and the PDF. The refusal once named no log, the final message no PDF, and the bar stood at 9
    // of 10.
    void theCommitteesRoadThroughStep7() {
        Banco b;
        test::write_crlf(b.stato.paths.in_field_day(names::kClassifica1A), test::classifica("I1A", 3));
        const fs::path attesa = b.stato.paths.da_inserire();
        test::write_file(attesa / "checklog-LZ1ZX_144.edi", "x");
        test::write_file(attesa / "1A-IQ2XX.edi", "x");
        test::PersonDriver principale(b.app.frm_log());
        b.dialogs.expect_message(
            msg_menu::log_da_inserire(attesa.string(), {"1A-IQ2XX.edi", "checklog-LZ1ZX_144.edi"}));
        QVERIFY(principale.menu("rep_cla"));
        QVERIFY(b.dialogs.all_consumed());
        QVERIFY(!b.app.esistente(F::Excel) || !b.w()->isVisible());

        fs::remove(attesa / "checklog-LZ1ZX_144.edi");
        fs::remove(attesa / "1A-IQ2XX.edi");
        QVERIFY(principale.menu("rep_cla"));
        test::PersonDriver d = principale.su(b.w());
        QVERIFY(
            d.testo(c::kText3).endsWith(QStringLiteral("Il file di excel e il PDF sono scritti dal programma "
                                                       "stesso: non serve alcun programma di fogli di "
                                                       "calcolo installato. ")));
        QVERIFY(!d.testo(c::kText3).contains(QStringLiteral("Excel  2010")));

        std::vector<int> barra_ai_messaggi;
        b.dialogs.set_prompt_observer([&] { barra_ai_messaggi.push_back(b.barra()); });
        b.dialogs.expect_message(msg_excel::categorie_mancanti(1))
            .expect_message(msg_excel::terminata(b.dir.path().string(), "BRUGHIERA  2024.xlsx",
                                                 "Fiel day Brughieria 2024 .pdf"));
        QVERIFY(d.premi(c::kCrea_cla_xls_01));
        QVERIFY(b.dialogs.all_consumed());
        QCOMPARE(barra_ai_messaggi, (std::vector<int>{10, 10}));
        QVERIFY(d.visibile(c::kBar1));
        QCOMPARE(b.barra(), b.ctl<QProgressBar>(c::kBar1)->maximum());
        QVERIFY(fs::exists(b.dir / "BRUGHIERA  2024.xlsx"));
        QVERIFY(fs::exists(b.dir / "Fiel day Brughieria 2024 .pdf"));
    }

    void eachRefusalLeavesTheButtonHiddenAndTheBarAtItsStart_data() {
        QTest::addColumn<int>("versione");
        QTest::addColumn<QString>("predefinita");
        QTest::addColumn<bool>("contest");
        QTest::addColumn<QByteArray>("messaggio");
        QTest::newRow("contest") << 16 << QStringLiteral("Laser") << false
                                 << QByteArray(msg_excel::kContestNonScelto);
        QTest::newRow("printer") << 16 << QString() << true << QByteArray(msg_excel::kNessunaStampante);
        QTest::newRow("version") << 11 << QStringLiteral("Laser") << true
                                 << QByteArray(msg_excel::kVersioneNonCompatibile);
    }
    void eachRefusalLeavesTheButtonHiddenAndTheBarAtItsStart() {
        QFETCH(int, versione);
        QFETCH(QString, predefinita);
        QFETCH(bool, contest);
        QFETCH(QByteArray, messaggio);
        Banco b(versione, predefinita.toStdString());
        if (!contest)
            b.stato.impostazioni.nome_contest_scelto = "scegli nome contest";
        b.classifiche();
        b.apri();
        b.dialogs.expect_message(messaggio.toStdString());
        QVERIFY(b.qui().premi(c::kCrea_cla_xls_01));
        QVERIFY(b.dialogs.all_consumed());
        QVERIFY(!b.mostrato(c::kCrea_cla_xls_01));
        QVERIFY(!b.mostrato(c::kCornice));
        QVERIFY(b.mostrato(c::kBar1));
        QCOMPARE(b.barra(), 1);
        QCOMPARE(b.testo(c::kLBL_stato), QStringLiteral("Avanzamento stato"));
        QVERIFY(!fs::exists(b.dir / "BRUGHIERA  2024.xlsx"));
        QVERIFY(b.qui().premi(c::kTorna_casa));
        QVERIFY(b.app.frm_log()->isVisible());
    }

    // A classification with a row that lacks step 6's total, and No to the question that names it: nothing is
    // written (the workbook and PDF of before stay), and the window says so and is ready again, its button
    // back and its bar at the start, so that once step 6 has run the export is tried again from the same
    // window. Once the bar stayed at its first step and the button was gone.
    void noToTheQuestionOnRowsWithoutTotalLeavesTheWindowReady() {
        Banco b;
        b.classifiche();
        std::vector<std::string> a1 = test::classifica("I1A", 3);
        a1[2].resize(kLunghezzaRigaCla);
        test::write_crlf(b.stato.paths.in_field_day(names::kClassifica1A), a1);
        test::write_file(b.dir / "BRUGHIERA  2024.xlsx", "vecchio");
        b.apri();
        test::PersonDriver d = b.qui();
        b.dialogs.expect_yes_no(msg_excel::senza_totale({{"1A", {call_di_riga(a1[2])}}}), Answer::No);
        QVERIFY(d.premi(c::kCrea_cla_xls_01));
        QVERIFY(b.dialogs.all_consumed());
        QCOMPARE(test::slurp(b.dir / "BRUGHIERA  2024.xlsx"), std::string("vecchio"));
        QVERIFY(!fs::exists(b.dir / "Fiel day Brughieria 2024 .pdf"));
        QCOMPARE(d.testo(c::kLBL_stato), testo_qt(msg_excel::kNienteScritto));
        QVERIFY(d.testo_intero(c::kLBL_stato));
        QCOMPARE(d.barra(c::kBar1), (QPair<int, int>(0, 10)));
        QVERIFY(d.visibile(c::kCornice));
        QVERIFY(d.raggiungibile(c::kCrea_cla_xls_01));

        // Step 6 run meanwhile: the same window exports.
        test::write_crlf(b.stato.paths.in_field_day(names::kClassifica1A), test::classifica("I1A", 3));
        b.dialogs.expect_message(msg_excel::terminata(b.dir.path().string(), "BRUGHIERA  2024.xlsx",
                                                      "Fiel day Brughieria 2024 .pdf"));
        QVERIFY(d.premi(c::kCrea_cla_xls_01));
        QVERIFY(b.dialogs.all_consumed());
        QCOMPARE(b.barra(), 10);
        QVERIFY(test::slurp(b.dir / "BRUGHIERA  2024.xlsx") != "vecchio");
    }

    // A run that ended, then the window opened again from the menu and a classification changed since with a
    // row without step 6's total: No to the question leaves the window saying that nothing was written, and
    // nothing beside it still says that an elaboration was done (the earlier run's time once stayed there).
    void noAfterACompleteRunLeavesNoTimeOfAnElaboration() {
        Banco b;
        b.classifiche();
        b.apri();
        test::PersonDriver d = b.qui();
        b.dialogs.expect_message(msg_excel::terminata(b.dir.path().string(), "BRUGHIERA  2024.xlsx",
                                                      "Fiel day Brughieria 2024 .pdf"));
        QVERIFY(d.premi(c::kCrea_cla_xls_01));
        QVERIFY(b.dialogs.all_consumed());
        QCOMPARE(d.testo(c::kLBL_tempo), QStringLiteral(" Elaborazione Effettuata in  3.500  secondi"));
        const std::string excel_prima = test::slurp(b.dir / "BRUGHIERA  2024.xlsx");

        QVERIFY(d.premi(c::kTorna_casa));
        std::vector<std::string> a1 = test::classifica("I1A", 3);
        a1[2].resize(kLunghezzaRigaCla);
        test::write_crlf(b.stato.paths.in_field_day(names::kClassifica1A), a1);
        b.apri();
        b.dialogs.expect_yes_no(msg_excel::senza_totale({{"1A", {call_di_riga(a1[2])}}}), Answer::No);
        QVERIFY(d.premi(c::kCrea_cla_xls_01));
        QVERIFY(b.dialogs.all_consumed());
        QCOMPARE(d.testo(c::kLBL_stato), testo_qt(msg_excel::kNienteScritto));
        // What a person reads where the time stood: nothing.
        QVERIFY(!d.visibile(c::kLBL_tempo) || d.testo(c::kLBL_tempo).trimmed().isEmpty());
        QCOMPARE(test::slurp(b.dir / "BRUGHIERA  2024.xlsx"), excel_prima);
    }

    // A program folder the operating system refuses to write: the access message naming the file refused, and
    // the old workbook stays.
    void anUnwritableProgramFolderShowsTheAccessMessage() {
        Banco b;
        b.classifiche();
        test::write_file(b.dir / "BRUGHIERA  2024.xlsx", "vecchio");
        b.apri();
        b.dialogs.expect_message(std::string(msg_excel::kAccessoNegato) +
                                 "\r file: " + (b.dir / ".volpe_foglio.cnf").string() + " - accesso negato");
        {
            test::FullDisk rifiuta(0, EACCES);
            QVERIFY(b.qui().premi(c::kCrea_cla_xls_01));
        }
        QVERIFY(b.dialogs.all_consumed());
        QCOMPARE(test::slurp(b.dir / "BRUGHIERA  2024.xlsx"), std::string("vecchio"));
        QVERIFY(!fs::exists(b.dir / "Fiel day Brughieria 2024 .pdf"));
        for (const std::string& nome : test::entries(b.dir.path()))
            QVERIFY2(!nome.ends_with(".volpe-tmp"), nome.c_str());
        QVERIFY(!b.mostrato(c::kCrea_cla_xls_01));
    }

    void theWayBackHidesTheWindowAndShowsTheMainWindow() {
        Banco b;
        b.apri();
        QWidget* w = b.w();
        QVERIFY(b.qui().premi(c::kTorna_casa));
        QVERIFY(!w->isVisible());
        QVERIFY(b.app.frm_log()->isVisible() && b.app.frm_log()->isEnabled());
        QCOMPARE(b.app.esistente(F::Excel), w); // hidden, not unloaded
        b.apri();
        QVERIFY(w->isVisible());
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(b.app.frm_log()->isVisible());
        QCOMPARE(b.ctl<QListWidget>(c::kList1)->count(), 2); // the load ran once
    }
};

} // namespace volpe

QTEST_MAIN(volpe::ExcelWindowTest)
#include "excel_window_test.moc"
