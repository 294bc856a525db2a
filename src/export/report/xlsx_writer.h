#pragma once
// The workbook file of a sheet model, written with libxlsxwriter.
//
// The workbook's standard font is the model's (Arial 8): it is set on the workbook's default format, the one
// every unformatted cell and the column-width unit use. Every cell the model holds is written with its own
// style (a style-only cell as a formatted blank), numbers as numbers and texts as strings (converted from the
// program's bytes to UTF-8), never as formulas; merged ranges, rich runs, column widths and styles, row
// heights, the default row height, manual breaks, print area, page set-up, footers and gridlines follow the
// model; the sheet shown first is the model's active one. A break above row 1 is left out (it would make an
// empty page).
//
// The workbook is written into the open file `fd` (reached through the process's own descriptor, never by
// the file's name); the library's temporary files go into `cartella_temporanei` (made when missing). Every
// result the library gives is looked at, and the file is then checked on the disk, since the library does not
// notice every failed write of its temporary files: synced, read back, every member of the archive whole
// (zip_check.h), and every XML member read once, well-formed, and every sheet compared with the model, row by
// row and cell by cell (xlsx_readback.h); a write error the library left in errno fails the workbook too.
// Throws VolpeError naming `file` (the target): cause AccessoNegato when the operating system denied the
// file, otherwise number kErroreScrittore with the cause (a full disk, an input/output error, or a file
// written only in part).

#include "common/file_descriptor.h"
#include "export/sheet_model.h"

#include <filesystem>

namespace volpe {

void scrivi_xlsx(const CartellaLavoro& cartella, FileDescriptor& fd, const std::filesystem::path& file,
                 const std::filesystem::path& cartella_temporanei);

} // namespace volpe
