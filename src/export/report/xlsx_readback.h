#pragma once
// A written workbook file read back and compared with the workbook it was written from.
//
// The workbook writer does not notice every failed write of its temporary files: a part of the workbook can
// lose a piece out of its middle and still be a whole member of a whole zip archive (zip_check.h), and even
// well-formed XML. So every XML part (".xml", ".rels") of the file on the disk is read once, by a real XML
// parser, and from that one reading it must be well-formed (a text with a piece cut out of its middle often
// still closes every element it opens, but leaves a tag broken); every element that states how many children
// it holds (`count`; `uniqueCount` of the shared strings; `size` of a vector of the document's properties)
// must hold that many, so that a style or a string lost with a piece of its part does not pass; and the
// workbook must be the model's: the sheets (their number, names and order, through the workbook and its
// relationships), and in every sheet every row and every cell, its reference and its value (a number, a text
// through the shared strings, or none).
//
// What the writer puts into a sheet from the model: each cell of the model (a text as its UTF-8 characters,
// the control characters other than tab and line feed as "_xHHHH_"; an empty text as a cell without a value);
// every cell of a merged range, without a value, where the model has none; a row for every row with a cell or
// a height of its own.

#include "export/sheet_model.h"

#include <map>
#include <string>
#include <string_view>

namespace volpe {

// What the read-back found (for a log, not for the operator); both empty when the file holds exactly the
// sheets and cells of the model.
struct Rilettura {
    // A part that is not well-formed XML ("member <name>: XML not whole"): the file was not written whole.
    std::string non_intero;
    // Otherwise the first difference from the model, naming the part.
    std::string differenza;
};

// `membri`: the parts of the workbook file by name, as zip_check.h reads them.
Rilettura rileggi_cartella(const CartellaLavoro& cartella, const std::map<std::string, std::string>& membri);

// True when `testo` is well-formed XML, as the read-back judges a part: optional declaration, one root
// element, every tag whole and every element closed in order, then only blanks.
bool xml_intero(std::string_view testo);

} // namespace volpe
