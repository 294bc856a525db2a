#pragma once
// The check that a written workbook file is whole, read back from the disk before it replaces the old one.
//
// A workbook is a zip archive: the check reads its closing record and central directory, and for every member
// its local record (which must agree with the directory), inflates its data and compares the size and CRC-32
// the directory gives. A member whose text was cut while it was being made has a sound CRC of the cut text:
// so every XML member (".xml", ".rels") must also be whole XML, every element it opens closed and nothing but
// blanks after its root element.

#include <string>
#include <string_view>

namespace volpe {

// Empty when `archivio` (the bytes of the whole file) is a whole zip archive of whole members; otherwise what
// is wrong, naming the member (for a log, not for the operator).
std::string difetto_zip(std::string_view archivio);

// True when `testo` is whole XML: optional declaration, one root element whose every element is closed in
// order, then only blanks. Comments, processing instructions and CDATA sections are skipped.
bool xml_intero(std::string_view testo);

} // namespace volpe
