#pragma once
// The not-in-log stage of the check console: the check (`not_Click`) that lists the station's QSOs missing
// from their partners' logs in `Lista_simili`, with an explanation row each in `lista_notlog`, and the
// operator's verdicts on them: the row click (`Lista_simili_Click`), the view of both logs
// (`vedi_log2_Click`), the booking (`NO_in_log_Click`) and the waiver (`no_errore_Click`).
//
// The rows are kept in the station driver's `Lista_simili` (`ListaSimili`), which shows each row's
// explanation in `lista_notlog`: the handlers act on the chosen row. The stage ends when the last row is
// decided: the driver is told (`StationDriver::righe_decise`), which starts the report check. A check that
// could not run gives its message and stops the chain.

#include "check/not_in_log/not_in_log.h"
#include "check/run/azioni_console.h"
#include "check/run/check_options.h"
#include "check/run/classifica_in_mano.h"
#include "check/run/comandi_console.h"
#include "check/run/error_list.h"
#include "check/run/frame_log_errori.h"
#include "check/run/lampeggio_console.h"
#include "check/run/log_searches.h"
#include "check/run/not_in_log_step.h"
#include "check/run/station_driver.h"

namespace volpe {

// What the not-in-log stage reaches of the console: its controls' handlers and lists, the station under
// check, the options and the classification (read only), the blinking warnings, the frame of the two logs
// and the console's window actions.
struct ConsolePerNotInLog {
    ComandiConsole& comandi;
    const StazioneInEsame& in_esame;
    const CheckOptions& opzioni;
    const ClassificaInMano& classifica;
    LampeggioConsole& lampeggio;
    FrameLogErrori& frame_log;
    AzioniConsole& azioni;
};

class NotInLogChecks : public NotInLogStep {
public:
    // Registers the row click of `Lista_simili` (with what a row let go puts away) and the buttons
    // `vedi_log2`, `NO_in_log`, `no_errore` and the hidden `not` (the check on the station under check, its
    // split made afresh from the stores).
    NotInLogChecks(ConsolePerNotInLog console, PilotaStadi& driver, LogSearches& ricerche, Screen& screen,
                   Dialogs& dialogs);

    // Appends the station's missing reverse QSOs to the two lists (the caller empties `Lista_simili` first).
    // False, after its message, when the check could not run.
    bool not_Click(StationRun& run) override;
    void Lista_simili_Click();
    // Both logs side by side for the selected row, with the partner search's verdict lines; a search that
    // finds two characters missing starts the blinking of the arrow lines.
    void vedi_log2_Click();
    // The hidden "NOT", pressed by code: the check on the station whose check is in progress, refused with
    // its message outside a check and after "SALTA" skipped the stage.
    void premi_not(StationRun& run);
    // Books the selected row as a "NOT in LOG" error of the station under check (once per partner).
    void NO_in_log_Click(StationRun& run);
    void no_errore_Click();

    // The explanation of the last failure (what the message said), empty after a check that ran.
    const std::string& ultimo_messaggio() const { return messaggio_; }

    // The entries of the unique-call and not-in-log stages the station still has to decide: the unique calls
    // of the driver's unique-call stage and the rows of `Lista_simili`.
    std::size_t n_unici_da_esaminare() const {
        return volpe::n_unici_da_esaminare(driver_.controlli_unici(), driver_.lista_simili());
    }

private:
    // The rows of the stage.
    ListaSimili& righe() { return driver_.lista_simili(); }
    // The chosen row of `Lista_simili` let go with Ctrl: no row is in view, so the two verdicts are put away
    // and no note is shown chosen until a row is chosen again.
    void riga_lasciata();
    // Colours the two verdict buttons after the chosen row.
    void colora_verdetto();
    // Hides the unique-call frame's controls that have no part in this stage.
    void prepara_lista();
    // Nothing of either stage is left to decide: no entry counted and no row in `Lista_simili`.
    bool tutto_deciso() const;
    // The last row decided: the note on the partners' errors put away and the driver told that the stage's
    // rows are done.
    void righe_finite();

    ConsolePerNotInLog console_;
    PilotaStadi& driver_;
    LogSearches& ricerche_;
    Screen& screen_;
    Dialogs& dialogs_;
    bool verdetti_visibili_ = false; // `NO_in_log` and `no_errore` shown
    bool notlog_visibile_ = false;   // `lista_notlog` shown
    std::string messaggio_;
};

} // namespace volpe
