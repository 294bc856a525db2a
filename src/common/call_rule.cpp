/*
 * Checks a call against the allowed characters and converts it to and from its file-name form.
 */
#include "common/call_rule.h"

#include "common/text.h"

namespace volpe {

bool is_allowed_call(std::string_view call) {
    // An empty or all-blank call passes.
    for (char ch : trim_view(call)) {
        const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '/';
        if (!ok)
            return false;
    }
    return true;
}

std::string call_in_file_name(std::string_view call) {
    std::string out(call);
    // The two conversions swap "/" and "_" in opposite directions.
    for (char& c : out)
        if (c == '/')
            c = '_';
    return out;
}

std::string call_from_file_name(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c == '_')
            c = '/';
    return out;
}

} // namespace volpe
