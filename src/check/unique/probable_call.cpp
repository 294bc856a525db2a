/*
 * Finds the probable correct call for a unique call and marks it on the frame. `modelli_probabile`
 * builds wildcard patterns from the call, and `candidato_probabile` tries them in two passes
 * against the worked calls of library lines. `cerca_probabile` feeds it the lines in the entry's
 * locator, then sets the arrows and button colours, selects the presence row holding the candidate
 * and arms the log search for the chosen row. It reads `list2_unici`, `messaggio_unici` and
 * `unica_presenza`, so it runs after the detail has filled them.
 */
#include "check/unique/probable_call.h"

#include "common/text.h"
#include "contest/call_match.h"
#include "contest/store_formats.h"

#include <algorithm>

namespace volpe {

std::vector<std::string> modelli_probabile(std::string_view call, int passo) {
    std::vector<std::string> out;
    const std::size_t n = call.size();
    // For "ABCD", pass 1 gives "*BCD", "A*CD", "AB*D" and "ABC*"; pass 2 starts at most 10
    // positions, and at k=3 it gives "ABC**".
    const std::size_t ultimo = passo == 1 ? n : std::min<std::size_t>(n, 10);
    for (std::size_t k = 0; k < ultimo; ++k) {
        std::string m(call.substr(0, k));
        m += passo == 1 ? "*" : "**";
        const std::size_t da = k + static_cast<std::size_t>(passo);
        // When the wildcard reaches past the end, nothing follows it.
        if (da < n)
            m += call.substr(da);
        out.push_back(std::move(m));
    }
    return out;
}

std::optional<std::string> candidato_probabile(std::string_view call,
                                               const std::vector<std::string_view>& righe) {
    // Every line is tried with pass 1 before any line with pass 2, so a one-place difference wins
    // over a two-place one; within a pass, the first line in order wins.
    for (int passo = 1; passo <= 2; ++passo) {
        const std::vector<std::string> modelli = modelli_probabile(call, passo);
        for (std::string_view r : righe) {
            const std::string lavorato = trim(LineaLibBanda{r}.call_lavorato());
            for (const std::string& m : modelli)
                if (corrisponde(lavorato, m, Jolly::Completi))
                    return lavorato;
        }
    }
    return std::nullopt;
}

std::optional<std::string> cerca_probabile(FrameUnici& f, DatiVerdetto& v, const DatiUnici& d,
                                           const QsoDellaStazione& voce) {
    f.prob_call_corretto.clear();
    f.call_scorretto.clear();
    const std::string call = trim(voce.call);
    const std::string locatore = trim(voce.locatore);
    // The lines whose locator field is the entry's (trimmed) locator: the field has six characters, so only
    // a locator of six matches, and then only the lines whose field holds it exactly.
    std::vector<std::string_view> stesso_locatore;
    if (locatore.size() == LineaLibBanda::kLarghezzaLocatore)
        for (const RigaLibreria* r : d.altre.nel_locatore(locatore))
            stesso_locatore.push_back(r->riga);
    if (const auto c = candidato_probabile(call, stesso_locatore)) {
        f.prob_call_corretto = *c;
        f.call_scorretto = call;
        f.freccia_lista = true;
        f.freccia_messaggio = false;
    }
    if (v.unica_presenza == 1) {
        v.unica_presenza = 0;
        f.messaggio_unici = "I call con UNA presenza, sono SEMPRE visualizzati";
        f.colore_messaggio_unici = colours::kYellow;
    }
    // A candidate equal to the call itself is dropped; this also holds when both are empty, which
    // turns both arrows off.
    if (f.prob_call_corretto == f.call_scorretto) {
        f.prob_call_corretto.clear();
        f.call_scorretto.clear();
        f.freccia_lista = false;
        f.freccia_messaggio = false;
    }
    // With a message but no candidate, the arrow points to the message strip instead of the list.
    if (!f.messaggio_unici.empty() && f.prob_call_corretto.empty() && f.call_scorretto.empty()) {
        f.freccia_lista = false;
        f.freccia_messaggio = true;
    }
    // Every row of the presence list is searched, however many it holds.
    const std::string cercato = trim(f.prob_call_corretto);
    for (std::size_t i = 0; i < f.list2_unici.size(); ++i)
        if (trim(f.list2_unici.righe[i].call) == cercato) {
            f.list2_unici.scelta = static_cast<int>(i);
            f.marca_unico = Colour::button_face();
            f.error_call_unici = colours::kRed;
            break;
        }
    // After the check above, the two differ only when a candidate survived, so only then is the OK
    // button reset.
    if (f.call_scorretto != f.prob_call_corretto)
        f.ok_call_unici = Colour::button_face();
    // The chosen row may also be one selected before this call, not only the candidate's row; its
    // call decides the log search.
    if (const RigaPresenze* p = f.list2_unici.scelto())
        return prepara_ricerca_log(f, trim(p->call), d.partecipanti);
    return std::nullopt;
}

} // namespace volpe
