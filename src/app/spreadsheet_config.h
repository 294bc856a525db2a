#pragma once
// The spreadsheet defaults our workbook writer applies to a new workbook, and the two items of the menu
// "&Esporta" that set them for the export ("Configura excel x Volpe") and put the saved ones back
// ("Ripristina configurazione Excel").
//
// The writer's current defaults persist in the hidden file `.volpe_foglio.cnf` of the program folder; while
// it does not exist the writer applies its own (3 sheets, Calibri 11). Configure saves the current defaults
// in `Config_excel.cnf` (three lines: sheets, font size, font name) and sets 3 sheets, Arial 8; restore reads
// `Config_excel.cnf` back and makes its values current again. Both files are replaced through a temporary
// file and a rename. Both items end the program after their closing message (`EndProgram` carrying it).

#include "app/spreadsheet_environment.h"
#include "common/dialogs.h"
#include "contest/contest_paths.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

struct SpreadsheetDefaults {
    int excel_fogli = 0;            // sheets in a new workbook
    double excel_dim_carattere = 0; // standard font size
    std::string excel_carattere;    // standard font name

    bool operator==(const SpreadsheetDefaults&) const = default;
};

namespace names {
inline constexpr std::string_view kDefaultsFoglio = ".volpe_foglio.cnf";
} // namespace names

// What the writer applies when nothing was configured.
SpreadsheetDefaults defaults_di_fabbrica();
// What the writer applies for the export: configure's values for Volpe.
SpreadsheetDefaults defaults_per_volpe();

// The writer's current defaults: the stored ones, or the factory ones while none are stored (or the stored
// file cannot be read as three values).
SpreadsheetDefaults defaults_writer(const std::filesystem::path& program_folder);
void salva_defaults_writer(const std::filesystem::path& program_folder, const SpreadsheetDefaults& defaults);

// The three lines of `tracciato_config_excel`: " 3", " 8", "Arial" (numbers with their leading blank).
std::vector<std::string> righe_config_excel(const SpreadsheetDefaults& defaults);
// The values of those lines, blanks around the numbers ignored. Throws VolpeError: 9 for more than three
// lines, 13 for a missing or non-numeric value or an empty font name.
SpreadsheetDefaults leggi_righe_config_excel(const std::vector<std::string>& righe);

// `conf_excel_Click`. Writes nothing unless the folder's guard lets it (`cartella_riservata`). Returns
// normally when the operator declines (the saved file stays) or after an unexpected error (reported); throws
// EndProgram with the closing message once the defaults are set.
void conf_excel(SpreadsheetEnvironment& ambiente, const ContestPaths& paths, Dialogs& dialogs);

// `ripr_excel_Click`. Writes nothing unless the folder's guard lets it. " Nessuna configurazione trovata "
// when `Config_excel.cnf` is missing; the unexpected-error message for a file that cannot be read as three
// values; throws EndProgram with the closing message once the saved defaults are current again.
void ripr_excel(SpreadsheetEnvironment& ambiente, const ContestPaths& paths, Dialogs& dialogs);

namespace msg {
std::string configura_excel_domanda(const SpreadsheetDefaults& attuali);
extern const char* const kConfiguraExcelTitolo;
extern const char* const kExcelConfigurato;
extern const char* const kNessunaConfigurazione;
extern const char* const kExcelRipristinato;
extern const char* const kTailConfigura;
extern const char* const kTailRipristina;
} // namespace msg

} // namespace volpe
