// The verdicts that book an error: the unique-call frame's call, locator and unique-call mark, and the
// locator check's call and locator. Each writes one entry through the error list's booking, then removes its
// row and moves the chain on.
#include "check/run/console_controls.h"
#include "check/run/error_list.h"
#include "check/unique/unique_calls_engine.h"
#include "check/unique/unique_controls.h"
#include "check/unique/unique_messages.h"
#include "check/unique/verdict_answers.h"
#include "common/text.h"

#include <cmath>

namespace volpe {

using namespace ctl::check;

std::string UniqueCallsEngine::riga_di(const std::vector<std::string>& lista, int indice) {
    if (indice < 0 || static_cast<std::size_t>(indice) >= lista.size())
        return {};
    return lista[static_cast<std::size_t>(indice)];
}

std::optional<RigaVerdetto> UniqueCallsEngine::riga_selezionata(bool fuoco) {
    const int k = selezionata();
    if (k < 0) {
        console_.beep();
        console_.beep();
        dopo_verdetto(fuoco);
        return std::nullopt;
    }
    return leggi_riga_verdetto(voci_[static_cast<std::size_t>(k)]);
}

void UniqueCallsEngine::prenota_e_togli(const Prenotazione& p, bool fuoco) {
    StationRun rr = run();
    if (prenota_errore(rr, p) != EsitoPrenotazione::Scritta)
        return;
    togli_selezionata();
    dopo_verdetto(fuoco);
}

void UniqueCallsEngine::apri_prenotazione_unici() {
    frame_.cerca_su_tutto = Colour::button_face();
    screen_.background(ctl::check::cerca_su_tutto, Colour::button_face());
}

namespace {

// The booking of a call or locator error of row `r`: `registrato` was logged, `corretto` is taken as right.
Prenotazione prenotazione(const RigaVerdetto& r, VoceErrore voce, double km, std::string_view parola,
                          std::string_view registrato, std::string_view corretto) {
    Prenotazione p;
    p.partner = r.call;
    p.regola = RegolaPenalita::PartnerETipo;
    p.parola_tipo = std::string(parola);
    p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto(trim(r.call)));
    p.voce = std::move(voce);
    p.valore_registrato = std::string(registrato);
    p.valore_corretto = std::string(corretto);
    p.km = km;
    return p;
}

} // namespace

void UniqueCallsEngine::error_call_unici_Click() {
    apri_prenotazione_unici();
    frame_.troppi_numeri_visibile = false;
    frame_.timer = false;
    console_.stato().troppi_numeri_visibile = false;
    screen_.visible(troppi_numeri, false);
    console_.timer(false);
    StationCheck& st = driver_.stazione();
    screen_.text(indice_loc, std::to_string(st.n_errori_lista));
    screen_.text(indice_cal, std::to_string(st.n_errori_lista));
    const auto selezionato = riga_selezionata(true);
    if (!selezionato)
        return;
    const RigaVerdetto& r = *selezionato;
    const std::string da_lista = mid(riga_di(frame_.lista_call_unici, frame_.sel_call_unici), 11, 12);
    const std::string da_presenze = mid(riga_di(frame_.list2_unici, frame_.sel_list2), 11, 12);
    const std::string suggerito = trim(da_lista).empty() ? da_presenze : da_lista;
    bool chiedi = trim(suggerito).empty();
    if (unico_forzato_ == 1 && call_forzato_ == without_blanks(suggerito)) {
        unico_forzato_ = 0;
        chiedi = true;
    }
    if (frame_.presenze_call_unico != 0 && fit(da_lista, 12) != fit(da_presenze, 12))
        chiedi = true;
    const auto corretto = call_corretto(dialogs_, suggerito, chiedi, msg_unici::kCallEsatto);
    if (!corretto)
        return;
    Prenotazione p = prenotazione(r, voce_call(r.call, r.numero, *corretto, frame_.km_selezionato),
                                  std::floor(frame_.km_selezionato), "errore call", r.call, *corretto);
    p.coda_errore = std::string(msg_unici::kCodaErrorCallUnici);
    p.messaggio_protetto = std::string(msg_unici::kProtettoUnici);
    p.messaggio_in_uso_fine = std::string(msg_unici::kInUsoUnici);
    prenota_e_togli(p, true);
}

