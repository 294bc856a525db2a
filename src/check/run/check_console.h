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

#include "check/run/azioni_console.h"
#include "check/run/call_in_vista.h"
#include "check/run/check_options.h"
#include "check/run/classifica_in_mano.h"
#include "check/run/comandi_console.h"
#include "check/run/console_archives.h"
#include "check/run/console_host.h"
#include "check/run/console_menu_ticks.h"
#include "check/run/frame_log_errori.h"
#include "check/run/lampeggio_console.h"
#include "check/run/lista_console.h"
#include "check/run/lista_errori_console.h"
#include "check/run/reference_archives.h"
#include "check/run/salvataggio_console.h"
#include "check/run/stazione_in_esame.h"
#include "common/dialogs.h"
#include "common/screen.h"
#include "contest/category_colours.h"
#include "contest/classification_rows.h"
#include "contest/coerenza_archivi.h"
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
    // The call book's counts as start-up found them: the console's reference archives start from them.
    ConteggiBook book_all_avvio{};
};

// A row of `listacall_banda`: a row of the classification in hand and its place in it. The header (place 0)
// is shown whole (`voce_intestazione`), a station row as its first 122 characters, three blanks and its
// ordinal.
struct VoceClassifica {
    std::string riga;
    int ordinale = 0;
    std::string testo() const {
        return ordinale == 0 ? voce_intestazione(riga) : voce_classifica(riga, ordinale);
    }
};

// The console's classification list and loads as the station driver works them: the row chosen, the list
// brought to the rows in hand or emptied, the chooser of the classification, the reload test and the
// pools' test before a station is taken, and "SALTA" after a dropped check. The console implements it; the
// chain hands it to the driver.
class ElencoConsole {
public:
    virtual ~ElencoConsole() = default;
    virtual const ListaConsole<VoceClassifica>& lista_classifica() const = 0;
    virtual void mostra_scelta_classifica(int indice) = 0;
    virtual void mostra_stazione_in_mano() = 0;
    virtual void mostra_classifica() = 0;
    virtual void svuota_classifica() = 0;
    virtual void elenco_Click() = 0;
    virtual void cancellazione_vista() = 0;
    virtual bool verifica_ricarica() = 0;
    virtual bool pool_in_ordine_per(std::string_view riga) = 0;
    virtual void nasondi_Click() = 0;

protected:
    ElencoConsole() = default;
    ElencoConsole(const ElencoConsole&) = default;
    ElencoConsole& operator=(const ElencoConsole&) = default;
};

class CheckConsole : public AzioniConsole, public SalvataggioConsole, public ElencoConsole {
public:
    CheckConsole(ConsoleContext contesto, Screen& screen, Dialogs& dialogs, ConsoleHost& host,
                 Beeper& beeper);

    // The classification in hand: read through the const accessor; its methods are its only writers (the
    // score confirmation puts the station's row back through them).
    const ClassificaInMano& classifica() const { return classifica_; }
    ClassificaInMano& classifica() { return classifica_; }
    // The station under check, read by every engine through this. Its writable reference is handed once to
    // the station driver (`affida_stazione`), which passes it on to the checks in the `StationRun` it gives
    // them; the console itself changes it only for its own load, save and "SALTA".
    const StazioneInEsame& in_esame() const { return stazione_; }
    // The one writable reference of the station under check, for the station driver that takes stations and
    // runs their checks: a second call throws `std::logic_error`.
    StazioneInEsame& affida_stazione();
    // The options of the run, from their start values: read through the const accessor, changed by the
    // console alone (its option menus, its load, the call-book load and the two writes below), which shows
    // each menu's tick from the value it writes.
    const CheckOptions& opzioni() const { return opzioni_; }
    // The unique-call check switches "assegna errore qso" off (its tick goes with it).
    void togli_assegna_errore_qso() override;
    // The declared duplicates shown: the time check runs, "no control time" unticked, and the label of the
    // time check says so.
    void controllo_orario_con_doppi() override;
    // The menu ticks without a flag in `CheckOptions`: read through the const accessor, changed through
    // its methods (the menu handlers, the station's start, the duplicate view).
    const ConsoleMenuTicks& spunte() const { return spunte_; }
    ConsoleMenuTicks& spunte() { return spunte_; }
    // The reference archives (the call book, the station list and libraries brought up to date) and the
    // archive window.
    ArchiviConsole& archivi() { return archivi_; }
    const ArchiviConsole& archivi() const { return archivi_; }
    // The stores the checks read (libraries, pools, station list), kept for the whole run: the station
    // driver and the later checks read them through it, and it holds the one copy of the station list.
    StoreSnapshot& snapshot() { return snapshot_; }
    const StoreSnapshot& snapshot() const { return snapshot_; }
    const ConsoleContext& contesto() const { return ctx_; }

