#pragma once
// The end of the message that stops a recompute on a partner's locator that is not valid: both the check of
// the folder and the pass give it.

#include <string>

namespace volpe::test {

inline const std::string kPartnerTail =
    std::string("\r                     ") +
    "\r Controlla numeri e lettere. Non ci possono essere numeri oltre ai due centrali," +
    "\r verifica la lettera O con lo zero 0, " +
    "\r le lettere valide sono: da AA a XX. Non sono validi le lettere Y e Z." +
    "\r PROGRAMMA TERMINATO. Correggi e ripeti.\r  ";

} // namespace volpe::test
