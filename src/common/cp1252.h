#pragma once
// Display conversion of log bytes (Windows-1252) to UTF-8. Files are never converted: only what is shown.

#include <string>
#include <string_view>

namespace volpe {

std::string cp1252_to_utf8(std::string_view bytes);
// The reverse for text typed by the operator; characters outside Windows-1252 become "?".
std::string utf8_to_cp1252(std::string_view text);

} // namespace volpe
