#pragma once
// The texts of the unique-call stage's messages and questions.

#include "check/run/verdict_messages.h"

#include <string>
#include <string_view>

namespace volpe::msg_unici {

inline constexpr std::string_view kCallForzato = " Scrivi il call che vuoi considerare errato ";
// The forced call answered with a call that none of the station's QSOs carries.
inline std::string call_forzato_assente(std::string_view call, std::string_view stazione) {
    return " Il call '" + std::string(call) + "' non \xE8 fra i qso del log di " + std::string(stazione) +
           ".\r Scrivi il call di uno dei suoi qso,\r oppure lascia vuoto per non assegnare l'errore.";
}
inline constexpr std::string_view kTitoloErrorCall = msg_verdetti::kTitoloErrorCall;
inline constexpr std::string_view kTitoloErrorLocator = msg_verdetti::kTitoloErrorLocator;
inline constexpr std::string_view kSenzaUnici = " Log senza qso unici";
inline constexpr std::string_view kTitoloValutato = "Call valutato errato";
inline constexpr std::string_view kValido =
    " Il call del qso potrebbe essere ERRATO . \r Vuoi considerare valido il qso ?";
inline constexpr std::string_view kCallEsatto = " Scrivi il CALL esatto";
inline constexpr std::string_view kCallEsattoCorretto = msg_verdetti::kCallEsattoCorretto;
inline constexpr std::string_view kLocatoreEsatto = msg_verdetti::kLocatoreEsatto;
inline constexpr std::string_view kLocatoreEsatto2 = msg_verdetti::kLocatoreEsatto2;
// The tails of the unexpected-error messages.
inline constexpr std::string_view kCodaUnici = "    2 Contatta il fornitore del software";
inline constexpr std::string_view kCodaDettaglio = "   Call_unici Contatta il fornitore del software";
inline constexpr std::string_view kCodaLookup = "   21 Contatta il fornitore del software";
inline constexpr std::string_view kCodaErrorCallUnici = "   26 bis Contatta il fornitore del software";
inline constexpr std::string_view kCodaErroreLocatore =
    " Modulo locatore. Contatta il fornitore del software";
inline constexpr std::string_view kCodaMarcaUnico = "   25 Contatta il fornitore del software";
// The texts of a denied or busy list for the unique-frame call booking.
inline constexpr std::string_view kProtettoUnici = " Il file \xE8 protetto da scritura , accesso negato.";
inline constexpr std::string_view kInUsoUnici = "  <il file \xE8 in uso da altro programma>";

} // namespace volpe::msg_unici
