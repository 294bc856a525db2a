/*
 * Builds each contest folder path by joining a fixed name onto the program folder, or onto
 * Field_day beneath it; no method reads or creates anything on disk. The numbered top-level
 * folders hang off programma_. The X-, Y-, category and work folders go through field_day(), so
 * changing field_day() moves all of them.
 */
#include "contest_paths.h"

namespace volpe {

namespace fs = std::filesystem;

// The folder is taken by value and moved into programma_, so a temporary costs no extra copy.
ContestPaths::ContestPaths(fs::path program_folder) : programma_(std::move(program_folder)) {}

fs::path ContestPaths::field_day() const {
    return programma_ / std::string(names::kFieldDay);
}
fs::path ContestPaths::da_ricalcolare() const {
    return programma_ / std::string(names::kDaRicalcolare);
}
fs::path ContestPaths::ricalcolati() const {
    return programma_ / std::string(names::kRicalcolati);
}
fs::path ContestPaths::da_inserire() const {
    return programma_ / std::string(names::kDaInserire);
}
fs::path ContestPaths::separatore() const {
    return programma_ / std::string(names::kSeparatore);
}
// The code is joined as given: "1A" gives <program>/Field_day/1A, and nothing checks that it names
// a category.
fs::path ContestPaths::categoria(std::string_view code) const {
    return field_day() / std::string(code);
}
fs::path ContestPaths::x_swl() const {
    return field_day() / std::string(names::kXSwl);
}
fs::path ContestPaths::x_log_errati() const {
    return field_day() / std::string(names::kXLogErrati);
}
fs::path ContestPaths::x_da_ricontrollare() const {
    return field_day() / std::string(names::kXDaRicontrollare);
}
fs::path ContestPaths::x_file_log_doppi() const {
    return field_day() / std::string(names::kXFileLogDoppi);
}
fs::path ContestPaths::y_lista_errori() const {
    return field_day() / std::string(names::kYListaErrori);
}
// One level deeper: "2A" gives Field_day/Y_Lista errori/2A.
fs::path ContestPaths::y_lista_errori(std::string_view code) const {
    return y_lista_errori() / std::string(code);
}
fs::path ContestPaths::work() const {
    return field_day() / std::string(names::kWork);
}

} // namespace volpe
