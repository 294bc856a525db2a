#pragma once
// The station under check: the row chosen in the classification and its index, the station taken from it
// (its call, its locator, its claimed and final score as numbers), what has been booked against it, the row
// rebuilt with it (`evidenzia`), the stage its check reached and whether it is in progress. The console holds
// the one copy beside the classification in hand and reads it through `CheckConsole::in_esame()`.
//
// It changes only through what happens to the station: a row chosen (`scegli_riga`), the station taken
// (`prendi`), a booking (`prenota`), a stage reached (`termina_unici`, `controlla_rapporto`,
// `registra_durata`), the score confirmed or reset, "SALTA", the check left (`chiudi`, `lascia`), a
// classification loaded. The station driver is handed the one writable reference
// (`CheckConsole::affida_stazione`) and passes it on in the `StationRun` it gives the later checks; the
// booking goes through `prenota_errore` alone. The console changes it only for its own load and save.
//
// The call is held in one form, the one the stores, the pools and the station list hold: letters, digits and
// "/" (a "_" written for a file name is turned back into "/" when the station is taken). Every check,
// look-up, message and caption reads it here; only a file name writes the "/" as "_"
// (`percorso_lista_errori`).
//
// The scores are numbers; their texts are made where they are shown or written (`num_plain`). The final score
// is kept as its text reads back (15 significant digits), so a difference of the two scores is the one their
// texts have always given.

#include "common/km.h"
#include "contest/error_list_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The header row of the classification holds "ErrQRB".
bool riga_intestazione(std::string_view riga);

class StazioneInEsame {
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

    // The row chosen in the classification list (as the list shows it, a station row cut to its 122
    // characters) and its index: the station of that row is about to be taken. A choice that takes no
    // station puts back the row and index held before it.
    void scegli_riga(int indice, std::string riga);
    // A new station is about to be taken: the previous check's errors, its unique-call stage and its report
    // check are let go (a confirmed score stays confirmed until the station is taken).
    void azzera();
    // The station of the chosen row `riga` taken: its call, locator, QSO count and claimed score (the final
    // score starting from it), its check in progress at its first stage, no booking, no mark, and its row
    // rebuilt (`evidenzia`). An ODX mark left by an earlier check is cleared, the check starting afresh.
    // `presa` is the row as the list held it, which a drop of the check puts back as a row to be checked.
    void prendi(std::string_view riga, std::string presa);
    // One entry written to the station's error list; with `km` it also takes those km off the final score,
    // counts one error in the row and rebuilds it (an error against its ODX partner marks the row with "*"
    // for the rest of the check).
    void prenota(std::optional<Km> km, std::string_view partner);
    // The error list cut back to what the intake wrote (`lista_errori_tagliata`): the next entry is
    // numbered 1.
    void lista_riportata();
    // The row back to no error: figures at zero, no ODX mark, the claimed score as final, the row rebuilt.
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
    // The station's row as the score confirmation or the drop of its check put it back in the
    // classification.
    void rimetti_riga(std::string riga);
    // The station's row found again at `indice` (the rows may have been sorted since it was taken).
    void riga_ritrovata(int indice);
    // "SALTA": the unique-call and not-in-log stage left out for the rest of the check; forgotten when the
    // operator chooses a row again (`scelta_nuova`) or the check is dropped.
    void salta();
    void scelta_nuova();
    // The check is over: saved, or refused by its time check.
    void chiudi();
    // The check dropped: over, its skip forgotten.
    void lascia();
    // A classification loaded: the call and the scores let go (the row stays until the load clears it), and
    // no report check stands for its rows.
    void classifica_caricata();
    // The load ended: no row of a station under the list.
    void svuota_riga();

    const std::string& call_in_esame() const { return call_in_esame_; }
    // The station's row as it stands now: as chosen, rebuilt by its check, or as put back.
    const std::string& evidenzia() const { return evidenzia_; }
    int indice_riga_classifica() const { return indice_riga_classifica_; }
    // The row as the list held it when the station was taken (empty before a station is taken).
    const std::string& riga_presa() const { return riga_presa_; }
    // The claimed score, and the final score (the claimed less the km lost); 0 when no station is taken.
    double dichiarati() const { return dichiarati_; }
    double qrb_finale() const { return qrb_finale_; }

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
    int unici_marcati() const { return unici_marcati_; }
    const std::string& riga_tempi() const { return riga_tempi_; }

private:
    // The final score from the claimed one and the km lost, and the row rebuilt with what the check booked.
    void ricalcola();

    // The row chosen or rebuilt, its index, and the row as the list held it at the take.
    std::string evidenzia_;
    int indice_riga_classifica_ = 0;
    std::string riga_presa_;
    // The station taken: its call, its row as taken (with the ODX mark of this check), the values read from
    // it, and its scores.
    std::string call_in_esame_;
    std::string riga_;
    std::string locatore_;
    std::string call_odx_;
    double n_qso_ = 0;
    double dichiarati_ = 0;
    double qrb_finale_ = 0;
    // What its check booked and reached.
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

} // namespace volpe
