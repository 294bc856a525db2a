#pragma once
// The check console of a program started on a generated contest: the contest filed through the batch intake
// into a fresh program folder and chosen, as the console's window tests start. Between construction and
// open() a test puts beside the program what it should find at start-up (a call book).

#include "app/app_state.h"
#include "app/spreadsheet_environment.h"
#include "common/clock.h"
#include "common/dialogs.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/temp_dir.h"

#include <memory>

namespace volpe {
class Volpe_brughi_01_Check;
class VolpeApplication;
} // namespace volpe

namespace volpe::test {

class ConsoleOnContest {
public:
    // Writes and files the contest of `plan`; the outcome of the filing is checked by open().
    explicit ConsoleOnContest(const ContestPlan& plan);
    ~ConsoleOnContest();

    // Checks that every log was filed and the program did not end, starts the program with `dialogs` and
    // shows its check console. False (the running Qt test failed) when any of it did not happen.
    bool open(Dialogs& dialogs);

    const ContestPaths& paths() const { return stato.paths; }

    TempDir dir;
    AppState stato{dir.path()};
    FixedClock clock{{2024, 7, 10}};
    SpreadsheetEnvironment excel{dir.path()};
    const ContestGenerator gen;
    const BatchIntake filing;
    std::unique_ptr<VolpeApplication> app; // once open
    Volpe_brughi_01_Check* console = nullptr;
};

} // namespace volpe::test
