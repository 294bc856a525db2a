#pragma once
// The texts of the unique-call stage's messages and questions.

#include <string_view>

namespace volpe::msg_unici {

inline constexpr std::string_view kCallForzato = " Scrivi il call che vuoi considerare errato ";
inline constexpr std::string_view kTitoloErrorCall = "Error call";
inline constexpr std::string_view kTitoloErrorLocator = "Error locator";
inline constexpr std::string_view kSenzaUnici = " Log senza qso unici";
inline constexpr std::string_view kTitoloValutato = "Call valutato errato";
inline constexpr std::string_view kValido =
    " Il call del qso potrebbe essere ERRATO . \r Vuoi considerare valido il qso ?";
inline constexpr std::string_view kCallEsatto = " Scrivi il CALL esatto";
inline constexpr std::string_view kCallEsattoCorretto = " Scrivi il CALL esatto / Corretto ";
inline constexpr std::string_view kLocatoreEsatto = " Scrivi il locatore esatto o conferma locatore";
inline constexpr std::string_view kLocatoreEsatto2 = " Scrivi il LOCATORE esatto 2";
// The tails of the unexpected-error messages.
inline constexpr std::string_view kCodaUnici = "    2 Contatta il fornitore del software";
inline constexpr std::string_view kCodaDettaglio = "   Call_unici Contatta il fornitore del software";
inline constexpr std::string_view kCodaLookup = "   21 Contatta il fornitore del software";
inline constexpr std::string_view kCodaErrorCallUnici = "   26 bis Contatta il fornitore del software";
inline constexpr std::string_view kCodaErroreLocatore =
    " Modulo locatore. Contatta il fornitore del software";
inline constexpr std::string_view kCodaMarcaUnico = "   25 Contatta il fornitore del software";
inline constexpr std::string_view kCodaErroreCall = "   20 Contatta il fornitore del software";
inline constexpr std::string_view kCodaConfermaErrore = "   23 Contatta il fornitore del software";
// The texts of a denied or busy list for the unique-frame call booking.
inline constexpr std::string_view kProtettoUnici = " Il file \xE8 protetto da scritura , accesso negato.";
inline constexpr std::string_view kInUsoUnici = "  <il file \xE8 in uso da altro programma>";

} // namespace volpe::msg_unici
