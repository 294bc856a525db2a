#include "support/generated_contest.h"

#include "app/contest_tree.h"
#include "common/line_file.h"
#include "support/auto_dialogs.h"
#include "support/edi_builder.h"

namespace volpe::test {

void write_generated_contest(const ContestPaths& paths, const ContestGenerator& gen) {
    crea_albero(paths);
    crea_marcatore(paths);
    lock_program(paths);
    write_lines_atomic(paths.in_field_day(names::kDataContest), gen.datacontest_lines());
    gen.write(paths.da_inserire());
}

BatchIntake file_generated_contest(const ContestPaths& paths, const ContestGenerator& gen) {
    write_generated_contest(paths, gen);
    AutoDialogs dialogs;
    return intake_folder(paths, dialogs);
}

} // namespace volpe::test
