#include "check/run/verdict_answers.h"

#include "check/run/verdict_messages.h"
#include "common/call_rule.h"
#include "common/locator.h"
#include "common/text.h"
#include "contest/call_column.h"

#include <algorithm>

namespace volpe {

namespace {

// A call as a verdict writes it: letters, digits and "/" only, at least one letter and one digit.
bool call_scrivibile(std::string_view call) {
    const auto ha = [&](char da, char a) {
        return std::any_of(call.begin(), call.end(), [&](char c) { return c >= da && c <= a; });
    };
    return !call.empty() && is_allowed_call(call) && ha('A', 'Z') && ha('0', '9');
}

// A locator as a verdict writes it: six characters that pass the locator rule.
bool locatore_scrivibile(std::string_view locatore) {
    return locatore.size() == 6 && locatore_valido(locatore);
}

// Asks until the answer (upper case, blanks at both ends left out) passes `valido`, saying after each one
// refused what it is not; nullopt for an empty answer or "*".
template <class Valido>
std::optional<std::string> chiedi_finche(Dialogs& dialogs, std::string_view prompt, std::string_view titolo,
                                         std::string_view proposto, Valido valido,
                                         std::string_view non_valido) {
    for (;;) {
        const std::string risposta = trim(upper_ascii(dialogs.ask(prompt, titolo, proposto)));
        if (risposta.empty() || risposta == "*")
            return std::nullopt;
        if (valido(risposta))
            return risposta;
        dialogs.message(" '" + risposta + "'" + std::string(non_valido));
    }
}

} // namespace

std::optional<std::string> call_corretto(Dialogs& dialogs, std::string_view suggerito, bool chiedi,
                                         std::string_view prompt, std::string_view proposto) {
    if (!chiedi && !trim(suggerito).empty())
        return call_in_colonna(suggerito);
    const auto risposta = chiedi_finche(dialogs, prompt, msg_verdetti::kTitoloErrorCall, proposto,
                                        call_scrivibile, msg_verdetti::kNonCallValido);
    if (!risposta)
        return std::nullopt;
    return call_in_colonna(*risposta);
}

std::optional<std::string> chiedi_locatore(Dialogs& dialogs, std::string_view prompt,
                                           std::string_view proposto) {
    return chiedi_finche(dialogs, prompt, msg_verdetti::kTitoloErrorLocator, proposto, locatore_scrivibile,
                         msg_verdetti::kNonLocatoreValido);
}

std::optional<std::string> locatore_corretto_dubbio(Dialogs& dialogs,
                                                    const std::vector<std::string>& locatori, int scelto) {
    const auto colonna = [&](int k) {
        return k >= 0 && static_cast<std::size_t>(k) < locatori.size() ? locatori[static_cast<std::size_t>(k)]
                                                                       : std::string();
    };
    std::string corretto = colonna(0);
    if (colonna(0) != colonna(1)) {
        const auto risposta = chiedi_locatore(dialogs, msg_verdetti::kLocatoreEsatto, colonna(scelto));
        if (!risposta)
            return std::nullopt;
        corretto = *risposta;
    }
    if (trim(corretto).empty()) {
        // No suggestion at all: asked with no proposal, six characters like the first question.
        const auto risposta = chiedi_locatore(dialogs, msg_verdetti::kLocatoreEsatto2, "");
        if (!risposta)
            return std::nullopt;
        corretto = *risposta;
    }
    return corretto;
}

std::string partner_prenotato(const QsoDellaStazione& q) {
    return call_in_colonna(q.call);
}

Prenotazione prenotazione_verdetto(const QsoDellaStazione& q, VoceErrore voce, Km km, std::string_view parola,
                                   std::string_view registrato, std::string_view corretto) {
    Prenotazione p;
    p.partner = partner_prenotato(q);
    p.regola = RegolaPenalita::PartnerETipo;
    p.parola_tipo = std::string(parola);
    p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto(p.partner));
    p.voce = std::move(voce);
    p.valore_registrato = std::string(registrato);
    p.valore_corretto = std::string(corretto);
    p.km = km;
    return p;
}

} // namespace volpe
