// The unique-call frame's verdicts that book an error: its call, its locator and the unique-call mark. Each
// writes one entry through the error list's booking, then removes its row and moves the chain on. (The
// locator frame's verdicts are the station driver's: doubt_verdicts.cpp.)
#include "check/run/console_controls.h"
#include "check/run/error_list.h"
#include "check/run/verdict_answers.h"
#include "check/unique/unique_checks.h"
#include "check/unique/unique_controls.h"
#include "check/unique/unique_messages.h"
#include "common/text.h"
#include "contest/call_column.h"

namespace volpe {

using namespace ctl::check;

// With no entry selected it beeps twice and still moves the chain on, returning nullopt so the
// verdict stops. The QSO is returned by value, so it stays usable after its row is removed.
std::optional<QsoDellaStazione> UniqueChecks::qso_scelto(StationRun& run, bool fuoco) {
    const VoceUnico* voce = voci_.scelta();
    if (voce == nullptr) {
        console_.azioni.beep();
        console_.azioni.beep();
        dopo_verdetto(run, fuoco);
        return std::nullopt;
    }
    return voce->qso;
}

void UniqueChecks::prenota_e_togli(StationRun& run, const Prenotazione& p, bool fuoco) {
    // The booking goes through the run `run_in_uso` returns. Any outcome other than `Scritta`
    // leaves the row in place and the chain where it is.
    StationRun rr = run_in_uso(run);
    if (prenota_errore(rr, p) != EsitoPrenotazione::Scritta)
        return;
    togli_selezionata(run);
    dopo_verdetto(run, fuoco);
}

void UniqueChecks::apri_prenotazione_unici() {
    // The colour is reset both in the frame's state and on screen, so the two stay in step.
    frame_.cerca_su_tutto = Colour::button_face();
    screen_.background(ctl::check::cerca_su_tutto, Colour::button_face());
}

void UniqueChecks::error_call_unici_Click(StationRun& run) {
    apri_prenotazione_unici();
    frame_.troppi_numeri_visibile = false;
    frame_.timer = false;
    console_.lampeggio.mostra_troppi_numeri(false);
    console_.lampeggio.timer(false);
    const StazioneInEsame& st = console_.in_esame;
    // Both counters show the same number of errors already in the list.
    screen_.text(indice_loc, std::to_string(st.n_errori_lista()));
    screen_.text(indice_cal, std::to_string(st.n_errori_lista()));
    const auto scelto = qso_scelto(run, true);
    if (!scelto)
        return;
    const QsoDellaStazione& q = *scelto;
    // The call of the chosen same-locator row, else of the chosen presence row.
    const RigaLocatoreUnico* riga_lista = frame_.lista_call_unici.scelto();
    const RigaPresenze* riga_presenze = frame_.list2_unici.scelto();
    const std::string da_lista = riga_lista != nullptr ? riga_lista->call : std::string();
    const std::string da_presenze = riga_presenze != nullptr ? riga_presenze->call : std::string();
    // The chosen list row's call wins unless it is blank after trimming. With no list row chosen
    // and "I1ABC" chosen among the presences, "I1ABC" is suggested.
    const std::string suggerito = trim(da_lista).empty() ? da_presenze : da_lista;
    bool chiedi = trim(suggerito).empty();
    // The forced call is asked for once: its flag is cleared here, so the next verdict on it goes
    // by the suggestion.
    if (forzato_.elencato == 1 && forzato_.call == without_blanks(suggerito)) {
        forzato_.elencato = 0;
        chiedi = true;
    }
    // When presences exist and the list row and presence row disagree in column form, the operator
    // is asked rather than trusted with either.
    if (verdetto_.presenze_call_unico != 0 && call_in_colonna(da_lista) != call_in_colonna(da_presenze))
        chiedi = true;
    const auto corretto = call_corretto(dialogs_, suggerito, chiedi, msg_unici::kCallEsatto);
    // With no answer, nothing is booked and the row stays.
    if (!corretto)
        return;
    Prenotazione p = prenotazione_verdetto(
        q, voce_call(partner_prenotato(q), q.numero_voce(), *corretto, verdetto_.km_selezionato),
        Km::whole(verdetto_.km_selezionato.value()), "errore call", partner_prenotato(q), *corretto);
    p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto(p.partner), true);
    p.coda_errore = std::string(msg_unici::kCodaErrorCallUnici);
    p.messaggio_protetto = std::string(msg_unici::kProtettoUnici);
    p.messaggio_in_uso_fine = std::string(msg_unici::kInUsoUnici);
    prenota_e_togli(run, p, true);
}

