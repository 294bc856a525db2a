#pragma once
// The per-station check chain of the console: the click on a station row (`listacall_banda_Click`), the
// buttons that take the next station to examine ("1°Vuoto", "prossimo"), the buttons that start a stage in
// its turn, and the order of the stages.
//
// The driver alone opens a stage: each stage tells it when its rows are all decided (`righe_decise`), and the
// driver works out whose turn it is from what the chain holds (`turno_stadi`) and opens that stage. The
// stages plug in through four seams, `LocatorStep`, `ErrorStep`, `UniqueStep` and `ExchangeStep`,
// given the `StationRun` they work on where they need it; the console's chain (`CatenaControlli`) builds them
// with the driver and is the four seams. What the driver (or a stage) asks of a stage is its `...Step`; the
// object that carries the stage's checks is its `...Checks`.
//
// The libraries are read through the console's `StoreSnapshot`, kept for the whole run, so nothing is written
// in the program folder and each store file is read again only when it changed.
//
// The driver's handlers are split by group: station_choice.cpp holds the click on a station row and its
// stages, station_drop.cpp the drop of a check (the list cut back, the row left to be checked),
// station_driver.cpp the rest (the seams' run, the order of the stages, the buttons that start a stage or
// take the next station).

#include "check/run/check_console.h"
#include "check/run/lista_console.h"
#include "check/run/lista_err_orario.h"
#include "check/run/lista_simili.h"
#include "check/run/qso_della_stazione.h"
#include "check/run/station_libraries.h"
#include "check/run/stazione_in_esame.h"
#include "check/run/turno_stadi.h"
#include "common/dialogs.h"
#include "common/screen.h"
#include "contest/store_snapshot.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace volpe {

class PilotaStadi;
class Transazione;
struct Prenotazione;
struct StationRun;

// What the station driver reaches of the console: its controls' handlers and lists, the station under check
// (its one writable reference, which the console hands out once), the classification in hand, the contest's
// settings and paths and the reload flags (read only), the menu ticks (the duplicates' ticks put off for
// a new station), the stores' snapshot, the
// frame of the two logs, the station's error list, the reference archives and the classification list with
// its loads.
struct ConsolePerDriver {
    ComandiConsole& comandi;
    StazioneInEsame& stazione;
    ClassificaInMano& classifica;
    const ContestSettings& impostazioni;
    const ContestPaths& paths;
    const ReloadFlags& ricarica;
    ConsoleMenuTicks& spunte;
    StoreSnapshot& snapshot;
    FrameLogErrori& frame_log;
    ListaErroriConsole& lista_errori;
    ArchiviConsole& archivi;
    ElencoConsole& elenco;
};

// What a booking reaches of the console: the contest's settings and paths, the classification in hand
// (marked as to be saved), the station's error list shown again and its list control.
struct ConsolePerPrenotazioni {
    const ContestSettings& impostazioni;
    const ContestPaths& paths;
    ClassificaInMano& classifica;
    ListaErroriConsole& lista_errori;
    ComandiConsole& comandi;
};

// What the seams reach: the driver (what the stages ask of it, with no way to make a run), the station under
// check, its libraries, the snapshot, the screen and dialogs, and what a booking writes of the console.
// `stazione` is the one writable handle of the station under check outside its driver: a stage reached is
// told to it here, and a booking goes through `prenota_errore` alone. Everything else reads the station
// through the part it was given.
struct StationRun {
    PilotaStadi& driver;
    StazioneInEsame& stazione;
    const StationLibraries& librerie;
    const StoreSnapshot& snapshot;
    Screen& screen;
    Dialogs& dialogs;
    ConsolePerPrenotazioni console;
};

