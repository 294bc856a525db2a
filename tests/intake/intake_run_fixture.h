#pragma once
// A contest tree in a temporary program folder, the contest settings of a chosen contest, and one intake run
// driven by the scripted dialogs, its window changes kept by the recording screen.

#include "common/province_table.h"
#include "contest/contest_paths.h"
#include "contest/contest_settings.h"
#include "intake/intake_run.h"
#include "support/edi_builder.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace volpe::test {

// A run's outcome with the changes the run made to the window.
struct RunOutcome : RisultatoInserimento {
    RecordingScreen screen;
};

class IntakeRunFixture {
public:
    // The contest "BRUGHIERA" of the two days (YYMMDD), chosen and written to datacontest.dat.
    explicit IntakeRunFixture(const std::string& first_day = "200726", const std::string& last_day = "200726")
        : paths(tmp.path()) {
        make_contest_tree(tmp.path(), first_day, last_day);
        province.elenco_province_click();
        impostazioni.nome_contest_scelto = "BRUGHIERA";
        impostazioni.anno_contest = "20" + first_day.substr(0, 2);
        impostazioni.data_inizio_contest = impostazioni.data_inizio_digitata = first_day;
        impostazioni.data_fine_contest = impostazioni.data_fine_digitata = last_day;
        impostazioni.date_assegnate = 1;
        screen.watch(dialogs);
    }

    // Runs the intake with other dialogs (a lenient fake for runs over many logs).
    RunOutcome run_with(Dialogs& other) {
        screen.clear();
        IntakeRun r(IntakeEnvironment{paths, other, screen, impostazioni, province, nuovo_nome_file});
        return RunOutcome{r.esegui(), screen};
    }

    // Writes the log into the intake folder (under `name`, or its own name).
    std::filesystem::path put(const EdiBuilder& log, const std::string& name = {}) {
        return log.write(paths.da_inserire(), name);
    }
    // The operator chooses `file` in the open dialog.
    void choose(const std::filesystem::path& file) { dialogs.expect_open_file(file.string()); }

    RunOutcome run() { return run_with(dialogs); }

    // Puts the log, chooses it and runs.
    RunOutcome read(const EdiBuilder& log, const std::string& name = {}) {
        const auto file = put(log, name);
        choose(file);
        return run();
    }

    TempDir tmp;
    ContestPaths paths;
    ScriptedDialogs dialogs;
    RecordingScreen screen; // the main window; it notes each prompt of `dialogs`
    ContestSettings impostazioni;
    ProvinceTable province;
    std::string nuovo_nome_file;
};

} // namespace volpe::test
