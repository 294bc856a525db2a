/*
 * Routes the report interface's two writes to the concrete writers: the workbook to scrivi_xlsx,
 * and a sheet's PDF to scrivi_pdf_foglio.
 */
#include "scrittore_file.h"

#include "export/report/pdf_sheet.h"
#include "export/report/xlsx_writer.h"

namespace volpe {

void ScrittoreFile::scrivi_cartella(const CartellaLavoro& cartella, FileDescriptor& fd,
                                    const std::filesystem::path& file,
                                    const std::filesystem::path& cartella_lavoro) {
    scrivi_xlsx(cartella, fd, file, cartella_lavoro);
}

int ScrittoreFile::scrivi_pdf(const CartellaLavoro& cartella, const Foglio& foglio, FileDescriptor& fd,
                              const std::filesystem::path& file) {
    // Returns the page count the PDF writer reports.
    return scrivi_pdf_foglio(cartella, foglio, fd, file);
}

} // namespace volpe
