#pragma once
// The spreadsheet environment of the export.
//
// Our workbook writer runs inside the program, so there are no spreadsheet processes to find and none is ever
// ended; its version passes the "12 or later" rule. Start-up searches for running instances, ends them when
// found and reads the version with its warning, in that order. The defaults our writer applies to a new
// workbook (number of sheets, font size, font name) are read by `versione_excel`: those stored for the
// program folder by the configure and restore items (spreadsheet_config.h), or the writer's own.

#include "common/dialogs.h"

#include <filesystem>
#include <optional>
#include <string>

namespace volpe {

class SpreadsheetEnvironment {
public:
    // The version our writer reports: a current major version, which raises no warning.
    static constexpr int kVersioneWriter = 16;

    // `cartella_programma`: where the stored defaults live; empty: the writer's own defaults.
    explicit SpreadsheetEnvironment(std::filesystem::path cartella_programma = {})
        : cartella_programma_(std::move(cartella_programma)) {}
    virtual ~SpreadsheetEnvironment() = default;

    // `cerca_istanze_excel`: true when a spreadsheet process is running. Ours never is.
    virtual bool cerca_istanze_excel();
    // `chiudi_istanze_excel`: ends every spreadsheet process; true when it ended at least one. It never
    // ends any process: there is none of ours to end and another program's process is never touched.
    virtual bool chiudi_istanze_excel();

    // `IsExcelRunning`: true when a running spreadsheet application can be attached to. Ours never runs
    // apart.
    virtual bool IsExcelRunning() { return false; }
    // The export's defaults for later workbooks (3 sheets, Arial 8), stored for the program folder; nothing
    // without one.
    void imposta_predefiniti_esportazione();

    // `num_ver_exc`: the major version; also kept in `versione_excel_rilevata`.
    virtual int num_ver_exc();

    // `versione_excel`: reads the version, warns about versions before 12 (the message stops nothing), then
    // reads the three workbook defaults.
    void versione_excel(Dialogs& dialogs);

    int versione_excel_rilevata() const { return versione_excel_rilevata_; }
    int excel_fogli() const { return excel_fogli_; }
    double excel_dim_carattere() const { return excel_dim_carattere_; }
    const std::string& excel_carattere() const { return excel_carattere_; }

protected:
    std::filesystem::path cartella_programma_;
    int versione_excel_rilevata_ = 0;
    int excel_fogli_ = 0;
    double excel_dim_carattere_ = 0.0;
    std::string excel_carattere_;
};

// The warning for a major version, nullopt when the version needs none (12 and later, 13 included).
std::optional<std::string> avviso_versione_excel(int versione);

} // namespace volpe
