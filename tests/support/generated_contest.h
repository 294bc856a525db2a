#pragma once
// The start every road test shares: a generated contest laid out in a fresh program folder, ready for step 4,
// and (when the test keeps every log) filed through the batch intake.

#include "contest/contest_paths.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"

namespace volpe::test {

// Makes the folder tree of the program under `paths` with its marker, takes the lock of the folder as
// start-up does, writes `datacontest.dat` with the generator's days and contest name, and writes every
// generated log into 03_Log_Ita_da_inserire. `paths` must name a fresh folder (a TempDir): lock_program
// throws when the lock is already taken.
void write_generated_contest(const ContestPaths& paths, const ContestGenerator& gen);

// write_generated_contest, then every log offered to the batch intake, each question answered No. The result
// is returned unchecked: the caller asserts on it (the program not ended, the number of logs filed).
BatchIntake file_generated_contest(const ContestPaths& paths, const ContestGenerator& gen);

} // namespace volpe::test
