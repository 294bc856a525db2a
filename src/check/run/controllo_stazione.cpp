/*
 * Keeps the state of one station's check. prendi reads the locator, ODX call, QSO count and
 * claimed km from the classification row and resets the counters. prenota adds error entries and
 * lost km. The stage methods move Stadio forward through its ordered values, and
 * riga_classifica_nuova rebuilds the row from what was booked. The file also provides the
 * header-row test and the cut-back of an error list.
 */
#include "check/run/controllo_stazione.h"

#include "common/text.h"
#include "contest/classification_file.h"

#include <algorithm>

namespace volpe {

bool riga_intestazione(std::string_view riga) {
    return riga.find("ErrQRB") != std::string_view::npos;
}

void ControlloStazione::azzera() {
    n_errori_lista_ = 0;
    n_errori_locatori_ = 0;
    // Only the unique-call stage is let go; a confirmed score is left as it stands until prendi
    // sets the first stage.
    if (stadio_ == Stadio::unici_terminati)
        stadio_ = Stadio::locatori_e_orari;
    rapporto_controllato_ = false;
}

void ControlloStazione::prendi(std::string_view riga) {
    riga_ = std::string(riga);
    // An ODX mark left from an earlier check is removed, so prenota alone decides whether the
    // rebuilt row carries one.
    cancella_marca_odx(riga_);
    locatore_ = rtrim(RigaClassifica{riga}.locatore());
    call_odx_ = trim(RigaClassifica{riga}.calldx());
    n_qso_ = qso_di_riga(riga);
    // The claimed score as the console shows it, read back.
    dichiarati_ = val(num_plain(km_dichiarati_di_riga(riga)));
    km_persi_ = Km();
    n_errori_classifica_ = 0;
    n_errori_lista_ = 0;
    n_errori_locatori_ = 0;
    unici_marcati_ = 0;
    stadio_ = Stadio::locatori_e_orari;
    in_corso_ = true;
    riga_tempi_.clear();
}

void ControlloStazione::prenota(std::optional<Km> km, std::string_view partner) {
    ++n_errori_lista_;
    // Without km only the list count grows. prenota(12 km, the ODX call) adds 12 to km_persi_, one
    // row error and the "*" mark.
    if (!km)
        return;
    km_persi_ += *km;
    ++n_errori_classifica_;
    if (!call_odx_.empty() && trim(partner) == call_odx_)
        segna_marca_odx(riga_);
}

void ControlloStazione::lista_riportata() {
    n_errori_lista_ = 0;
}

void ControlloStazione::azzera_punteggio() {
    n_errori_classifica_ = 0;
    km_persi_ = Km();
    cancella_marca_odx(riga_);
}

void ControlloStazione::chiudi_dubbio() {
    n_errori_locatori_ = n_errori_lista_;
}

int ControlloStazione::marca_unico() {
    return ++unici_marcati_;
}

void ControlloStazione::termina_unici() {
    // The comparison keeps a confirmed score from being moved back to the unique-call stage.
    if (stadio_ < Stadio::unici_terminati)
        stadio_ = Stadio::unici_terminati;
}

void ControlloStazione::controlla_rapporto() {
    rapporto_controllato_ = true;
}

void ControlloStazione::registra_durata(std::string riga_tempi) {
    riga_tempi_ = std::move(riga_tempi);
}

void ControlloStazione::conferma_punteggio() {
    stadio_ = Stadio::punteggio_confermato;
    riga_tempi_.clear();
}

void ControlloStazione::salta() {
    saltato_ = true;
}

void ControlloStazione::scelta_nuova() {
    saltato_ = false;
}

void ControlloStazione::chiudi() {
    in_corso_ = false;
}

void ControlloStazione::lascia() {
    saltato_ = false;
    in_corso_ = false;
}

void ControlloStazione::classifica_caricata() {
    rapporto_controllato_ = false;
}

// The ODX mark is read from the held row, where prenota may have set it.
std::string ControlloStazione::riga_classifica_nuova() const {
    return volpe::riga_classifica_nuova(riga_, n_errori_classifica_, km_persi_, qrb_finale(), n_qso_,
                                        marca_odx(riga_));
}

// Searches from the end for the last marker line: in ten lines with the marker on the eighth,
// eight are kept; with no marker, six are kept, or all four if there are only four.
std::vector<std::string> lista_errori_tagliata(const std::vector<std::string>& righe) {
    std::size_t tieni = 6;
    for (std::size_t k = righe.size(); k > 0; --k)
        if (righe[k - 1].find("douple no decl") != std::string::npos) {
            tieni = k;
            break;
        }
    tieni = std::min(tieni, righe.size());
    return {righe.begin(), righe.begin() + static_cast<std::ptrdiff_t>(tieni)};
}

} // namespace volpe
