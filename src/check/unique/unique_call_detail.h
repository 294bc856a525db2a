#pragma once
// The detail of the selected unique call (`Call_unici_Click`): the similar calls of the other logs, the calls
// worked in its locator with their presences, whether it sent a log and what it declared, its lines in
// other categories and in the foreign library, the warnings on its syntax, the suggested verdict and the
// probable correct call. It writes nothing; the result is the frame's whole content, the values the verdicts
// decide from and the call it armed for the search in another station's log.

#include "check/unique/unique_call_lookups.h"

#include <optional>
#include <string>
#include <string_view>

namespace volpe {

inline constexpr std::string_view kSeparatoreSimili = "------------------------------------------>";

// The suggested verdict from the same-locator rows of the frame, the verdict's values (`decisione_suggerita`,
// `trovato_in_log_esteri`, `unico_confermato`) and whether a similar line belongs to a foreign log: the first
// rule that holds lights one verdict button, moves the focus and (but for rule 1) marks the decision
// suggested; `v.regola` names it, 0 when none holds (the verdict buttons then keep their colours and the
// search everywhere turns yellow).
void suggerisci_verdetto(FrameUnici& f, DatiVerdetto& v, bool titolare_estero);

// The detail of one `Call_unici` entry: what the frame paints, what the verdicts decide from, the partner
// call a look-up handed to the searches (`da_cercare`, nullopt when none was), and the call the search in
// another station's log is to be armed with (`ricerca_su_log`: the entry's call when it sent a log, or the
// call a look-up armed last; nullopt when the frame does not offer the search).
struct DettaglioUnico {
    FrameUnici frame;
    DatiVerdetto verdetto;
    std::optional<std::string> da_cercare;
    std::optional<std::string> ricerca_su_log;
};

// The detail of the `Call_unici` entry `voce`, built from the reset state, and in `simili` the rows of
// `Lista_simili` with the one chosen (replaced).
DettaglioUnico dettaglio_unico(const DatiUnici& d, const QsoDellaStazione& voce,
                               ElencoScelto<RigaSimile>& simili);

} // namespace volpe
