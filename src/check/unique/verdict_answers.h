#pragma once
// The corrected value of a call or locator verdict: taken from the frame's suggestion, or asked of the
// operator. A "*" or an empty answer cancels the verdict (nullopt); answers are taken in upper case. A
// locator is asked again until the answer has exactly six characters.

#include "common/dialogs.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The fields the verdicts read from a row of `Call_unici` or `Lista_dubbi`.
struct RigaVerdetto {
    std::string call;     // 13-24, 12 characters: the partner call, also the call as logged
    std::string locatore; // 25-30
    std::string km;       // 32-35
    std::string numero;   // 37-40 trimmed, at least three digits ("007", "012", "123", "1234")
};
RigaVerdetto leggi_riga_verdetto(std::string_view riga);

// The corrected call of a unique call: the suggestion (12 characters) unless `chiedi`, or when it is empty;
// asked with no proposed text. The first 12 characters of the answer, blank-filled.
std::optional<std::string> call_corretto(Dialogs& dialogs, std::string_view suggerito, bool chiedi,
                                         std::string_view prompt, std::string_view proposto = {});

// A six-character locator asked until the answer has six characters (leading and trailing blanks left out).
std::optional<std::string> chiedi_locatore(Dialogs& dialogs, std::string_view prompt,
                                           std::string_view proposto);

// The corrected locator of a doubtful locator, from the rows of `Lista_locatori` (columns 25-30) and its
// selected row `scelto` (-1 none): the first row's locator when the first two rows agree; asked (proposing
// the selected row's) when they differ or only one row exists; asked with no proposal when there is no row.
std::optional<std::string> locatore_corretto_dubbio(Dialogs& dialogs,
                                                    const std::vector<std::string>& locatori, int scelto);

} // namespace volpe