// The locator check of the station taken: its doubtful QSOs, which hold the station back with the time
// errors until each is decided.
class LocatorStep {
public:
    virtual ~LocatorStep() = default;
    // A new station: the doubts and what the other logs say of them emptied, the locator verdict's mark off.
    virtual void azzera_locatori() = 0;
    // The locator check of the station just taken, on its libraries (`run.librerie`): the wrong locators
    // told, the doubts listed.
    virtual void controlla_locatori_stazione(StationRun& run) = 0;
    // The doubts shown with their verdict buttons, the first one chosen; with none, the verdicts off.
    virtual void mostra_dubbi_locatore() = 0;
    // After the time check: the focus on the doubt list, or on the verdict the doubt in view suggests.
    virtual void fuoco_sul_dubbio() = 0;
    // The doubts still to decide.
    virtual std::size_t n_dubbi_locatore() const = 0;
};

// The time check and the update of the classification row.
class ErrorStep {
public:
    virtual ~ErrorStep() = default;
    // False when the time check stopped the station's check (its message shown): the station is let go.
    virtual bool control_time_Click(StationRun& run) = 0;
    // The score confirmation that closes the station's check.
    virtual void aggiorna_punt_class_Click(StationRun& run) = 0;
    // The panels of a check brought back to rest for the next station, as the score confirmation leaves
    // them: the province list put away with its verdicts, title, count and column titles, the unique-call
    // frame as a check opens it (what the not-in-log check hid shown again, its title and messages reset).
    virtual void pannelli_a_riposo() = 0;
    // The typed-call search lets go of the call it was armed with for the previous station, so that a press
    // of `log_calldacercare` searches only a call given for this one.
    virtual void disarma_ricerca_su_log() {}
};

// The report and province checks of the station under check. Each acts only while the station's check is
// open (`StationDriver::controllo_aperto`, which says so otherwise).
class ExchangeStep {
public:
    virtual ~ExchangeStep() = default;
    // The report and serial-number check: its rows listed, then the driver told that the report rows are done
    // (`righe_decise`), which opens the province check when none waits.
    virtual void cek_rst_Click(StationRun& run) = 0;
    // The province check: its rows listed and the first one chosen.
    virtual void Cek_pro_Click(StationRun& run) = 0;
    // The province rows listed and not yet booked or waived: what holds the score confirmation back.
    virtual std::size_t n_province_da_decidere() const = 0;
};

// The unique-call and not-in-log checks.
class UniqueStep {
public:
    virtual ~UniqueStep() = default;
    virtual void unici_Click(StationRun& run) = 0;
    virtual void riempi_lista_simili() = 0;
    // What the searches, the report check and the turn of the stages ask of the unique calls listed now
    // (`Call_unici`): how many are left to decide, and the call of the chosen one (trailing blanks removed;
    // nullopt when none is chosen).
    virtual std::size_t n_unici_da_decidere() const = 0;
    bool unici_da_decidere() const { return n_unici_da_decidere() > 0; }
    virtual std::optional<std::string> call_unico_scelto() const = 0;
};

// The checks all done: the score confirmation lit and enabled, the report check put out.
void accendi_conferma(Screen& screen);

// `run` with the libraries and the snapshot replaced: the form the unique-call and not-in-log stages work on
// where they read libraries of their own (those their check was started on, or a split made afresh).
StationRun con_librerie(const StationRun& run, const StationLibraries& librerie,
                        const StoreSnapshot& snapshot);

