#pragma once
// The error checks of the console (`ErrorStep`): the time check and its duplicate view, the booking and
// the waiving of a time error, the score confirmation that closes a station, and the reset of a station's
// score to what it claimed.
//
// The rows of the time check go into the station driver's `Lista_err_orario` as values (`RigaErroreOrario`):
// the list shows their text and the bookings read the values. Every handler changes only this object's state,
// the station and console state it is handed, and the window through `Screen`; it asks only through
// `Dialogs`. A handler
// that meets an unexpected error shows the unexpected-error message and returns; the two data faults that
// must end the program (a time field with a non-digit, more pool lines than the program holds) throw
// `EndProgram`. The checks and the score confirmation run only while a station's check is open
// (`StationDriver::controllo_aperto`); otherwise they do nothing but say so (the confirmation, once made,
// does nothing at all). The button "time" that runs the time check again is the station driver's, which
// runs it in its turn.
//
// The report and province checks and the waiver of a province row belong to their own engine
// (`ExchangeChecks`, given at construction), which the station driver starts; the bookings of their rows
// and the waiver of a report row are made here, with the time rows', and go on to the province check and
// the score confirmation. Without the exchange checks there are no report or province rows to book.

#include "check/exchange/exchange_checks.h"
#include "check/exchange/province_check.h"
#include "check/exchange/report_check.h"
#include "check/run/station_driver.h"
#include "check/time/time_check.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace volpe {

class ExchangeChecks;

// What the error checks reach of the console: its controls' handlers and lists, the station under check
// and the options (read only), the classification in hand (the confirmation puts the station's row back
// through its methods), the menu ticks of the duplicates, the program folder's paths, the frame of the two
// logs, the blinking warnings, the station's error list, the archive window put away, the save of the
// classification and the console's window actions.
struct ConsolePerErrori {
    ComandiConsole& comandi;
    const StazioneInEsame& in_esame;
    const CheckOptions& opzioni;
    ClassificaInMano& classifica;
    ConsoleMenuTicks& spunte;
    const ContestPaths& paths;
    FrameLogErrori& frame_log;
    LampeggioConsole& lampeggio;
    ListaErroriConsole& lista_errori;
    ArchiviConsole& archivi;
    SalvataggioConsole& salvataggio;
    AzioniConsole& azioni;
};

class ErrorChecks : public ErrorStep {
public:
    // `driver`: the chain whose station and snapshot the buttons work on, told when rows are done; `scambi`:
    // the engine of the report and province checks, which holds the province rows (none: no province row).
    // Registers the handlers of the buttons and menu items below and of the tick box `visualizza_doppi`; the
    // row click of `Lista_err_orario` is the error views' (`ErrorViews`).
    ErrorChecks(ConsolePerErrori console, Screen& screen, Dialogs& dialogs, PilotaStadi& driver,
                ExchangeChecks* scambi);

    // ErrorStep.
    bool control_time_Click(StationRun& run) override;
    void aggiorna_punt_class_Click(StationRun& run) override;
    void pannelli_a_riposo() override;

    // The buttons of the time rows and the console's menu items.
    // Those that book, waive or confirm are handed the station's run by the driver, which registers them.
    void conf_err_time_Click(StationRun& run);
    void convalida_qso_time_Click(StationRun& run);
    void visualizza_qso_doppi_Click();
    void visualizza_doppi_Click(bool spuntato);
    void Azzera_punteggio_Click(StationRun& run);

    // The bookings of the report/serial rows (`Lista_err_orario` while it shows them) and of the province
    // rows (`Lista_err_prov`); the driver is told when the rows are done and opens what follows.
    void conf_err_RST_Click(StationRun& run);
    void conf_err_PRO_Click(StationRun& run);
    // Lists report or province rows as the exchange checks do (the list shows their texts, the bookings read
    // their values); an empty vector empties the list. The province rows need the exchange checks, which
    // hold them.
    void mostra_righe_rapporto(std::vector<RigaErrRapporto> righe);
    void mostra_righe_provincia(std::vector<RigaErrProvincia> righe);
    // The report rows and the province rows listed and not yet booked or waived (none without the exchange
    // checks).
    const std::vector<RigaErrRapporto>& righe_rapporto() const {
        return driver_.lista_err_orario().rapporti();
    }
    const std::vector<RigaErrProvincia>& righe_provincia() const;
    // The report and province checks, nullptr when none were given.
    ExchangeChecks* scambi() { return scambi_; }

    // What the checks hold: the time rows listed now, and whether the duration summary's turn came (1): the
    // list holds the summary (with no row when the span could not be taken) until the report check's rows,
    // or a new check, take its place.
    const std::vector<RigaErroreOrario>& righe_orario() const { return driver_.lista_err_orario().orari(); }
    int riepilogo_durata() const {
        return driver_.lista_err_orario().vista() == ListaErrOrario::Vista::Riepilogo ? 1 : 0;
    }
    int n_errori_tempo() const { return n_errori_tempo_; }

private:
    // `Lista_err_orario`, the station driver's.
    ListaErrOrario& lista() { return driver_.lista_err_orario(); }
    void svuota_lista();
    // Books the chosen row of a report or province list (`scelta`, nullptr none) through the one booking
    // code, removes it from `righe` and goes on as the check's continuation does; `voce` builds the row's
    // entry.
    template <class Lista, class Riga, class Voce>
    void prenota_riga_scambio(StationRun& run, Lista& righe, std::string_view lista, const Riga* scelta,
                              Voce voce, std::string_view coda, bool da_provincia);
    // After a report or province row booked (or none chosen): the first of the `rimaste` rows of `lista`
    // chosen, else the buttons of the rows put out; then the continuation.
    void dopo_riga_scambio(StationRun& run, std::string_view lista, std::size_t rimaste, bool da_provincia);
    // The duration summary of the station, listed, its tempi.txt line kept for the score confirmation;
    // false, after the message, when the span cannot be taken.
    bool riepilogo(StationRun& run, bool nel_controllo);
    void layout_dopo_prenotazione(StationRun& run, bool con_ordina);
    // The time rows and the doubts all decided: the two logs of a time pair closed, and the driver told,
    // which opens the stage that follows.
    void orari_decisi(StationRun& run);
    // The unique-call and locator panels brought back to rest for the next station: what the not-in-log
    // check hid shown again, the frame's title and messages reset.
    void riposa_pannelli_unici();
    // The confirmation itself, without the once-per-press guard. `lista_riportata`: the station's error list
    // as the score reset cut it back, written whole with the score block after it in the confirmation's one
    // change (nothing: the block is appended to the list as it stands). True when the change was made; when
    // it was not, the rows in hand and the station are as they were before it.
    bool conferma_punteggio(StationRun& run,
                            const std::optional<std::string>& lista_riportata = std::nullopt);
    // The files of the confirmation: the station's row put back in the rows in hand, then the backup, the
    // classification sorted with the row (returned, when there is a file to save it in), the score block and
    // the duration line written by `chiusura`, carried out. `linea` follows the steps for the trap. Throws
    // when the change fails, the rows in hand and the station put back as they were.
    std::optional<ClassificaInMano::Salvataggio>
    scrivi_chiusura(StationRun& run, Transazione& chiusura, const std::optional<std::string>& lista_riportata,
                    int& linea);

    ConsolePerErrori console_;
    Screen& screen_;
    Dialogs& dialogs_;
    PilotaStadi& driver_;
    ExchangeChecks* scambi_;
    int n_errori_tempo_ = 0;
};

} // namespace volpe
