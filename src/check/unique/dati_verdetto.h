#pragma once
// What the verdicts on the unique call in view decide from, kept apart from what the frame paints: the call
// with its locator and km (the `Call_unici` entry the detail took), and what the detail and the look-ups
// found of it. The unique-call engine holds the one copy: the detail builds it afresh for each entry, the
// look-ups and the acceptance change it, and the rest of the console reads it through the engine
// (`UniqueChecks::verdetto`) or, for the call alone, as the call chosen last (`CallInVista`).

#include "common/km.h"

#include <string>

namespace volpe {

struct DatiVerdetto {
    // The unique call in view: its call (trailing blanks removed), its locator and its km.
    std::string call_selezionato;
    std::string locatore_selezionato;
    Km km_selezionato;
    // The other logs' lines that hold the call: a call-error verdict asks for the call when the chosen
    // same-locator row and the chosen presence row disagree while it has any.
    int presenze_call_unico = 0;
    // 1: the call has exactly one presence; the look-up of the probable call says so once and clears it.
    int unica_presenza = 0;
    // 1: a verdict is suggested (the acceptance then asks nothing).
    int decisione_suggerita = 0;
    // 1: the foreign library holds the call in its locator (the acceptance then asks nothing).
    int unico_in_libreria_estera = 0;
    // 1: the call book, or the similar call chosen, confirms the call.
    int unico_confermato = 0;
    // 1: a foreign log holds the call.
    int trovato_in_log_esteri = 0;
    // The rule of the suggested verdict (1 to 7), 0 when none applied.
    int regola = 0;
};

} // namespace volpe