    // The handlers of the console's controls and the lists whose rows an engine holds, registered by the
    // console for its own controls (`registra_gestori`) and by the engines for theirs; the window hands them
    // every click, tick and key of the operator.
    ComandiConsole& comandi() { return comandi_; }

    // Window shell and navigation.
    void Form_Load();
    // "Exit" and the window's close box: a check in progress is first dropped, when the operator says so
    // (the question of the drop, registered by the station driver); then the console is left unless the
    // classification is still to be saved.
    void torna_menu_Click();
    // "uscita": a check in progress is first dropped when the operator says so, as "Exit" drops it; then the
    // console is left, with the warning about unsaved data unless a check was just dropped.
    void exit_Click();
    void chiudi_Click() override;
    void abilita_pulsanti() override;
    void nasondi_Click() override;
    // The blinking warnings and their timer (the window's `Timer1` ticks through this).
    LampeggioConsole& lampeggio() { return lampeggio_; }
    const LampeggioConsole& lampeggio() const { return lampeggio_; }
    // `Frame_Log_errori_tempo`, the frame of the two logs side by side.
    FrameLogErrori& frame_log() { return frame_log_; }
    const FrameLogErrori& frame_log() const { return frame_log_; }
    void beep() override { beeper_.beep(); }
    void elimina_L_Click();
    void Label7_Click();
    void OM_UN_ok_Click();
    void Text3_Click();
    void kmerr_Click() {}
    // The main window's step-5 item: the console shows with its locator frame and end-of-check frame
    // hidden, the main window hides, a log filed since the console was left empties the classification list
    // with the reload warning (and has the libraries read again, see `ricarica_dovuta`), a classification
    // file rewritten meanwhile is shown as it is now (`rileggi_classifica_cambiata`), and the console takes
    // `titolo`.
    void apri_dal_menu(std::string_view titolo);
    // Lets the classification in hand go and empties its list.
    void svuota_classifica() override;
    // The classification in hand as `listacall_banda` shows it, with the row the operator chose.
    const ListaConsole<VoceClassifica>& lista_classifica() const override { return lista_classifica_; }
    // `listacall_banda` shows the row of the station in hand chosen (found by its call, the rows may have
    // been sorted), or no row when none is in hand, without running the list's click.
    void mostra_stazione_in_mano() override;
    // `listacall_banda` brought to the rows in hand after a change of them, no row chosen.
    void mostra_classifica() override;
    // The row chosen in `listacall_banda` is the station in hand's: the commands on "the station" (the reset
    // of its score) act on it only then, so that they never act on a station other than the one chosen.
    bool stazione_in_mano_scelta() const override;
    // Row `indice` of `listacall_banda` shown chosen (-1 none), without running the list's click.
    void mostra_scelta_classifica(int indice) override { lista_classifica_.mostra_scelta(indice); }
    // The category colours, as the filing or a load last worked them out.
    void applica_colori();

    // AzioniConsole: the window gives the list its horizontal scroll extent.
    void imposta_barra_orizzontale(std::string_view lista) override {
        host_.imposta_barra_orizzontale(lista);
    }

    // Loading (the chooser).
    void elenco_Click() override;
    void load_cla_banda_Click();
    void exit_frame_caricacla_Click();
    void Option1_Click();
    void Option2_Click();
    void primo_carico_Click();
    void leggiclass();
    // The test a station check makes before it starts: a stale classification (a reload warning was given,
    // or the file changed since the console read it) refuses with " E' obbligatorio ricaricare la
    // classiifca " and enables `elenco`. True when the check may start.
    bool verifica_ricarica() override;

    // Before a station is taken: the stores the checks read are brought up to date and, when any of them
    // changed since they were last checked against one another (or were refused then), checked again: a
    // store that disagrees refuses, naming its file and line (coerenza_archivi.h); so does a station whose
    // row has QSOs (`stazione_con_qso`) and whose category pool holds no line of it. True when the check may
    // start. Throws VolpeError 75 for a store that exists and cannot be read.
    bool pool_in_ordine_per(std::string_view riga) override;

    // Save and sort.
    void ordina_Click() override;
    // The same, right after the score confirmation saved the sorted classification with the station's files
    // (`classifica_scritta`): the rows in hand are what the file holds, nothing is written again.
    void ordina_dopo_conferma() override;
    // The classification as a save writes it now: the station's row (`evidenzia`) put back on its row, the
    // rows sorted (the file as it now is when another step changed it since the console read it), and
    // their bytes. `linea` follows the statements for the error report.
    ClassificaOrdinata classifica_ordinata(int& linea) override;
    // After `t` wrote `c`: the rows and the file content the console holds, the station's row found again.
    void classifica_scritta(ClassificaOrdinata c, const Transazione& t) override;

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

    // The error list of the station under check (`List_errori`).
    ListaErroriConsole& lista_errori() { return lista_errori_; }
    const ListaErroriConsole& lista_errori() const { return lista_errori_; }