// What the stages ask of the station driver: the turn of the stages, the lists it keeps, the snapshot and
// the libraries. A stage holds this and no way to make a run: the run of a button's handler is handed to it
// by the driver, which registers the handler (`gestore_con_run`).
class PilotaStadi {
public:
    virtual ~PilotaStadi() = default;
    // The button `pulsante`'s handler, run with the station's run the driver hands it. The others are the
    // driver's, described there.
    virtual void gestore_con_run(std::string_view pulsante, std::function<void(StationRun&)> gestore) = 0;
    // A table of an object's handlers that take the run, each registered for its button.
    template <class T, std::size_t N>
    void gestori_con_run(T& oggetto,
                         const std::pair<std::string_view, void (T::*)(StationRun&)> (&pulsanti)[N]) {
        for (const auto& [pulsante, gestore] : pulsanti)
            gestore_con_run(pulsante, [&oggetto, g = gestore](StationRun& run) { (oggetto.*g)(run); });
    }
    virtual void righe_decise(StadioCatena stadio) = 0;
    virtual void offri_stadio_dopo_unici() = 0;
    virtual void riempi_lista_simili() = 0;
    virtual std::size_t n_dubbi_locatore() const = 0;
    virtual const UniqueStep& controlli_unici() const = 0;
    virtual ListaSimili& lista_simili() = 0;
    virtual const ListaSimili& lista_simili() const = 0;
    virtual const StationLibraries& librerie() const = 0;
    virtual const StoreSnapshot& snapshot() const = 0;
    virtual StoreSnapshot& snapshot() = 0;
    virtual ListaErrOrario& lista_err_orario() = 0;
    virtual const ListaErrOrario& lista_err_orario() const = 0;
    virtual bool controllo_aperto() = 0;
    virtual bool stadio_unici_aperto() = 0;
};

class StationDriver final : public PilotaStadi {
public:
    // Registers the driver as the click handler of `listacall_banda` and of its buttons (the next station's
    // and the stages'). `errori`, `unici`, `locatori` and `scambi` are the stages the chain hands on to; the
    // driver calls them only after its construction.
    StationDriver(ConsolePerDriver console, Screen& screen, Dialogs& dialogs, ErrorStep& errori,
                  UniqueStep& unici, LocatorStep& locatori, ExchangeStep& scambi);

    void listacall_banda_Click();
    void primo_dacontrollare_Click();
    void prossimo_Click();

    // The buttons that start a stage: each acts only in its stage's turn (`turno_di`), otherwise it tells the
    // operator what waits and changes nothing. "time" (`control_time`) runs the time check again; "verifica
    // UNICI" (`unici`) the unique-call check; `check_N_ric`, the button of the frame that offers the report
    // check, starts it as the chain does; `cek_rst` and "check prov" (`Cek_pro`) run the report and the
    // province check.
    void control_time_Click();
    void unici_Click();
    void check_N_ric_Click();
    void cek_rst_Click();
    void Cek_pro_Click();

    // A stage tells the driver that the rows it listed are all decided, or that it listed none: the locator
    // doubts and the time rows (`locatori_e_orari`), the unique calls and the not-in-log rows (`unici`), the
    // report rows (`rapporto`), the province rows (`province`). The driver works out the turn from what the
    // chain holds (`stato_catena`) and, when the turn has passed to a stage that has not run for the
    // station, opens it: the unique-call check, the report check, the province check once no report row
    // waits, and the score confirmation once the unique-call stage has ended and no row of any stage waits.
    // After "SALTA" a stage whose rows are done ends the station with the confirmation (its row saved as not
    // checked). While rows still wait nothing happens.
    void righe_decise(StadioCatena stadio) override;
    // The unique-call stage has no row left to show (a view of its rows pressed over empty lists): the stage
    // that follows it, the report check, is offered (its frame shown with its button in focus, `cek_rst`
    // enabled) and not started.
    void offri_stadio_dopo_unici() override;

    // What the seams are handed: the console, the station, its libraries, the snapshot, screen and dialogs.
    // Made here where the driver calls a stage or a button's handler (and by the tests' fixtures); a stage
    // is handed it and cannot make one.
    StationRun run();
    void gestore_con_run(std::string_view pulsante, std::function<void(StationRun&)> gestore) override;
    // The similar calls of the call in view listed by the unique-call stage (`Lista_simili`).
    void riempi_lista_simili() override;

