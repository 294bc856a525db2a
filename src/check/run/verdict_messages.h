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
// An answer that is no call or no locator: what was typed, then what a valid one is.
inline constexpr std::string_view kNonCallValido =
    " non \xE8 un call valido.\r Un call \xE8 fatto solo di lettere, cifre e /, senza spazi"
    " (per esempio IK1ABC/P).\r Scrivilo di nuovo, oppure lascia vuoto per annullare.";
inline constexpr std::string_view kNonLocatoreValido =
    " non \xE8 un locatore valido.\r Un locatore ha 6 caratteri: due lettere da A a R, due cifre\r"
    " e due lettere da A a X (per esempio JN45AB).\r Scrivilo di nuovo, oppure lascia vuoto per annullare.";
inline constexpr std::string_view kCodaErroreCall = "   20 Contatta il fornitore del software";
inline constexpr std::string_view kCodaConfermaErrore = "   23 Contatta il fornitore del software";

} // namespace volpe::msg_verdetti
