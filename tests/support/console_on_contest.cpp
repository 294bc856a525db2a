/*
 * Builds the fixture in member order, generating the contest and filing it through the batch
 * intake before the constructor body chooses it in the settings. open() then checks the filing,
 * starts the program and shows its check console.
 */
#include "support/console_on_contest.h"

#include "app/ui/volpe_application.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "support/contest_choice.h"
#include "support/generated_contest.h"

#include <QtTest>

namespace volpe::test {

// filing is built from stato.paths and gen, so both must stay declared before it.
ConsoleOnContest::ConsoleOnContest(const ContestPlan& plan)
    : gen(plan), filing(file_generated_contest(stato.paths, gen)) {
    choose_contest(stato.impostazioni, plan);
}

ConsoleOnContest::~ConsoleOnContest() = default;

bool ConsoleOnContest::open(Dialogs& dialogs) {
    [&] {
        QVERIFY(!filing.program_ended.has_value());
        QCOMPARE(filing.filed, static_cast<int>(gen.logs().size()));
        app = std::make_unique<VolpeApplication>(stato, dialogs, clock, excel);
        QVERIFY(app->avvia());
        console = qobject_cast<Volpe_brughi_01_Check*>(app->frm_check());
        QVERIFY(console != nullptr);
        app->mostra(console);
    }();
    return !QTest::currentTestFailed();
}

} // namespace volpe::test