    // The doubts of the locator check still to decide: what holds the station back with the time errors.
    std::size_t n_dubbi_locatore() const override { return locatori_.n_dubbi_locatore(); }
    // The unique-call stage the chain hands on to, asked what it lists.
    const UniqueStep& controlli_unici() const override { return unici_; }
    // `Lista_simili` with `lista_notlog`, which the unique-call and the not-in-log stages fill in turn.
    ListaSimili& lista_simili() override { return simili_; }
    const ListaSimili& lista_simili() const override { return simili_; }
    const StationLibraries& librerie() const override { return libs_; }
    const StoreSnapshot& snapshot() const override { return snapshot_; }
    // The searches bring the snapshot's pools up to date through it.
    StoreSnapshot& snapshot() override { return snapshot_; }
    // `Lista_err_orario`, which the time check and the report check fill in turn.
    ListaErrOrario& lista_err_orario() override { return err_orario_; }
    const ListaErrOrario& lista_err_orario() const override { return err_orario_; }

    // Whether the station under check takes bookings and the starts of its stages: from the moment its check
    // takes it until its score is confirmed. When it does not, the operator is told so. Every booking and
    // every handler that starts a stage asks first.
    bool controllo_aperto() override;
    // The same for the unique-call and not-in-log stage, which "SALTA" skipped for the rest of the check.
    bool stadio_unici_aperto() override;
    // What waits in the check in hand, as the chain's engines hold it.
    StatoCatena stato_catena() const;
    // Whether the operator's button of `stadio` acts now: a check is in progress, it is the stage's turn and
    // none of the stage's rows is listed and waiting. Otherwise the operator is told (no check in progress,
    // or the rows that wait, `pulsante_fermo`) and false is returned: the button changes nothing, so rows
    // that wait stay listed and decidable, and a row decided stays decided.
    bool turno_di(StadioCatena stadio);

    // Before another station is taken, or the console left, while a check is in progress: asks whether to
    // drop it. On Yes, under the folder's guard and as one change, the dropped station's error list is cut
    // back to what the intake wrote and its row becomes the row of a station left to be checked
    // (`riga_da_controllare` of the row its check took), in the rows in hand and in the classification file;
    // the station stays in hand with its row chosen, and the console is out of the check. On No, or when the
    // guard refuses or the change fails (reported, naming the file and the cause), nothing changes and the
    // check stays in progress. True when no check is in progress or it was dropped.
    bool lascia_controllo_in_atto();

private:
    // The stages of a click on a station row (`listacall_banda_Click`), in their order.
    //
    // A row chosen while a check is in progress drops that check first; false when the operator kept it (the
    // station in hand shown chosen again).
    bool lascia_controllo_per_la_scelta();
    // The frames of the previous station's end put away.
    void apri_scelta();
    // After a log was deleted the classification must be read again: the list emptied and reloaded, and true
    // (the click takes no station).
    bool rileggi_dopo_cancellazione();
    // The captions and buttons of the station in view emptied.
    void svuota_vista_stazione();
    // Its figures emptied: the km of its last error row, its entry counters, the map button of its stages.
    void svuota_figure_stazione();
    // The row chosen and the station in hand before the click, which a click that takes no station restores.
    struct PresaPrecedente {
        int indice = -1;
        std::string riga;
    };
    void nessuna_presa(const PresaPrecedente& prima);
    // Whether the classification in hand is still the one in the folder; when not, the score buttons off.
    bool ricarica_verificata();
    // Whether the check of the row `voce` may start: asked, unless the start was confirmed or "prossimo"
    // chose it.
    bool inizio_confermato_per(const VoceClassifica& voce);
    void azzera_unici_e_doppi();
    // The station row `voce` chosen in hand, as the list holds it; nullopt for the header.
    std::optional<std::string> scegli_riga_stazione(const VoceClassifica& voce);
    void accendi_semaforo();
    // The counts, lists and panels of the locator, time and unique-call checks reset for a new station.
    void azzera_controllo_stazione();
    // The station's error list found by its call and cut back; false, after its message, when it cannot be.
    bool prepara_lista_errori(const std::string& call, bool gia_controllato);
    // The station taken: the check in progress, its values, its new classification row and its captions.
    // `presa` is its row in hand as the list held it.
    void prendi_stazione(const std::string& riga, const std::string& presa);
    // The libraries and the snapshot's pools read again for the station taken.
    void leggi_librerie_stazione();
    // After the time check: the focus on what comes next, the station list closed, and with nothing to decide
    // the unique-call check started.
    void offri_passo_seguente();

