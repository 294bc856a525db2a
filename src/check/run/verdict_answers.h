#pragma once
// The corrected value of a call or locator verdict: taken from the frame's suggestion, or asked of the
// operator. A "*" or an empty answer cancels the verdict (nullopt); answers are taken in upper case, blanks
// at both ends left out. An answer that is no call (anything but letters, digits and "/", a blank inside, no
// letter or no digit) or no valid six-character locator is refused with a message and asked again.

#include "check/run/error_list.h"
#include "check/run/qso_della_stazione.h"
#include "common/dialogs.h"
#include "common/km.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The corrected call: the suggestion (12 characters) unless `chiedi`, or when it is empty; asked (proposing
// `proposto`) until the answer is a call. The first 12 characters of the answer, blank-filled.
std::optional<std::string> call_corretto(Dialogs& dialogs, std::string_view suggerito, bool chiedi,
                                         std::string_view prompt, std::string_view proposto = {});

// A locator asked until the answer is six characters that pass the locator rule (`locatore_valido`).
std::optional<std::string> chiedi_locatore(Dialogs& dialogs, std::string_view prompt,
                                           std::string_view proposto);

// The corrected locator of a doubtful locator, from the locators of the rows of `Lista_locatori` (empty for a
// row that names none) and its chosen row `scelto` (-1 none): the first row's locator when the first two rows
// agree; asked (proposing the chosen row's) when they differ or only one row exists; asked with no proposal
// when neither gives one.
std::optional<std::string> locatore_corretto_dubbio(Dialogs& dialogs,
                                                    const std::vector<std::string>& locatori, int scelto);

// The partner of a QSO as a booking takes it: the worked call in 12 characters.
std::string partner_prenotato(const QsoDellaStazione& q);

// The booking of a call or locator error of QSO `q`, `km` taken off the score: `registrato` was logged,
// `corretto` is taken as right. An earlier entry of the same type refuses it naming the partner's
// 12-character field.
Prenotazione prenotazione_verdetto(const QsoDellaStazione& q, VoceErrore voce, Km km, std::string_view parola,
                                   std::string_view registrato, std::string_view corretto);

} // namespace volpe
