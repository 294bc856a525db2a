#pragma once
// The check of the station in hand. `StazioneInEsame` names the station (its call, its row, its scores as the
// console shows them); this is what its check has come to: the values taken from its classification row, what
// has been booked against it, the stage it reached and whether it is in progress.
//
// It changes only through what happens to the station: taken (`prendi`), a booking (`prenota`), a stage
// reached (`termina_unici`, `controlla_rapporto`, `registra_durata`), the score confirmed or reset, "SALTA",
// the check left (`chiudi`, `lascia`). The station driver holds it and is the only one to take a station; the
// booking goes through `prenota_errore` alone; the console and the later checks read it through const access
// and tell it the stage their own step reached.
//
// Also the cut-back of a station's error list to what the intake wrote.

#include "common/km.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The header row of the classification holds "ErrQRB".
bool riga_intestazione(std::string_view riga);

class ControlloStazione {
public:
    // The stages of a check, in their order. A score may be confirmed (or reset and confirmed) at any
    // stage: "SALTA" leaves the unique-call stage out.
    enum class Stadio {
        nessuno,          // no station taken in this run
        locatori_e_orari, // taken: its locator doubts and its time errors come first
        unici_terminati,  // the unique-call and not-in-log stage ended: the report and province checks remain
        punteggio_confermato, // its score confirmed: its error list closed with the score block, no more
                              // bookings
    };

    // A new station is about to be taken: the previous check's errors, its unique-call stage and its report
    // check are let go (a confirmed score stays confirmed until the station is taken).
    void azzera();
    // The station of a classification row taken (a list item: the row, three blanks and its ordinal): its
    // check in progress at its first stage, no booking, no mark. An ODX mark left by an earlier check is
    // cleared, the check starting afresh. The station's call and the row's index in the classification are
    // held by the console's `StazioneInEsame` alone.
    void prendi(std::string_view riga);
    // One entry written to the station's error list; with `km` it also takes those km off the score and
    // counts one error in the row (an error against its ODX partner marks the row with "*" for the rest of
    // the check).
    void prenota(std::optional<Km> km, std::string_view partner);
    // The error list cut back to what the intake wrote: the next entry is numbered 1.
    void lista_riportata();
    // The row back to no error: figures at zero, no ODX mark, the claimed score as final.
    void azzera_punteggio();
    // A doubt of the locator frame decided: the errors booked so far are the locator stage's.
    void chiudi_dubbio();
    // One unique call marked; returns how many this check has marked.
    int marca_unico();
    void termina_unici();
    void controlla_rapporto();
    // The station's tempi.txt line made by its duration summary; written with the score confirmation.
    void registra_durata(std::string riga_tempi);
    // The score confirmed: the check takes no more bookings, and a second confirmation would append a second
    // score block. The tempi.txt line has been written with it.
    void conferma_punteggio();
    // "SALTA": the unique-call and not-in-log stage left out for the rest of the check; forgotten when the
    // operator chooses a row again (`scelta_nuova`) or the check is dropped.
    void salta();
    void scelta_nuova();
    // The check is over: saved, or refused by its time check.
    void chiudi();
    // The check dropped: over, its skip forgotten.
    void lascia();
    // A classification loaded: no report check stands for its rows.
    void classifica_caricata();

    Stadio stadio() const { return stadio_; }
    // From the take until the save, the drop or a refusal by the time check.
    bool in_corso() const { return in_corso_; }
    // In progress and its score not confirmed: it takes bookings and starts of stages.
    bool aperto() const { return in_corso_ && stadio_ != Stadio::punteggio_confermato; }
    bool saltato() const { return saltato_; }
    // The unique-call stage is behind it: ended, or the score confirmed.
    bool unici_terminati() const { return stadio_ >= Stadio::unici_terminati; }
    bool punteggio_confermato() const { return stadio_ == Stadio::punteggio_confermato; }
    bool rapporto_controllato() const { return rapporto_controllato_; }

    // The station's locator, as its row gives it.
    const std::string& locatore() const { return locatore_; }
    // The entries written to its error list in this check, and those of them written by the locator stage.
    int n_errori_lista() const { return n_errori_lista_; }
    int n_errori_locatori() const { return n_errori_locatori_; }
    // The errors its row counts and the km they took.
    int n_errori_classifica() const { return n_errori_classifica_; }
    Km km_persi() const { return km_persi_; }
    // The claimed score less the km lost.
    double qrb_finale() const { return dichiarati_ - km_persi_.value(); }
    int unici_marcati() const { return unici_marcati_; }
    const std::string& riga_tempi() const { return riga_tempi_; }
    // The row rebuilt with what the check has booked.
    std::string riga_classifica_nuova() const;

private:
    std::string riga_;
    std::string locatore_;
    std::string call_odx_;
    double n_qso_ = 0;
    double dichiarati_ = 0;
    Km km_persi_;
    int n_errori_classifica_ = 0;
    int n_errori_lista_ = 0;
    int n_errori_locatori_ = 0;
    int unici_marcati_ = 0;
    Stadio stadio_ = Stadio::nessuno;
    bool in_corso_ = false;
    bool saltato_ = false;
    bool rapporto_controllato_ = false;
    std::string riga_tempi_;
};

// The lines of an error list kept by a cut-back: up to and including the last line holding "douple no
// decl", or the first six lines when none does; never more lines than the list has.
std::vector<std::string> lista_errori_tagliata(const std::vector<std::string>& righe);

} // namespace volpe