    // The openers of the stages, which the driver alone calls, each when its stage's turn comes.
    //
    // The unique-call check, with the waiting frame shown and the time and locator frames hidden.
    void avvia_unici();
    // The unique-call stage ended: the frame of the report check offered, the unique frame closed and
    // `cek_rst` lit, then the report check started.
    void apri_controllo_rapporto();
    // The report check started: the ranking frame shown, the two logs closed, `cek_rst` green, the offer's
    // frame put away, then the check on the station in hand.
    void avvia_controllo_rapporto();
    // The report rows done: the province check once no row of the earlier stages waits, then the
    // confirmation lit when it lists nothing, and run when the unique-call stage has ended; after "SALTA",
    // the confirmation.
    void dopo_rapporti();
    // The province rows done: the confirmation once nothing else waits; after "SALTA", the confirmation.
    void dopo_province();
    // The score confirmation, its button lit first when `accendi`.
    void conferma(bool accendi);

    // Under the folder's guard, cuts back the error list of the station `call` with its row left to be
    // checked, as one change (`rimetti_da_controllare`): a station checked before after the operator's Yes,
    // one not checked when its list holds entries or its row does not stand as a row to be checked (saved
    // after "SALTA", its final score less what its entries took). False, after its message, when the guard
    // refuses, the list is missing or the change failed: then the files, the rows in hand and the station
    // are as they were.
    bool taglia_lista_errori(const std::filesystem::path& percorso, std::string_view call,
                             bool gia_controllato);
    // The row of `call` in hand stands as a row to be checked (`riga_da_controllare`), or there is none.
    bool riga_da_controllare_in_mano(std::string_view call) const;
    // The list at `percorso` (lines `righe`) cut back and the row of `call` left to be checked
    // (`riga_da_controllare`), in the file and in the rows in hand, as one change; false after the failure
    // was told (with statement `linea`), everything as it was. `passo6_superato` names the row when the
    // classification carried step 6's totals.
    bool rimetti_da_controllare(const std::filesystem::path& percorso, const std::vector<std::string>& righe,
                                std::string_view call, std::optional<std::string>& passo6_superato,
                                int linea);
    // Row `k` of the rows in hand (none: no row) left as `lasciata`, in the rows and in the classification
    // file, within `modifica`, which it then carries out; a row that already stands so is left whole. When
    // the change fails the row is put back and the failure thrown. `passo6_superato` names the row when the
    // classification carried step 6's totals.
    void lascia_riga_ed_esegui(Transazione& modifica, std::optional<std::size_t> k,
                               const std::string& lasciata, std::optional<std::string>& passo6_superato);
    // The texts that name the previous station's partners emptied (the comparison's titles and searches, the
    // unique-call frame's probable call, messages and partner search), so that nothing of that station shows
    // in this one's check.
    void svuota_testi_stazione_precedente();

    ConsolePerDriver console_;
    Screen& screen_;
    Dialogs& dialogs_;
    ErrorStep& errori_;
    UniqueStep& unici_;
    LocatorStep& locatori_;
    ExchangeStep& scambi_;
    StoreSnapshot& snapshot_; // the console's
    // The station under check, the console's: the driver holds its one writable reference.
    StazioneInEsame& st_;
    StationLibraries libs_;
    ListaErrOrario err_orario_;
    ListaSimili simili_;
    int inizio_confermato_ = 0;
    int scelta_da_prossimo_ = 0;
    // True while the click on a station row runs (its start question open among the rest).
    bool scelta_in_corso_ = false;
};

} // namespace volpe
