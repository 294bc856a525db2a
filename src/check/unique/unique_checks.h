#pragma once
// The unique-call stage of the check console: the check (`unici_Click`) that lists the station's unique calls
// in `Call_unici`, the detail of the selected one (`Call_unici_Click`), the look-ups and the probable call
// behind their buttons, and the acceptance of a QSO (`ok_call_unici_Click`). It is the console's
// `UniqueStep`: the not-in-log check it hands over to is the `NotInLogStep` it is given.
//
// The entries (`Call_unici`), the frame with its two lists and the values the verdicts decide from
// (`DatiVerdetto`) are held here, the similar calls in the driver's `Lista_simili`; every handler decides
// from them and shows the result through the console's `Screen`. The detail of an entry makes its call the
// call chosen last, which the console's look-ups take (`CallInVista`); a look-up that arms the search in
// another station's log hands its call to the searches, which hold the call to search. An unexpected failure
// is reported with the unexpected-error message and the handler returns, leaving what it showed. When the
// last entry is decided the not-in-log check runs, and when that lists nothing either the stage's rows are
// done: the driver is told (`StationDriver::righe_decise`), which starts the report check.

#include "check/run/error_list.h"
#include "check/run/log_searches.h"
#include "check/run/not_in_log_step.h"
#include "check/run/station_driver.h"
#include "check/run/verdict_answers.h"
#include "check/unique/dati_verdetto.h"
#include "check/unique/frame_unici.h"
#include "check/unique/unique_call_lookups.h"
#include "check/unique/unique_calls_check.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// What the unique-call stage reaches of the console: its controls' handlers and lists, the station under
// check, the options, the classification and the menu ticks (read only), the reference archives its
// look-ups read (and load when needed), the blinking warnings, the frame of the two logs, the station's error
// list put away, the call last chosen (told when a unique call is chosen) and the console's window actions.
struct ConsolePerUnici {
    ComandiConsole& comandi;
    const StazioneInEsame& in_esame;
    const CheckOptions& opzioni;
    const ClassificaInMano& classifica;
    const ConsoleMenuTicks& spunte;
    ArchiviConsole& archivi;
    LampeggioConsole& lampeggio;
    FrameLogErrori& frame_log;
    ListaErroriConsole& lista_errori;
    CallProposta& call;
    AzioniConsole& azioni;
};

class UniqueChecks : public UniqueStep, private CallInVista {
public:
    // Registers the rows of `Call_unici`, `lista_call_unici` and `List2_unici`, the click handlers of the
    // first two (with what an entry of `Call_unici` let go puts away) and of the frame's buttons. `ricerche`:
    // the searches whose partner-log search the frame arms (the call to search and the entries they read).
    UniqueChecks(ConsolePerUnici console, PilotaStadi& driver, Screen& screen, Dialogs& dialogs,
                 NotInLogStep& notlog, LogSearches& ricerche);

    // The check of the station whose check is in progress; refused, with its message, outside a check and
    // after "SALTA" skipped the stage.
    void unici_Click(StationRun& run) override;
    void riempi_lista_simili() override;
    std::size_t n_unici_da_decidere() const override { return voci_.size(); }
    std::optional<std::string> call_unico_scelto() const override;

    void Call_unici_Click();
    void lista_call_unici_Click();
    void cerca_probabile_Click();
    void cerca_su_tutto_Click();
    void ric_in_quel_locatore_Click();
    void ok_call_unici_Click(StationRun& run);
    void massimo5_Click();

    // The verdicts that book an error (through the error list's booking): the call, the locator and the
    // unique-call mark of the selected `Call_unici` entry. The verdicts are handed the station's run by the
    // driver, which registers their buttons.
    void error_call_unici_Click(StationRun& run);
    void Errore_locatore_Click(StationRun& run);
    void marca_unico_Click(StationRun& run);

    // What the stage holds: the entries not yet decided with the chosen one, the frame as painted, and what
    // the verdicts on the unique call in view decide from (its one holder: the detail writes it, the
    // look-ups and the acceptance change it).
    const ListaConsole<VoceUnico>& call_unici() const { return voci_; }
    const FrameUnici& frame() const { return frame_; }
    const DatiVerdetto& verdetto() const { return verdetto_; }
    int unico_forzato() const { return forzato_.elencato; }
    const std::string& call_forzato() const { return forzato_.call; }
    int opz_massimo_5() const { return opz_massimo_5_; }

private:
    // CallInVista: the unique call in view, which the console's look-ups take once this stage chose it.
    const std::string& call_in_vista() const override { return verdetto_.call_selezionato; }

