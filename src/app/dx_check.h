#pragma once
// The button "controlla DX" of the main window: the distance between the log's own locator and the locator of
// the declared longest-distance contact (the box `locdx`).

#include "common/dialogs.h"

#include <string>
#include <string_view>

namespace volpe {

// `controlladx_Click`. Upper-cases `locatore_log` in place. An own locator that fails the rule (on its first
// six characters; a shorter text fails) throws EndProgram with its message. The text of `locdx` equal to the
// own locator gives 1; a DX locator that fails the rule shows " LOCATORE ERRATO " and gives 0; otherwise the
// distance in km. Returns the text for `qrbkm`, without a leading blank.
std::string controlla_dx(std::string& locatore_log, std::string_view locdx, Dialogs& dialogs);

namespace msg_dx {
inline constexpr std::string_view kLocatoreLogErrato =
    " LOCATORE ERRATO     programma terminato - controlla log";
inline constexpr std::string_view kLocatoreDxErrato = " LOCATORE ERRATO ";
} // namespace msg_dx

} // namespace volpe
