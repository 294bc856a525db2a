#pragma once
// The check console's engine: one object for the whole run (the console is never unloaded), holding the
// classification in hand, the station under check, the console's display flags, the reference archives and
// the snapshot of the stores the checks read, and driving the console window through `Screen` (and the
// windows around it through `ConsoleHost`).
//
// One method per handler, named after it. Every decision uses the values held here, never what the window
// shows. Questions and messages go through `Dialogs`; the beep through `Beeper`. A handler that meets an
// unexpected error reports it with the program's unexpected-error message and returns; one that must end the
// program throws `EndProgram` for the window layer.
//
// The classification file is replaced atomically by a save (temporary file in its folder, renamed over it).
// The console notes the file's content at each load and save: a save that finds the file changed by another
// step (a log filed meanwhile) takes the file as it now is and puts the station's row into it, matched by
// call, so no row written since the load is lost.

#include "check/run/check_options.h"
#include "check/run/classifica_in_mano.h"
#include "check/run/console_host.h"
#include "check/run/console_menu_ticks.h"
#include "check/run/controllo_stazione.h"
#include "check/run/lista_console.h"
#include "check/run/reference_archives.h"
#include "check/run/stazione_in_esame.h"
#include "common/dialogs.h"
#include "common/screen.h"
#include "contest/category_colours.h"
#include "contest/classification_rows.h"
#include "contest/contest_paths.h"
#include "contest/contest_settings.h"
#include "contest/reload_flags.h"
#include "contest/store_snapshot.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// What the console shares with the rest of the program for the whole run.
struct ConsoleContext {
    const ContestPaths& paths;
    const ContestSettings& impostazioni;
    std::string versione_programma;
    ReloadFlags& ricarica;
    CategoryColours& colori;
};

// A row of `listacall_banda`: a row of the classification in hand and its place in it. The header (place 0)
// is shown whole, a station row as its first 122 characters, three blanks and its ordinal.
struct VoceClassifica {
    std::string riga;
    int ordinale = 0;
    std::string testo() const { return ordinale == 0 ? riga : voce_classifica(riga, ordinale); }
};

class CheckConsole {
public:
    CheckConsole(ConsoleContext contesto, Screen& screen, Dialogs& dialogs, ConsoleHost& host,
                 Beeper& beeper);

    // The classification in hand: read through the const accessor; its methods are its only writers (the
    // score confirmation puts the station's row back through them).
    const ClassificaInMano& classifica() const { return classifica_; }
    ClassificaInMano& classifica() { return classifica_; }
    // The station under check: read through the const accessor, changed through its methods.
    const StazioneInEsame& in_esame() const { return stazione_; }
    StazioneInEsame& in_esame() { return stazione_; }
    // The options of the run, from their start values: read through the const accessor, changed by the
    // console alone (its option menus, its load, the call-book load and the two writes below), which shows
    // each menu's tick from the value it writes.
    const CheckOptions& opzioni() const { return opzioni_; }
    // The unique-call check switches "assegna errore qso" off (its tick goes with it).
    void togli_assegna_errore_qso();
    // The declared duplicates shown: the time check runs, "no control time" unticked, and the label of the
    // time check says so.
    void controllo_orario_con_doppi();
    // The menu ticks without a flag in `CheckOptions`: read through the const accessor, changed through
    // its methods (the menu handlers, the station's start, the duplicate view).
    const ConsoleMenuTicks& spunte() const { return spunte_; }
    ConsoleMenuTicks& spunte() { return spunte_; }
    ReferenceArchives& archivi() { return archivi_; }
    const ReferenceArchives& archivi() const { return archivi_; }
    // The stores the checks read (libraries, pools, station list), kept for the whole run: the station
    // driver and the later checks read them through it, and it holds the one copy of the station list.
    StoreSnapshot& snapshot() { return snapshot_; }
    const StoreSnapshot& snapshot() const { return snapshot_; }
    const ConsoleContext& contesto() const { return ctx_; }

