#pragma once
// What the log check and the recompute pass read alike from an incoming log: the station's own call from its
// PCall line, the base call derived from it, the partner-locator rule and the messages both show. A QSO
// record is split by `campi_record_vista` (contest/record_qso.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The text from the 7th character on of the first line whose first five characters, upper-cased, read
// "PCALL"; empty when there is none.
std::string own_call_of(const std::vector<std::string_view>& lines);

// The call the station works under, for spotting its own call among the QSOs: no "/" gives the whole call, a
// "/" at character 1 gives none, at 2-4 the text after it (a prefix), at 5 or later the text before it (a
// suffix). A base call shorter than kMinBaseCall characters (the "P" of "Q2A/P") is not returned, since it
// would match records that merely contain it.
inline constexpr std::size_t kMinBaseCall = 3;
std::string base_call_of(std::string_view own_call);

// A partner locator as a QSO must give it: exactly six characters that follow the locator rule (upper case).
bool is_qso_locator(std::string_view upper_locator);

// The messages the check and the pass share: the lines of the invalid-partner-locator box after its second
// line, and the first three lines of the box about an Italian station outside JN/JM.
extern const std::string_view kLocatoreQsoCoda;
std::string testa_locatore_fuori_italia(std::string_view own_locator);

} // namespace volpe
