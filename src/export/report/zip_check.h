#pragma once
// The check that a written workbook file is whole, read back from the disk before it replaces the old one.
//
// A workbook is a zip archive: the check reads its closing record and central directory, and for every member
// its local record (which must agree with the directory), inflates its data and compares the size and CRC-32
// the directory gives. Each member is inflated once, here. A member whose text was cut while it was being
// made has a sound CRC of the cut text: the read-back (xlsx_readback.h) then reads every XML member's text
// once and finds it not well-formed or different from the model.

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

// Empty when `archivio` (the bytes of the whole file) is a whole zip archive of whole members (each of the
// size and CRC its directory entry gives); otherwise what is wrong, naming the member (for a log, not for the
// operator).
std::string difetto_zip(std::string_view archivio);

} // namespace volpe