    // Window shell and navigation.
    void Form_Load();
    // "Exit" and the window's close box: a check in progress is first dropped, when the operator says so
    // (the question of the drop, registered by the station driver); then the console is left unless the
    // classification is still to be saved.
    void torna_menu_Click();
    // What drops the check in progress before the console is left: it asks the operator and returns true
    // when no check is left in progress. One registration (a second throws `std::logic_error`).
    void gestore_abbandono(std::function<bool()> gestore);
    // The check of the station in hand, registered by the station driver that holds it (one registration: a
    // second throws `std::logic_error`); it must outlive the console's use of it. The console reads whether
    // a check is in progress or skipped there, and tells it of "SALTA", of the save that ends it and of a
    // load. Without one, no check is in progress.
    void registra_controllo(ControlloStazione& controllo);
    bool controllo_in_corso() const { return controllo_ != nullptr && controllo_->in_corso(); }
    bool controllo_saltato() const { return controllo_ != nullptr && controllo_->saltato(); }
    // "uscita": a check in progress is first dropped when the operator says so, as "Exit" drops it; then the
    // console is left, with the warning about unsaved data unless a check was just dropped.
    void exit_Click();
    void chiudi_Click();
    void abilita_pulsanti();
    void nasondi_Click();
    void Timer1_Timer();
    // Starts or stops the blink timer.
    void timer(bool attivo);
    // The three lines of a probable not-in-log shown and set blinking with the timer, until
    // `ferma_lampeggio` (which stops the timer).
    void lampeggia_linee();
    void ferma_lampeggio();
    bool lampeggio_linee() const { return lampeggio_linee_; }
    // The blinking warning of the unique-call frame (`troppi_numeri`), shown or hidden through this alone;
    // the blink turns it over.
    void mostra_troppi_numeri(bool on);
    // `Frame_Log_errori_tempo`, the frame of the two logs side by side, shown or hidden through these alone.
    // It shares its area with the classification, which it puts out of view when it shows; hidden, it takes
    // with it the partner it named (`nomina_corrispondente`).
    bool frame_log_visibile() const { return frame_log_visibile_; }
    void mostra_frame_log(bool on);
    // The partner of the error row whose logs the frame shows, named in `Messaggio` while the frame shows.
    void nomina_corrispondente(std::string_view partner);
    // The frame hidden, when it is shown.
    void chiudi_frame_log();
    void beep() { beeper_.beep(); }
    void elimina_L_Click();
    void Label7_Click();
    void OM_UN_ok_Click();
    void Text3_Click();
    void kmerr_Click() {}
    // The main window's step-5 item: the console shows with its locator frame and end-of-check frame
    // hidden, the main window hides, a log filed since the console was left empties the classification list
    // with the reload warning (and has the libraries read again, see `ricarica_dovuta`), and the console
    // takes `titolo`.
    void apri_dal_menu(std::string_view titolo);
    // Lets the classification in hand go and empties its list.
    void svuota_classifica();
    // The classification in hand as `listacall_banda` shows it, with the row the operator chose.
    const ListaConsole<VoceClassifica>& lista_classifica() const { return lista_classifica_; }
    // `listacall_banda` shows the row of the station in hand chosen (found by its call, the rows may have
    // been sorted), or no row when none is in hand, without running the list's click.
    void mostra_stazione_in_mano();
    // `listacall_banda` brought to the rows in hand after a change of them, no row chosen.
    void mostra_classifica();
    // The row chosen in `listacall_banda` is the station in hand's: the commands on "the station" (the reset
    // of its score) act on it only then, so that they never act on a station other than the one chosen.
    bool stazione_in_mano_scelta() const;
    // Row `indice` of `listacall_banda` shown chosen (-1 none), without running the list's click.
    void mostra_scelta_classifica(int indice) { lista_classifica_.mostra_scelta(indice); }
    // The category colours, as the filing or a load last worked them out.
    void applica_colori();

