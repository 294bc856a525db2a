#pragma once
// Step 4 over a whole intake folder, as an operator does it in turbo mode: every ".edi" log of
// 03_Log_Ita_da_inserire is offered in turn to the open dialog, each accepted log is filed at once, and after
// a refusal (which ends a turbo loop) "Leggi file .EDI" is pressed again until every log has been offered
// once.
//
// The contest settings are read from `datacontest.dat`; questions are answered by the AutoDialogs given (No
// unless told otherwise, so a log whose category does not match its band is moved to the reject folder).

#include "contest/contest_paths.h"
#include "support/auto_dialogs.h"

#include <optional>
#include <string>

namespace volpe::test {

struct BatchIntake {
    int offered = 0;                          // logs handed to the open dialog
    int runs = 0;                             // intake runs made
    int filed = 0;                            // logs filed
    int clicks = 0;                           // presses of "Leggi file .EDI"
    std::optional<std::string> program_ended; // the message of a run that ended the program
};

BatchIntake intake_folder(const ContestPaths& paths, AutoDialogs& dialogs);

} // namespace volpe::test
