#pragma once
// Where a station's error list lives: Field_day/<categoria>/<call> Lista errori.err, the call trimmed and
// every "/" written "_". The one place that builds the name; callers that take the call from a row check it
// first with `is_allowed_call` (common/call_rule.h), so the path never leaves the category folder.

#include "contest/contest_paths.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace volpe {

std::filesystem::path percorso_lista_errori(const ContestPaths& paths, std::string_view categoria,
                                            std::string_view call_log);

// The error list of the station `call` of a classification the check console loads: nothing when the call
// fails the call rule or the category is not "1A" or "2A", so no list outside those two folders is named.
std::optional<std::filesystem::path>
lista_errori_in_console(const ContestPaths& paths, std::string_view categoria, std::string_view call);

} // namespace volpe
