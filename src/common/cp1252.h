#pragma once
// Display conversion of log bytes (Windows-1252) to UTF-8. Files are never converted: only what is shown.

#include <string>
#include <string_view>

namespace volpe {

std::string cp1252_to_utf8(std::string_view bytes);
// The reverse for text typed by the operator and for paths; characters outside Windows-1252 become "?". A
// byte that is not part of UTF-8 (a file name in the system's 8-bit encoding) is kept as it is.
std::string utf8_to_cp1252(std::string_view text);

} // namespace volpe