void UniqueChecks::Errore_locatore_Click(StationRun& run) {
    apri_prenotazione_unici();
    const auto scelto = qso_scelto(run, true);
    if (!scelto)
        return;
    const QsoDellaStazione& q = *scelto;
    // The locator of the chosen same-locator row.
    const RigaLocatoreUnico* riga_lista = frame_.lista_call_unici.scelto();
    const std::string suggerito = riga_lista != nullptr ? riga_lista->locatore : std::string();
    // With exactly one same-locator row, or with no locator to suggest, the operator is asked.
    // Otherwise the chosen row's locator is booked as it stands.
    bool chiedi = frame_.lista_call_unici.size() == 1 || trim(suggerito).empty();
    // Unlike the call verdict, the forced test compares the entry's own call, not the suggestion.
    if (forzato_.elencato == 1 && forzato_.call == without_blanks(q.call)) {
        forzato_.elencato = 0;
        chiedi = true;
    }
    std::string corretto = suggerito;
    if (chiedi) {
        const auto risposta = chiedi_locatore(dialogs_, msg_unici::kLocatoreEsatto, q.locatore);
        if (!risposta)
            return;
        // Cancelling the locator dialog books nothing.
        corretto = *risposta;
    }
    Prenotazione p = prenotazione_verdetto(
        q,
        voce_locator(partner_prenotato(q), q.numero_voce(), q.locatore, corretto, verdetto_.km_selezionato),
        Km::whole(verdetto_.km_selezionato.value()), "errore locator", q.locatore, corretto);
    p.coda_errore = std::string(msg_unici::kCodaErroreLocatore);
    p.messaggio_33 = false;
    prenota_e_togli(run, p, true);
}

void UniqueChecks::marca_unico_Click(StationRun& run) {
    apri_prenotazione_unici();
    const auto scelto = qso_scelto(run, false);
    if (!scelto)
        return;
    const QsoDellaStazione& q = *scelto;
    // The mark books the entry without a penalty, with neither message 75 nor message 33.
    Prenotazione p;
    p.partner = partner_prenotato(q);
    p.regola = RegolaPenalita::NessunaPerTipo;
    p.voce = voce_unico(partner_prenotato(q), q.numero_voce());
    p.penalizza = false;
    p.coda_errore = std::string(msg_unici::kCodaMarcaUnico);
    p.messaggio_75 = false;
    p.messaggio_33 = false;
    StationRun rr = run_in_uso(run);
    // Steps come between the booking and the removal of the row, so `prenota_e_togli` is not used
    // here. On any outcome other than `Scritta` the frame is left untouched.
    if (prenota_errore(rr, p) != EsitoPrenotazione::Scritta)
        return;
    frame_.messaggio_locatore_visibile = false;
    frame_.messaggio_locatore.clear();
    screen_.visible(messaggio_locatore, false);
    screen_.text(messaggio_locatore, "");
    togli_selezionata(run);
    // The count is read from `rr`, the run the booking wrote through, so it includes this mark.
    screen_.text(unici_call, std::to_string(rr.stazione.marca_unico()));
    // The focus is not moved, matching the `false` given to `qso_scelto`.
    dopo_verdetto(run, false);
}

} // namespace volpe
