#pragma once
// The check that a written workbook file is whole, read back from the disk before it replaces the old one.
//
// A workbook is a zip archive: the check reads its closing record and central directory, and for every member
// its local record (which must agree with the directory), inflates its data and compares the size and CRC-32
// the directory gives. A member whose text was cut while it was being made has a sound CRC of the cut text:
// so every XML member (".xml", ".rels") must also be well-formed XML, read by a real XML parser (a text with
// a piece cut out of its middle often still closes every element it opens, but leaves a tag broken).

#include <map>
#include <string>
#include <string_view>

namespace volpe {

// A zip archive read back: what is wrong with it (empty when it is whole) and, when it is whole, the text
// of every member by name.
struct ArchivioLetto {
    std::string difetto;
    std::map<std::string, std::string> membri;
};

ArchivioLetto leggi_zip(std::string_view archivio);

// Empty when `archivio` (the bytes of the whole file) is a whole zip archive of whole members; otherwise what
// is wrong, naming the member (for a log, not for the operator).
std::string difetto_zip(std::string_view archivio);

// True when `testo` is well-formed XML: optional declaration, one root element, every tag whole and every
// element closed in order, then only blanks.
bool xml_intero(std::string_view testo);

} // namespace volpe