void UniqueCallsEngine::Errore_locatore_Click() {
    apri_prenotazione_unici();
    const auto selezionato = riga_selezionata(true);
    if (!selezionato)
        return;
    const RigaVerdetto& r = *selezionato;
    const std::string suggerito = left(riga_di(frame_.lista_call_unici, frame_.sel_call_unici), 6);
    bool chiedi = frame_.lista_call_unici.size() == 1 || trim(suggerito).empty();
    if (unico_forzato_ == 1 && call_forzato_ == without_blanks(r.call)) {
        unico_forzato_ = 0;
        chiedi = true;
    }
    std::string corretto = suggerito;
    if (chiedi) {
        const auto risposta = chiedi_locatore(dialogs_, msg_unici::kLocatoreEsatto, r.locatore);
        if (!risposta)
            return;
        corretto = *risposta;
    }
    Prenotazione p =
        prenotazione(r, voce_locator(r.call, r.numero, r.locatore, corretto, frame_.km_selezionato),
                     std::floor(frame_.km_selezionato), "errore locator", r.locatore, corretto);
    p.coda_errore = std::string(msg_unici::kCodaErroreLocatore);
    p.messaggio_33 = false;
    prenota_e_togli(p, true);
}

void UniqueCallsEngine::marca_unico_Click() {
    apri_prenotazione_unici();
    const auto selezionato = riga_selezionata(false);
    if (!selezionato)
        return;
    const RigaVerdetto& r = *selezionato;
    Prenotazione p;
    p.partner = r.call;
    p.regola = RegolaPenalita::NessunaPerTipo;
    p.voce = voce_unico(r.call, r.numero);
    p.penalizza = false;
    p.coda_errore = std::string(msg_unici::kCodaMarcaUnico);
    p.messaggio_75 = false;
    p.messaggio_33 = false;
    StationRun rr = run();
    if (prenota_errore(rr, p) != EsitoPrenotazione::Scritta)
        return;
    frame_.messaggio_locatore_visibile = false;
    frame_.messaggio_locatore.clear();
    screen_.visible(messaggio_locatore, false);
    screen_.text(messaggio_locatore, "");
    togli_selezionata();
    StationCheck& st = driver_.stazione();
    ++st.contatore_unici_call;
    screen_.text(unici_call, std::to_string(st.contatore_unici_call));
    dopo_verdetto(false);
}

void UniqueCallsEngine::errore_call_Click() {
    driver_.apri_verdetto_dubbio(false);
    const int k = driver_.dubbio_scelto();
    if (k < 0) {
        driver_.chiudi_verdetto_dubbio(errore_call, false, true);
        return;
    }
    for (std::string_view b : {conferma_errore, QSO_ok, errore_call})
        screen_.enabled(b, true);
    const RigaVerdetto r = leggi_riga_verdetto(driver_.lista_dubbi()[static_cast<std::size_t>(k)]);
    const std::string suggerito = mid(riga_di(driver_.lista_locatori(), driver_.locatore_scelto()), 13, 12);
    const auto corretto =
        call_corretto(dialogs_, suggerito, false, msg_unici::kCallEsattoCorretto, without_blanks(r.call));
    if (!corretto)
        return;
    const double km = driver_.qrb_qso_errato();
    Prenotazione p =
        prenotazione(r, voce_call(r.call, r.numero, *corretto, km), km, "errore call", r.call, *corretto);
    p.coda_errore = std::string(msg_unici::kCodaErroreCall);
    StationRun rr = driver_.run();
    const bool scritta = prenota_errore(rr, p) == EsitoPrenotazione::Scritta;
    if (scritta)
        driver_.chiudi_verdetto_dubbio(errore_call, true, true);
}

void UniqueCallsEngine::conferma_errore_Click() {
    driver_.apri_verdetto_dubbio(true);
    const int k = driver_.dubbio_scelto();
    if (k < 0) {
        driver_.chiudi_verdetto_dubbio(conferma_errore, false, false);
        return;
    }
    for (std::string_view b : {conferma_errore, QSO_ok, errore_call})
        screen_.enabled(b, true);
    const RigaVerdetto r = leggi_riga_verdetto(driver_.lista_dubbi()[static_cast<std::size_t>(k)]);
    const auto corretto =
        locatore_corretto_dubbio(dialogs_, driver_.lista_locatori(), driver_.locatore_scelto());
    if (!corretto)
        return;
    const double km = driver_.qrb_qso_errato();
    Prenotazione p = prenotazione(r, voce_locator(r.call, r.numero, r.locatore, *corretto, km), km,
                                  "errore locator", r.locatore, *corretto);
    p.coda_errore = std::string(msg_unici::kCodaConfermaErrore);
    StationRun rr = driver_.run();
    if (prenota_errore(rr, p) == EsitoPrenotazione::Scritta)
        driver_.chiudi_verdetto_dubbio(conferma_errore, true, false);
}

} // namespace volpe
