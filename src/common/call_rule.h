#pragma once
// The rule a call must pass before it names a file or goes into an address: once trimmed, it holds only
// upper-case letters, digits and "/" (the "/" is written "_" in a file name). Anything else ("..", "\",
// blanks inside, lower case) is refused by the caller with a message.

#include <string>
#include <string_view>

namespace volpe {

bool is_allowed_call(std::string_view call);

// The call as it appears in a file name: every "/" written "_".
std::string call_in_file_name(std::string_view call);
// The call a file name's call stands for: every "_" written "/" (the undoing of `call_in_file_name`).
std::string call_from_file_name(std::string_view name);

} // namespace volpe
