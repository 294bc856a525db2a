#pragma once
// How the partner copied the call under exam: the counts, masks and rating rules of the partner search, the
// nine one-character patterns of its pattern pass, the six similar-call patterns and the count of the exact
// search. Pure functions of the two calls.

#include <array>
#include <string>
#include <string_view>

namespace volpe {

// The counts and masks of one logged call against the call under exam, over its first min(n, 10)
// characters (n = length of the call under exam).
struct ConteggioCall {
    int presenti = 0;               // P: characters found anywhere in the logged call
    int al_posto = 0;               // Q: characters equal to the logged call's at the same position
    std::string maschera_posizioni; // each character kept when in place, "_" otherwise
    std::string maschera_presenze;  // each character kept when found anywhere, "_" otherwise
};
ConteggioCall conta_call(std::string_view call_in_esame, std::string_view call_loggato);

// Which flag a rating raises.
enum class Esito { Nessuno, UnErrore, DueErrori, Scambio };

// The rating of a logged call: rule 'a' to 'f', or 0 when no rule holds.
struct Valutazione {
    char regola = 0;
    std::string_view testo;      // " (0 err.) ", " (1 err.) " or " (2 err.) "
    std::string_view separatore; // six blanks, five for rules b and c
    std::string ultimo;          // the mask the rule shows
    Esito esito = Esito::Nessuno;
};
// The first rule that holds, in the order a to f.
Valutazione valuta_call(std::string_view call_in_esame, std::string_view call_loggato);

// The patterns of the pattern pass: pattern k (1 to 9, index k - 1) is the logged call with its k-th
// character replaced by "*" (the call itself followed by "*" when it is shorter than k).
std::array<std::string, 9> pattern_call(std::string_view call_loggato);
// True when `call_in_esame` matches one of the logged call's patterns 1 to min(length, 9): the logged call
// is the call under exam with at most one character changed, added or dropped.
bool un_carattere_diverso(std::string_view call_in_esame, std::string_view call_loggato);

// The six patterns of the similar-call search, in their order, from the call under exam: its first digit d
// ("0" when it has none) and its last character r.
std::array<std::string, 6> pattern_simili(std::string_view call_in_esame);

// The exact search's count: the characters of the call under exam (1 to 3 always, 4 to 10 when the call has
// them, never 11 and 12) that occur anywhere in `inizio`, the start of the worked call. A missing one of the
// first three is an empty text, which every non-empty start holds.
int conta_esatta(std::string_view call_in_esame, std::string_view inizio);

} // namespace volpe
