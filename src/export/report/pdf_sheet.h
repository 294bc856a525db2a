#pragma once
// The PDF of one sheet of the model, drawn with QPainter on QPdfWriter: A4 in the sheet's orientation, its
// margins, the print area centred across the page when the set-up says so, the pages of `impagina` (manual
// and automatic breaks), the cells with their fills, fonts, alignments and edges (merged ranges as one cell),
// and the footer with its page number and page count. Arial and Tahoma are drawn as Liberation Sans.
//
// Needs a QGuiApplication. Writes through `fd` (an open, empty file; `file` names it in errors) and checks
// that the PDF is whole on the disk. Returns the number of pages; throws VolpeError (number kErroreScrittore,
// naming `file` and the cause) when it cannot be written whole.

#include "common/file_descriptor.h"
#include "export/sheet_model.h"

#include <filesystem>

namespace volpe {

int scrivi_pdf_foglio(const CartellaLavoro& cartella, const Foglio& foglio, FileDescriptor& fd,
                      const std::filesystem::path& file);

// The text a number shows in a cell of format `formato`: "#,##0" groups the thousands with "."; any other
// format shows the number as it is.
std::string numero_come_testo(double valore, const std::string& formato);

} // namespace volpe