    // The chosen entry of `Call_unici` let go with Ctrl: no unique call is in view, so its verdicts and its
    // km are put away until an entry is chosen again.
    void unico_lasciato();
    // Removes the selected entry after a verdict and selects the first one left (which shows its detail).
    void togli_selezionata(StationRun& run);
    // What every verdict does after it: the counts, the frames, the focus, and the end of the stage (the
    // not-in-log check, then the driver told) once nothing is left. `fuoco`: the focus goes to the verdict
    // the detail suggests.
    void dopo_verdetto(StationRun& run, bool fuoco);
    // The chosen entry's QSO for a verdict; with none chosen, two beeps and `dopo_verdetto(fuoco)`, and
    // nullopt.
    std::optional<QsoDellaStazione> qso_scelto(StationRun& run, bool fuoco);
    // Books `p`; once written, removes the entry and goes on with `dopo_verdetto(fuoco)`.
    void prenota_e_togli(StationRun& run, const Prenotazione& p, bool fuoco);
    // The detail of the unique call last shown emptied: its call and locator, its fragment in the red box and
    // the call typed for a search in another log.
    void svuota_dettaglio_unico();
    // Nothing of the stage is left to decide: no entry of either stage, no call of the same locator listed,
    // no row in `Lista_simili`.
    bool stadio_finito() const;
    // The end of the stage when nothing is left to decide: the not-in-log check and, when it lists nothing
    // either (and `avvia_rst`), the driver told that the stage's rows are done. False when the not-in-log
    // check could not run (the chain stops).
    bool fine_stadio(StationRun& run, bool avvia_rst);
    // The run handed, on the libraries and the snapshot of the stage's last check (those of `run` before
    // any).
    StationRun run_in_uso(const StationRun& run) const;
    // The snapshot the stage reads: that of its last check, the driver's before any.
    const StoreSnapshot& snapshot_in_uso() const;
    DatiUnici dati() const;
    // The searches given `da_cercare` and `da_armare` when a look-up has just found them, then the frame
    // painted with the call the searches hold.
    void mostra_frame(const std::optional<std::string>& da_cercare = std::nullopt,
                      const std::optional<std::string>& da_armare = std::nullopt);
    // `Lista_simili` given the similar calls of the unique call in view.
    void mostra_simili(ElencoScelto<RigaSimile> simili);
    // The opening of the three unique-frame bookings.
    void apri_prenotazione_unici();
    // Hands the searches the call a look-up has just found (none: the call to search stays as it is) and
    // arms their partner-log search with `da_armare` (none: it keeps the call it holds, the one holder of
    // it).
    void passa_alle_ricerche(const std::optional<std::string>& da_cercare,
                             const std::optional<std::string>& da_armare);
    // The call the searches' partner-log search is armed with (empty: none), which the frame paints.
    std::string_view call_armato() const;
    void aggiorna_indice(const StationRun& run);

    // What the stage is given.
    ConsolePerUnici console_;
    PilotaStadi& driver_;
    Screen& screen_;
    Dialogs& dialogs_;
    NotInLogStep& notlog_;
    LogSearches& ricerche_;

    // The entries not yet decided, the frame with the choices of its two lists, the verdict's values.
    ListaConsole<VoceUnico> voci_;
    FrameUnici frame_;
    SceltaElenco<RigaLocatoreUnico> scelta_call_unici_;
    SceltaElenco<RigaPresenze> scelta_list2_;
    DatiVerdetto verdetto_;

    // The call the operator gave at the start of the check ("assegna errore qso"), and whether the check
    // listed it (1 from then until a verdict on it asks for the right call or an entry is accepted).
    struct CallForzato {
        std::string call;
        int elencato = 0;
    };
    CallForzato forzato_;
    // The menu's "massimo 5": the same-locator list shows at most five rows (1).
    int opz_massimo_5_ = 0;

    // What the last check read: the station's libraries and snapshot (the driver's, kept until its next
    // station), and the other logs' lines.
    const StationLibraries* librerie_ = nullptr;
    const StoreSnapshot* snapshot_ = nullptr;
    AltreRighe altre_;

    // The unique-call index and the index of the other logs' lines, with what the unique-call index was
    // built on: the snapshot's lines, station list and total library as made that many times, and the call
    // book as read that many times.
    struct Indici {
        std::unique_ptr<IndiceUnici> unici;
        std::shared_ptr<const IndiceRighe> righe;
        int indicizzazioni = -1;
        int partecipanti = -1;
        int libreria = -1;
        int book = -1;
    };
    Indici indici_;
};

} // namespace volpe
