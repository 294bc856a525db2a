#pragma once
// The probable correct call of a unique call: among the QSOs the other logs made with stations in the unique
// call's locator, the first call that differs from it at one place (a character wrong, missing or added),
// or failing that at two adjacent places. It is shown beside the unique call with an arrow to the presence
// list, whose row holding it is selected with the call-error button lit.

#include "check/unique/unique_call_lookups.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The patterns of one pass: pass 1 puts "*" in place of each character in turn, pass 2 "**" in place of two
// adjacent characters (positions 1 to 10).
std::vector<std::string> modelli_probabile(std::string_view call, int passo);

// The first call of `righe` (library lines of the locator, in file order) that a pattern of pass 1 matches,
// else of pass 2; nullopt when none (the unique call itself counts as a match).
std::optional<std::string> candidato_probabile(std::string_view call,
                                               const std::vector<std::string_view>& righe);

// The search for the selected `Call_unici` entry `voce`, on the frame and the verdict's values as the detail
// left them. Returns the call it armed for the search in another station's log (the presence row it chose
// sent a log), nullopt when none.
[[nodiscard]] std::optional<std::string> cerca_probabile(FrameUnici& f, DatiVerdetto& v, const DatiUnici& d,
                                                         const QsoDellaStazione& voce);

} // namespace volpe
