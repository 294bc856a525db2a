#pragma once
// The warnings on the call and the locator of a unique call, shown before a verdict is taken: a locator that
// breaks the locator rule, an entrant whose base call the portable call carries, and digit patterns that
// point to a mistyped call. They only return texts; nothing is booked.

#include "contest/station_list.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

inline constexpr std::string_view kTitoloLocatoreErrato = " LOCATORE ERRATO";

// The text of the " LOCATORE ERRATO" box when the locator (upper-cased for the test, quoted as read) breaks
// the locator rule; nullopt when it is valid.
std::optional<std::string> avviso_locatore(std::string_view locatore_selezionato);

// The base call of a portable call: after a "/" at position 1 to 4 (at most 12 characters), before a "/"
// at position 5 or later, between two "/"; empty without "/" or with three or more.
std::string call_base_portatile(std::string_view call);

// The message strip's caption for an entrant whose line holds the base call (the last such line); empty
// when none or no base call.
std::string messaggio_partecipante(std::string_view call, const ElencoPartecipanti& partecipanti);

struct AvvisoSintassi {
    int test = 0;                // 1 to 4
    std::string troppi_numeri;   // the blinking warning's text
    std::string messaggio_unici; // the strip's caption, empty when the test leaves it alone
    bool giallo = false;         // the strip turns yellow
};

// The call-syntax warning of a call, nullopt when none applies (at most one does).
std::optional<AvvisoSintassi> avviso_sintassi(std::string_view call);

} // namespace volpe
