#pragma once
// Rows the console's window tests write: a 1A station row of the classification and a band-library line.

#include "common/text.h"
#include "contest/store_formats.h"

#include <string>
#include <string_view>

namespace volpe::test {

// A station row of 122 characters: call, locator JN45AB, 10 QSOs, 500 km claimed, the final score given.
inline std::string riga_console(std::string_view call, std::string_view finale) {
    std::string r(122, ' ');
    r.replace(0, 12, fit(call, 12));
    r.replace(13, 6, "JN45AB");
    r.replace(52, 4, " 10 ");
    r.replace(81, 10, fit(" 500", 10));
    r.replace(104, 10, fit(finale, 10));
    r.replace(114, 8, " 0.0  0 ");
    return r;
}

// A band-library line: `owner` worked `call` in `loc`.
inline std::string lib_console(std::string_view owner, std::string_view call, std::string_view loc) {
    return *tracciato_lib_banda(fit(owner, 12), QsoLibreria{call, loc, 100, "MI"});
}

} // namespace volpe::test