    // A list's selection set by the engine: the item is selected and the list's click handler runs at once,
    // nested, as a click would. `click_lista` is the operator's click (the window calls it): the list that
    // holds the rows takes the choice first, then its click handler runs.
    void seleziona(std::string_view lista, int indice);
    void click_lista(std::string_view lista, int indice);
    // The operator let the chosen row of `lista` go (the window shows no row chosen): the list that holds
    // the rows learns that none is chosen, so a verdict pressed now acts on no row. No handler runs: there
    // is no row to show.
    void lascia_lista(std::string_view lista);
    // The list that holds the rows of control `lista`, registered by the engine that owns it (one per
    // control: a second registration throws `std::logic_error`). It must outlive the console's use of it.
    void registra_lista(std::string_view lista, SceltaLista& righe);
    // Empties `lista` through the engine that holds its rows (the window alone when none registered it).
    void svuota_lista(std::string_view lista);
    // The click handler of a list, registered by the engine that owns it (the station driver, the searches).
    // A control has one owner: the `gestore_*` registrations throw `std::logic_error` when a handler of
    // the same kind is already registered for the control.
    void gestore_lista(std::string_view lista, std::function<void()> gestore);
    // A button's click handler, registered by the engine that owns the button (the searches, the later
    // checks); `click_pulsante` runs it, and is what the window calls for a button it does not forward to
    // an engine of its own. False when no engine registered the button.
    void gestore_pulsante(std::string_view pulsante, std::function<void()> gestore);
    bool click_pulsante(std::string_view pulsante);
    // A text box's key handler: given the key's character code and the box's text before the key, it
    // returns the character the box takes. `tasto` runs it; without a handler the key is taken as it is.
    void gestore_tasto(std::string_view casella, std::function<int(int, std::string_view)> gestore);
    int tasto(std::string_view casella, int codice, std::string_view testo);
    // Asks the window to give `lista` a horizontal scroll extent exactly when its widest item does not fit
    // (`estensione_orizzontale`, list_extent.h); the engines that fill a list call it after the fill.
    void imposta_barra_orizzontale(std::string_view lista) { host_.imposta_barra_orizzontale(lista); }

    // Loading (the chooser).
    void elenco_Click();
    void load_cla_banda_Click();
    void exit_frame_caricacla_Click();
    void Option1_Click();
    void Option2_Click();
    void primo_carico_Click();
    void leggiclass();
    // The test a station check makes before it starts: a stale classification (a reload warning was given,
    // or the file changed since the console read it) refuses with " E' obbligatorio ricaricare la
    // classiifca " and enables `elenco`. True when the check may start.
    bool verifica_ricarica();

    // Save and sort.
    void ordina_Click();
    // The same, right after the score confirmation saved the sorted classification with the station's files
    // (`classifica_scritta`): the rows in hand are what the file holds, nothing is written again.
    void ordina_dopo_conferma();
    // The classification as a save writes it now: the station's row (`evidenzia`) put back on its row, the
    // rows sorted (the file as it now is when another step changed it since the console read it), and
    // their bytes. `linea` follows the statements for the error report.
    using ClassificaOrdinata = ClassificaInMano::Salvataggio;
    ClassificaOrdinata classifica_ordinata(int& linea);
    // After `t` wrote `c`: the rows and the file content the console holds, the station's row found again.
    void classifica_scritta(ClassificaOrdinata c, const Transazione& t);

    // Option menus.
    void no_control_time_Click();
    void assegna_errore_qso_Click();
    void Check5_Click();
    void check6_Click();
    void check7_Click();
    void check8_Click();
    void check9_Click();
    void check10_Click();
    void check12_Click();
    void NOT_IN_LOG_Click();
    void NO_piumeno1_Click();
    void vis_mess_Click();

    // Reference archives and the archive window. The station list is not held here: `carica_archivi` brings
    // the snapshot's up to date and names a list that is missing or not one.
    void carica_archivi();
    // The station list and the libraries (and a call book when none is in memory) loaded unless a load
    // completed in this run: what every check that reads them runs first. A call book the archive window
    // loaded does not count as a load of the station list and libraries. After a reload warning for a log
    // filed since, they are loaded again: the filing added the log's QSOs to the total library.
    void assicura_archivi();
    // The archive window hidden (the score confirmation and the error views put it away).
    void nascondi_archivio();
    bool archivio_visibile() const { return archivio_visibile_; }
    void Vis_archivio_Click();
    void espandi_archivio_Click();
    void chiudi_archivio_Click();
    void cerca_Click();
    void Command1_Click();

