#pragma once
// A contest folder for the statistics tests: category libraries, classifications and QSO pools written
// line by line, the folder locked by this process.

#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/program_lock.h"
#include "contest/store_formats.h"
#include "support/station_row.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace volpe::test {

// A category-library line: titolare, worked call, worked locator, distance field.
inline std::string lib_line(std::string_view titolare, std::string_view worked, std::string_view locator,
                            std::string_view km) {
    return fit(titolare, 12) + fit(worked, 12) + fit(locator, 6) + fit(km, 5);
}

// A classification row: call, locator and the declared QSO count.
inline std::string cla_line(std::string_view call, std::string_view locator, std::string_view qso) {
    return RigaStazione(call).locatore(locator).qso(qso);
}

inline const std::string kClaHeader = "Call         Loc    Prov Antenna             Pwr  Qso  Aslm ";

class StatsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ProgramLock::acquire(paths).esito, ProgramLock::Esito::Preso); }
    void TearDown() override { ProgramLock::release(paths); }

    void library(std::string_view cat, const std::vector<std::string>& lines) {
        write_crlf(store_paths(paths, cat).lib_banda, lines);
    }
    void classification(std::string_view name, const std::vector<std::string>& rows) {
        std::vector<std::string> lines = {kClaHeader};
        lines.insert(lines.end(), rows.begin(), rows.end());
        write_crlf(paths.in_field_day(name), lines);
    }
    void pool(std::string_view cat, const std::vector<std::string>& lines) {
        write_crlf(store_paths(paths, cat).somma_qso, lines);
    }
    std::string field_day_file(std::string_view name) const { return slurp(paths.in_field_day(name)); }

    TempDir dir;
    ContestPaths paths{dir.path()};
};

} // namespace volpe::test
