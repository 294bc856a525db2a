#pragma once
// The writers of the export's files, behind one interface: the workbook file (xlsx) of a workbook, and the
// PDF of one of its sheets. The real ones live in volpe_report (export/report/); tests of the run use fakes.
//
// Both write the whole file at `file`, which the caller has created (empty) and later renames over its
// target. Errors: VolpeError whose cause is AccessoNegato when the operating system denied the access; any
// other failure VolpeError with number `kErroreScrittore`.

#include "export/sheet_model.h"

#include <filesystem>

namespace volpe {

// The number of a failure of a writer (the spreadsheet's own error number).
inline constexpr int kErroreScrittore = 1004;

class ScrittoreReport {
public:
    virtual ~ScrittoreReport() = default;
    virtual void scrivi_cartella(const CartellaLavoro& cartella, const std::filesystem::path& file) = 0;
    // Writes `foglio` of `cartella`; returns the number of pages written.
    virtual int scrivi_pdf(const CartellaLavoro& cartella, const Foglio& foglio,
                           const std::filesystem::path& file) = 0;
};

} // namespace volpe
