#include "check/run/verdict_answers.h"

#include "check/run/verdict_messages.h"
#include "common/text.h"

namespace volpe {

std::optional<std::string> call_corretto(Dialogs& dialogs, std::string_view suggerito, bool chiedi,
                                         std::string_view prompt, std::string_view proposto) {
    if (!chiedi && !trim(suggerito).empty())
        return fit(suggerito, 12);
    const std::string risposta = upper_ascii(dialogs.ask(prompt, msg_verdetti::kTitoloErrorCall, proposto));
    if (risposta.empty() || risposta == "*")
        return std::nullopt;
    return fit(risposta, 12);
}

std::optional<std::string> chiedi_locatore(Dialogs& dialogs, std::string_view prompt,
                                           std::string_view proposto) {
    for (;;) {
        const std::string risposta =
            trim(upper_ascii(dialogs.ask(prompt, msg_verdetti::kTitoloErrorLocator, proposto)));
        if (risposta.empty() || risposta == "*")
            return std::nullopt;
        if (risposta.size() == 6)
            return risposta;
    }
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
    return fit(q.call, 12);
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