    // The band-classification window: entered with the classification in hand, left back to the console.
    void Solo_Classifica_Click();
    void Visualizza_solo_classifica_Click();
    // The band window's exit back to the console.
    void esci_da_cla_Click();
    // The band window's "Cancella un log" enabled the deletion of a log, until the classification is read
    // again after a deletion (`cancellazione_vista`, which also clears the flag of the deleted log).
    void abilita_cancellazione() { cancellazione_abilitata_ = true; }
    bool cancellazione_abilitata() const { return cancellazione_abilitata_; }
    void cancellazione_vista() override;

    // The call last chosen: a doubt's call in the locator frame or the unique call in view, read from the
    // stage that chose last (each stage tells the console as it chooses; the call stays the stage's own).
    // The archive's search proposes it, "DB e log esteri" and the two web look-ups take it; empty before
    // any choice. The console keeps a reference to the stage: the stages of the chain outlive every use.
    void proponi_call(const CallInVista& stadio) { call_proposta_.proponi(stadio); }
    const std::string& call_selezionato() const { return call_proposta_.call(); }
    // The same, for the stages that choose a call and the look-ups that take it.
    CallProposta& call_proposta() { return call_proposta_; }

private:
    // The console's own controls registered with their handlers (`ComandiConsole`).
    void registra_gestori();
    // The reload warning is due (`ReloadFlags::ricarica_dovuta`): a log was filed since the console was left.
    // The libraries loaded before it lack the log's QSOs, so the next check that needs them reads them again.
    bool ricarica_dovuta();
    // The classification in hand read again when its file was rewritten by another step since the console
    // loaded or saved it, unless a station is in hand or a change waits to be saved.
    void rileggi_classifica_cambiata();

    void salva_e_ordina(bool gia_salvata);
    // The save of "Ordina e salva": `classifica_ordinata` written over the file as one change. Throws what
    // the change throws, the rows in hand then as they were.
    void scrivi_classifica_ordinata(int& linea);
    // After a save sorted the rows in hand: the row of the station in hand (`evidenzia`) found again by its
    // call, its index the one the next save replaces.
    void riga_stazione_ritrovata();
    void reset_console();
    void titolo_dopo_carico();
    bool contest_scelto();
    // Loads the chosen file into the rows and the list, with the messages of what the load met; false when
    // the file does not exist.
    bool leggi_classifica();
    // Chooses and loads one of the two classifications of the program folder.
    void carica_classifica_banda(std::string_view nome);
    void fine_carico(bool da_dialogo);
    // After a load: a store that disagrees with the others is named with its file and line; else the stations
    // of the classification that have QSOs and no line in the category pool.
    void segnala_pool_categoria();
    // The coherence of every store the checks read (`coerenza_`); the refusal, if any.
    std::optional<ArchivioRifiutato> controlla_coerenza();
    // The identities of the files whose status tells that the stores the console checked are still as they
    // were: every store of the filing (not the classifications nor the error lists, which the console itself
    // writes), whichever category is loaded.
    std::vector<FileIdentity> identita_archivi();
    // The stores as last checked, or checked again when they were refused or changed since: false, with the
    // refusal told and followed by `conseguenza`, when they disagree.
    bool archivi_in_ordine(std::string_view conseguenza);
    // The category pool holds a line of `call` (the snapshot as last brought up to date).
    bool righe_nel_pool(std::string_view call) const;
    std::filesystem::path pool_categoria() const;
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
    void riporta_errore(const std::exception& e, int linea, std::string_view coda);
    // The option that hides the unique calls found in the call book, on or off as the general book's load
    // found a usable book, with its tick.
    void opzione_book(bool on);

    ConsoleContext ctx_;
    Screen& screen_;
    Dialogs& dialogs_;
    ConsoleHost& host_;
    Beeper& beeper_;
    ComandiConsole comandi_;
    CheckOptions opzioni_;
    ConsoleMenuTicks spunte_;
    ClassificaInMano classifica_;
    LampeggioConsole lampeggio_;
    bool cancellazione_abilitata_ = false;
    CallProposta call_proposta_;
    FrameLogErrori frame_log_;
    ListaConsole<VoceClassifica> lista_classifica_;
    StazioneInEsame stazione_;
    ListaErroriConsole lista_errori_;
    StoreSnapshot snapshot_;
    // The last check of the stores' coherence: the category, the status of the files checked and the
    // refusal if any.
    struct CoerenzaTrovata {
        std::string categoria;
        std::vector<FileIdentity> identita;
        std::optional<ArchivioRifiutato> rifiuto;
    };
    std::optional<CoerenzaTrovata> coerenza_;
    // The status of the stores of the filing when they were last all found coherent: a classification
    // loaded while they are still so is checked against the station list alone.
    std::optional<std::vector<FileIdentity>> filing_coerente_;
    std::vector<std::filesystem::path> file_sorvegliati_; // those files, named once
    ArchiviConsole archivi_;
    bool stazione_affidata_ = false;
};

} // namespace volpe
