#pragma once
// A written workbook file read back and compared with the workbook it was written from.
//
// The workbook writer does not notice every failed write of its temporary files: a part of the workbook can
// lose a piece out of its middle and still be a whole member of a whole zip archive, and even well-formed
// XML. So the file on the disk is read back part by part and compared with the model: the sheets (their
// number, names and order, through the workbook and its relationships), and in every sheet every row and
// every cell, its reference and its value (a number, a text through the shared strings, or none). Besides, in
// every XML part an element that states how many children it holds (`count`; `uniqueCount` of the shared
// strings; `size` of a vector of the document's properties) holds that many, so that a style or a string lost
// with a piece of its part does not pass.
//
// What the writer puts into a sheet from the model: each cell of the model (a text as its UTF-8 characters,
// the control characters other than tab and line feed as "_xHHHH_"; an empty text as a cell without a value);
// every cell of a merged range, without a value, where the model has none; a row for every row with a cell or
// a height of its own.

#include "export/sheet_model.h"

#include <map>
#include <string>

namespace volpe {

// Empty when `membri` (the parts of the workbook file by name, as zip_check.h reads them) hold exactly the
// sheets and cells of `cartella`; otherwise the first difference found, naming the part (for a log, not for
// the operator).
std::string differenza_cartella(const CartellaLavoro& cartella,
                                const std::map<std::string, std::string>& membri);

} // namespace volpe
