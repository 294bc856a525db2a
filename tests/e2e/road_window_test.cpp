// The whole road through the windows: a generated contest of 40 stations, received in 01_Log_da_RICALCOLARE,
// goes through the main window's steps 2, 3 and 4 as the operator drives them - the recompute window, the
// rename window, then "Leggi file .EDI" in turbo mode - with every dialog answered by a lenient fake (OK to
// every message, No to every question, the open dialog handing out each log of the intake folder once).
// Afterwards every log is accounted for and the stores hold exactly the filed logs.

#include "app/app_state.h"
#include "app/contest_tree.h"
#include "app/spreadsheet_environment.h"
#include "app/ui/volpe_application.h"
#include "app/ui/volpe_brughi_00_log.h"
#include "common/clock.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "prepare/ui/volpe_brughi_04_rin_file_ita.h"
#include "prepare/ui/volpe_brughi_14_restore_1km.h"
#include "support/auto_dialogs.h"
#include "support/contest_generator.h"
#include "support/edi_builder.h"
#include "support/fail_on_critical.h"
#include "support/person_driver.h"
#include "support/road_census.h"
#include "support/temp_dir.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <vector>

namespace volpe {

namespace fs = std::filesystem;

class RoadWindowTest : public QObject {
    Q_OBJECT

    // A program folder that has run before, holding the contest days and the received logs, and the
    // application object over it. A critical message (a control name a window lacks) fails the test.
    struct Bench {
        explicit Bench(test::ContestPlan plan) : gen(std::move(plan)) {
            crea_albero(paths());
            crea_marcatore(paths());
            test::lock_program(paths());
            write_lines_atomic(paths().in_field_day(names::kDataContest), gen.datacontest_lines());
            gen.write(paths().da_ricalcolare());
        }
        const ContestPaths& paths() const { return stato.paths; }
        Volpe_brughi_00_log* log() { return app.frm_log(); }

        test::FailOnCritical critical_messages_fail; // first: it outlives the windows
        test::TempDir dir;
        test::ContestGenerator gen;
        AppState stato{dir.path()};
        test::AutoDialogs dialogs;
        FixedClock clock{{2024, 7, 10}};
        SpreadsheetEnvironment excel{dir.path()};
        VolpeApplication app{stato, dialogs, clock, excel};
    };

private slots:
    void aContestGoesThroughStepsTwoToFourAndNothingIsLost() {
        test::ContestPlan plan;
        plan.seed = 40;
        plan.stations = 40;
        plan.qsos_per_log = 30;
        plan.fault_share = 0.35;
        Bench b(plan);
        QVERIFY(b.app.avvia());
        Volpe_brughi_00_log* log = b.log();
        QVERIFY(!b.app.terminato());
        test::PersonDriver persona(log);

        // Step 2: the recompute window opens on 01_Log_da_RICALCOLARE; leaving it deletes the logs it
        // recomputed.
        QVERIFY(persona.menu("restore_1KM"));
        auto* ricalcolo = qobject_cast<Volpe_brughi_14_restore_1km*>(b.app.frm_restore_1km());
        QVERIFY(ricalcolo);
        QVERIFY(persona.su(ricalcolo).premi("rinomina"));
        QVERIFY(ricalcolo->ricalcolo_eseguito());
        QVERIFY(persona.su(ricalcolo).premi("torna_menu"));
        QCOMPARE(list_files(b.paths().ricalcolati()).size(), b.gen.logs().size());
        QVERIFY(list_files(b.paths().da_ricalcolare()).empty());

        // Step 3: the rename window opens on 02_Log_Ita_ricalcolati; leaving it deletes the logs it copied.
        QVERIFY(persona.menu("Rinomina_ita"));
        QVERIFY(!b.app.terminato());
        auto* rinomina = qobject_cast<Volpe_brughi_04_rin_file_ita*>(b.app.frm_rin_file());
        QVERIFY(rinomina);
        QVERIFY(persona.su(rinomina).premi("rinomina"));
        QVERIFY(rinomina->rinomina_eseguita());
        QVERIFY(persona.su(rinomina).premi("torna_menu"));
        QCOMPARE(list_files(b.paths().da_inserire()).size(), b.gen.logs().size());
        QVERIFY(list_files(b.paths().ricalcolati()).empty());

        // Step 4 in turbo mode: the open dialog offers every log once; after a refusal (which ends a turbo
        // loop) "Leggi file .EDI" is pressed again.
        QVERIFY(persona.menu("Inserire_log"));
        QVERIFY(persona.spunta("turbo", true));
        for (const auto& f : list_files(b.paths().da_inserire(), ".edi"))
            b.dialogs.queue_file(f.string());
        // The log the window shows as each prompt opens, and the prompts with which each press begins.
        auto* nome_del_file = log->findChild<QLineEdit*>(QStringLiteral("Nomedelfile"));
        QVERIFY(nome_del_file);
        QStringList mostrato;
        b.dialogs.keep_prompts(true);
        b.dialogs.set_prompt_observer([&] { mostrato << nome_del_file->text(); });
        std::vector<std::size_t> inizio_pressione;
        for (int presses = 0; b.dialogs.files_left() > 0 && presses < 100; ++presses) {
            const std::size_t before = b.dialogs.files_left();
            inizio_pressione.push_back(b.dialogs.prompts().size());
            QVERIFY(persona.premi("caricaedi"));
            QVERIFY(!b.app.terminato());
            if (b.dialogs.files_left() == before)
                break;
        }
        QCOMPARE(b.dialogs.files_left(), std::size_t{0});

        // Within one press of the turbo loop, the open dialog for the next log opens over the log read before
        // it: the window shows each log while the batch runs.
        const auto& prompts = b.dialogs.prompts();
        QCOMPARE(static_cast<std::size_t>(mostrato.size()), prompts.size());
        int seguiti = 0;
        QString precedente; // the log read last in this press
        for (std::size_t k = 0; k < prompts.size(); ++k) {
            if (std::find(inizio_pressione.begin(), inizio_pressione.end(), k) != inizio_pressione.end())
                precedente.clear();
            if (prompts[k].kind != test::Prompt::Kind::OpenFile)
                continue;
            if (!precedente.isEmpty()) {
                QCOMPARE(mostrato[static_cast<qsizetype>(k)], precedente);
                ++seguiti;
            }
            precedente = QString::fromStdString(prompts[k].text);
        }
        QVERIFY(seguiti > 0);

        const auto lost = test::logs_not_accounted_for(b.paths(), b.gen);
        QVERIFY2(lost.empty(), test::joined(lost).c_str());
        const auto stores = test::stores_not_matching_filed_logs(b.paths(), b.gen);
        QVERIFY2(stores.empty(), test::joined(stores).c_str());
    }
};

} // namespace volpe

QTEST_MAIN(volpe::RoadWindowTest)
#include "road_window_test.moc"
