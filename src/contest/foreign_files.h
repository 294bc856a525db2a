#pragma once
// The reference files of the foreign logs, prepared outside the program and placed in Field_day, and the band
// text a category code gives. The program only reads these files; their names are matched without regard to
// case ("est-144-.qso" and "EST-144-.QSO" name one file).

#include "contest/contest_paths.h"

#include "contest/line_columns.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

namespace names {
inline constexpr std::string_view kEstTuttiLog = "est-tutti_log.qso";
inline constexpr std::string_view kEstDoppi = "est-doppi.qso";
inline constexpr std::string_view kEstPartecipanti = "Est-partecipanti.qso";
inline constexpr std::string_view kEstBiblioteca = "Est-biblioteca.qso";
inline constexpr std::string_view kVolpeBook = "Volpe_book.bin";
inline constexpr std::string_view kVolpeBrughiBook = "Volpe_brughi_book.bin";
} // namespace names

// The columns of a call-book record (`tracciato_book`, decoded): the call and its locator.
namespace colonne_book {
inline constexpr Colonna kCall{1, 12};
inline constexpr Colonna kLocatore{13, 6};
} // namespace colonne_book

// The foreign-log table's lines (a foreign log's lines, which no step of the program fills): the line's first
// call in columns 1-12; as its readers show them, the first 36 characters, or the first 19 and characters
// 28-33.
namespace colonne_log_estero {
inline constexpr Colonna kCall{1, 12};
inline constexpr Colonna kMostrata{1, 36};
inline constexpr Colonna kMostrataBreve{1, 19};
inline constexpr Colonna kMostrataCoda{28, 6};
} // namespace colonne_log_estero

// The first call of a foreign log's line, blanks kept (shorter where the line is).
inline std::string_view call_di_log_estero(std::string_view riga) {
    return campo(riga, colonne_log_estero::kCall);
}

// What the unique-call frame shows of a foreign log's line: its first 36 columns, or its first 19 and columns
// 28-33, each blank-filled to its width.
std::string mostrata_log_estero(std::string_view riga);
std::string mostrata_breve_log_estero(std::string_view riga);

// The band text of a category code: "144" for "1A", "2A", "59", "MS", "LP"; "432", "1k3", "2k3", "4k3",
// "5k7", "10G", "24G", "47G", "76G" for the pairs "03"/"04" (and "60") to "19"/"20"; empty for any other
// code.
std::string banda_da_categoria(std::string_view categoria);

// "est-" & band text & "-.qso".
std::string nome_file_estero_banda(std::string_view categoria);

// The file `name` in `folder` whatever the case of its name: the exact name when it exists, else the first
// entry (by name) that equals it without regard to case, else folder/name (which does not exist). The
// folder's names are listed once and listed again only when the folder changed (its identity: device, inode,
// size, modification and change times), so that a look-up in a folder of thousands of logs does not read it
// whole each time. A listing taken within two seconds of the folder's last change is not kept.
std::filesystem::path file_di_riferimento(const std::filesystem::path& folder, std::string_view name);

// The files `nomi` of one `folder`, each found as the one-name form finds it, in the order asked. The folder
// is listed at most once for them all, and only when some name is not there exactly: a folder that changes
// all the time (and so keeps no listing) costs one listing per call, not one per name.
std::vector<std::filesystem::path> file_di_riferimento(const std::filesystem::path& folder,
                                                       std::span<const std::string_view> nomi);

} // namespace volpe
