/*
 * Checks the spreadsheet environment on a machine with no spreadsheet process running: searching
 * for and closing instances both report false, and the version check leaves a major version of at
 * least 12, a positive sheet count and a non-empty font name. It also checks the table of version
 * warnings.
 */
#include "app/spreadsheet_environment.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

TEST(SpreadsheetEnvironment, FindsNoProcessEndsNoneAndItsVersionPasses) {
    SpreadsheetEnvironment ambiente;
    test::ScriptedDialogs dialogs; // no message expected
    EXPECT_FALSE(ambiente.cerca_istanze_excel());
    EXPECT_FALSE(ambiente.chiudi_istanze_excel());
    ambiente.versione_excel(dialogs);
    EXPECT_GE(ambiente.versione_excel_rilevata(), 12);
    EXPECT_GT(ambiente.excel_fogli(), 0);
    EXPECT_FALSE(ambiente.excel_carattere().empty());
}

TEST(SpreadsheetEnvironment, WarningsOfOldVersions) {
    const std::string coda = "\r\xE8 necessario almeno excel 2007 ver 12.";
    // Majors 12 to 17 give no warning; 11, 10 and 9 name their release, and 8 or lower, 0
    // included, get the generic incompatibility text, each followed by the same tail.
    const std::pair<int, std::string> cases[] = {
        {16, ""},
        {15, ""},
        {13, ""},
        {17, ""},
        {12, ""},
        {11, "Ho rilevato Excel 2003 versione 11, spiacente non puoi proseguire" + coda},
        {10, "Ho rilevato Excel 2002(XP) versione 10, spiacente non puoi proseguire" + coda},
        {9, "Ho rilevato Excel 2000 versione 9, spiacente non puoi proseguire" + coda},
        {8, "Ho rilevato versione Excel non compatibile, spiacente non puoi proseguire" + coda},
        {0, "Ho rilevato versione Excel non compatibile, spiacente non puoi proseguire" + coda},
    };
    for (const auto& [versione, avviso] : cases)
        EXPECT_EQ(avviso_versione_excel(versione).value_or(""), avviso) << versione;
}

} // namespace
} // namespace volpe
