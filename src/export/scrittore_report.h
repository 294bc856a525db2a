#pragma once
// The writers of the export's files, behind one interface: the workbook file (xlsx) of a workbook, and the
// PDF of one of its sheets. The real ones live in volpe_report (export/report/); tests of the run use fakes.
//
// Both write the whole file through `fd`, a new empty temporary file the caller has opened (and later closes
// and renames over its target), so that no writer reopens it by a name; `file` is the target, named in
// errors. A writer returns only when the file it wrote is whole and on the disk. Errors: VolpeError whose
// cause is AccessoNegato when the operating system denied the access; any other failure VolpeError with
// number `kErroreScrittore`, naming `file` and its cause.

#include "common/file_descriptor.h"
#include "export/sheet_model.h"

#include <filesystem>

namespace volpe {

// The number of a failure of a writer (the spreadsheet's own error number).
inline constexpr int kErroreScrittore = 1004;

class ScrittoreReport {
public:
    virtual ~ScrittoreReport() = default;
    // The writer's own temporary files, if it makes any, go into `cartella_lavoro` (the program's hidden work
    // folder, on the disk of the workbook).
    virtual void scrivi_cartella(const CartellaLavoro& cartella, FileDescriptor& fd,
                                 const std::filesystem::path& file,
                                 const std::filesystem::path& cartella_lavoro) = 0;
    // Writes `foglio` of `cartella`; returns the number of pages written.
    virtual int scrivi_pdf(const CartellaLavoro& cartella, const Foglio& foglio, FileDescriptor& fd,
                           const std::filesystem::path& file) = 0;
};

} // namespace volpe
