/*
 * Holds the state of the station under check, from the choice of its row to the score confirmation
 * or the drop. prendi reads the station from its row and resets every count. prenota and
 * azzera_punteggio change the km lost and call ricalcola, so the final score and the rebuilt row
 * follow each change. termina_unici and conferma_punteggio move the stage forward; prendi restarts
 * it, and azzera steps it back only from unici_terminati.
 */
#include "check/run/stazione_in_esame.h"

#include "common/call_rule.h"
#include "common/text.h"
#include "contest/classification_file.h"

namespace volpe {

namespace {

// A score as its text (`num_plain`) reads back: the final score has always been carried as that text, and
// the score block and the km lost shown at the confirmation are made from what it reads back as.
double come_testo(double punteggio) {
    return val(num_plain(punteggio));
}

} // namespace

bool riga_intestazione(std::string_view riga) {
    // The marker may stand anywhere in the row.
    return riga.find("ErrQRB") != std::string_view::npos;
}

void StazioneInEsame::scegli_riga(int indice, std::string riga) {
    indice_riga_classifica_ = indice;
    evidenzia_ = std::move(riga);
}

void StazioneInEsame::azzera() {
    n_errori_lista_ = 0;
    n_errori_locatori_ = 0;
    // A confirmed score and the nessuno stage are left as they are.
    if (stadio_ == Stadio::unici_terminati)
        stadio_ = Stadio::locatori_e_orari;
    rapporto_controllato_ = false;
}

void StazioneInEsame::prendi(std::string_view riga, std::string presa) {
    riga_presa_ = std::move(presa);
    call_in_esame_ = call_from_file_name(call_di_riga(riga));
    riga_ = std::string(riga);
    // Only the kept copy loses its ODX mark. The locator and ODX call below are read from the row
    // as passed.
    cancella_marca_odx(riga_);
    locatore_ = rtrim(RigaClassifica{riga}.locatore());
    call_odx_ = trim(RigaClassifica{riga}.calldx());
    n_qso_ = qso_di_riga(riga);
    dichiarati_ = come_testo(km_dichiarati_di_riga(riga));
    km_persi_ = Km();
    n_errori_classifica_ = 0;
    n_errori_lista_ = 0;
    n_errori_locatori_ = 0;
    unici_marcati_ = 0;
    stadio_ = Stadio::locatori_e_orari;
    in_corso_ = true;
    riga_tempi_.clear();
    // This runs last, once the counts and km are reset, so the row is rebuilt with no booking.
    ricalcola();
}

void StazioneInEsame::prenota(std::optional<Km> km, std::string_view partner) {
    ++n_errori_lista_;
    // An entry without km counts only in the error list; the row and the score stay as they are.
    if (!km)
        return;
    km_persi_ += *km;
    ++n_errori_classifica_;
    // An empty ODX call never marks the row. The partner is trimmed before the exact compare.
    if (!call_odx_.empty() && trim(partner) == call_odx_)
        segna_marca_odx(riga_);
    ricalcola();
}

void StazioneInEsame::lista_riportata() {
    n_errori_lista_ = 0;
}

void StazioneInEsame::azzera_punteggio() {
    n_errori_classifica_ = 0;
    km_persi_ = Km();
    cancella_marca_odx(riga_);
    ricalcola();
}

void StazioneInEsame::ricalcola() {
    // Example: 1234 km claimed and 100 lost give 1134. The mark already on riga_ is passed on, so
    // the rebuilt row keeps it.
    qrb_finale_ = come_testo(dichiarati_ - km_persi_.value());
    evidenzia_ =
        riga_classifica_nuova(riga_, n_errori_classifica_, km_persi_, qrb_finale_, n_qso_, marca_odx(riga_));
}

void StazioneInEsame::chiudi_dubbio() {
    // Entries booked after this point are not counted as locator ones.
    n_errori_locatori_ = n_errori_lista_;
}

int StazioneInEsame::marca_unico() {
    return ++unici_marcati_;
}

void StazioneInEsame::termina_unici() {
    // The stage only moves forward here, so a confirmed score is never set back.
    if (stadio_ < Stadio::unici_terminati)
        stadio_ = Stadio::unici_terminati;
}

void StazioneInEsame::controlla_rapporto() {
    rapporto_controllato_ = true;
}

void StazioneInEsame::registra_durata(std::string riga_tempi) {
    riga_tempi_ = std::move(riga_tempi);
}

void StazioneInEsame::conferma_punteggio() {
    stadio_ = Stadio::punteggio_confermato;
    riga_tempi_.clear();
}

void StazioneInEsame::rimetti_riga(std::string riga) {
    evidenzia_ = std::move(riga);
}

void StazioneInEsame::riga_ritrovata(int indice) {
    indice_riga_classifica_ = indice;
}

void StazioneInEsame::salta() {
    saltato_ = true;
}

void StazioneInEsame::scelta_nuova() {
    saltato_ = false;
}

void StazioneInEsame::chiudi() {
    in_corso_ = false;
}

void StazioneInEsame::lascia() {
    saltato_ = false;
    in_corso_ = false;
}

void StazioneInEsame::classifica_caricata() {
    call_in_esame_.clear();
    dichiarati_ = 0;
    qrb_finale_ = 0;
    rapporto_controllato_ = false;
}

void StazioneInEsame::svuota_riga() {
    evidenzia_.clear();
}

} // namespace volpe
