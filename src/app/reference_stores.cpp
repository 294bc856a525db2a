/*
 * Reads and bounds the station list in Field_day, rewrites its `partecipanti.tot` copy through
 * `sostituisci_file`, and counts the call book's lines in the program folder. A missing station
 * list gives an empty list, and a missing call book gives nullopt; neither is an error.
 */
#include "reference_stores.h"

#include "check/run/reference_archives.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "contest/store_formats.h"
#include "contest/transazione.h"

namespace volpe {

namespace {
constexpr std::string_view kVolpeBook = "Volpe_book.bin";
} // namespace

std::filesystem::path file_partecipanti(const ContestPaths& paths) {
    return paths.in_field_day(store_names::kPartecipantiIta);
}

std::vector<std::string> carica_partecipanti(const ContestPaths& paths) {
    auto righe = try_read_lines(file_partecipanti(paths));
    if (!righe)
        return {};
    // Exactly 10000 lines pass. At 10001 the function throws before returning anything.
    if (righe->size() > kMaxPartecipanti)
        throw VolpeError(errnum::kSubscript, "the station list holds more than 10000 lines",
                         file_partecipanti(paths).string(), ErrorCause::TooManyLines);
    return std::move(*righe);
}

void scrivi_partecipanti_tot(const ContestPaths& paths, const std::vector<std::string>& partecipanti) {
    sostituisci_file(paths, paths.in_field_day(store_names::kPartecipantiTot), join_crlf(partecipanti));
}

std::optional<long> conta_righe_book(const ContestPaths& paths) {
    // The call book is read from the program folder, not Field_day. Counting is left to the
    // overload that takes the bytes.
    const auto bytes = try_read_bytes(paths.in_programma(kVolpeBook));
    if (!bytes)
        return std::nullopt;
    return conta_righe_book(*bytes);
}

} // namespace volpe