    // Error list and band-classification entry. The error list of the station (`List_errori`), as last
    // loaded, one line of the file a row; shown or hidden by these alone.
    void carica_lista_errori();
    const ListaConsole<std::string>& lista_errori() const { return lista_errori_; }
    bool lista_errori_visibile() const { return lista_errori_visibile_; }
    void nascondi_lista_errori();
    void vis_err_Click();
    void vis_err2_Click();
    void Solo_Classifica_Click();
    void Visualizza_solo_classifica_Click();
    // The band window's exit back to the console.
    void esci_da_cla_Click();
    // The band window's "Cancella un log" enabled the deletion of a log, until the classification is read
    // again after a deletion (`cancellazione_vista`, which also clears the flag of the deleted log).
    void abilita_cancellazione() { cancellazione_abilitata_ = true; }
    bool cancellazione_abilitata() const { return cancellazione_abilitata_; }
    void cancellazione_vista();

    // The call last chosen: a doubt's call in the locator frame (by the station driver) or the unique call in
    // view (by the unique-call stage). The archive's search proposes it, "DB e log esteri" and the two web
    // look-ups take it.
    void proponi_call(std::string call) { call_selezionato_ = std::move(call); }
    const std::string& call_selezionato() const { return call_selezionato_; }

private:
    // The reload warning is due (`ReloadFlags::ricarica_dovuta`): a log was filed since the console was left.
    // The libraries loaded before it lack the log's QSOs, so the next check that needs them reads them again.
    bool ricarica_dovuta();

    void salva_e_ordina(bool gia_salvata);
    void reset_console();
    void titolo_dopo_carico();
    bool contest_scelto();
    // Loads the chosen file into the rows and the list, with the messages of what the load met; false when
    // the file does not exist.
    bool leggi_classifica();
    // Chooses and loads one of the two classifications of the program folder.
    void carica_classifica_banda(std::string_view nome);
    void fine_carico(bool da_dialogo);
    // Empties `listacall_banda` and fills it with the rows (`voce_classifica`, the header first).
    void riempi_lista_classifica(const std::vector<std::string>& righe);
    // Brings `listacall_banda` to the rows: only the items whose row changed since the list was last filled
    // are rewritten (a save moves one row), the whole list refilled when the count of rows changed. The
    // selection is dropped, as a refill drops it.
    void aggiorna_lista_classifica(const std::vector<std::string>& righe);
    // Empties `listacall_banda`.
    void svuota_lista_classifica();
    void spunta(std::string_view voce, bool on);
    void interruttore(std::string_view voce, CheckOptions::Interruttore opzione);
    void gruppo_presenze(int cliccato);
    void vedi_lista_errori(std::string_view pulsante, std::string_view apri, std::string_view chiudi);
    // Reads one call book into `archivi_.archivio_call` and the archive window; throws on a bad record.
    void leggi_book(const std::string& bytes, const std::filesystem::path& file);
    // The general call book of `carica_archivi`, from its statement `linea` on: read, decoded and counted, or
    // told missing, or (unreadable, cut short, corrupt) named with its file and cause. Never throws: the load
    // goes on with the station list and the libraries whatever the book.
    void carica_book_generale(int& linea);
    void riporta_errore(const std::exception& e, int linea, std::string_view coda);

    ConsoleContext ctx_;
    Screen& screen_;
    Dialogs& dialogs_;
    ConsoleHost& host_;
    Beeper& beeper_;
    CheckOptions opzioni_;
    ConsoleMenuTicks spunte_;
    ClassificaInMano classifica_;
    bool troppi_numeri_visibile_ = true;
    bool lampeggio_linee_ = false;
    bool linee_visibili_ = true;
    bool archivio_visibile_ = false;
    bool cancellazione_abilitata_ = false;
    std::string call_selezionato_;
    bool frame_log_visibile_ = false;
    bool corrispondente_nominato_ = false;
    ListaConsole<VoceClassifica> lista_classifica_;
    ListaConsole<std::string> lista_errori_;
    bool lista_errori_visibile_ = false;
    StazioneInEsame stazione_;
    ReferenceArchives archivi_;
    StoreSnapshot snapshot_;
    std::map<std::string, std::function<void()>, std::less<>> gestori_;
    std::map<std::string, SceltaLista*, std::less<>> liste_;
    std::map<std::string, std::function<void()>, std::less<>> pulsanti_;
    std::map<std::string, std::function<int(int, std::string_view)>, std::less<>> tasti_;
    std::function<bool()> abbandono_;
    ControlloStazione* controllo_ = nullptr;
};

} // namespace volpe
