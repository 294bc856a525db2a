#pragma once
// The detail of the selected unique call (`Call_unici_Click`): the similar calls of the other logs, the calls
// worked in its locator with their presences, whether it sent a log and what it declared, its lines in
// other categories and in the foreign library, the warnings on its syntax, the suggested verdict and the
// probable correct call. It writes nothing; the result is the frame's whole content.

#include "check/unique/unique_call_lookups.h"

#include <string_view>

namespace volpe {

inline constexpr std::string_view kSeparatoreSimili = "------------------------------------------>";

// The suggested verdict from the frame's values (the same-locator rows, `decisione_suggerita`,
// `trovato_in_log_esteri`, `unico_confermato`) and whether a similar line belongs to a foreign log: the first
// rule that holds lights one verdict button, moves the focus and (but for rule 1) marks the decision
// suggested; `f.regola` names it, 0 when none holds (the verdict buttons then keep their colours and the
// search everywhere turns yellow).
void suggerisci_verdetto(FrameUnici& f, bool titolare_estero);

// The frame for the `Call_unici` entry `voce`, built from its reset state, and in `simili` the rows of
// `Lista_simili` with the one chosen (both replaced).
FrameUnici dettaglio_unico(const DatiUnici& d, const QsoDellaStazione& voce,
                           ElencoScelto<RigaSimile>& simili);

} // namespace volpe
