#pragma once
// What a generated contest looks like after the road: where each log is, and whether the stores hold exactly
// the filed logs. Shared by the engine and the window versions of the end-to-end test; each check returns the
// problems it found (empty when everything holds), so that GoogleTest and Qt Test can both report them.

#include "contest/contest_paths.h"
#include "support/contest_generator.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace volpe::test {

// Every file under the program folder that holds a generated log, found by its remark line.
struct Census {
    std::map<std::string, std::vector<std::filesystem::path>> where; // tag -> files holding it (relative)
    int files = 0;                                                   // files holding a tag
};

Census take_census(const std::filesystem::path& program);

// Every generated log is found exactly once, where its fault says it ends: filed in its category folder, in a
// reject folder of Field_day, or left in 03_Log_Ita_da_inserire under a name that tells why; the number of
// files out equals the number of logs in; no work file is left behind.
std::vector<std::string> logs_not_accounted_for(const ContestPaths& paths, const ContestGenerator& gen);

// Each filed station is once in both station lists and once in its classification, the category libraries
// belong to the filed stations only, and the category and contest QSO pools hold exactly the records of the
// filed logs that the pool filters keep (contest days, no "ERR" or "DELETET").
std::vector<std::string> stores_not_matching_filed_logs(const ContestPaths& paths,
                                                        const ContestGenerator& gen);

// The problems joined one per line, for a failure message.
std::string joined(const std::vector<std::string>& problems);

} // namespace volpe::test
