#pragma once
// The texts of the verdicts that book a call or locator error: the questions that ask the corrected value,
// their titles, and the tails of the locator frame's unexpected-error messages.

#include <string_view>

namespace volpe::msg_verdetti {

inline constexpr std::string_view kTitoloErrorCall = "Error call";
inline constexpr std::string_view kTitoloErrorLocator = "Error locator";
inline constexpr std::string_view kCallEsattoCorretto = " Scrivi il CALL esatto / Corretto ";
inline constexpr std::string_view kLocatoreEsatto = " Scrivi il locatore esatto o conferma locatore";
inline constexpr std::string_view kLocatoreEsatto2 = " Scrivi il LOCATORE esatto 2";
inline constexpr std::string_view kCodaErroreCall = "   20 Contatta il fornitore del software";
inline constexpr std::string_view kCodaConfermaErrore = "   23 Contatta il fornitore del software";

} // namespace volpe::msg_verdetti
