/*
 * Runs the contest panel's OK. `scegli_contest` fixes the contest name and year;
 * `chiedi_e_scrivi_giorni` checks the folder's guard, gets the proposed days, and asks both days
 * through `chiedi_giorno`. It then writes them and copies them into the held contest dates only
 * after the write succeeds. The typed days are kept even when the write fails.
 */
#include "contest_panel.h"

#include "common/errors.h"
#include "common/text.h"
#include "contest/program_lock.h"
#include "contest/transazione.h"

namespace volpe {

namespace {
constexpr std::size_t kLunghezzaGiorno = 6;
} // namespace

std::string msg_contest::data_non_valida(std::string_view risposta) {
    return "( " + std::string(risposta) + " ) Data non valida";
}

void scegli_contest(ContestSettings& impostazioni, std::string_view anno_combo) {
    impostazioni.anno_contest = std::string(anno_combo);
    impostazioni.nome_contest_scelto = std::string(kBrughiera);
}

bool anno_scelto_ammesso(std::string_view anno_combo, Dialogs& dialogs) {
    if (anno_contest_ammesso(anno_combo))
        return true;
    dialogs.message(msg_contest::anno_prima_del_2018(anno_combo));
    return false;
}

std::string chiedi_giorno(Dialogs& dialogs, std::string_view prompt, std::string_view proposto,
                          std::string_view non_prima_di) {
    // The loop leaves only through the return, so every refused answer asks the same day again.
    for (;;) {
        const std::string risposta =
            cut(upper_ascii(dialogs.ask(prompt, msg_contest::kTitoloData, proposto)), kLunghezzaGiorno);
        if (risposta.empty()) {
            dialogs.message(msg_contest::kDeviScrivere);
            continue;
        }
        // Fixed-width YYMMDD strings compare in date order: with "240615" as the first day,
        // "240601" is refused. The comparison runs only after `giorno_valido` accepts the answer.
        if (!giorno_valido(risposta) || (!non_prima_di.empty() && risposta < non_prima_di)) {
            dialogs.message(msg_contest::data_non_valida(risposta));
            continue;
        }
        if (!giorno_contest_ammesso(risposta)) {
            dialogs.message(msg_contest::giorno_prima_del_2018(risposta));
            continue;
        }
        return risposta;
    }
}

EsitoGiorni chiedi_e_scrivi_giorni(ContestSettings& impostazioni, std::string_view anno_combo,
                                   Dialogs& dialogs, const ContestPaths& paths) {
    if (!cartella_riservata(paths, dialogs))
        return EsitoGiorni::NonRiservata;
    const auto proposti = giorni_proposti(anno_combo, impostazioni.nome_contest_scelto, impostazioni);
    if (!proposti)
        return EsitoGiorni::AnnoNonNumerico;

    const std::string inizio = chiedi_giorno(dialogs, msg_contest::kChiediInizio, proposti->inizio);
    // The typed day is stored before the write, so it stays even when the write fails and the held
    // contest days keep their old values.
    impostazioni.data_inizio_digitata = inizio;
    const std::string fine = chiedi_giorno(dialogs, msg_contest::kChiediFine, proposti->fine, inizio);
    impostazioni.data_fine_digitata = fine;

    try {
        scrivi_datacontest(paths, inizio, fine, impostazioni.nome_contest_scelto);
    } catch (const ErroreTransazione& e) {
        dialogs.message(
            msg_transazione::modifica_fallita(e, msg_contest::kLineaScrittura, msg_contest::kCodaScrittura));
        return EsitoGiorni::ScritturaFallita;
    }
    // These run only after a successful write, so the held days always match what was written.
    impostazioni.data_inizio_contest = inizio;
    impostazioni.data_fine_contest = fine;
    impostazioni.date_assegnate = 1;
    return EsitoGiorni::Scritti;
}

} // namespace volpe
