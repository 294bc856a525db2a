#pragma once
// A contest tree in a temporary program folder, the contest settings of a chosen contest, and one intake run
// driven by the scripted dialogs.

#include "app/contest_settings.h"
#include "common/contest_paths.h"
#include "common/province_table.h"
#include "intake/intake_run.h"
#include "support/edi_builder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace volpe::test {

class IntakeRunFixture {
public:
    IntakeRunFixture() : paths(tmp.path()) {
        make_contest_tree(tmp.path(), "200726", "200726");
        province.elenco_province_click();
        impostazioni.nome_contest_scelto = "BRUGHIERA";
        impostazioni.anno_contest = "2020";
        impostazioni.data_inizio_contest = impostazioni.data_inizio_digitata = "200726";
        impostazioni.data_fine_contest = impostazioni.data_fine_digitata = "200726";
        impostazioni.date_assegnate = 1;
    }

    // Writes the log into the intake folder (under `name`, or its own name).
    std::filesystem::path put(const EdiBuilder& log, const std::string& name = {}) {
        return log.write(paths.da_inserire(), name);
    }
    // The operator chooses `file` in the open dialog.
    void choose(const std::filesystem::path& file) { dialogs.expect_open_file(file.string()); }

    IntakeOutcome run() {
        IntakeRun r(IntakeEnvironment{paths, dialogs, impostazioni, province, nuovo_nome_file});
        return r.esegui();
    }

    // Puts the log, chooses it and runs.
    IntakeOutcome read(const EdiBuilder& log, const std::string& name = {}) {
        const auto file = put(log, name);
        choose(file);
        return run();
    }

    TempDir tmp;
    ContestPaths paths;
    ScriptedDialogs dialogs;
    ContestSettings impostazioni;
    ProvinceTable province;
    std::string nuovo_nome_file;
};

} // namespace volpe::test
