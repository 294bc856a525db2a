// The locator frame's verdicts on the doubt in view: "NON \xE8 un errore" (`QSO_ok_Click`), "Error Locator"
// (`conferma_errore_Click`) and "Errore Call" (`errore_call_Click`); the two that book an error ask the
// corrected value, book it through the error list with the doubt's km lost, and take the doubt off the list.
#include "check/locator/locator_checks.h"
#include "check/run/console_controls.h"
#include "check/run/error_list.h"
#include "check/run/station_messages.h"
#include "check/run/verdict_answers.h"
#include "check/run/verdict_messages.h"
#include "common/text.h"

namespace volpe {

using namespace ctl::check;

// Clears the three log counters and, for "Error Locator" only (`da_call` false), drops a doubt
// mark of 1. With no doubt chosen it runs the closing with nothing booked, which refreshes the
// counts and focus but removes no row, and returns empty. Otherwise it enables the three verdicts
// and returns the chosen doubt by value, so the caller's copy stays valid after
// `togli_dubbio_in_esame` takes the row off the list.
std::optional<QsoDellaStazione> LocatorChecks::apri_verdetto_dubbio(StationRun& run,
                                                                    std::string_view pulsante, bool da_call) {
    for (std::string_view t : {totlogesteri, log_uguali, log_diverso})
        screen_.text(t, "");
    if (!da_call && locatore_dubbio_ == 1)
        locatore_dubbio_ = 0;
    if (dubbi_.scelta() == nullptr) {
        chiudi_verdetto_dubbio(run, pulsante, false, da_call);
        return std::nullopt;
    }
    for (std::string_view b : {conferma_errore, QSO_ok, errore_call})
        screen_.enabled(b, true);
    return *dubbi_.scelta();
}

void LocatorChecks::prenota_verdetto_dubbio(StationRun& run, Prenotazione p, std::string_view coda,
                                            std::string_view pulsante, bool da_call) {
    p.coda_errore = std::string(coda);
    // The doubt is closed only when the entry was written. Any other outcome of `prenota_errore`
    // leaves the doubt listed and the frame as it was.
    if (prenota_errore(run, p) == EsitoPrenotazione::Scritta)
        chiudi_verdetto_dubbio(run, pulsante, true, da_call);
}

void LocatorChecks::togli_dubbio_in_esame() {
    // With no row chosen nothing is removed. The chosen row's `indice()` is taken as its position
    // in the list.
    if (dubbi_.scelta() != nullptr)
        dubbi_.togli(static_cast<std::size_t>(dubbi_.indice()));
}

bool LocatorChecks::mostra_conteggio_dubbi() {
    screen_.caption(N_dubbi, std::to_string(dubbi_.size()));
    // Lit only when both lists are done. With 0 doubts but time-error rows still pending it
    // returns false and `unici` stays as it is.
    if (!dubbi_.empty() || driver_.lista_err_orario().righe_in_sospeso())
        return false;
    screen_.enabled(unici, true);
    screen_.background(unici, colours::kGreen);
    screen_.enabled(elenco, false);
    return true;
}

void LocatorChecks::chiudi_verdetto_dubbio(StationRun& run, std::string_view pulsante, bool prenotato,
                                           bool da_call) {
    // After a booking the detail of the decided doubt is wiped and the first remaining doubt is
    // selected, so the next one comes into view.
    if (prenotato) {
        togli_dubbio_in_esame();
        svuota_locatori();
        screen_.caption(qrb_error, "");
        screen_.background(infoloc, Colour::button_face());
        colore_infoloc_ = Colour::button_face();
        screen_.caption(infoloc, "");
        if (!dubbi_.empty())
            console_.comandi.seleziona(Lista_dubbi, 0);
    }
    if (dubbi_.empty()) {
        for (std::string_view b :
             {conferma_errore, errore_call, QSO_ok, database, internet2, Tutti_call, Tutti_loc})
            screen_.enabled(b, false);
        screen_.caption(Locatore_in_log_arrivato, "");
        screen_.background(Locatore_in_log_arrivato, Colour::window_background());
    }
    if (mostra_conteggio_dubbi() && da_call)
        screen_.focus(unici);
    // Both index boxes show the same count of errors listed for the station under check.
    screen_.text(indice_loc, std::to_string(console_.in_esame.n_errori_lista()));
    screen_.text(indice_cal, std::to_string(console_.in_esame.n_errori_lista()));
    // The station's run is told the doubt is closed whether or not anything was booked.
    run.stazione.chiudi_dubbio();
    // After a booking `colore_infoloc_` was reset to button face above, so these focus moves act
    // only when the closing ran with nothing booked.
    if (!dubbi_.empty()) {
        if (colore_infoloc_ == colours::kRed)
            screen_.focus(conferma_errore);
        else if (colore_infoloc_ == colours::kGreen)
            screen_.focus(QSO_ok);
    }
    screen_.background(database, Colour::button_face());
    screen_.background(pulsante, Colour::button_face());
    if (dubbi_.empty() && !driver_.lista_err_orario().righe_in_sospeso())
        screen_.focus(unici);
    if (dubbi_.empty())
        driver_.righe_decise(StadioCatena::locatori_e_orari);
}

void LocatorChecks::QSO_ok_Click() {
    for (std::string_view t : {totlogesteri, log_uguali, log_diverso})
        screen_.text(t, "");
    bool accetta = true;
    // Confirmation is asked only when the other logs outvoted this locator (mark 1, red).
    // Answering No keeps the doubt listed, and only the counts and focus below are refreshed.
    if (locatore_dubbio_ == 1) {
        const Answer a = dialogs_.show(MessageBox{std::string(msg_stazione::kConsideraValido),
                                                  std::string(msg_stazione::kConsideraValidoTitolo),
                                                  Buttons::YesNo, Icon::None, 1});
        accetta = a == Answer::Yes;
    }
    if (accetta) {
        locatore_dubbio_ = 0;
        if (dubbi_.scelta() != nullptr) {
            screen_.enabled(conferma_errore, true);
            screen_.enabled(QSO_ok, true);
            screen_.background(infoloc, Colour::button_face());
            colore_infoloc_ = Colour::button_face();
            screen_.caption(infoloc, "");
            screen_.background(evidenzia, colours::kLightGrey);
            screen_.foreground(evidenzia, colours::kRed);
            // The console's close action runs before the doubt leaves the list.
            console_.azioni.chiudi_Click();
            togli_dubbio_in_esame();
            svuota_locatori();
            if (!dubbi_.empty())
                console_.comandi.seleziona(Lista_dubbi, 0);
        }
    }
    if (dubbi_.empty()) {
        mostra_dubbi_vuoti();
        screen_.background(errore_call, Colour::button_face());
        screen_.caption(Locatore_in_log_arrivato, "");
        screen_.background(Locatore_in_log_arrivato, Colour::window_background());
    }
    // The returned flag is not needed here; the call refreshes the count and may light `unici`.
    mostra_conteggio_dubbi();
    screen_.text(indice_loc, std::to_string(console_.in_esame.n_errori_lista()));
    screen_.text(indice_cal, std::to_string(console_.in_esame.n_errori_lista()));
    if (!dubbi_.empty()) {
        if (colore_infoloc_ == colours::kRed)
            screen_.focus(conferma_errore);
        else if (colore_infoloc_ == colours::kGreen)
            screen_.focus(QSO_ok);
    } else if (!driver_.lista_err_orario().righe_in_sospeso()) {
        screen_.background(database, Colour::button_face());
        screen_.focus(unici);
    }
    if (dubbi_.empty())
        driver_.righe_decise(StadioCatena::locatori_e_orari);
}

void LocatorChecks::errore_call_Click(StationRun& run) {
    const std::optional<QsoDellaStazione> dubbio = apri_verdetto_dubbio(run, errore_call, true);
    if (!dubbio)
        return;
    const QsoDellaStazione& q = *dubbio;
    // The call of the chosen row of what the other logs and the look-ups say.
    const RigaLocatori* suggerimento = locatori_.scelta();
    // The suggestion is the call of the chosen `Lista_locatori` row, or empty when none is chosen.
    // Cancelling the dialog books nothing, though the verdicts stay enabled.
    const std::string suggerito = suggerimento != nullptr ? suggerimento->call : std::string();
    const auto corretto =
        call_corretto(dialogs_, suggerito, false, msg_verdetti::kCallEsattoCorretto, without_blanks(q.call));
    if (!corretto)
        return;
    // The km are the whole value stored when the doubt was chosen in `Lista_dubbi_Click`.
    const Km km = qrb_qso_errato_;
    Prenotazione p = prenotazione_verdetto(q, voce_call(partner_prenotato(q), q.numero_voce(), *corretto, km),
                                           km, "errore call", partner_prenotato(q), *corretto);
    // The rejection text is built from the first piece of the logged call, trailing blanks
    // trimmed.
    p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto_largo(rtrim(q.call)));
    prenota_verdetto_dubbio(run, std::move(p), msg_verdetti::kCodaErroreCall, errore_call, true);
}

void LocatorChecks::conferma_errore_Click(StationRun& run) {
    const std::optional<QsoDellaStazione> dubbio = apri_verdetto_dubbio(run, conferma_errore, false);
    if (!dubbio)
        return;
    const QsoDellaStazione& q = *dubbio;
    // The locators of what the other logs and the look-ups say, and the chosen row.
    std::vector<std::string> locatori;
    // Every locator row is offered, with the chosen row's index passed along as the preselection.
    for (const RigaLocatori& r : locatori_.righe())
        locatori.push_back(r.locatore);
    const auto corretto = locatore_corretto_dubbio(dialogs_, locatori, locatori_.indice());
    if (!corretto)
        return;
    const Km km = qrb_qso_errato_;
    prenota_verdetto_dubbio(
        run,
        prenotazione_verdetto(q,
                              voce_locator(partner_prenotato(q), q.numero_voce(), q.locatore, *corretto, km),
                              km, "errore locator", q.locatore, *corretto),
        msg_verdetti::kCodaConfermaErrore, conferma_errore, false);
}

} // namespace volpe
