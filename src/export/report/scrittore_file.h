#pragma once
// The writers of the export's files: the workbook with libxlsxwriter, the PDF with QPdfWriter.

#include "export/scrittore_report.h"

namespace volpe {

class ScrittoreFile : public ScrittoreReport {
public:
    void scrivi_cartella(const CartellaLavoro& cartella, FileDescriptor& fd,
                         const std::filesystem::path& file,
                         const std::filesystem::path& cartella_lavoro) override;
    int scrivi_pdf(const CartellaLavoro& cartella, const Foglio& foglio, FileDescriptor& fd,
                   const std::filesystem::path& file) override;
};

} // namespace volpe
