#pragma once
// Writes call-book files for the tests: each record a 16-bit little-endian length and its text, the first 18
// bytes (call and locator) raised by the program's book offset.

#include "check/run/reference_archives.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"

#include <filesystem>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace volpe::test {

// One record: call (padded to 12) and locator (6), then `coda` unscrambled.
inline std::string record_book(std::string_view call, std::string_view locatore, std::string_view coda = "") {
    std::string testo = fit(call, 12) + fit(locatore, 6);
    for (char& c : testo)
        c = static_cast<char>(static_cast<unsigned char>(c) + kScostamentoBook);
    testo += coda;
    const auto n = static_cast<std::uint16_t>(testo.size());
    std::string out;
    out += static_cast<char>(n & 0xFF);
    out += static_cast<char>(n >> 8);
    return out + testo;
}

// A raw length field, for records the reader must refuse.
inline std::string lunghezza_book(std::int16_t n) {
    const auto u = static_cast<std::uint16_t>(n);
    return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

// A call book of the given calls and locators, written to `book`.
inline void scrivi_book(const std::filesystem::path& book,
                        const std::vector<std::pair<std::string, std::string>>& voci) {
    std::string bytes;
    for (const auto& [call, locatore] : voci)
        bytes += record_book(call, locatore);
    write_bytes_atomic(book, bytes);
}

// The program's call book (`Volpe_book.bin` in the program folder) of the contest's entrants, one record per
// line of the station list in Field_day (call and locator), written unless a book is there already, under
// whatever case of its name the console finds it: the book a whole-chain run loads with the station list and
// the libraries, as the console loads them. A book the folder holds is left as it is. The path of the book.
inline std::filesystem::path scrivi_book_partecipanti(const ContestPaths& paths) {
    const std::filesystem::path presente = file_di_riferimento(paths.programma(), names::kVolpeBook);
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(presente, ec)))
        return presente;
    const std::filesystem::path book = paths.in_programma(names::kVolpeBook);
    std::vector<std::pair<std::string, std::string>> voci;
    if (auto righe = try_read_lines(paths.in_field_day(store_names::kPartecipantiIta)))
        for (const std::string& r : *righe)
            voci.emplace_back(rtrim(left(r, 12)), mid(r, 13, 6));
    scrivi_book(book, voci);
    return book;
}

} // namespace volpe::test
