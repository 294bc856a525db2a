/*
 * Names a station's error-list file in its category folder from the trimmed call, and offers a
 * checked form of that name for the console.
 */
#include "contest/error_list_path.h"

#include "common/call_rule.h"
#include "common/text.h"

namespace volpe {

std::filesystem::path percorso_lista_errori(const ContestPaths& paths, std::string_view categoria,
                                            std::string_view call_log) {
    return paths.categoria(categoria) /
           (call_in_file_name(trim(call_log)) + std::string(names::kListaErroriSuffix));
}

std::optional<std::filesystem::path>
lista_errori_in_console(const ContestPaths& paths, std::string_view categoria, std::string_view call) {
    // Any other category, or a call failing the call rule, gives nullopt before any path is built.
    if (!is_allowed_call(call) || (categoria != "1A" && categoria != "2A"))
        return std::nullopt;
    return percorso_lista_errori(paths, categoria, call);
}

} // namespace volpe
