/*
 * Rates how closely a logged call matches the call under exam. `conta_call` counts the characters
 * found anywhere and the characters in place over the first ten positions, and builds two masks.
 * `valuta_call` picks the first rule, a to f, that those counts satisfy. `pattern_call` and
 * `un_carattere_diverso` test for a single differing character through wildcard patterns matched
 * by `corrisponde`. `pattern_simili` and `conta_esatta` serve the similar-call search and the
 * exact search.
 */
#include "check/search/call_rating.h"

#include "common/text.h"
#include "contest/call_match.h"

#include <algorithm>

namespace volpe {

namespace {

constexpr std::string_view kZeroErrori = " (0 err.) ";
constexpr std::string_view kUnErrore = " (1 err.) ";
constexpr std::string_view kDueErrori = " (2 err.) ";
constexpr std::string_view kSei = "      ";
constexpr std::string_view kCinque = "     ";
// Only the first ten characters of the call under exam are compared.
constexpr std::size_t kPosizioniEsaminate = 10;

} // namespace

ConteggioCall conta_call(std::string_view call_in_esame, std::string_view call_loggato) {
    ConteggioCall c;
    const std::size_t n = std::min(call_in_esame.size(), kPosizioniEsaminate);
    for (std::size_t k = 0; k < n; ++k) {
        const char x = call_in_esame[k];
        // Presence ignores position and is tested per character. For exam "IK1AA" against logged
        // "IK1AB", P = 5 because "A" is found, and Q = 4.
        const bool presente = call_loggato.find(x) != std::string_view::npos;
        const bool al_posto = k < call_loggato.size() && call_loggato[k] == x;
        c.presenti += presente ? 1 : 0;
        c.al_posto += al_posto ? 1 : 0;
        c.maschera_posizioni.push_back(al_posto ? x : '_');
        c.maschera_presenze.push_back(presente ? x : '_');
    }
    return c;
}

Valutazione valuta_call(std::string_view call_in_esame, std::string_view call_loggato) {
    const ConteggioCall c = conta_call(call_in_esame, call_loggato);
    // n is the whole length, while P and Q stop at ten characters.
    const int n = static_cast<int>(call_in_esame.size());
    const int p = c.presenti;
    const int q = c.al_posto;
    Valutazione v;
    const auto regola = [&](char r, std::string_view testo, std::string_view sep, std::string ultimo,
                            Esito esito) {
        v = Valutazione{r, testo, sep, std::move(ultimo), esito};
    };
    // Order matters, because the first rule that holds wins. Exam "IK1ABC" against "IK1ABD" gives
    // P = Q = 5, n = 6, so rule b applies. Exam "IK1ACB" against "IK1ABC" gives P = 6, Q = 4, so
    // rule e applies (Scambio).
    if (p == q && p == n)
        regola('a', kZeroErrori, kSei, c.maschera_posizioni, Esito::Nessuno);
    else if (p == q && p == n - 1)
        regola('b', kUnErrore, kCinque, c.maschera_posizioni, Esito::UnErrore);
    else if (p == n && q == n - 1)
        regola('c', kUnErrore, kCinque, c.maschera_posizioni, Esito::UnErrore);
    else if (n > 4 && p == q && p == n - 2)
        regola('d', kDueErrori, kSei, c.maschera_posizioni, Esito::DueErrori);
    else if (n > 4 && p == n && q == n - 2)
        regola('e', kDueErrori, kSei, c.maschera_posizioni, Esito::Scambio);
    else if (p == n - 1 && right(call_in_esame, 3) == right(call_loggato, 3))
        regola('f', kUnErrore, kSei, c.maschera_presenze, Esito::UnErrore);
    // When no rule holds, the default Valutazione with `regola` 0 is returned.
    return v;
}

std::array<std::string, 9> pattern_call(std::string_view call_loggato) {
    std::array<std::string, 9> p;
    for (std::size_t k = 1; k <= p.size(); ++k)
        p[k - 1] = left(call_loggato, k - 1) + "*" + mid(call_loggato, k + 1);
    return p;
}

bool un_carattere_diverso(std::string_view call_in_esame, std::string_view call_loggato) {
    const std::array<std::string, 9> p = pattern_call(call_loggato);
    // Only as many patterns as the logged call has characters are tried, so "IK1AB" tries five.
    const std::size_t fino = std::min(call_loggato.size(), p.size());
    for (std::size_t k = 0; k < fino; ++k)
        if (corrisponde(call_in_esame, p[k]))
            return true;
    return false;
}

std::array<std::string, 6> pattern_simili(std::string_view call_in_esame) {
    // For "IK1ABC", d = "1" and r = "C", giving "I*1**C", "I*1*C", "I1**C", "I1*C", "I*1C" and
    // "I1C".
    std::string d = "0";
    for (char c : call_in_esame)
        if (c >= '0' && c <= '9') {
            d = std::string(1, c);
            break;
        }
    const std::string r = right(call_in_esame, 1);
    return {"I*" + d + "**" + r, "I*" + d + "*" + r, "I" + d + "**" + r,
            "I" + d + "*" + r,   "I*" + d + r,       "I" + d + r};
}

int conta_esatta(std::string_view call_in_esame, std::string_view inizio) {
    int conta = 0;
    const std::size_t n = call_in_esame.size();
    // For "I5" against "I5X", positions 1 and 2 are found and the empty position 3 also counts,
    // giving 3. The loop then stops at k = 4.
    for (std::size_t k = 1; k <= kPosizioniEsaminate; ++k) {
        if (k > 3 && k > n)
            break;
        const std::string_view c = k <= n ? call_in_esame.substr(k - 1, 1) : std::string_view{};
        // An empty text is found at the start of any non-empty text.
        if (c.empty() ? !inizio.empty() : inizio.find(c) != std::string_view::npos)
            ++conta;
    }
    return conta;
}

} // namespace volpe
