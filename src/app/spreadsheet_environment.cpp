/*
 * Reports the workbook writer's version, turns a version below 12 into a warning, and keeps the
 * current workbook defaults in the object's fields. `num_ver_exc` records the version before
 * `versione_excel` reads the defaults. With an empty program folder those defaults are the factory
 * ones, and nothing is stored for the export. The searches for running spreadsheet processes
 * report none.
 */
#include "spreadsheet_environment.h"

#include "app/spreadsheet_config.h"

namespace volpe {

namespace {

// Appended to every version warning below.
constexpr const char* kServeVersione12 = "\r\xE8 necessario almeno excel 2007 ver 12.";

} // namespace

void SpreadsheetEnvironment::imposta_predefiniti_esportazione() {
    // With no program folder there is nowhere to store the values, so the call does nothing.
    if (!cartella_programma_.empty())
        salva_defaults_writer(cartella_programma_, defaults_per_volpe());
}

bool SpreadsheetEnvironment::cerca_istanze_excel() {
    return false;
}

bool SpreadsheetEnvironment::chiudi_istanze_excel() {
    return false;
}

int SpreadsheetEnvironment::num_ver_exc() {
    // Records the version so `versione_excel_rilevata` returns it; `conf_excel` compares that
    // value against 12.
    versione_excel_rilevata_ = kVersioneWriter;
    return versione_excel_rilevata_;
}

void SpreadsheetEnvironment::versione_excel(Dialogs& dialogs) {
    // The warning is only shown; the defaults are still read afterwards.
    if (auto avviso = avviso_versione_excel(num_ver_exc()))
        dialogs.message(*avviso);
    const SpreadsheetDefaults defaults = defaults_writer(cartella_programma_);
    excel_dim_carattere_ = defaults.excel_dim_carattere;
    excel_fogli_ = defaults.excel_fogli;
    excel_carattere_ = defaults.excel_carattere;
}

std::optional<std::string> avviso_versione_excel(int versione) {
    // Versions 11, 10 and 9 are named in their warnings. Any other value below 9, including 0 or a
    // negative one, gets the generic warning. Versions 12 and above return nullopt.
    switch (versione) {
    case 11:
        return std::string("Ho rilevato Excel 2003 versione 11, spiacente non puoi proseguire") +
               kServeVersione12;
    case 10:
        return std::string("Ho rilevato Excel 2002(XP) versione 10, spiacente non puoi proseguire") +
               kServeVersione12;
    case 9:
        return std::string("Ho rilevato Excel 2000 versione 9, spiacente non puoi proseguire") +
               kServeVersione12;
    default:
        break;
    }
    if (versione < 9)
        return std::string("Ho rilevato versione Excel non compatibile, spiacente non puoi proseguire") +
               kServeVersione12;
    return std::nullopt;
}

} // namespace volpe
